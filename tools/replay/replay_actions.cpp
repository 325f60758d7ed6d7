// Entering play from a replay script.
#include "replay_actions.h"
#include "engine/level_sounds.h"
#include "engine/party_place.h"
#include "engine/visible_cells.h"
#include "engine/wall_hotspots.h"
#include "levels/level_change.h"
#include "rules/live_monsters.h"
#include "world/game_modes.h"
#include "world/world.h"

// Places the party, loads the map and refreshes views, hotspots, sounds and monsters, switching to
// play mode last.
void EnterPlay(const std::string& Level, int16_t Cell, int16_t Facing) {
  PlacePartyAt(Cell, Facing);
  LoadMap(Level, -1);
  RefreshViewLists();
  BuildWallHotspots();
  UpdateSoundPositions(0);
  // MonstersUpper is the last index, not a count: 4 updates five monsters, -1 none.
  for (int16_t m = 0; m <= g.level.MonstersUpper; ++m) UpdateMonsterViewFacing(m);
  g.shell.TimeFrozenSince = -1;
  g.shell.GameMode = kModePlay;
}
