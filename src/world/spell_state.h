// The casting, spell animation and item-use shared state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/particle.h"

constexpr int kEffectParticles = 40;

struct SpellState {
  // -1: no spell waits for a target; below -1 a cast waits for a portrait click (the value is the
  // kind of target wanted, -6 a dead member); 0-3 the chosen member while the cast completes.
  int16_t SpellTargetMember = -1;
  // The arguments of the latest cast, repeated by the portrait click and the animation's end.
  int16_t PendingCastSource = 0;
  int16_t PendingCastSpell = 0;
  // -1 from the start of an animation until the cast that started it has finished.
  int16_t SpellEffectStarted = 0;
  // The caster and spell that the first call of a cast settled; the repeated calls keep them, so a
  // cast never changes hands or spell halfway.
  int16_t CastCaster = 0;
  int16_t CastSpellNumber = 0;

  // The running animation: its kind is the spell number.
  int16_t SpellEffectKind = 0;
  int16_t SpellEffectVariant = 0;
  // Health handed out per frame by the healing animations; the belt fade's rising icon otherwise.
  float SpellEffectValue = 0;
  std::array<Particle, kEffectParticles> EffectParticles{};
  std::vector<Particle> EffectSparks;
  int16_t EffectSparksUpper = -1;
  int16_t EffectSoundStage = 0;

  // A belt item being used: its fade runs while ItemUsePending is -1.
  int16_t ItemUsePending = 0;
  int16_t ItemUseItem = 0;
  int16_t ItemUseSlot = 0;
  int16_t ItemUseFade = 0;

  // Back to the values a new game starts from.
  void ResetForNewGame();
};
