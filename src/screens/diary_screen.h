// The diary screen.
#pragma once

#include <string>

// Adds Text to the diary as its newest entry.
void AddDiaryEntry(const std::string& Text);

void DrawDiaryBackground();
void DrawDiaryButtons();
void DrawDiaryPageNumber();
void DrawDiaryText();
void DiaryFrame();
