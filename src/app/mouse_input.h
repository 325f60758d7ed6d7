// The window's mouse events, dispatched to the screen shown by the table of screen modes; positions
// are frame pixels.
#pragma once

#include <cstdint>

void Form1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void Form1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void Form1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
