// The recording sound, music and decoder devices.
#include "support/recording_audio.h"

using A = CallArg;

// Success depends solely on FailCalls, as in the other plain calls here; the values passed are
// logged but not examined.
bool RecordingAudioDevice::OpenAudio(int16_t device, int32_t window, int32_t sampleRate, uint8_t bits) {
  return Record("OpenAudio", {A::Int(device), A::Int(window), A::Int(sampleRate), A::Int(bits)});
}

bool RecordingAudioDevice::CloseAudio() { return Record("CloseAudio", {}); }

int16_t RecordingAudioDevice::ListAudioDevices(std::vector<std::string>& names) {
  // When the call is scripted to fail, names keeps what the caller had in it.
  if (!Record("ListAudioDevices", {})) return 0;
  names = devices_;
  // Here -1 means that devices were found and 0 that there are none, unlike LoadSound, where -1 is
  // the failure.
  return devices_.empty() ? int16_t{0} : int16_t{-1};
}

bool RecordingAudioDevice::SetMasterVolume(float volume) {
  return Record("SetMasterVolume", {A::Real(volume)});
}

int16_t RecordingAudioDevice::LoadSound(const std::string& path, int16_t flag1, int16_t flag2,
                                        int16_t flag3) {
  const std::string file = FileNameOf(path);
  const bool ok = Record("LoadSound", {A::Text(path), A::Int(flag1), A::Int(flag2), A::Int(flag3)}, file);
  // A handle is taken only on success, so failed loads leave no gap: a good, a failed and a good
  // load return 0, -1 and 1. The attempt is logged in each case, with the full path as argument
  // and the bare name as file.
  return ok && !FileFails(path) ? sounds_.Add(file) : int16_t{-1};
}

bool RecordingAudioDevice::SetSoundParam(int16_t sound, SoundParam parameter, float value) {
  // The name is looked up at the time of the call. An unknown handle is logged too and does not
  // make the call fail.
  return Record("SetSoundParam", {Sound(sound), A::Int(parameter), A::Real(value)}, sounds_.Name(sound));
}

bool RecordingAudioDevice::StartSound(int16_t sound, int16_t looping, int16_t flag) {
  return Record("StartSound", {Sound(sound), A::Int(looping), A::Int(flag)}, sounds_.Name(sound));
}

bool RecordingAudioDevice::StopSound(int16_t sound) {
  return Record("StopSound", {Sound(sound)}, sounds_.Name(sound));
}

// Stopping frees nothing, so LiveSounds stays the same.
bool RecordingAudioDevice::StopAllSounds(int16_t flag) { return Record("StopAllSounds", {A::Int(flag)}); }

bool RecordingAudioDevice::FreeSound(int16_t sound) {
  const bool ok = Record("FreeSound", {Sound(sound)}, sounds_.Name(sound));
  // A scripted failure keeps the sound live, so a test sees it in LiveSounds.
  if (ok) sounds_.Free(sound);
  return ok;
}

bool RecordingAudioDevice::UpdateAudio() { return Record("UpdateAudio", {}); }

bool RecordingMusicPlayer::StartTrack(const std::string& path, float volume, int16_t flag) {
  const bool ok = Record("StartTrack", {A::Text(path), A::Real(volume), A::Int(flag)}, FileNameOf(path));
  // Tracks have no handles. FailCalls("StartTrack") fails every track, FailLoading just the named
  // file.
  return ok && !FileFails(path);
}

bool RecordingMusicPlayer::StopTrack() { return Record("StopTrack", {}); }
bool RecordingMusicPlayer::SetTrackVolume(float volume) {
  return Record("SetTrackVolume", {A::Real(volume)});
}
bool RecordingMusicPlayer::UpdateStream() { return Record("UpdateStream", {}); }

bool FakeFileDecoder::OpenDecoder(uint8_t mode) { return Record("OpenDecoder", {A::Int(mode)}); }
bool FakeFileDecoder::CloseDecoder() { return Record("CloseDecoder", {}); }

bool FakeFileDecoder::DecodeFile(const std::string& packedPath, const std::string& plainPath) {
  const bool ok = Record("DecodeFile", {A::Text(packedPath), A::Text(plainPath)}, FileNameOf(packedPath));
  // The order matters: a scripted failure skips the plugged-in function, so it has no effects, and
  // decode_ is tested first because calling an empty std::function throws. Failures go by the
  // packed file's name, not the plain one's.
  return ok && !FileFails(packedPath) && decode_ && decode_(packedPath, plainPath);
}
