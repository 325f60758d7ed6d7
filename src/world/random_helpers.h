// The shared random helpers on the platform's uniform generator.
#pragma once

#include <cstdint>

// Uniform from Min up to (not quite) Max; Min when both are equal.
float RandomRange(int16_t Min, int16_t Max);
// Fills the pause sparkles' table: per entry the radius draw, then the drift draw.
void InitRandomTable();
