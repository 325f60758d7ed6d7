// The first-person view: backdrop, the visible cells from far to near with their walls, wall
// objects, scenery and floor items, and the monsters and projectiles between the rows.
#pragma once

#include <cstdint>

#include "world/view_area.h"

// Draws the view into the frame being built; reads the shared state and changes none of it.
void DrawView();
// The one-pixel dot stretched over the whole view in Colour: the flashes, veils and fades over it.
void FillView(int32_t Colour);
