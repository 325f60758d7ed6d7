// The real devices and services of a program run, owned together and handed out as a Platform.
#pragma once

#include "platform/backends/library_registry.h"
#include "platform/backends/openal_audio.h"
#include "platform/backends/sdl_graphics.h"
#include "platform/backends/sdl_message_box.h"
#include "platform/backends/sdl_session.h"
#include "platform/backends/sdl_window.h"
#include "platform/backends/sndfile_music.h"
#include "platform/backends/zlib_decoder.h"
#include "platform/platform.h"
#include "platform/system_clock.h"

class RealPlatform {
 public:
  RealPlatform();
  RealPlatform(const RealPlatform&) = delete;
  RealPlatform& operator=(const RealPlatform&) = delete;

  // Points at the devices of this object, which must outlive every use of the result.
  Platform Devices();
  // The concrete graphics device, for what the game interface does not offer (frame read-back).
  SdlGraphicsDevice& Graphics() { return graphics_; }

 private:
  // Declared before the window and the graphics device, which keep a reference to it; the
  // graphics device is declared after the window so that it is destroyed first.
  SdlSession session_;
  SdlWindow window_;
  SdlGraphicsDevice graphics_;
  OpenAlAudioDevice audio_;
  ZlibFileDecoder decoder_;
  SndfileMusicPlayer music_;
  SystemClock clock_;
  SystemRandom random_;
  SdlMessageBox messages_;
  RealLibraryRegistry libraries_;
};
