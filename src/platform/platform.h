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

// The installed devices as the game reaches for them: the graphics device, the tick count in
// milliseconds and a fresh uniform draw in [0, 1).
inline GraphicsDevice& Gfx() { return *platform().Graphics; }
inline int32_t Now() { return platform().Time->GetTickCount(); }
inline float Rnd() { return platform().Rng->Rnd(); }
