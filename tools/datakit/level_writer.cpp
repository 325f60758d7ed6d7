// Writer of level files: the layout and the cell entries are merged into 1600 cell records, then
// everything is written in the file's order.
#include "datakit/level_writer.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "core/binary_io.h"
#include "datafiles/level_check_value.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

namespace {

// Turns a level description into the bytes of a level file: the header, 1600 cell records and the
// monster list. CollectCells merges the layout and the cell entries before any cell is written,
// because PutSide raises walls by looking at whether neighbouring cells exist. BuildLevelFile also
// numbers the monsters beforehand, since the cell records refer to them but come first in the
// file. One BinaryWriter and one KeySource pass through all the helpers, so the order of calls is
// the file layout. CellOf is shared with the level state writer.
constexpr int kColumns = 40;
constexpr int kCells = 1600;
constexpr const char* kLevelHeader =
    "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!";
// The index is the side number: Neighbour's switch uses the same order, and PutCell writes the
// sides in it, so the two must change together.
constexpr const char* kSideNames[4] = {"north", "south", "east", "west"};

// The neighbour of a cell on a side, -1 off the grid.
int Neighbour(int cell, int side) {
  const int column = cell % kColumns;
  switch (side) {
    case 0:
      return cell >= kColumns ? cell - kColumns : -1;
    case 1:
      // The bottom row has no southern neighbour: 1560 + 40 = 1600 is already past the last cell.
      return cell + kColumns < kCells ? cell + kColumns : -1;
    case 2:
      // The test is on the column because cell + 1 would run on into the next row: cell 39 is the
      // last of row 0, and 40 is the first of row 1.
      return column + 1 < kColumns ? cell + 1 : -1;
    default:
      return column > 0 ? cell - 1 : -1;
  }
}

// What is known of the grid before writing. PutSide reads exists for the neighbours of a cell,
// while details supplies the keys of the cell itself.
struct Cells {
  std::array<bool, kCells> exists{};
  std::array<json, kCells> details;  // the "cells" entry of each cell, null when none
};

// The layout is read first and the entries are laid over it, so an entry can add a cell but its
// absence removes none. Rows may be short or missing; the rest of the grid then stays without
// cells.
Cells CollectCells(const json& source) {
  Cells cells;
  const json layout = source.value("layout", json::array());
  if (layout.size() > 40) throw std::invalid_argument("a layout has at most 40 rows");
  for (size_t row = 0; row < layout.size(); ++row) {
    const std::string line = layout[row].get<std::string>();
    if (line.size() > 40) throw std::invalid_argument("a layout row has at most 40 cells");
    for (size_t column = 0; column < line.size(); ++column) {
      // Row 2, column 5 becomes cell 2 * 40 + 5 = 85. The two length checks above keep this index
      // below 1600.
      if (line[column] == '.') cells.exists[row * kColumns + column] = true;
    }
  }
  for (const json& entry : source.value("cells", json::array())) {
    const int c = CellOf(entry);
    // A second entry for the same cell replaces the first as a whole; their keys are not merged.
    cells.details[static_cast<size_t>(c)] = entry;
    cells.exists[static_cast<size_t>(c)] = true;
  }
  return cells;
}

void PutText(BinaryWriter& out, const std::string& text, KeySource& keys) {
  PutKeyedText(out, TextForm::Byte, text, keys);
}

void PutScenery(BinaryWriter& out, const json& s, KeySource& keys) {
  out.I16(I16Field(s, "x"));
  out.I16(I16Field(s, "y"));
  out.U8(U8Field(s, "frame_count", 1));
  out.I16(I16Field(s, "width"));
  out.I16(I16Field(s, "height"));
  out.U8(U8Field(s, "frame"));
  out.I16(I16Field(s, "near_offset_y"));
  out.I16(FlagField(s, "animated"));
  out.I16(FlagField(s, "opaque"));
  out.I16(FlagField(s, "visible", -1));
  out.I16(FlagField(s, "mirrors"));
  PutText(out, TextField(s, "picture"), keys);
}

void PutWallObject(BinaryWriter& out, const json& o, KeySource& keys) {
  const json texts = o.value("frame_texts", json::array());
  // Without an explicit count, three texts mean three frames, and no texts still mean one frame.
  const int defaultFrames = texts.empty() ? 1 : static_cast<int>(texts.size());
  const uint8_t frameCount = U8Field(o, "frame_count", static_cast<uint8_t>(defaultFrames));
  out.I16(I16Field(o, "front_height"));
  out.I16(I16Field(o, "front_x"));
  out.I16(I16Field(o, "front_y"));
  out.I16(I16Field(o, "side_x", -1));
  out.I16(I16Field(o, "side_y"));
  out.I16(I16Field(o, "kind"));
  out.U8(frameCount);
  out.I16(I16Field(o, "front_width"));
  out.I16(I16Field(o, "side_width"));
  out.I16(I16Field(o, "side_height"));
  out.U8(U8Field(o, "frame"));
  out.I16(FlagField(o, "mirrored"));
  out.I16(FlagField(o, "animated"));
  out.I16(FlagField(o, "visible", -1));
  out.I16(FlagField(o, "has_side_picture"));
  out.I16(FlagField(o, "same_side_picture"));
  PutText(out, TextField(o, "picture"), keys);
  // As many texts as frameCount are written, whatever the source holds, since the count byte
  // already tells how many follow. With a count of 4 and two texts, the last two are written
  // empty; texts beyond the count are left out.
  for (int f = 0; f < frameCount; ++f) {
    PutText(out,
            static_cast<size_t>(f) < texts.size() ? GameText(texts[static_cast<size_t>(f)].get<std::string>())
                                                  : "",
            keys);
  }
}

// Looks a side up by name and then by number, so "north" wins over "0" when both are given. The
// result points into the cell's json and is valid only as long as that lives; null means the
// source says nothing of this side.
const json* SideDetails(const json& cell, int side) {
  if (cell.is_null() || !cell.contains("sides")) return nullptr;
  const json& sides = cell.at("sides");
  for (const std::string& key : {std::string(kSideNames[side]), std::to_string(side)}) {
    if (sides.contains(key)) return &sides.at(key);
  }
  return nullptr;
}

void PutSide(BinaryWriter& out, const Cells& cells, int c, int side, const json& source, KeySource& keys) {
  const int n = Neighbour(c, side);
  // A side gets a wall by default when nothing lies beyond it. If only cells 0 and 1 exist, cell 0
  // is walled to the north, south and west but open to the east.
  const bool raised = n < 0 || !cells.exists[static_cast<size_t>(n)];
  const json* d = SideDetails(cells.details[static_cast<size_t>(c)], side);
  // A named object, because s may be bound to it for the rest of the function. With it, a side
  // without details takes the default of each key below.
  const json none = json::object();
  const json& s = d ? *d : none;
  const int16_t wall = FlagField(s, "wall", raised ? -1 : 0);
  out.I16(wall);
  out.U8(U8Field(s, "kind"));
  // The level's wall picture is the default only where the wall flag is -1, whether it was derived
  // or given; an open side defaults to no picture.
  PutText(out, TextField(s, "picture", wall == -1 ? TextField(source, "wall_picture") : ""), keys);
  const json objects = s.value("objects", json::array());
  if (objects.size() > 255) throw std::invalid_argument("a side has at most 255 wall objects");
  out.U8(static_cast<uint8_t>(objects.size()));
  for (const json& o : objects) PutWallObject(out, o, keys);
  const json alcove = s.value("alcove_items", json::array());
  if (alcove.size() > 255) throw std::invalid_argument("an alcove holds at most 255 items");
  out.U8(static_cast<uint8_t>(alcove.size()));
  // Each alcove item is one number here, unlike in the level state file, where it also carries a
  // position.
  for (size_t i = 0; i < alcove.size(); ++i) out.I16(I16At(alcove, i));
}

void PutCell(BinaryWriter& out, const Cells& cells, int c, uint8_t monsterNumber, const json& source,
             KeySource& keys) {
  // One branch is a temporary, so the expression yields a copy in either case, and the reference
  // keeps that copy alive until the function ends.
  const json& d = cells.details[static_cast<size_t>(c)].is_null() ? json::object()
                                                                  : cells.details[static_cast<size_t>(c)];
  // An explicit "exists" changes only the flag of this record. The neighbours still decide on
  // their walls by cells.exists, which is true for every listed cell.
  const int16_t exists = FlagField(d, "exists", cells.exists[static_cast<size_t>(c)] ? -1 : 0);
  out.I16(exists);
  // The record of a cell that does not exist is the flag alone; nothing below may be written for
  // it.
  if (exists != -1) return;
  out.U8(U8Field(d, "kind"));
  // The number derived from the monster list is the default, and a "monster_number" in the entry
  // overrides it.
  out.U8(U8Field(d, "monster_number", monsterNumber));
  const json marker = d.value("marker", json::array({0, 0, 0}));
  for (size_t i = 0; i < 3; ++i) out.U8(static_cast<uint8_t>(I16At(marker, i)));
  PutText(out, TextField(d, "label"), keys);
  const json sound = d.value("sound", json::object());
  const std::string soundName = TextField(sound, "name");
  PutText(out, soundName, keys);
  // The mode byte follows only a non-empty name, so a sound without a name takes up no more than
  // its empty text.
  if (!soundName.empty()) out.U8(U8Field(sound, "mode"));
  // The flag tells whether a scenery record follows; an empty "scenery" object still counts and is
  // written with defaults.
  if (d.contains("scenery")) {
    out.I16(-1);
    PutScenery(out, d.at("scenery"), keys);
  } else {
    out.I16(0);
  }
  const json items = d.value("floor_items", json::array());
  if (items.size() > 255) throw std::invalid_argument("a floor holds at most 255 items");
  out.U8(static_cast<uint8_t>(items.size()));
  for (const json& item : items) {
    out.I16(I16At(item, 0));
    out.U8(static_cast<uint8_t>(I16At(item, 1)));
  }
  for (int side = 0; side < 4; ++side) PutSide(out, cells, c, side, source, keys);
}

void PutHeader(BinaryWriter& out, const json& source, KeySource& keys) {
  PutText(out, TextField(source, "stored_name", TextField(source, "name") + ".qxe"), keys);
  PutKeyedText(out, TextForm::LongByte, TextField(source, "header", kLevelHeader), keys);
  out.I16(0);
  out.I16(0);
  PutText(out, TextField(source, "title"), keys);
  PutText(out, TextField(source, "music", "0"), keys);
  const json ambient = source.value("ambient_sounds", json::array());
  out.U8(static_cast<uint8_t>(ambient.size()));
  for (const json& sound : ambient) {
    PutText(out, TextField(sound, "name"), keys);
    out.U8(U8Field(sound, "mode"));
  }
  PutText(out, TextField(source, "backdrop"), keys);
  const json colour = source.value("colour", json::array({0, 0, 0}));
  for (size_t i = 0; i < 3; ++i) out.U8(static_cast<uint8_t>(I16At(colour, i)));
  out.I16(FlagField(source, "wake_all"));
  out.I16(FlagField(source, "special"));
  out.U8(U8Field(source, "monster_limit"));
  out.U8(U8Field(source, "monster_interval"));
  const json overlays = source.value("overlays", json::array());
  if (overlays.size() > 2) throw std::invalid_argument("a level has at most two overlays");
  // Both overlay slots are written in every file. A slot without an overlay is just a 0 flag, so
  // one overlay gives a full record and then a 0.
  for (size_t i = 0; i < 2; ++i) {
    if (i >= overlays.size()) {
      out.I16(0);
      continue;
    }
    out.I16(-1);
    PutText(out, TextField(overlays[i], "picture"), keys);
    out.I16(I16Field(overlays[i], "x"));
    out.I16(I16Field(overlays[i], "y"));
  }
  out.I32(I32Field(source, "check_value", kLevelFileCheckValue));
  out.I16(0);
}

}  // namespace

// "cell" takes precedence: if it is there but out of range, "at" is not tried and the call throws.
// Otherwise [3, 2] is column 3, row 2, which gives cell 3 + 40 * 2 = 83.
int CellOf(const json& object) {
  int cell = -1;
  if (object.contains("cell")) {
    cell = object.at("cell").get<int>();
  } else if (object.contains("at")) {
    const int column = object.at("at").at(0).get<int>();
    const int row = object.at("at").at(1).get<int>();
    // Column and row are checked separately, since [40, 0] would otherwise pass as cell 40, the
    // start of row 1. The grid is square, so kColumns bounds the rows too. A failed check leaves
    // -1 for the test below to refuse.
    if (column >= 0 && column < kColumns && row >= 0 && row < kColumns) cell = column + kColumns * row;
  }
  if (cell < 0 || cell >= kCells) throw std::invalid_argument("a cell needs \"at\" or \"cell\" on the grid");
  return cell;
}

std::vector<uint8_t> BuildLevelFile(const json& source) {
  KeySource keys;
  BinaryWriter out;
  PutHeader(out, source, keys);
  const Cells cells = CollectCells(source);
  const json monsters = source.value("monsters", json::array());
  // Numbers start at 1 and have to fit in a byte, with 0 kept for a cell without a monster.
  if (monsters.size() > 254) throw std::invalid_argument("a level holds at most 254 monsters");
  std::map<int, uint8_t> monsterOnCell;
  // The number is the position in the list plus one, so the list at the end of the file must be
  // written in this same order. When two monsters share a cell, the cell carries the later one's
  // number, though both stay in the list.
  for (size_t m = 0; m < monsters.size(); ++m)
    monsterOnCell[CellOf(monsters[m])] = static_cast<uint8_t>(m + 1);
  for (int c = 0; c < kCells; ++c) {
    const auto on = monsterOnCell.find(c);
    PutCell(out, cells, c, on == monsterOnCell.end() ? 0 : on->second, source, keys);
  }
  out.U8(static_cast<uint8_t>(monsters.size()));
  for (const json& m : monsters) {
    out.U8(U8Field(m, "type"));
    out.U8(U8Field(m, "facing"));
    out.I16(static_cast<int16_t>(CellOf(m)));
    out.I16(I16Field(m, "ranged_shots"));
    const json items = m.value("items", json::array());
    out.U8(static_cast<uint8_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) out.I16(I16At(items, i));
  }
  return out.Data();
}

}  // namespace datakit
