// The diary: the story's entries, one a page, and the screen that pages through them.
#pragma once

#include <string>

#include "screens/screen.h"
#include "world/requests.h"

void DrawDiaryBackground();
void DrawDiaryButtons();
void DrawDiaryPageNumber();
void DrawDiaryText();

// One frame of the screen, drawn in its order.
void DiaryFrame();

// The diary as the table of screen modes collects it.
extern const Screen kDiaryScreen;

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void AddDiaryEntry(const std::string& Text);
}  // namespace screens
