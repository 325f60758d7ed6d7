// The story's answers to clicks on wall objects.
#pragma once

#include <cstdint>

#include "world/story_requests.h"

// How long the text of a wall object's kind stays on the notice line.
inline constexpr int16_t kKindTextMilliseconds = 1000;
// The string-table text a wall object of Kind answers every click with; 0 for a kind that answers
// otherwise or not at all.
int16_t KindText(int16_t Kind);

namespace story {
// The answer to HandleWallObjectClick (world/story_requests.h).
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object);
}  // namespace story
