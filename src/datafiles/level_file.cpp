// Reading a level file: parsing it whole and checking every number it holds, before anything of
// the level model changes.
#include "datafiles/level_file.h"

#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/upper_list.h"
#include "datafiles/damaged_file.h"
#include "datafiles/keyed_text.h"
#include "datafiles/level_check_value.h"
#include "datafiles/monster_checks.h"
#include "datafiles/read_checks.h"

namespace {

// Parses a level file into a LevelFile value without touching the world's state.
// ParseLevelInDataFolder checks the name and opens the file; ParseLevelFile then reads the header,
// the cells and the monsters in file order and finally compares monsters with cells. Lists are
// preceded by their count and optional parts by a flag, so each read depends on the ones before it
// having taken the right number of bytes. Faults throw ReadError, so a caller gets a complete
// level or none. WallObjectCells reduces the result to what reading a level state needs.
constexpr const char* kLevelHeader =
    "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!";

// ---- parsing ----

std::string ReadText(BinaryReader& in) { return ReadKeyedText(in, KeyedForm::Byte); }
std::string ReadName(BinaryReader& in) { return ReadOptionalName(in, KeyedForm::Byte); }

// Used where the level cannot do without the picture. ReadName by itself accepts an empty name, as
// it does for a cell without a sound.
std::string ReadPictureName(BinaryReader& in) {
  std::string name = ReadName(in);
  if (name.empty()) throw ReadError("a picture without a name");
  return name;
}

LevelOverlay ReadOverlay(BinaryReader& in) {
  LevelOverlay overlay;
  overlay.Present = in.I16();
  // With any value but -1 the record ends after these two bytes, and the picture and position keep
  // their defaults.
  if (overlay.Present != -1) return overlay;
  overlay.Picture = ReadPictureName(in);
  overlay.X = in.I16();
  overlay.Y = in.I16();
  return overlay;
}

void ReadHeader(BinaryReader& in, const std::string& name, LevelFile& level) {
  // The file carries its own name: a level called "cave" must begin with the text "cave.qxe", so a
  // file copied under another level's name is refused.
  ExpectText(in, KeyedForm::Byte, name + ".qxe");
  ExpectText(in, KeyedForm::LongByte, kLevelHeader);
  in.Skip(4);  // two values the game does not use
  level.Title = ReadText(in);
  level.Music = ReadText(in);
  // An empty field names no track; any other name must stay inside the music folder.
  const bool namesTrack = !level.Music.empty() && level.Music.substr(0, 1) != "0";
  // A name beginning with "0" stands for no music and passes unchecked, as an empty one does.
  if (namesTrack && !IsPlainName(level.Music)) throw ReadError("a track outside data");
  level.AmbientSounds.resize(in.U8());
  for (LevelSound& sound : level.AmbientSounds) {
    sound.Name = ReadName(in);
    sound.Mode = in.U8();
  }
  level.Backdrop = ReadPictureName(in);
  level.ColourRed = in.U8();
  level.ColourGreen = in.U8();
  level.ColourBlue = in.U8();
  level.WakeAllMonsters = in.I16();
  level.SpecialFlag = in.I16();
  level.MonsterLimit = in.U8();
  level.MonsterInterval = in.U8();
  level.Overlay1 = ReadOverlay(in);
  level.Overlay2 = ReadOverlay(in);
  // The value lies behind texts and overlays of varying length, so a reader that has lost its
  // place will usually be stopped here, before the cells.
  if (in.I32() != kLevelFileCheckValue) throw ReadError("not a level file");
  in.Skip(2);
}

LevelScenery ReadScenery(BinaryReader& in) {
  LevelScenery s;
  s.X = in.I16();
  s.Y = in.I16();
  s.FrameCount = in.U8();
  s.Width = in.I16();
  s.Height = in.I16();
  s.Frame = in.U8();
  s.NearOffsetY = in.I16();
  s.Animated = in.I16();
  s.Opaque = in.I16();
  s.Visible = in.I16();
  s.Mirrors = in.I16();
  s.Picture = ReadName(in);
  return s;
}

// One record feeds two structures: o gets the geometry and state, pictures what is needed to load
// the images. Their fields are interleaved in the file, so the reads cannot be grouped by
// structure.
void ReadWallObject(BinaryReader& in, WallObject& o, LevelObjectPictures& pictures) {
  o.FrontHeight = in.I16();
  o.FrontX = in.I16();
  o.FrontY = in.I16();
  o.SideX = in.I16();
  o.SideY = in.I16();
  o.Kind = in.I16();
  // The frame is the object's state and indexes its frame texts.
  o.FrameCount = BinaryReader::Checked<int16_t>(in.U8(), 1, 255);
  o.FrontWidth = in.I16();
  o.SideWidth = in.I16();
  o.SideHeight = in.I16();
  // Needs FrameCount first: with 3 frames, only 0 to 2 are accepted.
  o.Frame = CheckedIndex(o.FrameCount, in.U8());
  o.Mirrored = in.I16();
  pictures.Animated = in.I16();
  o.Visible = in.I16();
  pictures.HasSidePicture = in.I16();
  pictures.SameSidePicture = in.I16();
  pictures.Picture = ReadName(in);
  // The file has no separate count for the texts; there is one per frame, and so at least one.
  o.FrameTexts.resize(static_cast<size_t>(o.FrameCount));
  for (std::string& text : o.FrameTexts) text = ReadName(in);
}

void ReadSide(BinaryReader& in, size_t itemCount, LevelSide& side,
              std::vector<LevelObjectPictures>& pictures) {
  side.Wall = in.I16();
  side.Kind = in.U8();
  side.WallPicture = ReadName(in);
  side.Objects.resize(in.U8());
  // Every object adds one entry to the level-wide list, which therefore runs by cell, then side,
  // then object. Whoever pairs pictures with objects must walk them in that same order.
  for (WallObject& object : side.Objects) ReadWallObject(in, object, pictures.emplace_back());
  side.AlcoveItems.resize(in.U8());
  for (AlcoveItem& item : side.AlcoveItems) item.Item = CheckedItem(in.I16(), itemCount);
}

void ReadCellRecord(BinaryReader& in, size_t itemCount, LevelCell& cell,
                    std::vector<LevelObjectPictures>& pictures) {
  cell.Exists = in.I16();
  // A cell that does not exist takes only two bytes in the file. Its defaults remain, among them
  // monster number 0.
  if (cell.Exists != -1) return;
  cell.Kind = in.U8();
  cell.MonsterNumber = in.U8();
  cell.MarkerRed = in.U8();
  cell.MarkerGreen = in.U8();
  cell.MarkerBlue = in.U8();
  cell.Label = ReadText(in);
  cell.SoundName = ReadName(in);
  // The mode byte is in the file only behind a non-empty name; reading it regardless would shift
  // the rest of the cell.
  if (!cell.SoundName.empty()) cell.SoundMode = in.U8();
  cell.HasScenery = in.I16();
  if (cell.HasScenery == -1) cell.Scenery = ReadScenery(in);
  cell.FloorItems.resize(in.U8());
  for (FloorItem& item : cell.FloorItems) {
    item.Item = CheckedItem(in.I16(), itemCount);
    item.Spot = CheckedQuarter(in.U8());
  }
  for (LevelSide& side : cell.Sides) ReadSide(in, itemCount, side, pictures);
}

LevelMonster ReadMonsterRecord(BinaryReader& in, const LevelTableSizes& sizes) {
  const MonsterStanding standing = ReadMonsterStanding(in, sizes.MonsterTypes);
  LevelMonster m;
  m.Type = standing.Type;
  m.Facing = standing.Facing;
  m.Cell = standing.Cell;
  m.RangedShots = in.I16();
  m.CarriedItems = ReadMonsterItems(in, sizes.Items);
  return m;
}

// Builds two views of the same placement for CheckMonsterPlaces: the monster number each cell
// names, and the cell each monster names. If cell 40 holds number 3, the monster at index 2 should
// give cell 40. Cells that do not exist count as 0, no monster.
void CheckLevelMonsterPlaces(const LevelFile& level) {
  std::vector<uint8_t> namedOnCell(level.Cells.size());
  for (size_t c = 0; c < level.Cells.size(); ++c) {
    if (level.Cells[c].Exists == -1) namedOnCell[c] = level.Cells[c].MonsterNumber;
  }
  std::vector<int16_t> monsterCells;
  for (const LevelMonster& monster : level.Monsters) monsterCells.push_back(monster.Cell);
  CheckMonsterPlaces(namedOnCell, monsterCells);
}

}  // namespace

LevelFile ParseLevelFile(BinaryReader& in, const std::string& name, const LevelTableSizes& sizes) {
  LevelFile level;
  ReadHeader(in, name, level);
  // The number of cells is fixed and not stored, so a record is read for every map cell, existing
  // or not.
  level.Cells.resize(kMapCellCount);
  for (LevelCell& cell : level.Cells) ReadCellRecord(in, sizes.Items, cell, level.ObjectPictures);
  level.Monsters.resize(in.U8());
  for (LevelMonster& monster : level.Monsters) monster = ReadMonsterRecord(in, sizes);
  // Has to come last, since it needs both the cells and the monsters.
  CheckLevelMonsterPlaces(level);
  return level;
}

std::vector<MapCell> WallObjectCells(const LevelFile& level) {
  std::vector<MapCell> cells(level.Cells.size());
  for (size_t c = 0; c < cells.size(); ++c) {
    cells[c].Exists = level.Cells[c].Exists;
    // Turns the file's number into an index: 3 becomes 2, and 0 becomes -1 for no monster. The
    // subtraction is done in int, so 0 does not wrap to 255.
    cells[c].MonsterIndex = static_cast<int16_t>(level.Cells[c].MonsterNumber - 1);
    for (size_t s = 0; s < 4; ++s) {
      CellSide& side = cells[c].Sides[s];
      AssignUpperList(side.WallObjects, side.WallObjectLast, level.Cells[c].Sides[s].Objects);
    }
  }
  return cells;
}

std::string LevelGamePath(const std::string& name) { return "\\data\\maps\\" + name + ".qxe"; }

LevelFile ParseLevelInDataFolder(const std::string& name, const LevelTableSizes& sizes) {
  // Tested before the path is built, so a name with a folder in it never reaches the file system.
  if (!IsPlainName(name)) throw ReadError("a level name with a folder in it");
  BinaryReader in = OpenDataFile(LevelGamePath(name), kLevelFileCap);
  return ParseLevelFile(in, name, sizes);
}

// Parses the entire level although only part is kept, so a fault anywhere in the file is reported
// here too.
std::vector<MapCell> ReadWallObjectCells(const std::string& name, const LevelTableSizes& sizes) {
  return WallObjectCells(ParseLevelInDataFolder(name, sizes));
}
