// The window's key events.
#pragma once

#include <cstdint>

void Form1_KeyDown(int16_t KeyCode, int16_t Shift);
void Form1_KeyPress(int16_t KeyAscii);
