// The map screen around the automap.
#pragma once

// The automap's markers and labels, which the pointer handlers of the map screen use.
#include "screens/automap.h"
#include "screens/screen.h"

void DrawMapOverlayDot();
void DrawAutomap();
void DrawMapBackground();
void DrawMapButtons();
void DrawMapTitle();
// One frame of the screen, drawn in its order.
void MapFrame();

// The map screen as the table of screen modes collects it.
extern const Screen kMapScreen;
