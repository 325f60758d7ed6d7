// The dungeon engine's shared state: the party's place and facing, the visible-cell lists and wall
// hot-spots, the move animation, the projectiles in flight and the timed events' queue.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/projectile.h"
#include "world/screen_records.h"
#include "world/story_records.h"

// The ten cells seen in one direction, -1 where nothing is seen: 0 to 4 two cells away (far
// left, far right, left, right, centre), 5 to 7 one cell away (left, right, centre), 8 and 9
// beside the party.
using ViewList = std::array<int16_t, 10>;

struct EngineState {
  // Position units, 15 per cell; PartyCell always follows the position after a move.
  int16_t PartyPosX = 0;
  int16_t PartyPosY = 0;
  int16_t PartyCell = 0;
  int16_t PreviousPartyCell = 0;
  // Directions: 0 north, 1 south, 2 east, 3 west.
  int16_t PartyFacing = 0;
  int16_t PartyLeftDirection = 0;
  int16_t PartyRightDirection = 0;
  // The floor quarter seen at the far-left, far-right, near-left and near-right place of a cell.
  std::array<int16_t, 4> QuadrantMap{};

  ViewList ViewCells{};
  ViewList ViewCellsLeft{};
  ViewList ViewCellsRight{};
  ViewList ViewCellsBack{};
  // Entry i is the click rectangle of wall object i on the wall ahead; never empty.
  std::vector<RECT> WallHotspots = std::vector<RECT>(1);

  // The tick each movement action was last asked for (0 none): forward, turn left, turn right,
  // back, sidestep left, sidestep right.
  std::array<int32_t, 6> ActionTimes{};
  int32_t CrossingFrameTick = 0;
  // The compass cross-fades from the facing before a turn while CompassOldFacing is not -1.
  int16_t CompassOldFacing = -1;
  int16_t CompassFade = 255;

  // The wall object of the last click that reached the level's reactions; never saved.
  int16_t ClickedCell = 0;
  int16_t ClickedSide = 0;
  int16_t ClickedObject = 0;

  // The view's shift while the party slides or zooms.
  int16_t ViewOffsetX = 0;
  int16_t ViewOffsetY = 0;

  std::vector<Projectile> Projectiles;
  int16_t ProjectilesUpper = -1;
  // Game-wide: the events waiting for their time, on this level or another.
  std::vector<TimedEvent> TimedEvents;
  int16_t TimedEventsUpper = -1;

  // Back to the values a new game starts from; the world clock, resumed, moves the running ticks
  // on by the frozen span.
  void ResetForNewGame();
  void ShiftTicks(int32_t span);
};
