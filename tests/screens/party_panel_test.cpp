// The party panel's rows by the device calls they make, and the hand and number timers it runs.
#include <vector>

#include "screens/party_panel.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/party_member.h"

namespace {

using Lines = std::vector<std::string>;

// Draws the party panel and checks its recorded calls, their order included, since later pictures
// cover earlier ones. The same drawing call also runs the members' timers, so some tests move the
// clock between frames and then look at the member's fields. The tests start with a frozen clock,
// empty slots and one item with a picture; Member fills a slot with a healthy character that the
// test then changes. Panel clears the record first and so returns a single frame, while a test
// that calls DrawPartyPanel itself gets whatever has gathered since the last clearing.
class PartyPanelTest : public ScreensTest {
 protected:
  PartyPanelTest() {
    g.shell.TimeFrozenSince = fake.clock.GetTickCount();  // no member timer runs unless a test says so
    for (PartyMember& m : g.party.Party) m.Face = -1;
    g.data.Items.resize(30);
    // Sheet, corner and size come back as the source part of the weapon's draw, "package2.plx"
    // with 100, 40, 70, 35; the size drawn on screen is worked out from Width and Height.
    ItemType& sword = g.data.Items[21];
    sword.Sheet = 2;
    sword.SheetX = 100;
    sword.SheetY = 40;
    sword.Width = 70;
    sword.Height = 35;
  }

  // Health and mana start at their maximum, so the bars are full and the portrait has no tint. The
  // result refers to the party's own slot, so later changes to it reach the panel.
  PartyMember& Member(int index, int16_t face) {
    ResetPartyMember(static_cast<int16_t>(index));  // every timed effect stopped
    PartyMember& m = g.party.Party[index];
    m.Face = face;
    m.Health = m.MaxHealth = 40;
    m.Mana = m.MaxMana = 20;
    return m;
  }

  // The panel's draws of one frame.
  Lines Panel() {
    fake.graphics.Clear();
    DrawPartyPanel();
    return Draws();
  }
};

TEST_F(PartyPanelTest, EmptySlotDrawsNothingNotEvenItsNumbers) {
  PartyMember& m = g.party.Party[2];
  // Damage taken this very moment would show on a filled slot, even a dead member's; the empty
  // slot has to be skipped before its numbers are looked at.
  m.LastDamageTick = fake.clock.GetTickCount();
  m.LastDamage = 5;
  EXPECT_TRUE(Panel().empty());
}

TEST_F(PartyPanelTest, LivingMemberRow) {
  PartyMember& m = Member(1, 2);
  // 20 of 40 leaves green and blue at 127.5, rounded to 128 (80 in hex), and the life bar at 42.5
  // of 85 pixels, rounded to the even 42. The bars grow upwards from 213, hence their vertical
  // scale of -1.
  m.Health = 20;  // half: the portrait turns red by half
  m.Weapon = 21;
  m.Magic = 3;
  // Spell icons are 34 pixels wide, so spell 5 is taken from column 5 * 34 = 170.
  m.ReadiedSpell = 5;
  m.ReadiedSpellCost = 30;  // more than the mana: the spell hand is greyed
  // Condition icons are 16 pixels wide: 4 gives column 64 and 9 gives 144. Entry 2 stays as the
  // reset left it and ends the list, so entry 3 is never reached.
  m.StatusEffects[0] = 4;
  m.StatusEffects[1] = 9;
  m.StatusEffects[3] = 2;  // after the list's end
  EXPECT_EQ(Panel(), (Lines{
                         "DrawImage(face3.plx, 704, 122, 1, 1, #FFFF8080)",
                         "DrawImageCell(gui-lifebott.plx, 665, 213, 1, -1, 0, 0, 12, 42, #FFFFFFFF)",
                         "DrawImageCell(gui-manabott.plx, 677, 213, 1.02, -1, 0, 0, 12, 85, #FFFFFFFF)",
                         "DrawImageCell(icons.plx, 711, 126, 1, 1, 64, 0, 16, 16, #FFFFFFFF)",
                         "DrawImageCell(icons.plx, 733, 126, 1, 1, 144, 0, 16, 16, #FFFFFFFF)",
                         // 70 by 35 fits 35 as 35 by 18 (17.5 to even), drawn 3 pixels smaller
                         "DrawImageCellSized(package2.plx, 628, 145, 32, 15, 100, 40, 70, 35, #FF000000)",
                         "DrawImageCellSized(package2.plx, 626, 143, 32, 15, 100, 40, 70, 35, #FFFFFFFF)",
                         "DrawImageCell(icons.plx, 626, 175, 1, 1, 170, 0, 34, 34, #FFFFFFFF)",
                         "DrawImage(gui-attackmask.plx, 616, 169, 1, 1, #9B969696)",
                     }));
}

TEST_F(PartyPanelTest, EmptyHandsAndNoSpell) {
  PartyMember& m = Member(0, 4);
  m.Magic = 5;
  m.ReadiedSpell = 2;  // character 4 never casts
  const Lines drawn = Panel();
  // The portrait, two bars, the two layers of the empty hand and the mask: the readied spell gets
  // no icon.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[3], "DrawImage(hand.plx, 623, 26, 1, 1, #9BFFFFFF)");
  EXPECT_EQ(drawn[4], "DrawImage(hand.plx, 627, 31, 0.8, 0.8, #FFFFFFFF)");
  // The mask is opaque for a character who cannot cast, but translucent (9B) for a spell that only
  // costs too much.
  EXPECT_EQ(drawn[5], "DrawImage(gui-attackmask.plx, 616, 66, 1, 1, #FF969696)");
}

TEST_F(PartyPanelTest, DeadMemberShowsTheDeadPortraitOutsideDialogueAndShop) {
  PartyMember& m = Member(3, 6);
  m.Health = 0;
  const Lines dead = {"DrawImage(gui-attackmask.plx, 616, 332, 1, 1, #FF969696)",
                      "DrawImage(gui-attackmask.plx, 616, 375, 1, 1, #FF969696)",
                      "DrawImage(face14.plx, 704, 328, 1, 1, #FFFFFFFF)"};
  // A dead member has no bars, and both hands are masked before the portrait is drawn.
  EXPECT_EQ(Panel(), dead);
  g.shell.GameMode = kModeShop;
  Lines inShop = dead;
  inShop[2] = "DrawImage(face7.plx, 704, 328, 1, 1, #FFFFFFFF)";
  EXPECT_EQ(Panel(), inShop);
  // Back in play, so that the open dialogue box alone brings the member's own face back.
  g.shell.GameMode = kModePlay;
  g.covers.DialogueBoxShown = -1;
  EXPECT_EQ(Panel(), inShop);
}

TEST_F(PartyPanelTest, DialogueAndShopShowLivingPortraitsUntinted) {
  PartyMember& m = Member(0, 0);
  m.Health = 10;
  g.covers.DialogueBoxShown = -1;
  EXPECT_EQ(Panel()[0], "DrawImage(face1.plx, 704, 19, 1, 1, #FFFFFFFF)");
}

TEST_F(PartyPanelTest, ConditionGridOfTwelve) {
  PartyMember& m = Member(0, 1);
  // Condition 0 is a real one and gets an icon. With all twelve entries filled, no end mark stops
  // the list early.
  for (int k = 0; k < 12; ++k) m.StatusEffects[k] = static_cast<int16_t>(k);
  std::vector<std::pair<int64_t, int64_t>> places;
  DrawPartyPanel();
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
    // Spell icons come from the same sheet, so the width of 16 tells the conditions apart.
    if (c.file == "icons.plx" && c.Int(7) == 16) places.emplace_back(c.Int(1), c.Int(2));
  }
  ASSERT_EQ(places.size(), 12u);
  // Three icons a row, 22 pixels apart both ways: index 2 is at 711 + 2 * 22 = 755, and index 11
  // three rows lower, at 23 + 3 * 22 = 89.
  EXPECT_EQ(places[2], std::make_pair(int64_t{755}, int64_t{23}));
  EXPECT_EQ(places[11], std::make_pair(int64_t{755}, int64_t{89}));
}

struct AmountCase {
  float amount;
  std::string text;
  int64_t x;
};

class ShownAmountTest : public PartyPanelTest, public ::testing::WithParamInterface<AmountCase> {};

// The glyphs' text and first x from the fixture's font (glyph column = code - 32).
std::pair<std::string, int64_t> TextDrawn(const std::vector<RecordedCall>& calls) {
  std::string text;
  int64_t x = -1;
  for (const RecordedCall& c : calls) {
    if (c.file != "fontmap.plx") continue;
    if (x < 0) x = c.Int(1);
    // Glyph columns are 10 pixels wide: source x 250 is column 25, code 57, the character 9.
    // Blanks are drawn too, which is why the expected texts end in one.
    text += static_cast<char>(c.Int(5) / 10 + 32);
  }
  return {text, x};
}

TEST_P(ShownAmountTest, RoundedUpAndShiftedByItsUnroundedSize) {
  const AmountCase& c = GetParam();
  PartyMember& m = Member(2, 1);
  m.Health = 0;  // a dead member still shows and clears its numbers
  m.LastDamageTick = fake.clock.GetTickCount();
  m.LastDamage = c.amount;
  DrawPartyPanel();
  const auto calls = fake.graphics.Calls("DrawImageCell");
  EXPECT_EQ(TextDrawn(calls), std::make_pair(c.text, c.x)) << c.amount;
  // With no bars or icons for a dead member, the first cell drawn is already a digit. Slot 2
  // begins 2 * 103 = 206 pixels down.
  EXPECT_EQ(calls.front().Int(2), 206 + 85);
  // Colours are recorded as signed 32-bit numbers, so this one is negative and has to be widened
  // from int32_t.
  EXPECT_EQ(calls.front().Int(9), int64_t{int32_t(0xFFFFFF96)});
  EXPECT_EQ(fake.graphics.Lines("DrawImage").back(), "DrawImage(gui-blood1.plx, 720, 282, 1, 1, #FFFF0000)");
}

// Each further digit moves the start 4 pixels left: 740, 736, 732. 9.5 already takes the place of
// two digits, and 11.2 shows 12, which rounding to the nearest would not give.
INSTANTIATE_TEST_SUITE_P(Amounts, ShownAmountTest,
                         ::testing::Values(AmountCase{9, "9 ", 740}, AmountCase{9.5f, "10 ", 736},
                                           AmountCase{99, "99 ", 736}, AmountCase{100, "100 ", 732},
                                           AmountCase{100.5f, "101 ", 732}, AmountCase{11.2f, "12 ", 736}));

TEST_F(PartyPanelTest, NumbersLastSevenHundredMilliseconds) {
  PartyMember& m = Member(0, 1);
  m.LastHitTick = fake.clock.GetTickCount();
  m.LastHitDamage = 3;
  fake.clock.Advance(699);
  DrawPartyPanel();
  EXPECT_NE(m.LastHitTick, 0);
  EXPECT_EQ(TextDrawn(fake.graphics.Calls("DrawImageCell")), std::make_pair(std::string("3 "), int64_t{638}));
  EXPECT_EQ(fake.graphics.Lines("DrawImage").back(), "DrawImage(gui-blood1.plx, 618, 27, 1, 1, #FF00C800)");
  // At exactly 700 ms the frame clears the tick; only the frame after it is checked for having no
  // number.
  fake.clock.Advance(1);
  DrawPartyPanel();
  EXPECT_EQ(m.LastHitTick, 0);
  fake.graphics.Clear();
  DrawPartyPanel();
  EXPECT_TRUE(TextDrawn(fake.graphics.Calls("DrawImageCell")).first.empty());
}

TEST_F(PartyPanelTest, BusyHandsAreFreedOnlyOnTheRunningClock) {
  PartyMember& m = Member(0, 1);
  m.ActionStartTick = fake.clock.GetTickCount();
  // The two delays add up: the hands are busy for 800 + 200 = 1000 ms.
  m.ActionDelay = 800;
  m.ParalysisDelay = 200;
  fake.clock.Advance(1000);
  Lines drawn = Panel();
  EXPECT_EQ(drawn[drawn.size() - 2], "DrawImage(gui-attackmask.plx, 617, 23, 1, 1, #96969696)");
  EXPECT_EQ(drawn.back(), "DrawImage(gui-attackmask.plx, 617, 66, 1, 1, #96969696)");
  EXPECT_EQ(m.ActionStartTick, 1'000'000'000) << "frozen: the hands stay busy";

  g.shell.TimeFrozenSince = -1;
  // On a running clock regeneration counts as well, so it starts from now.
  m.HealthRegenTick = m.ManaRegenTick = fake.clock.GetTickCount();
  m.PoisonTime = -1;
  // This sets the clock back by one millisecond, to just before the hands are due.
  fake.clock.SetTick(1'000'000'999);
  DrawPartyPanel();
  EXPECT_NE(m.ActionStartTick, 0) << "999 ms of 1000";
  fake.clock.Advance(1);
  m.Mana = m.MaxMana = 0;  // without mana only the weapon hand is masked
  drawn = Panel();
  EXPECT_EQ(drawn.back(), "DrawImage(gui-attackmask.plx, 617, 23, 1, 1, #96969696)");
  // The frame that frees the hands still shows the mask; the start and the paralysis are cleared
  // in that same call.
  EXPECT_EQ(m.ActionStartTick, 0);
  EXPECT_EQ(m.ParalysisDelay, 0);
}

TEST_F(PartyPanelTest, RestMasksEveryMembersHands) {
  Member(0, 1);
  // The dead member's own masks are opaque (#FF969696), so the search below finds only those that
  // rest adds.
  Member(1, 2).Health = 0;
  g.shell.GameMode = kModeRest;
  std::vector<std::string> masks;
  for (const std::string& line : Panel()) {
    if (line.find("#96969696") != std::string::npos) masks.push_back(line);
  }
  EXPECT_EQ(masks, (Lines{"DrawImage(gui-attackmask.plx, 617, 23, 1, 1, #96969696)",
                          "DrawImage(gui-attackmask.plx, 617, 66, 1, 1, #96969696)",
                          "DrawImage(gui-attackmask.plx, 617, 126, 1, 1, #96969696)",
                          "DrawImage(gui-attackmask.plx, 617, 169, 1, 1, #96969696)"}));
}

}  // namespace
