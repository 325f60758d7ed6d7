// Monsters and projectiles in the view: poses, placement with its rounding, tints, flashes and
// splats; projectiles spinning along the view or crossing it, in their passes.
#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "view_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks how monsters and projectiles appear in the party's view. The fixture prepares three
// monster types: an ordinary one, a ghost and one with an odd picture width. Tests put monsters
// into the level's list and link them to their cells, or add projectiles to the engine's list,
// then compare the drawing calls in order. A row is drawn in passes, so the kind of object and its
// direction can outweigh its place in the list.
class MonsterViewTest : public ViewTest {
 protected:
  MonsterViewTest() {
    sheet = Picture("mons.plx");
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 3);
    for (MonsterType& t : g.data.MonsterTypes) {
      t.FrameWidth = 100;
      t.FrameHeight = 150;
    }
    g.data.MonsterTypes[1].Ghost = -1;
    g.data.MonsterTypes[2].FrameWidth = 101;
    fake.graphics.Clear();
  }

  MonsterInstance& Add(int16_t cell, int16_t type, int16_t viewFacing) {
    MonsterInstance m;
    m.Cell = cell;
    m.Type = type;
    m.ViewFacing = viewFacing;
    m.PictureHandle = sheet;
    g.level.Monsters.push_back(m);
    ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, g.level.Monsters.size());
    // A cell names its monster by index, so a test that moves a monster has to change the
    // monster's cell and both map cells. The returned reference is good only until the next Add,
    // as the list may move when it grows.
    At(cell).MonsterIndex = g.level.MonstersUpper;
    return g.level.Monsters.back();
  }

  int16_t sheet = -1;
};

TEST_F(MonsterViewTest, AMonsterFacingThePartyIsCentredOnItsColumnInEachRow) {
  // The left edge is the middle column less half the scaled width: 355 - 50 * 0.6 = 325 here, and
  // 355 - 50 = 305 at full size one cell ahead.
  Add(330, 0, 2);  // slot 4
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 325, 289, 0.6, -0.6, 200, 0, 100, 150, #FF4B4B4B)"});
  g.level.Monsters[0].Cell = 370;  // slot 7
  At(330).MonsterIndex = -1;
  At(370).MonsterIndex = 0;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 305, 340, 1, -1, 200, 0, 100, 150, #FFB4B4B4)"});
}

TEST_F(MonsterViewTest, PosesFollowTheViewFacingAndTheAttack) {
  MonsterInstance& m = Add(370, 0, 0);
  // Mirrored, the picture is placed by its right edge: 355 + 50 + 2 of idle offset = 407. The row
  // is 340 + 10 - 1 = 349.
  m.Mirrored = -1;
  m.IdleOffsetX = 2;
  m.IdleOffsetY = -1;
  g.data.MonsterTypes[0].DrawOffsetY = 10;
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 407, 349, -1, -1, 0, 0, 100, 150, #FFB4B4B4)"});
  // An attack switches to the picture at source 300 but leaves place and mirroring as they were.
  g.level.Monsters[0].AttackTick = 5;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 407, 349, -1, -1, 300, 0, 100, 150, #FFB4B4B4)"});
  // Side-on: picture 1, plain facing left and mirrored facing right; never mirrored otherwise.
  g.level.Monsters[0] = MonsterInstance{};
  g.level.Monsters[0].Cell = 370;
  g.level.Monsters[0].PictureHandle = sheet;
  g.level.Monsters[0].ViewFacing = 1;
  g.level.Monsters[0].Mirrored = -1;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 305, 350, 1, -1, 100, 0, 100, 150, #FFB4B4B4)"});
  g.level.Monsters[0].ViewFacing = 3;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 405, 350, -1, -1, 100, 0, 100, 150, #FFB4B4B4)"});
}

TEST_F(MonsterViewTest, HalfAPictureWidthRoundsToEven) {
  // 355 - 101 / 2 = 304.5 goes to 304; 355 + 50.5 = 405.5 goes to 406.
  Add(370, 2, 2);
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 304, 340, 1, -1, 202, 0, 101, 150, #FFB4B4B4)"});
  g.level.Monsters[0].Mirrored = -1;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), Lines{"DrawImageCell(mons.plx, 406, 340, -1, -1, 202, 0, 101, 150, #FFB4B4B4)"});
}

TEST_F(MonsterViewTest, SideOnMonstersOfARowComeFirstAndSitHigherInTheFarRow) {
  // Added first but drawn last, since the side-on monster of slot 5 belongs to an earlier pass of
  // the same row. Two cells ahead, a side-on monster stands at 282 instead of 289; one cell ahead
  // both kinds stand at 340.
  Add(370, 0, 2);  // slot 7, facing the party
  Add(369, 0, 1);  // slot 5, side-on
  Add(330, 0, 3);  // slot 4, side-on facing right
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(mons.plx, 385, 282, -0.6, -0.6, 100, 0, 100, 150, #FF4B4B4B)",
                             "DrawImageCell(mons.plx, 32, 340, 1, -1, 100, 0, 100, 150, #FFB4B4B4)",
                             "DrawImageCell(mons.plx, 305, 340, 1, -1, 200, 0, 100, 150, #FFB4B4B4)",
                         }));
}

TEST_F(MonsterViewTest, HeldAndGhostlyMonstersHaveColoursOfTheirOwn) {
  struct Case {
    int16_t cell, type, viewFacing, spellbound, seeInvisible;
    std::string colour;
  };
  // A held monster takes a blue-green tint that depends on the row and, one cell ahead, on whether
  // it is seen side-on. A ghost keeps the row's grey with alpha 64, or C8 when the party sees the
  // invisible, and in the last case being held does not change that.
  const Case cases[] = {
      {330, 0, 2, -1, 0, "#FF055564"}, {370, 0, 2, -1, 0, "#FF0AC8D2"}, {370, 0, 1, -1, 0, "#FF0AB4D2"},
      {330, 1, 2, 0, 0, "#644B4B4B"},  {330, 1, 2, 0, -1, "#C84B4B4B"}, {370, 1, 2, -1, 0, "#64B4B4B4"},
  };
  for (const Case& c : cases) {
    g.level.Monsters.clear();
    // Emptying the list leaves the old index in the cell. Without this reset a case at 370 would
    // still have a monster named at 330, and more than one line could be drawn.
    At(330).MonsterIndex = -1;
    At(370).MonsterIndex = -1;
    MonsterInstance& m = Add(c.cell, c.type, c.viewFacing);
    m.Spellbound = c.spellbound;
    g.party.SeeInvisible = c.seeInvisible;
    fake.graphics.Clear();
    const Lines lines = ViewDraws();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.colour), std::string::npos) << lines[0];
  }
}

TEST_F(MonsterViewTest, AHitMonsterFlashesAndIsSplattered) {
  MonsterInstance& m = Add(330, 0, 2);
  // The flash is the same picture drawn again in red at the same place, and the splat goes on top
  // of both.
  m.HurtFlashTick = 1;
  m.HurtTick = 1;
  // The splat's scale is multiplied by the row's: 1.0 * 0.6 = 0.6. Its turning point is 45 * 0.6 =
  // 27, and 355 - 27 = 328 centres it on the column.
  m.SplashScale = 1.0f;
  m.SplashAngle = 1.5f;
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(mons.plx, 325, 289, 0.6, -0.6, 200, 0, 100, 150, #FF4B4B4B)",
                             "DrawImageCell(mons.plx, 325, 289, 0.6, -0.6, 200, 0, 100, 150, #FFB40000)",
                             "DrawImageRotated(splat.plx, 328, 186, 0.6, 0.6, 27, 27, 1.5, #FF4B4B4B)",
                         }));
  // Seen side-on in the middle row: the flash in the first pass, the splat in the second.
  g.level.Monsters[0].Cell = 370;
  g.level.Monsters[0].ViewFacing = 3;
  // One cell ahead the row's scale is 1, so 0.5 stays, and 45 * 0.5 = 22.5 goes to the even 22.
  // With the offset of -10 the left edge is 355 - 10 - 22.5 = 322.5, which goes to 322.
  g.level.Monsters[0].SplashScale = 0.5f;
  g.level.Monsters[0].SplashOffsetX = -10;
  At(330).MonsterIndex = -1;
  At(370).MonsterIndex = 0;
  fake.graphics.Clear();
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(mons.plx, 405, 340, -1, -1, 100, 0, 100, 150, #FFB4B4B4)",
                             "DrawImageCell(mons.plx, 405, 340, -1, -1, 100, 0, 100, 150, #FFB40000)",
                             "DrawImageRotated(splat.plx, 322, 242, 0.5, 0.5, 22, 22, 1.5, #FFB4B4B4)",
                         }));
}

TEST_F(MonsterViewTest, MonstersBesideThePartyOrOutOfSightAreNotDrawn) {
  Add(409, 0, 2);     // slot 8
  Add(411, 0, 2);     // slot 9
  Add(kParty, 0, 2);  // the party's own cell
  Add(250, 0, 2);     // three cells ahead
  EXPECT_TRUE(ViewDraws().empty());
}

// Adds projectiles to the monster fixture. Place and scale are fixed on the projectile itself, so
// differences between the expected lines come from its kind, sprite row, direction and pass.
class ProjectileViewTest : public MonsterViewTest {
 protected:
  Projectile& Fly(int16_t cell, uint8_t kind, int16_t row, int16_t relative, int16_t crossing) {
    Projectile p;
    p.Cell = cell;
    p.Kind = kind;
    p.SpriteRow = row;
    p.RelativeDirection = relative;
    p.Crossing = crossing;
    p.Scale = 0.725f;
    p.ScreenX = 304;
    p.ScreenY = 158;
    p.Item = 7;
    g.engine.Projectiles.push_back(p);
    ResizeUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, g.engine.Projectiles.size());
    return g.engine.Projectiles.back();
  }
};

TEST_F(ProjectileViewTest, AlongTheViewAProjectileSpinsAboutTheMiddleOfItsCell) {
  Fly(330, kShot, 180, 0, 0);
  // The angle grows by 6 a second, so 100 seconds give 600 for the projectile at index 0.
  fake.clock.SetSecondsSinceMidnight(100.0f);
  EXPECT_EQ(
      ViewDraws(),
      Lines{
          "DrawImageCellRotated(hurl.plx, 304, 158, 0.725, 0.725, 0, 180, 140, 60, 51, 22, 600, #FF4B4B4B)"});
  // Towards the party the other way round, with the phase of its index; a frozen clock stops it.
  g.engine.Projectiles.clear();
  // Four are needed to reach index 3, whose phase is 3 * 6 = 18, negative because it flies towards
  // the party. The clock still stands at 100 but adds nothing while time is frozen.
  for (int i = 0; i < 4; ++i) Fly(330, kShot, 180, 2, 0);
  g.shell.TimeFrozenSince = 5;
  fake.graphics.Clear();
  const Lines lines = ViewDraws();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(
      lines[3],
      "DrawImageCellRotated(hurl.plx, 304, 158, 0.725, 0.725, 280, 180, 140, 60, 51, 22, -18, #FF4B4B4B)");
}

TEST_F(ProjectileViewTest, AcrossTheViewAProjectileIsMirroredWhenItFliesRight) {
  Fly(370, kShot, 180, 3, 1);
  // Flying right, the picture is drawn leftwards from its right edge, so x moves by the full cell
  // width: 304 + 140 = 444.
  Fly(370, kShot, 180, 1, 1);
  Fly(370, kThrownObject, 0, 1, 1);  // the item's own picture, never mirrored
  Fly(370, kThrownWeapon, 0, 1, 1);  // row 0: always its first cell
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 140, 180, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(hurl.plx, 444, 158, -0.725, 0.725, 140, 180, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(items.plx, 304, 158, 0.725, 0.725, 140, 60, 140, 60, #FFB4B4B4)",
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 0, 0, 140, 60, #FFB4B4B4)",
                         }));
}

TEST_F(ProjectileViewTest, AlongProjectilesGoUnderTheRowsMonstersAndCrossingOnesOver) {
  Add(330, 0, 2);
  // This one comes first in the list and is still drawn last, after the monster.
  Fly(330, kThrownWeapon, 0, 0, 1);  // crossing
  Fly(330, kThrownWeapon, 0, 0, 0);  // along
  Fly(250, kThrownWeapon, 0, 0, 0);  // not seen
  const Lines lines = ViewDraws();
  ASSERT_EQ(lines.size(), 3u);
  // A match at position 0 means the line starts with this text. The bracket after the name also
  // rules out the rotated call: sprite row 0 does not spin.
  EXPECT_EQ(lines[0].rfind("DrawImageCell(hurl.plx", 0), 0u);
  EXPECT_EQ(lines[1].rfind("DrawImageCell(mons.plx", 0), 0u);
  EXPECT_EQ(lines[2].rfind("DrawImageCell(hurl.plx", 0), 0u);
}

TEST_F(ProjectileViewTest, TheLastPassDrawsTheOwnCellAndTheNearRowInListOrder) {
  Fly(409, kThrownWeapon, 0, 0, 1);     // crossing beside the party
  Fly(kParty, kThrownWeapon, 0, 0, 0);  // along in the own cell
  Fly(409, kThrownWeapon, 0, 0, 0);     // along beside: slot 8's own pass
  Fly(kParty, kThrownWeapon, 0, 0, 1);  // crossing in the own cell
  // The item separates the passes: the projectile along the view in 409 is drawn before it, the
  // other three after it.
  At(kParty).FloorItems = {{8, 0, 0, 0}};
  At(kParty).FloorItemLast = 0;
  EXPECT_EQ(ViewDraws(), (Lines{
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 0, 0, 140, 60, #FFFFFFFF)",
                             "DrawImageCell(items.plx, 197, 355, 1, 1, 280, 0, 140, 60, #FFFFFFFF)",
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 0, 0, 140, 60, #FFFFFFFF)",
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 0, 0, 140, 60, #FFFFFFFF)",
                             "DrawImageCell(hurl.plx, 304, 158, 0.725, 0.725, 0, 0, 140, 60, #FFFFFFFF)",
                         }));
}

}  // namespace
