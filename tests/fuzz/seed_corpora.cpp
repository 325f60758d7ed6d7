// Writes a saved game with a few of every record into the file named on the command line: the seed
// the save reader's fuzz target starts from, so its mutations reach every block of the file.
#include <fstream>
#include <iostream>

#include "saves/save_file.h"
#include "support/fake_platform.h"

static SaveSnapshot Seed() {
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
  s.LevelStates = {{"_mapa1.qxm", {1, 2, 3}}};
  MonsterInstance m;
  m.Cell = 300;
  m.Type = 4;
  m.Health = 17.5f;
  m.Loot = {7, 8};
  m.LootUpper = 1;
  s.Monsters = {m, m};
  s.SpawnPoints = {{2, 400}};
  Projectile p;
  p.Cell = 128;
  p.Kind = 3;
  p.LastStep = 4'997'900;
  s.Projectiles = {p};
  s.Animations = {{129, 1, 0, 4'997'800, 1, 0, -1}};
  s.PendingDoorCloses = {{130, 131, 2, 0, 132, 3, 0}};
  s.TimedEvents = {{11, 20'000, 4'990'000, -1}};
  s.FallenItems = {{9, 55, 2, "mapa1"}};
  s.ShopStocks = {{"smith.tmp", {9, 9}}};
  s.DiaryLines = {"first", "second"};
  return s;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: save_seed FILE\n";
    return 2;
  }
  FakePlatform fake;
  for (int i = 0; i < 4000; ++i) fake.random.Push(0.37f);
  const std::vector<uint8_t> bytes = WriteSaveFile(Seed(), {5'000'000, 0});
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
