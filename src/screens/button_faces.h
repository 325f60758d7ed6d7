// The parts of a screen's buttons that each screen draws itself: the captions of small buttons and
// the glow of the arrow buttons.
#pragma once

#include <cstdint>

// The caption row at source y Row of the caption sheet over a usable small button: yellow at rest,
// towards cyan while hovered, shifted right and a little smaller while pressed.
void DrawButtonCaption(int16_t X, int16_t Y, int16_t Row, int16_t GlowSlot);
// The same caption, grey and still, over a button that cannot be used now.
void DrawUnusableButtonCaption(int16_t X, int16_t Y, int16_t Row);
// While button ButtonId is under the pointer, string-table text TextNumber as its tooltip.
void ShowButtonTooltip(int16_t ButtonId, int16_t TextNumber);
// Steps the hover glow of an arrow button that its screen draws itself (up while hovered, down
// otherwise, 10 a frame) and gives the arrow's colour: red fading in with the glow, darker while
// pressed.
int32_t StepArrowGlow(int16_t ButtonId, int16_t GlowSlot);
