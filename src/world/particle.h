// One particle of a spell animation; the magic screen's rune sparks use the same record.
#pragma once

#include <cstdint>

// The fields mean different things per animation kind: the animation that uses a particle says
// which field holds a counter, a light level or a start tick.
struct Particle {
  float X = 0;       // screen pixels of the 800 by 600 frame
  float Y = 0;       // screen pixels, down is positive
  float SpeedX = 0;  // pixels per frame; the frame counter on particle 0 of the portrait kinds
  float SpeedY = 0;
  float Angle = 0;    // radians, or a phase
  int16_t Alpha = 0;  // alpha or age
  int32_t Tick = 0;   // start tick, or a small step value
  int32_t Stage = 0;  // stage number, or a second tick
  float Scale = 0;    // drawing scale; the light level on particle 0 of a tinting kind
};
