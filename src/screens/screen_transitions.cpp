// The transition over the view, one step per frame: fades out with the action that follows them,
// fades in, and the curtains of a fall and of the party's end.
#include "screens/screen_transitions.h"

#include "engine/party_place.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/visible_cells.h"
#include "engine/wall_hotspots.h"
#include "levels/level_change.h"
#include "platform/platform.h"
#include "rules/damage_kinds.h"
#include "rules/floor_items.h"
#include "rules/live_monsters.h"
#include "rules/member_damage.h"
#include "saves/load_game.h"
#include "saves/save_list.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "story/cell_entry_events.h"
#include "story/dialogues.h"
#include "story/pressure_plates.h"
#include "story/timed_events.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/transition_kinds.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

constexpr int16_t kCurtainStep = 18;

// The one-pixel picture over the view in the transition's colour at Alpha.
void DrawOverlay(uint8_t Alpha) {
  const ViewCovers& s = g.covers;
  FillView(Gfx().MakeColourArgb(Alpha, s.TransitionRed, s.TransitionGreen, s.TransitionBlue));
}

// Opaque, rising from the view's foot by as many pixels as the view is lifted.
void DrawCurtain() {
  const ViewCovers& s = g.covers;
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], kViewArea.X, kViewArea.Bottom(), kViewArea.Width,
                  g.engine.ViewOffsetY,
                  Gfx().MakeColourRgb(s.TransitionRed, s.TransitionGreen, s.TransitionBlue));
}

bool TargetOnGrid() { return OnGrid(g.covers.TransitionTargetCell); }

void PlacePartyOnTarget(bool recordPrevious) {
  EngineState& e = g.engine;
  const ViewCovers& s = g.covers;
  const bool turns = s.TransitionFacing >= 0 && s.TransitionFacing <= 3;
  if (recordPrevious) e.PreviousPartyCell = e.PartyCell;
  PlacePartyAt(s.TransitionTargetCell, turns ? s.TransitionFacing : e.PartyFacing);
}

void UpdateEveryMonsterViewFacing() {
  for (int16_t i = 0; i <= g.level.MonstersUpper; ++i) UpdateMonsterViewFacing(i);
}

// The level named by the transition, entered with the state of the level left saved.
void EnterTargetLevel() {
  PlacePartyOnTarget(true);
  CheckPlateOnLeave(g.engine.PreviousPartyCell);
  LoadMap(g.covers.TransitionText, 0);
  RefreshViewLists();
  BuildWallHotspots();
}

void ChangeLevel() {
  EnterTargetLevel();
  const int16_t behind = g.engine.ViewCellsBack[7];
  if (behind != -1) g.shell.MapCells[static_cast<size_t>(behind)].Explored = -1;
  RunCellEntryEvents();
  UpdateEveryMonsterViewFacing();
}

// A scene places the party without leaving its cell in the story's sense: no plate, no entry events.
void StartScene() {
  PlacePartyOnTarget(false);
  RefreshViewLists();
  LandFlyingItems();
  BuildWallHotspots();
  UpdateEveryMonsterViewFacing();
  g.shell.GameMode = kModeDialogue;
  StartDialogue(g.covers.TransitionText, 0);
}

void EndTheGame() {
  ClearTempFolder();
  ResetSaveListState();
  ResetStoryState();
}

void LieDownToRest() {
  ViewCovers& s = g.covers;
  g.shell.GameMode = kModeRest;
  s.NoticeDuration = 0;
  s.NoticeStart = 0;
  s.NoticeShown = 0;
  s.NoticeText.clear();
}

void MoveWithinLevel() {
  PlacePartyOnTarget(true);
  RefreshViewLists();
  LandFlyingItems();
  BuildWallHotspots();
  CheckPlateOnLeave(g.engine.PreviousPartyCell);
  RunCellEntryEvents();
  // Kept as it always was: a monster on the target cell is removed with the level's hooks.
  LevelLists& r = g.level;
  const int16_t upper = r.MonstersUpper;
  for (int16_t i = 0; i <= upper; ++i) {
    r.Monsters[static_cast<size_t>(i)].Aware = 0;
    UpdateMonsterViewFacing(i);
    if (r.Monsters[static_cast<size_t>(i)].Cell == g.engine.PartyCell) {
      RemoveMonster(i);
      --i;  // the monster moved into slot i is visited next
    }
    if (i >= r.MonstersUpper) break;
  }
  StartScreenTransition({.Kind = kTransitionFadeIn, .AfterAction = kAfterNone});
}

void LoadSavedGame() {
  LoadGame(g.screens.SaveNameText);
  ResetSaveListState();
  // A save that could not be loaded leaves the load screen up: it lists the saves again.
  if (g.shell.GameMode == kModeLoadList) ListSaveGames();
  BuildWallHotspots();
}

bool NeedsTarget(uint8_t action) {
  return action == kAfterChangeLevel || action == kAfterScene || action == kAfterMoveInLevel;
}

void FadeOut() {
  ViewCovers& s = g.covers;
  if (s.TransitionAlpha + 10 < 255) {
    s.TransitionAlpha = static_cast<uint8_t>(s.TransitionAlpha + 10);
    DrawOverlay(s.TransitionAlpha);
    return;
  }
  s.TransitionAlpha = 255;
  s.TransitionActive = 0;
  const uint8_t action = s.TransitionAction;
  // A target off the grid has no cell to put the party on: the fade ends there.
  const bool runs = !NeedsTarget(action) || TargetOnGrid();
  if (runs) {
    switch (action) {
      case kAfterChangeLevel:
        ChangeLevel();
        break;
      case kAfterScene:
        StartScene();
        break;
      case kAfterGameOver:
        EndTheGame();
        g.shell.GameMode = kModeGameOver;
        return;
      case kAfterRest:
        LieDownToRest();
        break;
      case kAfterMoveInLevel:
        MoveWithinLevel();
        break;
      case kAfterLoadSaved:
        LoadSavedGame();
        break;
      default:
        break;
    }
  }
  // The last frame is covered whatever the action armed; a fade-in it armed starts from covered.
  const bool covers = runs && action != kAfterScene && action <= kAfterLoadSaved;
  if (covers) s.TransitionAlpha = 255;
  DrawOverlay(s.TransitionAlpha);
  if (covers) s.TransitionAlpha = 0;
}

void FadeIn(int step) {
  ViewCovers& s = g.covers;
  if (s.TransitionAlpha + step < 255) {
    s.TransitionAlpha = static_cast<uint8_t>(s.TransitionAlpha + step);
  } else {
    s.TransitionAlpha = 255;
    s.TransitionActive = 0;
  }
  DrawOverlay(static_cast<uint8_t>(255 - s.TransitionAlpha));
}

// Lifts the view by one step; true once the curtain has covered it all.
bool CurtainRisen() {
  ViewCovers& s = g.covers;
  g.engine.ViewOffsetY = static_cast<int16_t>(g.engine.ViewOffsetY - kCurtainStep);
  if (g.engine.ViewOffsetY >= -kViewArea.Height) return false;
  g.engine.ViewOffsetY = 0;
  s.TransitionActive = 0;
  return true;
}

void Fall() {
  if (CurtainRisen() && TargetOnGrid()) {
    // The first member's red flash arms a transition of its own, which clears the value: the amount
    // is taken once, so that every member falls as far.
    const float damage = g.covers.TransitionValue;
    EnterTargetLevel();
    RunCellEntryEvents();
    UpdateEveryMonsterViewFacing();
    // Kept as it always was: every monster of the level reached gets a new health.
    RollMonsterHealth();
    for (int16_t m = 0; m < kPartySize && g.rules.PartyDead == 0; ++m) {
      if (g.party.Party[m].Boots != kItemFeatherBoots) {
        DamagePartyMember(m, damage, -1, kDamageBlunt, -1);
      }
    }
  }
  DrawCurtain();
}

void FatalFall() {
  if (!CurtainRisen()) {
    DrawCurtain();
    return;
  }
  g.rules.PartyDead = -1;
  EndTheGame();
  bool male = false;
  bool female = false;
  for (const PartyMember& m : g.party.Party) (HasFemaleVoice(m.Face) ? female : male) = true;
  if (male) PlaySound("gui_male_death", -1);
  if (female) PlaySound("gui_female_death", -1);
  g.shell.GameMode = kModeGameOver;
  ClearAmbientSounds(0);
}

}  // namespace

void RunScreenTransition() {
  if (g.covers.TransitionActive == 0) return;
  switch (g.covers.TransitionKind) {
    case kTransitionFadeOut:
      FadeOut();
      break;
    case kTransitionFadeIn:
      FadeIn(10);
      break;
    case kTransitionQuickFadeIn:
      FadeIn(20);
      break;
    case kTransitionFall:
      Fall();
      break;
    case kTransitionFatalFall:
      FatalFall();
      break;
    default:
      break;
  }
}
