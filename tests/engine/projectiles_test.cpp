// Launching projectiles: the start edge, the sprite row, the landing cell and the power by kind,
// owner and item; taking them out and turning them with the party.
#include "engine/projectiles.h"
#include "core/upper_list.h"
#include "engine_fixture.h"
#include "support/list_removal.h"

namespace {

class LaunchTest : public EngineTest {
 protected:
  LaunchTest() {
    OpenArea(0, 0, 39, 39);
    g.data.Items.resize(20);
    for (int16_t c = 0; c < 20; ++c) g.data.Items[c].Class = c;  // item n is of class n
    g.data.Items[0].Class = 7;
    g.data.Items[1].Param[1] = 2;
    g.data.Items[1].Param[2] = 6;
    g.party.Party[0].Face = 1;
    g.party.Party[1].Face = 6;
  }

  static const Projectile& Last() { return g.engine.Projectiles[g.engine.ProjectilesUpper]; }
  static void Launch(int16_t direction, int16_t owner, int16_t item, int16_t kind, float power = 0,
                     int16_t cell = 1058) {
    LaunchProjectile(
        {.Direction = direction, .Cell = cell, .Owner = owner, .Item = item, .Kind = kind, .Power = power});
  }
};

TEST_F(LaunchTest, ThePartysAndMonstersProjectilesStartOnTheEdgeAheadTheLevelsOnTheFarOne) {
  struct Case {
    int16_t direction, owner, offsetX, offsetY;
  };
  const Case cases[] = {
      {kNorth, 0, 0, 0},  {kSouth, 0, 0, 15}, {kEast, -3, 15, 0}, {kWest, 2, 0, 0},
      {kNorth, 5, 0, 15}, {kSouth, 5, 0, 0},  {kEast, 5, 0, 0},   {kWest, 5, 15, 0},
  };
  for (const Case& c : cases) {
    Launch(c.direction, c.owner, 3, kMissile18, 5);
    EXPECT_EQ(Last().OffsetX, c.offsetX) << c.direction << " by " << c.owner;
    EXPECT_EQ(Last().OffsetY, c.offsetY) << c.direction << " by " << c.owner;
    EXPECT_EQ(Last().Cell, 1058);
    EXPECT_EQ(Last().LastStep, 0);
  }
}

TEST_F(LaunchTest, TheSpriteRowIsThatOfTheLastRuleThatHolds) {
  struct Case {
    int16_t item, kind, row;
  };
  const Case cases[] = {
      {9, kThrownWeapon, 0}, {8, kThrownWeapon, 60},  {2, kThrownWeapon, 120},      {2, kShot, 180},
      {0, kMissile18, 240},  {0, kPartyMissile, 300}, {0, kParalysingMissile, 360}, {5, kThrownObject, 0},
  };
  for (const Case& c : cases) {
    Launch(kNorth, 5, c.item, c.kind, 1);
    EXPECT_EQ(Last().SpriteRow, c.row) << "item " << c.item << " kind " << int{c.kind};
  }
}

TEST_F(LaunchTest, OnlyAMembersThrowHasALandingCellBeforeTheLevelsEdge) {
  g.party.Party[0].Strength = 9;
  Launch(kNorth, 0, 5, kThrownObject);
  EXPECT_EQ(Last().LandingCell, 898);  // four cells north of 1058
  Launch(kEast, 0, 5, kThrownWeapon, 1);
  EXPECT_EQ(Last().LandingCell, 1062);
  Launch(kNorth, 0, 5, kShot, 1);
  EXPECT_EQ(Last().LandingCell, 0);
  for (int16_t owner : {5, -1}) {
    Launch(kNorth, owner, 5, kThrownObject, 1);
    EXPECT_EQ(Last().LandingCell, 200);
  }
  Launch(kNorth, 0, 5, kMissile18, 1);
  EXPECT_EQ(Last().LandingCell, 200);
}

TEST_F(LaunchTest, AThrownObjectsPowerFollowsItsClassAndTheThrowersFace) {
  struct Case {
    int16_t owner, item;
    float power;
  };
  const Case cases[] = {
      {0, 3, 2},              // a class that hurts
      {1, 3, 3},              // thrown by face 6
      {-1, 3, 2},             // by a monster
      {0, 10, 0},             // a class that does not hurt
      {1, 10, 0}, {0, 7, 1},  // any other class
      {1, 7, 2},
  };
  for (const Case& c : cases) {
    Launch(kNorth, c.owner, c.item, kThrownObject);
    EXPECT_EQ(Last().Power, c.power) << "owner " << c.owner << " item " << c.item;
  }
  // The bonus of face 6 on other classes leaves out the member in slot 0.
  g.party.Party[0].Face = 6;
  Launch(kNorth, 0, 7, kThrownObject);
  EXPECT_EQ(Last().Power, 1);
  Launch(kNorth, 0, 3, kThrownObject);
  EXPECT_EQ(Last().Power, 3);
}

TEST_F(LaunchTest, WeaponsAndShotsRollTheirDamageScaledByTheOwner) {
  g.party.Party[0].Strength = 30;
  g.party.Party[0].Dexterity = 15;
  g.party.Party[1].Strength = 15;
  fake.random.Push({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  Launch(kNorth, 0, 1, kThrownWeapon);  // 4 from 2 to 6, times 30 / 15
  EXPECT_FLOAT_EQ(Last().Power, 8.0f);
  Launch(kNorth, 1, 1, kThrownWeapon);  // face 6: times 1.3
  EXPECT_FLOAT_EQ(Last().Power, 5.2f);
  Launch(kNorth, 0, 1, kShot);
  EXPECT_FLOAT_EQ(Last().Power, 4.0f);
  Launch(kNorth, 5, 1, kShot);  // a trap: 2 to 5
  EXPECT_FLOAT_EQ(Last().Power, 3.5f);
  // A monster's shot: half its type's negative ranged item, plus up to as much again.
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 1);
  g.data.MonsterTypes[0].RangedItem = -10;
  ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
  Launch(kSouth, -1, 1, kShot);
  EXPECT_FLOAT_EQ(Last().Power, 7.5f);
  // Given power is kept; spell missiles get none of their own.
  Launch(kNorth, 0, 1, kShot, 12.5f);
  EXPECT_FLOAT_EQ(Last().Power, 12.5f);
  Launch(kNorth, 0, 1, kParalysingMissile);
  EXPECT_EQ(Last().Power, 0);
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

TEST_F(LaunchTest, TheListTakesNoMoreThanASavedGameCanHold) {
  for (int i = 0; i < 300; ++i) Launch(kNorth, 5, 0, kMissile18, 1);
  EXPECT_EQ(g.engine.ProjectilesUpper, 254);
  EXPECT_EQ(g.engine.Projectiles.size(), 255u);
}

TEST_F(LaunchTest, RemovingMovesTheLastIntoTheGapAndEmptiesAListOfOne) {
  for (int16_t cell : {100, 200, 300}) Launch(kNorth, 5, 0, kMissile18, 1, cell);
  ExpectRemovalMovesTheLastIntoTheGap(g.engine.Projectiles, g.engine.ProjectilesUpper, RemoveProjectile,
                                      [](const Projectile& p) { return p.Cell; });
}

TEST_F(LaunchTest, RotatingWrapsWithinTheFourDirections) {
  Launch(kNorth, 5, 0, kMissile18, 1);
  g.engine.Projectiles[0].RelativeDirection = 3;
  RotateProjectiles(1);
  EXPECT_EQ(g.engine.Projectiles[0].RelativeDirection, 0);
  RotateProjectiles(-1);
  EXPECT_EQ(g.engine.Projectiles[0].RelativeDirection, 3);
}

}  // namespace
