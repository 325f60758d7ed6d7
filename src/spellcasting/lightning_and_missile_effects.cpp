// Lightning (four bursts of sparks, four wandering fountains, or spinning bolts with a blue glow)
// and Magic missile (spinning pictures with a green glow) over the view.
#include <cmath>
#include <cstdint>

#include "core/numeric.h"
#include "datafiles/screen_images.h"
#include "engine/view.h"
#include "platform/devices.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_animation.h"
#include "world/shade_colours.h"
#include "world/world.h"

namespace {

constexpr int kSpinners = 30;

Particle& P(int i) { return EffectParticle(i); }
int16_t Magic(int entry) { return g.shell.MagicImages[static_cast<size_t>(entry)]; }
int16_t Variant() { return g.spells.SpellEffectVariant; }
float& Light() { return P(0).Scale; }
float& LightStep() { return P(1).Scale; }

// A spark flies off sideways, falls and shrinks to nothing in 67 frames.
void MoveAndDrawSpark(Particle& p) {
  Add(p.X, 5.0 * p.SpeedX);
  Add(p.Y, p.SpeedY);
  Add(p.SpeedY, 0.15);
  Add(p.Angle, 0.015);
  // Its age grows by 20 a frame, up to 255: only a burst's flash reads it.
  p.Alpha = static_cast<int16_t>(p.Alpha + 20 > 255 ? 255 : p.Alpha + 20);
  if (p.Angle > 1.0f) p.Angle = 1.0f;
  const float size = 1 - p.Angle;
  Gfx().DrawImageF(Magic(2), p.X, p.Y, size, size, g.shell.NeutralTint);
}

void DrawFourBursts() {
  const int16_t last = StepFourBursts(ElapsedSinceStart(), "spell20c", 0, 20, 255);
  for (int i = 0; i <= last; ++i) MoveAndDrawSpark(P(i));
}

bool InsideView(const Particle& p) {
  return p.X >= kViewArea.X && p.X <= kViewArea.Right() && p.Y >= kViewArea.Y && p.Y <= kViewArea.Bottom();
}

void DrawFountains() {
  Particle& spin = P(0);
  Add(spin.Scale, 0.5);
  const double bob = 5 * std::sin(double{100 * TimeOfDay()});
  for (int group = 0; group < 4; ++group) {
    Particle& head = P(group * 10);
    Add(head.X, group % 2 == 0 ? 3 : -3);
    Gfx().DrawImageRotatedF(Magic(3), head.X, static_cast<float>(head.Y + bob), 0.5f, 0.5f, 18, 18,
                            spin.Scale, g.shell.NeutralTint);
  }
  for (int j = 0; j < 40; ++j) {
    if (j % 10 == 0) continue;
    Particle& p = P(j);
    MoveAndDrawSpark(p);
    if (InsideView(p)) continue;
    // Out of the view, a spark starts again at its fountain's head.
    const Particle& head = P(j / 10 * 10);
    p.X = head.X;
    p.Y = head.Y;
    p.SpeedY = static_cast<float>(-static_cast<double>(Rnd()) * 5);
    p.Angle = 0;
  }
  if (RoundHalfEven<int32_t>(spin.Scale) % 10 == 0) FillView(Gfx().MakeColourArgb(128, 0, 20, 255));
  if (ElapsedSinceStart() > 2000) EndSpellAnimation(-1);
}

// The blue glow of the spinning bolts rises to 1.7 and sinks back to the plain light, never below.
void GlowBlue() {
  BuildColourTable();
  Add(Light(), LightStep());
  if (Light() > 1.7f) LightStep() = -0.02f;
  if (Light() < 1.0f) Light() = 1.0f;
  ComputeShadeColours(Light(), Light(), 1);
}

// The spinners fade in by their step and out by 5; true when the first has faded out, which ends
// the animation.
bool StepSpinner(Particle& p, int16_t lastAlpha) {
  p.Alpha = RoundHalfEven<int16_t>(p.Alpha + static_cast<double>(p.SpeedX));
  if (p.Alpha >= 250) p.SpeedX = -5;
  if (p.SpeedX == -5 && p.Alpha <= lastAlpha) {
    EndSpellAnimation(-1);
    return true;
  }
  Add(p.SpeedY, p.Angle);
  return false;
}

void DrawSpinningBolts() {
  const int16_t sheet = g.shell.ProjectileImage;
  for (int i = 0; i < kSpinners; ++i) {
    Particle& p = P(i);
    if (StepSpinner(p, 2)) return;
    Gfx().DrawImageCellRotatedF(sheet, static_cast<float>(p.X - 70.0), static_cast<float>(p.Y - 30.0), 1, 1,
                                0, 360, 140, 60, 70, 30, p.SpeedY, Gfx().MakeColourFromAlpha(Byte(p.Alpha)));
  }
  Gfx().DrawImageCellRotatedF(sheet, 285, 150, 1, 1, 0, 360, 140, 60, 70, 30, P(0).SpeedY,
                              g.shell.NeutralTint);
  GlowBlue();
}

}  // namespace

void DrawLightningFrame() {
  switch (Variant()) {
    case 0:
      return DrawFourBursts();
    case 1:
      return DrawFountains();
    default:
      return DrawSpinningBolts();
  }
}

void DrawMagicMissileFrame() {
  // The green glow: no light is computed from a level below 1.
  BuildColourTable();
  if (Light() >= 1.0f) ComputeShadeColours(Light(), 1, Light());
  Add(Light(), LightStep());
  if (Light() > 2.0f) LightStep() = -0.02f;
  const int16_t sheet = g.shell.ProjectileImage;
  for (int i = 0; i < kSpinners; ++i) {
    Particle& p = P(i);
    if (StepSpinner(p, 5)) return;
    const auto half = RoundHalfEven<int32_t>(p.Alpha / 2.0);
    Gfx().DrawImageCellRotatedF(sheet, 285, 150, 1, 1, 280, 240, 140, 60, 70, 30, p.SpeedY,
                                Gfx().MakeColourFromAlpha(Byte(half)));
    const int32_t colour = Variant() == 0 ? Gfx().MakeColourArgb(Byte(p.Alpha), 0, 150, 0)
                                          : Gfx().MakeColourArgb(Byte(p.Alpha), 0, 0, 150);
    Gfx().DrawImageRotatedF(Magic(0), p.X, p.Y, 1, 1, 34, 33, p.SpeedY, colour);
  }
}
