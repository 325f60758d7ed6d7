// Character files: the ready-made characters that party creation offers, read one at a time.
#pragma once

#include <string_view>

// Reads the next character of the open character file into slot ActiveMember, passing over a
// companion whose face another companion already has. A damaged file is refused with the
// damaged-file message.
void LoadCharacterFile();
// The damaged-file end for the open character file, fault telling what was wrong with it; the file
// is closed first.
[[noreturn]] void RefuseCharacterFile(std::string_view fault);
