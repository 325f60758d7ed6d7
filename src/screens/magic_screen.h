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

// The inventory's magic book button: for a member who uses magic, and while no belt item is being
// used, the book opens without sparks or zoom, with the button sound.
void OpenMagicScreen();
// The book's back button: the inventory again, its backpack packed, with the button sound.
void CloseMagicScreen();
// One frame of the screen, drawn in its order.
void MagicBookFrame();

// The magic book as the table of screen modes collects it.
extern const Screen kMagicBookScreen;
