// The story's shared state: the diary, the running dialogue with its script runner, and the open
// character file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/script_file_record.h"

struct ColourBytes {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
};

// Korax, the quest monster met on the seventeenth level: that level, his monster type and the
// story flag that follows him there (0 not yet come, 1 come before the party, 2 gone).
inline constexpr const char* kKoraxLevel = "mapa17";
constexpr int16_t kKoraxType = 23;
constexpr int16_t kKoraxFlag = 57;

// The story flag a monster woken on "mapa19" or "mapa20" sets to 1. From then on monster 0 of
// either level is awake whenever the level is left or entered, four doorways of "mapa19" stay shut,
// the dialogue of cell 1338 of "mapa20" no longer starts, and the passage that cell 731 of "mapa14"
// opens for flag 9 opens for this one too.
constexpr int16_t kMonstersRousedFlag = 24;

constexpr int kDialogueAnswers = 6;
constexpr int kDialogueCallDepth = 10;

struct StoryState {
  // The diary's entries, the page shown (-1 none) and, -1 from an addition until the diary is next
  // opened, its new-entry mark.
  std::vector<std::string> DiaryLines;
  int16_t DiaryLinesUpper = -1;
  int16_t DiaryShown = -1;
  int16_t DiaryNewEntry = 0;

  // The running dialogue. The box itself (DialogueBoxShown) is the view covers', its picture
  // (SceneImage) the data files'.
  std::string CurrentDialogue;
  std::string DialogueText;
  // Per answer 0 to 5: its place among the section's buttons (0 hidden) and the section it leads to.
  std::array<int16_t, kDialogueAnswers> DialogueButtonOrder{};
  std::array<int16_t, kDialogueAnswers> DialogueButtonTarget{};

  ColourBytes DialogueTextColour{255, 255, 255};
  // Tint of the frame image while a dialogue or shop is up.
  ColourBytes FrameTint{255, 255, 255};
  int16_t KeepDialogueColours = 0;
  int16_t DialogueStoppedSounds = 0;
  int16_t SceneSound = -1;
  // -1 while a shop opened from a dialogue holds the tint, the scene sound and the frozen clock.
  int16_t SceneOverPlay = 0;
  ScriptFile DialogueScript;

  // The section runner: the pending jump, the buttons met so far and the call stack.
  int16_t DialogueJumpTarget = -1;
  int16_t DialogueButtonCount = 0;
  std::array<int16_t, kDialogueCallDepth> DialogueCallSection{};
  std::array<int16_t, kDialogueCallDepth> DialogueCallLine{};
  int16_t DialogueCallDepth = 0;

  // Party creation's offered characters.
  ScriptFile CharacterFile;
  std::string CharacterDescription;
};
