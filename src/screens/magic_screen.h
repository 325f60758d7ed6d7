// The magic book screen.
#pragma once

#include <array>
#include <cstdint>

#include "screens/screen.h"
#include "screens/screen_buttons.h"
#include "world/hotspot_rects.h"

// The book's four school runes (ids 0 to 3), then the icons of the spells (spell n is id n + 4):
// where the pointer finds each and where its frame, mask and zoom are drawn. Their hit rectangles go
// to SpellScreenRects, under their ids.
extern const std::array<ScreenButton, kSpellBookEntries> kSpellBookEntryButtons;
void SetSpellBookRects();

void DrawSpellBookBackground();
void DrawSpellBookButtons();
void ShowSpellInfo();
void DrawSpellBook();
// Sparks from the centre of the magic screen's rectangle Entry.
void SpawnRuneSparks(int16_t Entry);

// One frame of the screen, drawn in its order.
void MagicBookFrame();

// The magic book as the table of screen modes collects it.
extern const Screen kMagicBookScreen;
