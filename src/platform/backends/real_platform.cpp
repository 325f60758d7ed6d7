// Wiring of the real devices into the Platform the game calls.
#include "platform/backends/real_platform.h"

RealPlatform::RealPlatform() : window_(session_), graphics_(session_), messages_(session_) {}

Platform RealPlatform::Devices() {
  return Platform{&graphics_, &audio_,  &decoder_,  &music_,    &window_,
                  &clock_,    &random_, &messages_, &libraries_};
}
