// The line cleaner shared by the script runner, the settings scan and the string-table reader.
#include "datafiles/script_line.h"

#include <algorithm>

namespace {

// Only spaces: a tab at the start is removed by its own rule, after the trim.
std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string StripScriptLine(std::string& Line) {
  std::string cleaned = TrimSpaces(Line.substr(0, Line.find(';')));
  cleaned.erase(0, std::min(cleaned.find_first_not_of('\t'), cleaned.size()));
  Line = cleaned;
  return Line;
}
