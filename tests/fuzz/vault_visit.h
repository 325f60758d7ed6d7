// The demo's proving vault visited as the story leads the party there: a demo save beside the bone
// passage, the way down into the vault, a few frames in it and the way on to the waterworks. Shared
// by the level state's fuzz target, which lays its input into the vault, and the seed writer, which
// keeps the state the game itself writes for the vault.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "demo_game.h"
#include "saves/load_game.h"
#include "saves/save_list.h"
#include "world/level_model.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/working_folders.h"
#include "world/world.h"

// A level change as the story's own command arms it: the level, the party's cell and facing there.
struct Way {
  const char* Level;
  int16_t Cell;
  int16_t Facing;
};

// The story's way down into the vault, with its five kinds of monster, and on out of it.
inline constexpr Way kIntoTheVault{"mapa2", 1099, 0};
inline constexpr Way kOnFromTheVault{"mapa4", 901, 1};
// The vault's state in the temp folder, where the level change reads it and writes it.
inline constexpr const char* kVaultStateFile = "data\\temp\\_mapa2.qxm";
inline constexpr int kFramesInTheVault = 8;

// Arms the level change already faded out, as the story's command does, so the next frame takes it.
inline void TakeWay(DemoGame& demo, const Way& way) {
  StartScreenTransition({.Kind = kTransitionFadeOut,
                         .AfterAction = kAfterChangeLevel,
                         .Text = way.Level,
                         .TargetCell = way.Cell,
                         .Facing = way.Facing,
                         .Alpha = 255});
  PlayFrames(demo, 1);
}

struct VaultVisit {
  explicit VaultVisit(DemoGame& demo) {
    StartFrom(demo, demo.started);
    ListSaveGames();
    LoadGame("Beside the bone passage");
    if (g.data.CurrentMapName == kIntoTheVault.Level) throw std::logic_error("the save is in the vault");
    // Every visit starts with nothing in the temp folder, so nothing of an earlier one is read.
    ClearTempFolder();
    beforeEntry = demo.Here();
    TakeWay(demo, kIntoTheVault);
    if (g.data.CurrentMapName != kIntoTheVault.Level) throw std::logic_error("the way missed the vault");
    // The wall objects of each side, which the state file does not store, as the level file gives
    // them: nothing the entry does after reading the state changes them.
    vaultCells = g.shell.MapCells;
  }

  // Back beside the bone passage, with the bytes as the vault's state the level change will read.
  void StartAgain(DemoGame& demo, const std::vector<uint8_t>& vaultState) const {
    StartFrom(demo, beforeEntry);
    ClearTempFolder();
    demo.folder.Write(kVaultStateFile, vaultState);
  }

  // The state the game writes for the vault when the party leaves it after its first few frames.
  std::vector<uint8_t> OwnState(DemoGame& demo) const {
    StartFrom(demo, beforeEntry);
    ClearTempFolder();
    TakeWay(demo, kIntoTheVault);
    PlayFrames(demo, kFramesInTheVault);
    TakeWay(demo, kOnFromTheVault);
    std::optional<std::vector<uint8_t>> bytes =
        ReadWholeFile(demo.folder.Native(kVaultStateFile), kLevelFileCap);
    if (!bytes) throw std::runtime_error("the vault's state was not written");
    return *bytes;
  }

  GameStart beforeEntry;
  std::vector<MapCell> vaultCells;
};
