// The running dialogue: starting it, choosing answers, ending it with the story's consequences,
// and opening and closing party creation's character files.
#include "story/dialogues.h"

#include "core/byte_text.h"
#include "core/files.h"
#include "datafiles/settings_file.h"
#include "engine/doors.h"
#include "engine/sound_effects.h"
#include "engine/timed_event_queue.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/live_monsters.h"
#include "story/character_files.h"
#include "story/script_file.h"
#include "story/section_runner.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/level_kinds.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr ColourBytes kWhite{255, 255, 255};

std::string MusicPath(const std::string& track) { return g.shell.AppPath + "\\data\\music\\" + track; }

// The intro dialogue has been answered: the second logo follows, and the intro does not play at
// the next start.
void EndIntro() {
  g.shell.GameMode = kModeSecondLogo;
  FreeSceneImage();
  g.data.SceneImage = platform().Graphics->LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\logo2.plx", 0);
  RestartIntroTimer();
  WritePrivateProfileString("General", "Intro", "False", SettingsFilePath());
}

void RemoveSpeakerMarks() {
  for (int16_t m = 0; m < kPartySize; ++m) RemoveCondition(m, kConditionSpeaker);
  g.rules.ActiveMember = 0;
}

// Play resumes unless a shop took over, which restores all this when it closes. The intro replayed
// from the menu leaves the clock and the music to the menu.
void RestorePlay() {
  StoryState& s = g.story;
  s.FrameTint = kWhite;
  if (s.SceneSound >= 0) {
    platform().Audio->StopSound(s.SceneSound);
    platform().Audio->FreeSound(s.SceneSound);
  }
  s.SceneSound = -1;
  if (s.DialogueStoppedSounds == -1) RestartAmbientSounds();
  if (g.shell.GameMode == kModeIntroDialogue) return;
  PlayMusic(MusicPath(g.shell.LevelMusic), -1);
  ResumeGameClock();
}

bool Monster0StandsOn(int16_t cell) { return g.level.MonstersUpper >= 0 && g.level.Monsters[0].Cell == cell; }

// Monster 0 steps from the door's cell beside it, when it is there and the cell beside is free.
void StepMonster0Aside() {
  constexpr int16_t kFrom = 1378, kTo = 1377;
  MapCell& to = g.shell.MapCells[kTo];
  if (!Monster0StandsOn(kFrom) || to.MonsterIndex != -1 || g.engine.PartyCell == kTo) return;
  MonsterInstance& m = g.level.Monsters[0];
  m.Cell = kTo;
  g.shell.MapCells[kFrom].MonsterIndex = -1;
  to.MonsterIndex = 0;
  m.Facing = 2;
  m.CameFrom = 2;
  m.PendingDir = -1;
  UpdateMonsterViewFacing(0);
}

void MarkCellOnAutomap(int16_t cell) {
  g.shell.MapCells[cell].Kind = kCellMarker;
  g.shell.MarkerCells.back() = cell;
  g.shell.MarkerCells.push_back(0);
}

void SetWallObjectFrame(int16_t cell, int16_t side, int16_t object, int16_t frame) {
  CellSide& s = g.shell.MapCells[cell].Sides[side];
  if (object <= s.WallObjectLast) s.WallObjects[object].Frame = frame;
}

void StartCredits() {
  ShellState& sh = g.shell;
  sh.GameMode = kModeCredits;
  sh.GameRunning = 0;
  ClearButtonStates();
  StopAmbientSounds();
  InitCredits();
  PlayMusic(MusicPath("outro.mp3"), -1);
}

// The first row whose dialogue and flags match is applied, and no other.
void ApplyStoryConsequence() {
  const std::string name = AsciiLower(g.story.CurrentDialogue);
  auto& flags = g.rules.StoryFlags;
  if (name == "dialog07" && flags[16] == 2) {
    MarkCellOnAutomap(1253);
    SetWallObjectFrame(576, 0, 0, 1);
    ScheduleTimedEvent(4, 1000, 1);
  } else if (name == "dialog10" && FindPartyMember(kFaceBlessed) >= 0 && flags[2] == 2) {
    ScheduleTimedEvent(16, 1000, 1);
    flags[2] = 3;
  } else if (name == "dialog41" && flags[26] == 1) {
    flags[26] = 2;
    ToggleDoor(1378, 1, kDoorStateObject);
    StepMonster0Aside();
  } else if (name == "dialog46" && flags[47] == 2) {
    ToggleDoor(404, 0, kDoorStateObject);
    MapCell& hole = g.shell.MapCells[526];
    hole.SceneryVisible = -1;  // the cell's floor opens
    hole.Kind = kCellChasm;
  } else if (name == "dialog48") {
    if (g.level.MonstersUpper >= 0) g.level.Monsters[0].Aware = -1;
  } else if (name == "dialog76") {
    flags[56] = 1;
  } else if (name == "dialog78") {
    StartCredits();
  }
}

}  // namespace

void FreeSceneImage() {
  if (g.data.SceneImage >= 0) platform().Graphics->FreeImage(g.data.SceneImage);
  g.data.SceneImage = -1;
}

void story::StartDialogue(const std::string& Name, int16_t KeepMode) {
  StoryState& s = g.story;
  g.covers.DialogueBoxShown = -1;
  g.covers.NoticeShown = 0;
  g.covers.TransitionActive = 0;
  FreezeGameClock();
  if (KeepMode == 0) g.shell.GameMode = kModeDialogue;
  s.FrameTint = kWhite;
  s.CurrentDialogue = Name;
  // One script at a time: a dialogue started over another replaces it, calls and all.
  s.DialogueCallDepth = 0;
  if (!IsPlainName(Name) || !OpenScriptFile(s.DialogueScript, "\\data\\fablemill\\" + Name + ".dlg")) {
    CloseDialogueAsAnswered();
    return;
  }
  RunDialogSection(1);
}

void ChooseDialogueAnswer(int16_t Answer) {
  if (Answer < 0 || Answer >= kDialogueAnswers) return;
  StoryState& s = g.story;
  if (s.KeepDialogueColours != -1) s.DialogueTextColour = kWhite;
  if (g.shell.GameMode == kModeDialogue) {
    RemoveCondition(g.rules.ActiveMember, kConditionSpeaker);
    if (s.KeepDialogueColours != -1) g.rules.ActiveMember = 0;
  }
  const int16_t target = s.DialogueButtonTarget[Answer];
  if (Answer == 1 && target == 0) {
    CloseDialogueAsAnswered();
  } else {
    RunDialogSection(target);
  }
}

void CloseDialogueAsAnswered() {
  EndDialogue();
  if (g.shell.GameMode == kModeIntroDialogue) EndIntro();
}

void EndDialogue() {
  StoryState& s = g.story;
  CloseScriptFile(s.DialogueScript);
  g.covers.DialogueBoxShown = 0;
  s.DialogueText.clear();
  s.KeepDialogueColours = 0;
  s.DialogueTextColour = kWhite;
  if (g.shell.GameMode == kModeDialogue) RemoveSpeakerMarks();
  FreeSceneImage();
  if (s.SceneOverPlay == 0) RestorePlay();
  if (g.shell.GameMode == kModeDialogue) g.shell.GameMode = kModePlay;
  s.DialogueButtonOrder.fill(0);
  s.DialogueCallDepth = 0;
  ApplyStoryConsequence();
}

void OpenCharacterScript(int16_t N) {
  // One character file at a time: opening another closes the first.
  if (!OpenScriptFile(g.story.CharacterFile, "\\data\\fablemill\\character" + std::to_string(N) + ".chr")) {
    RefuseCharacterFile("missing or unreadable");
  }
  LoadCharacterFile();
}

void CloseCharacterScript() {
  CloseScriptFile(g.story.CharacterFile);
  g.story.CharacterDescription.clear();
}
