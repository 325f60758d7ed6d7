// The thirty-fifth level.
#include "story/levels/level_tables.h"
#include "story/levels/puzzle_rows.h"

namespace {

// A lever of cell 738 that opens the door south of its target cell and carries the party there.
StoryRow TeleportLeverRow(Key lever, int16_t target) {
  return {{lever}, {}, {Lever(lever.cell, lever.side, lever.object), Door(target, 1), Teleport(target, 1)}};
}

// Four sockets each take their own item and set their value; filled together they toggle the door
// of 178. The other sockets' items and anything else are refused with a text.
struct Socket {
  int16_t cell, item, value;
};
constexpr Socket kSockets[] = {{1164, 302, 1}, {1192, 303, 2}, {752, 304, 3}, {724, 305, 4}};

StoryRows SocketRows() {
  Terms allFilled;
  std::vector<Key> sockets;
  for (const Socket& s : kSockets) {
    allFilled.push_back(FrameAbove(s.cell, 1, 0, 0));
    sockets.push_back({s.cell, 1, 0});
  }
  StoryRows rows;
  for (const Socket& s : kSockets) {
    rows.push_back({{{s.cell, 1, 0}},
                    {HandHolds(s.item)},
                    {State(s.cell, 1, 0, s.value), EmptiedHand(), Gate(allFilled), IfGate(Door(178, 0))}});
  }
  rows.push_back({sockets, {HandHoldsOneOf(kSockets[0].item, kSockets[3].item)}, {Text(159, 2000)}});
  rows.push_back({sockets, {}, {Text(160, 2000)}});
  return rows;
}

}  // namespace

LevelTables Mapa35Tables() {
  LevelTables t;
  t.name = "mapa35";
  t.entryRows = {
      {{857}, {}, {Exit("mapa34", 419, 2)}},
      {{859}, {}, {Exit("mapa34", 419, 3)}},
      {{1057}, {}, {Teleport(738, 3)}},
      {{1137}, {}, {Teleport(738, 0)}},
      {{1217}, {}, {Teleport(738, 2)}},
      // Four switch cells send the party by the state of a lever elsewhere.
      {{1130}, {FrameNot(1131, 1, 0, 0)}, {Teleport(1088, 3)}},
      {{1130}, {}, {Teleport(650, 0)}},
      {{1146}, {FrameNot(1145, 1, 0, 0)}, {Teleport(1108, 2)}},
      {{1146}, {}, {Teleport(666, 0)}},
      {{706}, {FrameNot(666, 0, 0, 0)}, {Teleport(668, 2)}},
      {{706}, {}, {Teleport(1145, 0)}},
      {{690}, {FrameNot(650, 0, 0, 0)}, {Teleport(648, 3)}},
      {{690}, {}, {Teleport(1131, 0)}},
      {{298}, {FlagIs(50, 0)}, {Wake(0)}},
      {{1128}, {}, {Teleport(1131, 1)}},
      {{1148}, {}, {Teleport(1145, 1)}},
      {{688}, {}, {Teleport(650, 0)}},
      {{708}, {}, {Teleport(666, 0)}},
      {{58}, {}, {EnterScene("dialog76", 98, 0)}},
  };
  t.clickRows = {
      LockedAlcoveRow({1379, 2, 0}, 16),
      LockedAlcoveRow({1418, 1, 0}, 17),
      LockedAlcoveRow({1377, 3, 0}, 15),
      TeleportLeverRow({738, 3, 0}, 1058),
      TeleportLeverRow({738, 0, 0}, 1138),
      TeleportLeverRow({738, 2, 0}, 1218),
      {{{738, 1, 0}}, {}, {Lever(738, 1, 0), Door(378, 0)}},
      {{{1131, 1, 0}}, {}, {Lever(1131, 1, 0)}},
      {{{650, 0, 0}}, {}, {Lever(650, 0, 0)}},
      {{{666, 0, 0}}, {}, {Lever(666, 0, 0)}},
      {{{1145, 1, 0}}, {}, {Lever(1145, 1, 0)}},
  };
  const StoryRows sockets = SocketRows();
  t.clickRows.insert(t.clickRows.end(), sockets.begin(), sockets.end());
  t.clickRows.push_back({{{58, 0, 0}}, {HandHolds(91)}, {EmptiedHand(), TimedStoryEvent(10, 1000, 0)}});
  return t;
}
