// Locked doors and containers: their keys, the lock pick and the thief's roll.
#pragma once

#include <cstdint>

// The text shown when an unlocked container has nothing left to hand out.
constexpr int16_t kTextContainerEmpty = 73;
// A lock's answers (texts 65 to 72: already open, the dead member, the empty hand, the pick's
// outcomes, the wrong key, locked) stay on the notice line this long.
constexpr int16_t kFirstLockText = 65;
constexpr int16_t kLastLockText = 72;
constexpr int16_t kLockNoticeMilliseconds = 750;

// Tries the hand's item on a lock that KeyItem opens (-1: no item does). KeyOnly -1 lets the
// pick and a thievery roll against Difficulty try it too. Shows the outcome; -1 when it opens.
int16_t TryUnlock(int16_t KeyItem, int16_t KeyOnly, int16_t Difficulty);
// Unlocks the door on (Cell, Side) and opens it; a key that opens it is used up.
void UnlockDoor(int16_t Cell, int16_t Side, int16_t KeyItem, int16_t KeyOnly, int16_t Difficulty = 0);
// A click on a container: unlocks it with the hand's item, or hands out what it holds.
void UnlockWallObject(int16_t Cell, int16_t Side, int16_t Object, int16_t KeyItem, int16_t KeyOnly,
                      int16_t Difficulty = 0);
// -1 when an unlocked container on (Cell, Side) gave its last item into the empty hand.
int16_t TakeFromUnlockedContainer(int16_t Cell, int16_t Side, int16_t Object);
