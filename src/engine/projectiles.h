// The projectiles of the level in play: launching one, taking one out, and keeping their
// direction as the party sees it in step with the party's turns.
#pragma once

#include <cstdint>

// Kinds of what flies.
enum ProjectileKind : uint8_t {
  kThrownObject = 0,
  kThrownWeapon = 1,
  kShot = 2,
  kMissile18 = 3,     // a spell missile with the launch sound "spell18a"
  kPartyMissile = 4,  // hits every member at once
  kParalysingMissile = 5,
};

// Owner 5: the level itself (a trap or a story event).
constexpr int16_t kLevelOwner = 5;
// The lists a saved game stores with a one-byte count take no element past this many.
constexpr int kMostProjectiles = 255;

// Whether a projectile of that kind carries an item (a thrown object or weapon).
bool IsThrownKind(uint8_t kind);

// How a thrown item flies: items of the classes thrown as weapons as weapons, anything else as an
// object; with the damage type LaunchProjectile takes.
struct ThrownFlight {
  int16_t kind;
  int16_t damageType;
};
ThrownFlight ThrownFlightOf(int16_t item);

// Appends a projectile flying in Direction from Cell. Owner 0 to 3 a member, 5 the level, -(m + 1)
// monster m; Kind 0 to 5. A Power above 0 is taken as it is, otherwise it follows from the kind,
// the item and the owner. Plays the launch sounds. Refused when the list is full.
void LaunchProjectile(int16_t Direction, int16_t Cell, int16_t Reserved, int16_t Owner, int16_t Item,
                      int16_t Kind, int16_t RelativeDirection, int16_t DamageType, float Power);
// Takes projectile Index out; the last one moves into its place.
void RemoveProjectile(int16_t Index);
// Turns every projectile's direction as the party sees it by Delta quarter turns.
void RotateProjectiles(int16_t Delta);
