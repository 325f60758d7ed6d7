// The dialogue screens: the intro on black and a dialogue over the darkened view.
#pragma once

// Starts the intro dialogue on a black screen and stays on black while it runs.
void IntroStartFrame();
void IntroDialogueFrame();
void DialogueFrame();
