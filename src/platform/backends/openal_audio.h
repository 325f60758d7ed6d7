// The sound-effect device on OpenAL Soft: .wav files decoded by libsndfile into mono sources.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/openal_session.h"
#include "platform/devices.h"

// LoadSound's flags: the first -1 starts the sound at once; the third -1 frees the handle once the
// sound has stopped after playing, since the game keeps no handle of its one-shot effects.
class OpenAlAudioDevice : public AudioDevice {
 public:
  OpenAlAudioDevice() = default;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;
  ~OpenAlAudioDevice() override;

  bool OpenAudio(int16_t device, int32_t window, int32_t sampleRate, uint8_t bits) override;
  bool CloseAudio() override;
  int16_t ListAudioDevices(std::vector<std::string>& names) override;
  bool SetMasterVolume(float volume) override;
  int16_t LoadSound(const std::string& path, int16_t flag1, int16_t flag2, int16_t flag3) override;
  bool SetSoundParam(int16_t sound, SoundParam parameter, float value) override;
  bool StartSound(int16_t sound, int16_t looping, int16_t flag) override;
  bool StopSound(int16_t sound) override;
  bool StopAllSounds(int16_t flag) override;
  bool FreeSound(int16_t sound) override;
  bool UpdateAudio() override;

  // Opens on an output that mixes only when RenderLoopback asks, so tests can measure the mix.
  bool OpenLoopback(int sampleRate);
  // The next frames of the mix as interleaved left/right floats.
  bool RenderLoopback(std::vector<float>& stereoFrames, int frames);

 private:
  struct Sound {
    ALuint buffer = 0;
    ALuint source = 0;
    bool freeWhenDone = false;
  };
  using Sounds = std::map<int16_t, Sound>;

  bool Open(std::shared_ptr<OpenAlSession> session);
  // False when the device is not open; the AL calls that follow act on its context otherwise.
  bool Current();
  // The sound behind a handle, with the context current; nullptr when there is none.
  Sound* Find(int16_t handle);
  int16_t UnusedHandle();
  void FreeFinished();
  Sounds::iterator Release(Sounds::iterator sound);

  std::unique_ptr<OpenAlContext> context_;
  Sounds sounds_;
  // Handles go round the whole 16-bit range before one is reused, so a handle the game still holds
  // after its sound freed itself is unlikely to name another sound.
  int16_t nextHandle_ = 0;
};
