// Cleaning one line of a script, the settings file or the string table.
#pragma once

#include <string>

// Cuts the line before its first ";", removes spaces at both ends, then the tabs at its start
// (spaces after such a tab stay). Line is replaced by the cleaned text, which is also returned.
std::string StripScriptLine(std::string& Line);
