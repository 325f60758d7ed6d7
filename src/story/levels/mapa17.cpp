// The seventeenth level: its exits and traps, and the scene in which Korax appears.
#include "rules/live_monsters.h"
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// Builds the level's rows and moves Korax, monster 0, in the scene that cell 808 starts. Flag 23
// leads the party there: 1 arms cell 767, 2 arms 807 and 3 arms 808, each only while kKoraxFlag is
// 0. The row at 808 calls the mover, plays dialog36 and then sets kKoraxFlag, which shuts off all
// three rows and makes both exits play dialog81 while flag 58 is 0.
constexpr int16_t kKoraxWaits = 41;
constexpr int16_t kKoraxAppears = 809;

// Korax, monster 0, steps from his hiding place before the party. He moves only while he still waits
// where the level put him and the cell is free of monsters and of the party.
void BringKoraxBeforeTheParty() {
  // A negative upper bound means an empty monster list, so this must come before Monsters[0] is
  // used.
  if (g.level.MonstersUpper < 0) return;
  MonsterInstance& korax = g.level.Monsters[0];
  MapCell& appears = g.shell.MapCells[kKoraxAppears];
  // A failed test leaves everything as it was, and since nothing is returned, the calling row is
  // not told that Korax stayed put.
  if (korax.Cell != kKoraxWaits || appears.MonsterIndex != -1 || g.engine.PartyCell == kKoraxAppears) return;
  korax.Cell = kKoraxAppears;
  // The monster's record and the map must agree: 809 now holds index 0, and 41 has to go back to
  // -1 or it would still count as occupied.
  appears.MonsterIndex = 0;
  korax.Facing = 3;
  g.shell.MapCells[kKoraxWaits].MonsterIndex = -1;
  korax.PendingDir = -1;
  korax.CameFrom = 3;
  // He is left inactive here; the row at 808 runs Wake(0) as its last step, after the scene.
  korax.Active = 0;
  UpdateMonsterViewFacing(0);
}

}  // namespace

LevelTables Mapa17Tables() {
  LevelTables t;
  t.name = kKoraxLevel;
  // For 518 and 1227 the flagged row must stand before the plain exit, which has no conditions.
  // Cells run 40 to a row, so the shots at 1252 start two rows north, four rows south, two cells
  // west and three cells east, and close in on it.
  t.entryRows = {
      {{518}, {FlagIs(kKoraxFlag, 1), FlagIs(58, 0)}, {EnterScene("dialog81", 517, 3)}},
      {{518}, {}, {Exit("mapa16", 874, 0)}},
      {{1227}, {FlagIs(kKoraxFlag, 1), FlagIs(58, 0)}, {EnterScene("dialog81", 1226, 3)}},
      {{1227}, {}, {Exit("mapa16", 1310, 3)}},
      {{778}, {}, {Teleport(1226, 3)}},
      {{1372}, {}, {Spinner(161, 3)}},
      {{1252},
       {},
       {Shot(kSouth, 1172, 3, kMissile18, kDamageNature, 4, 8),
        Shot(kNorth, 1412, 3, kMissile18, kDamageNature, 3, 5),
        Shot(kEast, 1250, 3, kMissile18, kDamageNature, 1, 10),
        Shot(kWest, 1255, 3, kMissile18, kDamageNature, 4, 6)}},
      {{1226}, {}, {OnceText(167)}},
      {{767}, {FlagIs(23, 1), FlagIs(kKoraxFlag, 0)}, {Shake(), TimedStoryEvent(7, 0)}},
      {{807}, {FlagIs(23, 2), FlagIs(kKoraxFlag, 0)}, {Shake(), TimedStoryEvent(7, 0)}},
      {{808},
       {FlagIs(23, 3), FlagIs(kKoraxFlag, 0)},
       {Sound("scene_korax"), Shake(), Bespoke("BringKoraxBeforeTheParty", BringKoraxBeforeTheParty),
        EnterScene("dialog36", 808, 2), SetFlag(23, 4), SetFlag(kKoraxFlag, 1), Wake(0)}},
  };
  // The levers of 1350 and 741 first hide the alcove and make its side plain, then switch, and
  // only if now on show it again; off therefore needs no steps of its own.
  t.clickRows = {
      {{{1225, 3, 0}}, {}, {Text(134, 2000)}},
      {{{1498, 1, 0}}, {}, {Text(135, 2000)}},
      {{{1350, 0, 0}},
       {},
       {WallSound(1350), HideObject(1350, 2, 0), SideKind(1350, 2, kSidePlain), Lever(1350, 0, 0),
        IfOn(ShowObject(1350, 2, 0)), IfOn(SideKind(1350, 2, kSideAlcove))}},
      {{{741, 1, 0}},
       {},
       {WallSound(741), HideObject(741, 2, 0), SideKind(741, 2, kSidePlain), Lever(741, 1, 0),
        IfOn(ShowObject(741, 2, 0)), IfOn(SideKind(741, 2, kSideAlcove))}},
      {{{986, 0, 0}}, {FrameIs(1066, 1, 0, 0)}, {Lever(986, 0, 0), IfOn(Door(1066, 1))}},
      {{{863, 0, 0}},
       {},
       {WallSound(903), WallSide(903, 2, -1), Lever(863, 0, 0), IfOn(WallSide(903, 2, 0))}},
      {{{1533, 3, 0}}, {}, {LockedContainer(-1, -1, 7)}},
      {{{1023, 3, 0}}, {}, {LockedContainer(-1, -1, 4)}},
      {{{1420, 0, 0}}, {}, {LockedDoor(1419, 0, 256, 0, 0)}},
      {{{1337, 0, 0}}, {}, {LockedDoor(1338, 0, -1, -1, 5)}},
      {{{1370, 1, 0}}, {}, {LockedDoor(1369, 1, 258, -1, 7)}},
      {{{1207, 0, 0}}, {}, {LockedDoor(1206, 0, -1, -1, 4)}},
      {{{1051, 3, 0}}, {}, {LockedDoor(1091, 3, -1, -1, 6)}},
      {{{1057, 1, 0}}, {}, {LockedDoor(1057, 2, -1, -1, 6)}},
      {{{900, 0, 0}}, {}, {LockedDoor(900, 2, -1, -1, 5)}},
      {{{1054, 2, 0}}, {}, {LockedDoor(1054, 0, -1, -1, 7)}},
      {{{807, 3, 0}}, {}, {LockedDoor(807, 0, 259, -1, 7)}},
      {{{613, 0, 0}}, {}, {LockedDoor(613, 2, 260, -1, 6)}},
      {{{693, 1, 0}}, {}, {LockedDoor(693, 2, -1, -1, 5)}},
  };
  return t;
}
