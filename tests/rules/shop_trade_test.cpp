// Shop prices, buying and selling, and theft with its fine and confiscation.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "datafiles/shops.h"
#include "rules/shop_trade.h"
#include "rules_fixture.h"
#include "world/level_kinds.h"

namespace {

// Drives the shop rules through the shared state: a test sets the selection and the trade price,
// calls one rule, and reads back stock, backpacks, gold and notices. The active member is 1, so
// trades and thefts are made in that member's name. The stock is a vector with its last index kept
// beside it, and the two are set together through ResizeUpperList. In the theft tests a failed
// attempt closes the shop and saves it, so stock, markup and alertness are read only after Reopen;
// random draws are queued beforehand in the order the rules take them.
class ShopTradeTest : public RulesTest {
 protected:
  ShopTradeTest() {
    g.rules.ActiveMember = 1;
    g.data.ShopStock = {{20, 1}, {21, 3}, {22, 1}};
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 3);
  }
  static std::vector<int16_t> StockItems() {
    std::vector<int16_t> items;
    // The bound is the last valid index, so the loop includes it; an empty stock has the bound -1
    // and gives an empty list.
    for (int16_t row = 0; row <= g.data.ShopStockUpper; ++row) items.push_back(g.data.ShopStock[row].Item);
    return items;
  }
  static int16_t CountOf(int16_t item) {
    for (int16_t row = 0; row <= g.data.ShopStockUpper; ++row) {
      if (g.data.ShopStock[row].Item == item) return g.data.ShopStock[row].Count;
    }
    // An item with no row counts as 0, so a missing row and a row with count 0 look alike here;
    // tests that care about the row itself use StockItems or the bound.
    return 0;
  }
};

TEST_F(ShopTradeTest, PricesForBuyingAndSelling) {
  struct Case {
    int16_t base, markup, face;
    int32_t buying, selling;
  };
  // Buying adds the markup share to the base, and selling takes it off and pays three quarters.
  // Face 10 then moves the price a fifth in the party's favour: 120 falls to 96, 60 rises to 72.
  // The selling price is rounded before that fifth is added: 17.25 goes to 17, and 17 x 1.2 = 20.4
  // gives 20, where 23 x 0.9 = 20.7 would have given 21.
  const std::vector<Case> cases = {
      {100, 20, 0, 120, 60},
      {100, 20, 10, 96, 72},
      // The markup share 2.5 goes to 2: buying 27, selling 23 x 0.75 = 17.25.
      {25, 10, 0, 27, 17},
      {25, 10, 10, 22, 20},
      {0, 50, 0, 0, 0},
      {10, 0, 0, 10, 8},  // 7.5 goes to the even 8
      {30, 30, 0, 39, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << " markup " << c.markup << " face " << c.face);
    g.data.ShopMarkup = c.markup;
    Member(1).Face = c.face;
    EXPECT_EQ(ShopPrice(c.base, 1), c.buying);
    // The price is both returned and left in TradePrice, which is the amount ShopTransferItem
    // later moves.
    EXPECT_EQ(g.rules.TradePrice, c.buying);
    EXPECT_EQ(ShopPrice(c.base, 0), c.selling);
    EXPECT_EQ(g.rules.TradePrice, c.selling);
    EXPECT_EQ(ShopPrice(c.base, -1), c.buying);  // any non-zero value buys
  }
}

TEST_F(ShopTradeTest, SellingAStockedItemRaisesItsCount) {
  PartyMember& m = Member(1);
  m.Backpack[4] = 21;
  g.rules.PartyGold = 10;
  // Low selections are backpack slots, so 4 offers the item put in slot 4 above; 15 is the first
  // stock row and 16 the second, as the buying and theft tests use them.
  g.data.ShopSelection = 4;
  g.rules.TradePrice = 15;
  ShopTransferItem();
  EXPECT_EQ(m.Backpack[4], -1);
  // The gold moves by the stored TradePrice, 10 + 15 = 25; the item's own price is not worked out
  // again at the transfer.
  EXPECT_EQ(g.rules.PartyGold, 25);
  EXPECT_EQ(CountOf(21), 4);
  EXPECT_EQ(g.data.ShopStockUpper, 2);
  // A finished trade clears selection and price to -1, which is why a further trade in the same
  // test has to set the selection anew.
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);
}

// The shop's saved stock keeps each count in 16 bits: a count at the top stays there rather than
// turn round to a negative number.
TEST_F(ShopTradeTest, ACountAtItsTopStaysThere) {
  g.data.ShopStock[1].Count = INT16_MAX;
  Member(1).Backpack[4] = 21;
  g.data.ShopSelection = 4;
  g.rules.TradePrice = 15;
  ShopTransferItem();
  EXPECT_EQ(CountOf(21), INT16_MAX);
}

TEST_F(ShopTradeTest, SellingANewItemAddsARow) {
  Member(1).Backpack[0] = 40;
  g.data.ShopSelection = 0;
  g.rules.TradePrice = 5;
  ShopTransferItem();
  EXPECT_EQ(StockItems(), (std::vector<int16_t>{20, 21, 22, 40}));
  EXPECT_EQ(CountOf(40), 1);
}

TEST_F(ShopTradeTest, BuyingTheLastItemOfARowRemovesIt) {
  PartyMember& m = Member(1);
  // With slots 0 and 1 taken, the bought item must land in slot 2, the first free one, and the
  // next purchase in slot 3.
  m.Backpack[0] = 3;
  m.Backpack[1] = 3;
  g.rules.PartyGold = 100;
  g.data.ShopSelection = 15;
  g.rules.TradePrice = 30;
  ShopTransferItem();
  EXPECT_EQ(StockItems(), (std::vector<int16_t>{21, 22}));
  EXPECT_EQ(m.Backpack[2], 20);
  EXPECT_EQ(g.rules.PartyGold, 70);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);

  // Removing the row of item 20 moved the later rows down, so the same selection 15 now means item
  // 21.
  g.data.ShopSelection = 15;
  g.rules.TradePrice = 10;
  ShopTransferItem();  // one of three
  EXPECT_EQ(CountOf(21), 2);
  EXPECT_EQ(m.Backpack[3], 21);

  g.data.ShopStock = {{22, 1}};
  ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 1);
  g.data.ShopSelection = 15;
  ShopTransferItem();
  // Selling out the last row leaves the vector empty and the bound at -1, the pair that the loops
  // over the stock rely on.
  EXPECT_EQ(g.data.ShopStockUpper, -1);
  EXPECT_TRUE(g.data.ShopStock.empty());
}

// Member 1 is set up for a theft chance of 20 against a shop with no alertness. Selection 16 is
// the row of item 21, which has three pieces, so one successful theft lowers the count without
// removing the row. The temporary folder is needed because a failed theft saves the shop under its
// name.
class TheftTest : public ShopTradeTest {
 protected:
  TheftTest() {
    PartyMember& m = Member(1);
    m.Thievery = 10;
    m.Dexterity = 10;
    m.Level = 2;
    g.data.ShopAlertness = 0;
    g.data.ShopMarkup = 20;
    g.data.ShopSelection = 16;
    g.rules.TradePrice = 30;
    g.rules.PartyGold = 500;
    g.shell.AppPath = app.Path();
    g.data.ShopName = "pedlar";
  }
  // A failed theft ends the visit, and closing the shop saves its stock under keyed texts, one
  // draw a character.
  void ClosingKeys() {
    // Only the length of this text matters to the count of draws, and it grows with the shop's
    // name, so the name must be set before the call. These draws also have to be queued after
    // those of the theft itself, or the theft would take them as its roll, fine or confiscation.
    const std::string keyed = g.data.ShopName + ".tmp" + "Shop data for Velmorath -- J.O.V stuff";
    for (size_t i = 0; i < keyed.size(); ++i) fake.random.Push(0.42f);
  }
  // The closed shop as its next visit finds it: the stock, markup and vigilance it saved.
  static void Reopen() { LoadShopState(g.data.ShopName); }
  TempAppPath app;
};

TEST_F(TheftTest, ChanceTwentyLetsRollsUpToTwentySucceed) {
  struct Case {
    std::string name;
    float roll;
    int16_t helm;
    int16_t alertness;
    bool success;
  };
  // The roll is the whole part of the draw times 100, and a roll equal to the chance still
  // succeeds: 0.215 rolls 21 and fails against 20, while 0.3 rolls 30 and succeeds once the helm
  // has raised the chance to 30. Alertness 40 would take the chance below zero; it stops at 0, so
  // a roll of 0 still succeeds.
  const std::vector<Case> cases = {
      {"roll 20", 0.2f, -1, 0, true},
      // The roll is the whole part of the exact product: 0.21 as a Single is a little below 0.21.
      {"a draw just below 0.21 rolls 20", 0.21f, -1, 0, true},
      {"roll 21", 0.215f, -1, 0, false},
      {"helm 250 adds 10", 0.3f, 250, 0, true},
      {"helm 250, roll 31", 0.315f, 250, 0, false},
      {"vigilance 40 leaves chance 0: roll 0", 0.0f, -1, 40, true},
      {"vigilance 40 leaves chance 0: roll 1", 0.015f, -1, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A success takes a piece and a failure reloads the shop with raised alertness, so each case
    // sets its stock, selection and alertness afresh.
    g.data.ShopStock = {{20, 1}, {21, 3}, {22, 1}};
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 3);
    g.data.ShopSelection = 16;
    g.data.ShopAlertness = c.alertness;
    Member(1).Helm = c.helm;
    fake.random.Push(c.roll);
    if (!c.success) {
      // The 0.5 points the confiscation at the first ring, which nobody wears here, so no item
      // joins the stock and helm 250 stays on.
      fake.random.Push({0.0f, 0.5f});  // the fine and the confiscation roll
      ClosingKeys();
    }
    TryStealFromShop();
    // Nothing left in the queue shows that a success takes the roll alone, and a failure the roll,
    // the fine, the confiscation and one draw for each keyed character.
    EXPECT_EQ(fake.random.Remaining(), 0u);
    if (!c.success) Reopen();
    EXPECT_EQ(CountOf(21), c.success ? 2 : 3);
  }
}

TEST_F(TheftTest, SuccessGivesExperienceAndTheItem) {
  PartyMember& m = Member(1);
  m.Experience = 0;
  fake.random.Push(0.0f);
  TryStealFromShop();
  // Level 2: 2 x (20 + 100) = 240, a share of 40; the thief gains twice that.
  EXPECT_EQ(m.Experience, 80);
  EXPECT_EQ(m.Backpack[0], 21);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.rules.TradePrice, -1);
  EXPECT_EQ(g.rules.PartyGold, 500);
}

TEST_F(TheftTest, AStolenItemGoesToAnotherBackpackOrTheFloor) {
  for (int16_t& slot : Member(1).Backpack) slot = 3;
  // Member 0 is filled as well as the thief, so the item has to pass over both and reach member 2.
  for (int16_t& slot : Member(0).Backpack) slot = 3;
  fake.random.Push(0.0f);
  TryStealFromShop();
  EXPECT_EQ(Member(2).Backpack[0], 21);

  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    for (int16_t& item : Member(slot).Backpack) item = 3;
  }
  g.engine.PartyCell = 300;
  g.engine.QuadrantMap = {2, 0, 3, 1};
  MapCell& cell = g.shell.MapCells[300];
  cell.Exists = -1;
  cell.Kind = kCellDoorMark;  // a door mark takes it
  cell.FloorItemLast = -1;
  g.data.ShopSelection = 16;
  // The first draw lets the theft succeed; the two others are there for the drop on the floor,
  // which a theft into a backpack does not need.
  fake.random.Push({0.0f, 0.5f, 0.5f});
  TryStealFromShop();
  // The list's last index starts at -1 and is 0 after one item; the assertion stops the test
  // before an empty list is read.
  ASSERT_EQ(cell.FloorItemLast, 0);
  EXPECT_EQ(cell.FloorItems[0].Item, 21);
  EXPECT_EQ(cell.FloorItems[0].Spot, 2);
}

TEST_F(TheftTest, FailureRaisesThePricesAndFines) {
  struct Case {
    int32_t gold;
    float fineDraw;
    int32_t left;
  };
  // The fine is 100 plus the whole part of the draw times 50, so it runs from 100 to 149: 500 -
  // 149 = 351. A draw of 0.5 makes it 125, which takes exactly all of 125 gold and no more than
  // the 120 a poorer party has.
  for (const Case& c :
       std::vector<Case>{{500, 0.0f, 400}, {500, 0.99999994f, 351}, {120, 0.5f, 0}, {125, 0.5f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.gold << " gold, fine draw " << c.fineDraw);
    // The reopened shop of the case before has alertness 15 and markup 30, so both start values
    // are set again.
    g.data.ShopAlertness = 5;
    g.data.ShopMarkup = 20;
    g.rules.PartyGold = c.gold;
    fake.random.Push({0.99f, c.fineDraw, 0.0f});
    ClosingKeys();
    TryStealFromShop();
    Reopen();
    EXPECT_EQ(g.rules.PartyGold, c.left);
    EXPECT_EQ(g.data.ShopAlertness, 15);
    EXPECT_EQ(g.data.ShopMarkup, 30);
  }
}

// Vigilance and markup are kept in 16 bits in the shop's saved stock: near the top, a failed theft
// raises them to it and no further.
TEST_F(TheftTest, FailureRaisesThePricesNoFurtherThanTheirSixteenBits) {
  g.data.ShopAlertness = INT16_MAX - 3;
  g.data.ShopMarkup = INT16_MAX;
  fake.random.Push({0.99f, 0.0f, 0.0f});
  ClosingKeys();
  TryStealFromShop();
  Reopen();
  EXPECT_EQ(g.data.ShopAlertness, INT16_MAX);
  EXPECT_EQ(g.data.ShopMarkup, INT16_MAX);
}

TEST_F(TheftTest, ConfiscationBySlot) {
  struct Case {
    std::string name;
    float draw;
    int16_t PartyMember::*slot;
    int16_t item;
    bool taken;
  };
  // The draw times 8, cut to its whole part, picks the slot in the order listed: 0.8 gives 6, the
  // weapon, and 0.99 gives 7, the necklace. The spared cases show that a draw on such an item is
  // spent without another slot being tried.
  const std::vector<Case> cases = {
      {"helm", 0.0f, &PartyMember::Helm, 60, true},
      {"armour", 0.125f, &PartyMember::Armour, 61, true},
      {"boots", 0.25f, &PartyMember::Boots, 62, true},
      {"shield", 0.375f, &PartyMember::Shield, 63, true},
      {"first ring", 0.5f, &PartyMember::Ring1, 64, true},
      {"second ring", 0.625f, &PartyMember::Ring2, 65, true},
      {"weapon", 0.75f, &PartyMember::Weapon, 66, true},
      {"weapon 119 is spared", 0.75f, &PartyMember::Weapon, 119, false},
      {"an unsellable weapon is spared", 0.8f, &PartyMember::Weapon, 67, false},
      {"necklace", 0.875f, &PartyMember::Necklace, 68, true},
      {"necklace 78 is spared", 0.99f, &PartyMember::Necklace, 78, false},
      {"an empty slot gives nothing", 0.0f, &PartyMember::Helm, -1, false},
  };
  Item(67).Price = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.data.ShopStock = {{20, 1}, {21, 3}};
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, 2);
    g.data.ShopSelection = 16;
    // A fresh member wears nothing from the case before. The gold is not refilled: five fines of
    // 100 use up the 500, and the later cases still lose their items.
    PartyMember& m = MakeMember(1);
    m.*c.slot = c.item;
    fake.random.Push({0.99f, 0.0f, c.draw});
    ClosingKeys();
    TryStealFromShop();
    Reopen();
    EXPECT_EQ(m.*c.slot, c.taken ? -1 : c.item);
    EXPECT_EQ(g.data.ShopStockUpper, c.taken ? 2 : 1);
    if (c.taken) {
      EXPECT_EQ(CountOf(c.item), 1);
    }
  }
}

TEST_F(TheftTest, ConfiscationTakesTheBonusAwayBeforeRecomputing) {
  PartyMember& m = Member(1);
  // Armour 159 raises the armour class by a third and the resistances while worn.
  m.Armour = 159;
  m.ResistPierce = 10;
  m.ResistDeath = 25;
  m.Dexterity = 10;
  m.Thievery = 10;
  fake.random.Push({0.99f, 0.0f, 0.125f});
  ClosingKeys();
  TryStealFromShop();
  Reopen();
  EXPECT_EQ(m.Armour, -1);
  EXPECT_EQ(m.ResistPierce, 0);
  EXPECT_EQ(m.ResistDeath, 0);
  // Dexterity 10 gives 10 / 5 + 10 = 12. Recomputing with the armour still worn would leave its
  // extra third in the result.
  EXPECT_FLOAT_EQ(m.ArmourClass, 12);
  EXPECT_EQ(CountOf(159), 1);
}

TEST_F(TheftTest, AConfiscatedRingsBonusLeavesTheRecomputedValuesToo) {
  PartyMember& m = Member(1);
  m.Ring2 = 122;  // dexterity + 2 while worn
  // The ring is put on by assignment, which applies no bonus, so its 2 points are added to the
  // base of 10 by hand.
  m.Dexterity = 12;
  m.Thievery = 10;
  fake.random.Push({0.99f, 0.0f, 0.625f});
  ClosingKeys();
  TryStealFromShop();
  EXPECT_EQ(m.Dexterity, 10);
  EXPECT_FLOAT_EQ(m.ArmourClass, 10 / 5 + 10);
}

TEST_F(TheftTest, AFailedTheftIsFinedToldAndEndsTheVisit) {
  FillStringTable();
  SoundOn();
  Member(1).Helm = 60;
  fake.random.Push({0.99f, 0.0f, 0.0f});
  ClosingKeys();
  TryStealFromShop();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_money", "gui_wrong"}));
  // The string table holds its own indexes as text, so the notice tells which entry was used: 61
  // when an item was taken too, 60 for the fine alone.
  EXPECT_EQ(g.covers.NoticeText, "text 61 ");
  EXPECT_EQ(g.covers.NoticeColour, Rgb(255, 0, 0));
  EXPECT_EQ(g.covers.NoticeDuration, 1500);

  g.covers.NoticeDuration = 0;
  fake.random.Push({0.99f, 0.0f, 0.0f});  // nothing worn there: only the fine is told
  ClosingKeys();
  g.data.ShopSelection = 16;
  TryStealFromShop();
  EXPECT_EQ(g.covers.NoticeText, "text 60 ");
}

}  // namespace
