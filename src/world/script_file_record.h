// A script or character file held open while a dialogue or party creation reads it line by line.
#pragma once

#include <cstddef>
#include <string>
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
