// The one set of devices and services installed for this run: the real backends in the programs,
// the recording doubles in tests.
#pragma once

#include "platform/devices.h"
#include "platform/system.h"

struct Platform {
  GraphicsDevice* Graphics = nullptr;
  AudioDevice* Audio = nullptr;
  FileDecoder* Decoder = nullptr;
  MusicPlayer* Music = nullptr;
  Window* MainWindow = nullptr;
  Clock* Time = nullptr;
  Random* Rng = nullptr;
  MessageBox* Messages = nullptr;
  LibraryRegistry* Libraries = nullptr;
};

Platform& platform();
void InstallPlatform(const Platform& p);
