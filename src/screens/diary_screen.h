// The diary: the story's entries, one a page, and the screen that pages through them.
#pragma once

#include <string>

// Appends an entry, shows it next and makes the diary button pulse.
void AddDiaryEntry(const std::string& Text);

void DrawDiaryBackground();
void DrawDiaryButtons();
void DrawDiaryPageNumber();
void DrawDiaryText();

// One frame of the screen, drawn in its order.
void DiaryFrame();
