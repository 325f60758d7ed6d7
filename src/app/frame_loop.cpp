// The frame loop: the wait for the next frame, the screen of the mode, and what every frame shares.
#include "app/frame_loop.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/keyboard_input.h"
#include "app/mouse_input.h"
#include "app/screen_modes.h"
#include "app/startup.h"
#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/bitmap_text.h"
#include "screens/cursor_and_message_box.h"
#include "screens/frame_parts.h"
#include "screens/notice_line.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// Shown after an emergency save at a signal or the loss of the display.
constexpr int kTextSavedBeforeEnd = 5;

// The window's events go to the handlers of the window.
class Form1Events : public WindowEvents {
 public:
  void KeyDown(int16_t keyCode, int16_t shift) override { Form1_KeyDown(keyCode, shift); }
  void KeyPress(int16_t keyAscii) override { Form1_KeyPress(keyAscii); }
  void MouseDown(int16_t button, int16_t shift, float x, float y) override {
    Form1_MouseDown(button, shift, x, y);
  }
  void MouseMove(int16_t button, int16_t shift, float x, float y) override {
    Form1_MouseMove(button, shift, x, y);
  }
  void MouseUp(int16_t button, int16_t shift, float x, float y) override {
    Form1_MouseUp(button, shift, x, y);
  }
};

void PumpEvents() {
  Form1Events events;
  platform().MainWindow->PumpEvents(events);
}

int64_t Counter() {
  int64_t count = 0;
  platform().Time->QueryPerformanceCounter(count);
  return count;
}

// The elapsed time rounded to a tenth of a millisecond, as the frame period compares it.
double CounterMillisecondsSince(int64_t then) {
  const double seconds =
      static_cast<double>(Counter() - then) / static_cast<double>(g.shell.CounterFrequency);
  return static_cast<double>(RoundHalfEven<int64_t>(seconds * 10000)) / 10.0;
}

// A short rest in the last millisecond: the counter's resolution, a tenth of a millisecond.
constexpr int32_t kShortRestMicroseconds = 100;

// Pumps first, so that every frame handles its events whatever Tick is (0, negative, or shorter
// than the frame's own work), then waits until more than Tick milliseconds have passed: one wait
// for the first of the next event and the time that remains and a short rest more, pumping when an
// event ended it. The frame starts within a fraction of a millisecond of when it is due; an idle
// program wakes and pumps once a frame, and an event is handled when it comes, never spinning.
template <class Elapsed>
void PumpAndWaitUntilDue(Elapsed elapsedMilliseconds) {
  PumpEvents();
  for (;;) {
    const double remaining = g.shell.Tick - elapsedMilliseconds();
    if (remaining < 0) return;
    const int32_t wait = RoundHalfEven<int32_t>(remaining * 1000) + kShortRestMicroseconds;
    if (platform().MainWindow->WaitForEvent(wait)) PumpEvents();
  }
}

void WaitOnTickCount() {
  // The unsigned difference against the signed setting, in 64 bits: a negative Tick never waits.
  PumpAndWaitUntilDue([] { return static_cast<double>(TickDiff(Now(), g.shell.LastFrameTick)); });
  g.shell.LastFrameTick = Now();
}

void WaitOnCounter() {
  PumpAndWaitUntilDue([] { return CounterMillisecondsSince(g.shell.LastFrameCounter); });
  g.shell.LastFrameCounter = Counter();
}

// The screen's own part of the frame.
void ComposeScreen() {
  const ScreenMode* screen = ScreenModeOf(g.shell.GameMode);
  if (screen != nullptr && screen->frame != nullptr) screen->frame();
}

void DrawNoticeLine() {
  if (g.covers.NoticeShown != 0) DrawNotice();
  ExpireNotice();
}

void DrawPauseShade() {
  if (g.shell.Paused != 0 && g.shell.GameMode == kModePlay && g.covers.TransitionActive == 0) {
    DrawShade(0, 0, 800, 600, Veil(100));
  }
}

void DrawCursor() {
  const int16_t mode = g.shell.GameMode;
  if ((g.screens.TypingSaveName == 0 && mode >= kModeMainMenu) || mode == kModeIntroDialogue ||
      mode == kModeCreationBackground) {
    DrawMouseCursor(g.shell.MouseX, g.shell.MouseY);
  }
}

void StepMusic() {
  if (g.shell.MusicOn == 0) return;
  UpdateMusicFade();
  if (!g.shell.CurrentMusic.empty()) platform().Music->UpdateStream();
}

void MeasureFrozenSpan() {
  if (g.shell.TimeFrozenSince > -1) {
    g.shell.TimeFrozenFor = static_cast<int32_t>(TickDiff(Now(), g.shell.TimeFrozenSince));
  }
}

void CountFrameRate() {
  ShellState& s = g.shell;
  if (s.ShowFPS == 0) return;
  s.FrameCount += 1;
  if (TickDiff(Now(), s.FpsSecondStart) >= 1000) {
    s.FpsSecondStart = Now();
    s.FramesPerSecond = s.FrameCount;
    s.FrameCount = 0;
  }
  DrawFramesPerSecond();
}

// Dead parties and the game-over screen have nothing worth keeping, so they get no emergency save.
bool EmergencySaveWanted() {
  return g.shell.GameRunning != 0 && g.rules.PartyDead != -1 && g.shell.GameMode != kModeGameOver;
}

// The save and the clean-up come before the message: a desktop that is logging out, or a hang-up,
// sends the kill long before anyone clicks the message away. The message tells that the game was
// saved, so it follows only a save on the disk; a failed save has said why it is not.
[[noreturn]] void EndOnDisplayLoss() {
  if (EmergencySaveWanted()) {
    ListKnownSaves();
    const bool saved = SaveGame("* Nouzov\xFD save *");
    ClearTempFolder();
    ClearScriptFolder();
    if (saved) ShowMessage(GameText(kTextSavedBeforeEnd));
  }
  Form1_Unload();
}

}  // namespace

void Jadro() {
  try {
    for (;;) {
      WaitForFrame();
      RunFrame();
    }
  } catch (const OverflowError& e) {
    // A value past its width can only come from damaged data that the readers let through: the
    // game ends as a damaged file ends it, and standard error keeps what did not fit.
    std::fprintf(stderr, "VelmorathEN: a value does not fit: %s\n", e.what());
    EndWithMessage(GameText(kTextDamagedFile));
  }
}

void WaitForFrame() {
  if (g.shell.UseOldTick != 0) {
    WaitOnTickCount();
  } else {
    WaitOnCounter();
  }
}

void RunFrame() {
  Gfx().BeginFrame();
  ComposeScreen();
  DrawNoticeLine();
  if (g.covers.DialogueBoxShown != 0) DrawMessageBox();
  DrawPauseShade();
  DrawCursor();
  StepMusic();
  MeasureFrozenSpan();
  CountFrameRate();
  Gfx().EndFrame();
  if (g.shell.SoundOn != 0) platform().Audio->UpdateAudio();
  if (Gfx().IsDisplayAlive() == 0) EndOnDisplayLoss();
}
