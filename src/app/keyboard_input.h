// The window's key events, and each screen's own keys as the table of screen modes names them.
#pragma once

#include <cstdint>

void Form1_KeyDown(int16_t KeyCode, int16_t Shift);
void Form1_KeyPress(int16_t KeyAscii);

// A key of one screen, after the gates and the keys of every screen.
void SecondLogoKey(int16_t KeyCode, int16_t Shift);
void LogoKey(int16_t KeyCode, int16_t Shift);
void MainMenuKey(int16_t KeyCode, int16_t Shift);
void SaveListKey(int16_t KeyCode, int16_t Shift);  // the load list and the save list
void CreditsKey(int16_t KeyCode, int16_t Shift);
void PlayKey(int16_t KeyCode, int16_t Shift);
void InventoryKey(int16_t KeyCode, int16_t Shift);
void MagicBookKey(int16_t KeyCode, int16_t Shift);
void AutomapKey(int16_t KeyCode, int16_t Shift);
void DiaryKey(int16_t KeyCode, int16_t Shift);
void ShopKey(int16_t KeyCode, int16_t Shift);
