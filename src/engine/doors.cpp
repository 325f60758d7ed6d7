// Doors, levers and wall sides: wall objects' states, the doors waiting for their doorway and the
// passability of door sides.
#include "engine/doors.h"

#include <string>

#include "core/upper_list.h"
#include "engine/animations.h"
#include "engine/directions.h"
#include "engine/sound_effects.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

// The cell holding the far face of a door on (cell, side): two cells away across the doorway, when
// wall object 1 says the door has one.
int16_t TwinCell(int16_t cell, int16_t side) {
  const WallObject* marker = WallObjectAt(cell, side, 1);
  if (marker == nullptr || marker->SideX < 0) return -1;
  return NeighbourCell(NeighbourCell(cell, side), side);
}

bool IsOccupied(int16_t cell) {
  return g.shell.MapCells[cell].MonsterIndex >= 0 || cell == g.engine.PartyCell;
}

// Sets a door's state object and starts its leaf (object 0) moving: forward opens, backward closes. The
// far face follows without a sound of its own.
void MoveDoor(int16_t cell, int16_t side, int16_t object, int16_t state, int16_t mode) {
  SetWallObjectState(cell, side, object, state);
  StartAnimation(cell, kAnimateWallObject, side, 0, mode, -1);
  const int16_t twin = TwinCell(cell, side);
  if (twin == -1) return;
  const int16_t twinSide = OppositeDirection(side);
  if (WallObject* twinState = WallObjectAt(twin, twinSide, kDoorStateObject)) twinState->Frame = state;
  StartAnimation(twin, kAnimateWallObject, twinSide, 0, mode, -1);
}

// Takes every queued close of this doorway out; true when there was one.
bool DropQueuedCloses(int16_t doorway) {
  bool waiting = false;
  for (int i = 0; i <= g.level.PendingDoorClosesUpper;) {
    if (g.level.PendingDoorCloses[i].Doorway == doorway) {
      RemovePendingDoorClose(static_cast<int16_t>(i));
      waiting = true;
    } else {
      ++i;
    }
  }
  return waiting;
}

}  // namespace

void ToggleDoor(int16_t Cell, int16_t Side, int16_t Object) {
  const WallObject* state = WallObjectAt(Cell, Side, Object);
  const int16_t doorway = NeighbourCell(Cell, Side);
  if (state == nullptr || doorway == -1) return;
  if (state->Frame == 0) {
    MoveDoor(Cell, Side, Object, 1, kAnimationOnceForward);
    return;
  }
  const bool waiting = DropQueuedCloses(doorway);
  if (IsOccupied(doorway)) {
    // A second toggle of a waiting door only cancels the wait.
    if (waiting) return;
    PendingDoorClose entry{doorway, Cell, Side, Object, 0, 0, 0};
    const int16_t twin = TwinCell(Cell, Side);
    if (twin != -1) {
      entry.TwinCell = twin;
      entry.TwinSide = OppositeDirection(Side);
      entry.TwinObject = Object;
    }
    LevelLists& s = g.level;
    AppendToUpperList(s.PendingDoorCloses, s.PendingDoorClosesUpper, entry);
    return;
  }
  MoveDoor(Cell, Side, Object, 0, kAnimationOnceBackward);
}

void RetryPendingDoorCloses() {
  // An entry moved into a freed place is looked at in the next frame.
  for (int i = 0; i <= g.level.PendingDoorClosesUpper; ++i) {
    const PendingDoorClose entry = g.level.PendingDoorCloses[i];
    if (!OnGrid(entry.Doorway) || IsOccupied(entry.Doorway)) continue;
    ToggleDoor(entry.DoorCell, entry.DoorSide, entry.DoorObject);
  }
}

void RemovePendingDoorClose(int16_t Index) {
  RemoveFromUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, Index);
}

int16_t ToggleWallObject(int16_t Cell, int16_t Side, int16_t Object) {
  const WallObject* o = WallObjectAt(Cell, Side, Object);
  if (o == nullptr) return 0;
  if (o->Frame == 0) {
    SetWallObjectState(Cell, Side, Object, 1);
    return -1;
  }
  SetWallObjectState(Cell, Side, Object, 0);
  return 0;
}

int16_t IsClickedWallObject(int16_t Cell, int16_t Side, int16_t Object) {
  const EngineState& s = g.engine;
  return Cell == s.ClickedCell && Side == s.ClickedSide && Object == s.ClickedObject ? -1 : 0;
}

void SetWallSideState(int16_t Cell, int16_t Side, int16_t State) {
  if (!OnGrid(Cell) || Side < 0 || Side > 3) return;
  CellSide& s = g.shell.MapCells[Cell].Sides[Side];
  const int16_t shown = State != 0 ? -1 : 0;
  s.Wall = shown;
  for (int i = 0; i <= s.WallObjectLast && i < static_cast<int>(s.WallObjects.size()); ++i)
    s.WallObjects[i].Visible = shown;
}

void SetWallObjectState(int16_t Cell, int16_t Side, int16_t Object, int16_t State) {
  WallObject* o = WallObjectAt(Cell, Side, Object);
  if (o == nullptr) return;
  o->Frame = State;
  if (State < 0 || State >= static_cast<int>(o->FrameTexts.size())) return;
  const std::string sound = o->FrameTexts[State];
  if (!sound.empty() && o->Visible != 0) PlaySoundAtCell(Cell, sound, -1, -1, 0, 0);
}

void FinishWallAnimation(int16_t Cell, int16_t Side, int16_t, int16_t Mode, int16_t, int16_t Tag) {
  if (Tag == -1) SetDoorPassability(Cell, Side, Mode);
}

void SetDoorPassability(int16_t Cell, int16_t Side, int16_t Mode) {
  if (!OnGrid(Cell) || Side < 0 || Side > 3) return;
  int16_t kind = 0;
  if (Mode == kAnimationOnceForward) {
    kind = kSideOpenDoor;
  } else if (Mode == kAnimationOnceBackward) {
    kind = kSideClosedDoor;
  } else {
    return;
  }
  g.shell.MapCells[Cell].Sides[Side].Kind = kind;
  const int16_t twin = TwinCell(Cell, Side);
  if (twin != -1) g.shell.MapCells[twin].Sides[OppositeDirection(Side)].Kind = kind;
}
