// Writer of the string table's plain form.
#include "datakit/string_table_writer.h"

#include <map>
#include <stdexcept>
#include <string>

#include "datakit/json_fields.h"

namespace datakit {

// Writes the numbered texts in ascending order, then the raw lines in source order.
std::vector<uint8_t> BuildStringTablePlain(const json& source) {
  std::string plain;
  // The integer key sorts 2 before 10, where the JSON object's string keys would put "10" first.
  std::map<int, std::string> texts;
  const json numbered = source.value("texts", json::object());
  for (const auto& [number, text] : numbered.items()) {
    size_t used = 0;
    const int n = std::stoi(number, &used);
    // stoi stops at the first character that is no digit: "12a" gives 12 with 2 of 3 characters
    // used, and is refused.
    if (used != number.size() || n < 0) throw std::invalid_argument("a text number must be whole: " + number);
    texts[n] = GameText(text.get<std::string>());
  }
  for (const auto& [n, text] : texts) plain += std::to_string(n) + " " + text + "\r\n";
  for (const json& line : source.value("lines", json::array()))
    plain += GameText(line.get<std::string>()) + "\r\n";
  return std::vector<uint8_t>(plain.begin(), plain.end());
}

}  // namespace datakit
