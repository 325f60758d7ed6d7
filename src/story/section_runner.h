// Running one section of the open dialogue script: jumps, calls and returns through a stack of ten.
#pragma once

#include <cstdint>
#include <string>

// Runs section Section (0 or more) of the open script from its header to its "[end]"; a negative
// Section -k resumes after the call made at depth k. A damaged script ends the dialogue.
void RunDialogSection(int16_t Section);

// Text with every "<first,second>" group replaced by its first part when the leader (slot 0) has
// face 11, else by its second part.
std::string ApplyLeaderTextChoice(const std::string& Text);
