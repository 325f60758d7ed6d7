// The party creation screens.
#pragma once

void DrawCreationPortraits();
void DrawNewCharacterBackground();
void DrawNewCharacterButtons();
void DrawNewCharacterCaptions();
void DrawNewCharacterSheet();
