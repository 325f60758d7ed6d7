// The twenty-third level.
#include "story/levels/level_tables.h"
#include "world/level_kinds.h"

// Builds a level of pits and missile traps around three puzzles that are worked by clicking. A
// lock at 1265 reveals two levers, and these reveal the pair at 1264 and 1266. The pair opens the
// door of 1385 only after three stones have closed the offering alcoves, so the two puzzles meet
// in one row. The sockets stand apart and keep their progress in their own frames. Rows that share
// keys are read in order, and a trailing true lets the click go on to the next row.
LevelTables Mapa23Tables() {
  LevelTables t;
  t.name = "mapa23";
  t.plateCells = {752};
  // The shot starts at 912, four rows south of the plate at 752, and flies north over it.
  t.pressRows = {
      {{752}, {}, {Shot(kNorth, 912, 3, kParalysingMissile, kDamageNature, 30, 100)}},
  };
  // Cell 752 only passes the step on to its press row. The fall at 877 depends on the lever of
  // 997, which lays the pit when off and plain floor when on; the cells listed above it are fatal
  // without any test.
  t.entryRows = {
      {{752}, {}, {PressPlate()}},
      {{1136, 1216}, {}, {Shot(kNorth, 1296, 3, kParalysingMissile, kDamageNature, 30, 100)}},
      {{895, 935, 937, 1015, 1016, 1055, 1137, 1215, 1295}, {}, {FatalFall()}},
      {{877}, {HoleOpen()}, {FatalFall()}},
      {{425}, {}, {Exit("mapa22", 433, 1)}},
      {{1545}, {}, {Exit("mapa24", 219, 1)}},
  };
  // Both levers share their rows, and the order counts. Once the door of 1385 is past frame 0, an
  // empty row swallows the click. Otherwise ClickedLever switches the lever and passes on, so the
  // tests that follow see its new state. The salvo row must stand before the timed event, whose
  // conditions are a part of its own.
  const std::vector<Key> pair = {{1264, 1, 1}, {1266, 1, 1}};
  // Flags 33, 34 and 35 stand for stones 269, 270 and 271, not for alcoves. Giving 270 to 1345
  // sets flag 34, and a second 270 at 1346 then falls through to the plain swap.
  const std::vector<Key> offerings = {{1344, 0, 0}, {1345, 0, 0}, {1346, 0, 0}};
  // An accepted item sets its socket's frame and passes on, so the third one opens the doors in
  // the same click. Item 264 gives 1065 frame 2; the doors need 1, 2 and 3 from left to right.
  const std::vector<Key> sockets = {{1063, 0, 0}, {1065, 0, 0}, {1067, 0, 0}};
  // Both terms read object 1, the lever itself; object 0 on the same side is switched separately
  // by the levers of 1265.
  const Term pairOn = FrameIs(1266, 1, 1, 1);
  const Term otherOn = FrameIs(1264, 1, 1, 1);
  t.clickRows = {
      {{{817, 1, 1}}, {}, {Text(152, 2000)}},
      {{{817, 1, 2}}, {}, {Text(153, 2000)}},
      {{{838, 2, 1}}, {}, {Text(154, 2000)}},
      {{{997, 0, 1}}, {}, {Text(155, 2000)}},
      {{{1048, 2, 0}}, {}, {LockedContainer(-1, -1, 12)}},
      {{{969, 3, 0}}, {}, {LockedContainer(-1, -1, 12)}},
      {{{307, 3, 0}}, {}, {LockedContainer(-1, -1, 5)}},
      {{{626, 1, 0}}, {}, {LockedDoor(625, 1, 281, 0, 0)}},
      {{{1057, 1, 0}}, {}, {LockedDoor(1056, 1, 285, -1, 8)}},
      {{{597, 0, 0}}, {}, {LockedDoor(598, 0, -1, -1, 11)}},
      {{{1115, 0, 0}}, {}, {TakeOnce(270, 25)}},
      {{{496, 3, 0}}, {}, {TakeOnce(269, 25)}},
      {{{104, 2, 0}}, {}, {TakeOnce(269, 25)}},
      {{{369, 1, 0}}, {}, {TakeOnce(271, 25)}},
      {{{325, 1, 0}}, {}, {TakeOnce(269, 25)}},
      {{{216, 1, 0}}, {}, {TakeOnce(269, 25)}},
      // The pit of cell 877 is open while this lever is off.
      {{{997, 2, 0}},
       {},
       {FloorSwitch(877, kCellPit, -1), Lever(997, 2, 0), IfOn(FloorSwitch(877, kCellFloor, 0))}},
      {{{358, 0, 0}},
       {},
       {WallSound(358), HideObject(358, 2, 0), SideKind(358, 2, kSidePlain), Lever(358, 0, 0),
        IfOn(ShowObject(358, 2, 0)), IfOn(SideKind(358, 2, kSideAlcove))}},
      // The lock that shows the two levers, each of which raises one lever of the pair.
      {{{1265, 1, 2}},
       {},
       {TryLock(286, 0, 0), IfOn(ShowObject(1265, 1, 3)), IfOn(ShowObject(1265, 1, 4)),
        IfOn(ShowObject(1265, 1, 5)), IfOn(ShowObject(1265, 1, 6)), IfOn(State(1265, 1, 1, 1)),
        IfOn(EmptiedHand())}},
      {{{1265, 1, 3}},
       {},
       {Lever(1265, 1, 3), IfOn(ShowObject(1266, 1, 1)), IfOn(StateQuietly(1265, 1, 5, 1)),
        IfOn(State(1266, 1, 0, 1)), IfOff(HideObject(1266, 1, 1)), IfOff(StateQuietly(1265, 1, 5, 0)),
        IfOff(State(1266, 1, 0, 0))}},
      {{{1265, 1, 4}},
       {},
       {Lever(1265, 1, 4), IfOn(ShowObject(1264, 1, 1)), IfOn(StateQuietly(1265, 1, 6, 1)),
        IfOn(State(1264, 1, 0, 1)), IfOff(HideObject(1264, 1, 1)), IfOff(StateQuietly(1265, 1, 6, 0)),
        IfOff(State(1264, 1, 0, 0))}},
      // The lever pair fires its salvo once, when both are on and the three offering alcoves are
      // closed; with an alcove still open, a timed event switches both back off.
      {pair, {FrameAbove(1385, 1, 0, 0)}, {}},
      {pair, {}, {ClickedLever()}, true},
      {pair,
       {pairOn, otherOn, SideKindIs(1344, 0, kSidePlain), SideKindIs(1345, 0, kSidePlain),
        SideKindIs(1346, 0, kSidePlain)},
       {Shot(kSouth, 1146, 3, kParalysingMissile, kDamageNature, 30, 100),
        Shot(kSouth, 1144, 3, kParalysingMissile, kDamageNature, 30, 100),
        Shot(kSouth, 1141, 3, kParalysingMissile, kDamageNature, 30, 100),
        Shot(kSouth, 1149, 3, kParalysingMissile, kDamageNature, 30, 100), Sound("spell23b"), Door(1385, 1),
        SetFlag(41, 1), PutInAlcove(1183, 1, 266), PutInAlcove(1187, 1, 267)}},
      {pair, {pairOn, otherOn}, {TimedStoryEvent(8, 600, 0)}},
      // Each of the three stones is taken once, by whichever of the three alcoves it is given to.
      {offerings, {FlagIs(33, 0), HandHolds(269)}, {Offering(0, {HandHolds(269)}), SetFlag(33, 1)}},
      {offerings, {FlagIs(34, 0), HandHolds(270)}, {Offering(0, {HandHolds(270)}), SetFlag(34, 1)}},
      {offerings, {FlagIs(35, 0), HandHolds(271)}, {Offering(0, {HandHolds(271)}), SetFlag(35, 1)}},
      {offerings, {}, {SwapAlcove(0)}},
      // Three sockets, each taking its own item; read 1, 2 and 3 they open three doors.
      {sockets, {FrameAbove(1063, 1, 0, 0)}, {}},
      {{{1063, 0, 0}}, {HandEmpty(), FrameIs(1063, 0, 0, 0)}, {Text(156, 2000)}},
      {{{1065, 0, 0}}, {HandEmpty(), FrameIs(1065, 0, 0, 0)}, {Text(156, 2000)}},
      {{{1067, 0, 0}}, {HandEmpty(), FrameIs(1067, 0, 0, 0)}, {Text(156, 2000)}},
      {{{1063, 0, 0}},
       {HandHolds(263)},
       {Sound("button5"), StateQuietly(1063, 0, 0, 1), EmptiedHand()},
       true},
      {{{1065, 0, 0}},
       {HandHolds(264)},
       {Sound("button5"), StateQuietly(1065, 0, 0, 2), EmptiedHand()},
       true},
      {{{1067, 0, 0}},
       {HandHolds(265)},
       {Sound("button5"), StateQuietly(1067, 0, 0, 3), EmptiedHand()},
       true},
      {sockets,
       {FrameIs(1063, 0, 0, 1), FrameIs(1065, 0, 0, 2), FrameIs(1067, 0, 0, 3)},
       {Door(1067, 1), Door(1065, 1), Door(1063, 1)}},
  };
  return t;
}
