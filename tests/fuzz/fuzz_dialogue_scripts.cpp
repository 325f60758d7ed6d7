// Fuzz target: the dialogue runner and the character-file reader over every entry of a script
// archive. Each dialogue is started and answered; a damaged script may only end its dialogue and a
// damaged character file may only be refused, never crash or hang.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/program_end.h"
#include "datafiles/script_archive.h"
#include "fuzz_input.h"
#include "platform/platform.h"
#include "story/dialogues.h"
#include "support/fake_platform.h"
#include "walking_random.h"
#include "world/party_member.h"
#include "world/world.h"

namespace {

constexpr int kAnswersPerDialogue = 24;

void StartingState(const std::string& appPath) {
  g = World{};
  g.shell.AppPath = appPath;
  g.shell.GameMode = kModePlay;
  g.data.Items.resize(300);
  g.data.StringTable.assign(40, "text");
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    ResetPartyMember(slot);
    g.party.Party[slot].Face = slot;
    g.party.Party[slot].Health = g.party.Party[slot].MaxHealth = 50;
    g.party.Party[slot].NextLevelExperience = 272;
  }
}

void RunDialogue(const std::string& name) {
  try {
    StartDialogue(name, 0);
    for (int click = 0; click < kAnswersPerDialogue && g.covers.DialogueBoxShown == -1; ++click) {
      ChooseDialogueAnswer(static_cast<int16_t>(click % 6));
    }
  } catch (const ProgramEnd&) {
    // a character file the dialogue offered was refused with the damaged-file message
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ScriptArchiveEntry> entries;
  ParseOrReport(data, size, [&](BinaryReader& in) { entries = ReadScriptArchive(in); });
  // Fresh devices and a fresh program folder for every input, so no input leaves anything behind.
  FakePlatform fake;
  WalkingRandom random;
  platform().Rng = &random;
  TempAppPath folder;
  for (const ScriptArchiveEntry& e : entries) {
    if (IsPlainName(e.Name)) folder.Write("data\\fablemill\\" + e.Name, e.Content);
  }
  for (const ScriptArchiveEntry& e : entries) {
    const std::string& name = e.Name;
    if (!IsPlainName(name) || name.size() <= 4 || name.substr(name.size() - 4) != ".dlg") continue;
    StartingState(folder.Path());
    RunDialogue(name.substr(0, name.size() - 4));
  }
  return 0;
}
