// The credits' scrolling lines and the version text.
#pragma once

// Puts every credit line at its starting place.
void InitCredits();
// Empties every credit line (the credits screen is left).
void ClearCredits();
void DrawCredits();
void DrawVersionText();
