// The spell animation over the view and the portraits.
#pragma once

#include <cstdint>

// Layer -1: the parts over the view; 0: the parts over the frame and portraits.
void DrawSpellEffectFrame(int16_t Layer);
