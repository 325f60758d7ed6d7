// The diary entries of dialogue scenes, read from the script archive's plain form.
#include "datakit/diary_entries.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace datakit {

using nlohmann::json;

namespace {

// A script's lines, from its "lines" or its "text".
std::vector<std::string> ScriptLines(const json& file) {
  if (!file.contains("text")) return file.value("lines", std::vector<std::string>{});
  std::vector<std::string> lines;
  std::istringstream text(file.at("text").get<std::string>());
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A line as the game reads it: cut before its first ";", spaces taken off both ends, then the
// tabs at its start.
std::string Cleaned(std::string line) {
  line = line.substr(0, line.find(';'));
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  line = line.substr(first, line.find_last_not_of(' ') - first + 1);
  return line.substr(std::min(line.find_first_not_of('\t'), line.size()));
}

std::string Lowered(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) {
    return c < 128 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
  });
  return word;
}

// The game would write another text than the one the script holds.
void CheckTakenAsItStands(const std::string& text, const std::string& scene) {
  const size_t open = text.find('<');
  if (open != std::string::npos && text.find('>', open) != std::string::npos) {
    throw std::invalid_argument(scene + ": a diary text with leader alternatives depends on the leader");
  }
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; })) {
    throw std::invalid_argument(scene + ": a diary text without a letter may stand for a string-table text");
  }
}

const json& ScriptNamed(const json& archive, const std::string& name) {
  if (archive.contains("files")) {
    for (const json& file : archive.at("files")) {
      if (file.value("name", "") == name) return file;
    }
  }
  throw std::invalid_argument("no script " + name + " in the archive");
}

// The entries that one section of the script adds, in the order of its lines.
std::vector<std::string> SectionEntries(const json& script, const std::string& name, int section) {
  const std::string scene = name + " [" + std::to_string(section) + "]";
  const std::string header = "[" + std::to_string(section) + "]";
  std::vector<std::string> entries;
  bool inSection = false;
  bool found = false;
  for (const std::string& raw : ScriptLines(script)) {
    const std::string line = Cleaned(raw);
    if (!line.empty() && line[0] == '[') {
      if (line == header) inSection = found = true;
      if (line == "[end]") inSection = false;
      continue;
    }
    // As the game splits a line: the command word, then the rest (the whole line when no blank follows).
    const size_t blank = line.find(' ');
    if (!inSection || Lowered(line.substr(0, blank)) != "dadddiary") continue;
    const std::string text = blank == std::string::npos ? line : line.substr(blank + 1);
    CheckTakenAsItStands(text, scene);
    entries.push_back(text + "  ");
  }
  if (!found) throw std::invalid_argument("no section " + scene);
  if (entries.empty()) throw std::invalid_argument(scene + " adds no diary entry");
  return entries;
}

}  // namespace

std::vector<std::string> DiaryEntriesOf(const json& archive, const json& scenes) {
  std::vector<std::string> entries;
  for (const json& scene : scenes) {
    const std::string name = scene.at(0).get<std::string>();
    const std::vector<std::string> added =
        SectionEntries(ScriptNamed(archive, name), name, scene.at(1).get<int>());
    entries.insert(entries.end(), added.begin(), added.end());
  }
  return entries;
}

}  // namespace datakit
