// The shared puzzles of the late levels as story rows.
#include "story/levels/puzzle_rows.h"

#include <utility>

#include "world/level_kinds.h"

namespace {

// Builds the rows of the shared puzzles, guarding follow-up steps with IfOn or IfGate so that they
// depend on how the lock, holder or gate before them came out.
Term Holds(Key holder) { return FrameIs(holder.cell, holder.side, holder.object, 1); }

// The first step stays unguarded because the others depend on its result; an empty rest leaves it
// alone.
Steps Guarded(Step first, Steps rest, Step (*only)(Step)) {
  Steps steps = {std::move(first)};
  for (Step& s : rest) steps.push_back(only(std::move(s)));
  return steps;
}

}  // namespace

Steps Joined(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

StoryRow ItemHolderRow(Key holder, int16_t item, Steps followUp) {
  return {{holder}, {}, Guarded(ItemHolder(item), std::move(followUp), IfOn)};
}

StoryRows SharedHolderRows(Key holder, int16_t item, Key partner1, Key partner2, const Steps& takeOut,
                           const Steps& full) {
  Steps out = {ItemHolder(item)};
  out.insert(out.end(), takeOut.begin(), takeOut.end());
  // The gate must follow ItemHolder, so that an item put in by this click counts as the third.
  Steps in = Guarded(Gate({Holds(holder), Holds(partner1), Holds(partner2)}), full, IfGate);
  in.insert(in.begin(), ItemHolder(item));
  // The take-out row comes first because the second has no conditions and would match those clicks
  // too.
  return {{{holder}, {HandEmpty(), Holds(holder)}, out}, {{holder}, {}, in}};
}

StoryRow LockedAlcoveRow(Key lock, int16_t difficulty) {
  return {{lock},
          {},
          {TryLock(-1, -1, difficulty), IfOn(State(lock.cell, lock.side, 0, 1)),
           IfOn(SideKind(lock.cell, lock.side, kSideAlcove)), IfOn(ShowObject(lock.cell, lock.side, 1))}};
}
