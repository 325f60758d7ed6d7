// Ambient and positional level sounds.
#include "engine/level_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// Mixes the level's sounds for the party's place and rolls the chance of the occasional ones.
// PlayAmbientSounds sends cell sounds that pass their roll through PlaySoundAtCell, which asks
// CellSoundMix for volume and pan; level-wide ones get a random mix in PlayAmbient.
// UpdateSoundPositions applies the same cell mix to handles already loaded. The handles come from
// RestartAmbientSounds, so that has to run first.
constexpr double kSilentFrom = 10.0;  // cells

AudioDevice& Audio() { return *platform().Audio; }

// Both draws are made whatever the mode, in this order.
bool PlaysNow(const LevelSound& sound) {
  const float r1 = Rnd();
  const float r2 = Rnd();
  // A looping source passes neither test; RestartAmbientSounds starts it instead.
  return (sound.Mode == kSoundRare && r1 < 0.005f) || (sound.Mode == kSoundFrequent && r2 < 0.01f);
}

void PlayAmbient(const LevelSound& sound) {
  const float volume = (Rnd() * 0.5f + 0.5f) * g.shell.Volume;
  const float pan = Rnd() * 2.0f - 1.0f;
  const float pitch = Rnd() * 0.2f + 0.9f;
  Audio().SetSoundParam(sound.Handle, kSoundParamVolume, volume);
  Audio().SetSoundParam(sound.Handle, kSoundParamPan, pan);
  Audio().SetSoundParam(sound.Handle, kSoundParamPitch, pitch);
  Audio().StartSound(sound.Handle, 0, -1);
}

}  // namespace

SoundMix CellSoundMix(int16_t Cell) {
  const MapCell& sound = g.shell.MapCells[Cell];
  const MapCell& party = g.shell.MapCells[g.engine.PartyCell];
  const auto dx = static_cast<float>((sound.X - party.X) / static_cast<double>(kUnitsPerCell));
  const auto dy = static_cast<float>((sound.Y - party.Y) / static_cast<double>(kUnitsPerCell));
  const auto squared = static_cast<float>(dy * dy + dx * dx);
  const auto distance = static_cast<float>(std::sqrt(squared));
  SoundMix mix;
  // Straight-line distance, with no regard for walls: a sound 3 cells east and 4 south is 5 cells
  // away and gets volume 0.5.
  mix.Volume = static_cast<float>(std::clamp(1.0 - distance / kSilentFrom, 0.0, 1.0));
  double pan = 0;
  // Only the offset along the party's left-right axis counts. The sound 3 east and 4 south pans
  // 0.3 when facing north and 0.4 when facing east, where south is on the right; one straight
  // ahead or behind pans 0.
  switch (g.engine.PartyFacing) {
    case 0:
      pan = dx / kSilentFrom;
      break;
    case 1:
      pan = dx / -kSilentFrom;
      break;
    case 2:
      pan = dy / kSilentFrom;
      break;
    default:
      pan = dy / -kSilentFrom;
      break;
  }
  mix.Pan = static_cast<float>(std::clamp(pan, -1.0, 1.0));
  return mix;
}

void PlayAmbientSounds() {
  const ShellState& s = g.shell;
  if (s.SoundOn == 0) return;
  for (int i = 0; i <= s.CellSoundsUpper; ++i) {
    const LevelSound& sound = s.CellSounds[i];
    if (PlaysNow(sound)) PlaySoundAtCell(sound.Cell, "", 0, sound.Handle, 0, 0);
  }
  for (int i = 0; i <= s.AmbientSoundsUpper; ++i) {
    const LevelSound& sound = s.AmbientSounds[i];
    if (PlaysNow(sound)) PlayAmbient(sound);
  }
}

// Needs PartyCell and PartyFacing already updated. The ambient list is left out because its sounds
// belong to no cell.
void UpdateSoundPositions(int16_t) {
  const ShellState& s = g.shell;
  if (s.SoundOn == 0) return;
  for (int i = 0; i <= s.CellSoundsUpper; ++i) {
    const LevelSound& sound = s.CellSounds[i];
    const SoundMix mix = CellSoundMix(sound.Cell);
    Audio().SetSoundParam(sound.Handle, kSoundParamPan, mix.Pan);
    Audio().SetSoundParam(sound.Handle, kSoundParamVolume, mix.Volume);
  }
}
