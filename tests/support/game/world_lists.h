// Every list of the world that grows and shrinks in play, by name, in one table: the check after
// each test holds each list with a last index to it, and the level change's test holds every list
// that the level owns to what a new game's start leaves. A list added to the world is added here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct WorldList {
  std::string Name;
  std::function<size_t()> Length;
  // The last index kept beside the list; none for a list without one.
  std::function<std::optional<int16_t>()> Upper;
  // Whether the last index agrees with the list; always, for a list without one.
  std::function<bool()> UpperAgrees;
  // Appends as many default entries, keeping the last index with the list.
  std::function<void(size_t)> Grow;
};

const std::vector<WorldList>& WorldLists();
