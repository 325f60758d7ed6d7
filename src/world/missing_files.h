// What the game asked for and did not find: a text number with no text, a script or character
// file that cannot be read, a picture, sound or music track that would not load. The game goes on
// without them; the list lets a run of the demo tell what its data still lacks.
#pragma once

#include <set>
#include <string>

// Notes one thing, as "kind name" ("text 143", "script data/fablemill/dialog9.dlg"); each once.
void NoteMissing(const std::string& kind, const std::string& name);
const std::set<std::string>& MissingSoFar();
void ForgetMissing();
