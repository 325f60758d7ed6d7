// The level's pictures, each loaded at most once per level through the level's image caches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/level_model.h"
#include "world/monster_type.h"

constexpr const char* kWallPictureFolder = "\\data\\obr\\walls\\";
constexpr const char* kSceneryPictureFolder = "\\data\\obr\\surrs\\";
constexpr const char* kMonsterPictureFolder = "\\data\\obr\\mons\\";

// The folders are taken as views, the constants above as they are: a level looks up pictures on
// thousands of sides, and a folder made a string for each lookup, found or not.

// AppPath + folder + name: the file the game asks the graphics device for.
std::string LevelPicturePath(std::string_view folder, std::string_view name);

// Loads AppPath + folder + name; a picture that cannot be loaded makes the level file damaged
// (throws ReadError).
int16_t LoadLevelPicture(std::string_view folder, const std::string& name, int32_t colourKey);

// The handle of the picture called name in the cache, loading it into the cache's spare last
// entry first when no entry has that name. The spare entry's empty name matches an empty name.
int16_t CachedPicture(std::vector<ImageCacheEntry>& cache, std::string_view folder, const std::string& name,
                      int32_t colourKey);

// The side view of a wall or wall object: the name without its extension followed by "s.plx".
// Throws ReadError for a name too short to have an extension.
std::string TwinPictureName(const std::string& name);
// The same, none for a name too short to have an extension.
std::optional<std::string> TwinPictureNameIfAny(const std::string& name);
// CachedPicture of TwinPictureName(name); a side view already in the cache is found without
// building its name, as a level names the same few walls on thousands of sides.
int16_t CachedTwinPicture(std::vector<ImageCacheEntry>& cache, std::string_view folder,
                          const std::string& name, int32_t colourKey);

// "0 - nic", in any letter case, names no picture.
bool IsNoPictureName(const std::string& name);

// Gives the monster type its picture through the monster cache; false when its picture name names
// no picture and none was cached under it.
bool LoadMonsterTypePicture(MonsterType& type);
