// Fuzz target: the saved-game reader on any bytes, then the game itself. A damaged or foreign file
// may only be reported (another version included), never crash or read past its end; embedded level
// states are read against the level of state_level.h. Every input is also loaded through the load
// screen's LoadGame into a game on the demo data, and a game it accepts is played for a few frames
// and saved again: a value the game cannot run with must be refused before the game in play is
// cleared, so a value that does not fit in a frame (OverflowError) or an end of the program after
// the load is a finding, and so is a save that fails (every later save of the game would fail too)
// and a refusal of that save when it is loaded again. Before that save each member spends its skill
// points and takes off and puts on again what it wears, and the party learns every spell once more:
// what those actions take past a byte the save holds to it, and what they would take past what the
// game runs with is found too.
#include <cstdint>
#include <string>
#include <vector>

#include "core/program_end.h"
#include "demo_game.h"
#include "fuzz_input.h"
#include "saves/load_game.h"
#include "saves/save_file.h"
#include "saves/save_list.h"
#include "state_level.h"

namespace {

constexpr int kFramesAfterLoad = 8;

// Loads the bytes as the only save of the folder, plays on, acts on the party, saves and loads again; an
// OverflowError goes out of the fuzz target and is reported as a crash.
void LoadAndPlay(const uint8_t* data, size_t size) {
  DemoGame& demo = Demo();
  StartFrom(demo, demo.started);
  demo.folder.Write("data\\save\\save000.qxs", std::vector<uint8_t>(data, data + size));
  std::string title;
  try {
    BinaryReader head(std::vector<uint8_t>(data, data + size));
    title = ReadSaveFileHead(head).Title;
  } catch (const ReadError&) {
    return;  // shorter than its head: not listed
  }
  try {
    ListSaveGames();
    LoadGame(title);
    if (g.shell.GameRunning != -1) return;  // refused, with its message
    PlayFrames(demo, kFramesAfterLoad);
    if (g.shell.GameRunning != -1) return;
    ActOnTheParty();
    SaveAndLoadAgain(demo, title);
  } catch (const ProgramEnd&) {
    std::abort();  // a load that the checks let through ended the game
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader alone, against a level with every count of wall objects on its sides.
  ParseOrReport(data, size, [](BinaryReader& in) {
    try {
      ReadSaveFile(in, 5'000'000, SaveTables{300, 10, [](const std::string&) { return StateLevel(); }});
    } catch (const SaveVersionError&) {
    }
  });
  // The load screen's load on the demo game, which reads the file against the demo's own levels.
  LoadAndPlay(data, size);
  return 0;
}
