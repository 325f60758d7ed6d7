// Preloaded into a real game process (scripts/idle_cpu): counts the frames the process shows, as
// each frame it shows takes the window's surface once, in a file that another process reads while
// the game runs. The count is a word of shared memory, so that counting adds no system call to a
// frame.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<uint64_t>* OpenCount() {
  const char* path = std::getenv("FRAMES_SHOWN_FILE");
  const int file = path != nullptr ? open(path, O_RDWR | O_CREAT, 0600) : -1;
  if (file < 0 || ftruncate(file, sizeof(uint64_t)) != 0) std::abort();
  void* word = mmap(nullptr, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  close(file);
  if (word == MAP_FAILED) std::abort();
  return static_cast<std::atomic<uint64_t>*>(word);
}

}  // namespace

extern "C" SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  static std::atomic<uint64_t>* const count = OpenCount();
  static auto* const next =
      reinterpret_cast<SDL_Surface* (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GetWindowSurface"));
  count->fetch_add(1, std::memory_order_relaxed);
  return next(window);
}
