// The inventory: shading of the slots the held item fits, items in their slots and the belt window,
// the level bar, the sheet's numbers, the hover frame and the buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "screens/inventory_screen.h"
#include "screens/screen_buttons.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/item_numbers.h"

namespace {

using Lines = std::vector<std::string>;

// Gives one active character chosen equipment, class numbers and skills, draws one part of the
// inventory, and checks the recorded calls, the notice text or the changed state. A table of plain
// items, all 40 by 20, stands behind every test, and single items are altered where a case needs
// it. Slots hold item numbers, and the backpack is seen through a window of four places that
// starts at BackpackScroll. Several tests loop over cases on the same character, so each round
// sets the fields it depends on and empties the record before the next.
class InventoryTest : public ScreensTest {
 protected:
  // The body places are set to -1, the mark of an empty place, because item numbers are indexes
  // and 0 is an item too. Magic starts above 0 so that the magic book can be used unless a test
  // takes it away.
  InventoryTest() {
    ItemTable(200, "item", 40, 20);
    Texts({{27, "Magic book"}, {28, "Back"}});
    PartyMember& m = ActivateMember(1);
    m.Magic = 3;
    m.Helm = m.Necklace = m.Armour = m.Weapon = m.Shield = m.Ring1 = m.Ring2 = m.Boots = -1;
  }
  // Returns a reference, so writing through it changes the character that the drawing functions
  // read.
  static PartyMember& Active() { return g.party.Party[1]; }

  // The top-left corners of the slots shaded, in drawing order.
  Lines Shaded() {
    // Shortens each shading call to corner and width, for example "204,46 56". The width is kept
    // because ring slots are 25 wide and the others 56. The record is emptied so that the next
    // case starts afresh.
    DrawInventorySlotShading();
    Lines corners;
    for (const RecordedCall& c : fake.graphics.Calls("DrawImage")) {
      corners.push_back(std::to_string(c.Int(1)) + "," + std::to_string(c.Int(2)) + " " +
                        std::to_string(static_cast<int>(c.Real(3))));
    }
    fake.graphics.Clear();
    return corners;
  }
};

// The four belt squares, 58 pixels apart.
const Lines kBelt = {"323,319 56", "381,319 56", "439,319 56", "497,319 56"};

// The belt is shaded first, so the body place a case expects is appended after it.
Lines BeltAnd(const Lines& more) {
  Lines all = kBelt;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Whatever is held may go to the belt; the body place depends on class and face together. Classes
// 15 and 26 share the place at 204,46, but face 1 gets it with class 15 and face 2 with class 26.
// Where the pair does not fit, the belt alone is expected.
TEST_F(InventoryTest, HeldItemShadesTheBeltAndTheBodyPlaceItFits) {
  struct Case {
    int16_t itemClass;
    int16_t face;
    Lines shaded;
  };
  const std::vector<Case> cases = {
      {15, 1, BeltAnd({"204,46 56"})},
      {15, 2, kBelt},  // this character wears no helmet of that class
      {15, 5, kBelt},
      {26, 2, BeltAnd({"204,46 56"})},
      {11, 1, BeltAnd({"124,66 56"})},
      {11, 5, kBelt},
      {12, 2, kBelt},
      {27, 2, BeltAnd({"204,140 56"})},
      {0, 1, BeltAnd({"124,201 56"})},
      {9, 1, BeltAnd({"124,201 56"})},
      {30, 4, kBelt},
      {30, 1, BeltAnd({"124,201 56"})},
      {6, 9, kBelt},
      {5, 9, BeltAnd({"124,201 56"})},
      {14, 2, kBelt},
      {14, 1, BeltAnd({"290,201 56"})},
      {10, 5, BeltAnd({"155,264 25", "290,264 25"})},  // a ring shades both ring slots
      {13, 5, kBelt},
      {13, 1, BeltAnd({"205,355 56"})},
      {18, 1, kBelt},  // a key goes only to the belt
  };
  // Item 50 stays in the hand for the whole loop, and just its class and the character's face
  // change.
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.itemClass << " face " << c.face);
    g.data.Items[50].Class = c.itemClass;
    Active().Face = c.face;
    EXPECT_EQ(Shaded(), c.shaded);
  }
  // HandItem still names item 50 here, so this shows that the flag decides and not the number left
  // behind.
  g.rules.HandHoldsItem = 0;
  EXPECT_EQ(Shaded(), Lines{});
}

// The alpha of 55 is 85 out of 255, so about a third of the green covers the slot.
TEST_F(InventoryTest, ShadesAreTranslucentGreen) {
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = 50;
  g.data.Items[50].Class = kClassKey;
  DrawInventorySlotShading();
  EXPECT_EQ(Draws().front(), "DrawImage(gui-dot.plx, 323, 319, 56, 56, #55285A28)");
}

// Items are centred in a box of 55, with halves dropped. A 40 by 20 item in the belt slot at
// 323,319 lands at 323 + 7 = 330 and 319 + 17 = 336. The weapon, 110 wide, is halved to 55 by 10
// and lands at 201 + 22 = 223. Its second copy at alpha 80 goes to the shield place before the
// shield itself is drawn. The ring keeps its 40 by 20 although its slot is 25 wide.
TEST_F(InventoryTest, ItemsAreFittedIntoTheirSlotsAndATwoHandedWeaponShowsFaintlyInTheShieldHand) {
  PartyMember& m = Active();
  m.Backpack[0] = 10;
  m.Weapon = 11;
  m.Shield = 12;
  m.Ring2 = 13;
  m.Boots = 14;
  g.data.Items[11].Param[6] = 1;
  g.data.Items[11].Width = 110;  // fitted to 55 by 10
  DrawEquippedItems();
  EXPECT_EQ(Draws(), (Lines{
                         "DrawImageCellSized(package1.plx, 330, 336, 40, 20, 0, 0, 40, 20, #FFFFFFFF)",
                         "DrawImageCellSized(package1.plx, 124, 223, 55, 10, 0, 0, 110, 20, #FFFFFFFF)",
                         "DrawImageCellSized(package1.plx, 290, 223, 55, 10, 0, 0, 110, 20, #80FFFFFF)",
                         "DrawImageCellSized(package1.plx, 297, 218, 40, 20, 0, 0, 40, 20, #FFFFFFFF)",
                         "DrawImageCellSized(package1.plx, 211, 372, 40, 20, 0, 0, 40, 20, #FFFFFFFF)",
                         "DrawImageCellSized(package1.plx, 282, 266, 40, 20, 0, 0, 40, 20, #FFFFFFFF)",
                     }));
}

// The backpack has 15 places and the window starts at the last one. Slot 0 shows place 14, and
// slot 1 would be place 15, which wraps to 0, so the names run 114, 100, 101, 102.
TEST_F(InventoryTest, BeltWindowWrapsRoundTheBackpack) {
  PartyMember& m = Active();
  for (int16_t i = 0; i < 15; ++i) m.Backpack[i] = static_cast<int16_t>(100 + i);
  m.BackpackScroll = 14;
  Lines names;
  for (int16_t slot = 0; slot < 4; ++slot) {
    g.screens.HoveredSlot = slot;
    DrawInventoryHoverFrame();
    names.push_back(g.covers.NoticeText);
  }
  EXPECT_EQ(names, (Lines{"item114  ", "item100  ", "item101  ", "item102  "}));
}

// Each outline is four strips 2 pixels thick. For the ring slot at 155,264 the left strip runs
// down from 266 to 287, the bottom one goes back from 178 by 24, and the right one goes up from
// 287 by 23. The frame appears round an empty slot as well, but without a notice.
TEST_F(InventoryTest, HoverFrameOutlinesFullAndRingSlotsAlsoWhenEmpty) {
  g.screens.HoveredSlot = 9;
  DrawInventoryHoverFrame();
  EXPECT_EQ(g.covers.NoticeShown, 0);  // an empty slot names nothing
  EXPECT_EQ(Draws(), (Lines{
                         "DrawImage(gui-dot.plx, 155, 264, 25, 2, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 155, 266, 2, 21, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 178, 287, -24, 2, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 178, 287, 2, -23, #55FFFFB4)",
                     }));
  g.screens.HoveredSlot = 4;
  DrawInventoryHoverFrame();
  EXPECT_EQ(Draws(), (Lines{
                         "DrawImage(gui-dot.plx, 204, 46, 56, 2, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 204, 48, 2, 52, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 258, 100, -55, 2, #55FFFFB4)",
                         "DrawImage(gui-dot.plx, 258, 102, 2, -54, #55FFFFB4)",
                     }));
  for (int16_t slot : {-1, 12}) {
    g.screens.HoveredSlot = slot;  // none, or a shop number
    DrawInventoryHoverFrame();
    EXPECT_EQ(Draws(), Lines{});
  }
}

// The width is the share of the way from the level's least experience to the next level's, times
// 190. For 409 that is (409 - 273) / (545 - 273) = 136 / 272, a half, so 95. For 544 it is 271 /
// 272 of 190, or 189.3, cut to 189. Below the least the bar is held at 0 and above the next level
// at 190.
TEST_F(InventoryTest, LevelBarShowsTheWayToTheNextLevel) {
  struct Case {
    int16_t level;
    int32_t experience, next;
    int16_t width;
  };
  // Level 2 of race 0 starts at 273 experience.
  const std::vector<Case> cases = {
      {2, 273, 545, 0},   {2, 200, 545, 0},    // below the level's least: nothing, not a negative width
      {2, 409, 545, 95},  {2, 544, 545, 189},  // just under the full 190
      {2, 900, 545, 190}, {2, 273, 273, 0},    // no way to go: an empty bar, not a division by zero
      {1, 0, 273, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.experience << " of " << c.next);
    PartyMember& m = Active();
    m.Level = c.level;
    m.Experience = c.experience;
    m.NextLevelExperience = c.next;
    DrawInventoryCharacterSheet();
    const auto bars = fake.graphics.Calls("DrawImageCell");
    // The sheet draws other cells too, so the bar is picked out by its image file. Argument 7 is
    // the width of the cell, the part that grows.
    const auto bar = std::find_if(bars.begin(), bars.end(),
                                  [](const RecordedCall& call) { return call.file == "gui-invlev.plx"; });
    ASSERT_NE(bar, bars.end());
    EXPECT_EQ(bar->Int(7), c.width);
    fake.graphics.Clear();
  }
}

// The attack rating 12.1 becomes 13, while 7.0 is whole and stays 7. Numbers are drawn from the
// last digit leftwards, so 13 appears as 3 at x 559 and then 1 at 550.
TEST_F(InventoryTest, SheetNumbersRoundRatingsUpAndGoldIsCentred) {
  PartyMember& m = Active();
  m.Level = 3;
  m.AttackRating = 12.1f;
  m.ArmourClass = 7.0f;
  m.Combat = 4;
  m.Magic = 5;
  m.Thievery = 6;
  g.rules.PartyGold = 120;
  DrawInventoryCharacterSheet();
  Lines digits;
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
    if (c.file == "numbers.plx")
      digits.push_back(std::to_string(c.Int(5) / 9) + "@" + std::to_string(c.Int(1)) + "," +
                       std::to_string(c.Int(2)));
  }
  EXPECT_EQ(digits, (Lines{"3@559,141", "3@559,170", "1@550,170", "7@559,196", "4@559,233", "5@559,260",
                           "6@559,289"}));
  // "120" is 24 pixels wide in the test font: it starts 12 left of x 145.
  Lines gold;
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
    if (c.file == "fontmap.plx") gold.push_back(std::to_string(c.Int(1)) + "," + std::to_string(c.Int(2)));
  }
  EXPECT_EQ(gold, (Lines{"133,350", "141,350", "149,350"}));
}

// The strips lie 25 pixels apart in the sheet, so face 3 starts at 3 * 25 = 75.
TEST_F(InventoryTest, NameStripInTheMembersColour) {
  Active().Face = 3;
  DrawInventoryCharacterSheet();
  EXPECT_EQ(Draws().front(),
            "DrawImageCell(gui-newchnames.plx, 314, 55, 0.9, 0.9, 0, 75, 326, 25, #C3FFFF78)");
}

// A skill at 255 is not barred: nothing holds it to the byte a saved game keeps it in.
TEST_F(InventoryTest, PlusButtonsForUnspentPointsBarTheSkillsACharacterCannotLearn) {
  // The buttons stand at y 231, 258 and 285, beside the numbers for combat, magic and thievery.
  // Face 4 loses the middle one and face 8 the last. Without points there are none at all.
  struct Case {
    int16_t face, points;
    Lines draws;
    // Stands last with a default so that the cases which do not care about magic can leave it out.
    int16_t magic = 0;
  };
  const std::string plus = "DrawImage(gui-invplus.plx, 573, ";
  const std::vector<Case> cases = {
      {1, 0, {}},
      {1,
       2,
       {plus + "231, 1, 1, #FFFFFFFF)", plus + "258, 1, 1, #FFFFFFFF)", plus + "285, 1, 1, #FFFFFFFF)"}},
      {4, 1, {plus + "231, 1, 1, #FFFFFFFF)", plus + "285, 1, 1, #FFFFFFFF)"}},
      {8, 1, {plus + "231, 1, 1, #FFFFFFFF)", plus + "258, 1, 1, #FFFFFFFF)"}},
      {1,
       1,
       {plus + "231, 1, 1, #FFFFFFFF)", plus + "258, 1, 1, #FFFFFFFF)", plus + "285, 1, 1, #FFFFFFFF)"},
       255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    Active().Face = c.face;
    Active().SkillPoints = c.points;
    Active().Magic = c.magic;
    DrawAttributePlusButtons();
    EXPECT_EQ(Draws(), c.draws);
  }
}

// The pointer is over the button in all three cases, so a missing tooltip comes from the character
// alone. Face 4 is refused in spite of having magic, and face 1 is refused when magic is 0; either
// reason is enough.
TEST_F(InventoryTest, MagicBookButtonIsGreyForThoseWithoutMagic) {
  struct Case {
    int16_t face, magic;
    bool usable;
  };
  const std::vector<Case> cases = {{1, 3, true}, {4, 3, false}, {1, 0, false}};
  g.screens.ButtonHover[kButtonMagicBook] = -1;
  // The places and the caption row are read from the screen's own button table, so moving the
  // button there does not break this test.
  const ScreenButton& book = ButtonRow(kInventoryScreen.buttons, kButtonMagicBook);
  const std::string at = std::to_string(book.at.x) + ", " + std::to_string(book.at.y);
  const std::string greyCaption = "DrawImageCell(gui-buttontext.plx, " + std::to_string(book.caption.x) +
                                  ", " + std::to_string(book.caption.y) + ", 1, 1, 0, " +
                                  std::to_string(book.captionRow) + ", 99, 20, #FF323232)";
  const std::string plainFace = "DrawImage(gui-menubuttonmasksmall.plx, " + at + ", 1, 1, #FFFFFFFF)";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " magic " << c.magic);
    Active().Face = c.face;
    Active().Magic = c.magic;
    // The first case posts a tooltip, which would still be there for the two that must post none.
    g.covers.NoticeShown = 0;
    g.covers.NoticeText.clear();
    DrawInventoryButtons();
    const Lines draws = Draws();
    const bool grey = std::find(draws.begin(), draws.end(), greyCaption) != draws.end();
    const bool blank = std::find(draws.begin(), draws.end(), plainFace) != draws.end();
    EXPECT_EQ(grey, !c.usable);
    EXPECT_EQ(blank, !c.usable);
    EXPECT_EQ(g.covers.NoticeText, c.usable ? "Magic book " : "");
  }
}

// Thirty frames are more than the glow needs, which shows that it stops at 250.
TEST_F(InventoryTest, BeltArrowsFadeOutTenAFrameAfterThePointerLeaves) {
  g.screens.ButtonHover[kButtonBackpackOn] = -1;
  for (int frame = 0; frame < 30; ++frame) DrawInventoryButtons();
  EXPECT_EQ(g.screens.ButtonHoverGlow[3], 250);
  g.screens.ButtonHover[kButtonBackpackOn] = 0;
  DrawInventoryButtons();
  EXPECT_EQ(g.screens.ButtonHoverGlow[3], 240);
  fake.graphics.Clear();
  // This second frame without the pointer lowers the glow from 240 to 230 and draws with the new
  // value, E6 in hexadecimal. The scale of -1 across mirrors the picture.
  DrawInventoryButtons();
  // The forward arrow is mirrored, red fading with the glow.
  EXPECT_EQ(Draws().back(), "DrawImage(gui-invcur.plx, 567, 340, -1, 1, #E6FF3232)");
}

// Positions run from 0 to 14, so a step back from 0 gives 14 and a step on from 14 gives 0.
TEST_F(InventoryTest, BeltWindowTurnsAndWraps) {
  struct Case {
    int16_t from, step, to;
  };
  for (const Case& c : std::vector<Case>{{0, -1, 14}, {14, 1, 0}, {5, 1, 6}, {5, -1, 4}}) {
    Active().BackpackScroll = c.from;
    TurnBackpackWindow(c.step);
    EXPECT_EQ(Active().BackpackScroll, c.to) << c.from << " by " << c.step;
  }
}

// While a belt item waits to be used, closing changes nothing and the screen stays open. Once the
// flag is cleared, the same call returns to play and sets TimeFrozenSince to -1, which ends the
// freeze set up above.
TEST_F(InventoryTest, BackButtonWaitsForAPendingBeltItem) {
  g.shell.GameMode = kModeInventory;
  g.shell.TimeFrozenSince = fake.clock.GetTickCount();
  g.spells.ItemUsePending = -1;
  CloseInventoryScreen();
  EXPECT_EQ(g.shell.GameMode, kModeInventory);
  g.spells.ItemUsePending = 0;
  CloseInventoryScreen();
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
}

}  // namespace
