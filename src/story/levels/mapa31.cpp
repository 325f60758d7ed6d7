// The thirty-first level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"
#include "world/level_kinds.h"

namespace {

// Three levers each keep one door, and at most one of the three doors stays open.
struct ExclusiveDoor {
  Key lever;
  int16_t cell, side;
};
constexpr int kExclusiveDoors = 3;
const ExclusiveDoor kExclusive[kExclusiveDoors] = {
    {{1105, 3, 0}, 670, 2}, {{1146, 1, 0}, 872, 2}, {{1107, 2, 0}, 1032, 2}};

// The lever's own door toggles; switched on, the lever shuts the other open doors and turns their
// levers off.
StoryRow ExclusiveLeverRow(int own) {
  const ExclusiveDoor& d = kExclusive[own];
  Steps steps = {Door(d.cell, d.side), Lever(d.lever.cell, d.lever.side, d.lever.object)};
  for (int other = 0; other < kExclusiveDoors; ++other) {
    if (other == own) continue;
    const ExclusiveDoor& o = kExclusive[other];
    steps.push_back(IfOn(Gate({DoorNotShut(o.cell, o.side)})));
    steps.push_back(IfGate(Door(o.cell, o.side)));
    steps.push_back(IfGate(State(o.lever.cell, o.lever.side, o.lever.object, 0)));
  }
  return {{d.lever}, {}, steps};
}

}  // namespace

LevelTables Mapa31Tables() {
  LevelTables t;
  t.name = "mapa31";
  t.plateCells = {423, 674, 876, 1036, 1050, 1210};
  t.pressRows = {
      {{423}, {}, {OpenHole(898)}},
      {{1050}, {Pressed(1210)}, {SetFlag(44, 1), OpenDoorIfShut(1130, 2)}},
      {{1210}, {Pressed(1050)}, {SetFlag(44, 1), OpenDoorIfShut(1130, 2)}},
      {{674}, {Pressed(876), Pressed(1036)}, {OpenHole(1187)}},
      {{876}, {Pressed(674), Pressed(1036)}, {OpenHole(1187)}},
      {{1036}, {Pressed(876), Pressed(674)}, {OpenHole(1187)}},
  };
  t.releaseRows = {
      {{423}, {}, {ShutHole(898)}},
      {{1210, 1050}, {}, {SetFlag(44, 0), CloseDoorIfOpen(1130, 2)}},
      {{674, 876, 1036}, {}, {ShutHole(1187)}},
  };
  t.entryRows = {
      {{373}, {}, {Exit("mapa30", 534, 0)}},       {{423, 674, 876, 1036, 1050, 1210}, {}, {PressPlate()}},
      {{898}, {HoleOpen()}, {Teleport(1145, 0)}},  {{1185}, {}, {Teleport(897, 3)}},
      {{1187}, {HoleOpen()}, {Teleport(1136, 0)}}, {{1127}, {}, {Exit("mapa32", 1191, 3)}},
  };
  t.clickRows = {
      {{{385, 0, 0}}, {}, {LockedContainer(-1, -1, 14)}},
      {{{1174, 0, 0}},
       {},
       {Lever(1174, 0, 0), IfOn(WallSide(1174, 3, 0)), IfOn(WallSide(1173, 2, 0)), IfOn(WallSound(1174)),
        IfOn(RefreshView()), IfOff(WallSide(1174, 3, -1)), IfOff(WallSide(1173, 2, -1)),
        IfOff(WallSound(1174))}},
      // The alcove lever of 1269 hides while the door of 1190 is open (or waits to close).
      {{{1190, 0, 2}},
       {},
       {Door(1190, 0), Gate({FrameIs(1190, 0, 2, 1)}), IfGate(HideObject(1269, 1, 0)),
        IfGate(SideKind(1269, 1, kSidePlain)), IfNotGate(ShowObject(1269, 1, 0)),
        IfNotGate(SideKind(1269, 1, kSideMapSymbolFirst))}},
      {{{1269, 1, 0}},
       {},
       {WallSound(1271), HideObject(1271, 1, 0), SideKind(1271, 1, kSidePlain), Lever(1269, 1, 0),
        IfOn(ShowObject(1271, 1, 0)), IfOn(SideKind(1271, 1, kSideAlcove))}},
      {{{902, 3, 0}}, {}, {Lever(902, 3, 0), Door(503, 0)}},
      ItemHolderRow({1136, 0, 0}, 294),
      ItemHolderRow({625, 3, 0}, 295),
      ItemHolderRow({780, 1, 0}, 293, {Door(780, 2)}),
      ItemHolderRow({507, 0, 0}, 294, {Door(506, 0)}),
      ItemHolderRow({733, 1, 0}, 294, {Door(733, 3)}),
      ItemHolderRow({789, 3, 0}, 294, {Door(749, 3)}),
      ItemHolderRow({707, 0, 0}, 293, {Door(706, 0)}),
  };
  // Three holders share the door of 1132: full together they toggle it, and taking an item out
  // shuts it unless the plates hold it open.
  const Steps takeOut = {Gate({FlagIs(44, 0), DoorNotShut(1132, 3)}), IfGate(Door(1132, 3))};
  const Steps full = {Door(1132, 3)};
  for (const StoryRows& rows :
       {SharedHolderRows({1297, 1, 0}, 293, {1300, 1, 0}, {1303, 1, 0}, takeOut, full),
        SharedHolderRows({1300, 1, 0}, 294, {1297, 1, 0}, {1303, 1, 0}, takeOut, full),
        SharedHolderRows({1303, 1, 0}, 295, {1300, 1, 0}, {1297, 1, 0}, takeOut, full)})
    t.clickRows.insert(t.clickRows.end(), rows.begin(), rows.end());
  for (int own = 0; own < kExclusiveDoors; ++own) t.clickRows.push_back(ExclusiveLeverRow(own));
  return t;
}
