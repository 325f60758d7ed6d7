// The levels' story reactions as rows of data: a key (a cell, or a cell side and wall object), the
// conditions that must hold, and the steps to perform. One interpreter runs every table: plates,
// cell entries and wall-object clicks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/projectiles.h"
#include "rules/damage_kinds.h"

// What a condition tests. Cells written kThisCell mean the cell the row matched.
enum class Test : uint8_t {
  Flag,           // StoryFlags(a) cmp v
  EitherFlag,     // StoryFlags(a) = v or StoryFlags(b) = v
  PitOpen,        // the floor trigger of a (its shown scenery: the open pit, the live plate) cmp v
  PlateFrame,     // MapCell.SceneryFrame of a cmp v (1 pressed, 0 up)
  ObjectFrame,    // WallObject.Frame of (a, b, c) cmp v
  ObjectVisible,  // WallObject.Visible of (a, b, c) cmp v
  SideWall,       // CellSide.Wall of (a, b) cmp v
  SideKind,       // CellSide.Kind of (a, b) cmp v
  HandItem,       // the hand holds item a
  HandPickOrKey,  // the hand holds the lock pick or a key
  HandClass,      // the hand holds an item of class a to b
  HandItemRange,  // the hand holds one of the items a to b
  HandEmpty,
  FacingKind,   // WallObject.Kind of object 0 the party faces cmp v
  MemberFace,   // FindPartyMember(a) cmp v
  AlcoveCount,  // the number of items in the alcove of (a, b) cmp v
  AlcoveAll,    // every item in the alcove of (a, b) is item c, and there is one
};
enum class Cmp : uint8_t { Eq, Ne, Gt };

constexpr int16_t kThisCell = -1000;

struct Term {
  Test test = Test::Flag;
  int16_t a = 0, b = 0, c = 0;
  Cmp cmp = Cmp::Eq;
  int16_t v = 0;
};
using Terms = std::vector<Term>;

Term FlagIs(int16_t n, int16_t v);
Term EitherFlagIs(int16_t n1, int16_t n2, int16_t v);
Term HoleOpen(int16_t cell = kThisCell);
Term HoleShut(int16_t cell);
Term Pressed(int16_t cell);
Term Up(int16_t cell);
// A door side's leaf (object 0): 3 fully open, 0 shut, above 0 not shut.
Term DoorOpen(int16_t cell, int16_t side);
Term DoorShut(int16_t cell, int16_t side);
Term DoorNotShut(int16_t cell, int16_t side);
Term FrameIs(int16_t cell, int16_t side, int16_t object, int16_t v);
Term FrameNot(int16_t cell, int16_t side, int16_t object, int16_t v);
Term FrameAbove(int16_t cell, int16_t side, int16_t object, int16_t v);
Term VisibleIs(int16_t cell, int16_t side, int16_t object, int16_t v);
Term VisibleNot(int16_t cell, int16_t side, int16_t object, int16_t v);
Term WallIs(int16_t cell, int16_t side, int16_t v);
Term SideKindIs(int16_t cell, int16_t side, int16_t v);
Term SideKindNot(int16_t cell, int16_t side, int16_t v);
Term HandHolds(int16_t item);
Term HandPickOrKey();
Term HandClass(int16_t first, int16_t last);
Term HandHoldsOneOf(int16_t firstItem, int16_t lastItem);
Term HandEmpty();
Term FacingKindNot(int16_t kind);
Term NoMemberWithFace(int16_t face);
Term AlcoveCount(int16_t cell, int16_t side, int16_t count);
Term AlcoveAll(int16_t cell, int16_t side, int16_t item);

// What a step does; its numbers are in Step::args, named as the constructors below name them.
enum class Do : uint8_t {
  Exit,
  ExitTeleporting,
  EnterScene,
  Teleport,
  Fall,
  FatalFall,
  Dialogue,
  Text,
  OnceText,
  Spinner,
  Shot,
  ThrowItem,
  PressPlate,
  Wake,
  TimedEvent,
  Shake,
  SetFlag,
  Door,
  OpenDoorIfShut,
  CloseDoorIfOpen,
  WallSide,
  WallSound,
  DoorSound,
  Sound,
  FloorSwitch,
  ShowObject,
  SideKind,
  RefreshView,
  PutInAlcove,
  TakeOnce,
  TakeAndHide,
  TakeByFlag,
  Lever,
  Gate,
  TryUnlock,
  UseUpKey,
  UnlockDoor,
  UnlockContainer,
  OpenContainer,
  KeySlot,
  Offering,
  Damage,
  Poison,
  Marker,
  PlateCheck,
  DoorAnimation,
  Bespoke,
  WallFlag,
  ClickedLever,
  EmptyHand,
  State,
  StateQuietly,
  FlipShown,
  SwapAlcove,
  CellKind,
  RaiseStateQuietly,
  ItemHolder,
};
// When a step runs: always, after a lever or lock answered on or off, or while the last gate held.
enum class Only : uint8_t { Always, IfOn, IfOff, IfGate, IfNotGate };

// The numbers of a step; each kind of step uses the few its constructor takes.
struct StepArgs {
  int16_t cell = 0, side = 0, object = 0, facing = 0;
  int16_t state = 0, visible = 0, wall = 0, kind = 0, pitOpen = 0;
  int16_t item = 0, flag = 0, value = 0, hide = 0, show = 0;
  int16_t text = 0, ms = 0, turns = 0, event = 0, keep = 0, monster = 0;
  int16_t direction = 0, damageKind = 0, least = 0, most = 0;
  int16_t key = 0, pick = 0, difficulty = 0;
  int16_t amount = 0, flash = 0, resist = 0, strength = 0, damage = 0;
};

struct Step {
  Do op = Do::Text;
  StepArgs args;
  std::string text;
  Only only = Only::Always;
  Terms terms;  // a gate's conditions, an offering's accepted items
  void (*bespoke)() = nullptr;
  const char* name = "";  // a bespoke step's name
};
using Steps = std::vector<Step>;

// Transitions.
Step Exit(const std::string& level, int16_t cell, int16_t facing);
Step ExitTeleporting(const std::string& level, int16_t cell, int16_t facing);
// kThisCell as the cell (and -1 as the facing) keeps the party where it is.
Step EnterScene(const std::string& dialogue, int16_t cell, int16_t facing);
Step Teleport(int16_t cell, int16_t facing);
Step Fall(const std::string& level, int16_t cell, int16_t damage);
Step FatalFall();
// Texts, dialogues, sounds and story state.
Step Dialogue(const std::string& name);
Step Text(int16_t text, int16_t ms);
Step OnceText(int16_t text);
Step Spinner(int16_t text, int16_t turns);
Step Sound(const std::string& name);
Step DoorSound();
Step WallSound(int16_t cell);  // kThisCell: the party's cell
Step SetFlag(int16_t flag, int16_t value);
Step TimedStoryEvent(int16_t event, int16_t ms, int16_t keep = 1);
Step Shake();
Step Wake(int16_t monster);
// A trap's shot with power RR(least, most); most -1 gives the power least as it is. Its codes are
// named: a bare number does not convert to them.
Step Shot(Direction direction, int16_t cell, int16_t item, ProjectileKind kind, DamageKind damageKind,
          int16_t least, int16_t most);
// Item thrown by the level, its power from the item.
Step ThrowItem(int16_t direction, int16_t cell, int16_t item);
// Doors, walls and floors.
Step Door(int16_t cell, int16_t side);
Step OpenDoorIfShut(int16_t cell, int16_t side);
Step CloseDoorIfOpen(int16_t cell, int16_t side);
Step DoorAnimation(int16_t cell, int16_t side);
Step WallSide(int16_t cell, int16_t side, int16_t state);
// Only the wall flag of a side; its objects keep their visibility.
Step WallFlag(int16_t cell, int16_t side, int16_t wall);
Step FloorSwitch(int16_t cell, int16_t kind, int16_t pitOpen);
// Only the kind of a cell; its trigger scenery stays as it is.
Step CellKind(int16_t cell, int16_t kind);
Step OpenHole(int16_t cell);
Step ShutHole(int16_t cell);
Step ShowObject(int16_t cell, int16_t side, int16_t object);
Step HideObject(int16_t cell, int16_t side, int16_t object);
Step SideKind(int16_t cell, int16_t side, int16_t kind);
Step RefreshView();
Step PressPlate();
Step PlateCheck(int16_t cell);
Step Marker(int16_t cell);
// Items.
Step PutInAlcove(int16_t cell, int16_t side, int16_t item);
Step TakeOnce(int16_t item, int16_t kind);
Step TakeAndHide(int16_t item);
Step TakeByFlag(int16_t flag, int16_t item, int16_t hide, int16_t show);
Step KeySlot(int16_t flag);
// Accepted items go into the alcove on Side of the clicked cell (kThisCell: the clicked side), which
// then closes; the answer is on when it took one. Anything else uses the alcove as any alcove.
Step Offering(int16_t side, Terms accepted);
// The clicked object holds one Item, its state 1 while it does: the item goes in from the hand while
// it is empty and comes out into an empty hand while it is full; the answer is on when either happened.
Step ItemHolder(int16_t item);
// Levers and locks; each answers on or off for the steps marked IfOn / IfOff.
Step Lever(int16_t cell, int16_t side, int16_t object);
// The lever that was clicked, whichever of the row's keys it is.
Step ClickedLever();
// A wall object's state with its sound, or written without one.
Step State(int16_t cell, int16_t side, int16_t object, int16_t state);
Step StateQuietly(int16_t cell, int16_t side, int16_t object, int16_t state);
Step RaiseStateQuietly(int16_t cell, int16_t side, int16_t object);
Step EmptiedHand();
// Shows a hidden object and hides a shown one.
Step FlipShown(int16_t cell, int16_t side, int16_t object);
// The alcove on Side of the clicked cell (kThisCell: the clicked side) used as any alcove: the hand
// and the alcove swap.
Step SwapAlcove(int16_t side);
Step TryLock(int16_t key, int16_t pick, int16_t difficulty);
Step UseUpKey();
Step LockedDoor(int16_t cell, int16_t side, int16_t key, int16_t pick, int16_t difficulty);
Step LockedContainer(int16_t key, int16_t pick, int16_t difficulty);
Step OpenContainer();
// Traps on the active member.
Step Damage(int16_t amount, int16_t flash, int16_t damageKind, int16_t resist);
Step Poison(int16_t strength);
// Decides the steps marked IfGate that follow, once, before they change anything.
Step Gate(Terms terms);
// A level's own puzzle, too particular for the vocabulary.
Step Bespoke(const char* name, void (*run)());

Step IfOn(Step step);
Step IfOff(Step step);
Step IfGate(Step step);
Step IfNotGate(Step step);

// A row's key: a cell, or with side and object a wall object.
struct Key {
  int16_t cell = 0;
  int16_t side = -1;
  int16_t object = -1;
  Key(int16_t c) : cell(c) {}  // NOLINT: cells are written plainly in the tables
  Key(int16_t c, int16_t s, int16_t o) : cell(c), side(s), object(o) {}
};

struct StoryRow {
  std::vector<Key> keys;
  Terms when;
  Steps then;
  // Lets the rows after this one be tested too.
  bool goesOn = false;
};
using StoryRows = std::vector<StoryRow>;

// The clicked triple or the cell the rows are run for.
struct RowContext {
  int16_t cell = 0;
  int16_t side = 0;
  int16_t object = 0;
  bool byWallObject = false;  // keys are matched with IsClickedWallObject
};

// Runs the first row whose key matches and whose conditions hold, then stops, unless that row
// lets testing go on.
void RunFirstMatchingRow(const StoryRows& rows, const RowContext& context);

// A row in the plain notation the levels' tables are written in, for checking the transcription.
std::string DescribeRow(const StoryRow& row);
// How long the text a step shows stays on the notice line; 0 for a step that shows none.
int16_t NoticeMilliseconds(const Step& s);
