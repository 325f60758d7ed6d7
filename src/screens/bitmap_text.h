// Text drawn in the bitmap font, numbers in the digit strip and fitted item pictures.
#pragma once

#include <cstdint>
#include <string>

#include "world/requests.h"

// Draws glyph Glyph of the font table at (X, Y) at scale 1 and advances X past it.
void DrawGlyph(int16_t Glyph, int16_t& X, int16_t Y, int32_t Colour);
// Draws Text at (X, Y) on one line and advances X past it.
void DrawText(const std::string& Text, int16_t& X, int16_t Y, uint8_t Alpha, uint8_t Red, uint8_t Green,
              uint8_t Blue);
// How far DrawText moves X on for Text: the width of its glyphs.
int32_t TextWidth(const std::string& Text);
// Draws Value in the digit strip, its last digit ending at RightX.
void DrawNumber(int32_t Value, int16_t RightX, int16_t Y, uint8_t Red, uint8_t Green, uint8_t Blue);
// Draws the picture of item number Item centred on (X, Y); unless FullSize its longer side is at
// most 55 pixels. Dimmed draws it half transparent.
void DrawItemImage(int16_t X, int16_t Y, int16_t Item, int16_t FullSize, int16_t Dimmed);
// Draws Text word-wrapped from (Left, Top), 18 pixels per line and 4 per blank: a word goes to the
// next line when it would start a line at or beyond RightLimit less its width.
void DrawWrappedText(const std::string& Text, int16_t Left, int16_t Top, int16_t RightLimit, int32_t Colour);
// The number of lines on which DrawWrappedText draws glyphs of Text from Left; 0 for a text of
// blanks alone.
int16_t WrappedLineCount(const std::string& Text, int16_t Left, int16_t RightLimit);
