// Projectile flight: one unit per pass and more than 10 ms, where a projectile is seen, and what it
// does to the party and to monsters.
#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "flight_fixture.h"
#include "world/item_numbers.h"

namespace {

TEST_F(FlightTest, AProjectileStepsOneUnitAPassAndOnlyAfterMoreThan10Ms) {
  Trap(250, kNorth);
  UpdateProjectiles();  // launched with LastStep 0: the first pass always steps
  EXPECT_EQ(P(0).OffsetY, 14);
  Pass(10);
  EXPECT_EQ(P(0).OffsetY, 14);
  Pass(1);
  EXPECT_EQ(P(0).OffsetY, 13);
}

TEST_F(FlightTest, WhereAProjectileIsSeenFollowsItsDepthAndSide) {
  struct Case {
    int16_t facing, cell, direction, offsetX, offsetY;
    uint8_t kind;
    float scale;
    int16_t x, y, crossing;
  };
  const Case cases[] = {
      // Along the view, on the edge of the party's cell and a cell further.
      {kNorth, 370, kNorth, 0, 15, kShot, 0.98f, 286, 151, 0},
      {kNorth, 370, kNorth, 0, 15, kThrownObject, 0.98f, 286, 138, 0},
      {kNorth, 330, kNorth, 0, 15, kShot, 0.725f, 304, 158, 0},
      {kNorth, 330, kNorth, 0, 15, kThrownObject, 0.725f, 304, 139, 0},
      {kEast, 411, kEast, 0, 0, kShot, 0.98f, 286, 151, 0},
      {kSouth, 450, kSouth, 0, 0, kShot, 0.98f, 286, 151, 0},
      {kWest, 409, kWest, 15, 0, kShot, 0.98f, 286, 151, 0},
      // One cell to the right, seen facing south: 355 + 220.5 goes to the even 576.
      {kSouth, 449, kSouth, 0, 0, kShot, 0.98f, 507, 151, 0},
      // Across the view: 355 - 217.5 goes to the even 138.
      {kNorth, 370, kEast, 0, 0, kShot, 0.725f, 87, 158, 1},
  };
  for (const Case& c : cases) {
    PlaceParty(kParty, c.facing);
    Projectile p;
    p.Cell = c.cell;
    p.Direction = c.direction;
    p.OffsetX = c.offsetX;
    p.OffsetY = c.offsetY;
    p.Kind = c.kind;
    ProjectOntoView(p);
    EXPECT_FLOAT_EQ(p.Scale, c.scale) << "cell " << c.cell;
    EXPECT_EQ(p.ScreenX, c.x) << "cell " << c.cell;
    EXPECT_EQ(p.ScreenY, c.y) << "cell " << c.cell;
    EXPECT_EQ(p.Crossing, c.crossing) << "cell " << c.cell;
  }
}

// Every projectile of the level is placed on the view at each of its steps, wherever the party
// stands and looks: one far behind and beside the party lies further off the screen than 16 bits
// reach and is kept at the end of that range, never ending the game; one in sight keeps its exact
// place (above).
TEST_F(FlightTest, AProjectileFarFromThePartyIsPlacedOffTheScreen) {
  const int16_t corners[] = {0, 39, 1560, 1599};
  for (int16_t partyCell : corners) {
    for (int16_t facing : {kNorth, kSouth, kEast, kWest}) {
      PlaceParty(partyCell, facing);
      for (int16_t cell : corners) {
        for (int16_t direction : {kNorth, kSouth, kEast, kWest}) {
          Projectile p;
          p.Cell = cell;
          p.Direction = direction;
          p.OffsetX = 7;
          p.OffsetY = 7;
          ASSERT_NO_THROW(ProjectOntoView(p)) << "party " << partyCell << " facing " << facing << ", cell "
                                              << cell << " flying " << direction;
        }
      }
    }
  }
  // As in play: a missile cast north from one corner, the party turned east at the other.
  PlaceParty(1599, kEast);
  Trap(0, kNorth, kMissile18);
  Pass();
  EXPECT_EQ(P(0).ScreenX, INT16_MIN);
  EXPECT_EQ(P(0).Crossing, 1);
  EXPECT_GT(P(0).Scale, 10);
}

TEST_F(FlightTest, AReflectingPartySendsAShotBackAsTheActiveMembersAndEndsThePass) {
  g.party.ReflectMissiles = -1;
  g.rules.ActiveMember = 2;
  Trap(kParty, kSouth);  // heading for the party's own cell from its far edge
  Trap(250, kNorth);
  P(0).Cell = kParty;
  UpdateProjectiles();
  ASSERT_EQ(g.engine.ProjectilesUpper, 1);
  EXPECT_EQ(P(0).Direction, kNorth);
  EXPECT_EQ(P(0).Owner, 2);
  EXPECT_EQ(P(0).RelativeDirection, 0);  // away from the party
  EXPECT_EQ(P(0).Cell, kParty);
  EXPECT_FLOAT_EQ(P(0).Power, 4);
  // The pass ended: the second projectile did not move.
  EXPECT_EQ(P(1).OffsetY, 15);
  for (const PartyMember& m : g.party.Party) EXPECT_EQ(m.Health, 50);
}

TEST_F(FlightTest, ASpellMissileIsTurnedBackOnlyHalfOfTheTime) {
  g.party.ReflectMissiles = -1;
  Trap(kParty, kSouth, kMissile18, 6);
  fake.random.Push({0.51f, 0.0f});  // no reflection; member 0 is hit
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  EXPECT_FLOAT_EQ(g.party.Party[0].Health, 44);
  Trap(kParty, kSouth, kMissile18, 6);
  fake.random.Push(0.5f);
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(P(0).Direction, kNorth);
}

TEST_F(FlightTest, OneLivingMemberIsHitAndAShieldTakesItsShare) {
  g.party.Party[0].Health = 0;
  g.party.Party[1].Health = -3;
  g.party.Party[3].Shield = 40;
  Trap(kParty, kSouth, kShot, 10);
  // Dead members are drawn again until a living one comes up.
  fake.random.Push({0.1f, 0.3f, 0.8f});
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(g.party.Party[3].Health, 41.5f);
  EXPECT_EQ(fake.random.Remaining(), 0u);
  // No shield share for the spell missiles of kinds 3 and 5, nor while the party rests.
  Trap(kParty, kSouth, kMissile18, 10);
  fake.random.Push(0.8f);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(g.party.Party[3].Health, 31.5f);
}

TEST_F(FlightTest, AMissileOfKind4HitsEveryMemberButThoseHoldingItsWard) {
  g.party.Party[1].Weapon = kItemBurstWardA;
  g.party.Party[2].Weapon = kItemBurstWardB;
  Trap(kParty, kSouth, kPartyMissile, 5);
  UpdateProjectiles();
  EXPECT_FLOAT_EQ(g.party.Party[0].Health, 45);
  EXPECT_FLOAT_EQ(g.party.Party[1].Health, 50);
  EXPECT_FLOAT_EQ(g.party.Party[2].Health, 50);
  EXPECT_FLOAT_EQ(g.party.Party[3].Health, 45);
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

TEST_F(FlightTest, NobodyIsHitWhenNobodyLives) {
  for (PartyMember& m : g.party.Party) m.Health = 0;
  Trap(kParty, kSouth, kShot, 10);
  UpdateProjectiles();  // the scripted source would fail the test on a draw
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
}

class MonsterHitTest : public FlightTest {
 protected:
  MonsterHitTest() {
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 2);
    g.data.MonsterTypes[1].Ghost = -1;
    MonsterInstance m;
    m.Cell = kMonsterCell;
    ClearUpperList(m.Loot, m.LootUpper);
    g.level.Monsters = {m};
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 1);
    At(kMonsterCell).MonsterIndex = 0;
    g.party.Party[1].Dexterity = 10;
    g.shell.MemberColours[1] = 0x11223344;
  }

  static constexpr int16_t kMonsterCell = 370;

  // Member 1's projectile in the middle of the monster's cell, flying on north.
  static void OntoTheMonster(int i) {
    P(i).Cell = kMonsterCell;
    P(i).OffsetY = 15;
  }
  static void Shoot(float power) {
    LaunchProjectile({.Direction = kNorth, .Cell = kParty, .Owner = 1, .Kind = kShot, .Power = power});
    OntoTheMonster(g.engine.ProjectilesUpper);
  }
};

TEST_F(MonsterHitTest, AMembersShotThatMissesShowsText63AndDoesNoDamage) {
  Shoot(6);
  fake.random.Push(0.4f);  // 10 x 0.04 is not greater than 0.4
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  EXPECT_EQ(g.covers.NoticeText, "Missed ");
  EXPECT_EQ(g.covers.NoticeColour, 0x11223344);
  EXPECT_EQ(g.covers.NoticeDuration, 950);
}

TEST_F(MonsterHitTest, AMonsterKeepsAThrownWeaponThatHitsIt) {
  g.data.Items[40].Class = 2;
  g.party.Party[1].Strength = 20;
  fake.random.Push(0.0f);  // the weapon's damage roll
  LaunchProjectile({.Direction = kNorth, .Cell = kParty, .Owner = 1, .Item = 40, .Kind = kThrownWeapon});
  OntoTheMonster(0);
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  ASSERT_EQ(g.level.Monsters[0].LootUpper, 0);
  EXPECT_EQ(g.level.Monsters[0].Loot[0], 40);
}

TEST_F(MonsterHitTest, AProjectileFliesOnThroughAGhost) {
  g.level.Monsters[0].Type = 1;
  Shoot(6);
  UpdateProjectiles();
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(P(0).OffsetY, 14);
  Pass();
  ASSERT_EQ(g.engine.ProjectilesUpper, 0);
  EXPECT_EQ(P(0).OffsetY, 13);
}

TEST_F(MonsterHitTest, OneShotsMissDoesNotCarryOverToTheNextProjectileOfThePass) {
  Shoot(6);
  fake.random.Push(0.5f);  // the second shot's power roll: item 0 deals nothing
  Shoot(0);
  fake.random.Push({0.9f, 0.0f});  // the first misses, the second hits
  UpdateProjectiles();
  EXPECT_EQ(g.engine.ProjectilesUpper, -1);
  // The hit that dealt nothing is told as such: no miss mark was left behind by the first.
  EXPECT_EQ(g.covers.NoticeText, "No damage ");
  EXPECT_EQ(g.covers.NoticeDuration, 1000);
}

}  // namespace
