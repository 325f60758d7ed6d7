// The starting point of the rules tests: fresh doubles, the shared state as start-up leaves it, an
// item table large enough for every item number the rules name, and four living members.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "world/party_member.h"
#include "world/world.h"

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
    PartyMember& m = g.party.Party[slot];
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
  static PartyMember& Member(int16_t slot) { return g.party.Party[slot]; }
  int32_t Now() { return fake.clock.GetTickCount(); }

  // Turns the sound effects on; every sound with a random pitch then takes one draw.
  static void SoundOn() { g.shell.SoundOn = -1; }
  // The sounds played so far, by name without folder and extension.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) {
      names.push_back(call.file.substr(0, call.file.size() - 4));
    }
    return names;
  }
  // String-table text n reads "text n".
  static void FillStringTable() {
    g.data.StringTable.resize(100);
    for (size_t n = 0; n < g.data.StringTable.size(); ++n)
      g.data.StringTable[n] = "text " + std::to_string(n);
  }
  int32_t Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return fake.graphics.MakeColourRgb(red, green, blue);
  }

  FakePlatform fake;
};
