// Using belt items: the window onto the backpack, the two calls with the fade between them, every
// item by a table of the state before and after, the tests of life and of room to cast, and the
// fade's drawing.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/conditions.h"
#include "spell_fixture.h"
#include "spellcasting/belt_item_use.h"
#include "spellcasting/spell_numbers.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// Drives a belt item from the click to its effect. UseQuickSlotItem either finishes at once,
// leaving ItemUsePending at 0, or takes the item from the backpack and sets ItemUsePending to -1.
// DrawItemUseAnimation must then be called frame by frame, and its 26th frame applies the effect
// and sets ItemUsePending back to 0. Use wraps both steps for backpack place 1, so most tests set
// up the user, call Use and look at the shared state. Member 0 is the user throughout, and a time
// of -1 means that the effect is not running.
class BeltTest : public SpellTest {
 protected:
  BeltTest() {
    SoundOn();
    g.shell.GameMode = kModeInventory;
    Member(3).Face = 7;  // face 3 would double every potion
    for (int16_t& slot : User().Backpack) slot = -1;
    for (int16_t& sheet : g.shell.ItemPackageImages) sheet = Picture("items.plx");
    for (int16_t number = 0; number < 300; ++number) {
      ItemType& item = Item(number);
      item.Sheet = 1;
      item.Width = item.Height = 40;
    }
    // Books 2 to 25 teach spells 0 to 23, so book 5, used below, teaches spell 3.
    for (int16_t book = 2; book <= 25; ++book) Item(book).Param[0] = static_cast<int16_t>(book - 2);
    User().HasteTime = User().SlowTime = User().PoisonTime = User().BlessTime = -1;
    for (int32_t& time : User().ItemEffectTime) time = -1;
    // Drops whatever the set-up recorded, so that the tests count only the drawing that comes
    // after it.
    fake.graphics.Clear();
  }
  static PartyMember& User() { return Member(0); }
  static bool Has(int16_t code) {
    const PartyMember& m = User();
    // Only the first StatusEffectCount entries are looked at; what lies behind them in the array
    // does not count as an icon.
    return std::count(m.StatusEffects, m.StatusEffects + m.StatusEffectCount, code) > 0;
  }
  // Puts Item in belt slot 1 and uses it; the fade runs its 26 frames when the use starts.
  void Use(int16_t item) {
    User().Backpack[1] = item;
    UseQuickSlotItem(1);
    // An item that is refused or acts at once leaves ItemUsePending at 0 and no frame is drawn.
    // The limit of 26 also ends the loop if the fade should fail to finish.
    for (int frame = 0; frame < 26 && g.spells.ItemUsePending == -1; ++frame) DrawItemUseAnimation();
  }
};

TEST_F(BeltTest, TheBeltIsAWindowOntoTheBackpackThatWrapsRound) {
  User().BackpackScroll = 13;
  User().Backpack[1] = kItemMoonBerries;
  // Scroll 13 plus belt slot 3 is 16, which wraps round the 15 backpack places to place 1.
  UseQuickSlotItem(3);
  // The item leaves the backpack when the fade starts, not when its effect comes; ItemUseItem
  // remembers it in the meantime.
  EXPECT_EQ(User().Backpack[1], -1);
  EXPECT_EQ(g.spells.ItemUsePending, -1);
  EXPECT_EQ(g.spells.ItemUseItem, kItemMoonBerries);
  // The slot kept is the one on the belt, before scrolling is added.
  EXPECT_EQ(g.spells.ItemUseSlot, 3);
}

TEST_F(BeltTest, AnEmptySlotDoesNothing) {
  UseQuickSlotItem(0);
  EXPECT_EQ(g.spells.ItemUsePending, 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(BeltTest, TheFadeDrawsTwentySixFramesAndAppliesTheEffectInTheLast) {
  User().Mana = 10;
  User().Backpack[1] = kItemMoonBerries;
  UseQuickSlotItem(2 - 1);
  // Only the frames of the fade itself may be counted below.
  fake.graphics.Clear();
  for (int frame = 1; frame <= 26; ++frame) {
    // The check stands before the draw, so it also proves that 25 finished frames have not yet
    // given any mana.
    EXPECT_EQ(User().Mana, 10) << "still fading at frame " << frame;
    DrawItemUseAnimation();
  }
  EXPECT_EQ(User().Mana, 100);
  EXPECT_EQ(g.spells.ItemUsePending, 0);
  EXPECT_EQ(g.spells.ItemUseFade, 0);
  const std::vector<RecordedCall> draws = fake.graphics.Calls("DrawImageCellSized");
  ASSERT_EQ(draws.size(), 26u);
  EXPECT_EQ(draws.front().Line(), "DrawImageCellSized(items.plx, 388, 326, 40, 40, 0, 0, 40, 40, #FFFFFFFF)");
  // The alpha falls by 10 a frame from #FF: 255 at frame 1, 245 at frame 2 and 255 - 25 * 10 = 5
  // at frame 26. One more step would go below zero.
  EXPECT_EQ(draws.back().args.back().Show(), "#05FFFFFF");
}

TEST_F(BeltTest, ASpellBookTeachesItsSpellOrRaisesItsLevelWithARisingIcon) {
  g.data.Spells[kSpellStrikeOfLife] = SpellRecord{0, 0, 0, 10, 0};
  // The first book only marks the spell as known and leaves its level at 0; the two after it raise
  // the level to 1 and 2.
  Use(5);
  EXPECT_EQ(g.data.Spells[kSpellStrikeOfLife].Known, -1);
  EXPECT_EQ(g.data.Spells[kSpellStrikeOfLife].Level, 0);
  Use(5);
  Use(5);
  EXPECT_EQ(g.data.Spells[kSpellStrikeOfLife].Level, 2);
  const std::vector<RecordedCall> icons = fake.graphics.Calls("DrawImageCellF");
  ASSERT_EQ(icons.size(), 3u * 25u) << "the icon rises on every frame but the last";
  // The icon starts at #F5, which is 245, one fade step below the item's own 255. Its source
  // column 102 is 3 * 34, the place of spell 3 among cells 34 wide.
  EXPECT_EQ(icons.front().Line(),
            "DrawImageCellF(icons.plx, 388.7, 328.7, 1.02, 1.02, 102, 0, 34, 34, #F5FFFFFF)");
  EXPECT_EQ(g.spells.SpellEffectValue, 0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_spell", "gui_spell", "gui_spell"}));
}

// Nothing holds a spell's level to the byte a saved game keeps it in: a book of a known spell at
// 255 raises it to 256 and is spent like any other. At the top of its 16 bits the level stops there,
// where the field would wrap to -32768, and the book is spent all the same.
TEST_F(BeltTest, ABookRaisesItsSpellPastTheByteAndStopsAtTheTopOf16Bits) {
  for (const auto& [before, after] :
       {std::pair<int16_t, int16_t>{255, 256}, {32766, 32767}, {32767, 32767}}) {
    SCOPED_TRACE(before);
    fake.audio.Clear();
    // Known is already -1, so the book goes straight to raising the level.
    g.data.Spells[kSpellStrikeOfLife] = SpellRecord{-1, before, 0, 10, 0};
    Use(5);
    EXPECT_EQ(User().Backpack[1], -1);
    EXPECT_EQ(g.data.Spells[kSpellStrikeOfLife].Level, after);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_spell"}));
  }
}

TEST_F(BeltTest, EveryItemByItsEffect) {
  struct Case {
    int16_t item;
    const char* sound;
    // These are queued ahead of the filler draws, so that the item's own amount takes them first.
    std::vector<float> draws;
    std::function<void()> check;
    std::function<void()> before = [] {};  // what the case needs running before the use
  };
  // The inner lambda holds its own copy of h, because the check runs long after this call has
  // returned. As an example of the amounts, the small healing draught gives 39 for a draw of 0.5,
  // so 60 becomes 99; the crust of bread gives 3 and the ale 13 for the same draw.
  const auto health = [](float h) { return [h] { EXPECT_FLOAT_EQ(User().Health, h); }; };
  for (const Case& c : std::vector<Case>{
           {kItemSmallHealingDraught, "gui_drink", {0.5f}, health(99)},
           {kItemHealingDraught, "gui_drink", {0.0f}, health(100)},
           {kItemElixirOfLife, "gui_drink", {}, health(100)},
           {kItemBlackDraught, "gui_drink", {}, [] { EXPECT_LE(User().Health, 0); }},
           {kItemDraughtOfBlessing, "gui_drink", {}, [] { EXPECT_EQ(User().BlessTime, 30000); }},
           {kItemFoulDraught, "gui_drink", {}, [] { EXPECT_GE(User().PoisonTime, 0); }},
           {kItemAntidote, "gui_drink", {}, [] { EXPECT_EQ(User().PoisonTime, -1); }},
           {kItemManaDraught, "gui_drink", {0.5f}, [] { EXPECT_FLOAT_EQ(User().Mana, 82.5f); }},
           {kItemGlowDraught, "gui_drink", {}, [] { EXPECT_EQ(g.party.LightEffectTime, 50000); }},
           {180,
            "gui_drink",
            {},
            [] {
              EXPECT_EQ(User().HasteTime, -1);
              EXPECT_EQ(g.party.MonsterSenseTime, -1);
              EXPECT_GE(User().PoisonTime, 0);  // a clearing draught is no antidote
            },
            [] {
              // Both timers start now with their full time ahead of them, so a -1 afterwards is
              // the work of the draught and not of time running out.
              User().HasteTime = 40000;
              User().HasteStart = platform().Time->GetTickCount();
              g.party.MonsterSenseTime = 30000;
              g.party.MonsterSenseStart = platform().Time->GetTickCount();
            }},
           {kItemDraughtOfHaste, "gui_drink", {}, [] { EXPECT_EQ(User().HasteTime, 40000); }},
           {kItemDraughtOfSloth, "gui_drink", {}, [] { EXPECT_EQ(User().SlowTime, 60000); }},
           {kItemGarlicBulb, "gui_eat", {}, health(64)},
           {kItemCrustOfBread, "gui_eat", {0.5f}, health(63)},
           {kItemHoneyCake, "gui_eat", {}, [] { EXPECT_EQ(User().ItemEffectTime[3], 120000); }},
           {kItemFlaskOfAle, "gui_eat", {0.5f}, health(73)},
           {kItemSpoiledMeat, "gui_eat", {}, [] { EXPECT_GE(User().PoisonTime, 0); }},
           {kItemBundleOfHerbs, "gui_eat", {}, [] { EXPECT_EQ(User().ItemEffectTime[0], 38000); }},
           {kItemMoonBerries, "gui_eat", {}, [] { EXPECT_FLOAT_EQ(User().Mana, 100); }},
           {kItemDriedFish, "gui_eat", {}, [] { EXPECT_EQ(User().ItemEffectTime[1], 60000); }},
           {kItemTrailRation, "gui_eat", {}, [] { EXPECT_EQ(User().ItemEffectTime[2], 360000); }},
           {kItemHeartyStew, "gui_eat", {}, [] { EXPECT_FLOAT_EQ(User().MaxHealth, 105); }},
           {kItemScrollOfFarSight, "gui_spell", {}, [] { EXPECT_EQ(g.party.MapRevealTime, 30000); }},
           {kItemScrollOfBeastSense, "gui_spell", {}, [] { EXPECT_EQ(g.party.MonsterSenseTime, 30000); }}}) {
    SCOPED_TRACE(c.item);
    // The user starts hurt, short of mana and poisoned, so that healing, mana and the antidote
    // have something to change. Health 60 of 100 also lets the stronger healing items show that
    // they stop at the maximum.
    User().Health = 60;
    User().MaxHealth = 100;
    User().Mana = 30;
    User().PoisonTime = 3000;
    User().PoisonStrength = 2;
    // Icons of the case before must not pile up in the list.
    User().StatusEffectCount = 0;
    fake.audio.Clear();
    // Runs after the common state is set, so a case can put its own timers on top of it.
    c.before();
    for (float d : c.draws) fake.random.Push(d);
    // the rules' own draws (poison, drink) and the glow dots of the automap a map item opens
    for (int i = 0; i < 160; ++i) fake.random.Push(0.5f);
    Use(c.item);
    // Only the first sound is compared, since the effect may add others after it.
    EXPECT_EQ(Sounds().front(), c.sound);
    EXPECT_EQ(g.spells.ItemUsePending, 0);
    c.check();
    // The rules' own timers and conditions are theirs to test: reset what this case started.
    User().HasteTime = User().SlowTime = User().BlessTime = -1;
    for (int32_t& time : User().ItemEffectTime) time = -1;
    g.party.LightEffectTime = g.party.MapRevealTime = g.party.MonsterSenseTime = -1;
    while (fake.random.Remaining() > 0) platform().Rng->Rnd();
  }
}

TEST_F(BeltTest, ThePotencyOfFace3DoublesTheAmountsAndTimes) {
  // The face belongs to member 2 while member 0 drinks, so the bonus works for the whole party's
  // user and not just for its owner.
  Member(2).Face = 3;
  User().Health = 10;
  // A draw of 0.0 gives 28, which doubles to 56: 10 + 56 = 66. Haste doubles in the same way from
  // 40000 to 80000.
  fake.random.Push(0.0f);
  Use(kItemSmallHealingDraught);
  EXPECT_FLOAT_EQ(User().Health, 66) << "from 56";
  Use(kItemDraughtOfHaste);
  EXPECT_EQ(User().HasteTime, 80000);
}

TEST_F(BeltTest, HasteOnASlowedUserEndsTheSlowFirstAndNeverAddsASecondIcon) {
  User().SlowTime = 5000;
  // Code 9 is the icon of slowness and code 3 that of haste. The icon is added by hand because
  // setting SlowTime alone does not show one.
  AddCondition(0, 9);
  Use(kItemDraughtOfHaste);
  EXPECT_EQ(g.covers.NoticeText, "text75 ");
  EXPECT_FALSE(Has(9));
  EXPECT_TRUE(Has(3));
  // A second draught while haste is running must leave a single icon 3.
  Use(kItemDraughtOfHaste);
  EXPECT_EQ(std::count(User().StatusEffects, User().StatusEffects + User().StatusEffectCount, 3), 1);
  // The opposite direction: sloth takes away the haste time and its icon before its own icon
  // stands.
  Use(kItemDraughtOfSloth);
  EXPECT_FALSE(Has(3));
  EXPECT_TRUE(Has(9));
  EXPECT_EQ(User().HasteTime, -1);
}

TEST_F(BeltTest, FurtherEffectsShareOneIcon) {
  // The fish runs ItemEffectTime[1] and the ration ItemEffectTime[2], yet both show icon code 18,
  // which must appear once.
  Use(kItemDriedFish);
  Use(kItemTrailRation);
  EXPECT_EQ(std::count(User().StatusEffects, User().StatusEffects + User().StatusEffectCount, 18), 1);
}

TEST_F(BeltTest, TheDeadGetOnlyTheItemsThatActOnAnyone) {
  struct Case {
    int16_t item;
    bool spent;
    const char* notice;
    float health;
  };
  // One draw is enough: of these items only the bread takes it, for its 3 points.
  fake.random.Push(0.5f);
  for (const Case& c : std::vector<Case>{{kItemElixirOfLife, true, "", 100},
                                         {kItemCrustOfBread, true, "", 3},
                                         {kItemHealingDraught, true, "", 0},
                                         {kItemMoonBerries, true, "", 0},
                                         {kItemScrollOfFarSight, false, "text74 ", 0},
                                         {kItemScrollOfHurt, false, "text74 ", 0},
                                         {kItemScrollOfFireball, false, "text74 ", 0}}) {
    SCOPED_TRACE(c.item);
    // Set anew for each case, because the elixir brings the user back to 100 and the bread to 3.
    // The healing draught and the berries are spent on the dead without raising health, while the
    // scrolls are refused and stay.
    User().Health = 0;
    // A notice left by the case before would otherwise pass for this one's.
    g.covers.NoticeText.clear();
    g.covers.NoticeDuration = 0;
    Use(c.item);
    EXPECT_EQ(User().Backpack[1] == -1, c.spent);
    EXPECT_EQ(g.covers.NoticeText, c.notice);
    EXPECT_FLOAT_EQ(User().Health, c.health);
    EXPECT_EQ(g.spells.ItemUsePending, 0);
  }
}

TEST_F(BeltTest, AScrollCastIntoTheCellAheadNeedsAnOpenSide) {
  struct Case {
    int16_t wall, kind, item;
    bool cast;
  };
  // Wall -1 closes the side whatever its kind. With wall 0 the kind decides: plain is open, while
  // doors, even open ones, and opaque sides refuse the scroll. Death protection is not thrown
  // ahead, so it works in front of a wall.
  for (const Case& c : std::vector<Case>{{-1, kSidePlain, kItemScrollOfFireball, false},
                                         {0, kSideClosedDoor, kItemScrollOfStorm, false},
                                         {0, kSideOpaque, kItemScrollOfDeathTouch, false},
                                         {0, kSideOpenDoor, kItemGreatScrollOfFireball, false},
                                         {-1, kSidePlain, kItemScrollOfDeathProtection, true},
                                         {0, kSidePlain, kItemScrollOfIceBlast, true}}) {
    SCOPED_TRACE(c.item);
    // Clears the spell number and target request of the case before, which the last check would
    // take for a cast.
    g.spells = SpellState{};
    g.shell.GameMode = kModeInventory;
    g.covers.NoticeText.clear();
    g.covers.NoticeDuration = 0;
    CellSide& side = SideOf(g.engine.PartyCell, g.engine.PartyFacing);
    side.Wall = c.wall;
    side.Kind = c.kind;
    Draws();
    Use(c.item);
    EXPECT_EQ(User().Backpack[1] == -1, c.cast);
    EXPECT_EQ(g.covers.NoticeText, c.cast ? "" : "text55 ");
    // A cast shows in one of two ways: a spell number has been set, or a target is being asked
    // for.
    EXPECT_EQ(g.spells.CastSpellNumber != 0 || g.spells.SpellTargetMember != -1, c.cast);
    if (g.shell.GameMode == kModeSpellAnimation) EndSpellAnimation(0);
  }
}

TEST_F(BeltTest, AScrollOfFireballCastsAtTheFadesEndWithoutMana) {
  Draws();
  Use(kItemScrollOfFireball);
  // The last frame of the fade starts the spell itself, so the mode is already the spell's
  // animation when Use returns.
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
  EXPECT_EQ(g.spells.SpellEffectKind, kSpellFireball);
  EXPECT_EQ(g.spells.SpellEffectVariant, 2);
  EXPECT_EQ(g.spells.ItemUsePending, 0);
  EndSpellAnimation(-1);
  EXPECT_EQ(g.engine.ProjectilesUpper, 0);
  // An item's cast takes no mana, even once the animation has ended.
  EXPECT_EQ(User().Mana, 100);
}

TEST_F(BeltTest, AReadableItemStartsItsDialogueAndStaysUnlessItsReaderIsDead) {
  Item(120).Class = kClassReadable;
  Item(120).Param[0] = 7;
  User().Backpack[1] = 120;
  UseQuickSlotItem(1);
  EXPECT_EQ(User().Backpack[1], 120);
  // Reading has no fade: nothing is pending and the item was not taken out.
  EXPECT_EQ(g.spells.ItemUsePending, 0);
  User().Health = 0;
  UseQuickSlotItem(1);
  EXPECT_EQ(g.covers.NoticeText, "text74 ");
}

TEST_F(BeltTest, ANumberedReadableWithoutDialogueFallsToTheItemNumbers) {
  Item(kItemMoonBerries).Class = kClassReadableWhenNumbered;
  // A number of 0 means that there is no dialogue, so the item goes on to act as moon berries and
  // fills the mana.
  Item(kItemMoonBerries).Param[0] = 0;
  User().Mana = 1;
  Use(kItemMoonBerries);
  EXPECT_EQ(User().Mana, 100);
}

TEST_F(BeltTest, ADrinkMakesDrunkAndAlsoActsByItsNumber) {
  Item(kItemManaDraught).Class = kClassDrink;
  Item(kItemManaDraught).Param[0] = 20;
  // Item 50 has no effect of its own here, which shows that the class alone is enough to make the
  // user drunk.
  Item(50).Class = kClassDrink;
  Item(50).Param[0] = 20;
  User().Mana = 10;
  fake.random.Push(0.0f);
  Use(kItemManaDraught);
  EXPECT_GE(User().DrunkTime, 0);
  // The draught still acts by its number and adds 30 to the 10 of mana.
  EXPECT_FLOAT_EQ(User().Mana, 40);
  // Sobered up, so that the next check can only pass through the second drink.
  User().DrunkTime = -1;
  Use(50);
  EXPECT_GE(User().DrunkTime, 0);
  EXPECT_EQ(Sounds().front(), "gui_drink");
}

TEST_F(BeltTest, AnItemTheBeltDoesNotKnowStaysWithNoSound) {
  Use(140);
  // An unknown number is turned away before anything is taken, played or faded.
  EXPECT_EQ(User().Backpack[1], 140);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(g.spells.ItemUsePending, 0);
}

}  // namespace
