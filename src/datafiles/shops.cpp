// Reading a shop and its saved state, and saving the state when the shop closes.
#include "datafiles/shops.h"

#include <algorithm>
#include <cerrno>

#include "core/byte_text.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/upper_list.h"
#include "core/whole_file_writer.h"
#include "datafiles/damaged_file.h"
#include "datafiles/keyed_text.h"
#include "datafiles/read_checks.h"
#include "platform/platform.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// A shop is loaded in two layers: its read-only file gives the picture and the starting numbers,
// then a state file from the temp folder, if there is one, replaces markup, alertness and stock.
// Both parsers check the stored name and header, then fill a local ShopValues that reaches the
// shared game data only once reading has succeeded. Saving writes the same numbers from that
// shared data, so the field order of the writer and the readers must stay the same.
constexpr const char* kShopHeader = "Shop data for Velmorath -- J.O.V stuff";

std::string ShopStateGamePath(const std::string& name) { return "\\data\\temp\\" + name + ".tmp"; }

// The name becomes part of a path in the data folders.
std::string CheckedShopName(const std::string& name) {
  if (!IsPlainName(name)) throw ReadError("a shop name with a folder in it");
  return name;
}

void ReadShopNumbers(BinaryReader& in, size_t itemCount, ShopValues& values) {
  values.Markup = in.I16();
  values.Alertness = in.I16();
  // The file stores the last index, not the count: a stored 4 makes five entries.
  values.Stock.resize(static_cast<size_t>(CheckedUpper(in.I16()) + 1));
  for (ShopStockEntry& entry : values.Stock) {
    entry.Item = CheckedItem(in.I16(), itemCount);
    entry.Count = in.I16();
  }
}

// Picture is not carried over, since the state file has none and LoadShop has already turned it
// into ShopImage.
void ApplyShopNumbers(ShopValues&& values) {
  g.data.ShopMarkup = values.Markup;
  g.data.ShopAlertness = values.Alertness;
  AssignUpperList(g.data.ShopStock, g.data.ShopStockUpper, std::move(values.Stock));
}

}  // namespace

ShopValues ReadShopFile(BinaryReader& in, const std::string& name, size_t itemCount) {
  // The stored name must match the name asked for, so another shop's file copied under this name
  // is refused.
  ExpectText(in, KeyedForm::Word, name + ".shp");
  ExpectText(in, KeyedForm::Word, kShopHeader);
  ShopValues values;
  values.Picture = ReadOptionalName(in, KeyedForm::Word);
  if (values.Picture.empty()) throw ReadError("a shop without a picture");
  ReadShopNumbers(in, itemCount, values);
  return values;
}

ShopValues ReadShopStateFile(BinaryReader& in, const std::string& name, size_t itemCount) {
  ExpectText(in, KeyedForm::Word, name + ".tmp");
  ExpectText(in, KeyedForm::Word, kShopHeader);
  ShopValues values;
  ReadShopNumbers(in, itemCount, values);
  return values;
}

// The name is trimmed once here; the shop screen passes ShopName back when it closes, so the
// shop file, the state file and the saved copy all use the same name.
void LoadShop(const std::string& Name) {
  g.data.ShopName = TrimBlanks(Name);
  UnderDamagedFileRule("\\data\\xdat\\" + g.data.ShopName + ".shp", [] {
    const std::string name = CheckedShopName(g.data.ShopName);
    BinaryReader in = OpenDataFile("\\data\\xdat\\" + name + ".shp", kShopFileCap);
    ShopValues values = ReadShopFile(in, name, g.data.Items.size());
    g.data.ShopImage =
        platform().Graphics->LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\" + values.Picture, 0);
    if (g.data.ShopImage < 0) throw ReadError("the shop's picture cannot be loaded");
    // Applied last: a damaged file or a missing picture throws earlier and leaves the previous
    // markup, alertness and stock in place.
    ApplyShopNumbers(std::move(values));
  });
  // Must follow the shop file, whose starting stock would otherwise overwrite the saved one.
  LoadShopState(g.data.ShopName);
}

void LoadShopState(const std::string& Name) {
  UnderDamagedFileRule(ShopStateGamePath(Name), [&Name] {
    const std::string name = CheckedShopName(Name);
    const std::filesystem::path file = TempFile(name + ".tmp");
    const std::vector<std::string> files = ListFiles(file.parent_path());
    // A shop with no saved state keeps its starting numbers. Looking in the folder first tells
    // this normal case from a file that exists but cannot be read, which throws below.
    if (std::find(files.begin(), files.end(), file.filename().string()) == files.end()) return;
    auto bytes = ReadWholeFile(file, kShopFileCap);
    if (!bytes) throw ReadError("the shop state cannot be read");
    BinaryReader in(std::move(*bytes));
    ApplyShopNumbers(ReadShopStateFile(in, name, g.data.Items.size()));
  });
}

void SaveShopState(const std::string& Name) {
  UnderDamagedFileRule(ShopStateGamePath(Name), [&Name] { WriteShopState(Name); });
}

void WriteShopState(const std::string& Name) {
  // A name with a folder in it throws ReadError here too, before anything is written.
  const std::string name = CheckedShopName(Name);
  const std::filesystem::path file = TempFile(name + ".tmp");
  BinaryWriter out;
  WriteKeyedText(out, KeyedForm::Word, name + ".tmp", KeyRule::Rounded100);
  WriteKeyedText(out, KeyedForm::Word, kShopHeader, KeyRule::Rounded100);
  out.I16(g.data.ShopMarkup);
  out.I16(g.data.ShopAlertness);
  out.I16(g.data.ShopStockUpper);
  // ShopStockUpper is the last index, so -1 writes no entries.
  for (int i = 0; i <= g.data.ShopStockUpper; ++i) {
    const ShopStockEntry& entry = g.data.ShopStock.at(static_cast<size_t>(i));
    out.I16(entry.Item);
    out.I16(entry.Count);
  }
  if (!WriteWholeFile(file, out.Data(), Durability::Working)) throw WriteError(file, errno);
}
