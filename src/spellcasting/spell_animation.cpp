// The spell animation: its start with every kind's particles, the frame entry that picks the kind
// and the layer, and the end that applies a spell on monsters and returns to play.
#include "spellcasting/spell_animation.h"

#include <algorithm>
#include <vector>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/screen_images.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/casting.h"
#include "spellcasting/spell_rows.h"
#include "world/game_modes.h"
#include "world/shade_colours.h"
#include "world/world.h"

namespace {

// R x Scale + Offset, kept as a Single.
float Spread(double scale, double offset) {
  return static_cast<float>(static_cast<double>(Rnd()) * scale + offset);
}
// floor(R x Count): a whole number from 0 to Count - 1.
float WholeDraw(int count) { return static_cast<float>(Floor<int32_t>(static_cast<double>(Rnd()) * count)); }

// The four points the bursts of the low Fireball and Lightning tiers start from, ten particles each.
void LayBurstParticle(Particle& p, int index, int32_t now) {
  static constexpr float kX[4] = {259, 421, 299, 435};
  static constexpr float kY[4] = {131, 177, 253, 285};
  p.X = kX[index / 10];
  p.Y = kY[index / 10];
  p.SpeedX = Spread(2, -1);
  p.SpeedY = Spread(-5, 0);
  p.Tick = now;
}

// The top tier of Fireball and Lightning: one bolt (particle 0) and its trail.
void LayBoltParticle(Particle& p, int index) {
  p.X = Spread(120, 300);
  p.Y = Spread(100, 150);
  p.SpeedX = 10;
  p.Scale = 0.02f;
  p.SpeedY = Spread(3.14, 0);
  p.Angle = Spread(0.12, -0.06);
  if (index == 0) {
    p.Angle = 0.06f;
    p.Scale = 1;
  }
}

// Whether the kind and variant come to an end by themselves: the variants a cast passes, but for
// a spell's endless one.
bool HasEnding(int16_t kind, int16_t variant) {
  if (!IsSpellNumber(kind) || variant < 0 || variant > 2) return false;
  return variant != SpellRowOf(kind).Animation.EndlessVariant;
}

void LaySparks(const SpellAnimationRow& animation, int16_t variant) {
  SpellState& s = g.spells;
  const int count = animation.Sparks;
  AssignUpperList(s.EffectSparks, s.EffectSparksUpper, std::vector<Particle>(static_cast<size_t>(count)));
  for (int j = 0; j < count; ++j) animation.LaySpark(s.EffectSparks[j], j, variant);
}

}  // namespace

void LayHurtParticle(Particle& p, int /*Index*/, int16_t /*Variant*/, int32_t Now) {
  p.X = Spread(100, 300);
  p.Y = Spread(200, 100);
  p.Angle = Spread(6.28, -3.14);
  p.SpeedX = Spread(0.02, -0.01);
  p.Tick = Now;
}

void LayFireballParticle(Particle& p, int Index, int16_t Variant, int32_t Now) {
  if (Variant == 2) {
    LayBoltParticle(p, Index);
  } else if (Variant == 1) {
    p.SpeedX = Spread(4, -2);
    p.SpeedY = Spread(4, -2);
    p.X = static_cast<float>(WholeDraw(20) + 5.0 * p.SpeedX + 356);
    p.Y = static_cast<float>(WholeDraw(20) + 5.0 * p.SpeedY + 178);
    p.Tick = Now;
    p.Scale = Index == 0 ? 1.0f : 0.02f;
  } else if (Variant == 0) {
    LayBurstParticle(p, Index, Now);
  }
}

void LayLightningParticle(Particle& p, int Index, int16_t Variant, int32_t Now) {
  if (Variant == 2) {
    LayBoltParticle(p, Index);
  } else if (Variant == 0 || Variant == 1) {
    LayBurstParticle(p, Index, Now);
  }
}

void LayMagicMissileParticle(Particle& p, int Index, int16_t /*Variant*/, int32_t /*Now*/) {
  p.X = Spread(300, 200);
  p.Y = Spread(200, 100);
  p.SpeedX = 5;
  p.SpeedY = Spread(3.14, 0);
  p.Angle = Spread(0.06, -0.03);
  if (Index == 0) p.Scale = 1;
  if (Index == 1) p.Scale = 0.02f;
}

void LayIceBlastParticle(Particle& p, int Index, int16_t /*Variant*/, int32_t Now) {
  p.X = Spread(kViewArea.Width, kViewArea.X);
  p.Y = Spread(kViewArea.Height, -50);
  p.SpeedY = Spread(1, -0.5);
  p.Tick = Index == 39 ? Now : 4;  // particle 39 keeps the time of the last flash
  p.Alpha = 0;
  p.Angle = Spread(3.14, 0);
  p.Scale = 1;
}

void LayStormParticle(Particle& p, int Index, int16_t /*Variant*/, int32_t Now) {
  p.X = Spread(568, 20);
  p.Y = Spread(40, 0);
  p.SpeedY = Spread(100, 39 - Index);
  p.SpeedX = Spread(0.016, -0.008);
  p.Alpha = Index == 4 ? 5 : 0;  // particle 4 holds the storm's strength step
  p.Angle = Spread(3.14, 0);
  p.Scale = 1;
  p.Tick = Now;
}

void LayParalyseParticle(Particle& p, int /*Index*/, int16_t /*Variant*/, int32_t /*Now*/) {
  p.X = Spread(568, 20);
  p.Y = Spread(kViewArea.Height, kViewArea.Y);
  p.Scale = 1;
  p.Angle = Spread(6.28, 0);
  p.SpeedX = Spread(0.016, -0.008);
}

void LayDeathTouchParticle(Particle& p, int /*Index*/, int16_t /*Variant*/, int32_t /*Now*/) {
  p.X = Spread(528, 40);
  p.Y = Spread(319, 64);
  p.Scale = 1;
  p.Alpha = RoundHalfEven<int16_t>(-static_cast<double>(Rnd()) * 255);  // a delay before it shows
}

void LayNegateParticle(Particle& p, int /*Index*/, int16_t /*Variant*/, int32_t /*Now*/) {
  p.Scale = 1;
  p.Angle = Spread(6.28, 0);
  p.SpeedX = Spread(0.016, -0.008);
}

// Each splat's drops start at its centre.
void LayHurtSpark(Particle& spark, int Index, int16_t /*Variant*/) {
  const Particle& splat = g.spells.EffectParticles[static_cast<size_t>(Index / 30)];
  spark.X = splat.X + 46;
  spark.Y = splat.Y + 46;
  spark.SpeedX = Spread(4, -2);
  spark.SpeedY = Spread(-4, 0);
}

void LayIceBlastSpark(Particle& spark, int /*Index*/, int16_t /*Variant*/) {
  spark.X = Spread(kViewArea.Width, kViewArea.X);
  spark.Y = Spread(kViewArea.Height, -50);
  spark.SpeedY = 1;
  spark.Tick = 4;
  spark.Angle = Spread(3.14, 0);
}

void LayStormSpark(Particle& spark, int /*Index*/, int16_t /*Variant*/) {
  spark.X = Spread(kViewArea.Width, kViewArea.X);
  spark.Y = Spread(kViewArea.Height, -50);
  spark.SpeedX = WholeDraw(5) + 5;
}

void LayNegateSpark(Particle& spark, int Index, int16_t Variant) {
  spark.Angle = Spread(6.28, 0);
  if (Variant == 1 && Index >= 60) spark.Angle = -spark.Angle;  // the second ring turns the other way
  spark.Scale = 1;
  spark.X = Spread(255, 0);
  spark.SpeedX = WholeDraw(5) + 5;
}

Particle& EffectParticle(int index) { return g.spells.EffectParticles[static_cast<size_t>(index)]; }
Particle& EffectSpark(int index) { return g.spells.EffectSparks[static_cast<size_t>(index)]; }
int32_t TickNow() { return platform().Time->GetTickCount(); }
int64_t ElapsedSinceStart() { return TickDiff(TickNow(), EffectParticle(0).Tick); }
float TimeOfDay() { return platform().Time->SecondsSinceMidnight(); }
uint8_t Byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

void TintView(float red, float green, float blue) {
  BuildColourTable();
  ComputeShadeColours(red, green, blue);
}

void PlayStageSound(int16_t stage, const char* sound) {
  if (g.spells.EffectSoundStage == stage) return;
  g.spells.EffectSoundStage = stage;
  PlaySound(sound, 0);
}

int16_t StepFourBursts(int64_t elapsed, const char* sound, uint8_t red, uint8_t green, uint8_t blue) {
  int16_t last = 9;
  if (elapsed > 250) last = 19;
  if (elapsed > 500) last = 29;
  if (elapsed > 750) last = 39;
  if (elapsed > 2000) {
    EndSpellAnimation(-1);
    return -1;
  }
  PlayStageSound(last, sound);
  const int16_t age = EffectParticle(last).Alpha;
  if (age < 155) FillView(Gfx().MakeColourArgb(Byte(155 - age), red, green, blue));
  return last;
}

void StartSpellAnimation(int16_t Kind, int16_t Variant) {
  SpellState& s = g.spells;
  s.SpellEffectStarted = -1;
  s.SpellEffectKind = Kind;
  s.SpellEffectVariant = Variant;
  g.shell.GameMode = kModeSpellAnimation;
  FreezeGameClock();
  const int32_t now = TickNow();
  // A kind that names no spell lays nothing out; its first frame ends it.
  static constexpr SpellAnimationRow kNoAnimation{};
  const SpellAnimationRow& animation = IsSpellNumber(Kind) ? SpellRowOf(Kind).Animation : kNoAnimation;
  for (int i = 0; i < kEffectParticles; ++i) {
    Particle& p = s.EffectParticles[static_cast<size_t>(i)];
    p = Particle{};
    if (animation.LayParticle != nullptr) animation.LayParticle(p, i, Variant, now);
  }
  LaySparks(animation, Variant);
}

void StartSpellAnimationWithSound(int16_t Kind, int16_t Variant) {
  StartSpellAnimation(Kind, Variant);
  const char* sound = SpellSound(Kind, Variant);
  if (*sound != '\0') PlaySound(sound, 0);
}

void DrawSpellEffectFrame(int16_t Layer) {
  const SpellState& s = g.spells;
  if (g.shell.GameMode == kModePlay) return;
  const int16_t kind = s.SpellEffectKind;
  if (!HasEnding(kind, s.SpellEffectVariant)) {
    // Nothing would ever end it: a spell on monsters is applied at once, anything else just ends.
    const bool deferred = IsSpellNumber(kind) && ActsOnMonsters(kind);
    if (!deferred) g.spells.SpellEffectStarted = 0;
    EndSpellAnimation(deferred ? -1 : 0);
    return;
  }
  // Spells on monsters play over the view (layer -1), the others over the portraits (layer 0).
  if (ActsOnMonsters(kind) != (Layer == -1)) return;
  SpellRowOf(kind).Animation.DrawFrame();
}

void EndSpellAnimation(int16_t ApplyNow) {
  SpellState& s = g.spells;
  if (ApplyNow == -1) CastSpell(s.PendingCastSource, s.PendingCastSpell);
  s.SpellEffectKind = 0;
  s.SpellEffectVariant = 0;
  s.EffectSoundStage = 0;
  ResumeGameClock();
  g.shell.GameMode = kModePlay;
  s.SpellTargetMember = -1;
  s.SpellEffectValue = 0;
  ClearUpperList(s.EffectSparks, s.EffectSparksUpper);
  s.EffectSparks.shrink_to_fit();
  BuildColourTable();
}
