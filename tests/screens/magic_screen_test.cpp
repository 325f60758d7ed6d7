// The magic book: masks and frames, names and levels under the pointer, the zoom of a readied spell
// and the sparks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "screens/magic_screen.h"
#include "screens_fixture.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/requests.h"
#include "world/spell_record.h"

namespace {

using Lines = std::vector<std::string>;

// Tests the magic book through the spell under the pointer, the spell the active member has
// readied and the moving effects drawn over the page. HoveredSpellRect links the parts: the
// pointer's move sets it, and ShowSpellInfo turns it into a notice and frames. Entries 0 to 3 are
// the schools' runes and entry 4 + n is spell n, so 7 means spell 3. DrawSpellBook adds masks and
// the readied spell's frame, and it also moves the zoom and the sparks one step a call, so the
// tests count calls as frames.
class MagicScreenTest : public ScreensTest {
 protected:
  // The rectangles must be set up before a pointer can find an entry. Member 2 is given a face and
  // a magic value with which the book opens, and -1 stands for no readied spell and nothing under
  // the pointer.
  MagicScreenTest() {
    InitHotspotRects();
    SetSpellBookRects();
    g.rules.ActiveMember = 2;
    Active().Face = 1;
    Active().Magic = 5;
    Active().ReadiedSpell = -1;
    g.screens.HoveredSpellRect = -1;
  }
  static PartyMember& Active() { return g.party.Party[2]; }
  // Levels are stored from 0, so level 0 is shown as the 1st. Known is a flag, with -1 for yes.
  static void Know(int16_t spell, int16_t level) {
    g.data.Spells[spell].Known = -1;
    g.data.Spells[spell].Level = level;
  }
};

TEST_F(MagicScreenTest, HoveredSpellIsNamedWithItsLevel) {
  struct Case {
    int16_t level;
    const char* text;
  };
  // The first three levels have their own endings; from the fourth on the text changes to "of" and
  // "th", with two spaces before "of". Level 10 shows that the number is one more than the stored
  // level in two digits as well.
  const std::vector<Case> cases = {
      {0, "Healing touch 1st level  "},       {1, "Healing touch 2nd level  "},
      {2, "Healing touch 3rd level  "},       {3, "Healing touch  of 4th level  "},
      {10, "Healing touch  of 11th level  "},
  };
  g.screens.HoveredSpellRect = 4;
  for (const Case& c : cases) {
    Know(0, c.level);
    ShowSpellInfo();
    EXPECT_EQ(g.covers.NoticeText, c.text);
  }
  EXPECT_EQ(g.covers.NoticeColour, static_cast<int32_t>(0xFFFFFF00));  // the yellow of life magic
}

TEST_F(MagicScreenTest, SpellsAreNamedInTheirSchoolsColours) {
  struct Case {
    int16_t spell;
    const char* text;
    uint32_t colour;
  };
  const std::vector<Case> cases = {
      {8, "Fireball 1st level  ", 0xFFC8C8C8},
      {14, "Invisibility 1st level  ", 0xFFFF0000},
      {23, "Storm 1st level  ", 0xFF00FF00},
  };
  for (const Case& c : cases) {
    Know(c.spell, 0);
    // Spell 8, for example, is entry 12, because the four runes come first.
    g.screens.HoveredSpellRect = static_cast<int16_t>(4 + c.spell);
    ShowSpellInfo();
    EXPECT_EQ(g.covers.NoticeText, c.text);
    EXPECT_EQ(static_cast<uint32_t>(g.covers.NoticeColour), c.colour);
  }
}

// The pointer on each rune or spell icon finds that entry's row, and the notice line names the
// row's own school or spell: two rows swapped, or a row given another's id, show the wrong words.
TEST_F(MagicScreenTest, EachEntryUnderThePointerNamesItsOwnSchoolOrSpell) {
  const std::array<std::string, 4> runes = {"Magic of Life  ", "Magic of Nature  ", "Magic of Chaos  ",
                                            "Magic of Death  "};
  // The names of the book's spells, written out by hand: a row's name mistyped or two rows swapped
  // show here; a spell added after them is held to its place under the pointer only.
  const std::vector<std::string> spells = {
      "Healing touch",
      "Protection from Life",
      "Cure poison",
      "Strike of Life",
      "Rejuvenation",
      "Ressurection",
      "Hurt",
      "Protection from Death",
      "Fireball",
      "Strike of Death",
      "Ice blast",
      "Death touch",
      "Haste",
      "Protection from Chaos",
      "Invisibility",
      "Strike of Chaos",
      "Paralyse",
      "Negate",
      "Magic missile",
      "Protection from Nature",
      "Lightning",
      "Strike of Nature",
      "Protection from Magic",
      "Storm",
  };
  // An unknown spell shows a blank notice, so all of them must be known before their names can be
  // compared.
  for (int16_t s = 0; s < kSpellCount; ++s) Know(s, 0);
  for (const ScreenButton& b : kSpellBookEntryButtons) {
    const FramePoint centre = {static_cast<int16_t>((b.hit.left + b.hit.right) / 2),
                               static_cast<int16_t>((b.hit.top + b.hit.bottom) / 2)};
    // Goes through the screen's own pointer handler instead of setting HoveredSpellRect, so the
    // rectangles and their order are tested too.
    kMagicBookScreen.move(centre);
    ASSERT_EQ(g.screens.HoveredSpellRect, b.id);
    ShowSpellInfo();
    // Entries below kSpellBookRunes name a school; the others are shifted down by it to index the
    // list of names, so entry 5 is name 1, "Protection from Life".
    if (b.id < kSpellBookRunes) {
      EXPECT_EQ(g.covers.NoticeText, runes.at(static_cast<size_t>(b.id))) << "entry " << b.id;
    } else if (const auto spell = static_cast<size_t>(b.id - kSpellBookRunes); spell < spells.size()) {
      EXPECT_EQ(g.covers.NoticeText, spells[spell] + " 1st level  ") << "entry " << b.id;
    }
  }
}

TEST_F(MagicScreenTest, KnownSpellUnderThePointerIsFramedInBlueUnlessReadied) {
  Know(3, 0);
  g.screens.HoveredSpellRect = 7;  // spell 3 at (153, 80)
  ShowSpellInfo();
  EXPECT_EQ(Draws(), Lines{"DrawImage(gui-magicborder.plx, 153, 80, 1, 1, #FF0000FF)"});
  // This is spell 3, the one under the pointer. DrawSpellBook frames a readied spell in gold, and
  // the blue frame must not be drawn over it.
  Active().ReadiedSpell = kSpellStrikeOfLife;
  ShowSpellInfo();
  EXPECT_EQ(Draws(), Lines{});
}

TEST_F(MagicScreenTest, UnknownSpellBlanksTheNoticeAndNothingLeavesItAlone) {
  // Entry 10 is spell 6, which this test has not made known. The notice is still shown, but with a
  // single space, which wipes the text of the entry before.
  g.screens.HoveredSpellRect = 10;
  ShowSpellInfo();
  EXPECT_EQ(g.covers.NoticeShown, -1);
  EXPECT_EQ(g.covers.NoticeText, " ");
  g.covers.NoticeText = "kept";
  g.screens.HoveredSpellRect = -1;
  ShowSpellInfo();
  EXPECT_EQ(g.covers.NoticeText, "kept");
}

TEST_F(MagicScreenTest, RunePulsesTheFramesOfItsWholeSchool) {
  fake.clock.SetSecondsSinceMidnight(static_cast<float>(M_PI / 4));  // |sin 2t| = 1
  g.screens.HoveredSpellRect = 1;                                    // the nature rune
  ShowSpellInfo();
  EXPECT_EQ(g.covers.NoticeText, "Magic of Nature  ");
  // Built from the same rows the screen reads, so this proves that the whole school is framed, in
  // order, but not that the places are right. The handwritten lines below check the places. No
  // spell is known here, so a rune frames unknown spells as well.
  Lines school;
  for (int16_t spell = 0; spell < kSpellCount; ++spell) {
    const SpellIdentity& identity = SpellRowOf(spell).Identity;
    if (identity.School != kSchoolNature) continue;
    school.push_back("DrawImage(gui-magicborder.plx, " + std::to_string(identity.BookPlace.x) + ", " +
                     std::to_string(identity.BookPlace.y) + ", 1, 1, #FFC8C878)");
  }
  EXPECT_EQ(Draws(), school);
  // The school's first six spells, where the book's picture has their icons.
  const Lines six = {
      "DrawImage(gui-magicborder.plx, 446, 213, 1, 1, #FFC8C878)",
      "DrawImage(gui-magicborder.plx, 505, 79, 1, 1, #FFC8C878)",
      "DrawImage(gui-magicborder.plx, 375, 79, 1, 1, #FFC8C878)",
      "DrawImage(gui-magicborder.plx, 563, 149, 1, 1, #FFC8C878)",
      "DrawImage(gui-magicborder.plx, 258, 147, 1, 1, #FFC8C878)",
      "DrawImage(gui-magicborder.plx, 342, 277, 1, 1, #FFC8C878)",
  };
  // Guards the copy of the first six, which would run past the end of a shorter list. Comparing
  // just the start lets spells be added to the school without changing this test.
  ASSERT_GE(school.size(), six.size());
  EXPECT_EQ(Lines(school.begin(), school.begin() + static_cast<std::ptrdiff_t>(six.size())), six);
}

TEST_F(MagicScreenTest, UnknownSpellsAreMaskedAndTheReadiedOneFramedInGold) {
  for (int16_t s = 0; s < kSpellCount; ++s) Know(s, 0);
  g.data.Spells[kSpellResurrection].Known = 0;
  Active().ReadiedSpell = kSpellStrikeOfDeath;
  DrawSpellBook();
  EXPECT_EQ(Draws(), (Lines{"DrawImage(gui-magicmask.plx, 151, 303, 1, 1, #FFFFFFFF)",
                            "DrawImage(gui-magicborder.plx, 518, 148, 1, 1, #FFFFE600)"}));
  Active().ReadiedSpell = 30;  // a spell number no book has: no frame, no zoom
  // Zero would start the zoom for a real spell. With number 30 the mask of the unknown spell must
  // be the one thing drawn.
  g.screens.SpellZoom = 0;
  DrawSpellBook();
  EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(MagicScreenTest, ZoomGrowsAndFadesForFiftyFramesAndEndsOnTheFiftyFirst) {
  for (int16_t s = 0; s < kSpellCount; ++s) Know(s, 0);
  Active().ReadiedSpell = kSpellHealingTouch;  // at (227, 50)
  g.screens.SpellZoom = 0;
  std::vector<RecordedCall> zooms;
  // The 52nd frame is there to show that nothing more is drawn once the zoom has ended: 51 draws
  // are expected.
  for (int frame = 1; frame <= 52; ++frame) {
    DrawSpellBook();
    for (const RecordedCall& c : fake.graphics.Calls("DrawImageCellF")) zooms.push_back(c);
    fake.graphics.Clear();
    if (frame == 50) {
      // The zoom grows by 0.1 a frame and the sum is not exact in floating point, so it is
      // compared with 4.9 instead of with 5.
      EXPECT_GT(g.screens.SpellZoom, 4.9f);
    }
    if (frame == 51) {
      EXPECT_EQ(g.screens.SpellZoom, -1);
    }
  }
  ASSERT_EQ(zooms.size(), 51u);
  // At zoom 0.1 the icon moves up and left by 0.1 from (227, 50), its scale is 1 + 0.1 / 15 =
  // 1.0066667 and its alpha is down by 5 to 250, or FA.
  EXPECT_EQ(zooms[0].Line(),
            "DrawImageCellF(icons.plx, 226.9, 49.9, 1.0066667, 1.0066667, 0, 0, 34, 34, #FAFFFFFF)");
  EXPECT_NEAR(zooms[49].Real(3), 5.0f / 15 + 1, 1e-4);
  // The last step draws the icon back at its place with nothing left of its alpha.
  EXPECT_EQ(zooms[50].Line(),
            "DrawImageCellF(icons.plx, 228, 51, 0.93333334, 0.93333334, 0, 0, 34, 34, #00FFFFFF)");
}

TEST_F(MagicScreenTest, SparksBurstFromTheIconFlyAgeAndDie) {
  // Queues two random values for each of the 25 sparks. The middle value 0.5 gives no speed, so
  // the sparks stay at the icon's centre and the later positions are exact.
  for (int i = 0; i < 25; ++i) fake.random.Push({0.5f, 0.5f});
  SpawnRuneSparks(4);  // spell 0's icon at (227, 50): centre (244, 67)
  ASSERT_EQ(g.screens.MagicScreenSparksUpper, 24);
  EXPECT_EQ(g.screens.MagicScreenSparks[24].X, 244);
  EXPECT_EQ(g.screens.MagicScreenSparks[24].Y, 67);
  // Give three of them speeds: one leaves the screen at once, one runs for a while.
  g.screens.MagicScreenSparks[0].SpeedY = -70;
  g.screens.MagicScreenSparks[1].SpeedX = 2.5f;
  DrawSpellBook();
  EXPECT_EQ(g.screens.MagicScreenSparksUpper, 23);
  Lines first;
  for (const RecordedCall& c : fake.graphics.Calls("DrawImageF")) first.push_back(c.Line());
  fake.graphics.Clear();
  // The spark moved into the freed place is still drawn in the same frame, so 24 are drawn, not
  // 23. Skipping it after the removal would make it miss a step.
  ASSERT_EQ(first.size(), 24u);
  EXPECT_EQ(first[0],
            "DrawImageF(gui-dot.plx, 244, 67, 2, 2, #FCFFE600)");  // the last one moved into the place
  EXPECT_EQ(first[1], "DrawImageF(gui-dot.plx, 246.5, 67, 2, 2, #FCFFE600)");
  // A spark ages by 3 a frame, which the alpha shows as FC, 252, after the first. After 85 frames
  // the age is 255 and it still lives; one more frame passes the limit. The moving spark is then
  // at 244 + 2.5 x 85 = 456.5, still on the screen, so it dies of age like the rest.
  for (int frame = 2; frame <= 85; ++frame) DrawSpellBook();
  EXPECT_EQ(g.screens.MagicScreenSparksUpper, 23) << "alive with age 255 after 85 frames";
  DrawSpellBook();
  // All 24 go in one call, so the removal has to look again at each spark it moves into a freed
  // place. An empty list has the upper bound -1.
  EXPECT_EQ(g.screens.MagicScreenSparksUpper, -1);
  EXPECT_TRUE(g.screens.MagicScreenSparks.empty());
}

TEST_F(MagicScreenTest, BookOpensOnlyForMembersWhoUseMagic) {
  struct Case {
    int16_t face, magic, pending;
    int16_t mode;
  };
  // The first case passes all the conditions and each of the others breaks one: the face, a magic
  // value of 0, or an item's use still pending. A refused command leaves the inventory open.
  const std::vector<Case> cases = {{1, 5, 0, kModeMagicBook},
                                   {4, 5, 0, kModeInventory},
                                   {1, 0, 0, kModeInventory},
                                   {1, 5, -1, kModeInventory}};
  for (const Case& c : cases) {
    g.shell.GameMode = kModeInventory;
    Active().Face = c.face;
    Active().Magic = c.magic;
    g.spells.ItemUsePending = c.pending;
    // Leaves a half-finished zoom and some sparks behind, as from an earlier visit. Opening the
    // book must clear both, or they would play on over the new page.
    g.screens.SpellZoom = 2;
    ResizeUpperList(g.screens.MagicScreenSparks, g.screens.MagicScreenSparksUpper, 3);
    ExecuteMenuCommand(kButtonMagicBook);
    EXPECT_EQ(g.shell.GameMode, c.mode);
    if (c.mode == kModeMagicBook) {
      EXPECT_EQ(g.screens.SpellZoom, -1);
      EXPECT_EQ(g.screens.MagicScreenSparksUpper, -1);
      EXPECT_TRUE(g.screens.MagicScreenSparks.empty());
    }
  }
}

}  // namespace
