// The credits screen.
#pragma once

#include "screens/screen.h"

void DrawCreditsBackground();
void DrawCreditsButtons();
void DrawCreditsCaptions();
void CreditsFrame();

// The credits as the table of screen modes collects them.
extern const Screen kCreditsScreen;
