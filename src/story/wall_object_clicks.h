// The story's answers to clicks on wall objects.
#pragma once

#include <cstdint>

#include "world/story_requests.h"

namespace story {
// The answer to HandleWallObjectClick (world/story_requests.h).
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object);
}  // namespace story
