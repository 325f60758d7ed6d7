// The extra damage and effects that certain monster types add to their blows on a member.
#pragma once

#include <cstdint>

// The sum of the type's extra rolls after the member's resistances (0 for a type without any);
// the type's effects on the member, the party and the monster happen on every call.
float ComputeMonsterHitDamage(int16_t Monster, int16_t Member);
