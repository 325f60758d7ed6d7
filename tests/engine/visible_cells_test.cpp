// Visible-cell lists: the slots in each direction, the edges of the grid, missing cells, occlusion
// in its order, explored marks, and the direction helpers.
#include <array>

#include "engine/directions.h"
#include "engine_fixture.h"
#include "world/level_kinds.h"

namespace {

using Slots = std::array<int16_t, 10>;
constexpr int16_t X = -1;

class VisibleCellsTest : public EngineTest {
 protected:
  VisibleCellsTest() { OpenArea(0, 0, 39, 39); }

  static Slots Seen(int16_t party, int16_t look) {
    g.engine.PartyCell = party;
    ComputeVisibleCells(look, 0);
    return g.engine.ViewCells;
  }
};

TEST_F(VisibleCellsTest, OpenFloorShowsTheTenSlotsInEveryDirection) {
  const int16_t p = Cell(20, 20);
  EXPECT_EQ(Seen(p, kNorth), (Slots{738, 742, 739, 741, 740, 779, 781, 780, 819, 821}));
  EXPECT_EQ(Seen(p, kSouth), (Slots{902, 898, 901, 899, 900, 861, 859, 860, 821, 819}));
  EXPECT_EQ(Seen(p, kEast), (Slots{742, 902, 782, 862, 822, 781, 861, 821, 780, 860}));
  EXPECT_EQ(Seen(p, kWest), (Slots{898, 738, 858, 778, 818, 859, 779, 819, 860, 780}));
}

TEST_F(VisibleCellsTest, TheGridsEdgesCutSlotsThatWouldFallOffOrWrap) {
  struct Case {
    int16_t party, look;
    Slots expected;
  };
  const Case cases[] = {
      // Top-left corner facing north: only the cell to the right.
      {Cell(0, 0), kNorth, {X, X, X, X, X, X, X, X, X, 1}},
      // Column 0 facing south: the west column (on the party's right) is never listed.
      {Cell(0, 10), kSouth, {482, X, 481, X, 480, 441, X, 440, 401, X}},
      // Column 38 facing east: no far row, the middle row in column 39 is still there.
      {Cell(38, 10), kEast, {X, X, X, X, X, 399, 479, 439, 398, 478}},
      {Cell(39, 5), kNorth, {157, X, 158, X, 159, 198, X, 199, 238, X}},
      {Cell(1, 10), kNorth, {X, 323, 320, 322, 321, 360, 362, 361, 400, 402}},
      {Cell(10, 1), kNorth, {X, X, X, X, X, 9, 11, 10, 49, 51}},
      {Cell(20, 39), kSouth, {X, X, X, X, X, X, X, X, 1581, 1579}},
      {Cell(0, 20), kWest, {X, X, X, X, X, X, X, X, 840, 760}},
  };
  for (const Case& c : cases) EXPECT_EQ(Seen(c.party, c.look), c.expected) << "party " << c.party;
}

TEST_F(VisibleCellsTest, CellsThatAreNoPartOfTheLevelAreNotSeen) {
  At(Cell(10, 9)).Exists = 0;  // slot 7
  At(Cell(11, 8)).Exists = 0;  // slot 3
  const Slots s = Seen(Cell(10, 10), kNorth);
  EXPECT_EQ(s[7], X);
  EXPECT_EQ(s[3], X);
  // Slot 7 gone hides what lies straight behind it, and slot 3 the far right corner.
  EXPECT_EQ(s[4], X);
  EXPECT_EQ(s[1], X);
  EXPECT_EQ(s[2], Cell(9, 8));
}

TEST_F(VisibleCellsTest, SidesHideWhatLiesBehindThemInTheirOrder) {
  const int16_t p = Cell(10, 10);
  struct Case {
    const char* layout;
    void (*build)(int16_t party);
    Slots expected;
  };
  const Case cases[] = {
      {"wall ahead", [](int16_t q) { Wall(q, kNorth); }, {328, 332, 329, 331, X, 369, 371, X, 409, 411}},
      {"opaque passable side ahead",
       [](int16_t q) { SideOf(q, kNorth).Kind = kSideOpaque; },
       {328, 332, 329, 331, X, 369, 371, X, 409, 411}},
      {"closed door ahead without the wall flag",
       [](int16_t q) { SideOf(q, kNorth).Kind = kSideClosedDoor; },
       {328, 332, 329, 331, 330, 369, 371, 370, 409, 411}},
      {"walls all round the party",
       [](int16_t q) {
         for (int16_t side : {kNorth, kEast, kWest}) Wall(q, side);
       },
       {X, X, X, X, X, X, X, X, X, X}},
      {"corridor one cell wide",
       [](int16_t q) {
         for (int16_t c : {q, static_cast<int16_t>(q - 40), static_cast<int16_t>(q - 80)}) {
           Wall(c, kEast);
           Wall(c, kWest);
         }
       },
       {X, X, X, X, 330, X, X, 370, X, X}},
      {"wall at the far side of the cell ahead",
       [](int16_t q) { Wall(q - 40, kNorth); },
       {328, 332, 329, 331, X, 369, 371, 370, 409, 411}},
      // Slot 6 goes only after the test that hides slot 1 behind it has run: 1 and 3 stay.
      {"wall ahead of the cell on the right",
       [](int16_t q) { Wall(q + 1, kNorth); },
       {328, 332, 329, 331, 330, 369, X, 370, 409, 411}},
      {"wall on the left of the cell ahead",
       [](int16_t q) { Wall(q - 40, kWest); },
       {X, 332, 329, 331, 330, X, 371, 370, 409, 411}},
      {"walls left and right of the cell two ahead",
       [](int16_t q) {
         Wall(q - 80, kWest);
         Wall(q - 80, kEast);
       },
       {X, X, X, X, 330, 369, 371, 370, 409, 411}},
  };
  for (const Case& c : cases) {
    g = World{};
    InitMapCells();
    OpenArea(0, 0, 39, 39);
    c.build(p);
    EXPECT_EQ(Seen(p, kNorth), c.expected) << c.layout;
  }
}

TEST_F(VisibleCellsTest, OnlyTheListAheadMarksCellsExplored) {
  PlaceParty(Cell(10, 10), kNorth);
  EXPECT_EQ(At(Cell(10, 10)).Explored, -1);
  for (int16_t cell : g.engine.ViewCells) EXPECT_EQ(At(cell).Explored, -1) << cell;
  EXPECT_EQ(At(g.engine.ViewCellsBack[7]).Explored, 0);
  // The back list is the list looking south from the same cell.
  EXPECT_EQ(g.engine.ViewCellsBack[7], Cell(10, 11));
  EXPECT_EQ(g.engine.ViewCellsLeft[7], Cell(9, 10));
  EXPECT_EQ(g.engine.ViewCellsRight[7], Cell(11, 10));
}

TEST_F(VisibleCellsTest, AListNumberOutsideZeroToThreeStoresNothing) {
  g.engine.PartyCell = Cell(10, 10);
  ComputeVisibleCells(kNorth, 4);
  EXPECT_EQ(g.engine.ViewCells, Slots{});
  EXPECT_EQ(At(Cell(10, 10)).Explored, 0);
}

TEST(DirectionsTest, MapsAbsoluteDirectionsToWhatThePartySees) {
  g = World{};
  const int16_t byFacing[4][4] = {{0, 2, 1, 3}, {2, 0, 3, 1}, {3, 1, 0, 2}, {1, 3, 2, 0}};
  for (int16_t facing = 0; facing < 4; ++facing) {
    g.engine.PartyFacing = facing;
    for (int16_t d = 0; d < 4; ++d) EXPECT_EQ(MapDirectionByFacing(d), byFacing[facing][d]) << facing << d;
  }
  EXPECT_EQ(OppositeDirection(kWest), kEast);
  EXPECT_EQ(OppositeDirection(kNorth), kSouth);
  EXPECT_EQ(LeftOfDirection(kEast), kNorth);
  EXPECT_EQ(RightOfDirection(kSouth), kWest);
}

TEST(DirectionsTest, ANeighbourOffTheGridIsNone) {
  EXPECT_EQ(NeighbourCell(0, kNorth), -1);
  EXPECT_EQ(NeighbourCell(39, kEast), -1);  // would wrap into row 1
  EXPECT_EQ(NeighbourCell(40, kWest), -1);  // would wrap into row 0
  EXPECT_EQ(NeighbourCell(1599, kSouth), -1);
  EXPECT_EQ(NeighbourCell(41, kWest), 40);
  EXPECT_EQ(NeighbourCell(41, kNorth), 1);
}

}  // namespace
