// The commands of dialogue script lines and the keys of character files.
#pragma once

#include <cstdint>
#include <string>

// Performs one command (lower-cased word) with its text argument A1 and numbers A2 and A3. A
// conditional command leaves its target in DialogueJumpTarget (-1 none). A character-file key
// writes party slot A2. A damaged argument raises ScriptFault.
void ExecuteScriptCommand(const std::string& Command, const std::string& A1, int16_t A2, int16_t A3);
