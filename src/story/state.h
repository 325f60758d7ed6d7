// The story's shared state: flags, timed events, doors waiting to close and the dialogue colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "story/story_records.h"

struct ColourBytes {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
};

struct StoryState {
  std::array<int16_t, 256> StoryFlags{};

  std::vector<TimedEvent> TimedEvents;
  int16_t TimedEventsUpper = -1;
  std::vector<PendingDoorClose> PendingDoorCloses;
  int16_t PendingDoorClosesUpper = -1;

  int16_t SceneSound = -1;
  ColourBytes DialogueTextColour{255, 255, 255};
  // Tint of the frame image while a dialogue or shop is up.
  ColourBytes FrameTint{};
};
