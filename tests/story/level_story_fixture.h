// The starting point of the tests of the levels' story: fresh doubles, the cells on the grid, an item table,
// four living members, string-table texts that read "text n", and builders for doors, levers and plates.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/party_place.h"
#include "support/fake_platform.h"
#include "world/item_numbers.h"
#include "world/level_kinds.h"
#include "world/level_model.h"
#include "world/party_member.h"
#include "world/world.h"

class LevelStoryTest : public ::testing::Test {
 protected:
  LevelStoryTest() {
    g = World{};
    InitMapCells();
    for (MapCell& c : g.shell.MapCells) c.MonsterIndex = -1;
    g.data.Items.resize(300);
    g.data.Items[229].Class = kClassKey;
    g.data.Items[231].Class = kClassKey;
    g.data.Items[89].Class = kClassKey;
    g.data.Items[77].Class = kClassKey;
    g.data.StringTable.resize(200);
    for (size_t n = 0; n < g.data.StringTable.size(); ++n)
      g.data.StringTable[n] = "text " + std::to_string(n);
    for (int16_t slot = 0; slot < kPartySize; ++slot) {
      ResetPartyMember(slot);
      PartyMember& m = g.party.Party[slot];
      m.Face = slot;
      m.Health = m.MaxHealth = 100;
      m.NextLevelExperience = 1'000'000;
      g.shell.MemberColours[slot] = 1000 + slot;
    }
    g.shell.GuiImages[kGuiCursor1] = 77;
    g.rules.HandItem = 77;
    g.shell.SoundOn = -1;
  }

  static MapCell& At(int16_t cell) { return g.shell.MapCells[cell]; }
  static CellSide& SideOf(int16_t cell, int16_t side) { return At(cell).Sides[side]; }
  static WallObject& Object(int16_t cell, int16_t side, int16_t object) {
    return SideOf(cell, side).WallObjects[object];
  }

  // Gives the side Count objects of kind 0, shown, with one frame sound "snd<f>" per frame.
  static void Objects(int16_t cell, int16_t side, int count, int16_t frames = 2) {
    CellSide& s = SideOf(cell, side);
    s.Wall = -1;
    s.WallObjects.assign(count, WallObject{});
    for (WallObject& o : s.WallObjects) {
      o.Visible = -1;
      o.FrameCount = frames;
      o.SideX = -1;
      for (int16_t f = 0; f < frames; ++f) o.FrameTexts.push_back("");
    }
    s.WallObjectLast = static_cast<int16_t>(count - 1);
  }
  // A shut door on (cell, side): its leaf with four frames, the second-face marker and the state
  // object; with a twin, the far face two cells on, facing back.
  static void MakeDoor(int16_t cell, int16_t side, bool twin);
  static int16_t Twin(int16_t cell, int16_t side);

  static void Hold(int16_t item) {
    g.rules.HandItem = item;
    g.rules.HandHoldsItem = -1;
  }
  static bool HandIsEmpty() { return g.rules.HandHoldsItem == 0 && g.rules.HandItem == 77; }
  static void PlaceParty(int16_t cell, int16_t facing) { PlacePartyAt(cell, facing); }
  static void Level(const std::string& name) { g.data.CurrentMapName = name; }
  static void Plate(int16_t cell, const std::string& label) {
    At(cell).Kind = kCellPressurePlate;
    At(cell).Label = label;
    At(cell).SceneryVisible = -1;
  }
  static void PutOnFloor(int16_t cell, int count) {
    for (int i = 0; i < count; ++i) At(cell).FloorItems.push_back(FloorItem{5, 0, 0, 0});
    At(cell).FloorItemLast = static_cast<int16_t>(At(cell).FloorItems.size() - 1);
  }

  // The sounds played so far, by name.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : fake.audio.Calls("LoadSound")) {
      std::string name = call.file;
      const size_t slash = name.find_last_of("\\/");
      if (slash != std::string::npos) name = name.substr(slash + 1);
      names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
  }
  static std::string Notice() { return g.covers.NoticeText; }

  FakePlatform fake;
};

inline int16_t LevelStoryTest::Twin(int16_t cell, int16_t side) {
  static const int16_t kStep[4] = {-40, 40, 1, -1};
  return static_cast<int16_t>(cell + 2 * kStep[side]);
}

inline void LevelStoryTest::MakeDoor(int16_t cell, int16_t side, bool twin) {
  static const int16_t kOpposite[4] = {1, 0, 3, 2};
  Objects(cell, side, 3, 4);
  Object(cell, side, 1).SideX = twin ? 0 : -1;
  Object(cell, side, 2).FrameTexts = {"door_shut", "door_open", "", ""};
  SideOf(cell, side).Kind = kSideClosedDoor;
  if (!twin) return;
  const int16_t far = Twin(cell, side);
  Objects(far, kOpposite[side], 3, 4);
  SideOf(far, kOpposite[side]).Kind = kSideClosedDoor;
}
