// Loading the level's pictures through the image caches.
#include "datafiles/level_pictures.h"

#include <algorithm>

#include "core/binary_io.h"
#include "core/byte_text.h"
#include "datafiles/damaged_file.h"
#include "platform/platform.h"
#include "world/world.h"

// Resolves picture names to image handles, loading a picture only when its cache has no entry for
// it. A cache is a list of name and handle pairs ending in a spare entry; a miss fills the spare
// and appends a new one, so a cache must hold at least one entry before its first use. Entries are
// found by name alone, without folder or colour key, so pictures from different folders sharing a
// name must not share a cache. Side views and monster pictures go through the same lookup.
std::string LevelPicturePath(std::string_view folder, std::string_view name) {
  std::string path = g.shell.AppPath;
  path.append(folder).append(name);
  return path;
}

int16_t LoadLevelPicture(std::string_view folder, const std::string& name, int32_t colourKey) {
  const int16_t handle = platform().Graphics->LoadImage(LevelPicturePath(folder, name), colourKey);
  // A negative handle is the device's sign of failure. The message gives the path without AppPath,
  // in the form players see.
  if (handle < 0)
    throw ReadError("its picture " + ShownPath(std::string(folder) + name) + " cannot be loaded");
  return handle;
}

static std::vector<ImageCacheEntry>::const_iterator FindCached(const std::vector<ImageCacheEntry>& cache,
                                                               const std::string& name) {
  return std::find_if(cache.begin(), cache.end(), [&](const ImageCacheEntry& e) { return e.Name == name; });
}

int16_t CachedPicture(std::vector<ImageCacheEntry>& cache, std::string_view folder, const std::string& name,
                      int32_t colourKey) {
  const auto found = FindCached(cache, name);
  if (found != cache.end()) return found->Handle;
  // Loading comes before any change to the cache, so a picture that fails to load leaves no entry
  // behind.
  const int16_t handle = LoadLevelPicture(folder, name, colourKey);
  cache.back() = ImageCacheEntry{name, handle};
  cache.emplace_back();
  return handle;
}

// What a side view's name ends in, in place of its picture's extension.
static constexpr std::string_view kTwinEnding = "s.plx";

std::optional<std::string> TwinPictureNameIfAny(const std::string& name) {
  // Without this test the unsigned subtraction below would wrap for a short name.
  if (name.size() < 4) return std::nullopt;
  // "wall1.plx" loses its last four characters and becomes "wall1s.plx".
  std::string twin(name, 0, name.size() - 4);
  twin.append(kTwinEnding);
  return twin;
}

std::string TwinPictureName(const std::string& name) {
  std::optional<std::string> twin = TwinPictureNameIfAny(name);
  if (!twin) throw ReadError("a picture name without an extension");
  return *std::move(twin);
}

// Whether entry is TwinPictureName(name), told without building that name. An entry that long
// ending so gives name at least the four characters of an extension.
static bool IsTwinPictureName(std::string_view entry, std::string_view name) {
  // The twin is one character longer, as four are dropped and five added. For "wall1.plx" the
  // entry must have 10 characters, end in "s.plx" and share the first 5. The substr calls rely on
  // the two tests before them.
  return entry.size() == name.size() + 1 && entry.ends_with(kTwinEnding) &&
         entry.substr(0, name.size() - 4) == name.substr(0, name.size() - 4);
}

int16_t CachedTwinPicture(std::vector<ImageCacheEntry>& cache, std::string_view folder,
                          const std::string& name, int32_t colourKey) {
  const auto found = std::find_if(cache.begin(), cache.end(),
                                  [&](const ImageCacheEntry& e) { return IsTwinPictureName(e.Name, name); });
  if (found != cache.end()) return found->Handle;
  // Only a miss builds the twin's name, so a name too short for an extension throws here.
  return CachedPicture(cache, folder, TwinPictureName(name), colourKey);
}

bool IsNoPictureName(const std::string& name) { return EqualsNoCase(name, "0 - nic"); }

bool LoadMonsterTypePicture(MonsterType& type) {
  std::vector<ImageCacheEntry>& cache = g.shell.MonsterImageCache;
  const auto found = FindCached(cache, type.PictureName);
  if (found != cache.end()) {
    type.PictureHandle = found->Handle;
    return true;
  }
  // Checked after the cache, so an entry already stored under such a name still wins. On false the
  // type's PictureHandle is left as it was.
  if (IsNoPictureName(type.PictureName)) return false;
  type.PictureHandle = CachedPicture(cache, kMonsterPictureFolder, type.PictureName, g.shell.ColourMagenta);
  return true;
}
