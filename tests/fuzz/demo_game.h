// The demo game that the fuzz targets which play the game share: start-up's resources on the test
// doubles, the moves that put a game back where an input starts, the frames played, the party's
// actions, and saving and loading as the player would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame_loop.h"
#include "app/startup.h"
#include "datakit/demo_builder.h"
#include "platform/backends/zlib_decoder.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/hand_and_backpack.h"
#include "saves/load_game.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "support/fake_platform.h"
#include "walking_random.h"
#include "world/faces.h"
#include "world/inventory_slots.h"
#include "world/party_member.h"
#include "world/skills.h"
#include "world/world.h"

constexpr int32_t kMillisecondsPerFrame = 40;

// A world an input starts from, with the number of pictures and sounds the doubles held then: what
// a later input loaded beyond them goes with its world.
struct GameStart {
  World world;
  size_t images = 0;
  size_t sounds = 0;
};

// The demo game with start-up's resources loaded on the test doubles (the packed files through the
// real decoder), kept for the whole run.
struct DemoGame {
  DemoGame() {
    platform().Rng = &random;
    platform().Decoder = &decoder;
    decoder.OpenDecoder(9);
    datakit::BuildDemo(VELMORATH_DEMO_SOURCE, std::filesystem::path(folder.Path()));
    g = World{};
    g.shell.AppPath = folder.Path();
    LoadStartupResources();
    for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
    g.rules.HandItem = g.shell.GuiImages[13];
    started = Here();
  }
  // The world in play now, as a start for later inputs.
  GameStart Here() { return {g, fake.graphics.Images().Count(), fake.audio.Sounds().Count()}; }
  FakePlatform fake;
  WalkingRandom random;
  ZlibFileDecoder decoder;
  TempAppPath folder;
  GameStart started;
};

inline DemoGame& Demo() {
  static DemoGame* demo = new DemoGame();  // lives as long as the process
  return *demo;
}

// Puts the game back at start; what the doubles recorded for the last input goes too, so a long run
// does not grow.
inline void StartFrom(DemoGame& demo, const GameStart& start) {
  demo.fake.graphics.Clear();
  demo.fake.audio.Clear();
  demo.fake.music.Clear();
  demo.fake.messages.Clear();
  demo.fake.graphics.Images().Rewind(start.images);
  demo.fake.audio.Sounds().Rewind(start.sounds);
  g = start.world;
}

inline void PlayFrames(DemoGame& demo, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    demo.fake.clock.Advance(kMillisecondsPerFrame);
    RunFrame();
  }
}

// Saves or loads under the title as the player would from the list; one that shows its message
// instead is a finding.
inline void WithoutMessage(DemoGame& demo, const char* failure, void (*step)(const std::string&),
                           const std::string& title) {
  const size_t shown = demo.fake.messages.Shown().size();
  ListSaveGames();
  step(title);
  if (demo.fake.messages.Shown().size() == shown) return;
  std::fprintf(stderr, "%s: %s\n", failure, demo.fake.messages.Shown().back().text.c_str());
  std::abort();
}

// Whatever the game accepted and played on it saves, and loads what it saved: a save that fails
// (every later save of the game would fail too) and a refusal of the game's own save are findings.
inline void SaveAndLoadAgain(DemoGame& demo, const std::string& title) {
  WithoutMessage(
      demo, "the game could not be saved", [](const std::string& t) { SaveGame(t); }, title);
  WithoutMessage(demo, "the game refused its own save", LoadGame, title);
}

// Each member in turn spends a point on every skill while it has one, and takes off and puts on
// again each item it wears while the hand is free; then every spell is learnt once more.
inline void ActOnTheParty() {
  RulesState& r = g.rules;
  for (int16_t member = 0; member < kPartySize; ++member) {
    if (g.party.Party[member].Face == kFaceNone) continue;
    r.ActiveMember = member;
    for (int16_t skill = 0; skill < kSkills && g.party.Party[member].SkillPoints > 0; ++skill)
      SpendSkillPoint(skill);
    for (int16_t slot = kFirstBodySlot; slot < kInventorySlots && r.HandHoldsItem == 0; ++slot) {
      ClickCharacterSlot(slot);
      if (r.HandHoldsItem != 0) ClickCharacterSlot(slot);
    }
  }
  LearnAllSpells();
}
