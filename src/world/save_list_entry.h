// One saved game of the save list.
#pragma once

#include <cstdint>
#include <string>

struct SaveListEntry {
  std::string Title;
  double SaveDate = 0;  // the day of the last save into the slot, as a date-time value
  double SaveTime = 0;  // its time of day, as a date-time value
  int16_t Slot = 0;     // names the file: "save" + three digits + ".qxs"
};
