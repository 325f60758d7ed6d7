// The story's queued records: timed events and doors waiting for their doorway to be free.
#pragma once

#include <cstdint>

struct TimedEvent {
  int16_t EventId = 0;
  int32_t Delay = 0;
  int32_t StartTick = 0;
  int16_t KeepOnLevelChange = 0;
};

struct PendingDoorClose {
  int16_t Doorway = 0;
  int16_t DoorCell = 0;
  int16_t DoorSide = 0;
  int16_t DoorObject = 0;
  int16_t TwinCell = 0;
  int16_t TwinSide = 0;
  int16_t TwinObject = 0;
};
