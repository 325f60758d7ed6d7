// save_writer: saves a game in progress under one title over and over, the way the game's save
// does, so that the save kill loop can kill it in the middle of a save; --check lists the saves as
// the load screen does and reads every listed one whole.
//   save_writer GAME_FOLDER [SAVES]     (0 or none: until killed)
//   save_writer GAME_FOLDER --check     (exit 0: exactly one save listed, and it reads whole)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/upper_list.h"
#include "platform/backends/real_platform.h"
#include "platform/platform.h"
#include "saves/save_file.h"
#include "saves/save_folder.h"
#include "saves/save_game.h"
#include "saves/save_list.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

constexpr const char* kTitle = "Kill loop";

// A refused save says why on the error stream instead of waiting for a click.
class PrintedMessages : public MessageBox {
 public:
  MessageAnswer Show(const std::string& text, const std::string&, MessageButtons) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return MessageAnswer::Ok;
  }
};

// A full level with a monster on every sixth cell, so that one save takes long enough to be cut.
void FullGame(const std::string& folder) {
  g.shell.AppPath = folder;
  g.data.StringTable.resize(100);
  g.data.CurrentMapName = "mapa1";
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 10);
  g.shell.MapCells.assign(kMapCellCount, MapCell{});
  for (MapCell& cell : g.shell.MapCells) {
    cell.Exists = -1;
    cell.FloorItems.assign(3, FloorItem{});
    cell.FloorItemLast = 2;
    cell.MonsterIndex = -1;
    for (CellSide& side : cell.Sides) {
      side.WallObjectLast = -1;
      side.AlcoveItemLast = -1;
    }
  }
  g.shell.MarkerCells.assign(1, 0);
  for (int i = 0; i < 255; ++i) {
    MonsterInstance m;
    m.Cell = static_cast<int16_t>(i * 6);
    m.Type = static_cast<int16_t>(i % 10);
    AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, m);
  }
  for (int m = 0; m < 4; ++m) g.party.Party[m].Face = static_cast<int16_t>(m);
}

int Check() {
  ListSaveGames();
  if (g.saves.SaveList.size() != 1 || g.saves.SaveList[0].Title != kTitle) {
    std::fprintf(stderr, "%zu saves listed\n", g.saves.SaveList.size());
    return 1;
  }
  const auto file = SaveFolder() / SaveFileName(g.saves.SaveList[0].Slot, ".qxs");
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file, kSaveFileCap);
  try {
    if (!bytes) throw ReadError("cannot be read");
    BinaryReader in(std::move(*bytes));
    // The only level state the saves carry is that of the level in memory.
    const SaveTables tables{1, 10, [](const std::string&) { return g.shell.MapCells; }};
    ReadSaveFile(in, platform().Time->GetTickCount(), tables);
  } catch (const ReadError& e) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: save_writer GAME_FOLDER [SAVES | --check]\n");
    return 2;
  }
  RealPlatform real;
  PrintedMessages messages;
  Platform devices = real.Devices();
  devices.Messages = &messages;
  InstallPlatform(devices);
  FullGame(argv[1]);
  if (argc > 2 && std::string(argv[2]) == "--check") return Check();

  const long saves = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  for (long n = 0; saves == 0 || n < saves; ++n) {
    g.rules.PartyGold = static_cast<int32_t>(n);
    ListSaveGames();
    const size_t listed = g.saves.SaveList.size();
    SaveGame(kTitle);
    if (g.saves.SaveList.size() != std::max<size_t>(listed, 1)) return 1;
  }
  return 0;
}
