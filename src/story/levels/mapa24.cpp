// The twenty-fourth level.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

namespace {

// The lever that shakes the level: a missile when it goes on, and on every click the rubble of
// cell 993 falls away and its north wall opens.
StoryRow QuakeLeverRow() {
  return {{{1113, 0, 0}},
          {},
          {Lever(1113, 0, 0), IfOn(Shot(kSouth, 1141, 3, kParalysingMissile, kDamageNature, 30, 100)),
           Gate({VisibleIs(1033, 0, 0, -1)}), IfGate(HideObject(1033, 0, 0)),
           IfGate(SideKind(1033, 0, kSidePlain)), Sound("spell20a"), Sound("scene_quake"),
           CellKind(993, kCellFloor), WallSide(993, 0, 0)}};
}

}  // namespace

LevelTables Mapa24Tables() {
  LevelTables t;
  t.name = "mapa24";
  t.plateCells = {1375, 1266, 1506, 953};
  t.pressRows = {
      {{953}, {FrameIs(1113, 0, 0, 1)}, {Shot(kNorth, 1033, 3, kParalysingMissile, kDamageNature, 30, 100)}},
      {{1266}, {Pressed(1506)}, {WallSide(1350, 2, 0), WallSide(1430, 2, 0), WallSound(1430)}},
      {{1506}, {Pressed(1266)}, {WallSide(1350, 2, 0), WallSide(1430, 2, 0), WallSound(1430)}},
      {{1375}, {}, {OpenHole(1373)}},
  };
  t.releaseRows = {
      {{1266, 1506}, {WallIs(1350, 2, 0)}, {WallSide(1350, 2, -1), WallSide(1430, 2, -1), WallSound(1430)}},
      {{1375}, {}, {ShutHole(1373)}},
  };
  t.entryRows = {
      {{692}, {}, {FatalFall()}},
      {{953, 1375, 1266, 1506}, {}, {PressPlate()}},
      {{179}, {}, {Exit("mapa23", 1505, 0)}},
      {{1373}, {HoleOpen()}, {ExitTeleporting("mapa21", 1378, 1)}},
      {{1219}, {FlagIs(36, 0)}, {Text(168, 2500), SetFlag(36, 1)}},
      {{1299}, {FlagIs(36, 1)}, {Wake(0)}},
      {{1397}, {}, {Exit("mapa25", 1141, 3)}},
  };
  const std::vector<Key> offerings = {{871, 2, 0}, {871, 3, 0}, {911, 3, 0}};
  t.clickRows = {
      {{{1421, 2, 0}}, {}, {LockedDoor(1381, 2, 288, 0, 0)}},
      {{{740, 1, 0}}, {}, {LockedDoor(739, 1, 287, -1, 13)}},
      {{{908, 2, 0}}, {}, {LockedContainer(-1, -1, 8)}},
      {{{547, 0, 0}}, {}, {LockedContainer(-1, -1, 10)}},
      {{{1469, 1, 0}}, {}, {LockedContainer(-1, -1, 12)}},
      {{{1267, 2, 0}},
       {},
       {WallSound(1267), HideObject(1267, 1, 0), SideKind(1267, 1, kSidePlain), Lever(1267, 2, 0),
        IfOn(ShowObject(1267, 1, 0)), IfOn(SideKind(1267, 1, kSideAlcove))}},
      {{{572, 0, 0}}, {}, {Lever(572, 0, 0), IfOn(WallSide(586, 2, 0)), IfOff(WallSide(586, 2, -1))}},
      {{{791, 1, 0}}, {FrameIs(791, 1, 0, 1)}, {Text(157, 2000)}},
      {{{791, 1, 0}}, {}, {Lever(791, 1, 0), IfOn(WallSide(587, 0, 0))}},
      // Levers that move nothing.
      {{{852, 0, 2},
        {852, 1, 2},
        {851, 0, 2},
        {807, 0, 2},
        {806, 0, 2},
        {805, 0, 2},
        {1086, 1, 2},
        {1087, 1, 2},
        {1090, 1, 2}},
       {},
       {ClickedLever()}},
      QuakeLeverRow(),
      // The north side of 871 is prepared in any order: the stone shows object 1, the two gems raise
      // object 3 to 2, and the three alcoves beside it are closed; then object 2 opens an alcove in 911.
      {{{871, 0, 3}}, {FrameIs(871, 0, 3, 2)}, {}},
      {{{871, 0, 3}}, {HandHolds(284)}, {RaiseStateQuietly(871, 0, 3), EmptiedHand()}},
      {{{871, 0, 0}}, {VisibleIs(871, 0, 1, -1)}, {}},
      {{{871, 0, 0}}, {HandHolds(266)}, {ShowObject(871, 0, 1), EmptiedHand(), Sound("spell8a")}},
      {{{871, 0, 2}},
       {VisibleNot(871, 0, 1, 0), FrameAbove(871, 0, 3, 1), FrameNot(871, 0, 2, 1), VisibleNot(871, 2, 0, -1),
        VisibleNot(871, 3, 0, -1), VisibleNot(911, 3, 0, -1)},
       {Lever(871, 0, 2), WallSound(911), Sound("spell8c"), SideKind(911, 1, kSideAlcove),
        ShowObject(911, 1, 0)}},
      {{{871, 0, 2}}, {}, {Text(151, 2000)}},
      // Each of the three stones is taken once, by whichever of the three alcoves it is given to.
      {offerings, {FlagIs(37, 0), HandHolds(269)}, {Offering(kThisCell, {HandHolds(269)}), SetFlag(37, 1)}},
      {offerings, {FlagIs(38, 0), HandHolds(270)}, {Offering(kThisCell, {HandHolds(270)}), SetFlag(38, 1)}},
      {offerings, {FlagIs(39, 0), HandHolds(271)}, {Offering(kThisCell, {HandHolds(271)}), SetFlag(39, 1)}},
      {offerings, {}, {SwapAlcove(kThisCell)}},
  };
  return t;
}
