// The one writer of whole files: settings, level and shop states, saved games and every other file
// the programs write in full. The old file is replaced only by a complete new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

// Writes the bytes to a temporary name in the file's own folder, flushes them to the disk and
// renames the result over the file. A kill, a full disk or any failed step leaves the old file (or
// no file) exactly as it was and removes the temporary file; false then. Every step passes the file
// fault hook: Write when the temporary file is made and filled, Flush, then Rename.
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// True for the temporary names WriteWholeFile uses ("NAME.PID.partial"). Only a kill can leave one
// behind; the next write of the same file deletes it, a folder's cleaner may, and nothing may take
// one for a finished file.
bool IsPartialWriteName(std::string_view fileName);

// A file the program had to write could not be written (a full disk, a read-only folder): unlike a
// damaged file, the data are sound and the message says so.
struct WriteError : std::runtime_error {
  explicit WriteError(const std::filesystem::path& file)
      : std::runtime_error("cannot write " + file.string()), File(file) {}
  std::filesystem::path File;
};
