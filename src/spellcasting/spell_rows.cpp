// The table of the spells, in the order of their numbers.
#include "spellcasting/spell_rows.h"

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

#include "spellcasting/animation_frames.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "world/item_numbers.h"
#include "world/spell_record.h"

namespace {

// Shared by the rows OnParty builds. With no LayParticle and no sparks, StartSpellAnimation just
// resets the particles, and DrawPortraitSpellFrame needs that reset: it counts its frames up from
// zero in SpeedX of particle 0.
constexpr SpellAnimationRow kPortraitAnimation = {.DrawFrame = DrawPortraitSpellFrame};
// Entries must be real strings, not null pointers, because StartSpellAnimationWithSound reads the
// first character before it decides to play anything.
constexpr std::array<const char*, 3> kSilent = {"", "", ""};
// Variant 0 marks the chosen member, the others every member or the living ones.
constexpr std::array<PortraitRows, 3> kTargetThenAll = {PortraitRows::Target, PortraitRows::AllFour,
                                                        PortraitRows::AllFour};
// Living skips the dead entirely, while AllFour still draws the icon on their rows; HealMember
// then leaves a dead member's health alone.
constexpr std::array<PortraitRows, 3> kTargetThenLiving = {PortraitRows::Target, PortraitRows::Living,
                                                           PortraitRows::Living};

// A spell on the party: its icon over the portraits, started with the sound "spell<number>a".
constexpr SpellRow OnParty(SpellIdentity identity, EffectEnd (*effect)(CastContext&), const char* sound,
                           PortraitMarks portrait = {}, PartyEffectRow party = {}) {
  // All three variants share one sound. A row that passes no portrait marks the chosen member in
  // every variant with no second icon, and one that passes no party data never waits for a
  // portrait click.
  return {.Identity = identity,
          .Target = SpellTarget::Party,
          .Effect = effect,
          .Animation = kPortraitAnimation,
          .Sounds = {sound, sound, sound},
          .Portrait = portrait,
          .Party = party};
}

// Works on its own copy of the row, so it can wrap an OnParty call inside the constant table. With
// divisors {3, 4} and a greatest mana of 60, the cost is 20, or 15 while costs are halved.
constexpr SpellRow CostingShareOfMana(SpellRow row, std::array<int16_t, 2> divisors) {
  row.ManaShareDivisors = divisors;
  return row;
}

// The animation must name a DrawFrame, since DrawSpellEffectFrame calls it without a null check; a
// spark count above zero likewise needs a LaySpark.
constexpr SpellRow OnMonsters(SpellIdentity identity, EffectEnd (*effect)(CastContext&),
                              SpellAnimationRow animation, std::array<const char*, 3> sounds = kSilent) {
  // The empty Party keeps TargetRequest at kNoTargetRequest, so kWaitingOn passes these spells
  // over.
  return {.Identity = identity,
          .Target = SpellTarget::Monsters,
          .Effect = effect,
          .Animation = animation,
          .Sounds = sounds,
          .Portrait = {},
          .Party = {}};
}

// A row's position is its spell number, so the order must match spell_numbers.h: Fireball is the
// ninth row and number 8. The assertion below checks only how many rows there are, not their
// order. A fifth value in an animation is its endless variant: Paralyse gives 2, so
// DrawSpellEffectFrame applies that variant at once instead of drawing it.
constexpr SpellRow kSpellRows[] = {
    OnParty({"Healing touch ", kSchoolLife, 0, {227, 50}}, CastHealing, "spell0a",
            {.Rows = kTargetThenAll, .Heals = true},
            {.Healing = {.LeastTimes = 3, .MostTimes = 5, .ByTouch = true}, .TargetRequest = -2}),
    OnParty({"Protection from Life ", kSchoolLife, 1, {337, 79}}, CastSchoolProtection, "spell1a", {},
            {.RefusedBySpellImmuneArmour = true, .TargetRequest = -11}),
    OnParty({"Cure poison ", kSchoolLife, 2, {252, 187}}, CastCurePoison, "spell2a",
            {.Rows = kTargetThenLiving}, {.TargetRequest = -5}),
    OnParty({"Strike of Life ", kSchoolLife, 3, {153, 80}}, CastStrikeOfLife, "spell3a",
            {.SecondIcon = {kNoSecondIcon, kSpellHealingTouch, kNoSecondIcon}},
            {.RefusedBySpellImmuneArmour = true, .TargetRequest = -7}),
    OnParty({"Rejuvenation ", kSchoolLife, 4, {486, 44}}, CastHealing, "spell4a",
            {.Rows = kTargetThenAll,
             .SecondIcon = {kNoSecondIcon, kNoSecondIcon, kSpellCurePoison},
             .Heals = true},
            {.Healing = {.LeastTimes = 5, .MostTimes = 10}, .TargetRequest = -3}),
    OnParty({"Ressurection ", kSchoolLife, 5, {151, 303}}, CastResurrection, "spell5a", {},
            {.TargetRequest = -6, .TargetsTheDead = true}),
    OnMonsters({"Hurt ", kSchoolDeath, 0, {313, 242}}, CastHurt,
               {LayHurtParticle, 90, LayHurtSpark, DrawHurtFrame}),
    OnParty({"Protection from Death ", kSchoolDeath, 1, {399, 242}}, CastSchoolProtection, "spell7a", {},
            {.TargetRequest = -12}),
    OnMonsters({"Fireball ", kSchoolDeath, 2, {413, 380}}, CastFireball,
               {LayFireballParticle, 0, nullptr, DrawFireballFrame}, {"", "spell8e", "spell8c"}),
    // The lowest tier's mark is the Hurt icon, the cell nearest to where this mark was placed.
    OnParty({"Strike of Death ", kSchoolDeath, 3, {518, 148}}, CastStrikeOfDeath, "spell9a",
            {.SecondIcon = {kSpellHurt, kNoSecondIcon, kSpellHealingTouch}}, {.TargetRequest = -8}),
    OnMonsters({"Ice blast ", kSchoolDeath, 4, {554, 200}}, CastIceBlast,
               {LayIceBlastParticle, 40, LayIceBlastSpark, DrawIceBlastFrame}),
    OnMonsters({"Death touch ", kSchoolDeath, 5, {523, 321}}, CastDeathTouch,
               {LayDeathTouchParticle, 0, nullptr, DrawDeathTouchFrame}),
    OnParty({"Haste ", kSchoolChaos, 0, {288, 187}}, CastHaste, "spell12a", {.Rows = kTargetThenLiving},
            {.TargetRequest = -4}),
    OnParty({"Protection from Chaos ", kSchoolChaos, 1, {193, 287}}, CastSchoolProtection, "spell13a", {},
            {.RefusingWeapon = kItemBarsChaosProtection, .TargetRequest = -13}),
    // A third of the caster's greatest mana, a quarter while costs are halved
    CostingShareOfMana(OnParty({"Invisibility ", kSchoolChaos, 2, {374, 179}}, CastInvisibility, "spell14a",
                               {.Rows = {PortraitRows::Living, PortraitRows::Living, PortraitRows::Living}}),
                       {3, 4}),
    // Its middle tier strikes weaker
    OnParty({"Strike of Chaos ", kSchoolChaos, 3, {333, 342}}, CastStrikeOfChaos, "spell15a",
            {.SecondIcon = {kNoSecondIcon, kSpellParalyse, kNoSecondIcon}},
            {.StrikeDamageTimes = {5, 3, 5}, .TargetRequest = -9}),
    OnMonsters({"Paralyse ", kSchoolChaos, 4, {151, 137}}, CastParalyse,
               {LayParalyseParticle, 0, nullptr, DrawParalyseFrame, 2}),
    OnMonsters({"Negate ", kSchoolChaos, 5, {267, 381}}, CastNegate,
               {LayNegateParticle, 120, LayNegateSpark, DrawNegateFrame}),
    OnMonsters({"Magic missile ", kSchoolNature, 0, {446, 213}}, CastMagicMissile,
               {LayMagicMissileParticle, 0, nullptr, DrawMagicMissileFrame},
               {"spell18b", "spell18b", "spell18b"}),
    OnParty({"Protection from Nature ", kSchoolNature, 1, {505, 79}}, CastSchoolProtection, "spell19a", {},
            {.TargetRequest = -14}),
    OnMonsters({"Lightning ", kSchoolNature, 2, {375, 79}}, CastLightning,
               {LayLightningParticle, 0, nullptr, DrawLightningFrame}, {"", "spell20d", "spell20e"}),
    OnParty({"Strike of Nature ", kSchoolNature, 3, {563, 149}}, CastStrikeOfNature, "spell21a",
            {.SecondIcon = {kNoSecondIcon, kSpellCurePoison, kSpellHaste}}, {.TargetRequest = -10}),
    OnParty({"Protection from Magic ", kSchoolNature, 4, {258, 147}}, CastProtectionFromMagic, "spell22a",
            {.Rows = kTargetThenLiving}, {.TargetRequest = -15}),
    OnMonsters({"Storm ", kSchoolNature, 5, {342, 277}}, CastStorm,
               {LayStormParticle, 60, LayStormSpark, DrawStormFrame}),
};
// The spell database and the saved games hold one record for each row.
static_assert(std::size(kSpellRows) == static_cast<size_t>(kSpellCount));

// The codes a cast may wait on, each for one spell.
constexpr int16_t kFirstRequest = -2, kLastRequest = -15;

// The spell waiting on each code, from kFirstRequest down, -1 for none: the pointer asks each frame,
// and a code outside the range or taken twice stops the table compiling.
constexpr auto kWaitingOn = [] {
  // One slot per code: -2 - (-15) + 1 = 14.
  std::array<int16_t, kFirstRequest - kLastRequest + 1> waiting{};
  // Zero cannot mean an empty slot, because it is the number of Healing touch.
  waiting.fill(-1);
  for (int16_t spell = 0; spell < kSpellCount; ++spell) {
    const int16_t request = kSpellRows[static_cast<size_t>(spell)].Party.TargetRequest;
    // Without this skip, code 0 would give index -2, which wraps to a huge unsigned value and
    // makes at() throw.
    if (request == kNoTargetRequest) continue;
    // Code -2 lands in slot 0, -3 in slot 1 and -15 in slot 13. The checked at() is what turns a
    // code outside the range into a compile error.
    int16_t& slot = waiting.at(static_cast<size_t>(kFirstRequest - request));
    // Reached only during constant evaluation, where a throw is a compile error.
    if (slot != -1) throw std::logic_error("two spells wait on one code");
    slot = spell;
  }
  return waiting;
}();

}  // namespace

// Callers holding a number that may name no spell ask this first, because SpellRowOf throws on
// one.
bool IsSpellNumber(int16_t Spell) { return Spell >= 0 && Spell < kSpellCount; }

// The reference points into the constant table, so it stays valid for the whole run and may be
// kept.
const SpellRow& SpellRowOf(int16_t Spell) {
  if (!IsSpellNumber(Spell)) throw std::out_of_range("no spell " + std::to_string(Spell));
  return kSpellRows[static_cast<size_t>(Spell)];
}

// The codes run downwards, so the first test turns away anything above -2, including ordinary
// member numbers from 0, and the second anything below -15. Both must precede the unchecked index.
// Request -14 reads slot 12, which holds 19, Protection from Nature.
int16_t SpellWaitingOn(int16_t Request) {
  if (Request > kFirstRequest || Request < kLastRequest) return -1;
  return kWaitingOn[static_cast<size_t>(kFirstRequest - Request)];
}

// Throws for a number that names no spell, so DrawSpellEffectFrame tests IsSpellNumber before it
// asks.
bool ActsOnMonsters(int16_t Spell) { return SpellRowOf(Spell).Target == SpellTarget::Monsters; }

// Variant must be 0 to 2; a negative one wraps to a huge index, and at() throws for it as for 3
// and above.
const char* SpellSound(int16_t Spell, int16_t Variant) {
  return SpellRowOf(Spell).Sounds.at(static_cast<size_t>(Variant));
}
