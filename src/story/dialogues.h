// Starting and ending dialogues.
#pragma once

#include <cstdint>
#include <string>

// Runs the dialogue script Name; KeepMode -1 keeps the screen mode.
void StartDialogue(const std::string& Name, int16_t KeepMode);
