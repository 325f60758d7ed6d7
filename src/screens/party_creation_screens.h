// The party creation screens.
#pragma once

#include "screens/screen.h"

void DrawCreationPortraits();
void DrawNewCharacterBackground();
void DrawNewCharacterButtons();
void DrawNewCharacterCaptions();
void DrawNewCharacterSheet();
// The panel column alone, behind the opening dialogues around party creation.
void CreationBackgroundFrame();
void PartyCreationFrame();

// The panel column behind the opening dialogues, and the leader's and companions' creation, as the
// table of screen modes collects them.
extern const Screen kCreationBackgroundScreen;
extern const Screen kPartyCreationScreen;
