// Damage to monsters and their death.
#pragma once

#include <cstdint>

// Deals Amount of DamageKind to the monster (after its resistance with ApplyResistance -1) and
// returns what was dealt; party slot Member gets the experience of a kill.
float DamageMonster(int16_t Monster, float Amount, int16_t Member, int16_t DamageKind,
                    int16_t ApplyResistance, int16_t Quiet);
