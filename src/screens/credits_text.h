// The credits' scrolling lines and the version text.
#pragma once

// Puts every credit line at its starting place.
void InitCredits();
void DrawCredits();
void DrawVersionText();
