// Start-up and the orderly end of the game.
#pragma once

#include <cstdint>
#include <string>

// The caption of the window and of every message box.
inline constexpr const char* kProgramTitle = "J.O.V Velmorath";

// Prepares the window, the shared state, the libraries, the settings, the devices and the loaders
// in their fixed order, then runs the frame loop. It ends only by throwing ProgramEnd: from the
// window's unload, or at once when an outside library cannot be registered.
// programFolder: the folder of the program; a trailing separator is cut.
[[noreturn]] void Main(const std::string& programFolder);

// The pictures, fonts, rectangles, texts, databases, scripts and random table that start-up loads
// before the first frame, in their fixed order; no music, sound or working-folder clearing.
void LoadStartupResources();

// The window's unload: closes the devices, writes the volumes back, removes the working folders,
// unregisters the libraries and ends the program with status 0 (throws ProgramEnd). Cancel is
// ignored.
[[noreturn]] void Form1_Unload(int16_t Cancel = 0);

// Shows a message box with the program's title and an OK button.
void ShowMessage(const std::string& text);
// Shows the message, then runs the window's unload steps and ends the game with a non-zero exit
// status: the end was a fault, not the player's choice.
[[noreturn]] void EndWithMessage(const std::string& text);

// -1 when the file can be opened for reading, else 0.
int16_t FileExists(const std::string& Path);

void RegisterPlanekit();
void RegisterPlanestream();
void UnregisterPlanekit();
void UnregisterPlanestream();
