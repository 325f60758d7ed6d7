// The magic book screen.
#pragma once

void DrawSpellBookBackground();
void DrawSpellBookButtons();
void ShowSpellInfo();
void DrawSpellBook();
