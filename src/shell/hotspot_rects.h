// The hot-spot rectangles of the frame.
#pragma once

void InitHotspotRects();
