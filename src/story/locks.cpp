// Locks and keys of doors and containers.
#include "story/locks.h"

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/doors.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/status_texts.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// A member with this face cannot handle the pick.

constexpr int16_t kTextDoorOpenAlready = 65;
// These numbers must stay within kFirstLockText to kLastLockText, the range that the header gives
// for a lock's answers.
constexpr int16_t kTextActiveMemberDead = 66;
constexpr int16_t kTextHandEmpty = 67;
constexpr int16_t kTextCannotPick = 68;
constexpr int16_t kTextPicked = 69;
constexpr int16_t kTextPickFailed = 70;
constexpr int16_t kTextWrongKey = 71;
constexpr int16_t kTextLocked = 72;

void Tell(int16_t text) { ShowMemberNotice(text, g.rules.ActiveMember, kLockNoticeMilliseconds); }

// Whether the hand is full is read from this flag, -1 or 0, and not from the item number.
bool HandHolds() { return g.rules.HandHoldsItem == -1; }
bool HandEmpty() { return g.rules.HandHoldsItem == 0; }
bool HeldIsKey() {
  const int16_t item = g.rules.HandItem;
  // The range test comes before the index, so a negative or too large item number simply counts as
  // no key.
  return item >= 0 && item < static_cast<int>(g.data.Items.size()) && g.data.Items[item].Class == kClassKey;
}
bool HeldIsPick() { return g.rules.HandItem == kItemLockPick; }
int16_t ActiveFace() { return g.party.Party[g.rules.ActiveMember].Face; }

// A key that opened its lock is gone; the pick stays.
void UseUpKey() {
  if (!HeldIsPick()) EmptyHand();
}

// The colour of a dead member drawn at random; the active member is one, so the draw ends.
int32_t DeadMemberColour() {
  int16_t r = 0;
  do {
    // A draw of 0.6 gives 2.4 and so member 2; living members are drawn again.
    r = Floor<int16_t>(double{platform().Rng->Rnd()} * 4);
  } while (IsAlive(g.party.Party[r]));
  return g.shell.MemberColours[r];
}

// Returns -1 on success and 0 otherwise. The blessed face is turned away before the roll, with a
// text but no sound.
int16_t TryPick(int16_t Difficulty) {
  if (ActiveFace() == kFaceBlessed) {
    Tell(kTextCannotPick);
    return 0;
  }
  if (TryThieverySkill(Difficulty) == -1) {
    Tell(kTextPicked);
    PlaySound("gui_lock_suc", 0);
    return -1;
  }
  PlaySound("gui_lock_fail", 0);
  Tell(kTextPickFailed);
  return 0;
}

}  // namespace

// Only decides and reports: the lock and the hand are left as they are, so a caller that gets -1
// must change the lock and use up the key itself.
int16_t TryUnlock(int16_t KeyItem, int16_t KeyOnly, int16_t Difficulty) {
  if (!IsAlive(g.party.Party[g.rules.ActiveMember])) {
    ShowNotice(GameText(kTextActiveMemberDead), DeadMemberColour(), kLockNoticeMilliseconds);
    return 0;
  }
  if (HandEmpty()) {
    Tell(kTextHandEmpty);
    return 0;
  }
  const int16_t held = g.rules.HandItem;
  // The matching item opens the lock without a roll. The test for KeyItem >= 0 keeps a lock with
  // KeyItem -1 from matching a hand item of -1.
  if (held == KeyItem && KeyItem >= 0) {
    PlaySound("gui_lock_suc", 0);
    return -1;
  }
  // Here -1 admits the pick, and any other value keeps the lock to its key. An item that is
  // neither pick nor key is refused silently.
  if (KeyOnly == -1) {
    if (HeldIsPick()) return TryPick(Difficulty);
    if (HeldIsKey()) Tell(kTextWrongKey);
    return 0;
  }
  // No roll is made on such a lock, yet the pick's failure looks and sounds like a lost roll.
  if (HeldIsPick()) {
    if (ActiveFace() == kFaceBlessed) {
      Tell(kTextCannotPick);
    } else {
      Tell(kTextPickFailed);
      PlaySound("gui_lock_fail", 0);
    }
    return 0;
  }
  if (held > kItemLockPick && HeldIsKey()) Tell(kTextWrongKey);
  return 0;
}

void UnlockDoor(int16_t Cell, int16_t Side, int16_t KeyItem, int16_t KeyOnly, int16_t Difficulty) {
  const WallObject* leaf = WallObjectAt(Cell, Side, 0);
  // A frame above 0 means the door is open. Returning here keeps a key from being spent and the
  // toggle below from shutting the door again.
  if (HandHolds() && (HeldIsPick() || HeldIsKey()) && leaf != nullptr && leaf->Frame > 0) {
    Tell(kTextDoorOpenAlready);
    return;
  }
  if (TryUnlock(KeyItem, KeyOnly, Difficulty) != -1) return;
  ToggleDoor(Cell, Side, kDoorStateObject);
  UseUpKey();
}

// Frame 0 is locked and frame 1 unlocked. The click that unlocks hands nothing out; the next one
// with an empty hand does.
void UnlockWallObject(int16_t Cell, int16_t Side, int16_t Object, int16_t KeyItem, int16_t KeyOnly,
                      int16_t Difficulty) {
  const WallObject* o = WallObjectAt(Cell, Side, Object);
  if (o == nullptr) return;
  if (o->Frame == 0) {
    if (HandEmpty()) {
      Tell(kTextLocked);
    } else if (TryUnlock(KeyItem, KeyOnly, Difficulty) == -1) {
      SetWallObjectState(Cell, Side, Object, 1);
      UseUpKey();
    }
    return;
  }
  // The order of the tests matters: the take is tried only with an empty hand, and the text
  // follows only when nothing came out.
  if (o->Frame == 1 && HandEmpty() && TakeFromUnlockedContainer(Cell, Side, Object) == 0)
    ShowMemberNotice(kTextContainerEmpty, g.rules.ActiveMember, 1000);
}

int16_t TakeFromUnlockedContainer(int16_t Cell, int16_t Side, int16_t Object) {
  const WallObject* o = WallObjectAt(Cell, Side, Object);
  if (o == nullptr || o->Frame != 1 || !HandEmpty()) return 0;
  // An AlcoveItemLast of -1 marks an empty container, which the caller reports.
  if (g.shell.MapCells[Cell].Sides[Side].AlcoveItemLast == -1) return 0;
  TakeItemFromAlcove(Side);
  return -1;
}
