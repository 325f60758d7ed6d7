// The starting point of the rules tests: fresh doubles, the shared state as start-up leaves it, an
// item table large enough for every item number the rules name, and four living members.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "shell/party_member.h"
#include "shell/world.h"
#include "support/fake_platform.h"

class RulesTest : public ::testing::Test {
 protected:
  RulesTest() {
    g = World{};
    g.data.Items.resize(300);
    for (int16_t slot = 0; slot < kPartySize; ++slot) MakeMember(slot);
  }

  // A fresh plain living member: face = slot, race 0, attributes 10, full health and mana of 100.
  static PartyMember& MakeMember(int16_t slot) {
    ResetPartyMember(slot);
    PartyMember& m = g.rules.Party[slot];
    m.Face = slot;
    m.Race = 0;
    m.Name = "Member" + std::to_string(slot);
    m.Strength = m.Dexterity = m.Wisdom = 10;
    m.Health = m.MaxHealth = 100;
    m.Mana = m.MaxMana = 100;
    m.HealthRegenTick = m.ManaRegenTick = 0;
    m.NextLevelExperience = 1'000'000;
    return m;
  }

  static ItemType& Item(int16_t number) { return g.data.Items[number]; }
  static PartyMember& Member(int16_t slot) { return g.rules.Party[slot]; }
  int32_t Now() { return fake.clock.GetTickCount(); }

  FakePlatform fake;
};
