// Mouse presses, pointer moves and releases: the gates, what each screen does with a hit, which of
// overlapping hot-spots wins, the hover flags and notices, and the list and automap drags.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/mouse_input.h"
#include "app/screen_modes.h"
#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "spellcasting/spell_numbers.h"
#include "support/world_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/item_numbers.h"
#include "world/level_model.h"
#include "world/party_member.h"

namespace {

constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;
constexpr int16_t kMiddle = 4;

// The centre of a rectangle: the movement buttons overlap at their corners.
struct Inside {
  float x, y;
  explicit Inside(const RECT& r)
      : x(static_cast<float>(r.left + r.right) / 2), y(static_cast<float>(r.top + r.bottom) / 2) {}
};

class MouseTest : public WorldTest {
 protected:
  MouseTest() {
    InitHotspotRects();
    SetScreenButtonRects();
    InitMapCells();
    for (int16_t m = 0; m < 4; ++m) ResetPartyMember(m);
    g.shell.GameMode = kModePlay;
    PlacePartyAt(820, kNorth);
    // Text 48 is the refusal a view click shows for an item bound to the hand: it tells that the
    // click reached the view.
    g.data.StringTable.assign(60, "");
    g.data.StringTable[48] = "bound";
  }

  static void Press(int16_t button, const RECT& r) { Press(button, Inside(r).x, Inside(r).y); }
  static void Press(int16_t button, float x, float y) { Form1_MouseDown(button, 0, x, y); }
  static void Move(const RECT& r) { Move(Inside(r).x, Inside(r).y); }
  static void Move(float x, float y) { Form1_MouseMove(0, 0, x, y); }
  static void Release() { Form1_MouseUp(kLeft, 0, 0, 0); }

  static std::vector<int> MarkedButtons() {
    std::vector<int> ids;
    for (int id = 0; id < 38; ++id) {
      if (g.screens.ButtonClickState[id] == 1) ids.push_back(id);
    }
    return ids;
  }
  static std::vector<int> HoveredButtons() {
    std::vector<int> ids;
    for (int id = 0; id < 38; ++id) {
      if (g.screens.ButtonHover[id] == -1) ids.push_back(id);
    }
    return ids;
  }
  // An item the hand cannot let go of: a click in the view shows text 48 and does nothing else.
  static void HoldBoundItem() {
    g.rules.HandHoldsItem = -1;
    g.rules.HandItem = kItemAnvil;
  }
  static bool ViewClicked() { return g.covers.NoticeText == "bound "; }
  static bool MoveAsked(int action) { return g.engine.ActionTimes[action] != 0; }
};

TEST_F(MouseTest, GatesIgnoreOrOnlyWake) {
  g.shell.GameMode = kModeMainMenu;
  for (int gate = 0; gate < 3; ++gate) {
    g.screens.TypingSaveName = gate == 0 ? -1 : 0;
    g.covers.TransitionActive = gate == 1 ? -1 : 0;
    g.spells.ItemUsePending = gate == 2 ? -1 : 0;
    Press(kLeft, g.shell.ButtonRects[kButtonNewGame]);
    EXPECT_EQ(MarkedButtons(), std::vector<int>{}) << gate;
  }
  g.spells.ItemUsePending = 0;
  g.shell.Paused = -1;
  Press(kLeft, g.shell.ButtonRects[kButtonNewGame]);
  EXPECT_EQ(MarkedButtons(), std::vector<int>{});

  // Any button wakes a resting party and does nothing more.
  g.shell.Paused = 0;
  g.shell.GameMode = kModeRest;
  Press(kMiddle, g.shell.PortraitRects[2]);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.rules.ActiveMember, 0);
  Press(kMiddle, g.shell.PortraitRects[2]);
  EXPECT_EQ(g.rules.ActiveMember, 0);  // the middle button does nothing in play
}

TEST_F(MouseTest, APressMarksEveryButtonUnderItWhateverTheScreen) {
  g.shell.GameMode = kModeCredits;
  Press(kLeft, 320, 390);
  EXPECT_EQ(MarkedButtons(),
            (std::vector<int>{kButtonCredits, kButtonCreditsBack, kButtonMapClose, kButtonMagicBookBack}));
  EXPECT_EQ(HoveredButtons(), std::vector<int>{});  // a press leaves the hover flags alone
  // Play, the logo and the menu's fade-in mark nothing.
  for (int16_t mode : {kModePlay, kModeSecondLogo, kModeMainMenuFadeIn}) {
    g.screens.ButtonClickState = {};
    g.shell.GameMode = mode;
    Press(kLeft, 320, 390);
    EXPECT_EQ(MarkedButtons(), std::vector<int>{}) << mode;
  }
}

TEST_F(MouseTest, SaveNameFieldStartsTheTypingOnTheSaveListOnly) {
  g.shell.GameMode = kModeLoadList;
  Press(kLeft, g.shell.SaveNameRect);
  EXPECT_EQ(g.screens.TypingSaveName, 0);
  g.shell.GameMode = kModeSaveList;
  Press(kLeft, 300, 90);  // also over the main menu's first button, which is marked all the same
  EXPECT_EQ(g.screens.TypingSaveName, -1);
  EXPECT_EQ(MarkedButtons(), std::vector<int>{kButtonNewGame});
  // From now on presses and moves are ignored.
  Press(kLeft, g.shell.ButtonRects[kButtonSaveListBack]);
  Move(400, 400);
  EXPECT_EQ(MarkedButtons(), std::vector<int>{kButtonNewGame});
  EXPECT_EQ(g.shell.MouseX, 0);
}

TEST_F(MouseTest, ScrollThumbDragsOnlyWithMoreThanEightSaves) {
  g.shell.GameMode = kModeLoadList;
  ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, 8);
  Press(kLeft, 560, 170);
  EXPECT_EQ(g.screens.ScrollDragState, 0);
  ResizeUpperList(g.saves.SaveList, g.saves.SaveListUpper, 9);
  Press(kLeft, 560, 170);
  EXPECT_EQ(g.screens.ScrollDragState, 2);
  EXPECT_EQ(g.shell.ScrollDragOffset, 161 - 170);
  Move(560, 230);
  EXPECT_EQ(g.screens.ScrollThumbY, 221);
  EXPECT_EQ(g.screens.ScrollThumbHover, 0);  // the thumb's rectangle did not move with it
  Release();
  EXPECT_EQ(g.screens.ScrollDragState, 3);
  Move(560, 300);
  EXPECT_EQ(g.screens.ScrollThumbY, 221);
}

TEST_F(MouseTest, PortraitOpensTheInventoryFromPlayAndSwitchesMemberInIt) {
  g.shell.SoundOn = -1;
  fake.random.Push(0.5f);
  fake.clock.SetTick(3'000'000);
  g.party.Party[2].BackpackScroll = 5;
  Press(kLeft, g.shell.PortraitRects[2]);
  EXPECT_EQ(g.shell.GameMode, kModeInventory);
  EXPECT_EQ(g.rules.ActiveMember, 2);
  EXPECT_EQ(g.shell.TimeFrozenSince, 3'000'000);
  EXPECT_EQ(g.party.Party[2].BackpackScroll, 0);
  EXPECT_EQ(fake.audio.Lines("StartSound"), std::vector<std::string>{"StartSound(gui_inv.wav, 0, -1)"});

  // The member already shown: nothing. Another member: the inventory switches, the clock stays.
  fake.clock.Advance(500);
  Press(kLeft, g.shell.PortraitRects[2]);
  EXPECT_EQ(fake.audio.Lines("StartSound").size(), 1u);
  fake.random.Push(0.5f);
  Press(kLeft, g.shell.PortraitRects[0]);
  EXPECT_EQ(g.rules.ActiveMember, 0);
  EXPECT_EQ(g.shell.GameMode, kModeInventory);
  EXPECT_EQ(g.shell.TimeFrozenSince, 3'000'000);
}

TEST_F(MouseTest, HandSlotWithASpellWaitingCancelsAndActs) {
  g.spells.SpellTargetMember = -2;
  Press(kLeft, g.shell.HandRects[5]);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
  EXPECT_EQ(g.rules.ActiveMember, 2);
}

TEST_F(MouseTest, ChosenTargetCompletesTheCastWithThatMember) {
  // Member 0's healing touch waits for its target; the repeated cast draws its amount again.
  g.spells.SpellTargetMember = -2;
  g.party.Party[3].Health = 10;
  fake.random.Push(0.5f);
  Press(kLeft, g.shell.PortraitRects[3]);
  EXPECT_EQ(g.spells.SpellTargetMember, 3) << "the animation shows over the chosen member";
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
  EXPECT_EQ(g.rules.ActiveMember, 0);
}

TEST_F(MouseTest, VisibleWallObjectsWinOverTheViewZones) {
  CellSide& side = g.shell.MapCells[820].Sides[0];
  side.WallObjects.resize(2);
  side.WallObjectLast = 1;
  g.engine.WallHotspots.assign(2, RECT{});
  SetRect(g.engine.WallHotspots[0], 200, 300, 300, 400);
  SetRect(g.engine.WallHotspots[1], 250, 350, 350, 410);
  HoldBoundItem();

  Press(kLeft, 260, 360);  // both objects invisible: the floor zone takes it
  EXPECT_TRUE(ViewClicked());
  g.covers.NoticeText.clear();
  side.WallObjects[0].Visible = -1;
  Press(kLeft, 260, 360);
  EXPECT_FALSE(ViewClicked());
  Press(kLeft, 340, 405);  // only under the invisible object 1
  EXPECT_TRUE(ViewClicked());
}

TEST_F(MouseTest, MoveButtonsAndViewZonesInPlay) {
  HoldBoundItem();
  for (int a = 0; a < 6; ++a) {
    Press(kLeft, g.shell.MoveArrowRects[a]);
    EXPECT_TRUE(MoveAsked(a)) << a;
  }
  EXPECT_FALSE(ViewClicked());
  Press(kLeft, g.shell.ViewZoneRects[0]);
  EXPECT_TRUE(ViewClicked());
  // The same places do nothing off the play screen.
  g.covers.NoticeText.clear();
  g.engine.ActionTimes = {};
  g.shell.GameMode = kModeDiary;
  Press(kLeft, g.shell.ViewZoneRects[0]);
  Press(kLeft, g.shell.MoveArrowRects[0]);
  EXPECT_FALSE(ViewClicked());
  EXPECT_FALSE(MoveAsked(0));
}

TEST_F(MouseTest, SkillButtonsNeedSkillPoints) {
  g.shell.GameMode = kModeInventory;
  g.shell.SoundOn = -1;
  g.rules.ActiveMember = 1;
  Press(kLeft, g.shell.SmallButtonRects[2]);
  EXPECT_TRUE(fake.audio.Lines("StartSound").empty());
  g.party.Party[1].SkillPoints = 2;
  Press(kLeft, g.shell.SmallButtonRects[2]);
  EXPECT_EQ(g.party.Party[1].SkillPoints, 1);
  EXPECT_EQ(g.party.Party[1].Thievery, 1);
}

TEST_F(MouseTest, MagicBookReadiesKnownSpellsAndUnreadiesOnSecondPress) {
  g.shell.GameMode = kModeMagicBook;
  g.shell.SoundOn = -1;
  g.data.Spells[kSpellStrikeOfLife].Known = -1;
  g.data.Spells[kSpellStrikeOfLife].ManaCost = 7;
  PartyMember& member = g.party.Party[0];
  Press(kLeft, g.shell.SpellScreenRects[5 + 4]);  // spell 5 is not known
  EXPECT_EQ(member.ReadiedSpell, -1);
  Press(kLeft, g.shell.SpellScreenRects[0]);  // a rune
  EXPECT_EQ(member.ReadiedSpell, -1);
  for (int i = 0; i < 50; ++i) fake.random.Push(0.5f);  // two draws for each of 25 sparks
  Press(kLeft, g.shell.SpellScreenRects[3 + 4]);
  EXPECT_EQ(member.ReadiedSpell, kSpellStrikeOfLife);
  EXPECT_EQ(g.screens.SpellZoom, 0.0f);
  EXPECT_EQ(g.screens.MagicScreenSparksUpper, 24);
  EXPECT_EQ(member.ReadiedSpellCost, 7);
  Press(kLeft, g.shell.SpellScreenRects[3 + 4]);
  EXPECT_EQ(member.ReadiedSpell, -1);
  EXPECT_EQ(g.screens.SpellZoom, -1.0f);
  EXPECT_EQ(member.ReadiedSpellCost, 0);
  std::vector<std::string> sounds;
  for (const RecordedCall& c : fake.audio.Calls("StartSound")) sounds.push_back(c.file);
  EXPECT_EQ(sounds, (std::vector<std::string>{"gui_spell.wav", "gui_wrong.wav"}));
}

TEST_F(MouseTest, ShopPortraitChoosesTheTrader) {
  g.shell.GameMode = kModeShop;
  fake.random.Push(0.5f);
  g.shell.SoundOn = -1;
  g.data.ShopSelection = 2;
  g.rules.TradePrice = 40;
  g.screens.ShopListHover = 1;
  Press(kLeft, g.shell.PortraitRects[1]);
  EXPECT_EQ(g.rules.ActiveMember, 1);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);
  EXPECT_EQ(g.screens.ShopListHover, 0);
  EXPECT_EQ(fake.audio.Lines("StartSound").size(), 1u);
}

TEST_F(MouseTest, RightButtonChoosesTheMemberOrCancelsTheSpell) {
  Press(kRight, g.shell.PortraitRects[3]);
  EXPECT_EQ(g.rules.ActiveMember, 3);
  g.spells.SpellTargetMember = -2;
  Press(kRight, g.shell.PortraitRects[3]);
  EXPECT_EQ(g.spells.SpellTargetMember, -2);  // the caster's own portrait keeps the request
  Press(kRight, 300, 100);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
  // Another member's portrait changes the caster, so the request is given up.
  g.spells.SpellTargetMember = -2;
  Press(kRight, g.shell.PortraitRects[1]);
  EXPECT_EQ(g.rules.ActiveMember, 1);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
}

TEST_F(MouseTest, MoveRecordsThePointerAndSetsHoversByScreen) {
  g.shell.GameMode = kModeMainMenu;
  Move(300.5f, 90.5f);
  EXPECT_EQ(g.shell.MouseX, 300);
  EXPECT_EQ(g.shell.MouseY, 90);
  EXPECT_EQ(HoveredButtons(), std::vector<int>{kButtonNewGame});
  Move(g.shell.ButtonRects[kButtonBackToGame].left, g.shell.ButtonRects[kButtonBackToGame].top);
  EXPECT_EQ(HoveredButtons(), std::vector<int>{kButtonBackToGame});
  // The credits screen's button lies under the main menu's credits button; only the shown screen's
  // ids change.
  g.shell.GameMode = kModeCredits;
  Move(320, 390);
  EXPECT_EQ(HoveredButtons(), (std::vector<int>{kButtonBackToGame, kButtonCreditsBack}));
  // While paused the pointer is still recorded, nothing else.
  g.shell.Paused = -1;
  Move(10, 10);
  EXPECT_EQ(g.shell.MouseX, 10);
  EXPECT_EQ(HoveredButtons(), (std::vector<int>{kButtonBackToGame, kButtonCreditsBack}));
}

TEST_F(MouseTest, PartyPanelHoversInPlayScreens) {
  Move(g.shell.PortraitBarRects[2]);
  EXPECT_EQ(g.shell.HoveredBarMember, 2);
  Move(g.shell.SideTabRects[3]);
  EXPECT_EQ(g.shell.HoveredBarMember, -1);
  EXPECT_EQ(g.screens.SideButtonHover, 4);
  Move(g.shell.PortraitRects[1]);
  EXPECT_EQ(g.screens.SideButtonHover, 0);
  EXPECT_EQ(g.covers.NoticeShown, -1);  // the member's status line
}

TEST_F(MouseTest, HoverHintGoesWhenNothingIsHoveredButATimedNoticeStays) {
  g.shell.GameMode = kModeMainMenu;
  g.covers.NoticeText = "hint ";
  g.covers.NoticeShown = -1;
  g.covers.NoticeStart = 5;
  Move(g.shell.ButtonRects[kButtonLoadList]);
  EXPECT_EQ(g.covers.NoticeShown, -1);
  Move(5, 5);
  EXPECT_EQ(g.covers.NoticeShown, 0);
  EXPECT_EQ(g.covers.NoticeText, "");
  EXPECT_EQ(g.covers.NoticeStart, 0);

  g.covers.NoticeText = "timed ";
  g.covers.NoticeShown = -1;
  g.covers.NoticeDuration = 900;
  Move(5, 5);
  EXPECT_EQ(g.covers.NoticeText, "timed ");
}

TEST_F(MouseTest, DialogueAnswersHoverOnAnyScreen) {
  g.shell.GameMode = kModeDialogue;
  g.covers.DialogueBoxShown = -1;
  g.covers.NoticeText = "hint ";
  g.covers.NoticeShown = -1;
  Move(g.shell.ButtonRects[kButtonFirstAnswer + 2]);
  EXPECT_EQ(HoveredButtons(), std::vector<int>{kButtonFirstAnswer + 2});
  EXPECT_EQ(g.covers.NoticeShown, -1);
}

TEST_F(MouseTest, ShopSlotsTellWhichColumnIsHovered) {
  g.shell.GameMode = kModeShop;
  Move(g.shell.SlotColumnRects[6]);
  EXPECT_EQ(g.screens.HoveredSlot, 6);
  EXPECT_EQ(g.screens.ShopListHover, 1);
  Move(g.shell.SlotColumnRects[1]);
  EXPECT_EQ(g.screens.HoveredSlot, 1);
  EXPECT_EQ(g.screens.ShopListHover, 0);
  g.screens.ShopListHover = 1;
  Move(5, 5);
  EXPECT_EQ(g.screens.HoveredSlot, -1);
  EXPECT_EQ(g.screens.ShopListHover, 1);  // off the slots it keeps its last column
}

TEST_F(MouseTest, ListRowsAndMagicIconsAreHovered) {
  g.shell.GameMode = kModeSaveList;
  Move(g.shell.SaveLineRects[5]);
  EXPECT_EQ(g.screens.SelectedSaveRow, 5);
  Move(5, 5);
  EXPECT_EQ(g.screens.SelectedSaveRow, -1);
  g.shell.GameMode = kModeMagicBook;
  Move(g.shell.SpellScreenRects[2]);
  EXPECT_EQ(g.screens.HoveredSpellRect, 2);
  Move(g.shell.SpellScreenRects[20]);
  EXPECT_EQ(g.screens.HoveredSpellRect, 20);
  Move(5, 500);
  EXPECT_EQ(g.screens.HoveredSpellRect, -1);
}

TEST_F(MouseTest, AutomapDragFollowsThePointerInsideTheView) {
  g.shell.GameMode = kModeMap;
  ScreenState& s = g.screens;
  s.AutomapOffsetX = 30;
  s.AutomapOffsetY = -20;
  Press(kLeft, 200, 200);
  EXPECT_EQ(g.shell.MapDragging, -1);
  Move(250, 180);
  EXPECT_EQ(s.AutomapOffsetX, 80);
  EXPECT_EQ(s.AutomapOffsetY, -40);
  Move(700, 100);  // outside the view: the map stays
  EXPECT_EQ(s.AutomapOffsetX, 80);
  Move(260, 180);
  EXPECT_EQ(s.AutomapOffsetX, 90);
  Release();
  EXPECT_EQ(g.shell.MapDragging, 0);
  EXPECT_EQ(g.shell.MapDragAnchorX, 0);
  Move(300, 300);
  EXPECT_EQ(s.AutomapOffsetX, 90);

  // An offset that has reached 10000 no longer follows; the other one still does.
  s.AutomapOffsetX = 10000;
  Press(kLeft, 200, 200);
  Move(210, 210);
  EXPECT_EQ(s.AutomapOffsetX, 10000);
  EXPECT_EQ(s.AutomapOffsetY, -30);
}

}  // namespace
