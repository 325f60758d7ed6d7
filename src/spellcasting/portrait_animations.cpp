// The portrait spell animations: the spell's icon grows and fades over the rows of the members it
// touched, for 50 frames; the two healing spells hand out their health on those frames.
#include <cstdint>

#include "core/numeric.h"
#include "platform/devices.h"
#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_animation.h"
#include "spellcasting/spell_rows.h"
#include "world/item_numbers.h"
#include "world/world.h"

namespace {

constexpr int16_t kRowHeight = 103;

void HealMember(int16_t member) {
  PartyMember& m = g.party.Party[member];
  if (!IsAlive(m) || m.Armour == kItemSpellImmuneArmour) return;
  m.Health += g.spells.SpellEffectValue;
  if (m.Health > m.MaxHealth) m.Health = m.MaxHealth;
}

// The icon moves up and left by the frame counter t as it grows, so its centre stays in place.
void DrawIcon(int16_t column, int32_t y, float t, int16_t fade) {
  const auto scale = static_cast<float>(t / 15.0 + 1);
  Gfx().DrawImageCellF(g.shell.GuiImages[kGuiSpellIcons], static_cast<float>(725 - t),
                       static_cast<float>(y) - t, scale, scale, column, 0, kSpellIconSize, kSpellIconSize,
                       Gfx().MakeColourFromAlpha(Byte(255 - fade)));
}

int16_t IconColumn(int16_t spell) { return static_cast<int16_t>(spell * kSpellIconSize); }

// The spell's icon and, below it, the variant's second icon.
void DrawRow(const PortraitMarks& marks, int16_t kind, int16_t variant, int16_t member, float t,
             int16_t fade) {
  if (marks.Heals) HealMember(member);
  const int32_t rowTop = member * kRowHeight;
  DrawIcon(IconColumn(kind), rowTop + 45, t, fade);
  const int16_t second = marks.SecondIcon.at(static_cast<size_t>(variant));
  if (second != kNoSecondIcon) DrawIcon(IconColumn(second), rowTop + 65, t, fade);
}

}  // namespace

void DrawPortraitSpellFrame() {
  const SpellState& s = g.spells;
  Particle& counter = EffectParticle(0);
  Add(counter.SpeedX, 0.1);
  const float t = counter.SpeedX;
  const auto fade = RoundHalfEven<int16_t>(t / 0.1 * 5);
  if (fade >= 255) {
    EndSpellAnimation(0);
    return;
  }
  const int16_t kind = s.SpellEffectKind;
  const int16_t variant = s.SpellEffectVariant;
  const PortraitMarks& marks = SpellRowOf(kind).Portrait;
  const PortraitRows rows = marks.Rows.at(static_cast<size_t>(variant));
  if (rows == PortraitRows::Target) {
    // Every cast that starts a one-member animation has chosen the member first.
    if (s.SpellTargetMember >= 0 && s.SpellTargetMember < kPartySize) {
      DrawRow(marks, kind, variant, s.SpellTargetMember, t, fade);
    }
    return;
  }
  for (int16_t member = 0; member < kPartySize; ++member) {
    if (rows == PortraitRows::Living && !IsAlive(g.party.Party[member])) continue;
    DrawRow(marks, kind, variant, member, t, fade);
  }
}
