// Loading a saved game.
#include "saves/load_game.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/byte_text.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "datafiles/damaged_file.h"
#include "datafiles/level_file.h"
#include "datafiles/screen_images.h"
#include "datafiles/string_table.h"
#include "engine/level_sounds.h"
#include "engine/visible_cells.h"
#include "engine/wall_hotspots.h"
#include "levels/level_change.h"
#include "platform/platform.h"
#include "rules/live_monsters.h"
#include "saves/game_snapshot.h"
#include "saves/new_game_reset.h"
#include "saves/save_folder.h"
#include "saves/save_value_checks.h"
#include "story/timed_events.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTextOtherVersion = 2;
constexpr int kTextVersionRead = 3;
constexpr int kTextCannotLoad = 4;
constexpr int kTextLoaded = 89;

std::string VersionMessage(uint8_t found) {
  return GameText(kTextOtherVersion) + " (-" + std::to_string(found) + "-)! " + GameText(kTextVersionRead) +
         " -9-. " + GameText(kTextCannotLoad);
}

// Another program (or a second copy of the game, whose start renumbers the folder) may have
// replaced or moved the file since the list was read.
struct ReplacedSave {};

std::string TitleAtHead(const std::vector<uint8_t>& bytes) {
  BinaryReader head(std::vector<uint8_t>(
      bytes.begin(),
      bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kSaveFileHeadBytes))));
  return ReadSaveFileHead(head).Title;
}

// The cells of a level the save names. A level file that fails is a damaged data file, not a damaged
// save: its line on standard error names it, as every damaged data file's does.
std::vector<MapCell> SavedLevelCells(const std::string& level, const LevelTableSizes& sizes) {
  try {
    return ReadWallObjectCells(level, sizes);
  } catch (const ReadError& e) {
    TellDamagedFile(LevelGamePath(level), e.what());
    throw;
  }
}

// The listed save read whole and checked, or nothing after its message: nothing of the game in
// play has changed yet.
std::optional<SaveSnapshot> ReadListedSave(const std::string& title) {
  const int listed = FindSaveTitle(title, false);
  try {
    if (listed < 0) throw ReadError("no such save");
    const int16_t slot = g.saves.SaveList[static_cast<size_t>(listed)].Slot;
    std::optional<std::vector<uint8_t>> bytes =
        ReadWholeFile(SaveFolder() / SaveFileName(slot, ".qxs"), kSaveFileCap);
    if (!bytes) throw ReadError("save missing");
    if (TitleAtHead(*bytes) != title) throw ReplacedSave{};
    BinaryReader in(std::move(*bytes));
    const LevelTableSizes sizes{g.data.Items.size(), g.data.MonsterTypes.size()};
    const SaveTables tables{sizes.Items, sizes.MonsterTypes,
                            [&sizes](const std::string& level) { return SavedLevelCells(level, sizes); }};
    SaveSnapshot game = ReadSaveFile(in, platform().Time->GetTickCount(), tables);
    CheckSavedValues(game, tables);
    return game;
  } catch (const ReplacedSave&) {
    ShowMessage("The saved game " + title +
                " has been moved or replaced since the saves were listed: "
                "nothing was loaded.");
  } catch (const SaveVersionError& e) {
    ShowMessage(VersionMessage(e.Found));
  } catch (const ReadError&) {
    // The damaged-file text; here the game goes on, as nothing of the game in play has changed.
    ShowMessage(GameText(kTextDamagedFile));
  }
  return std::nullopt;
}

void PutInTemp(const std::vector<EmbeddedFile>& files) {
  try {
    for (const EmbeddedFile& file : files) {
      const fs::path path = TempFile(file.Name);
      if (!WriteWholeFile(path, file.Bytes, Durability::Working)) throw WriteError(path, errno);
    }
  } catch (const WriteError& e) {
    EndWithUnwritableFile(e);
  }
}

void ResumePlay() {
  ShellState& s = g.shell;
  s.GameRunning = -1;
  g.rules.PartyDead = 0;
  s.TimeFrozenSince = -1;
  s.TimeFrozenFor = -1;
  s.GameMode = kModePlay;
  RefreshViewLists();
  BuildWallHotspots();
  UpdateSoundPositions(0);
}

}  // namespace

void LoadGame(const std::string& Title) {
  const std::optional<SaveSnapshot> game = ReadListedSave(Title);
  if (!game) return;
  ClearTempFolder();
  ResetGameState();
  RestoreParty(*game);
  BuildColourTable();
  PutInTemp(game->LevelStates);
  LoadMap(game->LevelName, -1);
  RestoreLevelLists(*game, platform().Time->GetTickCount());
  PutInTemp(game->ShopStocks);
  // The story flags come after the level load: the level's fix-ups rely on that order.
  RestoreStory(*game);
  ResumePlay();
  if (AsciiLower(game->LevelName) == kKoraxLevel) CheckQuestMonstersGone();
  for (int16_t m = 0; m <= g.level.MonstersUpper; ++m) UpdateMonsterViewFacing(m);
  ShowNotice(GameText(kTextLoaded), g.shell.TooltipColour, 750);
}
