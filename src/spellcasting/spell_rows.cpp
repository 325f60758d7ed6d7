// The table of the spells, in the order of their numbers.
#include "spellcasting/spell_rows.h"

#include <stdexcept>
#include <string>

#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "world/item_numbers.h"

namespace {

constexpr SpellAnimationRow kPortraitAnimation = {.DrawFrame = DrawPortraitSpellFrame};
constexpr std::array<const char*, 3> kSilent = {"", "", ""};
// Variant 0 marks the chosen member, the others every member or the living ones.
constexpr std::array<PortraitRows, 3> kTargetThenAll = {PortraitRows::Target, PortraitRows::AllFour,
                                                        PortraitRows::AllFour};
constexpr std::array<PortraitRows, 3> kTargetThenLiving = {PortraitRows::Target, PortraitRows::Living,
                                                           PortraitRows::Living};

// A spell on the party: its icon over the portraits, started with the sound "spell<number>a".
constexpr SpellRow OnParty(SpellSchool school, EffectEnd (*effect)(CastContext&), const char* sound,
                           PortraitMarks portrait = {}, PartyEffectRow party = {}) {
  return {.School = school,
          .Target = SpellTarget::Party,
          .Effect = effect,
          .Animation = kPortraitAnimation,
          .Sounds = {sound, sound, sound},
          .Portrait = portrait,
          .Party = party};
}

constexpr SpellRow CostingShareOfMana(SpellRow row, std::array<int16_t, 2> divisors) {
  row.ManaShareDivisors = divisors;
  return row;
}

constexpr SpellRow OnMonsters(SpellSchool school, EffectEnd (*effect)(CastContext&),
                              SpellAnimationRow animation, std::array<const char*, 3> sounds = kSilent) {
  return {.School = school,
          .Target = SpellTarget::Monsters,
          .Effect = effect,
          .Animation = animation,
          .Sounds = sounds,
          .Portrait = {},
          .Party = {}};
}

const std::array<SpellRow, kLastSpell + 1> kSpellRows = {{
    // Healing touch
    OnParty(kSchoolLife, CastHealing, "spell0a", {.Rows = kTargetThenAll, .Heals = true},
            {.Healing = {.LeastTimes = 3, .MostTimes = 5, .ByTouch = true}, .TargetRequest = -2}),
    // Protection from life
    OnParty(kSchoolLife, CastSchoolProtection, "spell1a", {},
            {.RefusedBySpellImmuneArmour = true, .TargetRequest = -11}),
    // Cure poison
    OnParty(kSchoolLife, CastCurePoison, "spell2a", {.Rows = kTargetThenLiving}, {.TargetRequest = -5}),
    // Strike of life
    OnParty(kSchoolLife, CastStrikeOfLife, "spell3a",
            {.SecondIcon = {kNoSecondIcon, kSpellHealingTouch, kNoSecondIcon}},
            {.RefusedBySpellImmuneArmour = true, .TargetRequest = -7}),
    // Rejuvenation
    OnParty(kSchoolLife, CastHealing, "spell4a",
            {.Rows = kTargetThenAll,
             .SecondIcon = {kNoSecondIcon, kNoSecondIcon, kSpellCurePoison},
             .Heals = true},
            {.Healing = {.LeastTimes = 5, .MostTimes = 10}, .TargetRequest = -3}),
    // Resurrection
    OnParty(kSchoolLife, CastResurrection, "spell5a", {}, {.TargetRequest = -6, .TargetsTheDead = true}),
    OnMonsters(kSchoolDeath, CastHurt, {LayHurtParticle, 90, LayHurtSpark, DrawHurtFrame}),
    // Protection from death
    OnParty(kSchoolDeath, CastSchoolProtection, "spell7a", {}, {.TargetRequest = -12}),
    OnMonsters(kSchoolDeath, CastFireball, {LayFireballParticle, 0, nullptr, DrawFireballFrame},
               {"", "spell8e", "spell8c"}),
    // Strike of death; the lowest tier's mark is the Hurt icon, the cell nearest to where this mark
    // was placed.
    OnParty(kSchoolDeath, CastStrikeOfDeath, "spell9a",
            {.SecondIcon = {kSpellHurt, kNoSecondIcon, kSpellHealingTouch}}, {.TargetRequest = -8}),
    OnMonsters(kSchoolDeath, CastIceBlast, {LayIceBlastParticle, 40, LayIceBlastSpark, DrawIceBlastFrame}),
    OnMonsters(kSchoolDeath, CastDeathTouch, {LayDeathTouchParticle, 0, nullptr, DrawDeathTouchFrame}),
    // Haste
    OnParty(kSchoolChaos, CastHaste, "spell12a", {.Rows = kTargetThenLiving}, {.TargetRequest = -4}),
    // Protection from chaos
    OnParty(kSchoolChaos, CastSchoolProtection, "spell13a", {},
            {.RefusingWeapon = kItemBarsChaosProtection, .TargetRequest = -13}),
    // Invisibility: a third of the caster's greatest mana, a quarter while costs are halved
    CostingShareOfMana(OnParty(kSchoolChaos, CastInvisibility, "spell14a",
                               {.Rows = {PortraitRows::Living, PortraitRows::Living, PortraitRows::Living}}),
                       {3, 4}),
    // Strike of chaos: its middle tier strikes weaker
    OnParty(kSchoolChaos, CastStrikeOfChaos, "spell15a",
            {.SecondIcon = {kNoSecondIcon, kSpellParalyse, kNoSecondIcon}},
            {.StrikeDamageTimes = {5, 3, 5}, .TargetRequest = -9}),
    OnMonsters(kSchoolChaos, CastParalyse, {LayParalyseParticle, 0, nullptr, DrawParalyseFrame, 2}),
    OnMonsters(kSchoolChaos, CastNegate, {LayNegateParticle, 120, LayNegateSpark, DrawNegateFrame}),
    OnMonsters(kSchoolNature, CastMagicMissile, {LayMagicMissileParticle, 0, nullptr, DrawMagicMissileFrame},
               {"spell18b", "spell18b", "spell18b"}),
    // Protection from nature
    OnParty(kSchoolNature, CastSchoolProtection, "spell19a", {}, {.TargetRequest = -14}),
    OnMonsters(kSchoolNature, CastLightning, {LayLightningParticle, 0, nullptr, DrawLightningFrame},
               {"", "spell20d", "spell20e"}),
    // Strike of nature
    OnParty(kSchoolNature, CastStrikeOfNature, "spell21a",
            {.SecondIcon = {kNoSecondIcon, kSpellCurePoison, kSpellHaste}}, {.TargetRequest = -10}),
    // Protection from magic
    OnParty(kSchoolNature, CastProtectionFromMagic, "spell22a", {.Rows = kTargetThenLiving},
            {.TargetRequest = -15}),
    OnMonsters(kSchoolNature, CastStorm, {LayStormParticle, 60, LayStormSpark, DrawStormFrame}),
}};

}  // namespace

bool IsSpellNumber(int16_t Spell) { return Spell >= 0 && Spell <= kLastSpell; }

const SpellRow& SpellRowOf(int16_t Spell) {
  if (!IsSpellNumber(Spell)) throw std::out_of_range("no spell " + std::to_string(Spell));
  return kSpellRows[static_cast<size_t>(Spell)];
}

int16_t SpellWaitingOn(int16_t Request) {
  if (Request == kNoTargetRequest) return -1;
  for (int16_t spell = 0; spell <= kLastSpell; ++spell) {
    if (SpellRowOf(spell).Party.TargetRequest == Request) return spell;
  }
  return -1;
}

bool ActsOnMonsters(int16_t Spell) { return SpellRowOf(Spell).Target == SpellTarget::Monsters; }

const char* SpellSound(int16_t Spell, int16_t Variant) {
  return SpellRowOf(Spell).Sounds.at(static_cast<size_t>(Variant));
}
