// Writer of the script archive's plain form.
#include "datakit/script_archive_writer.h"

#include <stdexcept>
#include <string>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

// Writes a count byte, then for each script its keyed name, a 32-bit length and its content.
// FileContent takes "text" with no line ends added when that field is present, and otherwise joins
// "lines", ending each in CR LF.
static std::string FileContent(const json& file) {
  if (file.contains("text")) return GameText(file.at("text").get<std::string>());
  std::string content;
  for (const json& line : file.value("lines", json::array()))
    content += GameText(line.get<std::string>()) + "\r\n";
  return content;
}

std::vector<uint8_t> BuildScriptArchivePlain(const json& source) {
  KeySource keys;
  BinaryWriter out;
  const json files = source.value("files", json::array());
  // The first byte counts one more than the entries that follow.
  if (files.size() > 254) throw std::invalid_argument("an archive holds at most 254 files");
  // Three files give 4, and the limit of 254 gives 255, the most a byte can hold.
  out.U8(U8Field(source, "count_byte", static_cast<uint8_t>(files.size() + 1)));
  for (const json& file : files) {
    PutKeyedText(out, TextForm::Sum, TextField(file, "name"), keys);
    const std::string content = FileContent(file);
    // Taken from the finished content, so it counts the added line ends too.
    out.I32(static_cast<int32_t>(content.size()));
    out.Text(content);
  }
  return out.Data();
}

}  // namespace datakit
