// The timed story events as they fire, the quest check after loading and the reset for a new game.
#include "story/timed_events.h"

#include <algorithm>

#include "core/upper_list.h"
#include "engine/doors.h"
#include "engine/timed_event_queue.h"
#include "platform/platform.h"
#include "story/dialogues.h"
#include "world/world.h"

namespace {

// The dialogue event EventId opens now, or nullptr when it opens none.
const char* DialogueOfEvent(int16_t EventId) {
  switch (EventId) {
    case 1:
      return "dialog02";
    case 2:
      return "start3";
    case 3:
      return "dialog17";
    case 4:
      return "dialog15";
    case 5:
      return "dialog20";
    case 6:
      return g.rules.StoryFlags[48] == 0 ? "dialog56" : nullptr;
    case 7:
      return "dialog57";
    case 9:
      return "dialog46";
    case 10:
      return "dialog77";
    case 11:
      return "dialog78";
    default:
      return nullptr;
  }
}

// A second dialogue would replace the one up, and starting one ends a running transition halfway.
bool MustWait(int16_t EventId) {
  return DialogueOfEvent(EventId) != nullptr &&
         (g.covers.DialogueBoxShown == -1 || g.covers.TransitionActive != 0);
}

}  // namespace

void RunTimedEvents() {
  EngineState& s = g.engine;
  int16_t i = 0;
  while (i <= s.TimedEventsUpper) {
    TimedEvent& e = s.TimedEvents[i];
    const int32_t now = Now();
    if (int64_t{now} - e.StartTick < 0) e.StartTick = now;
    if (int64_t{now} - e.StartTick <= e.Delay || MustWait(e.EventId)) {
      ++i;
      continue;
    }
    const int16_t id = e.EventId;
    RunTimedStoryEvent(id);
    RemoveTimedEvent(i);
  }
}

void RunTimedStoryEvent(int16_t EventId) {
  if (const char* dialogue = DialogueOfEvent(EventId)) {
    StartDialogue(dialogue, 0);
  } else if (EventId == 8) {
    SetWallObjectState(1266, 1, 1, 0);
    SetWallObjectState(1264, 1, 1, 0);
  }
}

void CheckQuestMonstersGone() {
  const LevelLists& r = g.level;
  if (g.rules.StoryFlags[kKoraxFlag] != 1 || r.MonstersUpper == -1) return;
  const auto end = r.Monsters.begin() + r.MonstersUpper + 1;
  if (std::none_of(r.Monsters.begin(), end, [](const MonsterInstance& m) { return m.Type == kKoraxType; })) {
    g.rules.StoryFlags[kKoraxFlag] = 2;
  }
}

void ResetStoryState() {
  ClearUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper);
  g.story.DiaryShown = -1;
  g.rules.StoryFlags.fill(0);
}
