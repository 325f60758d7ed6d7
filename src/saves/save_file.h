// The saved-game file: everything needed to continue a game, in the file's own order. The writer
// and the reader walk the same field lists, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "levels/level_arrival.h"
#include "world/animation.h"
#include "world/level_model.h"
#include "world/monster_instance.h"
#include "world/party_effects.h"
#include "world/party_member.h"
#include "world/projectile.h"
#include "world/spell_record.h"
#include "world/story_records.h"

inline constexpr uint8_t kSaveVersion = 9;
inline constexpr const char* kSaveHeader = "Saved position for Velmorath -- J.O.V material";

// A file of the temp folder carried inside a saved game.
struct EmbeddedFile {
  std::string Name;
  std::vector<uint8_t> Bytes;
};

// A whole saved game in memory terms: ticks are tick-count moments, -1 means none, as in the game.
// Loading fills one of these completely and checks it before anything of the running game changes.
struct SaveSnapshot {
  std::string Title;
  double SaveTime = 0;
  double SaveDate = 0;

  int16_t PartyPosX = 0;
  int16_t PartyPosY = 0;
  int16_t PartyFacing = 0;
  int16_t PartyRightDirection = 0;
  int16_t PartyLeftDirection = 0;
  std::array<int16_t, 4> QuadrantMap{};
  int16_t PartyCell = 0;
  std::array<PartyMember, kPartySize> Party{};
  int16_t HandHoldsItem = 0;
  int16_t HandItem = 0;
  int32_t PartyGold = 0;
  int16_t ActiveMember = 0;
  std::array<int16_t, kSpellCount> SpellKnown{};
  std::array<int16_t, kSpellCount> SpellLevel{};
  PartyEffects Effects;
  float LightTintRed = 1.0f;
  float LightTintGreen = 1.0f;
  float LightTintBlue = 1.0f;
  std::string LevelName;
  std::vector<EmbeddedFile> LevelStates;

  std::vector<MonsterInstance> Monsters;
  std::vector<SpawnPoint> SpawnPoints;
  int32_t MapMonsterInterval = 0;
  int32_t LevelEntryTick = 0;
  std::vector<Projectile> Projectiles;
  std::vector<Animation> Animations;
  std::vector<PendingDoorClose> PendingDoorCloses;
  std::vector<TimedEvent> TimedEvents;
  std::vector<FallenItem> FallenItems;
  std::vector<EmbeddedFile> ShopStocks;
  std::array<int16_t, 256> StoryFlags{};
  std::vector<std::string> DiaryLines;
  int16_t DiaryNewEntry = 0;
};

// The moment stored times are measured from: now, less the span the world clock has been frozen.
struct SaveClock {
  int32_t Now = 0;
  int32_t FrozenFor = 0;  // 0 while the clock runs
};

// What the reader checks numbers and the embedded level states against.
struct SaveTables {
  size_t Items = 0;
  size_t MonsterTypes = 0;
  // The cells of the level called name, which that level's embedded state is read against; throws
  // ReadError when the level cannot be read.
  std::function<std::vector<MapCell>(const std::string& name)> LevelCells;
};

// A file of another version: the caller shows the version found.
struct SaveVersionError : std::runtime_error {
  explicit SaveVersionError(uint8_t found)
      : std::runtime_error("saved game of another version"), Found(found) {}
  uint8_t Found;
};

// The whole file. Masking keys are drawn from the platform's generator in file order; afterParty,
// when given, runs once the fields up to the level's name are encoded and fills in the embedded files
// (its own random draws then fall where the game's order puts them). A value past a Byte
// field is stored held to its nearest end; throws OverflowError when a list or text is longer than its
// count can say, or a face is none the file knows. Nothing is written anywhere by this.
std::vector<uint8_t> WriteSaveFile(SaveSnapshot game, const SaveClock& clock,
                                   const std::function<void(SaveSnapshot&)>& afterParty = {});

// Reads and checks a whole file against the tables. Throws SaveVersionError for another version
// and ReadError for anything damaged: a wrong header, a short file or trailing bytes, a count, cell,
// type or item out of range, an embedded name that is not a plain level-state or shop-stock name,
// an embedded level state that its level's reader would refuse or whose level cannot be read.
SaveSnapshot ReadSaveFile(BinaryReader& in, int32_t now, const SaveTables& tables);

// The first three fields only, as the save list needs them. Throws ReadError on a short file; a time
// or date that is not a finite number is read as it stands (the list orders it, and shows it as day
// zero).
// They take at most kSaveFileHeadBytes: a title of 255 characters, two bytes each, after its length,
// then the time and the date.
inline constexpr size_t kSaveFileHeadBytes = 1 + 2 * 255 + 2 * 8;
struct SaveFileHead {
  std::string Title;
  double SaveTime = 0;
  double SaveDate = 0;
};
SaveFileHead ReadSaveFileHead(BinaryReader& in);
