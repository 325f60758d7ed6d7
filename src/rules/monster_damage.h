// Damage to monsters and their death: resistance and defence, the hurt shown in the view, the
// experience for a kill and the fright of a badly wounded monster.
#pragma once

#include <cstdint>

// Deals Amount of DamageKind to the monster (after its resistance with WithResistance -1) and
// returns what was dealt; party slot Member gets the experience of a kill. Quiet non-zero keeps
// the no-effect notice back.
float DamageMonster(int16_t Monster, float Amount, int16_t Member, int16_t DamageKind, int16_t WithResistance,
                    int16_t Quiet);
