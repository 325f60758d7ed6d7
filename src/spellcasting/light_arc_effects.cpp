// The view effects with a light arc: the light sinks towards a tint, the effect plays, the light
// comes back and the animation ends. Ice blast (drifting crystals), Death touch (icons bursting
// into falling pieces), Paralyse (a yellow flash with turning pictures) and Negate (circling
// sparks).
#include <cmath>
#include <cstdint>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "platform/devices.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_animation.h"
#include "world/world.h"

namespace {

Particle& P(int i) { return EffectParticle(i); }
int32_t Alpha(int value) { return Gfx().MakeColourFromAlpha(Byte(value)); }
int16_t Magic(int entry) { return g.shell.MagicImages[static_cast<size_t>(entry)]; }
float& Light() { return P(0).Scale; }
int16_t Variant() { return g.spells.SpellEffectVariant; }

// Stage numbers kept in particle 0's Alpha (Death touch keeps them in its Stage).
constexpr int kDarkening = 0;
constexpr int kEffect = 1;
constexpr int kBrightening = 2;

// One frame of the brightening: true when the light is back and the animation has ended.
bool Brighten(double step) {
  Add(Light(), -step);
  if (Light() < 1.0f) {
    EndSpellAnimation(-1);
    return true;
  }
  return false;
}

// ---- Ice blast ----

void IceBlastTint() { TintView(Light(), Light(), 1); }

// A wobbling picture of the crystal's alpha at its place.
void DrawCrystal(const Particle& p, int16_t image, float scale, float t) {
  const double wobble = std::sin(double{9 * t + p.Angle});
  const double turn = std::sin(double{2 * t + p.Angle});
  Gfx().DrawImageRotatedF(image, static_cast<float>(p.X + std::fabs(2 * wobble)), p.Y, scale, scale, 25, 25,
                          static_cast<float>(turn), Alpha(p.Alpha));
}

// Alpha climbs by the particle's step to just above 250, then falls by 4.
void StepAlpha(Particle& p) {
  Add(p.Y, p.SpeedY);
  p.Alpha = static_cast<int16_t>(p.Alpha + p.Tick);
  if (p.Alpha > 250) p.Tick = -4;
}

void FlashAtRandomIntervals() {
  Particle& timer = P(39);
  if (!(P(38).Alpha > 0) || static_cast<double>(TickDiff(TickNow(), timer.Tick)) < timer.Scale) return;
  timer.Tick = TickNow();
  timer.Scale = static_cast<float>(static_cast<double>(Rnd()) * 70 + 30);
  FillView(Gfx().MakeColourArgb(88, 0, 200, 255));
}

// ---- Death touch ----

constexpr int kTouchIcons = 20;
constexpr int kPiecesPerLanding = 20;

void Land(const Particle& icon) {
  SpellState& s = g.spells;
  PlaySound("spell8d", 0);
  const int first = s.EffectSparksUpper + 1;
  ResizeUpperList(s.EffectSparks, s.EffectSparksUpper, static_cast<size_t>(first) + kPiecesPerLanding);
  for (int j = first; j <= s.EffectSparksUpper; ++j) {
    Particle& piece = EffectSpark(j);
    piece.X = icon.X + 17;
    piece.Y = icon.Y + 17;
    piece.SpeedX = static_cast<float>(static_cast<double>(Rnd()) * 4 - 2);
    piece.SpeedY = static_cast<float>(-static_cast<double>(Rnd()) * 5);
  }
}

// The icons fade in after their delays and land; true when every one has landed.
bool StepTouchIcons() {
  bool allLanded = true;
  for (int i = 0; i < kTouchIcons; ++i) {
    Particle& icon = P(i);
    if (icon.Alpha < 250) {
      icon.Alpha = static_cast<int16_t>(icon.Alpha + 4);
    } else if (icon.Tick == 0) {
      icon.Tick = 1;
      Land(icon);
    }
    if (icon.Alpha > 0 && icon.Tick == 0) {
      Gfx().DrawImageCellF(g.shell.GuiImages[kGuiSpellIcons], icon.X, icon.Y, 1, 1, 306, 0, 34, 34,
                           Alpha(icon.Alpha));
    }
    if (icon.Tick == 0) allLanded = false;
  }
  return allLanded;
}

// The pieces fall and shrink; true when any is still there.
bool StepTouchPieces() {
  bool anyAlive = false;
  const int16_t image = Magic(Variant() + 1);
  for (int j = 0; j <= g.spells.EffectSparksUpper; ++j) {
    Particle& piece = EffectSpark(j);
    Add(piece.X, piece.SpeedX);
    Add(piece.Y, piece.SpeedY);
    Add(piece.SpeedY, 0.15);
    Add(piece.Scale, 0.015);
    if (!(piece.Scale < 1.0f)) continue;
    anyAlive = true;
    const float size = 1 - piece.Scale;
    Gfx().DrawImageF(image, piece.X, piece.Y, size, size, g.shell.NeutralTint);
  }
  return anyAlive;
}

// ---- Paralyse ----

void DrawParalyseEffect() {
  Particle& stage = P(0);
  Particle& flash = P(1);
  Particle& fade = P(2);
  flash.Alpha = static_cast<int16_t>(flash.Alpha + 7);
  if (Variant() == 0 && flash.Alpha > 240) stage.Alpha = kBrightening;
  if (Variant() == 1) {
    fade.Alpha = static_cast<int16_t>(fade.Alpha + 3);
    if (fade.Alpha > 250) stage.Alpha = kBrightening;
    for (int i = 0; i < 10; ++i) {
      Particle& p = P(i);
      Add(p.Angle, p.SpeedX);
      Gfx().DrawImageRotatedF(Magic(8), p.X, p.Y, 1, 1, 64, 64, p.Angle, Alpha(255 - fade.Alpha));
    }
  }
  if (flash.Alpha < 255) FillView(Gfx().MakeColourArgb(Byte(255 - flash.Alpha), 255, 255, 0));
}

// ---- Negate ----

void DrawNegateEffect() {
  const int last = Variant() == 1 ? 119 : 59;
  const float t = TimeOfDay();
  for (int j = 0; j <= last; ++j) {
    Particle& spark = EffectSpark(j);
    spark.Alpha = RoundHalfEven<int16_t>(spark.Alpha + 4.0 * spark.Scale);
    if (spark.Alpha >= 250) spark.Scale = -1;
    const double a = t * spark.Angle * 3;
    const auto x = static_cast<float>(spark.X * std::sin(a) + 360);
    const auto y = static_cast<float>(spark.X * std::cos(a) + 241);
    // Yellow on the outer orbits, blue on the inner ones.
    const uint8_t r = Byte(RoundHalfEven<int32_t>(spark.X));
    const uint8_t b = Byte(RoundHalfEven<int32_t>(255 - spark.X));
    Gfx().DrawImageF(Magic(2), x, y, 1, 1, Gfx().MakeColourArgb(Byte(spark.Alpha), r, r, b));
  }
  if (EffectSpark(0).Alpha == 0) P(0).Alpha = kBrightening;
}

}  // namespace

void DrawIceBlastFrame() {
  IceBlastTint();
  if (Light() < 3.0f && P(0).Alpha == 0) {
    Add(Light(), 0.03);
    if (Light() >= 3.0f) {
      PlaySound("spell10a", 0);
      if (Variant() != 0) PlaySound("spell10b", 0);
    }
    return;
  }
  const int last = Variant() == 0 ? 9 : Variant() == 1 ? 19 : 38;
  const float t = TimeOfDay();
  const float scale = static_cast<float>(0.5 + 0.1 * Variant());
  for (int i = 0; i <= last; ++i) {
    Particle& p = P(i);
    StepAlpha(p);
    if (p.Alpha < 0) {
      // The brightening follows the first crystal's fading.
      if (i == 0) {
        if (Brighten(0.03)) return;
        IceBlastTint();
      }
    } else {
      DrawCrystal(p, Magic(4), scale, t);
    }
    if (Variant() != 0) {
      Particle& spark = EffectSpark(i);
      StepAlpha(spark);
      if (spark.Alpha > 0) DrawCrystal(spark, g.shell.GuiImages[kGuiDot], 1.5f, t);
    }
    if (Variant() == 2) FlashAtRandomIntervals();
  }
}

void DrawDeathTouchFrame() {
  TintView(1, Light(), Light());
  int32_t& stage = P(0).Stage;
  if (Light() < 2.8f && stage == kDarkening) {
    Add(Light(), 0.03);
    if (Light() > 2.8f) {
      stage = kEffect;
      PlaySound("spell11a", 0);
    }
    return;
  }
  if (stage == kBrightening) {
    Brighten(0.03);
    return;
  }
  if (stage != kEffect) return;
  const bool allLanded = StepTouchIcons();
  const bool anyPiece = StepTouchPieces();
  if (allLanded && !anyPiece) stage = kBrightening;
}

void DrawParalyseFrame() {
  TintView(1, 1, Light());
  int16_t& stage = P(0).Alpha;
  if (Light() < 10 && stage == kDarkening) {
    Add(Light(), 0.1);
    if (Light() > 10) {
      stage = kEffect;
      PlaySound("spell16a", 0);
    }
    return;
  }
  if (stage == kEffect) {
    DrawParalyseEffect();
  } else if (stage == kBrightening) {
    Brighten(0.1);
  }
}

void DrawNegateFrame() {
  TintView(Light(), Light(), Light());
  int16_t& stage = P(0).Alpha;
  if (Light() < 2.0f && stage == kDarkening) {
    Add(Light(), 0.03);
    if (Light() > 2.0f) {
      stage = kEffect;
      PlaySound("spell17a", 0);
      if (Variant() == 1) PlaySound("spell8e", 0);
    }
    return;
  }
  if (stage == kBrightening) {
    Brighten(0.03);
    return;
  }
  if (stage == kEffect) DrawNegateEffect();
}
