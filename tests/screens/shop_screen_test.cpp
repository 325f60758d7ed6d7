// The shop: opening and closing it, what its table shows, when its buttons may be used, centred
// prices and gold, and the scrolling of the stock list.
#include <algorithm>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "datakit/shop_writer.h"
#include "screens/shop_screen.h"
#include "screens_fixture.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"

namespace {

using Lines = std::vector<std::string>;

// Fills the global state with a small shop and calls the shop's functions directly, then reads the
// recorded draws and the state they leave. DrawShopWares works out TradePrice from the selected
// item, and the button checks weigh that price against the gold, the backpack and the member's
// thievery. One selection number covers both columns, backpack places first and stock rows from 15
// on. The last test goes through files instead: OpenShop reads the shop and CloseShop writes its
// stock for the next visit.
class ShopScreenTest : public ScreensTest {
 protected:
  ShopScreenTest() {
    ItemTable(100, "ware", 30, 30);
    for (ItemType& item : g.data.Items) item.Param[9] = 100;  // the base price
    Texts({{29, "Leave"}, {30, "Steal"}, {31, "Trade"}});
    ActivateMember(0).Thievery = 2;
    // With no markup the price of a stock item is the plain base of 100.
    g.data.ShopMarkup = 0;
    Stock({20, 21, 22});
    g.rules.PartyGold = 500;
  }
  static PartyMember& Active() { return g.party.Party[0]; }
  static void Stock(const std::vector<int16_t>& items) {
    g.data.ShopStock.clear();
    for (int16_t item : items) g.data.ShopStock.push_back({item, 1});
    // ShopStockUpper is the index of the last row: three wares give 2, an empty stock gives -1.
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, items.size());
  }
  // The x of each glyph of the font drawn at row y.
  Lines GlyphsAt(int16_t y) {
    Lines xs;
    for (const RecordedCall& c : fake.graphics.Calls("DrawImageCell")) {
      // Argument 2 is y and 1 is x. The glyphs' places on a row stand for the printed number,
      // since each digit is one call.
      if (c.file == "fontmap.plx" && c.Int(2) == y) xs.push_back(std::to_string(c.Int(1)));
    }
    return xs;
  }
  bool Drew(const std::string& line) {
    const Lines lines = fake.graphics.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(ShopScreenTest, ButtonsAreUsableOnlyWhenTheTradeCanGoAhead) {
  struct Case {
    const char* name;
    int16_t selection, thievery;
    int32_t price, gold;
    bool fullBackpack;
    bool steal, trade;
  };
  // Selections 0 to 14 are backpack places, so 15 and 16 are stock rows 0 and 1. Buying and
  // stealing need a free place and buying also needs the gold; selling needs neither, as the last
  // case shows.
  const std::vector<Case> cases = {
      {"nothing selected", -1, 2, -1, 500, false, false, false},
      {"a stock item the party can pay", 15, 2, 100, 500, false, true, true},
      {"a stock item dearer than the gold", 15, 2, 600, 500, false, true, false},
      {"a stock item into a full backpack", 16, 2, 100, 500, true, true, false},
      {"a stock item for a member who cannot steal", 15, 0, 100, 500, false, false, true},
      {"a backpack item, backpack full and no gold", 3, 2, 80, 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.data.ShopSelection = c.selection;
    Active().Thievery = c.thievery;
    g.rules.TradePrice = c.price;
    g.rules.PartyGold = c.gold;
    // Item 5 in every place leaves no room; -1 marks an empty place.
    std::fill(std::begin(Active().Backpack), std::end(Active().Backpack),
              static_cast<int16_t>(c.fullBackpack ? 5 : -1));
    // The checks answer -1 for usable, as the other flags in the state do.
    EXPECT_EQ(ShopStealUsable() == -1, c.steal);
    EXPECT_EQ(ShopTradeUsable() == -1, c.trade);
    // Both buttons count as hovered, so a name missing from the notice can only mean that the
    // button is not usable. The notice is emptied because the last case may have left a name in
    // it.
    g.screens.ButtonHover[kButtonSteal] = g.screens.ButtonHover[kButtonTrade] = -1;
    g.covers.NoticeText.clear();
    DrawShopButtons();
    // An unusable button gets a mask over it and its label in dark grey; a usable one must get
    // neither.
    EXPECT_EQ(Drew("DrawImage(gui-menubuttonmasksmall.plx, 369, 269, 1, 1, #FFFFFFFF)"), !c.steal);
    EXPECT_EQ(Drew("DrawImageCell(gui-buttontext.plx, 368, 277, 1, 1, 0, 240, 99, 20, #FF323232)"), !c.steal);
    EXPECT_EQ(Drew("DrawImage(gui-menubuttonmasksmall.plx, 369, 318, 1, 1, #FFFFFFFF)"), !c.trade);
    EXPECT_EQ(Drew("DrawImageCell(gui-buttontext.plx, 368, 325, 1, 1, 0, 120, 99, 20, #FF323232)"), !c.trade);
    // A usable button names itself; the trade button's name is the last shown.
    EXPECT_EQ(g.covers.NoticeText, c.trade ? "Trade " : (c.steal ? "Steal " : ""));
    fake.graphics.Clear();
  }
}

TEST_F(ShopScreenTest, NumbersAreCentredUnderTheTable) {
  struct Case {
    int32_t gold;
    Lines xs;
  };
  // Digits are 8 pixels wide in the test font.
  const std::vector<Case> cases = {
      {0, {"281"}},
      {45, {"277", "285"}},
      {120, {"273", "281", "289"}},
  };
  for (const Case& c : cases) {
    g.rules.PartyGold = c.gold;
    DrawShopWares();
    // Row 354 holds the party's gold; the price stands at 319.
    EXPECT_EQ(GlyphsAt(354), c.xs) << c.gold;
    fake.graphics.Clear();
  }
}

TEST_F(ShopScreenTest, SelectedStockItemShowsItsPriceAndHighlightWhileInView) {
  g.data.ShopMarkup = 50;
  g.data.ShopSelection = 16;  // stock row 1
  DrawShopWares();
  // 100 plus a markup of 50 per cent. Drawing the table is what stores the price for the buttons.
  EXPECT_EQ(g.rules.TradePrice, 150);
  EXPECT_EQ(GlyphsAt(319), (Lines{"273", "281", "289"}));
  // Rows are 58 pixels apart from y 111, so row 1 is at 169.
  EXPECT_TRUE(Drew("DrawImage(gui-dot.plx, 154, 169, 56, 56, #B9285A28)"));
  fake.graphics.Clear();

  Stock({20, 21, 22, 23, 24, 25});
  g.data.ShopScroll = 2;  // row 1 scrolled out of view: the price stays, the highlight goes
  DrawShopWares();
  EXPECT_EQ(GlyphsAt(319).size(), 3u);
  // The highlight is drawn with this picture, so its absence means no row is marked.
  for (const RecordedCall& c : fake.graphics.Calls("DrawImage")) EXPECT_NE(c.file, "gui-dot.plx");
}

TEST_F(ShopScreenTest, SelectedBackpackItemSellsAndIsHighlightedInTheWrappedWindow) {
  Active().Backpack[0] = 30;
  Active().BackpackScroll = 13;  // rows show places 13, 14, 0 and 1
  // Place 0 is the third of the four rows shown, at y 111 + 2 x 58 = 227.
  g.data.ShopSelection = 0;
  DrawShopWares();
  EXPECT_EQ(g.rules.TradePrice, 75);  // selling pays three quarters
  EXPECT_TRUE(Drew("DrawImage(gui-dot.plx, 502, 227, 56, 56, #B9285A28)"));
  // A picture of 30 by 30 sits in the middle of its 56 pixel square: (56 - 30) / 2 = 13, hence 502
  // + 13 and 227 + 13.
  EXPECT_TRUE(Drew("DrawImageCellSized(package1.plx, 515, 240, 30, 30, 0, 0, 30, 30, #FFFFFFFF)"));
}

TEST_F(ShopScreenTest, StockColumnShowsOnlyTheRowsThereAre) {
  Stock({20, 21});
  DrawShopWares();
  const auto pictures = fake.graphics.Calls("DrawImageCellSized");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].Int(1), 167);
  // Row 1 at 169 plus the 13 pixel margin.
  EXPECT_EQ(pictures[1].Int(2), 182);
  fake.graphics.Clear();
  Stock({});
  g.rules.TradePrice = -1;
  // Stock rows are hovered as slots 4 and up, so this is row 0 of a stock that has none.
  g.screens.HoveredSlot = 4;
  DrawShopWares();
  DrawShopHoverFrame();
  EXPECT_TRUE(fake.graphics.Calls("DrawImageCellSized").empty());
  EXPECT_EQ(g.covers.NoticeShown, 0);  // an empty row names nothing, but is still outlined
  EXPECT_TRUE(Drew("DrawImage(gui-dot.plx, 154, 111, 56, 2, #55FFFFB4)"));
}

TEST_F(ShopScreenTest, HoverNamesTheWareAndIgnoresSlotsOfOtherScreens) {
  g.screens.HoveredSlot = 6;  // stock row 2
  DrawShopHoverFrame();
  EXPECT_EQ(g.covers.NoticeText, "ware22  ");
  // Draws also forgets the calls it returns, so the check below sees only what slot 11 causes.
  EXPECT_EQ(Draws().front(), "DrawImage(gui-dot.plx, 154, 227, 56, 2, #55FFFFB4)");
  g.screens.HoveredSlot = 11;  // left from the inventory's boots
  DrawShopHoverFrame();
  EXPECT_EQ(Draws(), Lines{});
}

TEST_F(ShopScreenTest, StockListScrollsOnlyWhileRowsAreHidden) {
  struct Case {
    // The first number is the index of the last row: 5 means six rows, of which four show, so the
    // list scrolls no further than 2.
    int16_t upper, from, step, to;
  };
  const std::vector<Case> cases = {
      {3, 0, 1, 0},  // four rows fit: no scrolling
      {5, 0, 1, 1}, {5, 2, 1, 2}, {5, 2, -1, 1}, {5, 0, -1, 0},
  };
  for (const Case& c : cases) {
    ResizeUpperList(g.data.ShopStock, g.data.ShopStockUpper, static_cast<size_t>(c.upper + 1));
    g.data.ShopScroll = c.from;
    ScrollShopList(c.step);
    EXPECT_EQ(g.data.ShopScroll, c.to) << c.upper << " " << c.from << " " << c.step;
  }
}

TEST_F(ShopScreenTest, OpeningStopsTheClockAndClosingSavesTheStockAndReturnsToPlay) {
  // Each stock entry is an item number and how many of it the shop has.
  app.Write("data/xdat/smithy.shp", datakit::BuildShopFile({{"name", "smithy"},
                                                            {"picture", "smith.plx"},
                                                            {"markup", 30},
                                                            {"alertness", 12},
                                                            {"stock", {{4, 2}, {5, 1}}}}));
  g.shell.GameMode = kModeDialogue;
  g.screens.HoveredSlot = 9;  // the boots of an inventory left before
  // An item in the middle of the backpack and a scrolled window, to show that opening moves the
  // item to the front and the window to the start.
  Active().Backpack[7] = 40;
  Active().BackpackScroll = 5;
  const int32_t opened = fake.clock.GetTickCount();
  OpenShop("smithy");
  EXPECT_EQ(g.shell.GameMode, kModeShop);
  EXPECT_EQ(g.shell.TimeFrozenSince, opened);
  EXPECT_EQ(g.screens.HoveredSlot, -1);
  EXPECT_EQ(Active().Backpack[0], 40);  // packed, shown from the first place
  EXPECT_EQ(Active().BackpackScroll, 0);
  EXPECT_EQ(g.data.ShopStockUpper, 1);

  // One fewer than the shop's file says, so that the next visit can tell the saved stock from the
  // original.
  g.data.ShopStock[0].Count = 1;
  // From here on the state is left as a visit in progress would leave it; closing has to reset it.
  g.data.ShopSelection = 15;
  g.rules.TradePrice = 90;
  g.data.ShopScroll = 1;
  g.story.SceneOverPlay = -1;  // opened from a dialogue over play
  g.story.FrameTint = {90, 90, 90};
  g.story.SceneSound = fake.audio.LoadSound("tavern.wav", 0, 0, 0);
  fake.clock.Advance(5000);
  const std::string keys = "smithy.tmpShop data for Velmorath -- J.O.V stuff";
  // One draw for each character of the text above, which begins with the name of the file being
  // written.
  for (size_t i = 0; i < keys.size(); ++i) fake.random.Push(0.42f);
  CloseShop();
  // The changed stock goes to a file of its own in the temp folder.
  EXPECT_TRUE(app.Exists("data/temp/smithy.tmp"));
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.TimeFrozenSince, -1);
  EXPECT_EQ(g.data.ShopStockUpper, -1);
  EXPECT_EQ(g.data.ShopImage, -1);
  EXPECT_EQ(g.data.ShopSelection, -1);
  EXPECT_EQ(g.data.ShopScroll, 0);
  EXPECT_EQ(g.rules.TradePrice, -1);
  EXPECT_EQ(g.data.ShopMarkup, 30);  // kept, as the name is
  EXPECT_EQ(g.data.ShopName, "smithy");
  EXPECT_EQ(g.story.SceneOverPlay, 0);
  EXPECT_EQ(g.story.SceneSound, -1);
  EXPECT_EQ(g.story.FrameTint.Red, 255);
  EXPECT_EQ(fake.audio.Lines("FreeSound").size(), 1u);
  const Lines live = fake.graphics.LiveImages();
  EXPECT_EQ(std::find(live.begin(), live.end(), "smith.plx"), live.end())
      << "the merchant's picture is freed";

  // The next visit finds the stock as it was left.
  OpenShop("smithy");
  ASSERT_EQ(g.data.ShopStockUpper, 1);
  // A count of 1 and not 2 proves that the saved stock is preferred to the shop's own file.
  EXPECT_EQ(g.data.ShopStock[0].Count, 1);
}

}  // namespace
