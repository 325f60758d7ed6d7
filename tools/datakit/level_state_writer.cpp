// Writer of level state files.
#include "datakit/level_state_writer.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"
#include "datakit/level_writer.h"

namespace datakit {

namespace {

// Serialises the saved state of one level into a byte buffer: two keyed texts, 1600 cell records
// in index order, animations, pending door closes, marker cells and monsters. The Put helpers
// append to one shared BinaryWriter, so the order of calls is the file layout and must not change.
// Both texts draw on the same KeySource. Cells are first gathered into an array by index, because
// the source may list them in any order.
constexpr const char* kLevelHeader =
    "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!";

// The count goes into a single byte, so 256 entries would wrap to 0 and the list would no longer
// match its count; hence the throw.
uint8_t CountOf(const json& list) {
  if (list.size() > 255) throw std::invalid_argument("a list of the level state holds at most 255 entries");
  return static_cast<uint8_t>(list.size());
}

void PutSide(BinaryWriter& out, const json& side) {
  out.I16(FlagField(side, "wall"));
  out.U8(U8Field(side, "kind"));
  for (const json& o : side.value("objects", json::array())) {
    out.I16(I16At(o, 0));
    out.U8(static_cast<uint8_t>(I16At(o, 1)));
    out.I16(I16At(o, 2));
  }
  const json alcove = side.value("alcove_items", json::array());
  out.U8(CountOf(alcove));
  for (const json& item : alcove) {
    for (size_t i = 0; i < 3; ++i) out.I16(I16At(item, i));
  }
}

void PutCell(BinaryWriter& out, const json& cell) {
  const int16_t present = FlagField(cell, "present", -1);
  out.I16(present);
  // Any value other than -1 ends the record after these two bytes, and the other keys of the entry
  // are ignored.
  if (present != -1) return;
  out.I16(FlagField(cell, "explored"));
  out.U8(U8Field(cell, "kind"));
  out.I16(FlagField(cell, "scenery_visible"));
  out.U8(U8Field(cell, "scenery_frame"));
  out.U8(U8Field(cell, "monster_number"));
  const json items = cell.value("floor_items", json::array());
  out.U8(CountOf(items));
  for (const json& item : items) {
    out.I16(I16At(item, 0));
    out.U8(static_cast<uint8_t>(I16At(item, 1)));
    out.I16(I16At(item, 2));
    out.I16(I16At(item, 3));
  }
  const json sides = cell.value("sides", json::array());
  // The number of sides is not stored, so it has to be exactly four. A present cell without a
  // "sides" key ends up with an empty array and throws here too.
  if (sides.size() != 4) throw std::invalid_argument("a present cell has four sides");
  for (const json& side : sides) PutSide(out, side);
}

void PutNumbers(BinaryWriter& out, const json& list, size_t width) {
  out.U8(CountOf(list));
  for (const json& entry : list) {
    // The width is not written to the file, so one entry of another length would shift everything
    // after it.
    if (entry.size() != width) throw std::invalid_argument("an entry of the wrong length");
    for (size_t i = 0; i < width; ++i) out.I16(I16At(entry, i));
  }
}

void PutAnimations(BinaryWriter& out, const json& list) {
  out.U8(CountOf(list));
  for (const json& a : list) {
    for (size_t i = 0; i < 3; ++i) out.I16(I16At(a, i));
    // Only the fourth value is 32 bits wide, which gives 6 + 4 + 6 = 16 bytes for an entry.
    out.I32(a.at(3).get<int32_t>());
    for (size_t i = 4; i < 7; ++i) out.I16(I16At(a, i));
  }
}

void PutMonster(BinaryWriter& out, const json& m) {
  out.I16(I16Field(m, "picture"));
  out.U8(U8Field(m, "type"));
  out.U8(U8Field(m, "facing"));
  out.I16(static_cast<int16_t>(CellOf(m)));
  out.I16(I16Field(m, "ammo"));
  out.I16(FlagField(m, "has_stolen"));
  out.I32(I32Field(m, "regen_tick"));
  out.I32(I32Field(m, "since_last_action"));
  out.F32(F32Field(m, "health"));
  out.F32(F32Field(m, "max_health"));
  out.I16(FlagField(m, "mirrored"));
  out.I16(FlagField(m, "active"));
  out.I16(FlagField(m, "spellbound"));
  const json loot = m.value("loot", json::array());
  out.U8(CountOf(loot));
  for (size_t i = 0; i < loot.size(); ++i) out.I16(I16At(loot, i));
}

}  // namespace

std::vector<uint8_t> BuildLevelStateFile(const json& source) {
  KeySource keys;
  BinaryWriter out;
  const std::string name = TextField(source, "name");
  PutKeyedText(out, TextForm::Byte, TextField(source, "stored_name", "_" + name + ".qxm"), keys);
  PutKeyedText(out, TextForm::LongByte, TextField(source, "header", kLevelHeader), keys);
  // A default json is null, which marks a cell as unlisted. CellOf throws for anything off the
  // grid, so the index stays in range; if a cell is listed twice, the later entry wins.
  std::array<json, 1600> cells;
  for (const json& cell : source.value("cells", json::array()))
    cells[static_cast<size_t>(CellOf(cell))] = cell;
  for (const json& cell : cells) {
    if (cell.is_null()) {
      out.I16(0);
    } else {
      PutCell(out, cell);
    }
  }
  PutAnimations(out, source.value("animations", json::array()));
  PutNumbers(out, source.value("pending_door_closes", json::array()), 7);
  const json markers = source.value("marker_cells", json::array({0}));
  // The last index is stored instead of the count. Three markers give 2 followed by three values;
  // a single marker, as in the default, gives 0 and its value is not written; an empty list gives
  // -1.
  const int bound = static_cast<int>(markers.size()) - 1;
  out.I16(static_cast<int16_t>(bound));
  if (bound > 0) {
    for (size_t i = 0; i < markers.size(); ++i) out.I16(I16At(markers, i));
  }
  const json monsters = source.value("monsters", json::array());
  out.U8(CountOf(monsters));
  for (const json& m : monsters) PutMonster(out, m);
  return out.Data();
}

}  // namespace datakit
