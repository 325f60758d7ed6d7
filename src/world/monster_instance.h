// A live monster of the level in play.
#pragma once

#include <cstdint>
#include <vector>

struct MonsterInstance {
  int16_t Cell = 0;
  int16_t Facing = 0;
  int16_t ViewFacing = 0;
  int16_t Mirrored = 0;
  int16_t PictureHandle = 0;
  int32_t AttackTick = 0;
  int32_t IdleTick = 0;
  int16_t IdleOffsetX = 0;
  int16_t IdleOffsetY = 0;
  int16_t IdleInterval = 0;
  int32_t HurtFlashTick = 0;
  int32_t HurtTick = 0;
  int16_t SplashOffsetX = 0;
  int16_t SplashOffsetY = 0;
  float SplashAngle = 0;
  float SplashScale = 0;
  int16_t Type = 0;
  float Health = 0;
  float MaxHealth = 0;
  int16_t LootUpper = -1;
  std::vector<int16_t> Loot;
  int16_t Ammo = 0;
  int16_t HasStolen = 0;
  int32_t ActionTick = 0;
  int32_t RegenTick = 0;
  int16_t CameFrom = 0;
  int16_t PendingDir = 0;
  int16_t Aware = 0;
  int16_t Active = 0;
  int16_t JustAttacked = 0;
  int32_t FrightenedTime = 0;
  int32_t FrightenedStart = 0;
  int16_t LostAttacks = 0;
  int32_t ParalysisTime = 0;
  int32_t ParalysisStart = 0;
  int16_t HitThisTick = 0;
  int16_t KeepsTrack = 0;
  int16_t Spellbound = 0;
};

// Alive while Health is above 0; one at no health is dying and stays until its hurt time runs out.
inline bool IsAlive(const MonsterInstance& m) { return m.Health > 0; }
