// The window's key events: the gates every key passes, the keys of every screen, then the key of the
// screen shown, by the table of screen modes.
#pragma once

#include <cstdint>

void Form1_KeyDown(int16_t KeyCode, int16_t Shift);
void Form1_KeyPress(int16_t KeyAscii);
