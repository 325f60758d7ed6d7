// The puzzles that several late levels share, each written out as story rows: the item holder, the
// holder that shares its door or floor with two others, and the alcove behind a lock.
#pragma once

#include "story/story_rows.h"

// The steps of a, then those of b.
Steps Joined(Steps a, const Steps& b);
// A wall object that holds one item; the follow-up runs each time the item goes in or comes out.
StoryRow ItemHolderRow(Key holder, int16_t item, Steps followUp = {});
// A holder with two partners: taking the item out runs takeOut; every other click, once all three
// hold their items, runs full.
StoryRows SharedHolderRows(Key holder, int16_t item, Key partner1, Key partner2, const Steps& takeOut,
                           const Steps& full);
// Object 0 of a side is a lock that only a pick opens; once open, the side serves as an alcove and
// shows its object 1.
StoryRow LockedAlcoveRow(Key lock, int16_t difficulty);
