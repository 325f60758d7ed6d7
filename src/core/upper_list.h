// Dense lists that the game keeps with a 16-bit last index ("upper", -1 when empty) beside them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Appends an element and keeps upper == size() - 1.
template <class T>
void AppendToUpperList(std::vector<T>& list, int16_t& upper, T element) {
  list.resize(static_cast<size_t>(upper + 1));
  list.push_back(std::move(element));
  ++upper;
}

// Removes element `index` by moving the last element into its place (order is not kept, as the
// game's lists never rely on it), and keeps upper == size() - 1. An index outside the list does
// nothing.
template <class T>
void RemoveFromUpperList(std::vector<T>& list, int16_t& upper, int16_t index) {
  if (index < 0 || index > upper) return;
  list[static_cast<size_t>(index)] = std::move(list[static_cast<size_t>(upper)]);
  --upper;
  list.resize(static_cast<size_t>(upper + 1));
}
