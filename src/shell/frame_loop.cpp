// The frame loop and its screen-mode dispatch.
#include "shell/frame_loop.h"

#include <cstdint>
#include <string>

#include "core/numeric.h"
#include "engine/animations.h"
#include "engine/level_sounds.h"
#include "engine/projectile_flight.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "screens/bitmap_text.h"
#include "screens/credits_text.h"
#include "screens/cursor_and_message_box.h"
#include "screens/diary_screen.h"
#include "screens/frame_buttons.h"
#include "screens/game_over_screen.h"
#include "screens/inventory_screen.h"
#include "screens/load_save_screens.h"
#include "screens/logo_screens.h"
#include "screens/magic_screen.h"
#include "screens/main_menu_screens.h"
#include "screens/map_screen.h"
#include "screens/notice_line.h"
#include "screens/party_creation_screens.h"
#include "screens/party_panel.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "screens/shop_screen.h"
#include "shell/game_modes.h"
#include "shell/keyboard_input.h"
#include "shell/mouse_input.h"
#include "shell/music.h"
#include "shell/startup.h"
#include "shell/working_folders.h"
#include "shell/world.h"
#include "spellcasting/belt_item_use.h"
#include "spellcasting/spell_animation.h"
#include "story/dialogues.h"
#include "story/doors.h"
#include "story/timed_events.h"

namespace {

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

// The handler object holds no state, so a fresh one for each call is enough. The two waits below
// call this, so input reaches the handlers between frames and not halfway through drawing one.
void PumpEvents() {
  Form1Events events;
  platform().MainWindow->PumpEvents(events);
}

int32_t Now() { return platform().Time->GetTickCount(); }

int64_t Counter() {
  int64_t count = 0;
  platform().Time->QueryPerformanceCounter(count);
  return count;
}

// The elapsed time rounded to a tenth of a millisecond, as the frame period compares it.
double CounterMillisecondsSince(int64_t then) {
  // The start-up code must have set CounterFrequency before the first frame. With 10,000,000
  // counts a second, a difference of 166,667 is 0.0166667 seconds, or 166.667 tenths of a
  // millisecond; that rounds to 167 and comes back as 16.7.
  const double seconds =
      static_cast<double>(Counter() - then) / static_cast<double>(g.shell.CounterFrequency);
  return RoundHalfEven<int64_t>(seconds * 10000) / 10.0;
}

void WaitOnTickCount() {
  // The unsigned difference against the signed setting, in 64 bits: a negative Tick never waits.
  while (int64_t{TickDiff(Now(), g.shell.LastFrameTick)} <= g.shell.Tick) PumpEvents();
  // The stamp is read anew after the wait and not advanced by Tick, so a late frame is not made up
  // for by shorter ones after it.
  g.shell.LastFrameTick = Now();
}

void WaitOnCounter() {
  while (CounterMillisecondsSince(g.shell.LastFrameCounter) <= g.shell.Tick) PumpEvents();
  g.shell.LastFrameCounter = Counter();
}

GraphicsDevice& Gfx() { return *platform().Graphics; }
int32_t Rgb(uint8_t r, uint8_t gr, uint8_t b) { return Gfx().MakeColourRgb(r, gr, b); }
int32_t Argb(uint8_t a, uint8_t r, uint8_t gr, uint8_t b) { return Gfx().MakeColourArgb(a, r, gr, b); }

void DrawFrameImage(int32_t colour) { Gfx().DrawImage(g.shell.GuiImages[0], 0, 0, 1, 1, colour); }
void DrawFrameImage() { DrawFrameImage(g.shell.NeutralTint); }
void DrawFrameImageInFrameTint() {
  const ColourBytes& tint = g.story.FrameTint;
  DrawFrameImage(Rgb(tint.Red, tint.Green, tint.Blue));
}

// The one-pixel image stretched over a rectangle.
void DrawShade(int16_t x, int16_t y, int16_t w, int16_t h, int32_t colour) {
  // The two numbers after the position are scale factors. Scaling a single pixel by the width and
  // height covers exactly that rectangle, while the frame image passes 1 and 1 to keep its own
  // size.
  Gfx().DrawImage(g.shell.GuiImages[11], x, y, w, h, colour);
}
void DrawBlackScreen() { DrawShade(0, 0, 800, 600, g.shell.ColourBlack); }

// Darkens everything around the view: the left border, the bottom and the top strip.
void ShadeAroundView() {
  // The three rectangles meet at x 102 without overlapping. The shade is translucent, so an
  // overlap would show as a darker patch.
  const int32_t dark = Argb(100, 0, 0, 0);
  DrawShade(0, 0, 102, 600, dark);
  DrawShade(102, 422, 698, 178, dark);
  DrawShade(102, 0, 508, 32, dark);
}

void ShowHoveredMemberLine() {
  // Member 0 is a valid index, so only negative values mean that no bar is hovered.
  if (g.shell.HoveredBarMember >= 0) ShowMemberHealthManaLine(g.shell.HoveredBarMember);
}

// The world steps that play and rest share.
void AdvanceLevel() {
  UpdateMonsters();
  RetryPendingDoorCloses();
  TickAnimations();
  UpdateProjectiles();
}

void IntroStartFrame() {
  DrawBlackScreen();
  StartDialogue("introdata", 0);
  // Set after StartDialogue, so this mode stands whatever that call does to it. The next frame
  // takes the intro dialogue branch, and the dialogue is started only once.
  g.shell.GameMode = kModeIntroDialogue;
}

void MainMenuFrame() {
  DrawFrameImage(Rgb(100, 100, 255));
  DrawMainMenuBackground();
  DrawMainMenuButtons();
  DrawMainMenuCaptions();
  DrawVersionText();
}

void LoadSaveFrame() {
  DrawFrameImage(Rgb(100, 100, 255));
  DrawLoadSaveBackground();
  DrawSaveListScrollThumb();
  DrawSaveListScrollMarker();
  DrawSaveList();
  DrawLoadSaveButtons();
  DrawLoadSaveCaptions();
  DrawNameInput();
  // Run last, so whatever the transition paints lies over the whole screen. The play frame runs it
  // earlier and draws the party panel and buttons on top.
  RunScreenTransition();
}

void CreditsFrame() {
  DrawFrameImage(Rgb(180, 100, 100));
  DrawCreditsBackground();
  DrawCreditsButtons();
  DrawCreditsCaptions();
  DrawCredits();
}

void PartyCreationFrame() {
  DrawFrameImage(Rgb(50, 120, 50));
  DrawCreationPortraits();
  DrawNewCharacterBackground();
  DrawNewCharacterButtons();
  // A button may have started the game meanwhile.
  if (g.shell.GameMode == kModePlay) return;
  DrawNewCharacterCaptions();
  DrawNewCharacterSheet();
}

void PlayFrame() {
  // A value of -1 means the clock is running. While it is frozen the level stands still, but
  // everything below is still drawn.
  if (g.shell.TimeFrozenSince == -1) {
    AdvanceLevel();
    PlayAmbientSounds();
    RunTimedEvents();
    TickPartySpellTimers(0);
  }
  // The view comes first and the frame image over it, then the panel and buttons on the frame.
  // Drawing the view later would paint over the frame.
  DrawView();
  DrawFrameImage();
  RunScreenTransition();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawMoveButtonsActive();
  DrawSideButtons();
  DrawCompass();
  ShowHoveredMemberLine();
  if (g.shell.Axis != 0) DrawDebugLine();
}

void InventoryFrame() {
  DrawFrameImage();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawInventoryBackground();
  DrawInventoryButtons();
  DrawInventoryCharacterSheet();
  DrawInventorySlotShading();
  DrawAttributePlusButtons();
  DrawEquippedItems();
  DrawInventoryHoverFrame();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  if (g.spells.ItemUsePending != 0) DrawItemUseAnimation();
}

void MagicBookFrame() {
  DrawFrameImage();
  DrawSpellBookBackground();
  DrawSpellBookButtons();
  ShowSpellInfo();
  DrawSpellBook();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
}

void MapFrame() {
  // The map is drawn before the frame image, which then covers whatever reaches past its opening.
  // That matters because the keyboard can push the map offsets far beyond the visible area.
  Gfx().DrawImage(g.shell.GuiImages[37], 133, 61, 1, 1, g.shell.NeutralTint);
  DrawMapOverlayDot();
  DrawAutomap();
  DrawFrameImage();
  DrawPartyPanel();
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawMoveButtonsIdle();
  DrawMapBackground();
  DrawMapButtons();
  DrawMapTitle();
}

void DiaryFrame() {
  DrawFrameImage();
  DrawDiaryBackground();
  DrawDiaryButtons();
  DrawDiaryPageNumber();
  DrawDiaryText();
  DrawMapOverlayDot();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawSideButtons();
  DrawMoveButtonsIdle();
}

void DialogueFrame() {
  DrawView();
  DrawFrameImageInFrameTint();
  DrawPartyPanel();
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
  // Shading comes after the panel, buttons and compass, so they are dimmed along with the border.
  // Anything drawn after this call would stay bright.
  ShadeAroundView();
  if (g.screens.SceneImage == -1) DrawShade(102, 32, 506, 387, Argb(100, 0, 0, 0));
}

void GameOverFrame() {
  DrawFrameImage();
  DrawPartyPanel();
  DrawCompass();
  // The shade lies between the play screen's parts and the game-over parts, so only the former are
  // dimmed.
  DrawShade(0, 0, 800, 600, Argb(158, 0, 0, 0));
  DrawGameOverBackground();
  DrawGameOverButtons();
  DrawGameOverCaptions();
}

void ShopFrame() {
  DrawFrameImageInFrameTint();
  DrawMoveButtonsIdle();
  DrawShopBackground();
  DrawShopButtons();
  DrawShopWares();
  DrawSideButtons();
  DrawShopHoverFrame();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  ShadeAroundView();
}

void ScreenShakeFrame() {
  // The shake is stepped before the view is drawn, so this frame can already show the new step.
  UpdateScreenShake();
  DrawView();
  DrawFrameImage();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawMoveButtonsActive();
  DrawSideButtons();
  DrawCompass();
  ShowHoveredMemberLine();
}

void SpellAnimationFrame() {
  DrawView();
  // The effect is drawn in two passes: this one ends up behind the frame image, and the one with 0
  // lies over the frame and the party panel.
  DrawSpellEffectFrame(-1);
  DrawFrameImage();
  DrawPartyPanel();
  DrawSpellEffectFrame(0);
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
}

// Resting runs the level whether or not the clock is frozen, behind a darkened screen.
void RestFrame() {
  AdvanceLevel();
  RunScreenTransition();
  DrawFrameImage();
  DrawShade(102, 32, 506, 387, g.shell.ColourBlack);
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawMoveButtonsIdle();
  // Called before the shades, so anything it draws is dimmed too. The two shades do not overlap
  // and leave the upper right of the screen, from x 608 and above y 423, at full brightness.
  RestTick();
  const int32_t dark = Argb(158, 0, 0, 0);
  DrawShade(0, 0, 608, 600, dark);
  DrawShade(608, 423, 192, 177, dark);
}

// One branch runs per frame. A mode changed inside a branch gets its own branch in the next frame,
// but the pause shade and the cursor already see the new mode in this one.
void RunModeBranch() {
  switch (g.shell.GameMode) {
    case kModeSecondLogo:
      DrawBlackScreen();
      // Zero is the regular call of each frame; the Esc key calls the same function with -1. The
      // first logo works the same way.
      ShowSecondLogo(0);
      break;
    case kModeIntroDialogue:
      DrawBlackScreen();
      // The branch only clears the screen. The dialogue's box comes from RunFrame, which draws it
      // over every mode while DialogueBoxShown is set.
      break;
    case kModeMainMenuFadeIn:
      DrawBlackScreen();
      FadeInMainMenu();
      break;
    case kModeLogo:
      DrawBlackScreen();
      ShowLogo(0);
      break;
    case kModeIntroStart:
      IntroStartFrame();
      break;
    case kModeCreationBackground:
      DrawFrameImage(Rgb(50, 120, 50));
      DrawCreationPortraits();
      break;
    case kModeMainMenu:
      MainMenuFrame();
      break;
    case kModeLoadList:
    case kModeSaveList:
      LoadSaveFrame();
      break;
    case kModeCredits:
      CreditsFrame();
      break;
    case kModePlay:
      PlayFrame();
      break;
    case kModeInventory:
      InventoryFrame();
      break;
    case kModeMagicBook:
      MagicBookFrame();
      break;
    case kModeMap:
      MapFrame();
      break;
    case kModeDiary:
      DiaryFrame();
      break;
    case kModeCreateLeader:
    case kModeCreateCompanions:
      PartyCreationFrame();
      break;
    case kModeDialogue:
      DialogueFrame();
      break;
    case kModeGameOver:
      GameOverFrame();
      break;
    case kModeShop:
      ShopFrame();
      break;
    case kModeScreenShake:
      ScreenShakeFrame();
      break;
    case kModeSpellAnimation:
      SpellAnimationFrame();
      break;
    case kModeRest:
      RestFrame();
      break;
    default:
      break;
  }
}

void DrawNoticeLine() {
  ScreenState& s = g.screens;
  if (s.NoticeShown != 0) DrawNotice();
  // The notice is drawn before its age is checked, so it still shows in the frame that ends it.
  // With a start of 10000 and a duration of 3000, the first frame at 13000 or later draws it once
  // more and clears it. A duration of zero or less sets no time limit, and testing that first
  // keeps a negative value from becoming a huge unsigned one.
  if (s.NoticeDuration > 0 && TickDiff(Now(), s.NoticeStart) >= static_cast<uint32_t>(s.NoticeDuration)) {
    s.NoticeDuration = 0;
    s.NoticeStart = 0;
    s.NoticeShown = 0;
    s.NoticeText.clear();
  }
}

void DrawPauseShade() {
  if (g.shell.Paused != 0 && g.shell.GameMode == kModePlay && g.screens.TransitionActive == 0) {
    DrawShade(0, 0, 800, 600, Argb(100, 0, 0, 0));
  }
}

void DrawCursor() {
  const int16_t mode = g.shell.GameMode;
  // The comparison relies on the numeric order of the mode constants: modes below the main menu
  // show no cursor unless they are named here. A new mode must be numbered with that in mind.
  if ((g.screens.TypingSaveName == 0 && mode >= kModeMainMenu) || mode == kModeIntroDialogue ||
      mode == kModeCreationBackground) {
    DrawMouseCursor(g.shell.MouseX, g.shell.MouseY);
  }
}

void StepMusic() {
  if (g.shell.MusicOn == 0) return;
  UpdateMusicFade();
  // The track name is read after the fade step, so a change the fade makes to it counts at once.
  if (!g.shell.CurrentMusic.empty()) platform().Music->UpdateStream();
}

void MeasureFrozenSpan() {
  if (g.shell.TimeFrozenSince > -1) {
    // The span is measured from the start of the freeze each time and not added up, so skipped or
    // slow frames cause no drift. After the clock resumes, the last value stays in place.
    g.shell.TimeFrozenFor = static_cast<int32_t>(TickDiff(Now(), g.shell.TimeFrozenSince));
  }
}

void CountFrameRate() {
  ShellState& s = g.shell;
  if (s.ShowFPS == 0) return;
  s.FrameCount += 1;
  // The number shown is the frame count of the last finished interval. If 60 frames pass before
  // 1000 ms are reached, 60 is shown until the next interval ends; the count is not scaled when an
  // interval runs a little over.
  if (TickDiff(Now(), s.FpsSecondStart) >= 1000) {
    s.FpsSecondStart = Now();
    s.FramesPerSecond = s.FrameCount;
    s.FrameCount = 0;
  }
  int16_t x = 0;
  DrawText(std::to_string(s.FramesPerSecond) + " ", x, 0, 100, 255, 255, 255);
}

// Dead parties and the game-over screen have nothing worth keeping, so they get no emergency save.
bool EmergencySaveWanted() {
  // Flags such as PartyDead hold -1 for true and 0 for false.
  return g.shell.GameRunning != 0 && g.rules.PartyDead != -1 && g.shell.GameMode != kModeGameOver;
}

[[noreturn]] void EndOnDisplayLoss() {
  if (EmergencySaveWanted()) {
    const std::vector<std::string>& texts = g.data.StringTable;
    // The size check covers a string table that is missing or too short: the message is then empty
    // instead of reading past the end.
    ShowMessage(texts.size() > 5 ? texts[5] : std::string());
    ListSaveGames();
    // The title holds one byte above ASCII that cannot occur in UTF-8, so it has to stay a
    // single-byte string. The space after the escape also ends it; a hex digit there would be read
    // as part of it.
    SaveGame("* Nouzov\xFD save *");
    ClearTempFolder();
    ClearScriptFolder();
  }
  // Form1_Unload must not return, since this function is declared noreturn and coming back from it
  // would be undefined behaviour.
  Form1_Unload();
}

}  // namespace

// The loop has no exit of its own. The program leaves it through Form1_Unload, called from a key
// handler or after the display is lost.
void Jadro() {
  for (;;) {
    WaitForFrame();
    RunFrame();
  }
}

void WaitForFrame() {
  // Each clock has its own stamp, and only the one in use is renewed.
  if (g.shell.UseOldTick != 0) {
    WaitOnTickCount();
  } else {
    WaitOnCounter();
  }
}

void RunFrame() {
  // Everything that draws has to stay between BeginFrame and EndFrame, and later calls lie on top:
  // mode screen, notice, message box, pause shade, cursor. The frame rate is counted inside the
  // pair because it also draws its text.
  Gfx().BeginFrame();
  RunModeBranch();
  DrawNoticeLine();
  if (g.screens.DialogueBoxShown != 0) DrawMessageBox();
  DrawPauseShade();
  DrawCursor();
  StepMusic();
  MeasureFrozenSpan();
  CountFrameRate();
  Gfx().EndFrame();
  if (g.shell.SoundOn != 0) platform().Audio->UpdateAudio();
  // Checked once the frame is closed, so the message and the emergency save do not run in the
  // middle of drawing.
  if (Gfx().IsDisplayAlive() == 0) EndOnDisplayLoss();
}
