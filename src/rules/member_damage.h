// Damage to party members, and the resistances that every attack passes through.
#pragma once

#include <cstdint>

// Amount scaled by the resistance to DamageKind (0 pierce, 1 slash, 2 blunt, 3 life, 4 death,
// 5 chaos, 6 nature) of party slot Index (IsMember non-zero) or of the type of monster Index.
float ApplyResistance(int16_t IsMember, int16_t Index, int16_t DamageKind, float Amount);
// The member takes Amount of DamageKind: Flash -1 asks for the red flash, WithResistance -1 applies
// the member's resistance first. Kills the member, and ends the game with the last one.
void DamagePartyMember(int16_t Member, float Amount, int16_t Flash, int16_t DamageKind,
                       int16_t WithResistance);
