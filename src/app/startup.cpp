// Main and the window's unload.
#include "app/startup.h"

#include "app/frame_loop.h"
#include "app/screen_modes.h"
#include "core/files.h"
#include "core/folder_lock.h"
#include "core/program_end.h"
#include "datafiles/databases.h"
#include "datafiles/screen_images.h"
#include "datafiles/script_archive.h"
#include "datafiles/settings_file.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "screens/logo_screens.h"
#include "screens/own_message_box.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/level_model.h"
#include "world/music.h"
#include "world/party_member.h"
#include "world/random_helpers.h"
#include "world/working_folders.h"
#include "world/world.h"

// The string table comes before the databases, whose damaged-file message is one of its texts.
void LoadStartupResources() {
  BuildColourTable();
  LoadImages();
  InitHotspotRects();
  SetScreenButtonRects();
  LoadFontMetrics();
  InitMapCells();
  LoadStringTable();
  LoadItemDatabase();
  LoadMonsterDatabase();
  SweepLeftoverWrites();
  PrepareSaveFolder();
  UnpackScripts();
  InitRandomTable();
}

namespace {

// The exit status of every end that a message explains: a library that cannot be registered, a
// device that cannot be opened, a damaged or unwritable file.
constexpr int kEndedByFault = 1;

// An end before any device opens or any file is touched: nothing is there for the unload to close or
// clear.
[[noreturn]] void EndBeforeAnythingOpens(const std::string& text) {
  ShowMessage(text);
  throw ProgramEnd{kEndedByFault};
}

void Register(OutsideLibrary library) {
  if (platform().Libraries->RegisterServer(library) != 0) EndBeforeAnythingOpens("Loading DLL error");
}

void Unregister(OutsideLibrary library) {
  if (platform().Libraries->UnregisterServer(library) != 0) ShowMessage("Unloading DLL error");
}

// The system's own separator: a backslash at the end is a character of the folder's name.
std::string WithoutTrailingSeparator(std::string folder) {
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

void CreateWindow() {
  Window& window = *platform().MainWindow;
  // Top-most at the screen's corner, 10 by 10: the display gives it its real size.
  window.Create(kProgramTitle, 0, 0, 10, 10);
}

void ChooseFrameTimer() {
  if (g.shell.UseOldTick != 0) return;
  int64_t frequency = 0;
  if (platform().Time->QueryPerformanceFrequency(frequency) && frequency > 0) {
    g.shell.CounterFrequency = frequency;
  } else {
    g.shell.UseOldTick = -1;
  }
}

void OpenDevices() {
  ShellState& s = g.shell;
  const int32_t window = platform().MainWindow->Handle();
  const int32_t depthCode = s.ColorDepth == 32 ? 4 : 1;
  if (!platform().Graphics->OpenDisplay(window, -1, 800, 600, depthCode, s.HardwareGraphic, 0)) {
    EndWithMessage("The display cannot be opened.");
  }
  if (s.SoundOn != 0) {
    if (!platform().Audio->OpenAudio(s.SoundDevice, window, 44100, 16)) {
      EndWithMessage("The sound device cannot be opened.");
    }
    platform().Audio->SetMasterVolume(s.Volume);
  }
  if (!platform().Decoder->OpenDecoder(9)) EndWithMessage("The file decoder cannot be opened.");
}

void RunLoaders() {
  ClearTempFolder();
  LoadStartupResources();
  RestartIntroTimer();
  for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
}

// The unload's steps, then the end with the status given.
[[noreturn]] void UnloadAndEnd(int exitCode) {
  ShellState& s = g.shell;
  Platform& p = platform();
  // Each step runs whatever the one before it reported: the program ends in any case.
  p.Graphics->FreeAllImages();
  p.Graphics->CloseDisplay();
  p.Decoder->CloseDecoder();
  if (s.SoundOn != 0) {
    WriteBackVolume("Volume", s.Volume);
    p.Audio->CloseAudio();
  }
  if (s.MusicOn != 0) {
    WriteBackVolume("MusVolume", s.MusVolume);
    p.Music->StopTrack();
  }
  ClearTempFolder();
  ClearScriptFolder();
  UnregisterPlanekit();
  UnregisterPlanestream();
  p.MainWindow->ShowCursor(true);
  p.MainWindow->Destroy();
  throw ProgramEnd{exitCode};
}

}  // namespace

void StartFirstMusic() {
  if (g.shell.GameMode == kModeLogo) PlayMusic(g.shell.AppPath + "\\data\\music\\intro.mp3", 0);
  if (g.shell.GameMode == kModeMainMenu) PlayMusic(g.shell.AppPath + "\\data\\music\\mainmenu.mp3", 0);
}

namespace app {

void ShowMessage(const std::string& text) {
  if (platform().Messages->Show(text, kProgramTitle, MessageButtons::Ok) == MessageAnswer::NotShown) {
    ShowOwnMessageBox(text);
  }
}

void EndWithMessage(const std::string& text) {
  ShowMessage(text);
  UnloadAndEnd(kEndedByFault);
}

}  // namespace app

void RegisterPlanekit() { Register(OutsideLibrary::Planekit); }
void RegisterPlanestream() { Register(OutsideLibrary::Planestream); }
void UnregisterPlanekit() { Unregister(OutsideLibrary::Planekit); }
void UnregisterPlanestream() { Unregister(OutsideLibrary::Planestream); }

void Main(const std::string& programFolder) {
  const std::string appPath = WithoutTrailingSeparator(programFolder);
  g = World{};
  g.shell.AppPath = appPath;
  SetProgramFolder(appPath);
  // The working folders belong to the copy that runs on them: their clearing at start and at the end
  // would take a running copy's level states and scripts away. The hold lasts until Main is left,
  // which is the program's end. The hold comes before the window: a refused copy shows only its
  // message.
  const FolderLock dataFolder(GamePath(appPath + "\\data"));
  if (dataFolder.HeldElsewhere()) EndBeforeAnythingOpens("The game is already running from this folder.");
  CreateWindow();
  RegisterPlanekit();
  RegisterPlanestream();
  EnsureSettingsKeys();
  ReadSettings();
  ChooseFrameTimer();
  OpenDevices();
  platform().Rng->Randomize();
  RunLoaders();
  StartFirstMusic();
  g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];
  platform().MainWindow->ShowCursor(false);
  Jadro();
}

namespace app {

void Form1_Unload(int16_t) { UnloadAndEnd(0); }

}  // namespace app
