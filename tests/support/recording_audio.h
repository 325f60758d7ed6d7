// Recording doubles of the sound, music and decoder devices: they play nothing, record every call
// and fail where a test says.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "support/recorded_call.h"

// Sound handles are 0, 1, 2, ... in load order; a load that a test made fail returns -1.
class RecordingAudioDevice : public AudioDevice, public CallRecorder {
 public:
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

  // The names ListAudioDevices reports (one device at first).
  void SetDevices(std::vector<std::string> names) { devices_ = std::move(names); }
  std::string SoundName(int16_t sound) const { return sounds_.Name(sound); }
  // The file names of the sounds loaded and not yet freed, in handle order.
  std::vector<std::string> LiveSounds() const { return sounds_.Live(); }
  HandleTable& Sounds() { return sounds_; }

 private:
  CallArg Sound(int16_t sound) const { return CallArg::Handle(sound, sounds_.Name(sound)); }

  HandleTable sounds_;
  std::vector<std::string> devices_{"Recorded Output"};
};

// A track that a test made fail to load is not started.
class RecordingMusicPlayer : public MusicPlayer, public CallRecorder {
 public:
  bool StartTrack(const std::string& path, float volume, int16_t flag) override;
  bool StopTrack() override;
  bool SetTrackVolume(float volume) override;
  bool UpdateStream() override;
};

// Records its calls and hands DecodeFile to a function the test plugs in, for example the real
// decoder of the backends; without one every decode fails.
class FakeFileDecoder : public FileDecoder, public CallRecorder {
 public:
  using DecodeFunction = std::function<bool(const std::string& packedPath, const std::string& plainPath)>;

  bool OpenDecoder(uint8_t mode) override;
  bool CloseDecoder() override;
  bool DecodeFile(const std::string& packedPath, const std::string& plainPath) override;

  void SetDecode(DecodeFunction decode) { decode_ = std::move(decode); }

 private:
  DecodeFunction decode_;
};
