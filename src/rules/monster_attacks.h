// Monster attacks on the party: the melee blow with its target choice, hit roll, special attacks,
// poison and slowing, and the missiles and spell projectiles of the ranged attack.
#pragma once

#include <cstdint>

// One melee attack of the monster on a member chosen by its type's targeting rule.
void MonsterAttackParty(int16_t Monster);
// The monster shoots along the open line in Direction (from MonsterRangedLine).
void MonsterRangedAttack(int16_t Monster, int16_t Direction);
