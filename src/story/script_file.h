// A script or character file held open while a dialogue or party creation reads it line by line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The whole file is read when it opens; rewinding and reading on never touch the disk again, so a
// file replaced meanwhile cannot change a dialogue halfway.
struct ScriptFile {
  bool Open = false;
  // The file's game path, kept also when it could not be opened, to name it in a message.
  std::string GamePathText;
  std::vector<std::string> Lines;
  size_t Next = 0;  // the line the next read returns
};

// The file's lines: each ends at a carriage return, a line feed or the pair of them.
std::vector<std::string> SplitScriptLines(std::string_view text);

// Opens the file at AppPath + GamePathText for reading from its first line; false (and the file
// closed) when it is missing or unreadable.
bool OpenScriptFile(ScriptFile& File, const std::string& GamePathText);
void CloseScriptFile(ScriptFile& File);
void RewindScriptFile(ScriptFile& File);
// The next raw line; false at the end of the file (or when it is not open).
bool ReadScriptLine(ScriptFile& File, std::string& Line);
