// Writers of shop files and shop state files: the state file is the shop file without its
// picture, under the extension of the temp folder.
#include "datakit/shop_writer.h"

#include <string>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

namespace {

constexpr const char* kShopHeader = "Shop data for Velmorath -- J.O.V stuff";

std::vector<uint8_t> BuildShop(const json& source, const char* extension, bool withPicture) {
  KeySource keys;
  BinaryWriter out;
  const std::string name = TextField(source, "name");
  PutKeyedText(out, TextForm::Word, TextField(source, "stored_name", name + extension), keys);
  PutKeyedText(out, TextForm::Word, TextField(source, "header", kShopHeader), keys);
  if (withPicture) PutKeyedText(out, TextForm::Word, TextField(source, "picture"), keys);
  out.I16(I16Field(source, "markup"));
  out.I16(I16Field(source, "alertness"));
  const json stock = source.value("stock", json::array());
  out.I16(static_cast<int16_t>(static_cast<int>(stock.size()) - 1));
  for (const json& entry : stock) {
    out.I16(I16At(entry, 0));
    out.I16(I16At(entry, 1));
  }
  return out.Data();
}

}  // namespace

std::vector<uint8_t> BuildShopFile(const json& source) { return BuildShop(source, ".shp", true); }
std::vector<uint8_t> BuildShopStateFile(const json& source) { return BuildShop(source, ".tmp", false); }

}  // namespace datakit
