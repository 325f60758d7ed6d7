// Writer of the item database.
#include "datakit/item_database_writer.h"

#include <stdexcept>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

// Serialises the readable source into one byte stream: two keyed header texts, a count, then a
// record per item. One KeySource runs through all the texts in writing order, so a longer name
// shifts the keys of every text character after it.
std::vector<uint8_t> BuildItemDatabase(const json& source) {
  KeySource keys;
  BinaryWriter out;
  PutKeyedText(out, TextForm::Byte, TextField(source, "stored_name", "items.dat"), keys);
  PutKeyedText(out, TextForm::Byte, TextField(source, "header", "Item Database for Velmorath -- J.O.V stuff"),
               keys);
  const json& items = source.at("items");
  // Stored as the last index, not the count: three items give 2, an empty list gives -1.
  out.I16(static_cast<int16_t>(static_cast<int>(items.size()) - 1));
  for (const json& item : items) {
    PutKeyedText(out, TextForm::Byte, TextField(item, "name"), keys);
    PutKeyedText(out, TextForm::Byte, TextField(item, "note"), keys);
    out.U8(U8Field(item, "class"));
    out.I16(I16Field(item, "price"));
    out.I16(I16Field(item, "width"));
    out.I16(I16Field(item, "height"));
    out.I16(I16Field(item, "view_sprite_x"));
    out.I16(I16Field(item, "view_sprite_y"));
    out.U8(U8Field(item, "sheet", 1));
    out.U8(U8Field(item, "sheet_x"));
    out.U8(U8Field(item, "sheet_y"));
    const json params = item.value("params", json::array());
    if (params.size() > 10) throw std::invalid_argument("an item has at most ten parameters");
    // Ten slots are written whatever the source gives, absent ones as 0, so the part after the two
    // texts stays 34 bytes.
    for (size_t p = 0; p < 10; ++p) out.I16(p < params.size() ? I16At(params, p) : 0);
  }
  return out.Data();
}

}  // namespace datakit
