// Dense lists that the game keeps with a 16-bit last index ("upper", -1 when empty) beside them.
// Every write of such a last index goes through these helpers, so list and index never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// Whether upper == size() - 1, the one thing every holder of such a list must keep.
template <class T>
bool UpperListAgrees(const std::vector<T>& list, int16_t upper) {
  return static_cast<std::ptrdiff_t>(upper) + 1 == static_cast<std::ptrdiff_t>(list.size());
}

// Sizes the list to `count` elements (new ones value-initialised) and sets upper to count - 1. A
// count that a 16-bit last index cannot name is a fault of the caller's bounds.
template <class T>
void ResizeUpperList(std::vector<T>& list, int16_t& upper, size_t count) {
  if (count > size_t{32768}) throw std::length_error("a list with a 16-bit last index holds at most 32768");
  list.resize(count);
  upper = static_cast<int16_t>(static_cast<int32_t>(count) - 1);
}

// Replaces the whole list, as a loader does.
template <class T>
void AssignUpperList(std::vector<T>& list, int16_t& upper, std::vector<T> elements) {
  const size_t count = elements.size();
  list = std::move(elements);
  ResizeUpperList(list, upper, count);
}

// Empties the list: upper -1.
template <class T>
void ClearUpperList(std::vector<T>& list, int16_t& upper) {
  ResizeUpperList(list, upper, 0);
}

// Appends an element and keeps upper == size() - 1.
template <class T>
void AppendToUpperList(std::vector<T>& list, int16_t& upper, T element) {
  ResizeUpperList(list, upper, static_cast<size_t>(upper + 1) + 1);
  list[static_cast<size_t>(upper)] = std::move(element);
}

// Removes element `index` and closes the gap, keeping the order of the rest (for lists shown in
// order). An index outside the list does nothing.
template <class T>
void EraseFromUpperList(std::vector<T>& list, int16_t& upper, int16_t index) {
  if (index < 0 || index > upper) return;
  list.erase(list.begin() + index);
  ResizeUpperList(list, upper, static_cast<size_t>(upper));
}

// Removes element `index` by moving the last element into its place (order is not kept, as the
// game's lists never rely on it), and keeps upper == size() - 1. An index outside the list does
// nothing.
template <class T>
void RemoveFromUpperList(std::vector<T>& list, int16_t& upper, int16_t index) {
  if (index < 0 || index > upper) return;
  if (index != upper) list[static_cast<size_t>(index)] = std::move(list[static_cast<size_t>(upper)]);
  ResizeUpperList(list, upper, static_cast<size_t>(upper));
}
