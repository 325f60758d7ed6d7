// Reading a script or character file: the whole file at opening, then line by line with rewinds.
#include "story/script_file.h"

#include <optional>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "world/missing_files.h"
#include "world/world.h"

// Splits a script into lines once, when it is opened, and then serves them from memory.
// ReadScriptLine copies out the line at Next and moves on, and rewinding only sets Next back to 0.
// Reading works only after a successful open.
std::vector<std::string> SplitScriptLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // The pair counts as one break; otherwise an empty line would follow each real one and upset
    // line counts.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool OpenScriptFile(ScriptFile& File, const std::string& GamePathText) {
  // Closing first drops the former lines, so a failed open leaves none behind.
  CloseScriptFile(File);
  File.GamePathText = GamePathText;
  const std::optional<std::vector<uint8_t>> bytes =
      ReadWholeFile(GamePath(g.shell.AppPath + GamePathText), kScriptFileCap);
  if (!bytes) {
    NoteMissing("script", GamePathText);
    return false;
  }
  File.Lines =
      SplitScriptLines(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  File.Open = true;
  return true;
}

void CloseScriptFile(ScriptFile& File) { File = ScriptFile{}; }

void RewindScriptFile(ScriptFile& File) { File.Next = 0; }

bool ReadScriptLine(ScriptFile& File, std::string& Line) {
  if (!File.Open || File.Next >= File.Lines.size()) return false;
  Line = File.Lines[File.Next++];
  return true;
}
