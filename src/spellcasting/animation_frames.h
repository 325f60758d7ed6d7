// The frame steps of the spell animation kinds, and the drawing helpers they share.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/particle.h"

class GraphicsDevice;

// The spells on the party: the spell's icon over the members' rows.
void DrawPortraitSpellFrame();
void DrawHurtFrame();
void DrawFireballFrame();
void DrawIceBlastFrame();
void DrawDeathTouchFrame();
void DrawParalyseFrame();
void DrawNegateFrame();
void DrawStormFrame();
void DrawLightningFrame();
void DrawMagicMissileFrame();

// The layout of each kind's particles and sparks at the animation's start (see SpellAnimationRow).
void LayHurtParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayFireballParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayLightningParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayMagicMissileParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayIceBlastParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayStormParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayParalyseParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayDeathTouchParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayNegateParticle(Particle& p, int Index, int16_t Variant, int32_t Now);
void LayHurtSpark(Particle& spark, int Index, int16_t Variant);
void LayIceBlastSpark(Particle& spark, int Index, int16_t Variant);
void LayStormSpark(Particle& spark, int Index, int16_t Variant);
void LayNegateSpark(Particle& spark, int Index, int16_t Variant);

Particle& EffectParticle(int index);
Particle& EffectSpark(int index);
int32_t TickNow();
// Milliseconds since the start tick kept in particle 0.
int64_t ElapsedSinceStart();
// The time of day in seconds: shimmer and wobble follow it.
float TimeOfDay();
// A colour component of 0 to 255.
uint8_t Byte(int value);
// The view's light colours with each channel divided by its own divisor.
void TintView(float red, float green, float blue);
// Field + Step in double precision, stored back as a Single: the animations count their light
// levels, speeds and angles this way, and the frame on which a level passes a bound depends on it.
inline void Add(float& field, double step) { field = static_cast<float>(field + step); }
// Plays the stage sound once each time the stage changes.
void PlayStageSound(int16_t stage, const char* sound);
// The staging of the four-burst effects: a burst of ten particles joins at 250, 500 and 750 ms,
// each with the stage sound, the view flashes in the colour while the newest burst is young, and the
// effect ends after 2 s. The last particle in play, or -1 once the effect has ended.
int16_t StepFourBursts(int64_t elapsed, const char* sound, uint8_t red, uint8_t green, uint8_t blue);
