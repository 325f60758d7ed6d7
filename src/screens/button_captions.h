// The captions and tooltips of the small screen buttons.
#pragma once

#include <cstdint>

void DrawButtonCaption(int16_t X, int16_t Y, int16_t Row, int16_t GlowSlot);
void DrawUnusableButtonCaption(int16_t X, int16_t Y, int16_t Row);
// While button ButtonId is under the pointer, string-table text TextNumber as its tooltip.
void ShowButtonTooltip(int16_t ButtonId, int16_t TextNumber);
