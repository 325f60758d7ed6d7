// What the item-slot screens (inventory and shop) draw alike: the hover frame around a slot and
// numbers centred under the slots.
#pragma once

#include <cstdint>
#include <string>

// The pale frame around the slot whose top-left is (X, Y); Size is 56 for a full slot, 25 for a
// ring slot.
void DrawSlotHoverFrame(int16_t X, int16_t Y, int16_t Size);
// Text in the bitmap font centred on CentreX, its first glyph at the nearest whole pixel.
void DrawCentredText(const std::string& Text, int16_t CentreX, int16_t Y, uint8_t Red, uint8_t Green,
                     uint8_t Blue);
