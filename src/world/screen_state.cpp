// The screens' state: its clearing at a level change.
#include "world/screen_state.h"

void ScreenState::ClearLevel() { MarkerRects.assign(1, RECT{}); }
