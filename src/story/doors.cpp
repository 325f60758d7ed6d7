// Wall objects' states and the passability of door sides.
#include "story/doors.h"

#include <string>

#include "engine/directions.h"
#include "shell/level_kinds.h"
#include "shell/sound_effects.h"
#include "shell/world.h"

namespace {

WallObject* ObjectAt(int16_t cell, int16_t side, int16_t object) {
  if (cell < 0 || cell >= kMapCellCount || side < 0 || side > 3) return nullptr;
  CellSide& s = g.shell.MapCells[cell].Sides[side];
  if (object < 0 || object > s.WallObjectLast || object >= static_cast<int>(s.WallObjects.size()))
    return nullptr;
  return &s.WallObjects[object];
}

// The cell holding the far face of a door on (cell, side): two cells away across the doorway, when
// wall object 1 says the door has one.
int16_t TwinCell(int16_t cell, int16_t side) {
  const WallObject* marker = ObjectAt(cell, side, 1);
  if (marker == nullptr || marker->SideX < 0) return -1;
  return NeighbourCell(NeighbourCell(cell, side), side);
}

}  // namespace

void SetWallObjectState(int16_t Cell, int16_t Side, int16_t Object, int16_t State) {
  WallObject* o = ObjectAt(Cell, Side, Object);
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
  if (Cell < 0 || Cell >= kMapCellCount || Side < 0 || Side > 3) return;
  int16_t kind = 0;
  if (Mode == 1) {
    kind = kSideOpenDoor;
  } else if (Mode == 2) {
    kind = kSideClosedDoor;
  } else {
    return;
  }
  g.shell.MapCells[Cell].Sides[Side].Kind = kind;
  const int16_t twin = TwinCell(Cell, Side);
  if (twin != -1) g.shell.MapCells[twin].Sides[OppositeDirection(Side)].Kind = kind;
}
