// Character rules: attributes, skills and the derived values.
#pragma once

#include <cstdint>

// Recomputes the member's attack rating, armour class and action delay.
void RecalcMemberDerivedStats(int16_t Member);
