// Projectiles at the edges of their cells: crossing into the next cell, coming to rest at walls,
// open doors and the grid's edge, and a member's throw leaving the party's own cell.
#include "flight_fixture.h"
#include "world/level_kinds.h"

namespace {

TEST_F(FlightTest, ATrapsProjectileCrossesItsWholeFirstCellAndFliesOnIntoTheNext) {
  Trap(250, kNorth);
  for (int i = 0; i < 14; ++i) Pass();
  EXPECT_EQ(P(0).Cell, 250);
  EXPECT_EQ(P(0).OffsetY, 1);
  Pass();
  EXPECT_EQ(P(0).Cell, 210);
  EXPECT_EQ(P(0).OffsetY, 15);
}

TEST_F(FlightTest, AProjectileComesToRestAtAWallAndAtTheEdgeOfTheGrid) {
  Wall(250, kNorth);
  Trap(250, kNorth);
  Trap(Cell(39, 20), kEast);
  for (int i = 0; i < 14; ++i) Pass();
  EXPECT_EQ(g.engine.ProjectilesUpper, 1);
  Pass();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

TEST_F(FlightTest, AMembersThrowLeavesThePartysCellOnItsFirstPass) {
  g.data.Items[30].Class = 3;
  g.party.Party[0].Strength = 10;
  LaunchProjectile({.Direction = kNorth, .Cell = kParty, .Item = 30, .Kind = kThrownObject, .DamageType = 2});
  UpdateProjectiles();
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(P(0).Cell, kParty - 40);
  for (const PartyMember& m : g.party.Party) EXPECT_EQ(m.Health, 50);
}

TEST_F(FlightTest, AThrowAtAnOpenDoorOfThePartysCellComesDownAtOnceAndLiesThereOnce) {
  g.data.Items[30].Class = 3;
  g.party.Party[0].Strength = 10;
  SideOf(kParty, kNorth).Kind = kSideOpenDoor;
  LaunchProjectile({.Direction = kNorth, .Cell = kParty, .Item = 30, .Kind = kThrownObject, .DamageType = 2});
  fake.random.Push({0.0f, 0.5f, 0.5f, 0.0f});  // landing quarter, floor offsets, then the member it hits
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  ASSERT_EQ(At(kParty).FloorItemLast, 0);
  EXPECT_EQ(At(kParty).FloorItems[0].Item, 30);
}

}  // namespace
