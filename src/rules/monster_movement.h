// Monster movement and reach: which steps a monster may take, turning and stepping, hunting,
// fleeing and wandering, and the two tests that decide an attack on the party.
#pragma once

#include <cstdint>

#include "world/monster_instance.h"

// -1 when the monster (record Record, index Monster) may not step from its cell in direction Dir,
// 0 when it may.
int16_t CanMonsterStep(const MonsterInstance& Record, int16_t Dir, int16_t Monster);
// Turns the monster towards Dir, or steps when it already faces Dir. The caller has checked the step.
void MoveMonster(int16_t Monster, int16_t Dir);
// A hunting step towards the party; a frightened monster moves away instead.
void MonsterStepTowardParty(int16_t Monster);
// A wandering step in a random free direction, avoiding the way back.
void MonsterStepAside(int16_t Monster);
// -1 when the monster can strike the party in melee now, else 0.
int16_t CanMonsterReachParty(int16_t Monster);
// The direction (0 to 3) of an open straight line two to five cells long from the monster to the
// party along which it may shoot, else -1.
int16_t MonsterRangedLine(int16_t Monster);
