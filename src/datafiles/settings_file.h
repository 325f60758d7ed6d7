// The settings file data\velmorath.ini: completing it at start-up, reading it into the settings
// globals, and writing the volumes back at exit.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path SettingsFilePath();

// Adds UseOldTick, Tick, MusVolume and Music when no line of the file names them.
void EnsureSettingsKeys();
// Reads every key (a malformed value counts as missing), checks the sound device and chooses the
// first screen.
void ReadSettings();
// Writes volume x 100, rounded, to key in System; a failed write is ignored.
void WriteBackVolume(const std::string& key, float volume);
