// Projectile flight and hits: one-unit steps, crossings into the next cell, hits on the party and
// on monsters, turning back from a reflecting party, and where each is seen on the screen.
#pragma once

#include <cstdint>

#include "world/party_member.h"
#include "world/projectile.h"

// One pass over the projectiles of the level.
void UpdateProjectiles();
// Where the projectile is seen from the party's place now: its Scale, ScreenX, ScreenY and
// Crossing.
void ProjectOntoView(Projectile& p);
// Whether a member's shot hits: a dexterity roll, better with weapon 122.
bool ShotHits(const PartyMember& shooter);
