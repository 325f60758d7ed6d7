/*
 * Makes one level step by running four updates in a fixed order, projectiles last.
 */
#include "levels/advance_level.h"

#include "engine/animations.h"
#include "engine/doors.h"
#include "rules/monster_tick.h"
#include "rules/projectile_flight.h"

void AdvanceLevel() {
  UpdateMonsters();
  RetryPendingDoorCloses();
  TickAnimations();
  UpdateProjectiles();
}
