// Reading a character from the open character file, key by key, through the script commands.
#include "story/character_files.h"

#include "core/byte_text.h"
#include "core/numeric.h"
#include "datafiles/damaged_file.h"
#include "datafiles/script_line.h"
#include "rules/creation_rolls.h"
#include "story/dialogues.h"
#include "story/script_commands.h"
#include "story/script_file.h"
#include "story/script_values.h"
#include "world/party_member.h"
#include "world/world.h"

namespace {

// Reads key lines up to the one with the key "desc". "loop" goes back to the first line; going
// back a second time in one search means the whole file was read without a character to offer.
class CharacterReader {
 public:
  void ReadCharacter() {
    std::string line;
    for (;;) {
      if (!ReadScriptLine(g.story.CharacterFile, line)) throw ScriptFault("no character before the end");
      StripScriptLine(line);
      if (AsciiLower(line) == "loop") {
        if (++rewinds_ > 1) throw ScriptFault("no character to offer");
        RewindScriptFile(g.story.CharacterFile);
        continue;
      }
      if (line.empty()) continue;
      const size_t equals = line.find('=');
      const std::string key = equals == std::string::npos ? "" : AsciiLower(line.substr(0, equals));
      std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
      if (key != "name" && key != "desc") value = std::to_string(ScriptNumber<int32_t>(value));
      ExecuteScriptCommand(key, value, g.rules.ActiveMember, 0);
      if (key == "desc") return;
    }
  }

 private:
  int rewinds_ = 0;
};

// A companion whose face a companion before it already has; the leader comes from another file.
bool FaceTaken(int16_t slot) {
  const auto& party = g.party.Party;
  for (int16_t other = 1; other < slot; ++other) {
    if (party[other].Face == party[slot].Face) return true;
  }
  return false;
}

// A character file whose key opens a character file would read itself without end.
bool reading = false;

struct ReadingMark {
  ReadingMark() {
    if (reading) throw ScriptFault("a character file opens a character file");
    reading = true;
  }
  ~ReadingMark() { reading = false; }
  ReadingMark(const ReadingMark&) = delete;
  ReadingMark& operator=(const ReadingMark&) = delete;
};

}  // namespace

void LoadCharacterFile() {
  CharacterReader reader;
  try {
    const ReadingMark mark;
    for (;;) {
      reader.ReadCharacter();
      g.story.DialogueButtonCount = 0;
      if (g.rules.ActiveMember == 0) RollLeaderAttributes();
      if (!FaceTaken(g.rules.ActiveMember)) return;
      ResetPartyMember(g.rules.ActiveMember);
    }
  } catch (const ScriptFault& e) {
    RefuseCharacterFile(e.what());
  } catch (const OverflowError&) {
    RefuseCharacterFile("a value out of range");
  }
}

void RefuseCharacterFile(std::string_view fault) {
  g.story.DialogueButtonCount = 0;
  const std::string file = g.story.CharacterFile.GamePathText;
  CloseCharacterScript();
  EndWithDamagedFile(file, fault);
}
