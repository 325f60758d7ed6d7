// The story's answer to a click on a wall object: the object's own kind first, then the level.
#include "story/wall_object_clicks.h"

#include <array>

#include "datafiles/string_table.h"
#include "engine/doors.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/status_texts.h"
#include "story/levels/level_tables.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// The text that each answered kind answers with; 0 where the kind answers otherwise.
constexpr std::array<int16_t, kObjectLastAnswered + 1> kKindTexts = {
    0,   90,  91,  92,  93,  94,  95, 96,  97, 64,  98,  99,  100, 101, 102, 0, 103, 104, 105, 106,
    107, 108, 109, 110, 111, 112, 0,  113, 0,  114, 115, 116, 117, 118, 0,   0, 119, 120, 121};

}  // namespace

int16_t KindText(int16_t Kind) {
  return Kind < kObjectFirstAnswered || Kind > kObjectLastAnswered ? int16_t{0} : kKindTexts[Kind];
}

namespace {

// True when the kind settled the click.
bool AnswerByKind(int16_t cell, int16_t side, WallObject& object) {
  const int16_t kind = object.Kind;
  if (kind < kObjectFirstAnswered || kind > kObjectLastAnswered) return false;
  if (const int16_t text = KindText(kind); text != 0) {
    ShowMemberNotice(text, g.rules.ActiveMember, kKindTextMilliseconds);
    return true;
  }
  const EngineState& e = g.engine;
  switch (kind) {
    case kObjectAlcove:
      // Only the party's own wall: a thrown object elsewhere must not move items into its hand.
      if (cell == e.PartyCell && side == e.PartyFacing) SwapItemWithAlcove(side);
      return false;
    case kObjectDoor:
      ToggleDoor(e.PartyCell, e.PartyFacing, kDoorStateObject);
      return true;
    case kObjectGivesFirstRelic:
    case kObjectGivesSecondRelic:
      GiveItemToHand(kind == kObjectGivesFirstRelic ? kItemFirstRelic : kItemSecondRelic);
      object.Visible = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace

void story::HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object) {
  if (!OnGrid(Cell) || Side < 0 || Side > 3) return;
  CellSide& side = g.shell.MapCells[Cell].Sides[Side];
  if (Object < 0 || Object > side.WallObjectLast || Object >= static_cast<int>(side.WallObjects.size()))
    return;
  if (AnswerByKind(Cell, Side, side.WallObjects[Object])) return;
  EngineState& s = g.engine;
  s.ClickedCell = Cell;
  s.ClickedSide = Side;
  s.ClickedObject = Object;
  if (const LevelTables* level = CurrentLevelTables())
    RunFirstMatchingRow(level->clickRows, RowContext{Cell, Side, Object, true});
}
