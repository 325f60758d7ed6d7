// A flying object of the level in play.
#pragma once

#include <cstdint>

struct Projectile {
  int16_t Owner = 0;  // 0-3 a member, 5 the level, negative -(monster + 1)
  int16_t Item = 0;
  int16_t Reserved = 0;
  float Scale = 0;
  int16_t ScreenX = 0;
  int16_t ScreenY = 0;
  int16_t Cell = 0;
  int32_t LastStep = 0;
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
  uint8_t Kind = 0;
  int16_t LandingCell = 0;
  int16_t Direction = 0;
  int16_t Crossing = 0;
  int16_t RelativeDirection = 0;
  int16_t SpriteRow = 0;
  float Power = 0;
  int16_t DamageType = 0;
};
