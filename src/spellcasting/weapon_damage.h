// The extra damage of a member's blow: the special weapons and the bonuses every blow gets.
#pragma once

#include <cstdint>

// The extra damage of member Member's blow with WeaponItem (-1: bare hands) on monster Monster,
// after the monster's resistances; applies the weapon's side effects.
float ComputeWeaponHitDamage(int16_t Member, int16_t WeaponItem, int16_t Monster);
