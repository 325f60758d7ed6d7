// Sound effects and the level's sound sources.
#pragma once

#include <cstdint>
#include <string>

// Plays the sound Name once (RandomPitch non-zero: a pitch of 0.9 to 1.1); nothing while sound is off.
void PlaySound(const std::string& Name, int16_t RandomPitch);
// Plays a sound at Cell, loudness by distance and pan by the party's facing: a new sound Name with
// LoadNew -1, otherwise the loaded Handle; Looping -1 loops it.
void PlaySoundAtCell(int16_t Cell, const std::string& Name, int16_t LoadNew, int16_t Handle, int16_t Looping,
                     int16_t RandomPitch);
// The miss sound of the member's weapon class; nothing for a class without one.
void PlayMissSound(int16_t Member);
// Stops every level sound and keeps them loaded.
void StopAmbientSounds();

// Stops every sound, frees and empties the cell sounds and, unless KeepLevelList is -1, the
// level-wide ones; with sound off the lists are emptied all the same.
void ClearAmbientSounds(int16_t KeepLevelList);
// Loads the level's sounds anew, freeing the handles they held, and starts the looping ones.
void RestartAmbientSounds();
// The sound of projectile Missile hitting a creature (HitCreature -1) or a wall (0), at its cell.
void PlayMissileHitSound(int16_t Missile, int16_t HitCreature);
