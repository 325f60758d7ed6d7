// Freezing and resuming the world clock.
#include "engine/world_clock.h"

#include <cstdint>

#include "core/numeric.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

// The span measured on the latest frame; when no frame measured one yet, the time since the freeze;
// nothing when the clock was not frozen at all.
int32_t FrozenSpan() {
  const ShellState& s = g.shell;
  if (s.TimeFrozenFor != -1) return s.TimeFrozenFor;
  if (s.TimeFrozenSince == -1) return 0;
  return static_cast<int32_t>(TickDiff(platform().Time->GetTickCount(), s.TimeFrozenSince));
}

}  // namespace

void FreezeGameClock() {
  if (g.shell.TimeFrozenSince == -1) g.shell.TimeFrozenSince = platform().Time->GetTickCount();
}

void ResumeGameClock() {
  const int32_t span = FrozenSpan();
  g.ShiftTicks(span);
  g.shell.TimeFrozenSince = -1;
  g.shell.TimeFrozenFor = -1;
}
