// Locks: the right key, the wrong key, the pick and the thief's roll, doors and containers.
#include "story/locks.h"

#include "world/item_numbers.h"

#include "story/level_story_fixture.h"

namespace {

constexpr int16_t kKey = 229;
constexpr int16_t kOtherKey = 231;
constexpr int16_t kPlainItem = 40;

class LockTest : public LevelStoryTest {
 protected:
  LockTest() {
    PartyMember& m = g.party.Party[0];
    m.Dexterity = 16;
  }
  // The active member picks every lock of difficulty 3 (a draw of 0.5 against a chance of 100).
  void SkilledThief() {
    // Each call queues a single draw, so it serves one picking attempt and is called again for the
    // next.
    g.party.Party[0].Thievery = 3;
    fake.random.Push(0.5f);
  }
};

TEST_F(LockTest, TryUnlockAnswersEveryHandAndLock) {
  struct Case {
    const char* what;
    int16_t held;  // -1 an empty hand
    // A key of -1 means that no key fits. keyOnly reads backwards: 0 keeps picks out, while -1
    // lets a pick try.
    int16_t key, keyOnly;
    bool thief;
    int16_t face;
    int16_t result;
    std::string notice;
    std::vector<std::string> sounds;
  };
  // The face is judged before skill and lock: both face 8 rows run with Thievery 0, one of them on
  // a key-only lock, and still expect text 68 instead of a failed pick's text 70 and sound.
  const Case cases[] = {
      {"right key", kKey, kKey, -1, false, 0, -1, "", {"gui_lock_suc"}},
      {"right key, key-only lock", kKey, kKey, 0, false, 0, -1, "", {"gui_lock_suc"}},
      {"wrong key", kOtherKey, kKey, -1, false, 0, 0, "text 71 ", {}},
      {"wrong key, key-only lock", kOtherKey, kKey, 0, false, 0, 0, "text 71 ", {}},
      {"plain item", kPlainItem, kKey, -1, false, 0, 0, "", {}},
      {"empty hand", -1, kKey, -1, false, 0, 0, "text 67 ", {}},
      {"pick and a thief", kItemLockPick, kKey, -1, true, 0, -1, "text 69 ", {"gui_lock_suc"}},
      {"pick, no skill", kItemLockPick, kKey, -1, false, 0, 0, "text 70 ", {"gui_lock_fail"}},
      {"pick, lock without a key", kItemLockPick, -1, -1, true, 0, -1, "text 69 ", {"gui_lock_suc"}},
      {"pick on a key-only lock", kItemLockPick, kKey, 0, true, 0, 0, "text 70 ", {"gui_lock_fail"}},
      {"pick, face that cannot", kItemLockPick, kKey, -1, true, 8, 0, "text 68 ", {}},
      {"pick, face that cannot, key-only", kItemLockPick, kKey, 0, false, 8, 0, "text 68 ", {}},
      {"no key opens it", kOtherKey, -1, 0, false, 0, 0, "text 71 ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.covers.NoticeText.clear();
    fake.audio.Clear();
    g.party.Party[0].Thievery = 0;
    g.party.Party[0].Face = c.face;
    if (c.thief && c.face != 8) SkilledThief();
    // Clearing HandHoldsItem is enough to empty the hand; HandItem is left as it was.
    if (c.held == -1) {
      g.rules.HandHoldsItem = 0;
    } else {
      Hold(c.held);
    }
    // The result is -1 for success and 0 for a refusal of whatever cause, so the notice and the
    // sound have to tell the refusals apart.
    EXPECT_EQ(TryUnlock(c.key, c.keyOnly, 3), c.result);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

// The right key is held, so the 0 comes from the active member's death. Drawing goes on until it
// lands on a dead member: 0.1 gives member 0, who lives, and 0.6 gives member 2, whose colour is
// 1002.
TEST_F(LockTest, ADeadActiveMemberIsToldInTheColourOfADeadMemberDrawnAtRandom) {
  g.rules.ActiveMember = 2;
  g.party.Party[2].Health = 0;
  Hold(kKey);
  fake.random.Push({0.1f, 0.6f});  // member 0 lives, member 2 does not
  EXPECT_EQ(TryUnlock(kKey, -1, 0), 0);
  EXPECT_EQ(Notice(), "text 66 ");
  EXPECT_EQ(g.covers.NoticeColour, 1002);
}

TEST_F(LockTest, UnlockingADoorOpensItAndUsesTheKeyUpButNotThePick) {
  MakeDoor(860, 0, false);
  Hold(kKey);
  UnlockDoor(860, 0, kKey, -1, 3);
  EXPECT_EQ(Object(860, 0, 2).Frame, 1);
  EXPECT_TRUE(HandIsEmpty());

  // A fresh door is needed because the first one is now open.
  MakeDoor(900, 0, false);
  Hold(kItemLockPick);
  SkilledThief();
  UnlockDoor(900, 0, kKey, -1, 3);
  EXPECT_EQ(Object(900, 0, 2).Frame, 1);
  EXPECT_EQ(g.rules.HandItem, kItemLockPick);
}

TEST_F(LockTest, AKeyOnAnOpenDoorIsKeptAndTold) {
  MakeDoor(860, 0, false);
  // An open door has frame 3 on object 0 and frame 1 on object 2. The key must neither be spent
  // nor turn object 2 back to 0.
  Object(860, 0, 0).Frame = 3;
  Object(860, 0, 2).Frame = 1;
  Hold(kKey);
  UnlockDoor(860, 0, kKey, -1, 3);
  EXPECT_EQ(Notice(), "text 65 ");
  EXPECT_EQ(g.rules.HandItem, kKey);
  EXPECT_EQ(Object(860, 0, 2).Frame, 1);
}

TEST_F(LockTest, AContainerUnlocksAndThenHandsOutItsItemsLastFirst) {
  PlaceParty(500, 0);
  Objects(500, 0, 1);
  CellSide& s = SideOf(500, 0);
  s.AlcoveItems = {AlcoveItem{11, 0, 0, 0}, AlcoveItem{12, 0, 0, 0}};
  // This is the index of the last item, not a count: 1 stands for two items.
  s.AlcoveItemLast = 1;
  g.rules.HandHoldsItem = 0;
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(Notice(), "text 72 ");

  Hold(kOtherKey);
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(Object(500, 0, 0).Frame, 0);
  Hold(kKey);
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(Object(500, 0, 0).Frame, 1);
  EXPECT_TRUE(HandIsEmpty());

  // Unlocking and taking are separate calls. The key's call only set frame 1; this one finds the
  // hand empty, takes item 12 from index 1 and lowers AlcoveItemLast to 0.
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(g.rules.HandItem, 12);
  UnlockWallObject(500, 0, 0, kKey, 0);  // a full hand: nothing
  EXPECT_EQ(s.AlcoveItemLast, 0);
  g.rules.HandHoldsItem = 0;
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(g.rules.HandItem, 11);
  g.rules.HandHoldsItem = 0;
  // Cleared so that text 73 has to come from the next call, made on the emptied alcove.
  g.covers.NoticeText.clear();
  UnlockWallObject(500, 0, 0, kKey, 0);
  EXPECT_EQ(Notice(), "text 73 ");
  EXPECT_EQ(g.covers.NoticeDuration, 1000);
}

}  // namespace
