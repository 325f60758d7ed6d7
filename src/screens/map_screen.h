// The map screen around the automap.
#pragma once

void DrawMapOverlayDot();
void DrawAutomap();
void DrawMapBackground();
void DrawMapButtons();
void DrawMapTitle();
