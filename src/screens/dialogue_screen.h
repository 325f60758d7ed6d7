// The dialogue screens: the intro on black and a dialogue over the darkened view.
#pragma once

#include "screens/screen.h"

// Starts the intro dialogue on a black screen and stays on black while it runs.
void IntroStartFrame();
void IntroDialogueFrame();
void DialogueFrame();

// The intro on black, its start, and a dialogue over the view as the table of screen modes collects
// them; the dialogue's record performs the answers' commands, whose buttons light wherever the
// dialogue box shows.
extern const Screen kIntroDialogueScreen;
extern const Screen kIntroStartScreen;
extern const Screen kDialogueScreen;
