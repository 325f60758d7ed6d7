// Hand, body slots and backpack: the slot rules, bonuses on equip, story gifts, coins, random
// groups and variants, packing, and the shop's trade slots.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "rules/hand_and_backpack.h"
#include "rules_fixture.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"

namespace {

// The image number the constructor puts in both GuiImages[kGuiCursor1] and HandItem. An empty hand
// shows this value in HandItem, so no test here uses 77 as an item.
constexpr int16_t kCursor = 77;

// Fixture for clicks on the character screen. It starts with an empty hand and member 1 active, so
// ClickCharacterSlot acts on the member the tests read back with Member(1) or MakeMember(1).
// Positions 0 to 3 are the visible backpack window and slots 4 to 11 are the body.
class HandAndBackpackTest : public RulesTest {
 protected:
  HandAndBackpackTest() {
    g.shell.GuiImages[kGuiCursor1] = kCursor;
    g.rules.HandItem = kCursor;
    g.rules.ActiveMember = 1;
    // Item n of 1 to 40 has class n - 1 (classes 0 to 39); the bonus items keep their classes.
    for (int16_t n = 1; n <= 40; ++n) Item(n).Class = n - 1;
    Item(65).Class = 10;  // rings with bonuses: pierce 10, and pierce 15 slash 5
    Item(66).Class = 10;
  }
  // Puts an item straight into the hand without taking it from a slot, overwriting whatever was
  // there. The flag is -1 for a held item and 0 for none, and the checks compare against exactly
  // these values.
  static void Hold(int16_t item) {
    g.rules.HandItem = item;
    g.rules.HandHoldsItem = -1;
  }
  // Checks the flag and the picture together: after an item is put down, HandItem must be the
  // cursor image again, not the old item number.
  static bool HandEmpty() { return g.rules.HandHoldsItem == 0 && g.rules.HandItem == kCursor; }
  // Inverse of the numbering set up in the constructor, so it holds for classes 0 to 39: class 15
  // gives item 16.
  static int16_t ItemOfClass(int16_t c) { return c + 1; }
  // Maps a body slot number to the field behind it, from 4 for the helm to 11 for the boots. The
  // list must stay in slot order, and any other number would index outside the array.
  static int16_t& Field(PartyMember& m, int16_t slot) {
    int16_t* fields[] = {&m.Helm, &m.Necklace, &m.Armour, &m.Weapon, &m.Shield, &m.Ring1, &m.Ring2, &m.Boots};
    return *fields[slot - 4];
  }
};

// The window shows four backpack slots starting at BackpackScroll. With a scroll of 13, positions
// 0 and 1 are slots 13 and 14, and positions 2 and 3 go round to slots 0 and 1.
TEST_F(HandAndBackpackTest, BackpackWindowWrapsPastSlot14) {
  PartyMember& m = Member(1);
  m.BackpackScroll = 13;
  m.Backpack[13] = 5, m.Backpack[14] = 6, m.Backpack[0] = 7, m.Backpack[1] = 8;
  const std::vector<int16_t> expected = {5, 6, 7, 8};
  for (int16_t position = 0; position < 4; ++position) {
    ClickCharacterSlot(position);
    EXPECT_EQ(g.rules.HandItem, expected[position]);
    // The second click returns the item to the slot it came from, so the next position starts with
    // an empty hand and the backpack as it was.
    ClickCharacterSlot(position);  // and back again
    EXPECT_TRUE(HandEmpty());
  }
}

TEST_F(HandAndBackpackTest, BodySlotsTakeOnlyTheirClasses) {
  struct Case {
    int16_t slot;
    std::vector<int16_t> accepted;
  };
  // Each body slot with the item classes it accepts. The loops try classes 0 to 33 on every slot,
  // so a class missing from a list is checked as a refusal too.
  const std::vector<Case> cases = {
      {4, {15, 26, 28}}, {5, {11}}, {6, {12, 27}}, {7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30}},
      {8, {14}},         {9, {10}}, {10, {10}},    {11, {13}},
  };
  for (const Case& c : cases) {
    for (int16_t itemClass = 0; itemClass <= 33; ++itemClass) {
      SCOPED_TRACE(testing::Message() << "slot " << c.slot << " class " << itemClass);
      // A new member for each pair keeps the slot empty. An item left over from an accepted class
      // would turn the next click into an exchange and spoil the -1 check.
      PartyMember& m = MakeMember(1);
      // Face 0 and skills of 20 rule out the other grounds for refusal, the character's own limits
      // and the skill thresholds, so the class alone decides.
      m.Face = 0;
      m.Magic = m.Combat = 20;
      const int16_t item = ItemOfClass(itemClass);
      Hold(item);
      ClickCharacterSlot(c.slot);
      const bool fits = std::find(c.accepted.begin(), c.accepted.end(), itemClass) != c.accepted.end();
      EXPECT_EQ(Field(m, c.slot), fits ? item : -1);
      // A refused item must stay in the hand; losing it would destroy the item.
      EXPECT_EQ(HandEmpty(), fits);
    }
  }
}

TEST_F(HandAndBackpackTest, CharactersRefuseSomeItems) {
  struct Case {
    std::string name;
    int16_t face;
    int16_t slot;
    int16_t item;
    bool taken;
  };
  // Each item here has a class its slot accepts in the test above, so a false in the last column
  // comes from the face alone. Faces 2 and 9 also have accepted neighbours in the same slot, which
  // shows that the refusal covers single classes, not the whole slot.
  const std::vector<Case> cases = {
      {"face 2, helm of class 15", 2, 4, ItemOfClass(15), false},
      {"face 2, helm of class 26", 2, 4, ItemOfClass(26), true},
      {"face 2, helm of class 28", 2, 4, ItemOfClass(28), true},
      {"face 5, helm of class 15", 5, 4, ItemOfClass(15), false},
      {"face 5, necklace", 5, 5, ItemOfClass(11), false},
      {"face 2, armour of class 12", 2, 6, ItemOfClass(12), false},
      {"face 2, armour of class 27", 2, 6, ItemOfClass(27), true},
      {"face 4, magic item", 4, 7, ItemOfClass(30), false},
      {"face 9, bow", 9, 7, ItemOfClass(6), false},
      {"face 9, crossbow", 9, 7, ItemOfClass(7), false},
      {"face 9, throwing weapon", 9, 7, ItemOfClass(8), true},
      {"face 2, shield", 2, 8, ItemOfClass(14), false},
      {"face 5, boots", 5, 11, ItemOfClass(13), false},
      {"face 5, ring", 5, 9, ItemOfClass(10), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartyMember& m = MakeMember(1);
    m.Face = c.face;
    Hold(c.item);
    ClickCharacterSlot(c.slot);
    EXPECT_EQ(Field(m, c.slot), c.taken ? c.item : -1);
    EXPECT_EQ(g.rules.HandHoldsItem, c.taken ? 0 : -1);
  }
}

TEST_F(HandAndBackpackTest, SkillsGateSomeItems) {
  struct Case {
    int16_t item;
    int16_t slot;
    int16_t itemClass;
    int16_t PartyMember::*skill;
    int16_t needed;
  };
  // Item, slot, class to give it, the skill that counts and the lowest value that suffices. These
  // item numbers lie outside 1 to 40, so the loop has to set their class itself.
  const std::vector<Case> cases = {
      {141, 5, 11, &PartyMember::Wisdom, 15}, {93, 7, 30, &PartyMember::Magic, 10},
      {119, 7, 0, &PartyMember::Combat, 10},  {85, 7, 1, &PartyMember::Combat, 11},
      {84, 7, 2, &PartyMember::Combat, 10},
  };
  for (const Case& c : cases) {
    // Tries one below the threshold and the threshold itself. Item 85 needs 11 in Combat: 10
    // leaves the weapon slot at -1, 11 fills it.
    for (int16_t skill : {int16_t(c.needed - 1), c.needed}) {
      SCOPED_TRACE(testing::Message() << "item " << c.item << " skill " << skill);
      PartyMember& m = MakeMember(1);
      Item(c.item).Class = c.itemClass;
      m.*c.skill = skill;
      Hold(c.item);
      ClickCharacterSlot(c.slot);
      EXPECT_EQ(Field(m, c.slot), skill >= c.needed ? c.item : -1);
    }
  }
}

// The necklace is written into the field directly, because a face 5 member refuses one that is
// clicked on. The click must neither empty the slot nor put anything in the hand.
TEST_F(HandAndBackpackTest, AFace5MemberCannotTakeOffItsNecklace) {
  PartyMember& m = Member(1);
  m.Face = 5;
  m.Necklace = ItemOfClass(11);
  ClickCharacterSlot(5);
  EXPECT_EQ(m.Necklace, ItemOfClass(11));
  EXPECT_FALSE(g.rules.HandHoldsItem == -1);
}

TEST_F(HandAndBackpackTest, TwoHandedWeaponsAndShieldsExcludeEachOther) {
  PartyMember& m = Member(1);
  const int16_t twoHanded = ItemOfClass(3);
  const int16_t shield = ItemOfClass(14);
  // Param[6] set to 1 is what marks a weapon as two-handed.
  Item(twoHanded).Param[6] = 1;
  m.Shield = shield;
  Hold(twoHanded);
  ClickCharacterSlot(7);
  EXPECT_EQ(m.Weapon, -1);
  EXPECT_EQ(g.rules.HandItem, twoHanded);

  // The backpack serves as a shelf for the swap: the weapon goes to position 0, the shield comes
  // off and goes to position 1, then the weapon is picked up again and now fits the slot. After
  // that the shield is picked up and refused in its turn.
  ClickCharacterSlot(0);  // into the backpack
  ClickCharacterSlot(8);  // take the shield off
  EXPECT_EQ(g.rules.HandItem, shield);
  ClickCharacterSlot(1);
  ClickCharacterSlot(0);
  ClickCharacterSlot(7);
  EXPECT_EQ(m.Weapon, twoHanded);
  ClickCharacterSlot(1);
  ClickCharacterSlot(8);
  EXPECT_EQ(m.Shield, -1);
  EXPECT_EQ(g.rules.HandItem, shield);

  // The weapon is already worn when its mark changes, so the rule is read from the item at the
  // moment of the click and not remembered from when it was put on.
  Item(twoHanded).Param[6] = 0;  // a one-handed weapon lets the shield on
  ClickCharacterSlot(8);
  EXPECT_EQ(m.Shield, shield);
}

// Follows one resistance through an exchange. Ring 65 brings pierce to 10, and swapping in ring 66
// must give 10 - 10 + 15 = 15; a forgotten removal would leave 25.
TEST_F(HandAndBackpackTest, ExchangingRingsRemovesTheOldBonusBeforeAddingTheNew) {
  PartyMember& m = Member(1);
  Hold(65);
  ClickCharacterSlot(9);
  EXPECT_EQ(m.ResistPierce, 10);
  Hold(66);
  ClickCharacterSlot(9);
  EXPECT_EQ(m.Ring1, 66);
  EXPECT_EQ(g.rules.HandItem, 65);
  EXPECT_EQ(m.ResistPierce, 15);
  EXPECT_EQ(m.ResistSlash, 5);
  // Backpack slots carry no bonuses, so putting ring 65 away must not subtract its 10 a second
  // time.
  ClickCharacterSlot(2);  // the old ring goes into the backpack without a bonus
  EXPECT_EQ(m.ResistPierce, 15);
  ClickCharacterSlot(9);  // taking the worn ring off removes its bonus
  EXPECT_EQ(g.rules.HandItem, 66);
  EXPECT_EQ(m.ResistPierce, 0);
  EXPECT_EQ(m.ResistSlash, 0);
}

TEST_F(HandAndBackpackTest, EquippingRecomputesTheDerivedValues) {
  PartyMember& m = Member(1);
  const int16_t armour = ItemOfClass(12);
  // Param[0] is the armour's protection. It is added to the 2 this member has without armour,
  // giving 9, and taking the piece off must bring the value back to 2 at once.
  Item(armour).Param[0] = 7;
  Hold(armour);
  ClickCharacterSlot(6);
  EXPECT_FLOAT_EQ(m.ArmourClass, 2 + 7);
  ClickCharacterSlot(6);
  EXPECT_FLOAT_EQ(m.ArmourClass, 2);
}

// Tries an empty body slot and an empty backpack position. The -1 of an empty slot must not travel
// into the hand as if it were an item.
TEST_F(HandAndBackpackTest, EmptySlotWithEmptyHandDoesNothing) {
  ClickCharacterSlot(6);
  ClickCharacterSlot(0);
  EXPECT_TRUE(HandEmpty());
}

// Items from slots 1, 3 and 14 move to 0, 1 and 2, and the freed slots become -1. The scroll
// returns to 0 so that the window shows the packed items. Member 2 is not the active one: the
// argument decides whose backpack is packed.
TEST_F(HandAndBackpackTest, CompactBackpackKeepsTheOrder) {
  PartyMember& m = Member(2);
  m.Backpack[1] = 7;
  m.Backpack[3] = 9;
  m.Backpack[14] = 4;
  m.BackpackScroll = 6;
  CompactBackpack(2);
  EXPECT_EQ(m.Backpack[0], 7);
  EXPECT_EQ(m.Backpack[1], 9);
  EXPECT_EQ(m.Backpack[2], 4);
  for (int i = 3; i < kBackpackSlots; ++i) EXPECT_EQ(m.Backpack[i], -1) << i;
  EXPECT_EQ(m.BackpackScroll, 0);
}

TEST_F(HandAndBackpackTest, FullBackpacksAndStowing) {
  EXPECT_EQ(IsBackpackFull(0), 0);
  for (int16_t& slot : Member(0).Backpack) slot = 3;
  for (int16_t& slot : Member(1).Backpack) slot = 3;
  EXPECT_EQ(IsBackpackFull(0), -1);
  Member(3).Backpack[0] = 3;
  // Member 1 is asked first but is full, and so is member 0, so the item lands with member 2
  // although member 3 has room as well. The result is -1 when the item found a place and 0 when
  // all four backpacks are full.
  EXPECT_EQ(StowInPartyBackpacks(1, 12), -1);
  EXPECT_EQ(Member(2).Backpack[0], 12);  // the other members in slot order
  for (int16_t& slot : Member(2).Backpack) slot = 3;
  for (int16_t& slot : Member(3).Backpack) slot = 3;
  EXPECT_EQ(StowInPartyBackpacks(1, 12), 0);
}

TEST_F(HandAndBackpackTest, CoinsGiveMinimumUpToOneBelowMaximum) {
  struct Case {
    int16_t min, max;
    float draw;
    int32_t amount;
  };
  // The draw is scaled over max - min and the fraction dropped. For 10 to 20 a draw of 0 gives 10
  // and the largest draw below 1 gives 19, so 20 itself is not reached. Equal limits give that
  // amount.
  const std::vector<Case> cases = {
      {5, 6, 0.999f, 5}, {10, 20, 0.0f, 10}, {10, 20, 0.99999994f, 19}, {0, 100, 0.5f, 50}, {3, 3, 0.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " to " << c.max << " draw " << c.draw);
    // Starting from 7 shows that the coins are added to the gold and do not replace it.
    g.rules.PartyGold = 7;
    fake.random.Push(c.draw);
    FindCoins(c.min, c.max, 0);
    EXPECT_EQ(g.rules.PartyGold, 7 + c.amount);
  }
}

TEST_F(HandAndBackpackTest, RandomGroupsAndVariants) {
  for (int16_t k = 0; k < 10; ++k) Item(200).Param[k] = 100 + k;
  // A group has ten entries and the draw times ten picks one. 0.95 gives entry 9, and the largest
  // draw below 1 must also stay on 9 and not run on to 10.
  fake.random.Push({0.0f, 0.95f, 0.99999994f});
  EXPECT_EQ(PickFromItemGroup(200), 100);
  EXPECT_EQ(PickFromItemGroup(200), 109);
  EXPECT_EQ(PickFromItemGroup(200), 109);
  struct Case {
    int16_t item;
    float draw;
    int16_t variant;
  };
  // A variant item stands for four consecutive items starting at item * 4 - 102. Item 32 covers 26
  // to 29 and item 37 covers 46 to 49, where a draw of 0.75 picks the fourth.
  for (const Case& c :
       std::vector<Case>{{32, 0.0f, 26}, {32, 0.99999994f, 29}, {37, 0.0f, 46}, {37, 0.75f, 49}}) {
    fake.random.Push(c.draw);
    EXPECT_EQ(PickItemVariant(c.item), c.variant) << c.item;
  }
}

TEST_F(HandAndBackpackTest, GiftsResolveGroupsAgainAndAgainThenVariants) {
  Item(200).Class = kClassRandomGroup;
  Item(201).Class = kClassRandomGroup;
  Item(200).Param[5] = 201;
  Item(201).Param[2] = 33;  // a variant item
  Item(32).Class = 5;
  // The first draw takes entry 5 of group 200, which is group 201; the second takes entry 2 of
  // that, item 33; the third picks variant 2, item 32. The variant is drawn once: 32 is itself a
  // number PickItemVariant accepts, yet it is what arrives in the hand.
  fake.random.Push({0.5f, 0.2f, 0.5f});
  GiveItemToHand(200);
  EXPECT_EQ(fake.random.Remaining(), 0u);
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  EXPECT_EQ(g.rules.HandItem, 33 * 4 - 102 + 2);
}

TEST_F(HandAndBackpackTest, AnEmptyGroupDrawGivesNothing) {
  Item(200).Class = kClassRandomGroup;
  // The draw of 0.05 picks entry 0, and -1 there means the group has nothing to give.
  Item(200).Param[0] = -1;
  fake.random.Push(0.05f);
  GiveItemToHand(200);
  EXPECT_TRUE(HandEmpty());
}

TEST_F(HandAndBackpackTest, GiftedCoinsBecomeGold) {
  Item(210).Class = kClassCoins;
  // For an item of the coin class, Param[0] and Param[1] are the limits of the amount. 5 and 6
  // leave 5 as the sole result, whatever the draw.
  Item(210).Param[0] = 5;
  Item(210).Param[1] = 6;
  fake.random.Push(0.3f);
  GiveItemToHand(210);
  EXPECT_EQ(g.rules.PartyGold, 5);
  EXPECT_TRUE(HandEmpty());
}

// Adds a floor to drop things on: the party stands on cell 500, which exists and is empty.
// FloorItemLast is the index of the last item lying there, so -1 means none and 0 means one.
class GiftWithFullHandTest : public HandAndBackpackTest {
 protected:
  GiftWithFullHandTest() {
    g.engine.PartyCell = 500;
    g.engine.QuadrantMap = {0, 1, 2, 3};
    g.shell.MapCells[500].Exists = -1;
    g.shell.MapCells[500].FloorItemLast = -1;
  }
};

TEST_F(GiftWithFullHandTest, TheOldItemGoesDownAheadOfTheParty) {
  struct Case {
    int16_t facing;
    float draw;
    int16_t quarter;
  };
  // The facing selects a pair of quarters and the draw one of the two. Facing 0 uses quarters 1
  // and 0, and a draw of exactly 0.5 still falls to the first of them.
  const std::vector<Case> cases = {{0, 0.5f, 1}, {0, 0.6f, 0}, {1, 0.2f, 2}, {1, 0.9f, 3},
                                   {2, 0.1f, 1}, {2, 0.7f, 3}, {3, 0.3f, 0}, {3, 0.8f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " draw " << c.draw);
    MapCell& cell = g.shell.MapCells[500];
    cell.FloorItems.clear();
    cell.FloorItemLast = -1;
    g.engine.PartyFacing = c.facing;
    Hold(5);
    fake.random.Push({c.draw, 0.5f, 0.5f});  // the quarter, then the item's two offsets
    GiveItemToHand(6);
    EXPECT_EQ(fake.random.Remaining(), 0u);
    EXPECT_EQ(g.rules.HandItem, 6);
    // Stops the test if nothing was dropped, since the next lines would otherwise read the first
    // element of an empty vector.
    ASSERT_EQ(cell.FloorItemLast, 0);
    EXPECT_EQ(cell.FloorItems[0].Item, 5);
    EXPECT_EQ(cell.FloorItems[0].Spot, c.quarter);
  }
}

// If the old item cannot be put down, neither item may be lost: 5 stays in the hand and 6 goes
// into the active member's backpack. One draw is enough here, as no item reaches the floor to need
// offsets.
TEST_F(GiftWithFullHandTest, AFloorThatRefusesKeepsTheOldItemInHandAndStowsTheNew) {
  g.shell.MapCells[500].Kind = kCellDoorMark;
  Hold(5);
  fake.random.Push(0.1f);
  GiveItemToHand(6);
  EXPECT_EQ(g.rules.HandItem, 5);
  EXPECT_EQ(g.rules.HandHoldsItem, -1);
  EXPECT_EQ(Member(1).Backpack[0], 6);
  EXPECT_EQ(g.shell.MapCells[500].FloorItemLast, -1);
}

class TradeSlotTest : public HandAndBackpackTest {
 protected:
  TradeSlotTest() {
    g.data.ShopStock = {{20, 1}, {21, 2}, {22, 1}, {23, 5}, {24, 1}, {25, 1}};
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 6);
    // Any price other than -1 serves, so that clearing the selection visibly resets it.
    g.rules.TradePrice = 40;
  }
};

// Slots 4 to 7 are the visible stock rows. ShopSelection stores 15 plus the row, above the
// backpack's 0 to 14: slot 5 unscrolled is row 1, thus 16, and slot 4 with a scroll of 2 is row 2,
// thus 17. A second click on the selected row clears selection and price to -1.
TEST_F(TradeSlotTest, StockRowsSelectAndClear) {
  SelectTradeSlot(5);
  EXPECT_EQ(g.data.ShopSelection, 16);
  g.data.ShopScroll = 2;
  SelectTradeSlot(4);
  EXPECT_EQ(g.data.ShopSelection, 17);
  SelectTradeSlot(4);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);
}

// With three rows left, slot 7 means row 3, which does not exist, and the earlier selection must
// survive the click. Scrolled by 1, slot 6 is row 3 again, while slot 5 is the last valid row 2
// and gives 17.
TEST_F(TradeSlotTest, RowsPastTheEndOfTheStockAreIgnored) {
  g.data.ShopSelection = 15;
  ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 3);
  g.data.ShopStock.resize(3);
  SelectTradeSlot(7);
  EXPECT_EQ(g.data.ShopSelection, 15);
  // After purchases shrank a scrolled list, a visible row may lie past its end.
  g.data.ShopScroll = 1;
  SelectTradeSlot(6);
  EXPECT_EQ(g.data.ShopSelection, 15);
  SelectTradeSlot(5);
  EXPECT_EQ(g.data.ShopSelection, 17);
}

TEST_F(TradeSlotTest, BackpackSlotsSelectSellableItemsOnly) {
  PartyMember& m = Member(1);
  // With a scroll of 14, position 0 is slot 14, position 1 goes round to slot 0 and position 2 is
  // the empty slot 1. The selection holds the backpack slot, 14, not the position clicked.
  m.BackpackScroll = 14;
  m.Backpack[14] = 30;
  m.Backpack[0] = 31;
  Item(31).Price = -1;
  SelectTradeSlot(0);
  EXPECT_EQ(g.data.ShopSelection, 14);
  SelectTradeSlot(1);  // not for sale
  EXPECT_EQ(g.data.ShopSelection, 14);
  SelectTradeSlot(2);  // empty
  EXPECT_EQ(g.data.ShopSelection, 14);
  SelectTradeSlot(0);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);
}

TEST_F(HandAndBackpackTest, RefusalsAreToldInRedWithTheWrongSound) {
  FillStringTable();
  SoundOn();
  struct Case {
    int16_t face, slot, item;
    std::string text;
  };
  // Entry 42 answers a wrong class. Entry 43, with the character's name in front, answers a
  // character's own refusal, and 44 replaces it for the face 5 necklace.
  const std::vector<Case> cases = {
      {0, 4, ItemOfClass(10), "text 42 "},         {2, 4, ItemOfClass(15), "Linx text 43 "},
      {5, 11, ItemOfClass(13), "Mono text 43 "},   {4, 7, ItemOfClass(30), "Sha-Do-Buota text 43 "},
      {9, 7, ItemOfClass(6), "Badsales text 43 "}, {5, 5, ItemOfClass(11), "Mono text 44 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Drops the sounds of the previous case, so that the list checked below holds this refusal
    // alone.
    fake.audio.Clear();
    MakeMember(1).Face = c.face;
    Hold(c.item);
    ClickCharacterSlot(c.slot);
    EXPECT_EQ(g.covers.NoticeText, c.text);
    EXPECT_EQ(g.covers.NoticeColour, Rgb(255, 50, 50));
    EXPECT_EQ(g.covers.NoticeDuration, 950);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_wrong"});
  }
  Item(ItemOfClass(3)).Param[6] = 1;
  // The last case left a member with face 5, whose own refusals could come first. Face 0 leaves
  // the clash of shield and two-handed weapon as the reason, with entry 46 for the weapon and 47
  // for the shield.
  Member(1).Face = 0;
  Member(1).Shield = ItemOfClass(14);
  Hold(ItemOfClass(3));
  ClickCharacterSlot(7);
  EXPECT_EQ(g.covers.NoticeText, "text 46 ");
  Member(1).Shield = -1;
  Member(1).Weapon = ItemOfClass(3);
  Hold(ItemOfClass(14));
  ClickCharacterSlot(8);
  EXPECT_EQ(g.covers.NoticeText, "text 47 ");
}

// Picking up and putting down have different sounds, and their order in the list proves which
// click made which.
TEST_F(HandAndBackpackTest, MovesMakeTheirSounds) {
  SoundOn();
  Member(1).Backpack[0] = 5;
  ClickCharacterSlot(0);
  ClickCharacterSlot(1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_take", "gui_taked"}));
}

TEST_F(HandAndBackpackTest, CoinNoticesByAmount) {
  SoundOn();
  struct Case {
    int16_t min, max;
    std::string text;
  };
  // The ranges fix the amounts at 5, 1 and 0, whatever the draw. One coin has its own wording, and
  // finding none still sets a blank notice and plays the sound.
  for (const Case& c :
       std::vector<Case>{{5, 6, "Hmm, 5 coins...  "}, {1, 2, "Hmm, a coin...  "}, {0, 1, " "}}) {
    SCOPED_TRACE(c.text);
    g.covers.NoticeDuration = 0;
    fake.random.Push(0.5f);
    FindCoins(c.min, c.max, 4321);
    EXPECT_EQ(g.covers.NoticeText, c.text);
    EXPECT_EQ(g.covers.NoticeColour, 4321);
    EXPECT_EQ(g.covers.NoticeDuration, 1000);
  }
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_money", "gui_money", "gui_money"}));
}

TEST_F(HandAndBackpackTest, GiftsAreNamedInTheActiveMembersColour) {
  FillStringTable();
  g.shell.MemberColours[1] = 99;
  Item(7).Name = "Rusty key";
  GiveItemToHand(7);
  EXPECT_EQ(g.covers.NoticeText, "Rusty key  ");
  EXPECT_EQ(g.covers.NoticeColour, 99);
  Item(200).Class = kClassRandomGroup;
  Item(200).Param[0] = -1;
  g.covers.NoticeDuration = 0;
  // The first gift is still in the hand. Clearing the flag makes the hand count as empty, so the
  // second gift does not first try to put the old item on the floor.
  g.rules.HandHoldsItem = 0;
  fake.random.Push(0.0f);
  GiveItemToHand(200);
  EXPECT_EQ(g.covers.NoticeText, "text 50 ");
  EXPECT_EQ(g.covers.NoticeColour, 99);
}

// A price of -1 marks an item as not for sale. This notice uses a purer red and stays 1000, unlike
// the 950 of a refused slot.
TEST_F(HandAndBackpackTest, AnUnsellableItemIsRefusedInPureRed) {
  FillStringTable();
  SoundOn();
  Member(1).Backpack[0] = 31;
  Item(31).Price = -1;
  SelectTradeSlot(0);
  EXPECT_EQ(g.covers.NoticeText, "text 51 ");
  EXPECT_EQ(g.covers.NoticeColour, Rgb(255, 0, 0));
  EXPECT_EQ(g.covers.NoticeDuration, 1000);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_wrong"});
}

}  // namespace
