// The queue of timed story events: what fires when is the story's.
#include "engine/timed_event_queue.h"

#include "core/upper_list.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

// A saved game counts the events in one byte.
constexpr int16_t kMostTimedEvents = 255;

}  // namespace

void ScheduleTimedEvent(int16_t EventId, int16_t DelayMs, int16_t KeepOnLevelChange) {
  EngineState& s = g.engine;
  if (s.TimedEventsUpper + 1 >= kMostTimedEvents) return;
  AppendToUpperList(s.TimedEvents, s.TimedEventsUpper,
                    TimedEvent{EventId, DelayMs, Now(), KeepOnLevelChange});
}

void RemoveTimedEvent(int16_t Index) {
  RemoveFromUpperList(g.engine.TimedEvents, g.engine.TimedEventsUpper, Index);
}

void DropMapTimedEvents() {
  EngineState& s = g.engine;
  int16_t i = 0;
  while (i <= s.TimedEventsUpper) {
    if (s.TimedEvents[i].KeepOnLevelChange == 0) {
      RemoveTimedEvent(i);
    } else {
      ++i;
    }
  }
}
