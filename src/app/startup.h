// Start-up and the orderly end of the game.
#pragma once

#include <cstdint>
#include <string>

#include "world/requests.h"

// Prepares the window, the shared state, the libraries, the settings, the devices and the loaders
// in their fixed order, then runs the frame loop. It ends only by throwing ProgramEnd: from the
// window's unload, or at once when another running copy of the game holds the data folder or an
// outside library cannot be registered. The data folder is held until then.
// programFolder: the folder of the program; a trailing separator is cut.
[[noreturn]] void Main(const std::string& programFolder);

// The pictures, fonts, rectangles, texts, databases, scripts and random table that start-up loads
// before the first frame, in their fixed order; no music, sound or working-folder clearing.
void LoadStartupResources();

// The music of the first screen: the intro's track on the logo, the menu's on the main menu.
void StartFirstMusic();

void RegisterPlanekit();
void RegisterPlanestream();
void UnregisterPlanekit();
void UnregisterPlanestream();

// The program's answers to the requests of the same names (world/requests.h), which the program installs.
namespace app {
void ShowMessage(const std::string& text);
[[noreturn]] void EndWithMessage(const std::string& text);
[[noreturn]] void Form1_Unload(int16_t Cancel);
}  // namespace app
