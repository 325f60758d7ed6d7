// The game's own box for a message that the desktop's message box could not show.
#pragma once

#include <string>

// Shows text in the dialogue box, with OK in its first answer place, over a black frame until a key
// or a mouse button is pressed (or the display is lost). Where no frame can be drawn (no display yet,
// or the font not loaded), the text goes to standard error instead, so that no message is ever lost
// without a word.
void ShowOwnMessageBox(const std::string& text);
