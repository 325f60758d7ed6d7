// Saving the game in progress under a title.
#include "saves/save_game.h"

#include <cerrno>

#include "core/files.h"
#include "core/numeric.h"
#include "core/upper_list.h"
#include "core/whole_file_writer.h"
#include "datafiles/level_state_file.h"
#include "datafiles/shops.h"
#include "datafiles/string_table.h"
#include "levels/level_fixups.h"
#include "platform/platform.h"
#include "saves/date_time_values.h"
#include "saves/game_snapshot.h"
#include "saves/save_folder.h"
#include "saves/save_list.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTextSaved = 88;

void StampNow(SaveListEntry& entry) {
  const LocalDateTime now = platform().Time->Now();
  entry.SaveDate = DateValue(now);
  entry.SaveTime = TimeValue(now);
}

// A new title takes the first slot from the list's end on that neither a listed save nor anything in
// the folder uses (a pipe or a folder under a save's name too), so a save never lands on another;
// past the last slot the search goes round to slot 0, and a name of more than three digits is never
// made. -1 when every slot is taken.
int FreeSlot(const fs::path& folder) {
  std::vector<bool> listed(kSaveSlots, false);
  for (const SaveListEntry& entry : g.saves.SaveList) {
    if (entry.Slot >= 0 && entry.Slot < kSaveSlots) listed[static_cast<size_t>(entry.Slot)] = true;
  }
  const int start = g.saves.SaveListUpper + 1;
  for (int n = 0; n < kSaveSlots; ++n) {
    const int slot = (start + n) % kSaveSlots;
    if (!listed[static_cast<size_t>(slot)] && !NameTaken(folder / SaveFileName(slot, ".qxs"))) return slot;
  }
  return -1;
}

bool Refuse(const std::string& why) {
  ShowMessage(why);
  return false;
}

std::string CannotBeWritten(const WriteError& error) {
  return "The game cannot be saved: " + error.File.string() +
         " cannot be written: " + WriteCauseText(error.Cause) + ".";
}

SaveClock ClockNow() {
  const ShellState& s = g.shell;
  return {platform().Time->GetTickCount(), s.TimeFrozenFor == -1 ? 0 : s.TimeFrozenFor};
}

// The whole file, or nothing when a value does not fit or a file to carry cannot be read.
std::optional<std::vector<uint8_t>> BuildSave(const SaveListEntry& entry) {
  try {
    SaveSnapshot game = CaptureGame();
    game.Title = entry.Title;
    game.SaveTime = entry.SaveTime;
    game.SaveDate = entry.SaveDate;
    return WriteSaveFile(std::move(game), ClockNow(), [](SaveSnapshot& files) {
      // An open shop's stock goes into its state file first, so the copy in the save agrees with
      // the party's gold and backpacks. A state that cannot be written refuses the save; the game
      // goes on.
      if (g.shell.GameMode == kModeShop && !g.data.ShopName.empty()) WriteShopState(g.data.ShopName);
      WriteMapState();
      RunLeavingHooks();
      files.LevelStates = CollectTempFiles("qxm");
      files.ShopStocks = CollectTempFiles("tmp");
    });
  } catch (const OverflowError&) {
    ShowMessage("The game cannot be saved: a value of it does not fit in a saved game.");
  } catch (const ReadError&) {
    ShowMessage("The game cannot be saved: a file of the game in progress cannot be read.");
  } catch (const WriteError& e) {
    ShowMessage(CannotBeWritten(e));
  }
  return std::nullopt;
}

}  // namespace

bool SaveGame(const std::string& Title) {
  const fs::path folder = SaveFolder();
  const int listed = FindSaveTitle(Title, true);
  SaveListEntry entry;
  if (listed >= 0) {
    entry = g.saves.SaveList[static_cast<size_t>(listed)];
  } else {
    const int slot = FreeSlot(folder);
    if (slot < 0) return Refuse("The game cannot be saved: every save slot is taken.");
    entry.Slot = static_cast<int16_t>(slot);
  }
  entry.Title = Title;
  StampNow(entry);
  const std::optional<std::vector<uint8_t>> bytes = BuildSave(entry);
  if (!bytes) return false;
  const std::string fileName = SaveFileName(entry.Slot, ".qxs");
  const fs::path file = folder / fileName;
  if (!WriteWholeFile(file, *bytes)) return Refuse(CannotBeWritten(WriteError(file, errno)));
  ForgetKeptSave(fileName);
  // The list changes only once the save is on the disk.
  if (listed >= 0) {
    g.saves.SaveList[static_cast<size_t>(listed)] = entry;
  } else {
    AppendToUpperList(g.saves.SaveList, g.saves.SaveListUpper, entry);
  }
  ShowNotice(GameText(kTextSaved), g.shell.TooltipColour, 750);
  return true;
}
