// replay: runs the game on the real devices without a screen, feeds it a script of window events,
// saves chosen frames as PNG files and can dump the state it ended in.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "app/startup.h"
#include "core/program_end.h"
#include "platform/backends/real_platform.h"
#include "repeatable_run.h"
#include "replay_devices.h"
#include "replay_script.h"
#include "state_dump.h"
#include "world/missing_files.h"

namespace fs = std::filesystem;

namespace {

// Runs the game in this process between replay versions of its devices, then reports how the run
// went. main parses the options, sets the environment, reads the script, wraps the real devices
// and only then starts the game, which comes back as an exit code. The wrappers are locals of
// main, so they outlive the run that uses them. The state dump is written once, at the script's
// end or after the game returns, whichever comes first. The exit status is 64 for a bad command
// line, 2 for a std::exception, 1 for an incomplete run and 0 otherwise.
constexpr const char* kUsage =
    "usage: replay [--game FOLDER] [--script FILE] [--frames DIR] [--dump FILE] [--seed N]\n"
    "              [--clock real|stepped] [--missing report|fail] [--dump-saves yes|no]\n"
    "  --game    the folder holding data/ (default: the folder of this program)\n"
    "  --script  the input script (default: none, the game runs until it ends)\n"
    "  --frames  where captured frames go as frame-NNNN.png, with their pixels as frame-NNNN.argb\n"
    "            (default: the current folder)\n"
    "  --dump    writes the end state as text\n"
    "  --dump-saves yes: the dump ends with the save list as the load screen would show it\n"
    "  --seed    starts the random generator from N (0 to 4294967295) instead of the clock\n"
    "  --clock   stepped: the game's time moves 1 ms per wait step of its frame loop, not with\n"
    "            the machine's speed, from a fixed tick, date and time; with --seed the same script\n"
    "            plays the same game every run\n"
    "Exit status 0 when the game ended through its unload, every capture was written and, with\n"
    "--missing fail, nothing was missing.\n";

// An empty script or dump path means the option was not given. The seed is optional rather than 0
// by default, because 0 is itself a seed the user may ask for.
struct Options {
  fs::path game;
  fs::path script;
  fs::path frames = ".";
  fs::path dump;
  bool dumpSaves = false;
  std::optional<uint32_t> seed;
  bool steppedClock = false;
  bool failOnMissing = false;
};

// The error code overload does not throw: if the link cannot be read, the result is an empty path.
fs::path ProgramFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// A whole number from 0 to 2^32 - 1, digits only.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  // The digit test refuses signs and spaces, which std::stoull would accept, and ten digits at
  // most can never overflow its 64 bits. The range test below is still needed: 4294967296 has ten
  // digits but is one too large.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return {};
  const unsigned long long value = std::stoull(text);
  if (value > UINT32_MAX) return {};
  return static_cast<uint32_t>(value);
}

bool ParseOptions(int argc, char** argv, Options& options) {
  options.game = ProgramFolder();
  // Each option is a name followed by a value, so the body advances i a second time. A name at the
  // end without its value fails, and an option given twice keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (name == "--seed") {
      options.seed = ParseSeed(value);
      if (!options.seed) return false;
    } else if (name == "--clock") {
      if (value != "real" && value != "stepped") return false;
      options.steppedClock = value == "stepped";
    } else if (name == "--missing") {
      if (value != "report" && value != "fail") return false;
      options.failOnMissing = value == "fail";
    } else if (name == "--game") {
      options.game = value;
    } else if (name == "--script") {
      options.script = value;
    } else if (name == "--frames") {
      options.frames = value;
    } else if (name == "--dump") {
      options.dump = value;
    } else if (name == "--dump-saves") {
      if (value != "yes" && value != "no") return false;
      options.dumpSaves = value == "yes";
    } else {
      return false;
    }
  }
  return true;
}

ReplayScript ReadScript(const fs::path& file) {
  // Without a file the script is a default one: no events, no captures and endAfter 0, so the game
  // runs until it ends by itself.
  if (file.empty()) return {};
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return ParseReplayScript(in);
}

// The game's exit code, as its unload or a failed registration gave it.
int RunGame(const fs::path& game) {
  // The game's exit code arrives as a thrown ProgramEnd, not as a return value. A different
  // exception passes through to the caller, where main turns a std::exception into status 2.
  try {
    Main(fs::absolute(game).string());
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}

// Everything the game asked for and did not find, one line each, or a line that says none was.
void ReportMissing() {
  // Being a set, this holds each missing thing once and in sorted order, so the reports of two
  // runs can be compared.
  const std::set<std::string>& missing = MissingSoFar();
  if (missing.empty()) {
    std::fputs("replay: nothing the game asked for was missing\n", stderr);
    return;
  }
  std::fprintf(stderr, "replay: the game asked for %zu things that it did not find:\n", missing.size());
  for (const std::string& what : missing) std::fprintf(stderr, "replay: missing %s\n", what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so the time to the first frame includes reading the script and
  // opening the devices.
  const auto started = std::chrono::steady_clock::now();
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 64;
  }
  // The last argument 0 keeps a driver that the caller has already chosen in the environment. Both
  // must be set before RealPlatform is built, since the libraries look them up when they start.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  try {
    // Read before the devices are opened, so a mistake in the script ends the run early with its
    // line number.
    const ReplayScript script = ReadScript(options.script);
    fs::create_directories(options.frames);

    RealPlatform real;
    Platform devices = real.Devices();
    // The wrappers are built from the real devices, so this must come before the pointers in
    // devices are replaced below.
    ReplayGraphics graphics(real.Graphics(), script, options.frames);
    ReplayAudio audio(*devices.Audio);
    ReplayMusic music(*devices.Music);
    // The clock and the random generator are always built but installed only when their option was
    // given; without --seed the 0 used here has no effect.
    SteppedClock clock;
    SeededRandom random(options.seed.value_or(0));
    ReplayWindow window(*devices.MainWindow, script, graphics, options.steppedClock ? &clock : nullptr);
    devices.Graphics = &graphics;
    devices.MainWindow = &window;
    devices.Audio = &audio;
    devices.Music = &music;
    if (options.steppedClock) devices.Time = &clock;
    if (options.seed) devices.Rng = &random;
    InstallPlatform(devices);

    bool dumped = false;
    // Both callers may reach this, but the flag lets only the first one write. A dump made at the
    // script's end is therefore not overwritten by the later state after RunGame.
    auto dump = [&] {
      if (options.dump.empty() || dumped) return;
      std::ofstream out(options.dump);
      WriteStateDump(out);
      if (options.dumpSaves) WriteSaveListDump(out);
      dumped = true;
    };
    graphics.OnScriptEnd(dump);
    const int exitCode = RunGame(options.game);
    dump();  // a game that ended by itself, before its script ran out
    std::fprintf(stderr, "replay: %d frames, game exit code %d\n", graphics.Frames(), exitCode);
    // The time of the first frame is asked for only when a frame was shown.
    if (graphics.Frames() > 0) {
      const auto toFirst =
          std::chrono::duration_cast<std::chrono::milliseconds>(graphics.FirstFrameShown() - started);
      std::fprintf(stderr, "replay: first frame shown %lld ms after the start\n",
                   static_cast<long long>(toFirst.count()));
    }
    ReportMissing();
    // captures is a set, so a frame requested twice in the script counts once here.
    const bool allCaptured = graphics.CapturesWritten() == static_cast<int>(script.captures.size());
    if (!allCaptured) std::fprintf(stderr, "replay: not every frame asked for was captured\n");
    // With --missing report, the default, missing things are listed but do not change the exit
    // status.
    const bool complete = !options.failOnMissing || MissingSoFar().empty();
    return exitCode == 0 && allCaptured && complete ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "replay: %s\n", e.what());
    return 2;
  }
}
