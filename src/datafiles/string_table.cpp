// Unpacking and parsing of the string table.
#include "datafiles/string_table.h"

#include <cstdint>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/numeric.h"
#include "core/whole_file_writer.h"
#include "datafiles/damaged_file.h"
#include "datafiles/script_line.h"
#include "platform/platform.h"
#include "world/missing_files.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Text numbers are 16-bit in every caller; a larger number would only grow the table without
// bound, so such a line is skipped like a negative one.
constexpr int kLastTextNumber = INT16_MAX;

constexpr const char* kPackedPath = "\\data\\xdat\\strings.jov";
constexpr const char* kPlainPath = "\\data\\xdat\\_str.dat";

void StoreLine(std::vector<std::string>& table, std::string line) {
  StripScriptLine(line);
  if (line.empty() || line[0] == '[') return;
  const size_t blank = line.find(' ');
  if (blank == std::string::npos) return;
  int number = 0;
  if (!TryRoundHalfEven<int>(LeadingDecimal(std::string_view(line).substr(0, blank)), number)) return;
  if (number < 0 || number > kLastTextNumber) return;
  if (static_cast<size_t>(number) >= table.size()) table.resize(static_cast<size_t>(number) + 1);
  table[static_cast<size_t>(number)] = line.substr(blank + 1);
}

}  // namespace

std::vector<std::string> ParseStringTable(std::string_view plain) {
  std::vector<std::string> table(1);
  size_t start = 0;
  while (start < plain.size()) {
    size_t end = plain.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = plain.size();
    StoreLine(table, std::string(plain.substr(start, end - start)));
    start = end + 1;
    if (end + 1 < plain.size() && plain[end] == '\r' && plain[end + 1] == '\n') ++start;
  }
  return table;
}

void LoadStringTable() {
  const std::string plainPath = g.shell.AppPath + kPlainPath;
  bool decoded = false;
  try {
    decoded = platform().Decoder->DecodeFile(g.shell.AppPath + kPackedPath, plainPath);
  } catch (const WriteError& e) {
    EndWithUnwritableFile(e);
  }
  const auto plain = decoded ? ReadWholeFile(GamePath(plainPath), kPackedFileCap) : std::nullopt;
  DeleteFile(GamePath(plainPath));
  // Without the table there is no text 0 to show, so this message has its own words; standard
  // error names the file, as for every other damaged file.
  if (!plain) {
    TellDamagedFile(kPackedPath, "the string table cannot be decoded");
    EndWithMessage("The game's texts cannot be read: the data folder is damaged.");
  }
  g.data.StringTable =
      ParseStringTable(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

const std::string& GameText(int n) {
  static const std::string none;
  const bool listed = n >= 0 && static_cast<size_t>(n) < g.data.StringTable.size();
  const std::string& text = listed ? g.data.StringTable[static_cast<size_t>(n)] : none;
  if (text.empty()) NoteMissing("text", std::to_string(n));
  return text;
}
