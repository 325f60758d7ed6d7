// A running scenery or wall-object animation of the level in play.
#pragma once

#include <cstdint>

// Animation.Kind: what moves. Any kind but the wall object's moves the cell's scenery.
enum AnimationKind : int16_t { kAnimateWallObject = 0, kAnimateScenery = 1 };
// Animation.Mode: how its frames run; a door's leaf opens forward and closes backward.
enum AnimationMode : int16_t { kAnimationLoop = 0, kAnimationOnceForward = 1, kAnimationOnceBackward = 2 };

struct Animation {
  int16_t Cell = 0;
  int16_t Side = 0;         // 0 for a scenery object
  int16_t ObjectIndex = 0;  // 0 for a scenery object
  int32_t LastStepTick = 0;
  int16_t Mode = 0;  // 0 loop, 1 once forward, 2 once backward
  int16_t Kind = 0;  // 0 wall object, otherwise the cell's scenery
  int16_t Tag = 0;   // -1 when a door side must be switched at the end
};
