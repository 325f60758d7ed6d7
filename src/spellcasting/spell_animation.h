// The spell animation over the view and the portraits: its start, the frame step and its end.
#pragma once

#include <cstdint>

// Enters the spell animation of Kind (the spell number) and Variant with the world clock frozen,
// the particles of that kind laid out.
void StartSpellAnimation(int16_t Kind, int16_t Variant);
// The same, followed by the sound the spell's row gives the variant, if any.
void StartSpellAnimationWithSound(int16_t Kind, int16_t Variant);
// Layer -1: the parts over the view; 0: the parts over the frame and portraits.
void DrawSpellEffectFrame(int16_t Layer);
// Back to play; ApplyNow -1 first lets the cast that started the animation apply its spell.
void EndSpellAnimation(int16_t ApplyNow);
