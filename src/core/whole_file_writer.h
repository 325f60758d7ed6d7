// The one writer of whole files: settings, level and shop states, saved games and every other file
// the programs write in full. The old file is replaced only by a complete new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whether a file must outlive a crash of the machine. The player keeps saves and settings; a file of
// a working folder (a level's or a shop's state in data/temp) lives only while the program runs,
// which deletes the folder's files at its next start anyway, so flushing it to the disk would only
// stall the game.
enum class Durability { Kept, Working };

// Writes the bytes to a temporary name in the file's own folder, flushes them to the disk (a kept
// file), renames the result over the file and, for a kept file, flushes the folder, so that the
// rename too survives a power cut. A kill, a full disk or any failed step up to the rename leaves the
// old file (or no file) exactly as it was and removes the temporary file; false then, with errno
// telling why (EIO for a step the fault hook failed). A failed flush of the folder leaves the new
// file in place, not known to be on the disk: false too. Every step passes the file fault hook: Write
// when the temporary file is made and filled, Flush (a kept file), Rename, then Flush on the folder
// (a kept file).
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                    Durability durability = Durability::Kept);

// True for the temporary names WriteWholeFile uses ("NAME.PID.partial"). Only a kill can leave one
// behind; the next write of the same file deletes it, the sweep at start-up (RemoveLeftoverWrites)
// does, and nothing may take one for a finished file.
bool IsPartialWriteName(std::string_view fileName);
// Deletes the temporary files in the folder whose writer no longer runs. The writes themselves never
// read their folder, so a save among many saves costs what one among few does.
void RemoveLeftoverWrites(const std::filesystem::path& folder);

// The system's words for an errno ("No space left on device").
std::string WriteCauseText(int cause);

// A file the program had to write could not be written (a full disk, a read-only folder): unlike a
// damaged file, the data are sound and the message says so, with the cause the system gave.
struct WriteError : std::runtime_error {
  WriteError(const std::filesystem::path& file, int cause)
      : std::runtime_error("cannot write " + file.string() + ": " + WriteCauseText(cause)),
        File(file),
        Cause(cause) {}
  std::filesystem::path File;
  int Cause;  // an errno
};
