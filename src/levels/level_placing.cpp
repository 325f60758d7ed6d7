// Laying a parsed level file into the level model field by field in the file's order, so that
// pictures, animations and random draws happen in that order; the pictures it will load are handed
// to the graphics device first, to be decoded together.
#include "levels/level_placing.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/damaged_file.h"
#include "datafiles/level_file.h"
#include "datafiles/level_pictures.h"
#include "datafiles/read_checks.h"
#include "engine/animations.h"
#include "platform/platform.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/music.h"
#include "world/world.h"

namespace {

int16_t ResolveGroups(int16_t item) {
  // A group may name another group; a crafted database could make the walk endless.
  for (int step = 0; item >= 0 && g.data.Items[static_cast<size_t>(item)].Class == kClassRandomGroup;
       ++step) {
    if (step == 256) throw ReadError("item groups that never resolve");
    item = PickFromItemGroup(item);
    if (item >= 0) CheckedItem(item, g.data.Items.size());
  }
  return item;
}

// Floor and alcove items take a variant for numbers 26 to 31, carried items for 32 to 37.
int16_t ResolveItem(int16_t item, int16_t firstVariant) {
  item = ResolveGroups(item);
  if (item >= firstVariant && item < firstVariant + kVariantsPerWindow &&
      g.data.Items[static_cast<size_t>(item)].Class == kClassVariant) {
    item = CheckedItem(PickItemVariant(item), g.data.Items.size());
  }
  return item;
}

int16_t RoundedOffset(double scale, double shift) {
  return RoundHalfEven<int16_t>(platform().Rng->Rnd() * scale - shift);
}

void ApplyOverlay(const LevelOverlay& overlay, int16_t& image, int16_t& x, int16_t& y) {
  if (overlay.Present != -1) return;
  image = LoadLevelPicture(kSceneryPictureFolder, overlay.Picture, g.shell.ColourMagenta);
  x = overlay.X;
  y = overlay.Y;
}

void ApplyHeader(const LevelFile& level) {
  g.data.MapTitle = level.Title;
  if (level.Music.substr(0, 1) == "0") {
    g.shell.LevelMusic.clear();
    StopMusic(-1);
  } else {
    // No file answers to an empty name, so the current track plays on; the folder itself is never
    // asked for.
    g.shell.LevelMusic = level.Music;
    if (!level.Music.empty()) PlayMusic(g.shell.AppPath + "\\data\\music\\" + level.Music, -1);
  }
  AssignUpperList(g.shell.AmbientSounds, g.shell.AmbientSoundsUpper, level.AmbientSounds);
  g.level.BackdropImage = LoadLevelPicture(kWallPictureFolder, level.Backdrop, 0);
  g.data.MapColourRed = level.ColourRed;
  g.data.MapColourGreen = level.ColourGreen;
  g.data.MapColourBlue = level.ColourBlue;
  g.data.MapWakeAllMonsters = level.WakeAllMonsters;
  g.data.MapSpecialFlag = level.SpecialFlag;
  g.data.MapMonsterParam = level.MonsterLimit;
  g.data.MapMonsterInterval = (level.MonsterInterval + 25) * 1000;
  ApplyOverlay(level.Overlay1, g.level.SceneryOverlay1Image, g.level.SceneryOverlay1X,
               g.level.SceneryOverlay1Y);
  ApplyOverlay(level.Overlay2, g.level.SceneryOverlay2Image, g.level.SceneryOverlay2X,
               g.level.SceneryOverlay2Y);
}

int32_t SceneryKey(const LevelScenery& s) { return s.Opaque == -1 ? 0 : g.shell.ColourMagenta; }

void ApplyScenery(int16_t c, const LevelScenery& s) {
  MapCell& cell = g.shell.MapCells[static_cast<size_t>(c)];
  cell.SceneryX = s.X;
  cell.SceneryY = s.Y;
  cell.SceneryFrameCount = s.FrameCount;
  cell.SceneryWidth = s.Width;
  cell.SceneryHeight = s.Height;
  cell.SceneryFrame = s.Frame;
  cell.SceneryNearOffsetY = s.NearOffsetY;
  if (s.Animated == -1) StartAnimation(c, kAnimateScenery, 0, 0, kAnimationLoop, 0);
  MapCell& same = g.shell.MapCells[static_cast<size_t>(c)];
  same.SceneryVisible = s.Visible;
  same.SceneryMirrors = s.Mirrors;
  same.SceneryImage =
      CachedPicture(g.shell.SceneryImageCache, kSceneryPictureFolder, s.Picture, SceneryKey(s));
}

void ApplyFloorItems(int16_t c, std::vector<FloorItem>& items) {
  MapCell& cell = g.shell.MapCells[static_cast<size_t>(c)];
  AssignUpperList(cell.FloorItems, cell.FloorItemLast, std::move(items));
  for (FloorItem& item : cell.FloorItems) {
    item.Item = ResolveItem(item.Item, kFirstPlacedVariant);
    item.OffsetX = RoundedOffset(20, 10);
    item.OffsetY = RoundedOffset(10, 5);
  }
  PurgeRemovedItems(1, c, 0);
}

void ApplyWallObjectPictures(WallObject& object, const LevelObjectPictures& p) {
  const int32_t key = g.shell.ColourMagenta;
  object.Image = CachedPicture(g.shell.SceneryImageCache, kSceneryPictureFolder, p.Picture, key);
  object.SideImage = -1;
  if (p.HasSidePicture != -1) return;
  object.SideImage = p.SameSidePicture != 0 ? object.Image
                                            : CachedTwinPicture(g.shell.SceneryImageCache,
                                                                kSceneryPictureFolder, p.Picture, key);
}

// When the object's animation starts, its fields up to the animated flag are in place and the rest
// are not yet, as they are when the file is read in order.
void ApplyWallObject(int16_t c, int16_t s, int16_t k, const LevelObjectPictures& pictures) {
  auto object = [&]() -> WallObject& {
    return g.shell.MapCells[static_cast<size_t>(c)].Sides[s].WallObjects[static_cast<size_t>(k)];
  };
  if (pictures.Animated == -1) {
    std::vector<std::string> texts = std::move(object().FrameTexts);
    const int16_t visible = object().Visible;
    object().Visible = 0;
    object().FrameTexts.assign(texts.size(), std::string());
    StartAnimation(c, kAnimateWallObject, s, k, kAnimationLoop, 0);
    object().Visible = visible;
    object().FrameTexts = std::move(texts);
  }
  ApplyWallObjectPictures(object(), pictures);
}

void ApplySide(int16_t c, int16_t s, LevelSide& rec,
               std::vector<LevelObjectPictures>::const_iterator& pictures) {
  auto side = [&]() -> CellSide& { return g.shell.MapCells[static_cast<size_t>(c)].Sides[s]; };
  side().Wall = rec.Wall;
  side().Kind = rec.Kind;
  if (!rec.WallPicture.empty() && !IsNoPictureName(rec.WallPicture)) {
    const int32_t key = g.shell.ColourMagenta;
    side().WallImage = CachedPicture(g.shell.WallImageCache, kWallPictureFolder, rec.WallPicture, key);
    side().WallImageSide =
        CachedTwinPicture(g.shell.WallImageCache, kWallPictureFolder, rec.WallPicture, key);
  }
  AssignUpperList(side().WallObjects, side().WallObjectLast, std::move(rec.Objects));
  for (int16_t k = 0; k <= side().WallObjectLast; ++k) ApplyWallObject(c, s, k, *pictures++);
  AssignUpperList(side().AlcoveItems, side().AlcoveItemLast, std::move(rec.AlcoveItems));
  for (AlcoveItem& item : side().AlcoveItems) {
    item.Item = ResolveItem(item.Item, kFirstPlacedVariant);
    item.OffsetX = RoundedOffset(16, 8);
  }
  PurgeRemovedItems(0, c, s);
}

// Registers a spawn point for a cell of kind 9 whose label (already read) names the monster type.
// Throws ReadError when the label names no monster type.
void AddSpawnPoint(int16_t cell) {
  const double number = LeadingNumber(g.shell.MapCells[static_cast<size_t>(cell)].Label);
  const int16_t type =
      CheckedIndex(static_cast<int>(g.data.MonsterTypes.size()), RoundHalfEven<int16_t>(number));
  AppendToUpperList(g.data.SpawnPoints, g.data.SpawnPointsUpper, SpawnPoint{type, cell});
}

void ApplyCellHead(int16_t c, LevelCell& rec) {
  MapCell& cell = g.shell.MapCells[static_cast<size_t>(c)];
  cell.Kind = rec.Kind;
  if (rec.Kind == kCellMarker) {
    g.shell.MarkerCells.back() = c;
    g.shell.MarkerCells.push_back(0);
  }
  cell.MonsterIndex = static_cast<int16_t>(rec.MonsterNumber - 1);
  cell.MarkerRed = rec.MarkerRed;
  cell.MarkerGreen = rec.MarkerGreen;
  cell.MarkerBlue = rec.MarkerBlue;
  cell.Label = std::move(rec.Label);
  if (!rec.SoundName.empty()) {
    AppendToUpperList(g.shell.CellSounds, g.shell.CellSoundsUpper,
                      LevelSound{std::move(rec.SoundName), rec.SoundMode, c, -1});
  }
  if (rec.Kind == kCellSpawnPoint) AddSpawnPoint(c);
}

void ApplyCell(int16_t c, LevelCell& rec, std::vector<LevelObjectPictures>::const_iterator& pictures) {
  ResetMapCell(c);
  g.shell.MapCells[static_cast<size_t>(c)].Exists = rec.Exists;
  if (rec.Exists != -1) return;
  ApplyCellHead(c, rec);
  g.shell.MapCells[static_cast<size_t>(c)].HasScenery = rec.HasScenery;
  if (rec.HasScenery == -1) ApplyScenery(c, rec.Scenery);
  ApplyFloorItems(c, rec.FloorItems);
  for (int16_t s = 0; s < 4; ++s) ApplySide(c, s, rec.Sides[static_cast<size_t>(s)], pictures);
}

void ApplyMonster(int16_t index, LevelMonster& rec) {
  auto monster = [&]() -> MonsterInstance& { return g.level.Monsters[static_cast<size_t>(index)]; };
  monster().Type = rec.Type;
  monster().Facing = rec.Facing;
  monster().Cell = rec.Cell;
  monster().FrightenedTime = -1;
  monster().CameFrom = -1;
  monster().PendingDir = -1;
  monster().Ammo = rec.RangedShots;
  AssignUpperList(monster().Loot, monster().LootUpper, std::move(rec.CarriedItems));
  for (int16_t& item : monster().Loot) item = ResolveItem(item, kFirstCarriedVariant);
  PurgeRemovedItems(2, index, 0);
  MonsterType& type = g.data.MonsterTypes[rec.Type];
  if (LoadMonsterTypePicture(type)) monster().PictureHandle = type.PictureHandle;
  if (Trunc<int>(platform().Rng->Rnd() * 10) > 4) monster().Mirrored = -1;
  const float u = platform().Rng->Rnd();
  const int32_t now = platform().Time->GetTickCount();
  monster().ActionTick = WrapTo<int32_t>(int64_t{now} + Trunc<int32_t>(u * 2000.0));
  monster().Active = type.StartsActive;
  monster().ParalysisTime = -1;
}

void ApplyMonsters(std::vector<LevelMonster>& monsters) {
  AssignUpperList(g.level.Monsters, g.level.MonstersUpper, std::vector<MonsterInstance>(monsters.size()));
  for (size_t m = 0; m < monsters.size(); ++m) ApplyMonster(static_cast<int16_t>(m), monsters[m]);
}

// Monsters that a spawn point creates later need their type's picture too.
void LoadSpawnPictures() {
  for (const SpawnPoint& point : g.data.SpawnPoints) {
    LoadMonsterTypePicture(g.data.MonsterTypes[static_cast<size_t>(point.MonsterType)]);
  }
}

using ImageRequest = GraphicsDevice::ImageRequest;

// The pictures a level names, each once. A full level names the same few walls and sceneries on
// thousands of sides, so each naming is only looked up by its folder, name and key, and a path is
// built for each picture once, at the end.
class PictureRequests {
 public:
  // A picture, and its side view too when asked; a name too short for one fails when it is loaded,
  // in its turn.
  void Add(const char* folder, std::string_view name, int32_t key, bool withTwin = false) {
    const Named named{folder, name, key};
    Entry* entry = Recent(named);
    if (entry == nullptr) {
      const auto [at, added] = seen_.try_emplace(named, withTwin);
      if (added) order_.push_back(named);
      entry = &*at;
      recent_[nextRecent_++ % recent_.size()] = entry;
    }
    entry->second = entry->second || withTwin;
  }

  std::vector<ImageRequest> Paths() {
    std::vector<ImageRequest> out;
    const size_t named = order_.size();
    for (size_t i = 0; i < named; ++i) {
      const Named picture = order_[i];
      out.push_back({LevelPicturePath(picture.Folder, picture.Name), picture.Key});
      if (!seen_.at(picture)) continue;
      const std::optional<std::string> twin = TwinPictureNameIfAny(std::string(picture.Name));
      if (!twin) continue;
      const std::string& kept = twins_.emplace_back(*twin);
      if (seen_.emplace(Named{picture.Folder, kept, picture.Key}, false).second)
        out.push_back({LevelPicturePath(picture.Folder, kept), picture.Key});
    }
    return out;
  }

 private:
  struct Named {
    const char* Folder;
    std::string_view Name;
    int32_t Key;
    bool operator==(const Named&) const = default;
  };
  struct NamedHash {
    size_t operator()(const Named& n) const {
      return std::hash<std::string_view>()(n.Name) ^ (std::hash<const void*>()(n.Folder) << 1) ^
             (std::hash<int32_t>()(n.Key) << 2);
    }
  };
  // Whether its side view is wanted too.
  using Seen = std::unordered_map<Named, bool, NamedHash>;
  using Entry = Seen::value_type;
  // Most namings repeat one of the last few pictures named (the walls of a cell and of the cells
  // beside it): those are found without hashing their names.
  Entry* Recent(const Named& named) const {
    for (Entry* entry : recent_) {
      if (entry != nullptr && entry->first == named) return entry;
    }
    return nullptr;
  }
  Seen seen_;
  std::array<Entry*, 4> recent_{};
  size_t nextRecent_ = 0;
  std::vector<Named> order_;
  std::deque<std::string> twins_;
};

// The pictures applying the level loads, each once, for the graphics device to decode together
// ahead of the loads. The pictures of the monster types that spawn points name are left to their
// loads.
std::vector<ImageRequest> LevelPictureRequests(const LevelFile& level) {
  const int32_t magenta = g.shell.ColourMagenta;
  PictureRequests out;
  out.Add(kWallPictureFolder, level.Backdrop, 0);
  for (const LevelOverlay* overlay : {&level.Overlay1, &level.Overlay2}) {
    if (overlay->Present == -1) out.Add(kSceneryPictureFolder, overlay->Picture, magenta);
  }
  for (const LevelCell& cell : level.Cells) {
    if (cell.Exists != -1) continue;
    if (cell.HasScenery == -1) out.Add(kSceneryPictureFolder, cell.Scenery.Picture, SceneryKey(cell.Scenery));
    for (const LevelSide& side : cell.Sides) {
      if (!side.WallPicture.empty() && !IsNoPictureName(side.WallPicture))
        out.Add(kWallPictureFolder, side.WallPicture, magenta, true);
    }
  }
  for (const LevelObjectPictures& p : level.ObjectPictures) {
    out.Add(kSceneryPictureFolder, p.Picture, magenta, p.HasSidePicture == -1 && p.SameSidePicture == 0);
  }
  for (const LevelMonster& monster : level.Monsters) {
    const std::string& name = g.data.MonsterTypes[monster.Type].PictureName;
    if (!IsNoPictureName(name)) out.Add(kMonsterPictureFolder, name, magenta);
  }
  return out.Paths();
}

}  // namespace

void ReadLevelFile(const std::string& name) {
  UnderDamagedFileRule(LevelGamePath(name), [&name] {
    LevelFile level = ParseLevelInDataFolder(name, {g.data.Items.size(), g.data.MonsterTypes.size()});
    platform().Graphics->PrepareImages(LevelPictureRequests(level));
    ApplyHeader(level);
    auto pictures = std::as_const(level.ObjectPictures).begin();
    for (int16_t c = 0; c < kMapCellCount; ++c) ApplyCell(c, level.Cells[static_cast<size_t>(c)], pictures);
    ApplyMonsters(level.Monsters);
    LoadSpawnPictures();
  });
}
