// What the game costs the machine while the player does nothing: the main menu on the demo data at
// the default Tick of 15 ms, the frame wait and the frame as the frame loop runs them, against an
// empty SDL program that shows a black window at the same rate (clear, present, and the game's own
// frame wait on the game's window), and against the same menu with every frame drawn, uploaded and
// copied whole. All on the software renderer; the time is the CPU time of the whole process per
// frame, and "ms per frame" shows that each keeps its rate. Run with --benchmark_repetitions=N for
// medians; a loaded machine shows in "ms per frame". The offscreen driver is the default; under
// an X server (SDL_VIDEODRIVER=x11) each frame is also sent to a real window. As a player has it,
// the menu plays its track: the game with its sound and music devices open and the menu's music
// playing, against the empty program streaming the same track through libsndfile and OpenAL, and
// against the least such a menu needs: the track streamed and a rectangle of its shimmering
// captions' size shown each frame.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "demo_game.h"
#include "platform/backends/real_platform.h"
#include "ratio_reporter.h"
#include "world/game_modes.h"
#include "world/world.h"

namespace {

constexpr int kFrames = 600;  // 9 seconds at 15 ms

using Wall = std::chrono::steady_clock;

void ReportRate(benchmark::State& state, Wall::time_point start) {
  const std::chrono::duration<double, std::milli> ran = Wall::now() - start;
  state.counters["ms per frame"] = ran.count() / static_cast<double>(state.iterations());
}

// The frame wait as the frame loop runs it at the default Tick, counted from now: the game and each
// anchor take their frames through WaitForFrame, at one period.
void PaceAsTheGame() {
  g.shell.Tick = 15;
  g.shell.UseOldTick = 0;
  platform().Time->QueryPerformanceFrequency(g.shell.CounterFrequency);
  platform().Time->QueryPerformanceCounter(g.shell.LastFrameCounter);
}

// The game's own window on the real devices, for an anchor paced as the game; null without a
// display. The anchor draws on it through SDL alone.
SDL_Window* OpenGameWindow(RealPlatform& real) {
  InstallPlatform(real.Devices());
  g = World{};
  if (!platform().MainWindow->Create("anchor", 0, 0, 800, 600)) return nullptr;
  return SDL_GetWindowFromID(static_cast<Uint32>(platform().MainWindow->Handle()));
}

void MainMenuFrames(benchmark::State& state, bool drawnWhole, bool music) {
  RealPlatform real;
  if (!demo_game::OpenDevices(real)) {
    state.SkipWithError("no display or no decoder");
    return;
  }
  real.Graphics().DrawEveryFrameWhole(drawnWhole);
  demo_game::Load();
  g.shell.GameMode = kModeMainMenu;
  if (music) {
    // As start-up does with sound and music on.
    g.shell.SoundOn = -1;
    g.shell.MusicOn = -1;
    g.shell.MusVolume = 1;
    if (!platform().Audio->OpenAudio(g.shell.SoundDevice, platform().MainWindow->Handle(), 44100, 16)) {
      state.SkipWithError("no sound device");
      return;
    }
    StartFirstMusic();
  }
  PaceAsTheGame();
  const Wall::time_point start = Wall::now();
  for (auto _ : state) {
    WaitForFrame();
    RunFrame();
  }
  ReportRate(state, start);
  InstallPlatform(Platform{});
}

void GameOnTheMainMenu(benchmark::State& state) { MainMenuFrames(state, false, false); }
void GameOnTheMainMenuDrawnWhole(benchmark::State& state) { MainMenuFrames(state, true, false); }
void GameOnTheMainMenuWithMusic(benchmark::State& state) { MainMenuFrames(state, false, true); }

// The menu's track streamed as plainly as the two libraries allow: a queue of four quarter-second
// buffers of floats on the default device, refilled from the file, and the file rewound at its end.
class PlainMusic {
 public:
  bool Start(const std::string& path) {
    device_ = alcOpenDevice(nullptr);
    context_ = device_ != nullptr ? alcCreateContext(device_, nullptr) : nullptr;
    if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) return false;
    file_ = sf_open(path.c_str(), SFM_READ, &info_);
    if (file_ == nullptr) return false;
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    for (ALuint buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
    return alGetError() == AL_NO_ERROR;
  }
  void Update() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      Queue(buffer);
    }
  }
  ~PlainMusic() {
    if (source_ != 0) alDeleteSources(1, &source_);
    if (buffers_[0] != 0) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    if (file_ != nullptr) sf_close(file_);
    alcMakeContextCurrent(nullptr);
    if (context_ != nullptr) alcDestroyContext(context_);
    if (device_ != nullptr) alcCloseDevice(device_);
  }

 private:
  void Queue(ALuint buffer) {
    const sf_count_t frames = info_.samplerate / 4;
    chunk_.resize(static_cast<size_t>(frames * info_.channels));
    sf_count_t got = sf_readf_float(file_, chunk_.data(), frames);
    if (got < frames) {
      sf_seek(file_, 0, SEEK_SET);
      got += sf_readf_float(file_, chunk_.data() + got * info_.channels, frames - got);
    }
    alBufferData(
        buffer, info_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, chunk_.data(),
        static_cast<ALsizei>(static_cast<size_t>(got * info_.channels) * sizeof(float)), info_.samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  SNDFILE* file_ = nullptr;
  SF_INFO info_{};
  ALuint source_ = 0;
  std::array<ALuint, 4> buffers_{};
  std::vector<float> chunk_;
};

void EmptyProgram(benchmark::State& state, bool music) {
  RealPlatform real;
  SDL_Window* window = OpenGameWindow(real);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    InstallPlatform(Platform{});
    return;
  }
  PlainMusic track;
  if (music && !track.Start((demo_game::Data() / "data/music/mainmenu.mp3").string())) {
    state.SkipWithError("the track cannot be played");
  }
  PaceAsTheGame();
  const Wall::time_point start = Wall::now();
  for (auto _ : state) {
    WaitForFrame();
    if (music) track.Update();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  ReportRate(state, start);
  SDL_DestroyRenderer(renderer);
  InstallPlatform(Platform{});
}

// The least the menu as a player has it needs: its track streamed, and each frame a rectangle of
// the size of the menu's shimmering captions (about 2,100 pixels) drawn into the window's surface
// and only that rectangle handed to the window.
void ShimmerAnchor(benchmark::State& state) {
  RealPlatform real;
  SDL_Window* window = OpenGameWindow(real);
  // As the game has it: the surface goes to the window with one copy, not through a GPU renderer.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  PlainMusic track;
  if (surface == nullptr || !track.Start((demo_game::Data() / "data/music/mainmenu.mp3").string())) {
    state.SkipWithError("no window surface or the track cannot be played");
  }
  const SDL_Rect caption{300, 280, 70, 30};
  PaceAsTheGame();
  const Wall::time_point start = Wall::now();
  Uint32 shade = 0;
  for (auto _ : state) {
    WaitForFrame();
    track.Update();
    shade = (shade + 1) % 256;
    SDL_FillRect(surface, &caption, SDL_MapRGB(surface->format, 255, static_cast<Uint8>(shade), 0));
    SDL_UpdateWindowSurfaceRects(window, &caption, 1);
  }
  ReportRate(state, start);
  InstallPlatform(Platform{});
}

void EmptySdlProgram(benchmark::State& state) { EmptyProgram(state, false); }
void EmptyProgramWithMusic(benchmark::State& state) { EmptyProgram(state, true); }

}  // namespace

BENCHMARK(GameOnTheMainMenu)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameOnTheMainMenuDrawnWhole)
    ->Iterations(kFrames)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySdlProgram)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameOnTheMainMenuWithMusic)
    ->Iterations(kFrames)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyProgramWithMusic)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShimmerAnchor)->Iterations(kFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Video stays started for the whole run, so the program keeps its one connection to an X server
  // from the first benchmark to the last: an X server that loses its last client starts over, and a
  // benchmark that connects meanwhile finds no server (Xvfb does so between two benchmarks). Each
  // benchmark still starts and ends video as it would alone; without a server, each reports so.
  const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  RatioReporter reporter(
      {{"idle game / empty SDL program, CPU per frame at the same rate", "GameOnTheMainMenu",
        "EmptySdlProgram"},
       {"idle game / the same drawn whole every frame", "GameOnTheMainMenu", "GameOnTheMainMenuDrawnWhole"},
       {"idle game with its music / empty program playing the same track, CPU per frame",
        "GameOnTheMainMenuWithMusic", "EmptyProgramWithMusic"},
       {"idle game with its music / its track streamed and a caption's rectangle shown each frame",
        "GameOnTheMainMenuWithMusic", "ShimmerAnchor"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (videoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  demo_game::RemoveFolder();
  return 0;
}
