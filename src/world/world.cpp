// The one instance of the game's shared state, and what spans all its parts.
#include "world/world.h"

World g;

void World::ResetForNewGame(int16_t cursorPicture) {
  shell.ResetForNewGame();
  party.ResetForNewGame();
  rules.ResetForNewGame(cursorPicture);
  engine.ResetForNewGame();
  level.ResetForNewGame();
  spells.ResetForNewGame();
  data.ResetForNewGame();
}

void World::ClearLevel() {
  level.ClearLevel();
  data.ClearLevel();
  shell.ClearLevel();
}

void World::ShiftTicks(int32_t span) {
  party.ShiftTicks(span);
  level.ShiftTicks(span);
  engine.ShiftTicks(span);
  data.ShiftTicks(span);
}
