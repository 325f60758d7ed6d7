// The whole shared state of the game, one struct per subsystem, reached through the one instance
// `g` (g.engine.Projectiles, g.rules.Party[m].Health). `g = World{}` is exactly the state at
// start-up before the loaders run, which is also how every test begins.
//
// Placement: each global sits with the subsystem that owns it. The level model, the screen
// tables, the settings, the world clock and the screen mode are the shell's; the party table, the
// hand and the party-wide timed effects are the rules'; the party's position and the level's
// animations and projectiles are the engine's.
#pragma once

#include "world/data_state.h"
#include "world/engine_state.h"
#include "world/rules_state.h"
#include "world/save_state.h"
#include "world/screen_state.h"
#include "world/shell_state.h"
#include "world/spell_state.h"
#include "world/story_state.h"

struct World {
  // Not an aggregate: GCC 12's optimiser takes the destroyed temporary of an aggregate `World{}`
  // for an uninitialised string, which -Werror turns into a failed Release build. `World{}` still
  // zeroes every field first and then gives each its initialiser, as before.
  World() = default;
  ShellState shell;
  DataState data;
  EngineState engine;
  RulesState rules;
  SpellState spells;
  ScreenState screens;
  StoryState story;
  SaveState saves;
};

extern World g;
