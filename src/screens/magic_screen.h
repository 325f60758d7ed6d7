// The magic book screen.
#pragma once

#include <cstdint>

#include "screens/screen.h"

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
