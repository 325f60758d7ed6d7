// The loaders' rule for a damaged data file: one line on standard error naming the file and what
// was wrong with it, text 0 of the string table in a message box, then the orderly end of the
// program through the window's unload.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "core/binary_io.h"
#include "core/numeric.h"
#include "core/whole_file_writer.h"

// A game path ("\data\xdat\items.dat") as a player finds the file: relative to the program folder,
// with '/' separators ("data/xdat/items.dat").
std::string ShownPath(std::string_view gamePath);

// The line on standard error that tells a player or maintainer which file is damaged and how: the
// program's title, the file as ShownPath gives it and the fault.
void TellDamagedFile(std::string_view gamePath, std::string_view fault);
// Never returns: the unload ends the program by throwing ProgramEnd. gamePath names the file,
// fault what was wrong with it ("missing", "cut short", "a value out of range").
[[noreturn]] void EndWithDamagedFile(std::string_view gamePath, std::string_view fault);
// The same end for a file that cannot be written: the message names the file and the cause the
// system gave ("No space left on device", "Is a directory").
[[noreturn]] void EndWithUnwritableFile(const WriteError& error);

// The whole file at AppPath + gamePath; throws ReadError when it is missing, unreadable or larger
// than maxBytes (the cap of its kind in core/file_size_caps.h).
BinaryReader OpenDataFile(std::string_view gamePath, size_t maxBytes);

// Runs a loader or writer of the file at gamePath; a short file, a value out of its range, a value
// that does not fit the width it is written in or a size that the memory cannot hold ends the
// program by the damaged-file rule; a file that cannot be written ends it with its own message.
template <class Body>
void UnderDamagedFileRule(std::string_view gamePath, Body&& body) {
  try {
    body();
  } catch (const ReadError& e) {
    EndWithDamagedFile(gamePath, e.what());
  } catch (const OverflowError&) {
    EndWithDamagedFile(gamePath, "a value out of range");
  } catch (const std::bad_alloc&) {
    EndWithDamagedFile(gamePath, "a size larger than the memory can hold");
  } catch (const WriteError& e) {
    EndWithUnwritableFile(e);
  }
}
