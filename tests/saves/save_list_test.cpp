// The save list's order: the same as passes of neighbouring swaps give, ties included, and an end
// for dates and times that are not numbers.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "saves/save_list.h"

namespace {

// Passes over neighbouring pairs until one swaps nothing; a pair stays when the first is later by
// date, or of the same date and later or as late by time. It never ends on a value that is not a
// number, so the cases with one are checked on their own below.
void ExchangeSort(std::vector<SaveListEntry>& list) {
  const auto stays = [](const SaveListEntry& a, const SaveListEntry& b) {
    return a.SaveDate > b.SaveDate || (a.SaveDate == b.SaveDate && a.SaveTime >= b.SaveTime);
  };
  for (bool swapped = list.size() > 1; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      if (stays(list[i], list[i + 1])) continue;
      std::swap(list[i], list[i + 1]);
      swapped = true;
    }
  }
}

std::vector<int16_t> Slots(const std::vector<SaveListEntry>& list) {
  std::vector<int16_t> slots;
  for (const SaveListEntry& e : list) slots.push_back(e.Slot);
  return slots;
}

SaveListEntry At(int16_t slot, double date, double time) { return {"", date, time, slot}; }

TEST(SaveListOrderTest, TheSortGivesWhatTheExchangeSortGaveWithManyTies) {
  std::mt19937 draws(20261217);
  // Few days and few times: most entries share a date, many a moment; zero of either sign too.
  const std::vector<double> dates = {46370, 46371, 46372, 0.0, -0.0};
  const std::vector<double> times = {0.25, 0.5, 0.75, 0.0, -0.0};
  for (int round = 0; round < 500; ++round) {
    std::vector<SaveListEntry> list;
    const size_t n = draws() % 40;
    for (size_t i = 0; i < n; ++i) {
      list.push_back(
          At(static_cast<int16_t>(i), dates[draws() % dates.size()], times[draws() % times.size()]));
    }
    std::vector<SaveListEntry> expected = list;
    ExchangeSort(expected);
    SortNewestFirst(list);
    ASSERT_EQ(Slots(list), Slots(expected)) << "round " << round;
  }
}

TEST(SaveListOrderTest, ADateOrTimeThatIsNoNumberSortsAsTheOldestAndTheSortEnds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<SaveListEntry> list = {At(0, nan, 0.5),  At(1, 46370, 0.5), At(2, 46370, nan), At(3, nan, nan),
                                     At(4, -inf, 0.1), At(5, 46371, 0.1), At(6, inf, 0.9)};
  SortNewestFirst(list);
  EXPECT_EQ(Slots(list), (std::vector<int16_t>{6, 5, 1, 2, 4, 0, 3}));
}

}  // namespace
