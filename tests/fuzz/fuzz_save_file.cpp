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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "core/program_end.h"
#include "datakit/demo_builder.h"
#include "fuzz_input.h"
#include "platform/backends/zlib_decoder.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/hand_and_backpack.h"
#include "saves/load_game.h"
#include "saves/save_file.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "state_level.h"
#include "support/fake_platform.h"
#include "walking_random.h"
#include "world/faces.h"
#include "world/inventory_slots.h"
#include "world/party_member.h"
#include "world/skills.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFramesAfterLoad = 8;
constexpr int32_t kMillisecondsPerFrame = 40;

// The demo game with start-up's resources loaded on the test doubles (the packed files through the
// real decoder), kept for the whole run; every input starts from a copy of this world.
struct DemoGame {
  DemoGame() {
    platform().Rng = &random;
    platform().Decoder = &decoder;
    decoder.OpenDecoder(9);
    datakit::BuildDemo(VELMORATH_DEMO_SOURCE, fs::path(folder.Path()));
    g = World{};
    g.shell.AppPath = folder.Path();
    LoadStartupResources();
    for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
    g.rules.HandItem = g.shell.GuiImages[13];
    started = g;
    imagesAtStart = fake.graphics.Images().Count();
    soundsAtStart = fake.audio.Sounds().Count();
  }
  FakePlatform fake;
  WalkingRandom random;
  ZlibFileDecoder decoder;
  TempAppPath folder;
  World started;
  size_t imagesAtStart = 0;
  size_t soundsAtStart = 0;
};

DemoGame& Demo() {
  static DemoGame* demo = new DemoGame();  // lives as long as the process
  return *demo;
}

// Saves or loads under the title as the player would from the list; one that shows its message
// instead is a finding.
void WithoutMessage(DemoGame& demo, const char* failure, void (*step)(const std::string&),
                    const std::string& title) {
  const size_t shown = demo.fake.messages.Shown().size();
  ListSaveGames();
  step(title);
  if (demo.fake.messages.Shown().size() == shown) return;
  std::fprintf(stderr, "%s: %s\n", failure, demo.fake.messages.Shown().back().text.c_str());
  std::abort();
}

// Each member in turn spends a point on every skill while it has one, and takes off and puts on
// again each item it wears while the hand is free; then every spell is learnt once more.
void ActOnTheParty() {
  RulesState& r = g.rules;
  for (int16_t member = 0; member < kPartySize; ++member) {
    if (r.Party[member].Face == kFaceNone) continue;
    r.ActiveMember = member;
    for (int16_t skill = 0; skill < kSkills && r.Party[member].SkillPoints > 0; ++skill)
      SpendSkillPoint(skill);
    for (int16_t slot = kFirstBodySlot; slot < kInventorySlots && r.HandHoldsItem == 0; ++slot) {
      ClickCharacterSlot(slot);
      if (r.HandHoldsItem != 0) ClickCharacterSlot(slot);
    }
  }
  LearnAllSpells();
}

// Loads the bytes as the only save of the folder, plays on, acts on the party, saves and loads again; an
// OverflowError goes out of the fuzz target and is reported as a crash.
void LoadAndPlay(const uint8_t* data, size_t size) {
  DemoGame& demo = Demo();
  // What the doubles recorded for the last input goes, so a long run does not grow.
  demo.fake.graphics.Clear();
  demo.fake.audio.Clear();
  demo.fake.music.Clear();
  demo.fake.messages.Clear();
  // The pictures and sounds of the last input's levels go with its world.
  demo.fake.graphics.Images().Rewind(demo.imagesAtStart);
  demo.fake.audio.Sounds().Rewind(demo.soundsAtStart);
  g = demo.started;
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
    for (int frame = 0; frame < kFramesAfterLoad; ++frame) {
      demo.fake.clock.Advance(kMillisecondsPerFrame);
      RunFrame();
    }
    if (g.shell.GameRunning != -1) return;
    ActOnTheParty();
    // Whatever the game accepted and played on it saves again, and loads what it saved.
    WithoutMessage(
        demo, "a loaded game could not be saved again", [](const std::string& t) { SaveGame(t); }, title);
    WithoutMessage(demo, "the game refused its own save", LoadGame, title);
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
