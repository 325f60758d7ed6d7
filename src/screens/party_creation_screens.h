// The party creation screens.
#pragma once

void DrawCreationPortraits();
void DrawNewCharacterBackground();
void DrawNewCharacterButtons();
void DrawNewCharacterCaptions();
void DrawNewCharacterSheet();
// The panel column alone, behind the opening dialogues around party creation.
void CreationBackgroundFrame();
void PartyCreationFrame();
