// The diary screen.
#pragma once

void DrawDiaryBackground();
void DrawDiaryButtons();
void DrawDiaryPageNumber();
void DrawDiaryText();
