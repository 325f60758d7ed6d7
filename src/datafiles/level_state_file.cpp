// Writing and reading the level state file.
#include "datafiles/level_state_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/numeric.h"
#include "core/upper_list.h"
#include "core/whole_file_writer.h"
#include "datafiles/damaged_file.h"
#include "datafiles/keyed_text.h"
#include "datafiles/monster_checks.h"
#include "datafiles/read_checks.h"
#include "platform/platform.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// Saves the changing parts of the level in play as one untagged run of bytes and lays such bytes
// back over a level already in memory. Writing walks g.shell and g.level directly. Reading parses
// the whole file into a LevelStateFile first and applies it afterwards, so a file refused halfway
// leaves the level in memory as it was. The write and read functions must agree field by field, as
// one field more or less shifts everything after it. The level's cells must be in memory before
// reading, because they tell how many wall objects to expect on a side.
constexpr const char* kLevelHeader =
    "HeadData for Tessellum Velmorath -- Second Generation v2 -- J.O.V Stuff -- ENJOY!";

std::string StateFileName(const std::string& level) { return "_" + level + ".qxm"; }

// This path names the file to UnderDamagedFileRule; the file itself is opened through TempFile.
std::string StateGamePath(const std::string& level) { return "\\data\\temp\\" + StateFileName(level); }

// A value kept in memory as 16 bits but stored as a byte must fit it.
uint8_t AsByte(int value) { return RoundHalfEven<uint8_t>(value); }

// The last-index counters are kept apart from the vectors they describe, so a counter that runs
// past its list ends in OverflowError instead of a read beyond the end.
template <class T>
const T& Element(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) throw OverflowError();
  return list[static_cast<size_t>(index)];
}

// ---- writing ----

void WriteSide(BinaryWriter& out, const CellSide& side) {
  out.I16(side.Wall);
  out.U8(AsByte(side.Kind));
  // No count goes in front of these objects. ReadSide takes the number from the level's
  // WallObjectLast, so a side that gained or lost an object in play would be misread from here on.
  for (int k = 0; k <= side.WallObjectLast; ++k) {
    const WallObject& object = Element(side.WallObjects, k);
    out.I16(object.Visible);
    out.U8(AsByte(object.Frame));
    out.I16(object.Kind);
  }
  // The stored count is the last index plus one: -1 gives 0 for an empty list, and 254 gives 255,
  // the most a byte can hold.
  out.U8(AsByte(side.AlcoveItemLast + 1));
  for (int k = 0; k <= side.AlcoveItemLast; ++k) {
    const AlcoveItem& item = Element(side.AlcoveItems, k);
    out.I16(item.Item);
    out.I16(item.OffsetX);
    out.I16(item.OffsetY);
  }
}

void WriteCell(BinaryWriter& out, const MapCell& cell) {
  out.I16(cell.Exists);
  // For a cell that does not exist these two bytes are the whole entry; ReadCellEntry stops at the
  // same place.
  if (cell.Exists != -1) return;
  out.I16(cell.Explored);
  out.U8(AsByte(cell.Kind));
  out.I16(cell.SceneryVisible);
  out.U8(AsByte(cell.SceneryFrame));
  // Index -1, no monster, becomes 0, and index 4 becomes 5; ApplyCell takes the one off again.
  out.U8(AsByte(cell.MonsterIndex + 1));
  out.U8(AsByte(cell.FloorItemLast + 1));
  for (int k = 0; k <= cell.FloorItemLast; ++k) {
    const FloorItem& item = Element(cell.FloorItems, k);
    out.I16(item.Item);
    out.U8(AsByte(item.Spot));
    out.I16(item.OffsetX);
    out.I16(item.OffsetY);
  }
  for (const CellSide& side : cell.Sides) WriteSide(out, side);
}

void WriteAnimation(BinaryWriter& out, const Animation& a) {
  out.I16(a.Cell);
  out.I16(a.Side);
  out.I16(a.ObjectIndex);
  out.I32(a.LastStepTick);
  out.I16(a.Mode);
  out.I16(a.Kind);
  out.I16(a.Tag);
}

void WritePendingDoorClose(BinaryWriter& out, const PendingDoorClose& p) {
  // ReadPendingDoorClose fills the same seven fields in this order, so the two lists must change
  // together.
  for (int16_t v : {p.Doorway, p.DoorCell, p.DoorSide, p.DoorObject, p.TwinCell, p.TwinSide, p.TwinObject}) {
    out.I16(v);
  }
}

void WriteMonster(BinaryWriter& out, const MonsterInstance& m, int32_t now) {
  // A monster whose type has no table entry throws here, before any of its fields is written.
  const MonsterType& type = Element(g.data.MonsterTypes, m.Type);
  out.I16(m.PictureHandle);
  out.U8(AsByte(m.Type));
  out.U8(AsByte(m.Facing));
  out.I16(m.Cell);
  out.I16(m.Ammo);
  out.I16(m.HasStolen);
  out.I32(m.RegenTick);
  // The time since the last action is stored, not the tick itself, so that time spent away from
  // the level does not count. With now 5000 and ActionTick 4200 the file gets 800; a load at tick
  // 90000 sets ActionTick to 89200. The subtraction is done in 64 bits because two 32-bit ticks
  // can lie too far apart for 32.
  out.I32(WrapTo<int32_t>(int64_t{now} - m.ActionTick));
  // A regenerating monster is found healed on the next visit.
  out.F32(type.Regenerates == -1 ? m.MaxHealth : m.Health);
  out.F32(m.MaxHealth);
  out.I16(m.Mirrored);
  out.I16(m.Active);
  out.I16(m.Spellbound);
  out.U8(AsByte(m.LootUpper + 1));
  for (int k = 0; k <= m.LootUpper; ++k) out.I16(Element(m.Loot, k));
}

// ---- parsing ----

LevelStateSide ReadSide(BinaryReader& in, const CellSide& levelSide, size_t itemCount) {
  LevelStateSide side;
  side.Wall = in.I16();
  side.Kind = in.U8();
  // A last index of -1 gives no objects; the max keeps a lower one from turning into a huge size.
  side.Objects.resize(static_cast<size_t>(std::max(levelSide.WallObjectLast + 1, 0)));
  for (size_t k = 0; k < side.Objects.size(); ++k) {
    LevelStateObject& object = side.Objects[k];
    object.Visible = in.I16();
    object.Frame = in.U8();
    // The frame indexes the object's frame texts, which the level file gives.
    CheckedIndex(Element(levelSide.WallObjects, static_cast<int>(k)).FrameCount, object.Frame);
    object.Kind = in.I16();
  }
  side.AlcoveItems.resize(in.U8());
  for (AlcoveItem& item : side.AlcoveItems) {
    item.Item = CheckedItem(in.I16(), itemCount);
    item.OffsetX = in.I16();
    item.OffsetY = in.I16();
  }
  return side;
}

void ReadCellEntry(BinaryReader& in, const MapCell& levelCell, size_t itemCount, LevelStateCell& cell) {
  cell.Present = in.I16();
  // The remaining fields keep their defaults, which do no harm because ApplyCell skips such a cell
  // as well.
  if (cell.Present != -1) return;
  cell.Explored = in.I16();
  cell.Kind = in.U8();
  cell.SceneryVisible = in.I16();
  cell.SceneryFrame = in.U8();
  cell.MonsterNumber = in.U8();
  cell.FloorItems.resize(in.U8());
  for (FloorItem& item : cell.FloorItems) {
    item.Item = CheckedItem(in.I16(), itemCount);
    item.Spot = CheckedQuarter(in.U8());
    item.OffsetX = in.I16();
    item.OffsetY = in.I16();
  }
  for (size_t s = 0; s < 4; ++s) cell.Sides[s] = ReadSide(in, levelCell.Sides[s], itemCount);
}

// Cell and side are checked before they index anything, so callers may pass numbers straight from
// the file. A side without objects gives 0, and CheckedIndex then refuses every object index.
int CountOfObjects(const std::vector<MapCell>& cells, int16_t cell, int16_t side) {
  return cells[static_cast<size_t>(CheckedCell(cell))].Sides[CheckedQuarter(side)].WallObjectLast + 1;
}

Animation ReadAnimation(BinaryReader& in, const std::vector<MapCell>& cells) {
  Animation a;
  a.Cell = CheckedCell(in.I16());
  a.Side = in.I16();
  a.ObjectIndex = in.I16();
  a.LastStepTick = in.I32();
  a.Mode = in.I16();
  a.Kind = in.I16();
  a.Tag = in.I16();
  CheckAnimation(a, cells);
  return a;
}

PendingDoorClose ReadPendingDoorClose(BinaryReader& in, const std::vector<MapCell>& cells) {
  PendingDoorClose p;
  for (int16_t* v :
       {&p.Doorway, &p.DoorCell, &p.DoorSide, &p.DoorObject, &p.TwinCell, &p.TwinSide, &p.TwinObject}) {
    *v = in.I16();
  }
  // The check waits until all seven values are in, since the rule for the twin depends on three of
  // them together.
  CheckPendingDoorClose(p, cells);
  return p;
}

// A health that is no number (or no finite one) would stay with the monster into every save of the
// game, and the game refuses such a save: the state is damaged.
float ReadHealth(BinaryReader& in) {
  const float health = in.F32();
  if (!std::isfinite(health)) throw ReadError("a monster's health that is no finite number");
  return health;
}

LevelStateMonster ReadMonsterEntry(BinaryReader& in, const LevelStateTables& tables) {
  LevelStateMonster m;
  m.PictureHandle = in.I16();
  // Type is checked against the table here, which lets MonsterFromEntry index MonsterTypes without
  // a test of its own.
  const MonsterStanding standing = ReadMonsterStanding(in, tables.MonsterTypes);
  m.Type = standing.Type;
  m.Facing = standing.Facing;
  m.Cell = standing.Cell;
  m.Ammo = in.I16();
  m.HasStolen = in.I16();
  m.RegenTick = in.I32();
  m.SinceLastAction = in.I32();
  m.Health = ReadHealth(in);
  m.MaxHealth = ReadHealth(in);
  m.Mirrored = in.I16();
  m.Active = in.I16();
  m.Spellbound = in.I16();
  m.Loot = ReadMonsterItems(in, tables.Items);
  return m;
}

// The monster number (index + 1, 0 none) a cell gives once the state is laid over the level. A cell
// the state leaves out keeps the level's own number, though the state's monsters take the place of
// the level's: it too must name one the state has.
int MonsterNumberAfterLaying(const LevelStateCell& cell, const MapCell& levelCell) {
  if (cell.Present == -1) return cell.MonsterNumber;
  return levelCell.Exists == -1 ? levelCell.MonsterIndex + 1 : 0;
}

// The count byte is read while the list is being sized, before the first element. The elements
// then follow in file order, and an error thrown by readOne drops the whole list.
template <class T, class ReadOne>
std::vector<T> ReadCountedBlock(BinaryReader& in, ReadOne readOne) {
  std::vector<T> list(in.U8());
  for (T& element : list) element = readOne();
  return list;
}

// ---- laying the state over the level ----

void ApplySide(CellSide& side, const LevelStateSide& rec) {
  side.Wall = rec.Wall;
  side.Kind = rec.Kind;
  for (size_t k = 0; k < rec.Objects.size(); ++k) {
    // No bounds test is needed: ReadSide sized Objects from this side's WallObjectLast and looked
    // up every one of them in WallObjects. That holds only while the state is applied to the cells
    // it was parsed against.
    WallObject& object = side.WallObjects[k];
    object.Visible = rec.Objects[k].Visible;
    object.Frame = rec.Objects[k].Frame;
    object.Kind = rec.Objects[k].Kind;
  }
  side.AlcoveItemLast = static_cast<int16_t>(std::ssize(rec.AlcoveItems) - 1);
  // For an empty list the old entries stay in the vector, and the last index of -1 is what marks
  // them as gone. Code that walks the list must go by AlcoveItemLast, not by the vector's size.
  if (!rec.AlcoveItems.empty()) side.AlcoveItems = rec.AlcoveItems;
}

void ApplyCell(MapCell& cell, const LevelStateCell& rec) {
  // The cell then keeps everything the level file gave it, its monster number included.
  if (rec.Present != -1) return;
  cell.Explored = rec.Explored;
  cell.Kind = rec.Kind;
  cell.SceneryVisible = rec.SceneryVisible;
  cell.SceneryFrame = rec.SceneryFrame;
  cell.MonsterIndex = static_cast<int16_t>(rec.MonsterNumber - 1);
  cell.FloorItemLast = static_cast<int16_t>(std::ssize(rec.FloorItems) - 1);
  if (!rec.FloorItems.empty()) cell.FloorItems = rec.FloorItems;
  for (size_t s = 0; s < 4; ++s) ApplySide(cell.Sides[s], rec.Sides[s]);
}

MonsterInstance MonsterFromEntry(const LevelStateMonster& rec, int32_t now) {
  // Every field the file does not keep starts at zero.
  MonsterInstance m;
  m.Type = rec.Type;
  m.Facing = rec.Facing;
  m.Cell = rec.Cell;
  m.Ammo = rec.Ammo;
  m.HasStolen = rec.HasStolen;
  m.RegenTick = rec.RegenTick;
  m.ActionTick = WrapTo<int32_t>(int64_t{now} - rec.SinceLastAction);
  m.Health = rec.Health;
  m.MaxHealth = rec.MaxHealth;
  m.Mirrored = rec.Mirrored;
  m.Active = rec.Active;
  m.Spellbound = rec.Spellbound;
  AssignUpperList(m.Loot, m.LootUpper, rec.Loot);
  // The stored handle belongs to pictures loaded at the time of writing, so the handle the type
  // has now is used instead.
  m.PictureHandle = g.data.MonsterTypes[rec.Type].PictureHandle;
  return m;
}

void ApplyLevelState(const LevelStateFile& state) {
  for (size_t c = 0; c < state.Cells.size(); ++c) ApplyCell(g.shell.MapCells[c], state.Cells[c]);
  AssignUpperList(g.level.Animations, g.level.AnimationsUpper, state.Animations);
  AssignUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, state.PendingDoorCloses);
  // With a bound of 0 or less the file holds no marker cells, and the level's own stay.
  if (state.MarkerBound > 0) g.shell.MarkerCells = state.MarkerCells;
  // One tick serves all monsters, so their action times keep the same distance from each other as
  // when they were saved.
  const int32_t now = platform().Time->GetTickCount();
  // The level's own monsters are dropped first, and the stored ones are appended in file order,
  // because the cells refer to them by position.
  ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
  for (const LevelStateMonster& rec : state.Monsters) {
    AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, MonsterFromEntry(rec, now));
  }
}

}  // namespace

LevelStateFile ParseLevelStateFile(BinaryReader& in, const std::string& name,
                                   const std::vector<MapCell>& cells, const LevelStateTables& tables) {
  ExpectText(in, KeyedForm::Byte, StateFileName(name));
  ExpectText(in, KeyedForm::LongByte, kLevelHeader);
  LevelStateFile state;
  state.Cells.resize(kMapCellCount);
  // Cells is indexed without a test, so the caller must pass at least kMapCellCount of them.
  for (size_t c = 0; c < kMapCellCount; ++c) ReadCellEntry(in, cells[c], tables.Items, state.Cells[c]);
  state.Animations = ReadCountedBlock<Animation>(in, [&] { return ReadAnimation(in, cells); });
  state.PendingDoorCloses =
      ReadCountedBlock<PendingDoorClose>(in, [&] { return ReadPendingDoorClose(in, cells); });
  state.MarkerBound = in.I16();
  if (state.MarkerBound > 0) {
    // The bound is a last index: 3 means four entries follow.
    state.MarkerCells.resize(static_cast<size_t>(state.MarkerBound) + 1);
    for (int16_t& cell : state.MarkerCells) cell = CheckedCell(in.I16());
  }
  state.Monsters = ReadCountedBlock<LevelStateMonster>(in, [&] { return ReadMonsterEntry(in, tables); });
  // This has to come last, because the number of monsters is not known until their block is read.
  // With two monsters, numbers 1 and 2 pass, and 3 gives index 2, which is refused.
  for (size_t c = 0; c < kMapCellCount; ++c) {
    const int number = MonsterNumberAfterLaying(state.Cells[c], cells[c]);
    if (number > 0) CheckedIndex(static_cast<int>(state.Monsters.size()), static_cast<int16_t>(number - 1));
  }
  return state;
}

void CheckAnimation(const Animation& a, const std::vector<MapCell>& cells) {
  CheckedCell(a.Cell);
  // Any other mode never ends: a scenery frame counted down past 0 no longer fits its byte.
  CheckedIndex(kAnimationOnceBackward + 1, a.Mode);
  // For other kinds Side and ObjectIndex are not looked at and may hold any value.
  if (a.Kind == kAnimateWallObject) CheckedIndex(CountOfObjects(cells, a.Cell, a.Side), a.ObjectIndex);
}

void CheckPendingDoorClose(const PendingDoorClose& p, const std::vector<MapCell>& cells) {
  CheckedCell(p.Doorway);
  CheckedIndex(CountOfObjects(cells, p.DoorCell, p.DoorSide), p.DoorObject);
  // A door without a second face keeps 0 in all three twin fields.
  if (p.TwinCell != 0 || p.TwinSide != 0 || p.TwinObject != 0) {
    CheckedIndex(CountOfObjects(cells, p.TwinCell, p.TwinSide), p.TwinObject);
  }
}

std::string LevelOfStateFile(const std::string& fileName) {
  // The fixed parts take five characters, so a name must be longer than that to hold a level name.
  if (fileName.size() <= StateFileName("").size()) return {};
  const std::string level = fileName.substr(1, fileName.size() - StateFileName("").size());
  // The cut above goes by length alone; building the name again is what proves the prefix and the
  // ending. "-mapa6.qxm" also yields "mapa6", but its rebuilt name differs, so the result is
  // empty.
  return StateFileName(level) == fileName ? level : std::string();
}

std::vector<uint8_t> BuildLevelStateFile() {
  BinaryWriter out;
  WriteKeyedText(out, KeyedForm::Byte, StateFileName(g.data.CurrentMapName), KeyRule::Rounded100);
  WriteKeyedText(out, KeyedForm::LongByte, kLevelHeader, KeyRule::Rounded100);
  for (const MapCell& cell : g.shell.MapCells) WriteCell(out, cell);
  out.U8(AsByte(g.level.AnimationsUpper + 1));
  for (int i = 0; i <= g.level.AnimationsUpper; ++i) WriteAnimation(out, Element(g.level.Animations, i));
  out.U8(AsByte(g.level.PendingDoorClosesUpper + 1));
  for (int i = 0; i <= g.level.PendingDoorClosesUpper; ++i) {
    WritePendingDoorClose(out, Element(g.level.PendingDoorCloses, i));
  }
  // A list of 0 entries gives -1 and a list of one gives 0; in both cases the bound alone is
  // stored.
  const int16_t markerBound = static_cast<int16_t>(g.shell.MarkerCells.size() - 1);
  out.I16(markerBound);
  if (markerBound > 0) {
    for (const int16_t cell : g.shell.MarkerCells) out.I16(cell);
  }
  out.U8(AsByte(g.level.MonstersUpper + 1));
  const int32_t now = platform().Time->GetTickCount();
  for (int i = 0; i <= g.level.MonstersUpper; ++i) WriteMonster(out, Element(g.level.Monsters, i), now);
  return out.Data();
}

void WriteMapState() {
  const std::string name = g.data.CurrentMapName;
  // The name becomes part of a path, so it is tested before TempFile sees it.
  if (!IsPlainName(name)) throw ReadError("a level name with a folder in it");
  const std::filesystem::path file = TempFile(StateFileName(name));
  // The bytes are complete before WriteWholeFile is called, so an OverflowError leaves a state
  // file from an earlier visit untouched.
  if (!WriteWholeFile(file, BuildLevelStateFile(), Durability::Working)) throw WriteError(file, errno);
}

void SaveMapState() { UnderDamagedFileRule(StateGamePath(g.data.CurrentMapName), WriteMapState); }

void LoadMapState() {
  UnderDamagedFileRule(StateGamePath(g.data.CurrentMapName), [] {
    const std::filesystem::path file = TempFile(StateFileName(g.data.CurrentMapName));
    const std::vector<std::string> files = ListFiles(file.parent_path());
    // A level not visited before has no state file, which is no error: the level stays as loaded.
    // Looking in the folder listing first keeps that case apart from a file that is there but
    // cannot be read, which throws below.
    if (std::find(files.begin(), files.end(), file.filename().string()) == files.end()) return;
    auto bytes = ReadWholeFile(file, kLevelFileCap);
    if (!bytes) throw ReadError("the level state cannot be read");
    BinaryReader in(std::move(*bytes));
    const LevelStateTables tables{g.data.Items.size(), g.data.MonsterTypes.size()};
    ApplyLevelState(ParseLevelStateFile(in, g.data.CurrentMapName, g.shell.MapCells, tables));
  });
}
