// The hot-spot rectangles of the frame and the one rule every hit test follows.
#pragma once

#include <cstdint>
#include <span>

#include "shell/screen_records.h"

// A pointer position in whole frame pixels.
struct FramePoint {
  int16_t x = 0;
  int16_t y = 0;
};

// Fills every rectangle table once at start-up.
void InitHotspotRects();

void SetRect(RECT& Rect, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
// Left and top edges are inside, right and bottom edges outside, so neighbours sharing an edge
// never both hold a point; an empty rectangle holds none.
bool PtInRect(const RECT& Rect, FramePoint Point);
// The lowest index whose rectangle holds the point, -1 when none does.
int16_t FirstHit(std::span<const RECT> Rects, FramePoint Point);
// The event's position rounded to whole pixels, halves to even.
FramePoint PointerPoint(float X, float Y);
