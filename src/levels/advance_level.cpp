#include "levels/advance_level.h"

#include "engine/animations.h"
#include "engine/projectile_flight.h"
#include "rules/monster_tick.h"
#include "story/doors.h"

void AdvanceLevel() {
  UpdateMonsters();
  RetryPendingDoorCloses();
  TickAnimations();
  UpdateProjectiles();
}
