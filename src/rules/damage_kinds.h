// The kinds of damage (DamageKind). Each meets its own resistance; armour scales the first three.
#pragma once

#include <cstdint>

enum DamageKind : int16_t {
  kDamagePierce = 0,
  kDamageSlash = 1,
  kDamageBlunt = 2,
  kDamageLife = 3,
  kDamageDeath = 4,
  kDamageChaos = 5,
  kDamageNature = 6,
};
