// Texts inside the game are byte strings in Windows-1250; conversion to UTF-8 happens only at the
// OS boundary (window caption, message boxes, toolkit labels).
#pragma once

#include <string>
#include <string_view>

// Folds ASCII letters only; other bytes stay as they are.
char AsciiLower(char c);
std::string AsciiLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// Blanks (spaces and tabs) removed at both ends.
std::string TrimBlanks(std::string_view text);
// Text broken into lines of at most Width characters (bytes) by putting a line break in place of
// the blank before each word that would run past the width. Line breaks already in the text stay,
// and a word longer than a line keeps a line of its own, whole.
std::string WrapAtBlanks(std::string_view text, size_t width);

std::string Win1250ToUtf8(std::string_view text);
// Characters with no Windows-1250 form become '?'.
std::string Utf8ToWin1250(std::string_view text);
