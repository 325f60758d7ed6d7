// Party movement: blocking, refusal and the order of a whole move.
#include "story/party_movement.h"

#include "datafiles/string_table.h"
#include "engine/directions.h"
#include "engine/fluent_crossing.h"
#include "engine/level_sounds.h"
#include "engine/projectiles.h"
#include "engine/visible_cells.h"
#include "engine/wall_hotspots.h"
#include "platform/platform.h"
#include "rules/live_monsters.h"
#include "story/cell_entry_events.h"
#include "story/pressure_plates.h"
#include "world/level_kinds.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Carries out one party action: a turn, a step, or a refusal when the way is blocked. MoveParty
// stamps the time, picks the case and afterwards rebuilds what depends on the party's place and
// facing. The position, cell and facing in g.engine are the shared state, changed by Step and
// Turn. With fluent crossing on, the slides and zooms are placed around that change, so their
// order differs from action to action.
constexpr int16_t kRefusalText = 62;
constexpr int16_t kRefusalMilliseconds = 500;

struct StepRule {
  int16_t monsterDirection;  // for IsMonsterBesideParty: 0 ahead, 1 behind, 2 left, 3 right
  bool kind7Blocks;          // kind 7 lets the party through forwards only
};

bool IsTurn(int16_t action) { return action == kTurnLeft || action == kTurnRight; }
bool Fluent() { return g.shell.FluentCrossing != 0; }

// The default case is the right sidestep, so turns must be sorted out before this is called.
StepRule RuleOf(int16_t action) {
  switch (action) {
    case kMoveForward:
      return {0, false};
    case kMoveBack:
      return {1, true};
    case kSidestepLeft:
      return {2, true};
    default:
      return {3, true};
  }
}

int16_t StepDirection(int16_t action) {
  const int16_t facing = g.engine.PartyFacing;
  switch (action) {
    case kMoveForward:
      return facing;
    case kMoveBack:
      return OppositeDirection(facing);
    case kSidestepLeft:
      return LeftOfDirection(facing);
    default:
      return RightOfDirection(facing);
  }
}

// A step off the grid is refused like one into a wall.
bool StepBlocked(int16_t action) {
  const StepRule rule = RuleOf(action);
  const int16_t direction = StepDirection(action);
  if (IsMonsterBesideParty(rule.monsterDirection) == -1) return true;
  // Sides are indexed by compass direction, while the monster test above counts relative to the
  // party's facing.
  const CellSide& side = g.shell.MapCells[g.engine.PartyCell].Sides[direction];
  if (side.Wall != 0) return true;
  if (side.Kind == kSideClosedDoor || (rule.kind7Blocks && side.Kind == kSideForwardOnly)) return true;
  return NeighbourCell(g.engine.PartyCell, direction) == -1;
}

void RefuseStep(int32_t red) { ShowNotice(GameText(kRefusalText), red, kRefusalMilliseconds); }

// Does no checking of its own: StepBlocked must have passed the move, or the position could leave
// the grid.
void Step(int16_t action) {
  EngineState& e = g.engine;
  e.PreviousPartyCell = e.PartyCell;
  switch (StepDirection(action)) {
    case kNorth:
      e.PartyPosY = static_cast<int16_t>(e.PartyPosY - kUnitsPerCell);
      break;
    case kSouth:
      e.PartyPosY = static_cast<int16_t>(e.PartyPosY + kUnitsPerCell);
      break;
    case kEast:
      e.PartyPosX = static_cast<int16_t>(e.PartyPosX + kUnitsPerCell);
      break;
    default:
      e.PartyPosX = static_cast<int16_t>(e.PartyPosX - kUnitsPerCell);
      break;
  }
  e.PartyCell = CellIndexFromPosition(e.PartyPosX, e.PartyPosY);
  // The old plate is released before the new cell's events run, and both see PartyCell already
  // changed.
  CheckPlateOnLeave(e.PreviousPartyCell);
  RunCellEntryEvents();
}

void Turn(int16_t action) {
  EngineState& e = g.engine;
  // The old facing must be saved before SetPartyFacing overwrites it.
  e.CompassOldFacing = e.PartyFacing;
  e.CompassFade = 255;
  const bool left = action == kTurnLeft;
  SetPartyFacing(left ? LeftOfDirection(e.PartyFacing) : RightOfDirection(e.PartyFacing));
  // Projectiles rotate by 1 for a left turn and by -1 for a right one.
  RotateProjectiles(left ? 1 : -1);
  // MonstersUpper is the last index, not a count, so the loop includes it; -1 would mean no
  // passes.
  for (int16_t m = 0; m <= g.level.MonstersUpper; ++m) UpdateMonsterViewFacing(m);
}

void TurnMove(int16_t action) {
  // The slide out has to start before the facing changes, and the slide in needs the lists rebuilt
  // for the new facing.
  if (Fluent()) SlideOut(action);
  Turn(action);
  if (Fluent()) {
    FlipViewBackground();
    RefreshViewLists();
    SlideIn(action);
  }
}

void StepMove(int16_t action) {
  switch (action) {
    case kMoveForward:
      // Forward zooms before the step, while the party still stands in the old cell. The lists are
      // left to MoveParty, which refreshes them after the move.
      if (Fluent()) ZoomIn();
      Step(action);
      if (Fluent()) FlipViewBackground();
      break;
    case kMoveBack:
      // Backwards the step comes first, because the zoom out starts from the new cell and needs
      // its lists.
      Step(action);
      if (Fluent()) {
        RefreshViewLists();
        FlipViewBackground();
        ZoomOut();
      }
      break;
    default:
      if (Fluent()) SlideOut(action);
      Step(action);
      if (Fluent()) {
        FlipViewBackground();
        RefreshViewLists();
        SlideIn(action);
      }
      break;
  }
}

}  // namespace

void MoveParty(int16_t Action) {
  EngineState& e = g.engine;
  const int32_t red = platform().Graphics->MakeColourRgb(255, 0, 0);
  const int32_t now = platform().Time->GetTickCount();
  // The time is stamped before the blocking test, so a refused step counts as an attempt too.
  e.ActionTimes[Action] = now;
  e.CrossingFrameTick = now;

  if (IsTurn(Action)) {
    TurnMove(Action);
  } else if (StepBlocked(Action)) {
    RefuseStep(red);
    // Nothing has moved, so the rebuilding below is skipped.
    return;
  } else {
    StepMove(Action);
  }
  // This waits until the step is complete, because entry events can teleport the party or change
  // walls and floors.
  BuildWallHotspots();
  UpdateSoundPositions(0);
  RefreshViewLists();
  // With fluent crossing the move has mirrored the backdrop already: once per move either way.
  if (!Fluent()) FlipViewBackground();
}
