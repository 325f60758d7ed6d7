// The level's sounds while the party walks: random one-shot ambient sounds, and the mix of the
// sounds bound to cells by distance and facing.
#pragma once

#include <cstdint>

// The mix of a sound at Cell heard from the party's cell: volume 1 in the party's cell, falling to
// 0 from ten cells away; pan -1 left to 1 right by the party's facing.
struct SoundMix {
  float Volume = 0;
  float Pan = 0;
};
SoundMix CellSoundMix(int16_t Cell);

// Once a frame while the world runs: each occasional sound plays with its small chance.
void PlayAmbientSounds();
// Sets the volume and pan of every cell sound for the party's new place; the argument is ignored.
void UpdateSoundPositions(int16_t Ignored);
