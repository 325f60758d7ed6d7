// The projectiles' tests start on an open floor with the party at cell 410 facing north, four
// living members and an item table.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/projectiles.h"
#include "rules/projectile_flight.h"

class FlightTest : public EngineTest {
 protected:
  static constexpr int16_t kParty = 410;

  FlightTest() {
    OpenArea(0, 0, 39, 39);
    PlaceParty(kParty, kNorth);
    g.data.Items.resize(200);
    for (PartyMember& m : g.party.Party) {
      m.Face = 1;
      m.Health = 50;
      m.MaxHealth = 50;
    }
  }

  static Projectile& P(int i) { return g.engine.Projectiles[i]; }

  // A projectile of the level (no launch sound, no power roll).
  static void Trap(int16_t cell, int16_t direction, uint8_t kind = kShot, float power = 4) {
    LaunchProjectile({.Direction = direction,
                      .Cell = cell,
                      .Owner = kLevelOwner,
                      .Kind = kind,
                      .DamageType = 3,
                      .Power = power});
  }

  void Pass(int32_t after = 11) {
    fake.clock.Advance(after);
    UpdateProjectiles();
  }
};
