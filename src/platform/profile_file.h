// Profile (ini) files: sections and keys without regard to case, "key=value" lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of key in section: the text after the first "=", blanks trimmed, one pair of
// enclosing quotes (single or double) removed, at most 254 characters. `fallback` when the file,
// section or key is missing.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::filesystem::path& file);

struct ProfileKey {
  std::string Section;
  std::string Key;
  std::string Value;
};

// Sets the keys in order, in one rewrite of the whole file: each replaces its key's value in place,
// or appends the key at the end of its section, or appends the section with the key at the end of
// the file; a missing file is created (its folder must exist). False, with the file as it was, when
// it cannot be written. The read, the change and the replacing are one step against every other
// writer of the file, in this program or another (RewriteLock): a writer waits for the other, and
// what one did not change is never put back to an older value by it.
bool WritePrivateProfileStrings(const std::vector<ProfileKey>& keys, const std::filesystem::path& file);

// The keys to set, chosen from the file's bytes (none for a missing file); none writes nothing.
using ProfileKeysFor = std::function<std::vector<ProfileKey>(const std::vector<uint8_t>& bytes)>;
// WritePrivateProfileStrings of the keys that keysFor chooses from the file as it is once this
// writer holds it, so that the choice, too, sees every earlier write. True when nothing was chosen.
bool RewritePrivateProfile(const std::filesystem::path& file, const ProfileKeysFor& keysFor);
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file);

// A value read as a Boolean: "True" or "False" in any case, or a whole number (0 false, anything
// else true); nothing for any other text, the empty value included.
std::optional<bool> ProfileBoolean(std::string_view text);

// A value read as a 16-bit number: its leading number (0 when there is none) rounded half to even;
// nothing when the result lies outside the 16-bit range.
std::optional<int16_t> ProfileInteger(std::string_view text);
