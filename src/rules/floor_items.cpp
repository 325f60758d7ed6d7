// Floor, alcove and falling items.
#include "rules/floor_items.h"

#include <string>
#include <vector>

#include "core/byte_text.h"
#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "engine/directions.h"
#include "engine/projectiles.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "engine/timed_event_queue.h"
#include "platform/platform.h"
#include "rules/damage_kinds.h"
#include "rules/hand_and_backpack.h"
#include "rules/live_monsters.h"
#include "rules/status_texts.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/story_requests.h"
#include "world/world.h"

namespace {

// Floor and alcove lists are saved with a one-byte count.
constexpr int16_t kMostListItems = 255;
constexpr int kTextTooHeavyToThrow = 48;
constexpr int kTextDeadThrowNothing = 49;

int32_t ActiveColour() { return g.shell.MemberColours[g.rules.ActiveMember]; }

// The number a label starts with, as an Integer; 0 when it starts with none or it does not fit.
int16_t LabelNumber(const std::string& label) {
  int16_t number = 0;
  return TryRoundHalfEven<int16_t>(LeadingNumber(label), number) ? number : int16_t{0};
}

// Walks the list from the start; a removed entry's place is looked at again.
template <class Entry, class ItemOfEntry>
void PurgeList(std::vector<Entry>& list, int16_t& last, ItemOfEntry itemOf) {
  for (int i = 0; i <= last;) {
    if (itemOf(list[i]) == -1) {
      EraseFromUpperList(list, last, static_cast<int16_t>(i));
    } else {
      ++i;
    }
  }
}

void UpdatePlate(int16_t cell) {
  const MapCell& c = g.shell.MapCells[cell];
  UpdatePlateFromItems(cell, LabelNumber(c.Label));
}

// An item taken from a floor or an alcove: coins become gold, anything else goes into the hand.
void TakeIntoHand(int16_t item) {
  const ItemType& type = ItemOf(item);
  if (type.Class == kClassCoins) {
    FindCoins(type.Param[0], type.Param[1], ActiveColour());
    return;
  }
  g.rules.HandItem = item;
  g.rules.HandHoldsItem = -1;
  ShowNotice(type.Name + " ", ActiveColour(), 1000);
  PlaySound("gui_take", 0);
}

void Throw() {
  const int16_t item = g.rules.HandItem;
  ThrowAhead(g.rules.ActiveMember, item);
  if (ThrownFlightOf(item).kind != kThrownWeapon) PlaySound("throw_item", -1);
  EmptyHand();
}

void ThrowFromHand() {
  const EngineState& e = g.engine;
  if (MonsterInFront(e.PartyFacing, e.PartyCell) != -1) return;
  const CellSide& ahead = g.shell.MapCells[e.PartyCell].Sides[e.PartyFacing];
  if (ahead.Wall == -1 || ahead.Kind == kSideClosedDoor || ahead.Kind == kSideForwardOnly) return;
  if (!IsAlive(g.party.Party[g.rules.ActiveMember])) {
    ShowMemberNotice(kTextDeadThrowNothing, g.rules.ActiveMember, 950);
    return;
  }
  Throw();
}

void DropOrPickUp(int16_t cell, int16_t quarter) {
  if (g.rules.HandHoldsItem != -1) {
    PickUpFloorItem(cell, quarter);
  } else if (DropItemOnFloor(cell, quarter, g.rules.HandItem, 0) == -1) {
    EmptyHand();
    PlaySound("gui_taked", 0);
  }
}

bool SideStopsADrop(const CellSide& side) {
  return side.Kind == kSideClosedDoor || side.Kind == kSideOpaque || side.Kind == kSideForwardOnly ||
         side.Kind == kSideOpenDoor;
}

// A pit label names the target level, one blank and the target cell.
bool PitTarget(const std::string& label, std::string& level, int16_t& cell) {
  if (label.empty() || EqualsNoCase(label, "n/a") || EqualsNoCase(label, "n/a *")) return false;
  const size_t blank = label.find(' ');
  if (blank == std::string::npos) return false;
  size_t length = 0;
  const double number = LeadingNumber(std::string_view(label).substr(blank + 1), length);
  if (length == 0 || !TryRoundHalfEven<int16_t>(number, cell) || !OnGrid(cell)) return false;
  level = label.substr(0, blank);
  return true;
}

// The projectile stops at the edge of its cell: at walls, closed sides and the edge of the grid,
// in its stop cell, over a chasm, and a thrown item also at an open door.
bool StopsAtEdge(const Projectile& p) {
  if (p.Direction < 0 || p.Direction > 3 || NeighbourCell(p.Cell, p.Direction) == -1) return true;
  const MapCell& cell = g.shell.MapCells[p.Cell];
  const CellSide& side = cell.Sides[p.Direction];
  if (IsThrownKind(p.Kind) && side.Kind == kSideOpenDoor) return true;
  return side.Wall == -1 || side.Kind == kSideClosedDoor || side.Kind == kSideForwardOnly ||
         p.Cell == p.LandingCell || cell.Kind == kCellChasm;
}

void CrossIntoNextCell(Projectile& p) {
  switch (p.Direction) {
    case kNorth:
      p.Cell -= kMapColumns;
      p.OffsetY = 15;
      break;
    case kSouth:
      p.Cell += kMapColumns;
      p.OffsetY = 0;
      break;
    case kEast:
      p.Cell += 1;
      p.OffsetX = 0;
      break;
    default:
      p.Cell -= 1;
      p.OffsetX = 15;
      break;
  }
}

bool LabelEndsWithStar(const std::string& label) { return !label.empty() && label.back() == '*'; }

// The item of a stopped object comes down: over a chasm on the cell the chasm names, otherwise in
// its own cell after the story's reaction to a side that answers missiles.
void LandItem(int16_t object, const Projectile& p) {
  const MapCell& cell = g.shell.MapCells[p.Cell];
  if (cell.Kind == kCellChasm) {
    DropItemOnFloor(LabelNumber(cell.Label), Floor<int16_t>(double{Rnd()} * 4), p.Item, 0);
    return;
  }
  if (cell.Sides[p.Direction].Kind == kSideMissileTrigger) HandleWallObjectClick(p.Cell, p.Direction, 0);
  const int16_t farHalf = cell.Kind == kCellPit && LabelEndsWithStar(cell.Label) ? 0 : -1;
  DropItemOnFloor(p.Cell, ChooseLandingSpot(object, farHalf), p.Item, 0);
}

// An item over a pit falls on when the pit leads somewhere; a pit without a target keeps it on its
// floor, as a drop there would.
void LandInFlightItem(const Projectile& p) {
  const int16_t quarter = Floor<int16_t>(double{Rnd()} * 3);
  const MapCell& cell = g.shell.MapCells[p.Cell];
  if (cell.Kind != kCellPit || QueueFallingItem(p.Cell, quarter, p.Item) == 0) {
    DropItemOnFloor(p.Cell, quarter, p.Item, 0);
  }
  if (cell.Kind == kCellPressurePlate) UpdatePlate(p.Cell);
}

// Puts the item at the end of the cell's floor list, so that it is drawn last; -1 when it did, 0
// when the list is as long as a level can save.
int16_t AppendFloorItem(int16_t cell, int16_t spot, int16_t item) {
  MapCell& c = g.shell.MapCells[cell];
  // A longer list could not be saved with the level.
  if (c.FloorItemLast + 1 >= kMostListItems) return 0;
  FloorItem entry{item, spot, 0, 0};
  entry.OffsetX = RoundHalfEven<int16_t>(Rnd() * 20.0f - 10.0f);
  entry.OffsetY = RoundHalfEven<int16_t>(Rnd() * 10.0f - 5.0f);
  AppendToUpperList(c.FloorItems, c.FloorItemLast, entry);
  if (cell != g.engine.PartyCell && c.Kind == kCellPressurePlate) UpdatePlate(cell);
  return -1;
}

}  // namespace

void ThrowAhead(int16_t Member, int16_t Item) {
  const EngineState& e = g.engine;
  if (Item == kItemSpellThrower) {
    const int16_t thievery = g.party.Party[Member].Thievery;
    const float power =
        RandomRange(WrapTo<int16_t>(int64_t{thievery} * 8), WrapTo<int16_t>(int64_t{thievery} * 16));
    LaunchProjectile({.Direction = e.PartyFacing,
                      .Cell = e.PartyCell,
                      .Owner = Member,
                      .Kind = kPartyMissile,
                      .DamageType = kDamageDeath,
                      .Power = power});
    return;
  }
  const ThrownFlight flight = ThrownFlightOf(Item);
  LaunchProjectile({.Direction = e.PartyFacing,
                    .Cell = e.PartyCell,
                    .Owner = Member,
                    .Item = Item,
                    .Kind = flight.kind,
                    .DamageType = flight.damageType});
}

void ClickViewSpot(int16_t Spot) {
  RulesState& r = g.rules;
  if (r.HandHoldsItem == -1 && (r.HandItem == kItemAnvil || r.HandItem == kItemMillstone)) {
    ShowMemberNotice(kTextTooHeavyToThrow, g.rules.ActiveMember, 950);
    return;
  }
  const EngineState& e = g.engine;
  if (Spot == 0) {
    if (r.HandHoldsItem == -1) ThrowFromHand();
  } else if (Spot == 1 || Spot == 2) {
    const bool dropping = r.HandHoldsItem == -1;
    if (dropping && SideStopsADrop(g.shell.MapCells[e.PartyCell].Sides[e.PartyFacing])) return;
    DropOrPickUp(e.ViewCells[7], e.QuadrantMap[Spot + 1]);
  } else if (Spot == 3 || Spot == 4) {
    DropOrPickUp(e.PartyCell, e.QuadrantMap[Spot - 3]);
  }
}

int16_t DropItemOnFloor(int16_t Cell, int16_t Spot, int16_t Item, int16_t AllowKind4) {
  if (!OnGrid(Cell)) return 0;
  MapCell& cell = g.shell.MapCells[Cell];
  if (cell.Exists == 0) return 0;
  if ((cell.Kind == kCellDoorMark && AllowKind4 == 0) || cell.Kind == kCellChasm ||
      cell.Kind == kCellNoFloor || cell.Kind == kCellNoFloorOther)
    return 0;
  if (cell.Kind == kCellPit && QueueFallingItem(Cell, Spot, Item) == -1) {
    PlaySoundAtCell(Cell, "throw_item", -1, -1, 0, 0);
    return -1;
  }
  return AppendFloorItem(Cell, Spot, Item);
}

void PutDownOnPartyCell(int16_t Item) {
  const EngineState& e = g.engine;
  if (DropItemOnFloor(e.PartyCell, e.QuadrantMap[0], Item, -1) == 0)
    AppendFloorItem(e.PartyCell, e.QuadrantMap[0], Item);
}

void PickUpFloorItem(int16_t Cell, int16_t Spot) {
  if (!OnGrid(Cell)) return;
  MapCell& cell = g.shell.MapCells[Cell];
  if (cell.Exists == 0) return;
  int16_t found = -1;
  for (int16_t i = cell.FloorItemLast; i >= 0 && found < 0; --i) {
    if (cell.FloorItems[i].Spot == Spot) found = i;
  }
  if (found < 0) return;
  const int16_t item = cell.FloorItems[found].Item;
  TakeIntoHand(item);
  EraseFromUpperList(cell.FloorItems, cell.FloorItemLast, found);
  if (Cell != g.engine.PartyCell && cell.Kind == kCellPressurePlate) UpdatePlate(Cell);
  if (item == kItemStoryHalberd && g.rules.HandHoldsItem == -1 && g.rules.StoryFlags[23] == 0) {
    g.rules.StoryFlags[23] = 1;
    ScheduleTimedEvent(6, 700, 1);
  }
}

void PutItemInAlcove(int16_t Cell, int16_t Side, int16_t Item) {
  CellSide& side = g.shell.MapCells[Cell].Sides[Side];
  // A longer list could not be saved with the level.
  if (side.AlcoveItemLast + 1 >= kMostListItems) return;
  const AlcoveItem entry{Item, 0, RoundHalfEven<int16_t>(Rnd() * 16.0f - 8.0f), 0};
  AppendToUpperList(side.AlcoveItems, side.AlcoveItemLast, entry);
  if (Cell == g.engine.PartyCell) PlaySound("gui_taked", 0);
}

void TakeItemFromAlcove(int16_t Side) {
  CellSide& side = g.shell.MapCells[g.engine.PartyCell].Sides[Side];
  if (side.AlcoveItemLast < 0) return;
  const int16_t item = side.AlcoveItems[side.AlcoveItemLast].Item;
  TakeIntoHand(item);
  EraseFromUpperList(side.AlcoveItems, side.AlcoveItemLast, side.AlcoveItemLast);
}

void SwapItemWithAlcove(int16_t Side) {
  RulesState& r = g.rules;
  if (r.HandHoldsItem != -1) {
    TakeItemFromAlcove(Side);
    return;
  }
  PutItemInAlcove(g.engine.PartyCell, Side, r.HandItem);
  EmptyHand();
}

int16_t QueueFallingItem(int16_t Cell, int16_t Spot, int16_t Item) {
  std::string level;
  int16_t target = 0;
  if (!PitTarget(g.shell.MapCells[Cell].Label, level, target)) return 0;
  AppendToUpperList(g.data.FallenItems, g.data.FallenItemsUpper, FallenItem{Item, target, Spot, level});
  return -1;
}

void PurgeRemovedItems(int16_t ListKind, int16_t Index, int16_t Side) {
  switch (ListKind) {
    case 0: {
      CellSide& side = g.shell.MapCells[Index].Sides[Side];
      PurgeList(side.AlcoveItems, side.AlcoveItemLast, [](const AlcoveItem& a) { return a.Item; });
      break;
    }
    case 1: {
      MapCell& cell = g.shell.MapCells[Index];
      PurgeList(cell.FloorItems, cell.FloorItemLast, [](const FloorItem& f) { return f.Item; });
      break;
    }
    case 2: {
      MonsterInstance& monster = g.level.Monsters[Index];
      PurgeList(monster.Loot, monster.LootUpper, [](int16_t item) { return item; });
      break;
    }
    default:
      break;
  }
}

void LandFlyingItems() {
  EngineState& e = g.engine;
  for (int i = 0; i <= e.ProjectilesUpper; ++i) {
    // A copy: a plate's story reaction may change the list.
    const Projectile p = e.Projectiles[i];
    if (IsThrownKind(p.Kind)) LandInFlightItem(p);
  }
  ClearUpperList(e.Projectiles, e.ProjectilesUpper);
}

int16_t LandFlyingObject(int16_t Object) {
  Projectile& flying = g.engine.Projectiles[Object];
  if (!StopsAtEdge(flying)) {
    CrossIntoNextCell(flying);
    return 0;
  }
  // A copy: the story's reaction may launch projectiles and move the list.
  const Projectile p = flying;
  if (IsThrownKind(p.Kind)) LandItem(Object, p);
  return -1;
}

int16_t ChooseLandingSpot(int16_t Object, int16_t FarHalf) {
  // Per direction: the two quarters of the half flown towards, then of the half come from.
  static constexpr int16_t kTowards[4][2] = {{0, 1}, {2, 3}, {1, 3}, {0, 2}};
  static constexpr int16_t kFrom[4][2] = {{2, 3}, {0, 1}, {0, 2}, {1, 3}};
  const int16_t direction = g.engine.Projectiles[Object].Direction;
  if (direction < 0 || direction > 3) return 0;
  const bool second = Rnd() >= 0.5f;
  return (FarHalf == -1 ? kTowards : kFrom)[direction][second ? 1 : 0];
}
