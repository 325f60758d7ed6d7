// The whole shared state of the game, in parts named by what they hold, reached through the one
// instance `g` (g.party.Party[m].Health, g.shell.MapCells). `g = World{}` is exactly the state at
// start-up before the loaders run, which is also how every test begins.
//
// Each part has an owner: the lowest layer that reads or writes it. A folder touches only the
// parts whose owner is its own layer or one below it (scripts/layer-state checks it against the
// "owner:" notes below, and the layers' order of the build); a field that a lower layer comes to
// need moves down to a part that layer may touch.
#pragma once

#include "world/data_state.h"
#include "world/engine_state.h"
#include "world/level_lists.h"
#include "world/party_state.h"
#include "world/rules_state.h"
#include "world/save_state.h"
#include "world/screen_state.h"
#include "world/shell_state.h"
#include "world/spell_state.h"
#include "world/story_state.h"
#include "world/view_covers.h"

struct World {
  // Not an aggregate: GCC 12's optimiser takes the destroyed temporary of an aggregate `World{}`
  // for an uninitialised string, which -Werror turns into a failed Release build. `World{}` still
  // zeroes every field first and then gives each its initialiser, as before.
  World() = default;
  ShellState shell;     // owner: world
  PartyState party;     // owner: world
  DataState data;       // owner: datafiles
  LevelLists level;     // owner: datafiles
  EngineState engine;   // owner: engine
  RulesState rules;     // owner: rules
  ViewCovers covers;    // owner: rules
  SpellState spells;    // owner: spellcasting
  StoryState story;     // owner: story
  SaveState saves;      // owner: saves
  ScreenState screens;  // owner: screens

  // Each calls the parts' own shares of one change: a new game's reset of shell, party, rules,
  // engine, level, spells and data (the hand then holds the cursor picture; the covers, with the
  // notice line, are reset by the caller after the spell database that may end the game), the
  // level change's emptying of the level's lists (level, data and shell), and the world clock's
  // shift of every running tick by a frozen span. Each is called only from a layer that may touch
  // every part its body touches (scripts/layer-state reads the bodies).
  void ResetForNewGame(int16_t cursorPicture);
  void ClearLevel();
  void ShiftTicks(int32_t span);
};

extern World g;
