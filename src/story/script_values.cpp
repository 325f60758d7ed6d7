// Numbers and string-table texts of dialogue scripts and character files.
#include "story/script_values.h"

#include <cstdint>

#include "datafiles/string_table.h"
#include "world/world.h"

// Tells numbers from wording and fetches table texts: a number must have been read with only
// blanks after it, so "12 " counts and "12a" does not.
bool IsNumberText(std::string_view Text) {
  size_t length = 0;
  LeadingNumber(Text, length);
  return length > 0 && Text.find_first_not_of(" \t", length) == std::string_view::npos;
}

const std::string& ScriptTableText(std::string_view NumberText) {
  const int32_t n = ScriptNumber<int32_t>(NumberText);
  // The sign is tested before the cast, which would make -1 a huge index.
  if (n < 0 || static_cast<size_t>(n) >= g.data.StringTable.size()) throw ScriptFault("no such text");
  return GameText(n);
}
