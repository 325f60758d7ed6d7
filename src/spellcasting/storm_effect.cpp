// The Storm over the view: the light darkens, a bank of clouds swells and fades along the top,
// lightning lights the view at random moments (with its bolt at the upper powers), single clouds
// flash white and, at the top power, rain drives across; then the light comes back.
#include <cstdint>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "platform/devices.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_animation.h"
#include "world/world.h"

namespace {

constexpr int kClouds = 40;
constexpr int kRainDrops = 60;
constexpr int kFlashMilliseconds = 40;

Particle& P(int i) { return EffectParticle(i); }
int16_t Magic(int entry) { return g.shell.MagicImages[static_cast<size_t>(entry)]; }
int16_t Variant() { return g.spells.SpellEffectVariant; }

// The state the storm keeps in its first particles (which are clouds as well).
float& Light() { return P(0).Scale; }
int16_t& Brightening() { return P(0).Alpha; }
int32_t& FlashStart() { return P(0).Stage; }  // 0 while no lightning is lit
int16_t& Strength() { return P(1).Alpha; }
int16_t& Opacity() { return P(3).Alpha; }
int16_t& StrengthStep() { return P(4).Alpha; }
int16_t& BoltX() { return P(5).Alpha; }
int16_t& BoltPicture() { return P(6).Alpha; }

bool Elapsed(int32_t since, int milliseconds) {
  return TickDiff(TickNow(), since) > static_cast<uint32_t>(milliseconds);
}

void Lightning() {
  const float chance = Variant() == 2 ? 0.1f : 0.01f;
  if (!(Rnd() < chance)) return;
  FlashStart() = TickNow();
  TintView(1.3f, 1.3f, 1.0f);
  BoltX() = static_cast<int16_t>(Floor<int16_t>(static_cast<double>(Rnd()) * kViewArea.Width) + kViewArea.X);
  BoltPicture() = Floor<int16_t>(static_cast<double>(Rnd()) * 2);
}

void DrawLitBolt() {
  if (FlashStart() == 0) return;
  if (Elapsed(FlashStart(), kFlashMilliseconds)) FlashStart() = 0;
  // Put out or not, the bolt shows in this frame; the weakest storm has no bolt.
  if (Variant() == 0) return;
  Gfx().DrawImage(Magic(6 + BoltPicture()), BoltX(), 32, 1, 1, Gfx().MakeColourRgb(195, 195, 255));
}

void DrawClouds() {
  const int grey = Variant() == 0 ? 255 : 185;
  const int16_t a = Opacity();
  for (int i = 0; i < kClouds; ++i) {
    Particle& cloud = P(i);
    Add(cloud.Angle, cloud.SpeedX);
    if (Rnd() < 0.001f) cloud.Tick = TickNow();
    int32_t colour = 0;
    if (cloud.Tick > 0) {
      if (Elapsed(cloud.Tick, kFlashMilliseconds)) cloud.Tick = 0;
      colour = Gfx().MakeColourArgb(Byte(a), 255, 255, 255);
    } else {
      const uint8_t shade = Byte(RoundHalfEven<int32_t>(static_cast<float>(grey) - cloud.SpeedY));
      colour = Gfx().MakeColourArgb(Byte(a), shade, shade, shade);
    }
    Gfx().DrawImageRotatedF(Magic(5), cloud.X, cloud.Y, 1, 1, 64, 64, cloud.Angle, colour);
  }
}

void DrawRain() {
  const int32_t colour = Gfx().MakeColourFromAlpha(Byte(Opacity()));
  for (int j = 0; j < kRainDrops; ++j) {
    Particle& drop = EffectSpark(j);
    Add(drop.X, drop.SpeedX);
    Add(drop.Y, 3);
    if (drop.X > kViewArea.Right()) drop.X = kViewArea.X;
    if (drop.Y > kViewArea.Bottom()) drop.Y = kViewArea.Y;
    Gfx().DrawImageF(g.shell.GuiImages[kGuiDot], drop.X, drop.Y, 1, 1, colour);
  }
}

}  // namespace

void DrawStormFrame() {
  // While lightning is lit the view keeps its flash colours.
  if (FlashStart() == 0) TintView(Light(), Light(), Light());
  if (Light() < 2.8f && Brightening() == 0) {
    Add(Light(), 0.03);
    if (Light() >= 2.8f) PlaySound(Variant() == 0 ? "spell23a" : "spell23b", 0);
    return;
  }
  if (Brightening() == 1) {
    Add(Light(), -0.03);
    if (Light() < 1.0f) EndSpellAnimation(-1);
    return;
  }
  Strength() = static_cast<int16_t>(Strength() + StrengthStep());
  if (Strength() > 500) StrengthStep() = -5;
  if (Strength() < 5) {
    Brightening() = 1;
    FlashStart() = 0;
  }
  if (Strength() < 250) Opacity() = Strength();
  Lightning();
  DrawLitBolt();
  DrawClouds();
  if (Variant() == 2) DrawRain();
}
