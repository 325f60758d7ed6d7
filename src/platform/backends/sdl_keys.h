// Translation of SDL keys, modifiers and mouse buttons into the codes the game's handlers expect:
// Windows virtual-key codes, the 1 Shift / 2 Ctrl / 4 Alt mask, buttons 1 left / 2 right / 4 middle.
#pragma once

#include <SDL.h>

#include <cstdint>

// 0 for keys the game has no code for.
int16_t VirtualKeyCode(const SDL_Keysym& key);
int16_t ShiftMask(Uint16 modifiers);
// The character Windows would send for a key that types no text (Enter, Esc, Backspace, Tab);
// 0 for every other key, whose characters arrive as text input.
int16_t ControlCharacter(const SDL_Keysym& key);
// 0 for buttons the game does not know (the side buttons).
int16_t MouseButtonCode(Uint8 button);
// The mask of the held buttons, as a move event reports them.
int16_t MouseButtonsHeld(Uint32 state);
