// The one writer of whole files: settings, level and shop states, saved games and every other file
// the programs write in full. The old file is replaced only by a complete new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

// Whether a file must outlive a crash of the machine. The player keeps saves and settings; a file of
// a working folder (a level's or a shop's state in data/temp) lives only while the program runs,
// which deletes the folder's files at its next start anyway, so flushing it to the disk would only
// stall the game.
enum class Durability { Kept, Working };

// Writes the bytes to a temporary name in the file's own folder, flushes them to the disk (a kept
// file) and renames the result over the file. A kill, a full disk or any failed step leaves the old
// file (or no file) exactly as it was and removes the temporary file; false then. Every step passes
// the file fault hook: Write when the temporary file is made and filled, Flush (a kept file), then
// Rename.
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                    Durability durability = Durability::Kept);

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
