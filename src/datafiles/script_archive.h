// The script archive: the dialogue scripts and character files, packed into one file and written
// out into the script folder at start-up.
#pragma once

#include <string>
#include <vector>

#include "core/binary_io.h"

struct ScriptArchiveEntry {
  std::string Name;  // empty, or a name that is not a plain file name: nothing is written
  std::vector<uint8_t> Content;
};

// The entries of the plain form; throws ReadError on a short file or a negative size.
std::vector<ScriptArchiveEntry> ReadScriptArchive(BinaryReader& in);

void UnpackScripts();
