// The table of the spells, in the order of their numbers.
#include "spellcasting/spell_rows.h"

#include <stdexcept>
#include <string>

#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"

namespace {

constexpr SpellAnimationRow kPortraitAnimation = {.DrawFrame = DrawPortraitSpellFrame};
constexpr std::array<const char*, 3> kSilent = {"", "", ""};

// A spell on the party: its icon over the portraits, started with the sound "spell<number>a".
constexpr SpellRow OnParty(SpellSchool school, EffectEnd (*effect)(CastContext&), const char* sound) {
  return {school, SpellTarget::Party, effect, kPortraitAnimation, {sound, sound, sound}};
}

constexpr SpellRow OnMonsters(SpellSchool school, EffectEnd (*effect)(CastContext&),
                              SpellAnimationRow animation, std::array<const char*, 3> sounds = kSilent) {
  return {school, SpellTarget::Monsters, effect, animation, sounds};
}

const std::array<SpellRow, kLastSpell + 1> kSpellRows = {{
    OnParty(kSchoolLife, CastHealing, "spell0a"),           // Healing touch
    OnParty(kSchoolLife, CastSchoolProtection, "spell1a"),  // Protection from life
    OnParty(kSchoolLife, CastCurePoison, "spell2a"),        // Cure poison
    OnParty(kSchoolLife, CastStrikeOfLife, "spell3a"),      // Strike of life
    OnParty(kSchoolLife, CastHealing, "spell4a"),           // Rejuvenation
    OnParty(kSchoolLife, CastResurrection, "spell5a"),      // Resurrection
    OnMonsters(kSchoolDeath, CastHurt, {LayHurtParticle, 90, LayHurtSpark, DrawHurtFrame}),
    OnParty(kSchoolDeath, CastSchoolProtection, "spell7a"),  // Protection from death
    OnMonsters(kSchoolDeath, CastFireball, {LayFireballParticle, 0, nullptr, DrawFireballFrame},
               {"", "spell8e", "spell8c"}),
    OnParty(kSchoolDeath, CastStrikeOfDeath, "spell9a"),  // Strike of death
    OnMonsters(kSchoolDeath, CastIceBlast, {LayIceBlastParticle, 40, LayIceBlastSpark, DrawIceBlastFrame}),
    OnMonsters(kSchoolDeath, CastDeathTouch, {LayDeathTouchParticle, 0, nullptr, DrawDeathTouchFrame}),
    OnParty(kSchoolChaos, CastHaste, "spell12a"),             // Haste
    OnParty(kSchoolChaos, CastSchoolProtection, "spell13a"),  // Protection from chaos
    OnParty(kSchoolChaos, CastInvisibility, "spell14a"),      // Invisibility
    OnParty(kSchoolChaos, CastStrikeOfChaos, "spell15a"),     // Strike of chaos
    OnMonsters(kSchoolChaos, CastParalyse, {LayParalyseParticle, 0, nullptr, DrawParalyseFrame}),
    OnMonsters(kSchoolChaos, CastNegate, {LayNegateParticle, 120, LayNegateSpark, DrawNegateFrame}),
    OnMonsters(kSchoolNature, CastMagicMissile, {LayMagicMissileParticle, 0, nullptr, DrawMagicMissileFrame},
               {"spell18b", "spell18b", "spell18b"}),
    OnParty(kSchoolNature, CastSchoolProtection, "spell19a"),  // Protection from nature
    OnMonsters(kSchoolNature, CastLightning, {LayLightningParticle, 0, nullptr, DrawLightningFrame},
               {"", "spell20d", "spell20e"}),
    OnParty(kSchoolNature, CastStrikeOfNature, "spell21a"),       // Strike of nature
    OnParty(kSchoolNature, CastProtectionFromMagic, "spell22a"),  // Protection from magic
    OnMonsters(kSchoolNature, CastStorm, {LayStormParticle, 60, LayStormSpark, DrawStormFrame}),
}};

}  // namespace

bool IsSpellNumber(int16_t Spell) { return Spell >= 0 && Spell <= kLastSpell; }

const SpellRow& SpellRowOf(int16_t Spell) {
  if (!IsSpellNumber(Spell)) throw std::out_of_range("no spell " + std::to_string(Spell));
  return kSpellRows[static_cast<size_t>(Spell)];
}

bool ActsOnMonsters(int16_t Spell) { return SpellRowOf(Spell).Target == SpellTarget::Monsters; }

const char* SpellSound(int16_t Spell, int16_t Variant) {
  return SpellRowOf(Spell).Sounds.at(static_cast<size_t>(Variant));
}
