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

// A projectile to launch; callers name the fields they set.
struct ProjectileLaunchRequest {
  int16_t Direction = 0;  // on the map: 0 north, 1 south, 2 east, 3 west
  int16_t Cell = 0;       // where it starts
  int16_t Reserved = 0;   // carried along unread; a reflected projectile keeps it
  int16_t Owner = 0;      // 0 to 3 a member, kLevelOwner the level, -(m + 1) monster m
  int16_t Item = 0;       // the item it carries; a throwing weapon's class picks its picture and sound
  int16_t Kind = 0;       // a ProjectileKind
  int16_t RelativeDirection = 0;  // its direction as the party sees it
  int16_t DamageType = 0;
  float Power = 0;  // above 0 taken as it is, otherwise from the kind, the item and the owner
};
// Appends the projectile Request asks for, on the start edge of its cell, and plays the launch
// sounds. Refused when the list is full.
void LaunchProjectile(const ProjectileLaunchRequest& Request);
// Takes projectile Index out; the last one moves into its place.
void RemoveProjectile(int16_t Index);
// Turns every projectile's direction as the party sees it by Delta quarter turns.
void RotateProjectiles(int16_t Delta);
