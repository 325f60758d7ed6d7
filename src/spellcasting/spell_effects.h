// The effects of the spells, each named in its spell's row and run inside CastSpell.
#pragma once

#include <cstdint>

#include "spellcasting/cast_context.h"

// The spells on party members or the whole party.
EffectEnd CastHealing(CastContext& cast);  // Healing touch and Rejuvenation
EffectEnd CastCurePoison(CastContext& cast);
EffectEnd CastResurrection(CastContext& cast);
EffectEnd CastStrikeOfLife(CastContext& cast);
EffectEnd CastStrikeOfDeath(CastContext& cast);
EffectEnd CastStrikeOfChaos(CastContext& cast);
EffectEnd CastStrikeOfNature(CastContext& cast);
EffectEnd CastSchoolProtection(CastContext& cast);  // the protections from one school
EffectEnd CastProtectionFromMagic(CastContext& cast);
EffectEnd CastHaste(CastContext& cast);
EffectEnd CastInvisibility(CastContext& cast);

// The spells on the monsters ahead: the first call starts the animation, the second, made by the
// animation's end, applies them.
EffectEnd CastHurt(CastContext& cast);
EffectEnd CastFireball(CastContext& cast);
EffectEnd CastIceBlast(CastContext& cast);
EffectEnd CastDeathTouch(CastContext& cast);
EffectEnd CastParalyse(CastContext& cast);
EffectEnd CastNegate(CastContext& cast);
EffectEnd CastMagicMissile(CastContext& cast);
EffectEnd CastLightning(CastContext& cast);
EffectEnd CastStorm(CastContext& cast);

// Ends every magic protection of the member, taking back what each added to the resistances.
void RemoveMagicProtections(int16_t Member);
// -1 when the monster falls spellbound: never a type proof against it or translucent, else a roll
// against twice the caster's Magic.
int16_t RollEffectOnMonster(int16_t Monster);
