// The screen tables: colours, screen images with their colour keys, and the bitmap font's glyph
// metrics; and the release of the pictures a level loaded.
#pragma once

#include <cstdint>

// FaceImages' entry after the fourteen portraits: the name strips, one 326 by 25 pixel row per face.
constexpr int16_t kFaceNamesImage = 14;

// Rebuilds the colour table; the nine light colours follow the light tint, halved while the light
// effect runs.
void BuildColourTable();
// Loads every screen image. A picture that cannot be loaded ends the game in order with a message.
void LoadImages();
// Reads data\font\fontm.bin; a missing or short file ends the game in order with a message.
void LoadFontMetrics();
// Frees the level's cached and single pictures and leaves each cache with its one spare entry.
void FreeLevelImages();
