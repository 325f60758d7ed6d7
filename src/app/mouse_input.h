// The window's mouse events, and each screen's own presses, moves and releases as the table of
// screen modes names them; positions are frame pixels.
#pragma once

#include <cstdint>

#include "world/hotspot_rects.h"

void Form1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void Form1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void Form1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

// Left presses of one screen, after the buttons are marked and the party panel had its turn.
void PressOnSaveList(FramePoint p);    // the load list
void PressOnSaveScreen(FramePoint p);  // the save list: its name field, then the list
void PressInPlay(FramePoint p);
void PressInInventory(FramePoint p);
void PressInMagicBook(FramePoint p);
void PressOnAutomap(FramePoint p);
void PressInShop(FramePoint p);
// Right presses.
void RightPressInPlay(FramePoint p);
void RightPressInInventory(FramePoint p);
// Pointer moves after the screen's buttons are lit; true when the move hovers something.
bool HoverOnSaveList(FramePoint p);
bool HoverInInventory(FramePoint p);
bool HoverInMagicBook(FramePoint p);
bool HoverOnAutomap(FramePoint p);
bool HoverInShop(FramePoint p);
// Releases: the ends of the drags.
void EndSaveListDrag();
void EndAutomapDrag();
