// The planted pipe and its watch.
#include "support/planted_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

PlantedPipe::PlantedPipe(std::filesystem::path path) : path_(std::move(path)) {
  if (::mkfifo(path_.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + path_.string());
  watch_ = std::thread([this] { Watch(); });
}

PlantedPipe::~PlantedPipe() {
  stop_ = true;
  watch_.join();
}

bool PlantedPipe::StillThere() const {
  std::error_code ec;
  return std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::fifo;
}

// A writer's end opens without waiting only while a reader holds (or waits for) the other end.
void PlantedPipe::Watch() {
  while (!stop_) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      opened_ = true;
      ::close(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
