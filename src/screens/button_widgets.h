// The numbered screen buttons' hover glow, press flash and press animation.
#pragma once

#include <cstdint>

#include "world/requests.h"

// The glow of large main-menu button Index at (X, Y). Whether a button is drawn at all is its
// screen's rule (see ScreenButton::usable).
void DrawMenuButton(int16_t X, int16_t Y, int16_t Index);
// The glow of a small button at (X, Y).
void DrawSmallButton(int16_t X, int16_t Y, int16_t ButtonId, int16_t GlowSlot);
// A scroll arrow at (X, Y), drawn at 0.9 of the scale given; a scale of -1 mirrors it.
void DrawScrollArrow(int16_t X, int16_t Y, int16_t ButtonId, int16_t GlowSlot, float ScaleX, float ScaleY);
// One frame of button Id's press animation, with its glow in GlowSlot; a finished press runs the
// button's command.
void AnimateButtonClick(int16_t Id, int16_t GlowSlot);
// Exactly what a click on the button does: the owning screen animates the press and performs it.
// A key that stands for a button presses it this way.
void PressButton(int16_t Id);
// The click of a button whose command is carried out.
void Click();

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void ClearButtonStates();
}  // namespace screens
