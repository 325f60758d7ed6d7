// Shops: the shop file gives the first visit's values, the saved state every later one; state
// files are found only under their exact name.
#include "datafiles/shops.h"
#include "core/upper_list.h"

#include "datafiles_fixture.h"
#include "datakit/shop_writer.h"
#include "support/write_faults.h"

namespace {

class ShopsTest : public DataFilesTest {
 protected:
  ShopsTest() {
    g.data.Items = ItemsOfClasses({0, 1, 2, 3, 4, 5});
    app.Write("data/xdat/smithy.shp", datakit::BuildShopFile(kSmithy));
  }
  void KeysForOneSave(const std::string& name) {
    // One key goes to each character of the file name and of the heading text. For "smithy" that
    // is 10 for "smithy.tmp" plus 38 for the heading, 48 in all. The name is passed without its
    // extension.
    const size_t keys = (name + ".tmp").size() + std::string("Shop data for Velmorath -- J.O.V stuff").size();
    for (size_t i = 0; i < keys; ++i) fake.random.Push(0.42f);
  }
  // As a member with its own initializer this is ready before the constructor's body writes it
  // out. Each stock pair is an item number and a count, so {4, 2} is two pieces of item 4.
  const json kSmithy = {{"name", "smithy"},
                        {"picture", "smith.plx"},
                        {"markup", 30},
                        {"alertness", 12},
                        {"stock", {{4, 2}, {5, 1}}}};
};

TEST_F(ShopsTest, TheFirstVisitTakesTheShopFile) {
  LoadShop("  smithy ");
  EXPECT_EQ(g.data.ShopName, "smithy");
  EXPECT_EQ(fake.graphics.Lines("LoadImage"),
            (std::vector<std::string>{"LoadImage(\"" + app.Path() +
                                      "\\data\\obr\\scenes\\smith.plx\", #00000000)"}));
  EXPECT_EQ(g.data.ShopImage, 0);
  EXPECT_EQ(g.data.ShopMarkup, 30);
  EXPECT_EQ(g.data.ShopAlertness, 12);
  // The upper value is the last index, not a count: 1 means two entries, and -1 an empty list.
  ASSERT_EQ(g.data.ShopStockUpper, 1);
  EXPECT_EQ(g.data.ShopStock[0].Item, 4);
  EXPECT_EQ(g.data.ShopStock[0].Count, 2);
  EXPECT_EQ(g.data.ShopStock[1].Item, 5);
  EXPECT_TRUE(app.Exists("data/temp")) << "the temp folder is created when missing";
}

TEST_F(ShopsTest, AfterBuyingAndClosingTheShopReopensWithItsSavedStock) {
  LoadShop("smithy");
  g.data.ShopStock[0].Count = 1;
  g.data.ShopAlertness = 22;
  KeysForOneSave("smithy");
  SaveShopState(g.data.ShopName);
  // With the list emptied, the entries checked below can only come from the reload.
  ClearUpperList(g.data.ShopStock, g.data.ShopStockUpper);
  LoadShop("smithy");
  EXPECT_EQ(g.data.ShopMarkup, 30);
  EXPECT_EQ(g.data.ShopAlertness, 22);
  ASSERT_EQ(g.data.ShopStockUpper, 1);
  EXPECT_EQ(g.data.ShopStock[0].Count, 1);
  EXPECT_EQ(g.data.ShopStock[1].Count, 1);
}

TEST_F(ShopsTest, ASoldOutShopReopensWithoutWares) {
  // The state has no stock, while the shop file has two wares. An empty list with markup 31
  // instead of 30 shows that the state replaces the shop file's values and is not merged with
  // them.
  app.Write("data/temp/smithy.tmp", datakit::BuildShopStateFile({{"name", "smithy"}, {"markup", 31}}));
  LoadShop("smithy");
  EXPECT_EQ(g.data.ShopStockUpper, -1);
  EXPECT_TRUE(g.data.ShopStock.empty());
  EXPECT_EQ(g.data.ShopMarkup, 31);
}

TEST_F(ShopsTest, AStateFileOfAnotherLetterCaseIsNotFound) {
  // Markup 99 would give away that this file was taken for smithy's state.
  app.Write("data/temp/Smithy.tmp", datakit::BuildShopStateFile({{"name", "Smithy"}, {"markup", 99}}));
  LoadShop("smithy");
  EXPECT_EQ(g.data.ShopMarkup, 30);
  EXPECT_EQ(g.data.ShopStockUpper, 1);
}

TEST_F(ShopsTest, BytesAfterTheLastEntryAreIgnored) {
  std::vector<uint8_t> shop = datakit::BuildShopFile(kSmithy);
  shop.insert(shop.end(), {9, 9, 9});
  app.Write("data/xdat/smithy.shp", shop);
  std::vector<uint8_t> state = datakit::BuildShopStateFile({{"name", "smithy"}, {"stock", {{1, 7}}}});
  state.push_back(0xFF);
  app.Write("data/temp/smithy.tmp", state);
  LoadShop("smithy");
  ASSERT_EQ(g.data.ShopStockUpper, 0);
  EXPECT_EQ(g.data.ShopStock[0].Count, 7);
}

TEST_F(ShopsTest, SavingTwiceGivesTheSameFileApartFromTheKeys) {
  LoadShop("smithy");
  KeysForOneSave("smithy");
  SaveShopState("smithy");
  const std::vector<uint8_t> first = app.Read("data/temp/smithy.tmp");
  // The count is the same 48 as in KeysForOneSave, but the draws are 0.9 instead of 0.42, so the
  // two files must differ in their keys.
  const size_t keys =
      std::string("smithy.tmp").size() + std::string("Shop data for Velmorath -- J.O.V stuff").size();
  for (size_t i = 0; i < keys; ++i) fake.random.Push(0.9f);
  SaveShopState("smithy");
  const std::vector<uint8_t> second = app.Read("data/temp/smithy.tmp");
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
  // The numbers after the two texts are the same.
  EXPECT_TRUE(std::equal(first.end() - 14, first.end(), second.end() - 14));
  // Reading the second file back shows that the values do not depend on which keys were drawn.
  BinaryReader in(second);
  const ShopValues read = ReadShopStateFile(in, "smithy", g.data.Items.size());
  EXPECT_EQ(read.Markup, 30);
  EXPECT_EQ(read.Alertness, 12);
  ASSERT_EQ(read.Stock.size(), 2u);
  EXPECT_EQ(read.Stock[1].Item, 5);
}

TEST_F(ShopsTest, AStateThatCannotBeWrittenKeepsTheLastOneAndSaysSo) {
  LoadShop("smithy");
  KeysForOneSave("smithy");
  SaveShopState("smithy");
  const std::vector<uint8_t> last = app.Read("data/temp/smithy.tmp");
  // The changed count makes the new state differ from the saved one, so a write that got through
  // would show in the comparison with the last file.
  g.data.ShopStock[0].Count = 1;
  FailEachWriteStepInTurn(
      [&] {
        // Every attempt is a save of its own and needs its own keys.
        KeysForOneSave("smithy");
        try {
          SaveShopState("smithy");
        } catch (const ProgramEnd&) {
        }
      },
      [&](const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(fake.messages.Shown().back().text,
                  "The file smithy.tmp cannot be written: Input/output error.");
        EXPECT_EQ(app.Read("data/temp/smithy.tmp"), last);
        // A failed save must not leave a half-written file beside the old one either.
        EXPECT_EQ(ListNames(app.Native("data\\temp")), std::vector<std::string>{"smithy.tmp"});
      },
      true);
}

TEST_F(ShopsTest, TheStateIsWrittenWithRoundedKeysFromZeroToOneHundred) {
  LoadShop("smithy");
  const size_t keys =
      std::string("smithy.tmp").size() + std::string("Shop data for Velmorath -- J.O.V stuff").size();
  // 0.995 times 100 is 99.5, which rounds to 100; cutting the fraction off would give 99. The
  // zeros after it cover the lower end.
  fake.random.Push(0.995f);
  for (size_t i = 1; i < keys; ++i) fake.random.Push(0.0f);
  SaveShopState("smithy");
  BinaryReader in(app.Read("data/temp/smithy.tmp"));
  // The name's length comes first, then for each character its key and the character with the key
  // added: 10, 100, then 115 + 100 = 215 for the "s".
  EXPECT_EQ(in.I16(), 10);
  EXPECT_EQ(in.I16(), 100);
  EXPECT_EQ(in.I16(), 's' + 100);
}

}  // namespace
