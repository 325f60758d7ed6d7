// Do-nothing stand-ins for the story procedures that are not built yet; each goes when its unit lands.
#include "story/cell_entry_events.h"
#include "story/doors.h"
#include "story/pressure_plates.h"
#include "story/wall_object_clicks.h"

void RetryPendingDoorCloses() {}
void ToggleDoor(int16_t, int16_t, int16_t) {}
void CheckPlateOnLeave(int16_t) {}
void RunCellEntryEvents() {}
void UpdatePlateFromItems(int16_t, int16_t) {}
void HandleWallObjectClick(int16_t, int16_t, int16_t) {}
