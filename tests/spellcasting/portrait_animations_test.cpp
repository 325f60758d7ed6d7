// The portrait animations: the icon's path, size and fade, the rows each kind draws over, the
// second icons that mark a tier, and the health the healing kinds hand out frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell_fixture.h"
#include "world/item_numbers.h"

namespace {

class PortraitAnimationTest : public SpellTest {
 protected:
  // Starts Kind over Target and runs its 51 frames; returns the icon draws.
  std::vector<RecordedCall> Run(int16_t kind, int16_t variant, int16_t target = 1) {
    StartSpellAnimation(kind, variant);
    g.spells.SpellTargetMember = target;
    fake.graphics.Clear();
    EXPECT_EQ(RunAnimation(), 51);
    return fake.graphics.Calls("DrawImageCellF");
  }
  // The rows (member numbers) that the first frame's icons are drawn over, with the icon column.
  std::vector<std::pair<int, int>> FirstFrameIcons(int16_t kind, int16_t variant, int16_t target = 1) {
    StartSpellAnimation(kind, variant);
    g.spells.SpellTargetMember = target;
    fake.graphics.Clear();
    DrawSpellEffectFrame(0);
    std::vector<std::pair<int, int>> icons;
    for (const RecordedCall& call : fake.graphics.Calls("DrawImageCellF")) {
      // y = row + 45 (or + 65 for the second icon) - 0.1 on the first frame.
      const int y = static_cast<int>(call.Real(2) + 0.5f);
      icons.emplace_back(y / 103 * 10 + (y % 103 == 65 ? 1 : 0), static_cast<int>(call.Int(5)));
    }
    EndSpellAnimation(0);
    return icons;
  }
};

TEST_F(PortraitAnimationTest, TheIconGrowsFadesAndKeepsItsCentreOverFiftyFrames) {
  const std::vector<RecordedCall> icons = Run(7, 0, 2);
  ASSERT_EQ(icons.size(), 50u);
  const RecordedCall& first = icons.front();
  EXPECT_EQ(first.file, "icons.plx");
  EXPECT_NEAR(first.Real(1), 724.9f, 1e-4);
  EXPECT_NEAR(first.Real(2), 2 * 103 + 44.9f, 1e-4);
  EXPECT_NEAR(first.Real(3), 1.0067f, 1e-4);
  EXPECT_EQ(first.Int(5), 7 * 34);
  EXPECT_EQ(first.args.back().Show(), "#FAFFFFFF");
  const RecordedCall& last = icons.back();
  EXPECT_NEAR(last.Real(1), 720.0f, 1e-3);
  EXPECT_NEAR(last.Real(2), 2 * 103 + 40.0f, 1e-3);
  EXPECT_NEAR(last.Real(3), 1.3333f, 1e-4);
  EXPECT_EQ(last.args.back().Show(), "#05FFFFFF");
}

TEST_F(PortraitAnimationTest, RowsAndSecondIconsByKindAndVariant) {
  struct Case {
    int16_t kind, variant;
    std::vector<std::pair<int, int>> icons;  // (member x 10 + 1 for a second icon, column)
  };
  Member(2).Health = 0;  // a dead member in slot 2
  for (const Case& c : std::vector<Case>{
           {0, 0, {{10, 0}}},
           {0, 1, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
           {4, 2, {{0, 136}, {1, 68}, {10, 136}, {11, 68}, {20, 136}, {21, 68}, {30, 136}, {31, 68}}},
           {2, 1, {{0, 68}, {10, 68}, {30, 68}}},
           {12, 1, {{0, 408}, {10, 408}, {30, 408}}},
           {14, 0, {{0, 476}, {10, 476}, {30, 476}}},
           {22, 1, {{0, 748}, {10, 748}, {30, 748}}},
           {22, 0, {{10, 748}}},
           {13, 1, {{10, 442}}},
           {3, 1, {{10, 102}, {11, 0}}},
           {9, 0, {{10, 306}, {11, 204}}},
           {9, 1, {{10, 306}}},
           {9, 2, {{10, 306}, {11, 0}}},
           {15, 1, {{10, 510}, {11, 544}}},
           {21, 1, {{10, 714}, {11, 68}}},
           {21, 2, {{10, 714}, {11, 408}}},
           {5, 0, {{10, 170}}}}) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.variant);
    EXPECT_EQ(FirstFrameIcons(c.kind, c.variant), c.icons);
  }
}

TEST_F(PortraitAnimationTest, HealingHandsOutItsValueEachFrameUpToTheMaximum) {
  Member(1).Health = 50;
  Member(1).MaxHealth = 59;
  StartSpellAnimation(0, 0);
  g.spells.SpellTargetMember = 1;
  g.spells.SpellEffectValue = 0.2f;
  for (int frame = 1; frame <= 10; ++frame) DrawSpellEffectFrame(0);
  EXPECT_NEAR(Member(1).Health, 52, 1e-4);
  RunAnimation();
  EXPECT_FLOAT_EQ(Member(1).Health, 59);
}

TEST_F(PortraitAnimationTest, TheWholePartyHealingPassesOverTheDeadAndTheArmoured) {
  Member(0).Health = 10;
  Member(1).Health = 0;
  Member(2).Health = 10;
  Member(2).Armour = kItemSpellImmuneArmour;
  Member(3).Health = 10;
  StartSpellAnimation(4, 1);
  g.spells.SpellEffectValue = 0.5f;
  RunAnimation();
  EXPECT_FLOAT_EQ(Member(0).Health, 35);
  EXPECT_FLOAT_EQ(Member(1).Health, 0);
  EXPECT_FLOAT_EQ(Member(2).Health, 10);
  EXPECT_FLOAT_EQ(Member(3).Health, 35);
}

}  // namespace
