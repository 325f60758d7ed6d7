// The thirty-second level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"
#include "world/level_kinds.h"

LevelTables Mapa32Tables() {
  LevelTables t;
  t.name = "mapa32";
  t.plateCells = {701, 978};
  t.pressRows = {
      {{978}, {Pressed(701), DoorShut(1261, 2)}, {Door(1261, 2)}},
      {{701}, {Pressed(978), DoorShut(1261, 2)}, {Door(1261, 2)}},
  };
  t.releaseRows = {
      {{701, 978}, {DoorNotShut(1261, 2)}, {Door(1261, 2)}},
  };
  t.entryRows = {
      {{1192}, {}, {Exit("mapa31", 1128, 2)}},   {{1069}, {}, {Teleport(949, 0)}},
      {{989}, {}, {Teleport(1109, 1)}},          {{1009}, {HoleOpen()}, {Teleport(889, 0)}},
      {{929}, {}, {Teleport(1049, 1)}},          {{764}, {HoleOpen()}, {Teleport(604, 0)}},
      {{526}, {HoleOpen()}, {Teleport(804, 1)}}, {{978, 701}, {}, {PressPlate()}},
      {{524}, {FlagIs(47, 0)}, {Wake(0)}},       {{244}, {}, {Exit("mapa33", 1379, 0)}},
  };
  // Two levers shown by a third open the alcove of cell 296 together.
  const Steps alcoveLever = {IfOn(Gate({FrameIs(824, 2, 1, 1), FrameIs(822, 3, 1, 1)})),
                             IfGate(ShowObject(296, 0, 0)), IfGate(SideKind(296, 0, kSideAlcove)),
                             IfOff(HideObject(296, 0, 0)), IfOff(SideKind(296, 0, kSidePlain))};
  // The door of 627 has two locks, and once both are open either lock toggles it.
  const Steps bothLocks = {Gate({FlagIs(45, 1), FlagIs(46, 1)}), IfGate(Door(627, 0))};
  t.clickRows = {
      {{{744, 3, 0}}, {}, {LockedContainer(-1, -1, 5)}},
      {{{1185, 3, 0}},
       {},
       {HideObject(824, 2, 1), HideObject(822, 3, 1), Lever(1185, 3, 0), IfOn(ShowObject(824, 2, 1)),
        IfOn(ShowObject(822, 3, 1))}},
      {{{822, 3, 1}}, {}, Joined({Lever(822, 3, 1)}, alcoveLever)},
      {{{824, 2, 1}}, {}, Joined({Lever(824, 2, 1)}, alcoveLever)},
      {{{369, 3, 0}}, {}, {Lever(369, 3, 0), Door(731, 0)}},
      {{{1263, 2, 0}},
       {},
       Joined({TryLock(300, 0, 0), IfOn(SetFlag(45, 1)), IfOn(EmptiedHand())}, bothLocks)},
      {{{571, 3, 0}}, {}, Joined({TryLock(301, 0, 0), IfOn(SetFlag(46, 1)), IfOn(EmptiedHand())}, bothLocks)},
      // Three levers in one cell make 1009 a trigger cell only while all three are on.
      {{{467, 0, 0}, {467, 2, 0}, {467, 3, 0}},
       {},
       {ClickedLever(), IfOn(Gate({FrameIs(467, 0, 0, 1), FrameIs(467, 2, 0, 1), FrameIs(467, 3, 0, 1)})),
        IfGate(FloorSwitch(1009, kCellChasm, -1)), IfOff(FloorSwitch(1009, kCellFloor, 0))}},
      ItemHolderRow({1214, 0, 0}, 293, {Door(1213, 0)}),
      ItemHolderRow({974, 0, 0}, 295, {Door(973, 0)}),
      ItemHolderRow({1094, 0, 0}, 294, {Door(1093, 0)}),
  };
  // Three holders share the floor of 764: full together they make it a trigger cell, and taking an
  // item out gives it plain floor.
  const Steps takeOut = {FloorSwitch(764, kCellFloor, 0)};
  const Steps full = {FloorSwitch(764, kCellChasm, -1)};
  for (const StoryRows& rows : {SharedHolderRows({684, 0, 0}, 294, {766, 2, 0}, {762, 3, 0}, takeOut, full),
                                SharedHolderRows({766, 2, 0}, 295, {684, 0, 0}, {762, 3, 0}, takeOut, full),
                                SharedHolderRows({762, 3, 0}, 293, {684, 0, 0}, {766, 2, 0}, takeOut, full)})
    t.clickRows.insert(t.clickRows.end(), rows.begin(), rows.end());
  return t;
}
