// Profile files on the standard library.
#include "platform/profile_file.h"
#include "core/file_size_caps.h"
#include "core/rewrite_lock.h"
#include "core/whole_file_writer.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/binary_io.h"
#include "core/byte_text.h"
#include "core/numeric.h"

namespace {

// Reads and rewrites ini files as lists of text lines, so comments, blank lines and unknown keys
// survive a change. Lookups split the file into lines and scan for a section header, then a key.
// Every write goes through RewritePrivateProfile, which holds the file's lock while it reads the
// bytes, lets a callback choose the keys, edits the lines and writes the whole file back. The last
// two functions turn value text into a Boolean or a 16-bit number.
constexpr size_t kMaxValue = 254;

// The file's bytes, none for a missing file; nothing when the file is there but cannot be read (no
// permission, a folder, past its cap), so that no rewrite replaces keys it could not see.
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  auto bytes = ReadWholeFile(file, kSettingsFileCap);
  if (!bytes) {
    std::error_code ec;
    // An error from the check itself counts as "there": only a file known to be missing may be
    // treated as empty.
    if (std::filesystem::exists(file, ec) || ec) return std::nullopt;
    return std::vector<uint8_t>{};
  }
  return bytes;
}

// Blank lines stay as empty strings, so an index here is the line's position in the file.
std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(in, line)) {
    // getline cuts at the line feed only, so a CRLF file leaves a carriage return on each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The section name when the line opens one.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = TrimBlanks(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return TrimBlanks(t.substr(1, close - 1));
}

// The key name when the line sets one.
std::optional<std::string> KeyOf(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, eq));
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::filesystem::path& file) {
  bool inSection = false;
  // An unreadable file is looked up as an empty one and so yields the fallback.
  for (const std::string& line : Lines(ReadBytes(file).value_or(std::vector<uint8_t>{}))) {
    if (auto s = SectionOf(line)) {
      // A later section of the same name is searched too; the first matching key wins.
      inSection = EqualsNoCase(*s, section);
      continue;
    }
    if (!inSection) continue;
    auto k = KeyOf(line);
    if (k && EqualsNoCase(*k, key)) {
      std::string value = Unquote(TrimBlanks(line.substr(line.find('=') + 1)));
      if (value.size() > kMaxValue) value.resize(kMaxValue);
      return value;
    }
  }
  return fallback.size() > kMaxValue ? fallback.substr(0, kMaxValue) : fallback;
}

namespace {

// Replaces the key's line, or adds it after the last non-blank line of its section, or adds the
// section with the key at the end.
void SetKey(std::vector<std::string>& lines, const ProfileKey& key) {
  const std::string entry = key.Key + "=" + key.Value;
  bool inSection = false;
  std::optional<size_t> sectionEnd;  // index after the section's last non-blank line
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto s = SectionOf(lines[i])) {
      // Only the first section of that name is edited; a key added there comes before any in a
      // later namesake, so lookups find it first.
      if (inSection) break;
      inSection = EqualsNoCase(*s, key.Section);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    auto k = KeyOf(lines[i]);
    if (k && EqualsNoCase(*k, key.Key)) {
      lines[i] = entry;
      return;
    }
    // With "[A]", "x=1", "", "[B]" this ends at 2, so a new key lands under "x=1" and the blank
    // line still separates the sections.
    if (!TrimBlanks(lines[i]).empty()) sectionEnd = i + 1;
  }
  if (sectionEnd) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
  } else {
    lines.push_back("[" + key.Section + "]");
    lines.push_back(entry);
  }
}

}  // namespace

bool RewritePrivateProfile(const std::filesystem::path& file, const ProfileKeysFor& keysFor) {
  // Taken before the read and held until return, so no other holder of the lock can write between
  // the read and the replacement.
  const RewriteLock held(file);
  const std::optional<std::vector<uint8_t>> bytes = ReadBytes(file);
  if (!bytes) return false;
  const std::vector<ProfileKey> keys = keysFor(*bytes);
  if (keys.empty()) return true;
  std::vector<std::string> lines = Lines(*bytes);
  // Each key sees the lines left by those before it, so two keys of a new section share one
  // header.
  for (const ProfileKey& key : keys) SetKey(lines, key);
  std::string text;
  // Every line gets CRLF, whatever ending it had before.
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteWholeFile(file, std::vector<uint8_t>(text.begin(), text.end()));
}

bool WritePrivateProfileStrings(const std::vector<ProfileKey>& keys, const std::filesystem::path& file) {
  return RewritePrivateProfile(file, [&keys](const std::vector<uint8_t>&) { return keys; });
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::filesystem::path& file) {
  return WritePrivateProfileStrings({{section, key, value}}, file);
}

std::optional<bool> ProfileBoolean(std::string_view text) {
  const std::string value = TrimBlanks(text);
  if (EqualsNoCase(value, "True")) return true;
  if (EqualsNoCase(value, "False")) return false;
  size_t length = 0;
  const double number = LeadingNumber(value, length);
  // The number must fill the whole trimmed text: "1x" gives nothing.
  if (length == 0 || length != value.size()) return std::nullopt;
  return number != 0;
}

// Unlike ProfileBoolean, this ignores text after the number; 40000 is past 32767 and gives
// nothing.
std::optional<int16_t> ProfileInteger(std::string_view text) {
  int16_t value = 0;
  if (!TryRoundHalfEven<int16_t>(LeadingNumber(text), value)) return std::nullopt;
  return value;
}
