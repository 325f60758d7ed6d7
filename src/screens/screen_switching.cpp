// Arming the transition over the view, switching from play to its sub-screens, and the shake.
#include "screens/screen_switching.h"

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/sound_effects.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/live_monsters.h"
#include "rules/monster_records.h"
#include "screens/automap.h"
#include "screens/button_widgets.h"
#include "screens/notice_line.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace screens {

// Arms transitions and moves the game between play and its sub-screens by changing GameMode and
// the state that goes with it. Arming replaces whatever transition was running, since every field
// is overwritten and nothing is queued. SwitchGameScreen leads to the diary, the map, the rest or
// the main menu; the clock is frozen when play is left, before the mode changes. Resting only arms
// a fade-out, whose action switches the mode later. A shake has its own mode, which
// UpdateScreenShake must be called to end.
void StartScreenTransition(const ScreenTransitionRequest& Request) {
  ViewCovers& s = g.covers;
  s.TransitionActive = -1;
  s.TransitionKind = Request.Kind;
  s.TransitionRed = Request.Red;
  s.TransitionGreen = Request.Green;
  s.TransitionBlue = Request.Blue;
  s.TransitionAlpha = static_cast<uint8_t>(Request.Alpha);
  if (Request.Kind == kTransitionFall || Request.Kind == kTransitionFatalFall) PlaySound("gui_fall", -1);
  s.TransitionAction = Request.AfterAction;
  s.TransitionText = Request.Text;
  s.TransitionTargetCell = Request.TargetCell;
  s.TransitionFacing = Request.Facing;
  s.TransitionValue = Request.Value;
}

void StartScreenShake() {
  ScreenState& s = g.screens;
  s.ShakeStartTick = Now();
  g.shell.GameMode = kModeScreenShake;
  // Paired with the ResumeGameClock in UpdateScreenShake; the shake's end also sets kModePlay,
  // whatever the mode was before.
  FreezeGameClock();
  g.engine.ViewOffsetX = 0;
  g.engine.ViewOffsetY = 0;
  PlaySound("gui_shake", 0);
}

}  // namespace screens

void UpdateScreenShake() {
  ScreenState& s = g.screens;
  if (TickDiff(Now(), s.ShakeStartTick) > 250) {
    g.shell.GameMode = kModePlay;
    s.ShakeStartTick = -1;
    // The offsets go back to zero, or the view would stay displaced by the last random step.
    g.engine.ViewOffsetX = 0;
    g.engine.ViewOffsetY = 0;
    ResumeGameClock();
    return;
  }
  // Each offset is drawn afresh and not added to the last, so the view cannot drift. A draw of 0
  // gives -10, 0.5 gives 0 and 0.99 gives 9.
  g.engine.ViewOffsetX = static_cast<int16_t>(Trunc<int16_t>(Rnd() * 20.0) - 10);
  g.engine.ViewOffsetY = static_cast<int16_t>(Trunc<int16_t>(Rnd() * 20.0) - 10);
}

namespace {

// Leaving play stops the world clock; a screen opened from another sub-screen finds it stopped.
void FreezeIfPlaying() {
  // Must run before the caller writes GameMode, because it decides by the mode being left.
  if (g.shell.GameMode == kModePlay) FreezeGameClock();
}

void MakeGlowDots(float height) {
  std::vector<GlowDot>& dots = g.screens.GlowDots;
  // The dots of the screen opened before are dropped, as both screens use the same list.
  dots.assign(50, GlowDot{});
  for (GlowDot& dot : dots) {
    dot.X = RoundHalfEven<int16_t>(Rnd() * 447.0 + 133);
    // The diary's height of 301 spreads the dots from 62 down to 363.
    dot.Y = RoundHalfEven<int16_t>(Rnd() * static_cast<double>(height) + 62);
    dot.Phase = Rnd() * 20;
  }
}

void OpenDiary() {
  StoryState& s = g.story;
  // A second request while the diary is open must not scatter the dots and play the sound again.
  if (g.shell.GameMode == kModeDiary) return;
  FreezeIfPlaying();
  g.shell.GameMode = kModeDiary;
  s.DiaryNewEntry = 0;
  s.DiaryShown = s.DiaryLinesUpper;
  MakeGlowDots(301);
  PlaySound("gui_diary", 0);
}

void OpenAutomap() {
  ScreenState& s = g.screens;
  if (g.shell.GameMode == kModeMap) return;
  FreezeIfPlaying();
  g.shell.GameMode = kModeMap;
  const int16_t cell = g.engine.PartyCell;
  // Cells are numbered in rows of 40 and drawn 15 pixels apart. Cell 85 is column 5, row 2, giving
  // offsets 274 and 182, which put the party's cell at 349, 212 wherever it stands.
  s.AutomapOffsetX = static_cast<int16_t>(349 - cell % 40 * 15);
  s.AutomapOffsetY = static_cast<int16_t>(212 - cell / 40 * 15);
  MakeGlowDots(316);
  BuildAutomapMarkers();
  // The shift is applied to a copy, so the original rectangles keep their map coordinates for the
  // next opening.
  s.MarkerScreenRects = g.shell.MarkerRects;
  for (RECT& r : s.MarkerScreenRects) {
    r.left += s.AutomapOffsetX;
    r.right += s.AutomapOffsetX;
    r.top += s.AutomapOffsetY;
    r.bottom += s.AutomapOffsetY;
  }
  PlaySound("gui_map", 0);
}

bool SomeoneNeedsRest() {
  for (const PartyMember& m : g.party.Party) {
    // The dead are passed over, so their missing health never counts as a need for rest.
    if (IsAlive(m) && (m.Health < m.MaxHealth || m.Mana < m.MaxMana)) return true;
  }
  return false;
}

bool MonsterPreventsRest() {
  bool awake = false;
  ForEachMonsterInView([&awake](int16_t index) {
    const MonsterInstance& m = MonsterAt(index);
    // All three must hold: a frightened, unaware or inactive monster does not stop the party from
    // lying down.
    if (m.Aware == -1 && m.FrightenedTime == -1 && m.Active == -1) awake = true;
  });
  return awake;
}

// A voice yawns only when someone of that voice is in the party; only then is its number drawn.
void Yawn(bool woman, const char* sound) {
  bool present = false;
  for (const PartyMember& m : g.party.Party)
    present = present || (m.Face != kFaceNone && HasFemaleVoice(m.Face) == woman);
  if (present && Rnd() > 0.5f) PlaySound(sound, -1);
}

// Why the party cannot lie down.
constexpr int kNoOneNeedsRestText = 37;
constexpr int kMonsterNearText = 38;

void Rest() {
  // Unlike the diary and the map, resting cannot be started from another sub-screen.
  if (g.shell.GameMode != kModePlay) return;
  const int32_t colour = g.shell.MemberColours[static_cast<size_t>(g.rules.ActiveMember) % 4];
  // Both refusals come before anything is changed, so a refused rest leaves only a notice.
  if (!SomeoneNeedsRest()) return ShowNotice(GameText(kNoOneNeedsRestText), colour, 800);
  if (MonsterPreventsRest()) return ShowNotice(GameText(kMonsterNearText), colour, 800);
  for (int16_t m = 0; m < kPartySize; ++m) AddCondition(m, kConditionAsleep);
  Yawn(false, "gui_male_yawn");
  Yawn(true, "gui_female_yawn");
  g.shell.Paused = -1;
  // The mode is still play here; it becomes kModeRest when the fade-out has finished and runs
  // kAfterRest.
  StartScreenTransition({.Kind = kTransitionFadeOut, .AfterAction = kAfterRest});
}

void OpenMainMenu() {
  ClearButtonStates();
  PlaySound("gui_menu", 0);
  StopAmbientSounds();
  PlayMusic(g.shell.AppPath + "\\data\\music\\mainmenu.mp3", -1);
  FreezeIfPlaying();
  g.shell.GameMode = kModeMainMenu;
}

}  // namespace

namespace screens {

void SwitchGameScreen(int16_t Which) {
  switch (Which) {
    case kSideScreenDiary:
      OpenDiary();
      break;
    case kSideScreenAutomap:
      OpenAutomap();
      break;
    case kSideScreenRest:
      Rest();
      break;
    case kSideScreenMainMenu:
      OpenMainMenu();
      break;
    default:
      break;
  }
  // Cleared even for an unknown number or a refused rest, so no side button stays lit.
  g.screens.SideButtonHover = 0;
}

}  // namespace screens
