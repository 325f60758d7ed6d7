// The helpers that keep a list and its 16-bit last index together.
#include "core/upper_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The test framework builds a new fixture for each test, so every one starts from four elements
// and a last index of 3, whatever the test before it did.
struct UpperListTest : ::testing::Test {
  std::vector<std::string> list{"a", "b", "c", "d"};
  int16_t upper = 3;

  void ExpectList(const std::vector<std::string>& expected) {
    EXPECT_EQ(list, expected);
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping in
    // size_t.
    EXPECT_EQ(upper, static_cast<int16_t>(expected.size()) - 1);
    EXPECT_TRUE(UpperListAgrees(list, upper));
  }
};

TEST_F(UpperListTest, AgreementIsSizeMinusOne) {
  EXPECT_TRUE(UpperListAgrees(std::vector<int>{}, -1));
  EXPECT_FALSE(UpperListAgrees(std::vector<int>{}, 0));
  EXPECT_FALSE(UpperListAgrees(std::vector<int>(2), 0));
  EXPECT_TRUE(UpperListAgrees(std::vector<int>(2), 1));
}

TEST_F(UpperListTest, RemoveMovesTheLastIntoTheGapAndEraseKeepsTheOrder) {
  // "d" moves into the place of "b"; the erase that follows then shifts "d" and "c" down in order.
  RemoveFromUpperList(list, upper, 1);
  ExpectList({"a", "d", "c"});
  EraseFromUpperList(list, upper, 0);
  ExpectList({"d", "c"});
  // The last element removed leaves no moved copy behind.
  RemoveFromUpperList(list, upper, 1);
  ExpectList({"d"});
  RemoveFromUpperList(list, upper, 0);
  ExpectList({});
}

TEST_F(UpperListTest, AnIndexOutsideTheListRemovesNothing) {
  // With a last index of 3, -1 and 4 are the nearest misses on either side.
  for (int16_t index : {-1, 4, 200}) {
    RemoveFromUpperList(list, upper, index);
    EraseFromUpperList(list, upper, index);
  }
  ExpectList({"a", "b", "c", "d"});
}

// A list whose storage ran ahead of its last index is cut back to it before it grows.
TEST_F(UpperListTest, AppendGrowsFromTheLastIndex) {
  // Lowering the index alone puts "c" and "d" beyond the list's end, so "e" must land at index 2,
  // not 4.
  upper = 1;
  AppendToUpperList(list, upper, std::string("e"));
  ExpectList({"a", "b", "e"});
  ClearUpperList(list, upper);
  AppendToUpperList(list, upper, std::string("f"));
  ExpectList({"f"});
}

TEST_F(UpperListTest, AssignAndResizeSetTheLastIndexFromTheSize) {
  AssignUpperList(list, upper, {"x", "y"});
  ExpectList({"x", "y"});
  // Growth fills the new place with a default element, here an empty string.
  ResizeUpperList(list, upper, 3);
  ExpectList({"x", "y", ""});
  ClearUpperList(list, upper);
  ExpectList({});
}

TEST_F(UpperListTest, ASizeA16BitLastIndexCannotNameIsRefused) {
  std::vector<uint8_t> bytes;
  int16_t last = -1;
  // 32768 elements end at index 32767, the greatest an int16_t holds; one more would need 32768.
  ResizeUpperList(bytes, last, 32768);
  EXPECT_EQ(last, INT16_MAX);
  EXPECT_THROW(ResizeUpperList(bytes, last, 32769), std::length_error);
  // The refusal must come before either half changes, or list and index would disagree after the
  // throw.
  EXPECT_EQ(last, INT16_MAX);
  EXPECT_EQ(bytes.size(), 32768u);
}

}  // namespace
