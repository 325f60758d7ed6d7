// The dungeon engine's shared state: the party's place, the level's animations and projectiles,
// the backdrop and overlays, and the wall hot-spots.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation.h"
#include "engine/projectile.h"
#include "shell/screen_records.h"

struct EngineState {
  int16_t PartyPosX = 0;
  int16_t PartyPosY = 0;
  int16_t PartyCell = 0;
  int16_t PartyFacing = 0;

  std::vector<Animation> Animations;
  int16_t AnimationsUpper = -1;
  std::vector<Projectile> Projectiles;
  int16_t ProjectilesUpper = -1;

  int16_t BackdropImage = -1;
  int16_t BackdropAnchorX = 102;
  float BackdropScaleX = 1.0f;
  int16_t SceneryOverlay1Image = -1;
  int16_t SceneryOverlay1X = 0;
  int16_t SceneryOverlay1Y = 0;
  int16_t SceneryOverlay2Image = -1;
  int16_t SceneryOverlay2X = 0;
  int16_t SceneryOverlay2Y = 0;

  std::vector<RECT> WallHotspots = std::vector<RECT>(1);
};
