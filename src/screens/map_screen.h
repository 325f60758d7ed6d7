// The map screen around the automap.
#pragma once

#include <cstdint>

void DrawMapOverlayDot();
void DrawAutomap();
void DrawMapBackground();
void DrawMapButtons();
void DrawMapTitle();
// Moves every marker's screen rectangle by the automap's offset.
void UpdateAutomapMarkerRects();
// Shows the label of the marker's cell as a hover notice once the cell is explored.
void ShowAutomapLabel(int16_t Marker);
void MapFrame();
