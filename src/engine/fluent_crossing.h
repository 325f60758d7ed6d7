// The animated moves of fluent crossing: the zoom of a step forward or back re-presents the last
// frame, the slides of turns and sidesteps redraw whole frames at shifted view offsets.
#pragma once

#include <cstdint>

// The 24 presentations of a step forward, on the view as it is drawn now.
void ZoomIn();
// A step back: the new view is drawn and then zoomed out to its full size.
void ZoomOut();

// The frames of a turn or sidestep before the change (on the old view) and after it (on the new).
void SlideOut(int16_t Action);
void SlideIn(int16_t Action);
