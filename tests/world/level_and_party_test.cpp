// The level cells' start-up positions and reset, and emptying a party slot.
#include <cstdint>

#include "support/world_fixture.h"
#include "world/level_kinds.h"
#include "world/level_model.h"
#include "world/party_member.h"

namespace {

using LevelModelTest = WorldTest;

// Checks how InitMapCells, ResetMapCell, WallObjectAt and ResetPartyMember treat the shared state
// in g. The tests fill a cell or a party slot with values unlike the empty ones, run one call, and
// read the same storage again through a reference. Empty is written in two ways: -1 where 0 would
// be a valid index or time, and 0 for plain amounts and flags. A reset therefore has to choose the
// right one field by field, and some fields it must leave alone.
TEST_F(LevelModelTest, CellsGetTheirGridPositions) {
  InitMapCells();
  struct Place {
    int cell;
    int16_t x, y;
  };
  // Cells run row by row, 40 to a row and 15 pixels apart. Cell 41 is row 1, column 1, so (15,
  // 15), and 1599 is row 39, column 39, so (585, 585). Cells 39 and 40 show the wrap from the end
  // of one row to the start of the next.
  for (Place p :
       {Place{0, 0, 0}, Place{39, 585, 0}, Place{40, 0, 15}, Place{41, 15, 15}, Place{1599, 585, 585}}) {
    EXPECT_EQ(g.shell.MapCells[p.cell].X, p.x) << p.cell;
    EXPECT_EQ(g.shell.MapCells[p.cell].Y, p.y) << p.cell;
  }
}

TEST_F(LevelModelTest, CellsStartWithNoneMarks) {
  InitMapCells();
  for (const MapCell& cell : g.shell.MapCells) {
    ASSERT_EQ(cell.SceneryImage, -1);
    // The fields ending in Last hold the index of the last entry, not a count, so -1 stands for an
    // empty list and 0 for one entry.
    ASSERT_EQ(cell.FloorItemLast, -1);
    ASSERT_EQ(cell.MonsterIndex, -1);
    ASSERT_EQ(cell.Exists, 0);
    for (const CellSide& side : cell.Sides) {
      ASSERT_EQ(side.WallObjectLast, -1);
      ASSERT_EQ(side.WallImage, -1);
      ASSERT_EQ(side.WallImageSide, -1);
      ASSERT_EQ(side.AlcoveItemLast, -1);
      ASSERT_EQ(side.Kind, kSidePlain);
    }
  }
}

// Returns a reference into g.shell.MapCells, so the caller sees what a later reset does to it.
// Only side 2 is filled. hasScenery decides whether ResetMapCell will clear the scenery fields,
// which are filled either way.
MapCell& FilledCell(int16_t index, int16_t hasScenery) {
  MapCell& c = g.shell.MapCells[index];
  c.Kind = kCellMarker;
  c.MarkerRed = 1;
  c.Exists = -1;
  c.Explored = -1;
  c.Label = "mapa2 100";
  c.MonsterIndex = 3;
  c.FloorItems = {FloorItem{5, 1, 0, 0}};
  c.FloorItemLast = 0;
  c.Sides[2].Wall = -1;
  c.Sides[2].Kind = kSideClosedDoor;
  // Two objects are stored and the last index is 1: list and index have to be set together, as
  // neither follows the other.
  c.Sides[2].WallObjects.resize(2);
  c.Sides[2].WallObjectLast = 1;
  c.Sides[2].WallImage = 7;
  c.Sides[2].AlcoveItems.resize(1);
  c.Sides[2].AlcoveItemLast = 0;
  c.HasScenery = hasScenery;
  c.SceneryImage = 9;
  c.SceneryX = 11;
  c.SceneryFrame = 2;
  c.SceneryFrameCount = 4;
  c.SceneryVisible = -1;
  c.SceneryHeight = 30;
  return c;
}

TEST_F(LevelModelTest, ResetEmptiesTheCellAndKeepsPositionAndLabel) {
  InitMapCells();
  // Cell 41 lies at (15, 15), so a reset that wrongly cleared the position would show; at cell 0
  // it would not.
  MapCell& c = FilledCell(41, -1);
  ResetMapCell(41);
  EXPECT_EQ(c.X, 15);
  EXPECT_EQ(c.Y, 15);
  EXPECT_EQ(c.Label, "mapa2 100");
  EXPECT_EQ(c.Kind, kCellFloor);
  EXPECT_EQ(c.MarkerRed, 0);
  EXPECT_EQ(c.Exists, 0);
  EXPECT_EQ(c.Explored, 0);
  EXPECT_EQ(c.MonsterIndex, -1);
  EXPECT_TRUE(c.FloorItems.empty());
  EXPECT_EQ(c.FloorItemLast, -1);
  const CellSide& side = c.Sides[2];
  EXPECT_EQ(side.Wall, 0);
  EXPECT_EQ(side.Kind, kSidePlain);
  EXPECT_TRUE(side.WallObjects.empty());
  EXPECT_EQ(side.WallObjectLast, -1);
  EXPECT_EQ(side.WallImage, -1);
  EXPECT_TRUE(side.AlcoveItems.empty());
  EXPECT_EQ(side.AlcoveItemLast, -1);
  EXPECT_EQ(c.HasScenery, 0);
  EXPECT_EQ(c.SceneryImage, -1);
  EXPECT_EQ(c.SceneryX, 0);
  EXPECT_EQ(c.SceneryFrame, 0);
  EXPECT_EQ(c.SceneryFrameCount, 0);
  // What the level reader always writes again stays until it does.
  EXPECT_EQ(c.SceneryVisible, -1);
  EXPECT_EQ(c.SceneryHeight, 30);
}

TEST_F(LevelModelTest, ResetOfACellWithoutSceneryKeepsItsSceneryFields) {
  InitMapCells();
  // With HasScenery 0 the reset passes over these fields, so image 9 stays although the cell has
  // no scenery. The reset must therefore look at HasScenery before it clears it.
  MapCell& c = FilledCell(5, 0);
  ResetMapCell(5);
  EXPECT_EQ(c.SceneryImage, 9);
  EXPECT_EQ(c.SceneryX, 11);
  EXPECT_EQ(c.SceneryFrame, 2);
  EXPECT_EQ(c.SceneryFrameCount, 4);
}

// The story reaches wall objects by numbers from its tables and from clicks; a place that is not
// there, or an object the side's list no longer counts, must give nothing rather than a stray read.
TEST_F(LevelModelTest, WallObjectAtAnswersOnlyForAnObjectTheSideCounts) {
  InitMapCells();
  CellSide& side = g.shell.MapCells[7].Sides[2];
  side.WallObjects.resize(3);
  side.WallObjectLast = 1;  // the third object is stored but no longer counted
  g.shell.MapCells[8].Sides[0].WallObjects.resize(1);
  g.shell.MapCells[8].Sides[0].WallObjectLast = 2;  // counts more than it stores
  struct Case {
    int16_t cell, side, object;
    const WallObject* expected;
  };
  // The expected pointers are addresses of stored elements, so the lists must not be resized after
  // this point. An object has to pass both limits: object 2 of cell 7 is stored but lies past the
  // last index 1, and object 1 of cell 8 is within the last index 2 but only one is stored.
  const Case cases[] = {
      {7, 2, 0, &side.WallObjects[0]},
      {7, 2, 1, &side.WallObjects[1]},
      {7, 2, 2, nullptr},
      {7, 2, -1, nullptr},
      {7, 1, 0, nullptr},
      {7, 4, 0, nullptr},
      {7, -1, 0, nullptr},
      {-1, 2, 0, nullptr},
      {kMapCellCount, 2, 0, nullptr},
      {8, 0, 0, &g.shell.MapCells[8].Sides[0].WallObjects[0]},
      {8, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallObjectAt(c.cell, c.side, c.object), c.expected)
        << c.cell << "," << c.side << "," << c.object;
  }
}

using PartyMemberTest = WorldTest;

TEST_F(PartyMemberTest, ResetEmptiesTheSlotAndKeepsNameHealthManaAndWindow) {
  PartyMember& m = g.party.Party[2];
  m.Name = "Ayla";
  m.Face = 4;
  m.Strength = 12;
  m.Health = 30;
  m.MaxHealth = 40;
  m.Mana = 5;
  m.MaxMana = 9;
  m.HealthRegenTick = 111;
  m.ManaRegenTick = 222;
  m.BackpackScroll = 7;
  m.Level = 5;
  m.Experience = 900;
  m.Weapon = 12;
  m.Backpack[14] = 3;
  m.StatusEffects[0] = 4;
  m.StatusEffects[1] = 6;
  m.StatusEffectCount = 2;
  m.HasteTime = 100;
  m.HasteStart = 50;
  m.PoisonStrength = 2;
  m.ItemEffectTime[4] = 10;
  m.ItemEffectStart[4] = 10;
  // The later entries of these tables are filled, not the first, so a reset that handled only the
  // first would fail.
  m.WeaponEnchantments[3] = {1000, 20, 1, 2, 1};
  m.MagicProtections[4] = {1000, 20, 15};
  m.ReadiedSpell = 3;
  m.ReadiedSpellCost = 8;
  m.ParalysisDelay = 200;
  m.ActionStartTick = 5;

  ResetPartyMember(2);

  EXPECT_EQ(m.Name, "Ayla");
  EXPECT_EQ(m.Health, 30);
  EXPECT_EQ(m.MaxHealth, 40);
  EXPECT_EQ(m.Mana, 5);
  EXPECT_EQ(m.MaxMana, 9);
  EXPECT_EQ(m.HealthRegenTick, 111);
  EXPECT_EQ(m.ManaRegenTick, 222);
  EXPECT_EQ(m.BackpackScroll, 7);

  EXPECT_EQ(m.Face, -1);
  // An empty slot has level 1, not 0 or -1.
  EXPECT_EQ(m.Level, 1);
  EXPECT_EQ(m.Strength, 0);
  EXPECT_EQ(m.Experience, 0);
  EXPECT_EQ(m.Weapon, -1);
  EXPECT_EQ(m.Ring2, -1);
  for (int16_t item : m.Backpack) EXPECT_EQ(item, -1);
  for (int16_t code : m.StatusEffects) EXPECT_EQ(code, -1);
  EXPECT_EQ(m.StatusEffectCount, 0);
  EXPECT_EQ(m.HasteTime, -1);
  EXPECT_EQ(m.HasteStart, 0);
  EXPECT_EQ(m.SlowTime, -1);
  EXPECT_EQ(m.DrunkTime, -1);
  EXPECT_EQ(m.BlessTime, -1);
  EXPECT_EQ(m.PoisonTime, -1);
  // Poison start is -1 when empty, while the haste and item effect starts are 0.
  EXPECT_EQ(m.PoisonStart, -1);
  EXPECT_EQ(m.PoisonLastTick, -1);
  EXPECT_EQ(m.PoisonStrength, 0);
  EXPECT_EQ(m.ItemEffectTime[4], -1);
  EXPECT_EQ(m.ItemEffectStart[4], 0);
  EXPECT_EQ(m.WeaponEnchantments[3].Time, -1);
  EXPECT_EQ(m.WeaponEnchantments[3].MaxDamage, 0);
  EXPECT_EQ(m.MagicProtections[4].Time, -1);
  EXPECT_EQ(m.MagicProtections[4].Amount, 0);
  EXPECT_EQ(m.ReadiedSpell, -1);
  EXPECT_EQ(m.ReadiedSpellCost, 0);
  EXPECT_EQ(m.ParalysisDelay, 0);
  EXPECT_EQ(m.ActionStartTick, 0);
}

TEST_F(PartyMemberTest, ResetTouchesOnlyItsSlot) {
  g.party.Party[1].Face = 3;
  ResetPartyMember(0);
  EXPECT_EQ(g.party.Party[1].Face, 3);
  // Slot 0 is checked too, to show that the reset really ran while its neighbour kept its face.
  EXPECT_EQ(g.party.Party[0].Face, -1);
}

}  // namespace
