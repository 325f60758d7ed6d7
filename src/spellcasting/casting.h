// Casting a spell: the active member's readied spell or the spell of an item.
#pragma once

#include <cstdint>

// Source 0 casts the active member's readied spell, -1 the spell of the item in its weapon hand.
void CastSpell(int16_t Source, int16_t SpellOrItem);
// -1 when Member cannot take the spell that waits for a target (a dead member for a spell on the
// living, a living one for a spell on the dead), else 0.
int16_t RejectSpellTarget(int16_t Member);
