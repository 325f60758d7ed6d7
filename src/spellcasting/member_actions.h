// Party member actions: the attack hand and the spell hand of each member.
#pragma once

#include <cstdint>

// Code 0 to 7: member Code / 2; an even code attacks with the weapon hand, an odd one casts.
void PartyMemberAction(int16_t Code);
