// Writes the seed corpora of the fuzz targets from a demo data folder made by the datakit: each
// reader starts from whole, valid files of its kind, so its mutations reach every block of them.
//   seed_corpora DEMO_FOLDER CORPUS_FOLDER   (one folder per target, fuzz_NAME, under CORPUS_FOLDER)
// The packed files are unpacked by the game's own decoder; the level state, shop state and saved
// game, which only the game writes, come from the game's writers, and the demo vault's level state
// from the demo game itself, as it writes it when the party leaves the vault.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/upper_list.h"
#include "datafiles/level_state_file.h"
#include "datafiles/shops.h"
#include "demo_game.h"
#include "engine/projectiles.h"
#include "platform/backends/zlib_decoder.h"
#include "saves/save_file.h"
#include "state_level.h"
#include "support/fake_platform.h"
#include "vault_visit.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

void WriteSeed(const fs::path& corpus, const std::string& target, const std::string& name,
               const std::vector<uint8_t>& bytes) {
  const fs::path folder = corpus / target;
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

std::vector<uint8_t> Demo(const fs::path& file) {
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file, kPackedFileCap);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return *bytes;
}

// Every file of the folder with the extension, each a seed of the target.
void SeedFromFolder(const fs::path& corpus, const std::string& target, const fs::path& folder,
                    const std::string& extension) {
  for (const std::string& name : ListFiles(folder)) {
    if (fs::path(name).extension() == extension) WriteSeed(corpus, target, name, Demo(folder / name));
  }
}

std::vector<uint8_t> Unpacked(const fs::path& packed, const fs::path& work) {
  ZlibFileDecoder decoder;
  decoder.OpenDecoder(9);
  const fs::path plain = work / (packed.stem().string() + ".plain");
  if (!decoder.DecodeFile(packed.string(), plain.string()))
    throw std::runtime_error("cannot unpack " + packed.string());
  return Demo(plain);
}

// The keyed text target takes its form from the first byte: each form over the start of a level
// file, whose first text is a keyed one.
void SeedKeyedTexts(const fs::path& corpus, const std::vector<uint8_t>& level) {
  for (uint8_t form = 0; form < 7; ++form) {
    std::vector<uint8_t> seed{form};
    seed.insert(seed.end(), level.begin(),
                level.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(level.size(), 96)));
    WriteSeed(corpus, "fuzz_keyed_text", "form" + std::to_string(form), seed);
  }
}

// The level state of the fuzz target's own level, with floor items, a monster and an animation.
std::vector<uint8_t> LevelStateSeed() {
  g = World{};
  g.data.CurrentMapName = "mapa1";
  g.shell.MapCells = StateLevel();
  g.data.Items.resize(300);
  g.data.MonsterTypes.resize(6);
  MapCell& cell = g.shell.MapCells[127];
  cell.FloorItems = {{12, 1, 0, 0}, {44, 3, 0, 0}};
  cell.FloorItemLast = 1;
  MonsterInstance m;
  m.Cell = 300;
  m.Type = 2;
  m.Health = 17.5f;
  AssignUpperList(m.Loot, m.LootUpper, {7});
  AssignUpperList(g.level.Monsters, g.level.MonstersUpper, {m});
  AssignUpperList(g.level.Animations, g.level.AnimationsUpper, {{129, 1, 0, 4'997'800, 1, 0, -1}});
  return BuildLevelStateFile();
}

// The demo shop's state as the game saves it when the shop closes.
std::vector<uint8_t> ShopStateSeed(const fs::path& demo) {
  g = World{};
  g.shell.AppPath = demo.string();
  BinaryReader in(Demo(demo / "data" / "xdat" / "pedlar.shp"));
  const ShopValues values = ReadShopFile(in, "pedlar", 300);
  g.data.ShopMarkup = values.Markup;
  g.data.ShopAlertness = values.Alertness;
  AssignUpperList(g.data.ShopStock, g.data.ShopStockUpper, values.Stock);
  SaveShopState("pedlar");
  return Demo(demo / "data" / "temp" / "pedlar.tmp");
}

SaveSnapshot Seed(const std::vector<uint8_t>& levelState, const std::vector<uint8_t>& shopState) {
  SaveSnapshot s;
  s.Title = "Seed";
  s.SaveTime = 0.5;
  s.SaveDate = 45000;
  s.PartyPosX = 112;
  s.PartyPosY = 52;
  s.PartyCell = 127;
  s.QuadrantMap = {1, 3, 0, 2};
  for (size_t i = 0; i < s.Party.size(); ++i) {
    s.Party[i].Name = "Member";
    s.Party[i].Face = static_cast<int16_t>(i);
    s.Party[i].Backpack[0] = 12;
  }
  s.HandItem = 44;
  s.LevelName = "mapa1";
  s.LevelStates = {{"_mapa1.qxm", levelState}};
  MonsterInstance m;
  m.Cell = 300;
  m.Type = 4;
  m.Health = 17.5f;
  AssignUpperList(m.Loot, m.LootUpper, {7, 8});
  s.Monsters = {m, m};
  s.SpawnPoints = {{2, 400}};
  Projectile p;
  p.Cell = 128;
  p.Kind = kMissile18;
  p.LastStep = 4'997'900;
  s.Projectiles = {p};
  s.Animations = {{129, 1, 0, 4'997'800, 1, 0, -1}};
  s.PendingDoorCloses = {{130, 131, 2, 0, 132, 3, 0}};
  s.TimedEvents = {{11, 20'000, 4'990'000, -1}};
  s.FallenItems = {{9, 55, 2, "mapa1"}};
  s.ShopStocks = {{"pedlar.tmp", shopState}};
  s.DiaryLines = {"first", "second"};
  return s;
}

// The vault's state from a demo game of its own on the doubles, which takes them away again when it
// goes, before the writers here get theirs.
std::vector<uint8_t> VaultStateSeed() {
  DemoGame demo;
  const VaultVisit visit(demo);
  return visit.OwnState(demo);
}

void WriteCorpora(const fs::path& demo, const fs::path& corpus, const std::vector<uint8_t>& vaultState) {
  const fs::path data = demo / "data";
  const fs::path work = corpus / "unpacked";
  fs::create_directories(work);
  SeedFromFolder(corpus, "fuzz_level_file", data / "maps", ".qxe");
  WriteSeed(corpus, "fuzz_item_database", "items.dat", Demo(data / "xdat" / "items.dat"));
  WriteSeed(corpus, "fuzz_monster_database", "monsters.dat", Demo(data / "xdat" / "monsters.dat"));
  WriteSeed(corpus, "fuzz_spell_database", "spells.dat", Demo(data / "xdat" / "spells.dat"));
  SeedFromFolder(corpus, "fuzz_shop_file", data / "xdat", ".shp");
  WriteSeed(corpus, "fuzz_string_table", "strings", Unpacked(data / "xdat" / "strings.jov", work));
  const std::vector<uint8_t> scripts = Unpacked(data / "fablemill" / "fablemill.jov", work);
  WriteSeed(corpus, "fuzz_script_archive", "fablemill", scripts);
  WriteSeed(corpus, "fuzz_dialogue_scripts", "fablemill", scripts);
  SeedKeyedTexts(corpus, Demo(data / "maps" / "mapa1.qxe"));
  const std::vector<uint8_t> levelState = LevelStateSeed();
  WriteSeed(corpus, "fuzz_level_state_file", "mapa1", levelState);
  WriteSeed(corpus, "fuzz_level_state_file", "vault", vaultState);
  const std::vector<uint8_t> shopState = ShopStateSeed(demo);
  WriteSeed(corpus, "fuzz_shop_state_file", "pedlar", shopState);
  WriteSeed(corpus, "fuzz_save_file", "seed", WriteSaveFile(Seed(levelState, shopState), {5'000'000, 0}));
  SeedFromFolder(corpus, "fuzz_save_file", data / "save", ".qxs");
  fs::remove_all(work);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: seed_corpora DEMO_FOLDER CORPUS_FOLDER\n");
    return 2;
  }
  try {
    const std::vector<uint8_t> vaultState = VaultStateSeed();
    FakePlatform fake;
    // The save's masking draws; the writers draw nothing else.
    for (int i = 0; i < 4000; ++i) fake.random.Push(0.37f);
    WriteCorpora(argv[1], argv[2], vaultState);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "seed_corpora: %s\n", e.what());
    return 1;
  }
  return 0;
}
