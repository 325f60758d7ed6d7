// The Hurt animation (three spinning splats spraying drops) and the three Fireball tiers (bursts
// with orange flashes, an imploding cloud, spinning fireballs), the upper two with a red glow.
#include <cstdint>

#include "core/numeric.h"
#include "engine/view.h"
#include "platform/devices.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_animation.h"
#include "world/world.h"

namespace {

// Draws one frame of the Hurt or Fireball animation per call, advancing the shared effect
// particles by a fixed step each time while elapsed time picks the stage. Particle fields are
// reused: Angle is a rotation in some effects and shrinking progress in others, SpeedY can hold a
// fade or a spin, and the Scale of particles 0 and 1 holds the glow and its step. Once
// EndSpellAnimation is called, the frame returns at once.
Particle& P(int i) { return EffectParticle(i); }
int32_t Alpha(int value) { return Gfx().MakeColourFromAlpha(Byte(value)); }

// SpeedY serves as the fade here: starting from 0, the splat is gone after 85 frames, and the cap
// keeps its alpha from going negative.
void ShowSplat(int k) {
  Particle& splat = P(k);
  Gfx().DrawImageRotatedF(g.shell.GuiImages[kGuiSplat], splat.X, splat.Y, 1, 1, 46, 46, splat.Angle,
                          Alpha(RoundHalfEven<int32_t>(255 - splat.SpeedY)));
  Add(splat.SpeedY, 3);
  if (splat.SpeedY > 255) splat.SpeedY = 255;
}

int32_t DropColour(int16_t variant) {
  switch (variant) {
    case 0:
      return Gfx().MakeColourRgb(255, 0, 0);
    case 1:
      return Gfx().MakeColourRgb(200, 150, 0);
    default:
      return Gfx().MakeColourRgb(0, 0, 255);
  }
}

// The age counter grows by 20 a frame; it stops at 255, which the flash no longer reads anyway.
void Age(Particle& p) { p.Alpha = static_cast<int16_t>(p.Alpha + 20 > 255 ? 255 : p.Alpha + 20); }

// Angle runs from 0 to 1 as the picture vanishes, so 0.25 draws at size 0.75. Callers cap it at 1
// first, or the size would turn negative.
void DrawShrinking(const Particle& p) {
  const float size = 1 - p.Angle;
  Gfx().DrawImageF(g.shell.MagicImages[1], p.X, p.Y, size, size, g.shell.NeutralTint);
}

// The red glow of the upper tiers: the light sinks in green and blue up to the peak and back.
void GlowRed(float upper, float peak) {
  Particle& level = P(0);
  Particle& step = P(1);
  // The tint shows only between 1 and upper, while the level itself may climb on to peak. With 1.4
  // and 3.0 the view is untinted between those levels and tinted again on the way down.
  if (level.Scale > 1 && level.Scale < upper) TintView(1, level.Scale, level.Scale);
  Add(level.Scale, step.Scale);
  if (level.Scale > peak) step.Scale = -0.02f;
}

void DrawFourBursts(int64_t elapsed) {
  const int16_t last = StepFourBursts(elapsed, "spell8d", 255, 180, 0);
  for (int i = 0; i <= last; ++i) {
    Particle& p = P(i);
    Add(p.X, p.SpeedX);
    Add(p.Y, p.SpeedY);
    Add(p.SpeedY, 0.15);
    Add(p.Angle, 0.015);
    Age(p);
    if (p.Angle > 1) p.Angle = 1;
    DrawShrinking(p);
  }
}

void DrawImplodingCloud(int64_t elapsed) {
  if (elapsed > 750) {
    for (int i = 0; i < kEffectParticles; ++i) {
      Particle& p = P(i);
      // Subtracting the speed runs each particle backwards along its path, which draws the cloud
      // inwards.
      Add(p.X, -p.SpeedX);
      Add(p.Y, -p.SpeedY);
      Add(p.Angle, 0.01);
      if (p.Angle > 1) p.Angle = 1;
      DrawShrinking(p);
    }
  }
  if (elapsed > 3000) {
    EndSpellAnimation(-1);
    return;
  }
  GlowRed(1.4f, 3.0f);
}

void DrawSpinningFireballs() {
  const int16_t sheet = g.shell.ProjectileImage;
  for (int i = 0; i < 30; ++i) {
    Particle& p = P(i);
    // Rounding every frame drops fractions: a step of 0.4 would leave an alpha of 10 at 10.
    p.Alpha = RoundHalfEven<int16_t>(p.Alpha + static_cast<double>(p.SpeedX));
    if (p.Alpha >= 250) p.SpeedX = -5;
    // The step is tested too, because alpha is also low while fading in. The first fireball to
    // fade out ends the animation for all.
    if (p.SpeedX == -5 && p.Alpha <= 2) {
      EndSpellAnimation(-1);
      return;
    }
    Add(p.SpeedY, p.Angle);
    Gfx().DrawImageCellRotatedF(sheet, static_cast<float>(p.X - 70.0), static_cast<float>(p.Y - 30.0), 1, 1,
                                0, 300, 140, 60, 70, 30, p.SpeedY, Alpha(p.Alpha));
  }
  Gfx().DrawImageCellRotatedF(sheet, 285, 150, 1, 1, 0, 300, 140, 60, 70, 30, P(0).SpeedY,
                              g.shell.NeutralTint);
  GlowRed(10, 1.7f);
}

}  // namespace

void DrawHurtFrame() {
  const int64_t elapsed = ElapsedSinceStart();
  for (int k = 0; k < 3; ++k) Add(P(k).Angle, P(k).SpeedX);
  // The stage is the last drop index in play: each splat that appears releases 30 more drops, up
  // to 90.
  int16_t stage = 29;
  ShowSplat(0);
  if (elapsed > 700) {
    stage = 59;
    ShowSplat(1);
  }
  if (elapsed > 1400) {
    stage = 89;
    ShowSplat(2);
  }
  if (elapsed > 3000) {
    EndSpellAnimation(-1);
    return;
  }
  PlayStageSound(stage, "spell6a");
  const int32_t colour = DropColour(g.spells.SpellEffectVariant);
  for (int j = 0; j <= stage; ++j) {
    Particle& drop = EffectSpark(j);
    Add(drop.SpeedY, 0.1);
    Add(drop.X, drop.SpeedX);
    Add(drop.Y, drop.SpeedY);
    if (drop.Y < kViewArea.Bottom() && drop.X > kViewArea.X && drop.X < kViewArea.Right())
      Gfx().DrawImageF(g.shell.GuiImages[kGuiDot], drop.X, drop.Y, 2, 2, colour);
  }
}

void DrawFireballFrame() {
  switch (g.spells.SpellEffectVariant) {
    case 0:
      return DrawFourBursts(ElapsedSinceStart());
    case 1:
      return DrawImplodingCloud(ElapsedSinceStart());
    default:
      return DrawSpinningFireballs();
  }
}
