// The one interpreter of the levels' story rows, and the rows' plain notation.
#include "story/story_rows.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "datafiles/string_table.h"
#include "engine/animations.h"
#include "engine/directions.h"
#include "engine/doors.h"
#include "engine/projectiles.h"
#include "engine/sound_effects.h"
#include "engine/timed_event_queue.h"
#include "engine/visible_cells.h"
#include "engine/wall_hotspots.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/member_damage.h"
#include "rules/monster_tick.h"
#include "story/dialogues.h"
#include "story/locks.h"
#include "story/party_movement.h"
#include "story/pressure_plates.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// Transition kinds and after-actions the rows arm.

MapCell* CellAt(int16_t cell) { return OnGrid(cell) ? &g.shell.MapCells[cell] : nullptr; }
// Null means the cell is off the grid or the side is outside 0 to 3. Callers test for it, so a row
// with a place that does not exist fails its condition or skips its effect.
CellSide* SideAt(int16_t cell, int16_t side) {
  return OnGrid(cell) && side >= 0 && side <= 3 ? &g.shell.MapCells[cell].Sides[side] : nullptr;
}

int32_t ActiveColour() { return g.shell.MemberColours[g.rules.ActiveMember]; }
// The hand flag uses -1 for yes and 0 for no, not 1 and 0. Code that sets it to 1 would make this
// false and Test::HandEmpty false as well.
bool Holding() { return g.rules.HandHoldsItem == -1; }
// Reads the item number without asking whether the hand is holding it, so callers pair it with
// Holding(). A number outside the item table gives -1 instead of reading past the table.
int16_t HeldClass() {
  const int16_t item = g.rules.HandItem;
  return item >= 0 && item < static_cast<int>(g.data.Items.size()) ? g.data.Items[item].Class : int16_t{-1};
}

// A comparison outside the three cases counts as not satisfied, so a new Cmp value needs a case
// here before a condition using it can hold.
bool Compare(int16_t value, Cmp cmp, int16_t v) {
  switch (cmp) {
    case Cmp::Eq:
      return value == v;
    case Cmp::Ne:
      return value != v;
    case Cmp::Gt:
      return value > v;
  }
  return false;
}

// AlcoveItemLast is the index of the last item, so an empty alcove has -1 and is refused here:
// nothing lying there does not count as "all of them match". With items 5, 5, 7 and a wanted item
// 5, the loop fails at index 2.
bool AlcoveHoldsOnly(int16_t cell, int16_t side, int16_t item) {
  const CellSide* s = SideAt(cell, side);
  if (s == nullptr || s->AlcoveItemLast < 0 || s->AlcoveItemLast >= static_cast<int>(s->AlcoveItems.size()))
    return false;
  for (int i = 0; i <= s->AlcoveItemLast; ++i) {
    if (s->AlcoveItems[i].Item != item) return false;
  }
  return true;
}

// A field that is not there (a cell off the grid, a missing object) satisfies no condition.
bool Holds(const Term& t, const RowContext& context) {
  // Only the first number of a condition can stand for the row's own cell. Tests that use that
  // number as a flag, item or face read t.a directly and ignore this value.
  const int16_t cell = t.a == kThisCell ? context.cell : t.a;
  switch (t.test) {
    case Test::Flag:
      // The mask keeps the index within 0 to 255, so 256 wraps to flag 0 and -1 to flag 255. The
      // steps that write flags use the same mask and therefore reach the same flag.
      return Compare(g.rules.StoryFlags[t.a & 255], t.cmp, t.v);
    case Test::EitherFlag:
      // The comparison operator is ignored; this test is for equality only, and one matching flag
      // is enough.
      return g.rules.StoryFlags[t.a & 255] == t.v || g.rules.StoryFlags[t.b & 255] == t.v;
    case Test::PitOpen:
      // The grid test has to come first, because CellAt gives null for a cell off the grid and the
      // result is dereferenced at once.
      return OnGrid(cell) && Compare(CellAt(cell)->SceneryVisible, t.cmp, t.v);
    case Test::PlateFrame:
      return OnGrid(cell) && Compare(CellAt(cell)->SceneryFrame, t.cmp, t.v);
    case Test::ObjectFrame: {
      // A missing object fails the test whatever the operator, so "frame is not 2" is false, not
      // true, where there is no object.
      const WallObject* o = WallObjectAt(cell, t.b, t.c);
      return o != nullptr && Compare(o->Frame, t.cmp, t.v);
    }
    case Test::ObjectVisible: {
      const WallObject* o = WallObjectAt(cell, t.b, t.c);
      return o != nullptr && Compare(o->Visible, t.cmp, t.v);
    }
    case Test::SideWall: {
      const CellSide* s = SideAt(cell, t.b);
      return s != nullptr && Compare(s->Wall, t.cmp, t.v);
    }
    case Test::SideKind: {
      const CellSide* s = SideAt(cell, t.b);
      return s != nullptr && Compare(s->Kind, t.cmp, t.v);
    }
    case Test::HandItem:
      return Holding() && g.rules.HandItem == t.a;
    case Test::HandPickOrKey:
      // Accepts one particular item number or any item of the key class. The class lookup works on
      // the item number alone, which is why Holding() guards both halves.
      return Holding() && (g.rules.HandItem == kItemLockPick || HeldClass() == kClassKey);
    case Test::HandClass:
      // Both ends of the range are included, so equal ends test for a single class.
      return Holding() && HeldClass() >= t.a && HeldClass() <= t.b;
    case Test::HandItemRange:
      return Holding() && g.rules.HandItem >= t.a && g.rules.HandItem <= t.b;
    case Test::HandEmpty:
      return g.rules.HandHoldsItem == 0;
    case Test::FacingKind: {
      // Looks at object 0 on the side the party faces at this moment, not at the row's cell or the
      // clicked object.
      const WallObject* o = WallObjectAt(g.engine.PartyCell, g.engine.PartyFacing, 0);
      return o != nullptr && Compare(o->Kind, t.cmp, t.v);
    }
    case Test::MemberFace:
      // The value compared is what the member search returns, not a face number. NoMemberWithFace
      // relies on -1 coming back when nobody matches.
      return Compare(FindPartyMember(t.a), t.cmp, t.v);
    case Test::AlcoveCount: {
      const CellSide* s = SideAt(cell, t.b);
      // The last index plus one gives the count: -1 becomes 0 for an empty alcove, and 2 becomes
      // 3. Unlike AlcoveAll, this test can therefore hold for an empty alcove.
      return s != nullptr && Compare(static_cast<int16_t>(s->AlcoveItemLast + 1), t.cmp, t.v);
    }
    case Test::AlcoveAll:
      return AlcoveHoldsOnly(cell, t.b, t.c);
  }
  return false;
}

// An empty list holds, so a row without conditions runs on its key alone. Checking stops at the
// first condition that fails.
bool AllHold(const Terms& terms, const RowContext& context) {
  for (const Term& t : terms) {
    if (!Holds(t, context)) return false;
  }
  return true;
}

// The value is the damage when a Fall step arms the transition; the other steps here pass 0.
void ArmTransition(uint8_t kind, uint8_t after, const std::string& text, int16_t cell, int16_t facing,
                   float value) {
  StartScreenTransition({.Kind = kind,
                         .AfterAction = after,
                         .Text = text,
                         .TargetCell = cell,
                         .Facing = facing,
                         .Value = value});
}

void ShowText(int16_t text, int16_t ms) { ShowNotice(GameText(text), ActiveColour(), ms); }

// The object's Kind doubles as the mark that the item is gone: the first take sets it to the given
// kind, and later calls see that kind and leave. The kind must therefore differ from the one the
// object starts with, or the item can't be taken at all.
void TakeOnceFromFacingObject(int16_t item, int16_t kind) {
  WallObject* o = WallObjectAt(g.engine.PartyCell, g.engine.PartyFacing, 0);
  if (o == nullptr || o->Kind == kind) return;
  GiveItemToHand(item);
  o->Kind = kind;
}

// Visible follows the same convention as the hand flag: -1 shows the object and 0 hides it. A
// missing object is passed over silently.
void SetVisible(int16_t cell, int16_t side, int16_t object, int16_t visible) {
  if (WallObject* o = WallObjectAt(cell, side, object)) o->Visible = visible;
}

void SetSideKind(int16_t cell, int16_t side, int16_t kind) {
  if (CellSide* s = SideAt(cell, side)) s->Kind = kind;
}

// A side written kThisCell is the clicked side.
int16_t SideOf(int16_t side, const RowContext& context) { return side == kThisCell ? context.side : side; }

// The swap with the alcove happens whether or not the offering is accepted; acceptance adds the
// sound, hides object 0 and makes the side plain. The terms are judged before the swap, since
// swapping can change the hand and the alcove they ask about.
bool OfferingTaken(const Step& s, const RowContext& context) {
  const int16_t side = SideOf(s.args.side, context);
  if (!AllHold(s.terms, context)) {
    SwapItemWithAlcove(side);
    return false;
  }
  PlaySoundAtCell(context.cell, "gui_wopen", -1, -1, 0, 0);
  SwapItemWithAlcove(side);
  SetVisible(context.cell, side, 0, 0);
  SetSideKind(context.cell, side, kSidePlain);
  return true;
}

// Frame 0 is the empty holder and frame 1 the filled one. Clicking with item 40 in hand on a
// holder for 40 at frame 0 fills it and empties the hand; clicking with an empty hand at frame 1
// gives 40 back. Anything else, such as a wrong item or another frame, changes nothing and answers
// false.
bool HolderMoved(int16_t item, const RowContext& c) {
  const WallObject* o = WallObjectAt(c.cell, c.side, c.object);
  if (o == nullptr) return false;
  if (Holding() && g.rules.HandItem == item && o->Frame == 0) {
    SetWallObjectState(c.cell, c.side, c.object, 1);
    EmptyHand();
    // Leaving here keeps one click to one move. Falling through could find an empty hand and a
    // filled holder, and give the item straight back.
    return true;
  }
  if (g.rules.HandHoldsItem == 0 && o->Frame == 1) {
    GiveItemToHand(item);
    SetWallObjectState(c.cell, c.side, c.object, 0);
    return true;
  }
  return false;
}

// Opening and taking need separate clicks: frame 0 only moves to 1, and a click at frame 1 tries
// to take something. The hand is tested before the take call, so a full hand neither takes
// anything nor brings up the "empty" notice.
void OpenContainerClicked(const RowContext& c) {
  const WallObject* o = WallObjectAt(c.cell, c.side, c.object);
  if (o == nullptr) return;
  if (o->Frame == 0) {
    SetWallObjectState(c.cell, c.side, c.object, 1);
  } else if (o->Frame == 1 && g.rules.HandHoldsItem == 0 &&
             TakeFromUnlockedContainer(c.cell, c.side, c.object) == 0) {
    ShowText(kTextContainerEmpty, 1000);
  }
}

// The last entry of MarkerCells is a free slot holding 0, so the list must have at least one entry
// on arrival. The cell goes into that slot and a new 0 is added: 12, 0 with cell 40 becomes 12,
// 40, 0. The same cell added twice is listed twice.
void AddMarker(int16_t cell) {
  if (!OnGrid(cell)) return;
  CellAt(cell)->Kind = kCellMarker;
  g.shell.MarkerCells.back() = cell;
  g.shell.MarkerCells.push_back(0);
}

// Registers the interpreter carries from step to step within one row.
struct Answers {
  // Holds the result of the latest Lever, ClickedLever, TryUnlock, Offering or ItemHolder step,
  // each overwriting the one before. It starts false, so an IfOff step placed before all of them
  // runs.
  bool on = false;
  // Starts false too, which means that IfNotGate steps run and IfGate steps are skipped until a
  // gate has opened.
  bool gate = false;
};

// Runs one step; a lever or lock sets the on answer, a gate the gate answer.
void Perform(const Step& s, const RowContext& context, Answers& answers) {
  const StepArgs& a = s.args;
  EngineState& e = g.engine;
  switch (s.op) {
    case Do::Exit:
      ArmTransition(kTransitionFadeOut, kAfterChangeLevel, s.text, a.cell, a.facing, 0);
      break;
    case Do::ExitTeleporting:
      ArmTransition(kTransitionFadeOut, kAfterChangeLevel, s.text, a.cell, a.facing, 0);
      PlaySound("gui_teleport", 0);
      break;
    case Do::EnterScene:
      // A cell of kThisCell keeps the party where it is and also replaces the facing, so the
      // facing given with it has no effect.
      ArmTransition(kTransitionFadeOut, kAfterScene, s.text, a.cell == kThisCell ? e.PartyCell : a.cell,
                    a.cell == kThisCell ? e.PartyFacing : a.facing, 0);
      break;
    case Do::Teleport:
      ArmTransition(kTransitionFadeOut, kAfterMoveInLevel, "", a.cell, a.facing, 0);
      PlaySound("gui_teleport", 0);
      break;
    case Do::Fall:
      // The fall passes -1 where the other transitions pass a facing, and its damage travels in
      // the value.
      ArmTransition(kTransitionFall, kAfterChangeLevel, s.text, a.cell, -1, a.damage);
      break;
    case Do::FatalFall:
      ArmTransition(kTransitionFatalFall, kAfterChangeLevel, "", 0, 0, 0);
      break;
    case Do::Dialogue:
      StartDialogue(s.text, 0);
      break;
    case Do::Text:
      ShowText(a.text, NoticeMilliseconds(s));
      break;
    case Do::OnceText:
      // The SceneryFrame of the party's cell serves as the "already shown" mark. A cell whose
      // frame is nonzero for another reason, such as a plate that is down, shows no text.
      if (CellAt(e.PartyCell)->SceneryFrame == 0) {
        ShowText(a.text, NoticeMilliseconds(s));
        CellAt(e.PartyCell)->SceneryFrame = 1;
      }
      break;
    case Do::Spinner:
      ShowText(a.text, NoticeMilliseconds(s));
      // Each pass is one right turn through MoveParty, so 2 turns make two separate moves. Zero or
      // a negative count shows the text and does not turn the party.
      for (int16_t turn = 0; turn < a.turns; ++turn) MoveParty(kTurnRight);
      break;
    case Do::Shot: {
      // A negative upper bound means fixed power: least 8 and most -1 give 8, while least 8 and
      // most 12 ask for a random value between them.
      const float power = a.most < 0 ? static_cast<float>(a.least) : RandomRange(a.least, a.most);
      LaunchProjectile({.Direction = a.direction,
                        .Cell = a.cell,
                        .Owner = kLevelOwner,
                        .Item = a.item,
                        .Kind = a.kind,
                        .RelativeDirection = MapDirectionByFacing(a.direction),
                        .DamageType = a.damageKind,
                        .Power = power});
      break;
    }
    case Do::ThrowItem:
      // Damage type and power are not set here and keep the defaults of the projectile request.
      LaunchProjectile({.Direction = a.direction,
                        .Cell = a.cell,
                        .Owner = kLevelOwner,
                        .Item = a.item,
                        .Kind = kThrownWeapon,
                        .RelativeDirection = MapDirectionByFacing(a.direction)});
      break;
    case Do::PressPlate:
      SetPlateState(e.PartyCell, 0);
      break;
    case Do::Wake:
      ActivateMonster(a.monster);
      break;
    case Do::TimedEvent:
      ScheduleTimedEvent(a.event, a.ms, a.keep);
      break;
    case Do::Shake:
      StartScreenShake();
      break;
    case Do::SetFlag:
      // Uses the same wrap to 0 to 255 as the flag conditions. Later steps and rows in this run
      // already see the new value.
      g.rules.StoryFlags[a.flag & 255] = a.value;
      break;
    case Do::Door:
      ToggleDoor(a.cell, a.side, kDoorStateObject);
      break;
    case Do::OpenDoorIfShut:
      // The toggle is made only at frame 0, because on a door that is already opening it would
      // work the other way. A missing door object also fails the test and is left alone.
      if (Holds(DoorShut(a.cell, a.side), context)) ToggleDoor(a.cell, a.side, kDoorStateObject);
      break;
    case Do::CloseDoorIfOpen:
      // "Open" here means any frame above 0, so a door that is only partly open is toggled too.
      if (Holds(DoorNotShut(a.cell, a.side), context)) ToggleDoor(a.cell, a.side, kDoorStateObject);
      break;
    case Do::DoorAnimation:
      StartAnimation(a.cell, kAnimateWallObject, a.side, 0, kAnimationOnceForward, -1);
      break;
    case Do::WallSide:
      SetWallSideState(a.cell, a.side, a.state);
      break;
    case Do::WallSound:
      // Here kThisCell stands for the party's cell, whereas in a condition it stands for the cell
      // of the row's context.
      PlaySoundAtCell(a.cell == kThisCell ? e.PartyCell : a.cell, "gui_wopen", -1, -1, 0, 0);
      break;
    case Do::DoorSound:
      PlaySound("town_door", 0);
      break;
    case Do::Sound:
      PlaySound(s.text, 0);
      break;
    case Do::FloorSwitch:
      // The cell's kind and the visible hole change together, so the floor's behaviour and its
      // picture stay in step. HoleOpen and HoleShut read the second of these fields.
      if (MapCell* c = CellAt(a.cell)) {
        c->Kind = a.kind;
        c->SceneryVisible = a.pitOpen;
      }
      break;
    case Do::ShowObject:
      SetVisible(a.cell, a.side, a.object, a.visible);
      break;
    case Do::SideKind:
      SetSideKind(a.cell, a.side, a.kind);
      break;
    case Do::RefreshView:
      ComputeVisibleCells(e.PartyFacing, 0);
      break;
    case Do::PutInAlcove:
      PutItemInAlcove(a.cell, a.side, a.item);
      break;
    case Do::TakeOnce:
      TakeOnceFromFacingObject(a.item, a.kind);
      break;
    case Do::TakeAndHide:
      // The object's visibility is the guard against a second take: it must be -1, and taking the
      // item sets it to 0. The place is the party's cell with the clicked side, always object 0.
      if (WallObject* o = WallObjectAt(e.PartyCell, context.side, 0); o != nullptr && o->Visible == -1) {
        GiveItemToHand(a.item);
        o->Visible = 0;
      }
      break;
    case Do::TakeByFlag:
      // The flag is what limits this to one take: it must be 0 and ends as 1. One object is hidden
      // and another shown in its place, and the hotspots are rebuilt after both changes so that
      // they reflect the new state.
      if (g.rules.StoryFlags[a.flag & 255] == 0) {
        GiveItemToHand(a.item);
        SetVisible(context.cell, context.side, a.hide, 0);
        SetVisible(context.cell, context.side, a.show, -1);
        BuildWallHotspots();
        g.rules.StoryFlags[a.flag & 255] = 1;
      }
      break;
    case Do::Lever:
      // Only a result of -1 counts as on; whatever else the toggle returns is taken as off.
      answers.on = ToggleWallObject(a.cell, a.side, a.object) == -1;
      break;
    case Do::Gate:
      // The terms are judged when the step is reached, not when the row was chosen, so they see
      // what earlier steps of the same row have changed.
      answers.gate = AllHold(s.terms, context);
      break;
    case Do::TryUnlock:
      // The outcome goes into the on answer, so the reactions to success and failure are written
      // as IfOn and IfOff steps after this one.
      answers.on = TryUnlock(a.key, a.pick, a.difficulty) == -1;
      break;
    case Do::UseUpKey:
      // A lock pick stays in the hand, while any other item is used up. The step does not check
      // that a lock was opened, so it belongs behind IfOn after a TryLock.
      if (g.rules.HandItem != kItemLockPick) EmptyHand();
      break;
    case Do::UnlockDoor:
      UnlockDoor(a.cell, a.side, a.key, a.pick, a.difficulty);
      break;
    case Do::UnlockContainer:
      UnlockWallObject(context.cell, context.side, context.object, a.key, a.pick, a.difficulty);
      break;
    case Do::OpenContainer:
      OpenContainerClicked(context);
      break;
    case Do::KeySlot:
      // The step looks at neither the hand nor the old flag. The row's conditions must make sure
      // that the right key is held, since whatever is there is removed.
      g.rules.StoryFlags[a.flag & 255] = 1;
      EmptyHand();
      PlaySound("gui_lock_suc", 0);
      break;
    case Do::Offering:
      answers.on = OfferingTaken(s, context);
      break;
    case Do::Damage:
      DamagePartyMember(g.rules.ActiveMember, a.amount, a.flash, a.damageKind, a.resist);
      break;
    case Do::Poison:
      PoisonMember(g.rules.ActiveMember, a.strength);
      break;
    case Do::Marker:
      AddMarker(a.cell);
      break;
    case Do::PlateCheck:
      // The threshold is worked out from the plate cell's label. The grid test protects that read
      // as well as the update.
      if (OnGrid(a.cell)) UpdatePlateFromItems(a.cell, PlateThreshold(CellAt(a.cell)->Label));
      break;
    case Do::Bespoke:
      s.bespoke();
      break;
    case Do::WallFlag:
      // Writes the side's Wall field directly, while the WallSide step goes through
      // SetWallSideState. The two steps are therefore not interchangeable.
      if (CellSide* side = SideAt(a.cell, a.side)) side->Wall = a.wall;
      break;
    case Do::ClickedLever:
      answers.on = ToggleWallObject(context.cell, context.side, context.object) == -1;
      break;
    case Do::EmptyHand:
      EmptyHand();
      break;
    case Do::State:
      SetWallObjectState(a.cell, a.side, a.object, a.state);
      break;
    case Do::FlipShown:
      // The complement of the 16-bit flag: -1 and 0 swap.
      if (WallObject* o = WallObjectAt(a.cell, a.side, a.object))
        o->Visible = static_cast<int16_t>(~o->Visible);
      break;
    case Do::StateQuietly:
      // Sets the frame without calling SetWallObjectState, so whatever that function does besides
      // changing the frame does not happen here.
      if (WallObject* o = WallObjectAt(a.cell, a.side, a.object)) o->Frame = a.state;
      break;
    case Do::SwapAlcove:
      SwapItemWithAlcove(SideOf(a.side, context));
      break;
    case Do::CellKind:
      if (MapCell* c = CellAt(a.cell)) c->Kind = a.kind;
      break;
    case Do::RaiseStateQuietly:
      // There is no upper limit on the frame. A row that can run repeatedly needs a frame
      // condition of its own to stop the count.
      if (WallObject* o = WallObjectAt(a.cell, a.side, a.object)) ++o->Frame;
      break;
    case Do::ItemHolder:
      answers.on = HolderMoved(a.item, context);
      break;
  }
}

// A step carries one condition at most, and it is read against the answers as they stand when the
// step's turn comes, so moving a step before or after its lever or gate changes whether it runs.
bool Allowed(const Step& s, const Answers& answers) {
  switch (s.only) {
    case Only::Always:
      return true;
    case Only::IfOn:
      return answers.on;
    case Only::IfOff:
      return !answers.on;
    case Only::IfGate:
      return answers.gate;
    case Only::IfNotGate:
      return !answers.gate;
  }
  return false;
}

// For a click on a wall object, all three numbers of the key are compared with the clicked object.
// Otherwise only the cell counts, and the key's side and object are ignored.
bool KeyMatches(const Key& key, const RowContext& context) {
  if (context.byWallObject) return IsClickedWallObject(key.cell, key.side, key.object) == -1;
  return key.cell == context.cell;
}

using Field = int16_t StepArgs::*;

// The numbers a kind of step takes, in the order its constructor and its notation give them.
struct Fields {
  // Seven is the longest list in use, that of Shot. Entries from count onwards are null member
  // pointers and must not be followed, so loops stop at count.
  std::array<Field, 7> at{};
  size_t count = 0;
};

// Evaluated while compiling when Make uses it, so a list of more than seven fields is a build
// error and not a write past the array.
constexpr Fields List(std::initializer_list<Field> fields) {
  Fields list;
  for (Field f : fields) list.at[list.count++] = f;
  return list;
}

// Both Make and Describe read this table, so the order of a list fixes the order of the
// constructor's numbers and of the printed ones. Reordering a list without its constructor would
// put values into the wrong fields with no complaint from the compiler when the counts agree.
constexpr Fields FieldsOf(Do op) {
  switch (op) {
    case Do::Exit:
    case Do::ExitTeleporting:
    case Do::EnterScene:
    case Do::Teleport:
      return List({&StepArgs::cell, &StepArgs::facing});
    case Do::Fall:
      return List({&StepArgs::cell, &StepArgs::damage});
    case Do::Text:
      return List({&StepArgs::text, &StepArgs::ms});
    case Do::OnceText:
      return List({&StepArgs::text});
    case Do::Spinner:
      return List({&StepArgs::text, &StepArgs::turns});
    case Do::WallSound:
    case Do::PlateCheck:
    case Do::Marker:
      return List({&StepArgs::cell});
    case Do::SetFlag:
      return List({&StepArgs::flag, &StepArgs::value});
    case Do::TimedEvent:
      return List({&StepArgs::event, &StepArgs::ms, &StepArgs::keep});
    case Do::Wake:
      return List({&StepArgs::monster});
    case Do::Shot:
      return List({&StepArgs::direction, &StepArgs::cell, &StepArgs::item, &StepArgs::kind,
                   &StepArgs::damageKind, &StepArgs::least, &StepArgs::most});
    case Do::ThrowItem:
      return List({&StepArgs::direction, &StepArgs::cell, &StepArgs::item});
    case Do::Door:
    case Do::OpenDoorIfShut:
    case Do::CloseDoorIfOpen:
    case Do::DoorAnimation:
      return List({&StepArgs::cell, &StepArgs::side});
    case Do::WallSide:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::state});
    case Do::WallFlag:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::wall});
    case Do::FloorSwitch:
      return List({&StepArgs::cell, &StepArgs::kind, &StepArgs::pitOpen});
    case Do::CellKind:
      return List({&StepArgs::cell, &StepArgs::kind});
    case Do::ShowObject:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::object, &StepArgs::visible});
    case Do::SideKind:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::kind});
    case Do::PutInAlcove:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::item});
    case Do::TakeOnce:
      return List({&StepArgs::item, &StepArgs::kind});
    case Do::TakeAndHide:
    case Do::ItemHolder:
      return List({&StepArgs::item});
    case Do::TakeByFlag:
      return List({&StepArgs::flag, &StepArgs::item, &StepArgs::hide, &StepArgs::show});
    case Do::KeySlot:
      return List({&StepArgs::flag});
    case Do::Offering:
    case Do::SwapAlcove:
      return List({&StepArgs::side});
    case Do::Lever:
    case Do::FlipShown:
    case Do::RaiseStateQuietly:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::object});
    case Do::State:
    case Do::StateQuietly:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::object, &StepArgs::state});
    case Do::TryUnlock:
    case Do::UnlockContainer:
      return List({&StepArgs::key, &StepArgs::pick, &StepArgs::difficulty});
    case Do::UnlockDoor:
      return List({&StepArgs::cell, &StepArgs::side, &StepArgs::key, &StepArgs::pick, &StepArgs::difficulty});
    case Do::Damage:
      return List({&StepArgs::amount, &StepArgs::flash, &StepArgs::damageKind, &StepArgs::resist});
    case Do::Poison:
      return List({&StepArgs::strength});
    // These steps take no numbers. What some of them need travels elsewhere in the step: a text
    // for Dialogue and Sound, terms for Gate, a function for Bespoke.
    case Do::FatalFall:
    case Do::Dialogue:
    case Do::Sound:
    case Do::DoorSound:
    case Do::Shake:
    case Do::RefreshView:
    case Do::PressPlate:
    case Do::ClickedLever:
    case Do::EmptyHand:
    case Do::UseUpKey:
    case Do::OpenContainer:
    case Do::Gate:
    case Do::Bespoke:
      return {};
  }
  return {};
}

// The operation is a template argument so that its field list is known while compiling and a wrong
// count of numbers stops the build. Make<Do::Door>({12, 3}) sets cell to 12 and side to 3; fields
// outside the list keep their defaults.
template <Do op, size_t N>
Step Make(const int16_t (&numbers)[N], std::string text = "") {
  constexpr Fields fields = FieldsOf(op);
  static_assert(N == fields.count, "a step's constructor gives each of its numbers");
  Step s;
  s.op = op;
  // The i-th number goes into the i-th listed field, through a pointer to a member of StepArgs.
  for (size_t i = 0; i < N; ++i) s.args.*fields.at[i] = numbers[i];
  s.text = std::move(text);
  return s;
}

// The form for operations without numbers, needed because an array cannot have length zero. The
// check refuses an operation that does take numbers, so they cannot be left out by mistake.
template <Do op>
Step Make(std::string text = "") {
  static_assert(FieldsOf(op).count == 0, "a step's constructor gives each of its numbers");
  Step s;
  s.op = op;
  s.text = std::move(text);
  return s;
}

Term MakeTerm(Test test, int16_t a, int16_t b, int16_t c, Cmp cmp, int16_t v) {
  return Term{test, a, b, c, cmp, v};
}

}  // namespace

// The order of the rows matters: the first one whose key and conditions fit runs, and the rest are
// skipped unless it is marked goesOn. In that case the later rows are judged against the state it
// has just changed, so they can match because of it.
void RunFirstMatchingRow(const StoryRows& rows, const RowContext& context) {
  for (const StoryRow& row : rows) {
    bool keyed = false;
    // One matching key is enough, and a row without keys never runs. Once a key has matched, the
    // others are not tried.
    for (const Key& key : row.keys) keyed = keyed || KeyMatches(key, context);
    if (!keyed || !AllHold(row.when, context)) continue;
    // The answers are made anew for each row, so a lever or gate in one row cannot steer the steps
    // of the next.
    Answers answers;
    for (const Step& s : row.then) {
      // A skipped step normally leaves both answers alone; a skipped gate is the exception. After
      // a lever that turns off, an IfOn gate clears the gate answer, even one left true by an
      // earlier gate, so IfGate steps are skipped and IfNotGate steps run.
      if (Allowed(s, answers)) {
        Perform(s, context, answers);
      } else if (s.op == Do::Gate) {
        answers.gate = false;  // a gate that is not reached shuts what it guards
      }
    }
    if (!row.goesOn) return;
  }
}

Term FlagIs(int16_t n, int16_t v) { return MakeTerm(Test::Flag, n, 0, 0, Cmp::Eq, v); }
Term EitherFlagIs(int16_t n1, int16_t n2, int16_t v) {
  return MakeTerm(Test::EitherFlag, n1, n2, 0, Cmp::Eq, v);
}
// Open is -1 and shut is 0, the values that OpenHole and ShutHole write.
Term HoleOpen(int16_t cell) { return MakeTerm(Test::PitOpen, cell, 0, 0, Cmp::Eq, -1); }
Term HoleShut(int16_t cell) { return MakeTerm(Test::PitOpen, cell, 0, 0, Cmp::Eq, 0); }
Term Pressed(int16_t cell) { return MakeTerm(Test::PlateFrame, cell, 0, 0, Cmp::Eq, 1); }
Term Up(int16_t cell) { return MakeTerm(Test::PlateFrame, cell, 0, 0, Cmp::Eq, 0); }
// A door's object 0 runs from frame 0, shut, to frame 3, open. At frames 1 and 2 neither DoorOpen
// nor DoorShut holds.
Term DoorOpen(int16_t cell, int16_t side) { return FrameIs(cell, side, 0, 3); }
Term DoorShut(int16_t cell, int16_t side) { return FrameIs(cell, side, 0, 0); }
// Holds from frame 1 upwards, so it is wider than DoorOpen and takes in doors that are partly
// open. It is false where there is no door object.
Term DoorNotShut(int16_t cell, int16_t side) { return FrameAbove(cell, side, 0, 0); }
Term FrameIs(int16_t cell, int16_t side, int16_t object, int16_t v) {
  return MakeTerm(Test::ObjectFrame, cell, side, object, Cmp::Eq, v);
}
// The object must exist for this to hold. It is therefore not the exact opposite of FrameIs:
// without an object both are false.
Term FrameNot(int16_t cell, int16_t side, int16_t object, int16_t v) {
  return MakeTerm(Test::ObjectFrame, cell, side, object, Cmp::Ne, v);
}
Term FrameAbove(int16_t cell, int16_t side, int16_t object, int16_t v) {
  return MakeTerm(Test::ObjectFrame, cell, side, object, Cmp::Gt, v);
}
Term VisibleIs(int16_t cell, int16_t side, int16_t object, int16_t v) {
  return MakeTerm(Test::ObjectVisible, cell, side, object, Cmp::Eq, v);
}
Term VisibleNot(int16_t cell, int16_t side, int16_t object, int16_t v) {
  return MakeTerm(Test::ObjectVisible, cell, side, object, Cmp::Ne, v);
}
Term WallIs(int16_t cell, int16_t side, int16_t v) {
  return MakeTerm(Test::SideWall, cell, side, 0, Cmp::Eq, v);
}
Term SideKindIs(int16_t cell, int16_t side, int16_t v) {
  return MakeTerm(Test::SideKind, cell, side, 0, Cmp::Eq, v);
}
Term SideKindNot(int16_t cell, int16_t side, int16_t v) {
  return MakeTerm(Test::SideKind, cell, side, 0, Cmp::Ne, v);
}
// The operator and the value are only fillers for the hand conditions, because their tests do not
// read them.
Term HandHolds(int16_t item) { return MakeTerm(Test::HandItem, item, 0, 0, Cmp::Eq, 0); }
Term HandPickOrKey() { return MakeTerm(Test::HandPickOrKey, 0, 0, 0, Cmp::Eq, 0); }
Term HandClass(int16_t first, int16_t last) { return MakeTerm(Test::HandClass, first, last, 0, Cmp::Eq, 0); }
// Takes a run of neighbouring item numbers, both ends included: 20 and 23 accept 20, 21, 22 and
// 23.
Term HandHoldsOneOf(int16_t firstItem, int16_t lastItem) {
  return MakeTerm(Test::HandItemRange, firstItem, lastItem, 0, Cmp::Eq, 0);
}
Term HandEmpty() { return MakeTerm(Test::HandEmpty, 0, 0, 0, Cmp::Eq, 0); }
// False when the party faces no object, so a row using it runs only in front of one.
Term FacingKindNot(int16_t kind) { return MakeTerm(Test::FacingKind, 0, 0, 0, Cmp::Ne, kind); }
Term NoMemberWithFace(int16_t face) { return MakeTerm(Test::MemberFace, face, 0, 0, Cmp::Eq, -1); }
Term AlcoveCount(int16_t cell, int16_t side, int16_t count) {
  return MakeTerm(Test::AlcoveCount, cell, side, 0, Cmp::Eq, count);
}
// False for an empty alcove. It says nothing about how many items there are, so a row that needs
// an exact number adds AlcoveCount.
Term AlcoveAll(int16_t cell, int16_t side, int16_t item) {
  return MakeTerm(Test::AlcoveAll, cell, side, item, Cmp::Eq, 0);
}

Step Exit(const std::string& level, int16_t cell, int16_t facing) {
  return Make<Do::Exit>({cell, facing}, level);
}
Step ExitTeleporting(const std::string& level, int16_t cell, int16_t facing) {
  return Make<Do::ExitTeleporting>({cell, facing}, level);
}
// With kThisCell as the cell, the scene uses the party's present cell and facing.
Step EnterScene(const std::string& dialogue, int16_t cell, int16_t facing) {
  return Make<Do::EnterScene>({cell, facing}, dialogue);
}
Step Teleport(int16_t cell, int16_t facing) { return Make<Do::Teleport>({cell, facing}); }
Step Fall(const std::string& level, int16_t cell, int16_t damage) {
  return Make<Do::Fall>({cell, damage}, level);
}
Step FatalFall() { return Make<Do::FatalFall>(); }
Step Dialogue(const std::string& name) { return Make<Do::Dialogue>(name); }
Step Text(int16_t text, int16_t ms) { return Make<Do::Text>({text, ms}); }
Step OnceText(int16_t text) { return Make<Do::OnceText>({text}); }
Step Spinner(int16_t text, int16_t turns) { return Make<Do::Spinner>({text, turns}); }
Step Sound(const std::string& name) { return Make<Do::Sound>(name); }
Step DoorSound() { return Make<Do::DoorSound>(); }
Step WallSound(int16_t cell) { return Make<Do::WallSound>({cell}); }
Step SetFlag(int16_t flag, int16_t value) { return Make<Do::SetFlag>({flag, value}); }
Step TimedStoryEvent(int16_t event, int16_t ms, int16_t keep) {
  return Make<Do::TimedEvent>({event, ms, keep});
}
Step Shake() { return Make<Do::Shake>(); }
Step Wake(int16_t monster) { return Make<Do::Wake>({monster}); }
// Give a negative most for a shot of fixed power; least is then the power itself.
Step Shot(Direction direction, int16_t cell, int16_t item, ProjectileKind kind, DamageKind damageKind,
          int16_t least, int16_t most) {
  return Make<Do::Shot>({direction, cell, item, kind, damageKind, least, most});
}
Step ThrowItem(int16_t direction, int16_t cell, int16_t item) {
  return Make<Do::ThrowItem>({direction, cell, item});
}
Step Door(int16_t cell, int16_t side) { return Make<Do::Door>({cell, side}); }
Step OpenDoorIfShut(int16_t cell, int16_t side) { return Make<Do::OpenDoorIfShut>({cell, side}); }
Step CloseDoorIfOpen(int16_t cell, int16_t side) { return Make<Do::CloseDoorIfOpen>({cell, side}); }
Step DoorAnimation(int16_t cell, int16_t side) { return Make<Do::DoorAnimation>({cell, side}); }
Step WallSide(int16_t cell, int16_t side, int16_t state) { return Make<Do::WallSide>({cell, side, state}); }
Step FloorSwitch(int16_t cell, int16_t kind, int16_t pitOpen) {
  return Make<Do::FloorSwitch>({cell, kind, pitOpen});
}
Step OpenHole(int16_t cell) { return FloorSwitch(cell, kCellChasm, -1); }
Step ShutHole(int16_t cell) { return FloorSwitch(cell, kCellFloor, 0); }
// Showing and hiding share one operation and differ only in the last number, -1 or 0. Describe
// uses that number to tell them apart.
Step ShowObject(int16_t cell, int16_t side, int16_t object) {
  return Make<Do::ShowObject>({cell, side, object, -1});
}
Step HideObject(int16_t cell, int16_t side, int16_t object) {
  return Make<Do::ShowObject>({cell, side, object, 0});
}
Step SideKind(int16_t cell, int16_t side, int16_t kind) { return Make<Do::SideKind>({cell, side, kind}); }
Step RefreshView() { return Make<Do::RefreshView>(); }
Step PressPlate() { return Make<Do::PressPlate>(); }
Step PlateCheck(int16_t cell) { return Make<Do::PlateCheck>({cell}); }
Step Marker(int16_t cell) { return Make<Do::Marker>({cell}); }
Step PutInAlcove(int16_t cell, int16_t side, int16_t item) {
  return Make<Do::PutInAlcove>({cell, side, item});
}
Step TakeOnce(int16_t item, int16_t kind) { return Make<Do::TakeOnce>({item, kind}); }
Step TakeAndHide(int16_t item) { return Make<Do::TakeAndHide>({item}); }
Step TakeByFlag(int16_t flag, int16_t item, int16_t hide, int16_t show) {
  return Make<Do::TakeByFlag>({flag, item, hide, show});
}
Step KeySlot(int16_t flag) { return Make<Do::KeySlot>({flag}); }
// The accepted terms do not decide whether the step runs, only whether the offering is taken. Read
// the result with IfOn and IfOff.
Step Offering(int16_t side, Terms accepted) {
  Step s = Make<Do::Offering>({side});
  s.terms = std::move(accepted);
  return s;
}
Step Lever(int16_t cell, int16_t side, int16_t object) { return Make<Do::Lever>({cell, side, object}); }
Step TryLock(int16_t key, int16_t pick, int16_t difficulty) {
  return Make<Do::TryUnlock>({key, pick, difficulty});
}
Step UseUpKey() { return Make<Do::UseUpKey>(); }
// Unlike TryLock, this leaves the on answer untouched, so IfOn and IfOff steps after it still
// react to an earlier step.
Step LockedDoor(int16_t cell, int16_t side, int16_t key, int16_t pick, int16_t difficulty) {
  return Make<Do::UnlockDoor>({cell, side, key, pick, difficulty});
}
// Takes no place, because it works on the clicked object from the row's context.
Step LockedContainer(int16_t key, int16_t pick, int16_t difficulty) {
  return Make<Do::UnlockContainer>({key, pick, difficulty});
}
Step OpenContainer() { return Make<Do::OpenContainer>(); }
Step Damage(int16_t amount, int16_t flash, int16_t damageKind, int16_t resist) {
  return Make<Do::Damage>({amount, flash, damageKind, resist});
}
Step Poison(int16_t strength) { return Make<Do::Poison>({strength}); }
// The terms set the gate answer for the steps that follow. An IfGate around a second gate joins
// the two: if the first is shut, the second is not judged and the answer stays false.
Step Gate(Terms terms) {
  Step s = Make<Do::Gate>();
  s.terms = std::move(terms);
  return s;
}
// The function receives neither the context nor the answers and must find what it needs in the
// shared state. The name is used only in the printed notation.
Step Bespoke(const char* name, void (*run)()) {
  Step s = Make<Do::Bespoke>();
  s.bespoke = run;
  s.name = name;
  return s;
}

// The step is taken by value, so the caller's copy does not change. The four wrappers set the same
// field, and the outermost wins: IfOn(IfGate(step)) depends on the on answer alone.
Step IfOn(Step step) {
  step.only = Only::IfOn;
  return step;
}
Step IfOff(Step step) {
  step.only = Only::IfOff;
  return step;
}
Step IfGate(Step step) {
  step.only = Only::IfGate;
  return step;
}
Step IfNotGate(Step step) {
  step.only = Only::IfNotGate;
  return step;
}
Step WallFlag(int16_t cell, int16_t side, int16_t wall) { return Make<Do::WallFlag>({cell, side, wall}); }
Step ClickedLever() { return Make<Do::ClickedLever>(); }
Step State(int16_t cell, int16_t side, int16_t object, int16_t state) {
  return Make<Do::State>({cell, side, object, state});
}
Step StateQuietly(int16_t cell, int16_t side, int16_t object, int16_t state) {
  return Make<Do::StateQuietly>({cell, side, object, state});
}
Step FlipShown(int16_t cell, int16_t side, int16_t object) {
  return Make<Do::FlipShown>({cell, side, object});
}
Step EmptiedHand() { return Make<Do::EmptyHand>(); }
Step SwapAlcove(int16_t side) { return Make<Do::SwapAlcove>({side}); }
Step CellKind(int16_t cell, int16_t kind) { return Make<Do::CellKind>({cell, kind}); }
Step RaiseStateQuietly(int16_t cell, int16_t side, int16_t object) {
  return Make<Do::RaiseStateQuietly>({cell, side, object});
}
Step ItemHolder(int16_t item) { return Make<Do::ItemHolder>({item}); }

namespace {

// The names are indexed by the test's value, so they must stand in the order of the enum. The
// assertion checks only how many there are; two swapped names would still build and print wrongly.
const char* TestName(Test t) {
  static const char* const kNames[] = {
      "Flag",      "EitherFlag", "Pit",  "Plate",         "Frame",     "Shown",
      "Wall",      "Kind",       "Hand", "HandPickOrKey", "HandClass", "HandIn",
      "HandEmpty", "FacingKind", "Face", "AlcoveCount",   "AlcoveAll"};
  static_assert(std::size(kNames) == static_cast<size_t>(Test::AlcoveAll) + 1);
  return kNames[static_cast<int>(t)];
}

// Follows the order of the Do enum in the same way, with only the count checked. A new operation
// at the end of the enum also needs the assertion moved on to it.
const char* StepName(Do op) {
  static const char* const kNames[] = {"Exit",           "ExitTeleporting",
                                       "EnterScene",     "Teleport",
                                       "Fall",           "FatalFall",
                                       "Dialogue",       "Text",
                                       "OnceText",       "Spinner",
                                       "Shot",           "ThrowItem",
                                       "PressPlate",     "Wake",
                                       "TimedEvent",     "Shake",
                                       "SetFlag",        "Door",
                                       "OpenDoorIfShut", "CloseDoorIfOpen",
                                       "WallSide",       "WallSound",
                                       "DoorSound",      "Sound",
                                       "FloorSwitch",    "Show",
                                       "SideKind",       "RefreshView",
                                       "PutInAlcove",    "TakeOnce",
                                       "TakeAndHide",    "TakeByFlag",
                                       "Lever",          "Gate",
                                       "TryUnlock",      "UseUpKey",
                                       "UnlockDoor",     "UnlockContainer",
                                       "OpenContainer",  "KeySlot",
                                       "Offering",       "Damage",
                                       "Poison",         "Marker",
                                       "PlateCheck",     "DoorAnimation",
                                       "Bespoke",        "WallFlag",
                                       "ClickedLever",   "EmptyHand",
                                       "State",          "StateQuietly",
                                       "FlipShown",      "SwapAlcove",
                                       "CellKind",       "RaiseStateQuietly",
                                       "ItemHolder"};
  static_assert(std::size(kNames) == static_cast<size_t>(Do::ItemHolder) + 1);
  return kNames[static_cast<int>(op)];
}

// Any number equal to kThisCell prints as "this", whichever field it comes from, so that value
// cannot be used as an ordinary number without a misleading print.
std::string Number(int16_t v) { return v == kThisCell ? "this" : std::to_string(v); }

// FrameIs(12, 3, 0, 1) prints as "Frame(12,3,0)=1". Which numbers appear depends on the test, so
// that fillers are left out; a new test needs a case here or its numbers are lost.
std::string Describe(const Term& t) {
  std::string args;
  switch (t.test) {
    case Test::Flag:
    case Test::PitOpen:
    case Test::PlateFrame:
    case Test::HandItem:
    case Test::MemberFace:
      args = Number(t.a);
      break;
    case Test::EitherFlag:
    case Test::SideWall:
    case Test::SideKind:
    case Test::HandClass:
    case Test::HandItemRange:
    case Test::AlcoveCount:
      args = Number(t.a) + "," + std::to_string(t.b);
      break;
    case Test::ObjectFrame:
    case Test::ObjectVisible:
    case Test::AlcoveAll:
      args = Number(t.a) + "," + std::to_string(t.b) + "," + std::to_string(t.c);
      break;
    case Test::HandPickOrKey:
    case Test::HandEmpty:
    case Test::FacingKind:
      break;
  }
  std::string out = std::string(TestName(t.test)) + (args.empty() ? "" : "(" + args + ")");
  // These tests ignore the operator and the value, so printing them would add a meaningless "=0".
  // HandHolds(20) prints just "Hand(20)".
  if (t.test == Test::HandItem || t.test == Test::HandPickOrKey || t.test == Test::HandClass ||
      t.test == Test::HandItemRange || t.test == Test::HandEmpty || t.test == Test::AlcoveAll)
    return out;
  // Indexed by the value of Cmp, so the signs must keep the order of that enum.
  static const char* const kCmp[] = {"=", "!=", ">"};
  return out + kCmp[static_cast<int>(t.cmp)] + std::to_string(t.v);
}

// Joins the conditions as in "Flag(5)=1 & HandEmpty"; an empty list gives an empty string.
std::string Describe(const Terms& terms) {
  std::string out;
  for (const Term& t : terms) out += (out.empty() ? "" : " & ") + Describe(t);
  return out;
}

// The parts come in a fixed order: the condition on the answers, the name, the text and numbers,
// then the terms. IfOn(Door(12, 3)) prints as "on:Door(12,3)".
std::string Describe(const Step& s) {
  static const char* const kOnly[] = {"", "on:", "off:", "gate:", "notgate:"};
  std::string out = std::string(kOnly[static_cast<int>(s.only)]) + StepName(s.op);
  // The function itself cannot be printed, so its given name stands in the brackets.
  if (s.op == Do::Bespoke) return out + "(" + s.name + ")";
  const Fields fields = FieldsOf(s.op);
  std::vector<int16_t> n;
  for (size_t i = 0; i < fields.count; ++i) n.push_back(s.args.*fields.at[i]);
  // The fourth number is the visibility, which the name already tells once it is Show or Hide, so
  // it is dropped. HideObject(12, 3, 0) has the numbers 12, 3, 0, 0 and prints as "Hide(12,3,0)".
  if (s.op == Do::ShowObject) {
    out = std::string(kOnly[static_cast<int>(s.only)]) + (n[3] == 0 ? "Hide" : "Show");
    n.pop_back();
  }
  // The text comes before the numbers, and a comma is added only when something already stands
  // there, so a step without text does not start with one.
  std::string args = s.text;
  for (int16_t v : n) args += (args.empty() ? "" : ",") + Number(v);
  if (!args.empty()) out += "(" + args + ")";
  // Only Offering and Gate are built with terms, for example "Gate[Flag(5)=1]".
  if (!s.terms.empty()) out += "[" + Describe(s.terms) + "]";
  return out;
}

}  // namespace

// Only a Text step carries its own time; OnceText and Spinner have fixed ones, so an ms set on
// those steps is ignored. Operations without a notice give 0.
int16_t NoticeMilliseconds(const Step& s) {
  switch (s.op) {
    case Do::Text:
      return s.args.ms;
    case Do::OnceText:
      return 2500;
    case Do::Spinner:
      return 600;
    default:
      return 0;
  }
}

// A wall object's row reads like "12/3/0 | Flag(5)=1 | Door(12,3); SetFlag(5,0)", with " | goes
// on" at the end when later rows are tried too. The middle part stays, though empty, when there
// are no conditions, so the steps are always the third part.
std::string DescribeRow(const StoryRow& row) {
  std::string keys;
  for (const Key& k : row.keys) {
    keys += (keys.empty() ? "" : ",") + std::to_string(k.cell);
    // A negative side marks a key that names only a cell, so the side and object are not printed.
    if (k.side >= 0) keys += "/" + std::to_string(k.side) + "/" + std::to_string(k.object);
  }
  std::string steps;
  for (const Step& s : row.then) steps += (steps.empty() ? "" : "; ") + Describe(s);
  return keys + " | " + Describe(row.when) + " | " + steps + (row.goesOn ? " | goes on" : "");
}
