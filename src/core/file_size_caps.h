// The largest file of each kind the programs read. Each cap lies far above anything the format
// holds in practice (the demo's largest level is 20 KB, its item database 21 KB) and far below what
// would exhaust the memory, so a file that passes it is read whole and one that does not is refused
// as damaged before anything is allocated for it.
#pragma once

#include <cstddef>

inline constexpr size_t kMebibyte = size_t{1} << 20;

// A level (.qxe) or the state of one (.qxm).
inline constexpr size_t kLevelFileCap = 16 * kMebibyte;
// The item, monster and spell databases.
inline constexpr size_t kDatabaseCap = 16 * kMebibyte;
// A shop or its state.
inline constexpr size_t kShopFileCap = kMebibyte;
// The glyph metrics: 224 records of 8 bytes; anything longer than this is not a metrics file.
inline constexpr size_t kGlyphMetricsCap = size_t{64} * 1024;
// A packed file, and the plain size it states: the string table and the script archive.
inline constexpr size_t kPackedFileCap = 64 * kMebibyte;
// A dialogue script or character file out of the archive.
inline constexpr size_t kScriptFileCap = 4 * kMebibyte;
// A saved game: the party, its levels' states and its shops.
inline constexpr size_t kSaveFileCap = 64 * kMebibyte;
// The settings file.
inline constexpr size_t kSettingsFileCap = kMebibyte;
