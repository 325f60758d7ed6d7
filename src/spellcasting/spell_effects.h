// The effects of the spells, one branch per spell, run inside CastSpell.
#pragma once

#include <cstdint>

#include "spellcasting/cast_context.h"

// The spells that act on party members or the whole party (all but the spells on monsters).
EffectEnd CastOnParty(CastContext& cast);
// The spells that act on the monsters ahead: the first call starts the animation, the second,
// made by the animation's end, applies them.
EffectEnd CastOnMonsters(CastContext& cast);

// Ends every magic protection of the member, taking back what each added to the resistances.
void RemoveMagicProtections(int16_t Member);
// -1 when the monster falls spellbound: never a type proof against it or translucent, else a roll
// against twice the caster's Magic.
int16_t RollEffectOnMonster(int16_t Monster);
