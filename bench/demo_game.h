// The demo data set on the real devices, for the benchmarks that run the game as the player sees
// it: the data built once for the whole run, the devices opened as start-up opens them, and what
// start-up loads before the first frame.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "datafiles/screen_images.h"
#include "datakit/demo_builder.h"
#include "platform/backends/real_platform.h"
#include "world/party_member.h"
#include "world/world.h"

namespace demo_game {

inline std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("velmorath_demo_bench_" + std::to_string(getpid()));
}

// Built at the first call; main removes it with RemoveFolder when the run ends.
inline const std::filesystem::path& Data() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path game = Folder();
    std::filesystem::remove_all(game);
    datakit::BuildDemo(VELMORATH_DEMO_SOURCE, game);
    return game;
  }();
  return folder;
}

inline void RemoveFolder() { std::filesystem::remove_all(Folder()); }

// Installs the real devices with an 800 by 600 display and the decoder open; false when there is
// no display or no decoder.
inline bool OpenDevices(RealPlatform& real) {
  Platform devices = real.Devices();
  InstallPlatform(devices);
  return devices.MainWindow->Create("bench", 0, 0, 800, 600) &&
         devices.Graphics->OpenDisplay(devices.MainWindow->Handle(), -1, 800, 600, 4, 0, 0) &&
         devices.Decoder->OpenDecoder(9);
}

// What start-up loads before the first frame, without music and sound.
inline void Load() {
  g = World{};
  g.shell.AppPath = Data().string();
  LoadStartupResources();
  for (int16_t slot = 0; slot < kPartySize; ++slot) ResetPartyMember(slot);
  g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];
}

}  // namespace demo_game
