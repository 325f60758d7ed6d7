// Sound effects, their pickers and the level's sound sources on the audio device.
#include "engine/sound_effects.h"

#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/level_sounds.h"
#include "platform/platform.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// Plays one-shot effects and manages the loaded handles of the level's two sound lists. An effect
// is loaded from its .wav file each time it plays, while a level source keeps its handle in its
// LevelSound from RestartAmbientSounds until ClearAmbientSounds or the next restart. Sounds with a
// place take volume and pan from CellSoundMix. While SoundOn is 0 the device is left alone, though
// ClearAmbientSounds still empties the lists.
AudioDevice& Audio() { return *platform().Audio; }
bool SoundOff() { return g.shell.SoundOn == 0; }

std::string SoundPath(const std::string& fileName) { return g.shell.AppPath + "\\data\\sound\\" + fileName; }

// The device frees a sound loaded this way once it has played.
int16_t LoadEffect(const std::string& Name) { return Audio().LoadSound(SoundPath(Name + ".wav"), 0, 0, -1); }

float Pitch(int16_t RandomPitch) {
  if (RandomPitch == 0) return 1.0f;
  return static_cast<float>(platform().Rng->Rnd() * 0.2 + 0.9);
}

// Classes without a swing sound, bows among them, give nullptr, and PlayMissSound then stays
// silent.
const char* MissSoundOfClass(int16_t weaponClass) {
  switch (weaponClass) {
    case kClassSword:
      return "gui_sword_mis";
    case kClassAxe:
    case kClassAxeOther:
      return "gui_axe_mis";
    case kClassDagger:
      return "gui_dagger_mis";
    case kClassHammer:
      return "gui_hammer_mis";
    case kClassStaff:
      return "gui_staff_mis";
    default:
      return nullptr;
  }
}

const char* MissileHitSound(uint8_t kind, bool hitCreature) {
  // The cases are the ProjectileKind values from projectiles.h written as numbers, so a change to
  // that enum must be repeated here. Kinds 4 and 5 sound the same on a wall and on a creature.
  switch (kind) {
    case 0:
      return hitCreature ? "gui_hammer_hit" : "throw_wall";
    case 1:
      return hitCreature ? "gui_dagger_hit" : "gui_bow_wall";
    case 2:
    case 3:
      return hitCreature ? "gui_bow_hit" : "gui_bow_wall";
    case 4:
      return "spell8b";
    case 5:
      return "spell20b";
    default:
      return nullptr;
  }
}

void FreeLoaded(const std::vector<LevelSound>& sounds, int16_t upper) {
  for (int i = 0; i <= upper; ++i) {
    // A negative handle marks a source with nothing loaded.
    if (sounds[i].Handle >= 0) Audio().FreeSound(sounds[i].Handle);
  }
}

// A source reloaded on every restart would otherwise leave its last handle behind in the device.
void ReloadAndStart(std::vector<LevelSound>& sounds, int16_t upper, bool levelWide) {
  for (int i = 0; i <= upper; ++i) {
    LevelSound& sound = sounds[i];
    if (sound.Handle >= 0) Audio().FreeSound(sound.Handle);
    // Loaded with 0 where LoadEffect passes -1, because the handle must outlive a single play:
    // PlayAmbientSounds starts it again and again.
    sound.Handle = Audio().LoadSound(SoundPath(sound.Name), 0, 0, 0);
    // Rare and frequent sources are only loaded here; PlayAmbientSounds starts them when their
    // roll passes.
    if (sound.Mode != kSoundLoops) continue;
    // A level-wide loop is mixed at the party's own cell, distance 0, so it starts at volume 1 and
    // pan 0. UpdateSoundPositions does not touch it later.
    const int16_t cell = levelWide ? g.engine.PartyCell : sound.Cell;
    PlaySoundAtCell(cell, "", 0, sound.Handle, -1, 0);
  }
}

}  // namespace

void PlaySound(const std::string& Name, int16_t RandomPitch) {
  if (SoundOff()) return;
  const int16_t handle = LoadEffect(Name);
  Audio().SetSoundParam(handle, kSoundParamPan, 0.0f);
  Audio().SetSoundParam(handle, kSoundParamExtra, 0.0f);
  Audio().SetSoundParam(handle, kSoundParamPitch, Pitch(RandomPitch));
  // No volume of its own: the effect plays at the master volume.
  Audio().StartSound(handle, 0, -1);
}

void PlaySoundAtCell(int16_t Cell, const std::string& Name, int16_t LoadNew, int16_t Handle, int16_t Looping,
                     int16_t RandomPitch) {
  if (SoundOff()) return;
  // Only -1 loads Name; with any other value Name is ignored and Handle must already be loaded.
  const int16_t handle = LoadNew == -1 ? LoadEffect(Name) : Handle;
  const SoundMix mix = CellSoundMix(Cell);
  Audio().SetSoundParam(handle, kSoundParamPan, mix.Pan);
  Audio().SetSoundParam(handle, kSoundParamVolume, mix.Volume);
  Audio().SetSoundParam(handle, kSoundParamExtra, 0.0f);
  Audio().SetSoundParam(handle, kSoundParamPitch, Pitch(RandomPitch));
  Audio().StartSound(handle, Looping, -1);
}

void PlayMissSound(int16_t Member) {
  if (SoundOff()) return;
  const int16_t weapon = g.party.Party[Member].Weapon;
  // Covers both an empty hand, a number below 0, and a number past the item table.
  if (weapon < 0 || static_cast<size_t>(weapon) >= g.data.Items.size()) return;
  if (const char* name = MissSoundOfClass(g.data.Items[weapon].Class)) PlaySound(name, 0);
}

void PlayMissileHitSound(int16_t Missile, int16_t HitCreature) {
  if (SoundOff()) return;
  // Call this before RemoveProjectile, which moves another projectile into the slot. HitCreature
  // counts as a hit only when it is exactly -1; 1 would pick the wall sound.
  const Projectile& missile = g.engine.Projectiles[Missile];
  if (const char* name = MissileHitSound(missile.Kind, HitCreature == -1)) {
    PlaySoundAtCell(missile.Cell, name, -1, -1, 0, 0);
  }
}

// Handles and lists stay as they are, so the sources can be started again.
void StopAmbientSounds() {
  if (SoundOff()) return;
  ShellState& s = g.shell;
  for (int i = 0; i <= s.CellSoundsUpper; ++i) Audio().StopSound(s.CellSounds[i].Handle);
  for (int i = 0; i <= s.AmbientSoundsUpper; ++i) Audio().StopSound(s.AmbientSounds[i].Handle);
}

void ClearAmbientSounds(int16_t KeepLevelList) {
  ShellState& s = g.shell;
  if (!SoundOff()) {
    Audio().StopAllSounds(0);
    FreeLoaded(s.CellSounds, s.CellSoundsUpper);
  }
  ClearUpperList(s.CellSounds, s.CellSoundsUpper);
  // With -1 the level-wide list keeps its entries and handles; the next RestartAmbientSounds frees
  // those handles before it loads new ones.
  if (KeepLevelList == -1) return;
  if (!SoundOff()) FreeLoaded(s.AmbientSounds, s.AmbientSoundsUpper);
  ClearUpperList(s.AmbientSounds, s.AmbientSoundsUpper);
}

// Run this after the party is placed, since looping sources are mixed at once from PartyCell and
// PartyFacing.
void RestartAmbientSounds() {
  if (SoundOff()) return;
  ShellState& s = g.shell;
  ReloadAndStart(s.CellSounds, s.CellSoundsUpper, false);
  ReloadAndStart(s.AmbientSounds, s.AmbientSoundsUpper, true);
}
