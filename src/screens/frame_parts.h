// The pieces that many screens' frames share: the frame picture, shades and the black screen.
#pragma once

#include <cstdint>

// The frame picture over the whole window, in a colour, untinted, or in the story's frame tint.
void DrawFramePicture(int32_t colour);
void DrawFramePicture();
void DrawFramePictureInFrameTint();
// The frame picture tinted by red, green and blue.
void DrawFramePictureRgb(uint8_t red, uint8_t green, uint8_t blue);

// The one-pixel picture stretched over a rectangle in a colour.
void DrawShade(int16_t x, int16_t y, int16_t w, int16_t h, int32_t colour);
// Black over the whole window.
void DrawBlackScreen();
// Darkens everything around the view: the left border, the bottom and the top strip.
void ShadeAroundView();
// A translucent black of that alpha.
int32_t Veil(uint8_t alpha);
