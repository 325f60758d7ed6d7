// The removal rule that every list of the game with a last index follows, checked through the
// procedure that removes from that list: the last element moves into the gap, and the last removal
// leaves the list empty with its last index -1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// List holds three elements that Key tells apart; Remove takes the element at an index out of it.
template <class T, class Key>
void ExpectRemovalMovesTheLastIntoTheGap(const std::vector<T>& list, const int16_t& upper,
                                         void (*remove)(int16_t), Key key) {
  ASSERT_EQ(list.size(), 3u);
  const auto first = key(list[0]);
  const auto second = key(list[1]);
  const auto last = key(list[2]);
  ASSERT_TRUE(first != second && second != last && first != last) << "the elements must differ";
  remove(0);
  ASSERT_EQ(upper, 1);
  EXPECT_EQ(key(list[0]), last);
  EXPECT_EQ(key(list[1]), second);
  remove(1);
  remove(0);
  EXPECT_EQ(upper, -1);
  EXPECT_TRUE(list.empty());
}
