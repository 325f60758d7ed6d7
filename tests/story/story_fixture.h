// The starting point of the story tests: fresh doubles, a program folder of its own for scripts and
// character files, an item table, a string table whose text n reads "text n", and four members.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story/dialogues.h"
#include "support/fake_platform.h"
#include "world/game_modes.h"
#include "world/party_member.h"
#include "world/world.h"

class StoryTest : public ::testing::Test {
 public:
  StoryTest() {
    g = World{};
    g.shell.AppPath = folder.Path();
    g.data.Items.resize(300);
    g.data.StringTable.resize(100);
    for (size_t n = 0; n < g.data.StringTable.size(); ++n)
      g.data.StringTable[n] = "text " + std::to_string(n);
    for (int16_t slot = 0; slot < kPartySize; ++slot) MakeMember(slot, static_cast<int16_t>(slot + 1));
    g.shell.GameMode = kModePlay;
  }

  // A fresh living member of 100 health with the face given.
  static PartyMember& MakeMember(int16_t slot, int16_t face) {
    ResetPartyMember(slot);
    PartyMember& m = g.party.Party[slot];
    m.Face = face;
    m.Name = "Member" + std::to_string(slot);
    m.Strength = m.Dexterity = m.Wisdom = 10;
    m.Health = m.MaxHealth = 100;
    m.Mana = m.MaxMana = 100;
    m.NextLevelExperience = 1'000'000;
    return m;
  }
  static PartyMember& Member(int16_t slot) { return g.party.Party[slot]; }

  // Writes dialogue script Name; lines end with a carriage return and a line feed.
  void Script(std::string_view name, const std::vector<std::string>& lines) const {
    folder.WriteText("data\\fablemill\\" + std::string(name) + ".dlg", Joined(lines));
  }
  void CharacterFile(int n, const std::vector<std::string>& lines) const {
    folder.WriteText("data\\fablemill\\character" + std::to_string(n) + ".chr", Joined(lines));
  }
  // Starts a dialogue made of the one section [1] holding these lines: over the view, or in the
  // screen mode that is up with KeepMode -1.
  void RunSection(const std::vector<std::string>& lines, int16_t keepMode = 0) {
    std::vector<std::string> script = {"[1]"};
    script.insert(script.end(), lines.begin(), lines.end());
    script.push_back("[end]");
    Script("test", script);
    StartDialogue("test", keepMode);
  }
  static bool DialogueRuns() { return g.covers.DialogueBoxShown == -1; }

  // The sounds loaded so far, by file name.
  std::vector<std::string> SoundFiles() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) names.push_back(call.file);
    return names;
  }
  int32_t Now() { return fake.clock.GetTickCount(); }

  FakePlatform fake;
  TempAppPath folder;

 private:
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
};
