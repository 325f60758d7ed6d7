// OpenAL Soft sound effects: mono buffers placed left to right, handles freed by the game or by
// the sound itself.
#include "platform/backends/openal_audio.h"

#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/files.h"

namespace {

struct MonoSamples {
  std::vector<float> samples;
  int rate = 0;
};

// Averages the channels of each frame: OpenAL pans only mono buffers, and every effect must follow
// the pan the game asks for.
void AppendMono(const std::vector<float>& frames, sf_count_t count, int channels, std::vector<float>& mono) {
  for (sf_count_t f = 0; f < count; ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += frames[static_cast<size_t>(f * channels + c)];
    mono.push_back(sum / static_cast<float>(channels));
  }
}

std::optional<MonoSamples> ReadMono(const std::filesystem::path& path) {
  if (!FileReadable(path)) return std::nullopt;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return std::nullopt;
  MonoSamples result;
  result.rate = info.samplerate;
  // An AL buffer's size is an int: a longer sound cannot be loaded.
  const size_t maxSamples = static_cast<size_t>(std::numeric_limits<ALsizei>::max()) / sizeof(float);
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames * info.channels));
  // Read until the data ends rather than trusting the header: a cut-off file holds fewer frames.
  sf_count_t got = 0;
  while (result.samples.size() <= maxSamples &&
         (got = sf_readf_float(file, chunk.data(), kChunkFrames)) > 0) {
    AppendMono(chunk, got, info.channels, result.samples);
  }
  sf_close(file);
  if (result.samples.empty() || result.samples.size() > maxSamples) return std::nullopt;
  return result;
}

void Delete(ALuint source, ALuint buffer) {
  if (source != 0) alDeleteSources(1, &source);
  if (buffer != 0) alDeleteBuffers(1, &buffer);
}

// A pan from -1 (left) to 1 (right) as a point on the unit circle in front of the listener, so
// the distance, and with it the gain, does not change with the pan.
void PlaceAtPan(ALuint source, float pan) {
  const float x = std::clamp(pan, -1.0f, 1.0f);
  alSource3f(source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

bool NoAlError() { return alGetError() == AL_NO_ERROR; }

// Fills in the buffer and source names as they are made, so a failure can delete what exists.
bool CreateSource(const MonoSamples& mono, bool startNow, ALuint& buffer, ALuint& source) {
  alGetError();
  alGenBuffers(1, &buffer);
  if (!NoAlError()) return false;
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, mono.samples.data(),
               static_cast<ALsizei>(mono.samples.size() * sizeof(float)), mono.rate);
  if (!NoAlError()) return false;
  alGenSources(1, &source);
  if (!NoAlError()) return false;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  PlaceAtPan(source, 0.0f);
  if (startNow) alSourcePlay(source);
  return NoAlError();
}

}  // namespace

OpenAlAudioDevice::~OpenAlAudioDevice() { CloseAudio(); }

bool OpenAlAudioDevice::OpenAudio(int16_t device, int32_t /*window*/, int32_t sampleRate, uint8_t /*bits*/) {
  // The output's sample format is the driver's choice; OpenAL mixes in floating point anyway.
  const std::vector<std::string> names = OpenAlSession::DeviceNames();
  if (device < 0 || static_cast<size_t>(device) >= names.size()) return false;
  return Open(OpenAlSession::Open(names[static_cast<size_t>(device)], sampleRate));
}

bool OpenAlAudioDevice::OpenLoopback(int sampleRate) { return Open(OpenAlSession::OpenLoopback(sampleRate)); }

bool OpenAlAudioDevice::Open(std::shared_ptr<OpenAlSession> session) {
  CloseAudio();
  context_ = OpenAlContext::Create(std::move(session));
  return context_ != nullptr;
}

bool OpenAlAudioDevice::CloseAudio() {
  if (!Current()) return false;
  for (auto it = sounds_.begin(); it != sounds_.end();) it = Release(it);
  context_.reset();
  return true;
}

bool OpenAlAudioDevice::RenderLoopback(std::vector<float>& stereoFrames, int frames) {
  return context_ != nullptr && context_->Session()->Render(stereoFrames, frames);
}

int16_t OpenAlAudioDevice::ListAudioDevices(std::vector<std::string>& names) {
  names = OpenAlSession::DeviceNames();
  return names.empty() ? 0 : -1;
}

bool OpenAlAudioDevice::SetMasterVolume(float volume) {
  if (!Current()) return false;
  alGetError();
  alListenerf(AL_GAIN, volume);
  return NoAlError();
}

int16_t OpenAlAudioDevice::LoadSound(const std::string& path, int16_t flag1, int16_t /*flag2*/,
                                     int16_t flag3) {
  if (!Current()) return -1;
  FreeFinished();
  const int16_t handle = UnusedHandle();
  if (handle < 0) return -1;
  const std::optional<MonoSamples> mono = ReadMono(GamePath(path));
  if (!mono) return -1;

  Sound sound;
  sound.freeWhenDone = flag3 == -1;
  if (!CreateSource(*mono, flag1 == -1, sound.buffer, sound.source)) {
    Delete(sound.source, sound.buffer);
    return -1;
  }
  sounds_.emplace(handle, sound);
  return handle;
}

bool OpenAlAudioDevice::SetSoundParam(int16_t sound, SoundParam parameter, float value) {
  Sound* s = Find(sound);
  if (s == nullptr) return false;
  alGetError();
  switch (parameter) {
    case kSoundParamExtra:  // the game always gives it 0; it has no effect here
      return true;
    case kSoundParamVolume:
      alSourcef(s->source, AL_GAIN, value);
      break;
    case kSoundParamPan:
      PlaceAtPan(s->source, value);
      break;
    case kSoundParamPitch:
      alSourcef(s->source, AL_PITCH, value);
      break;
    default:
      return false;
  }
  return NoAlError();
}

bool OpenAlAudioDevice::StartSound(int16_t sound, int16_t looping, int16_t /*flag*/) {
  Sound* s = Find(sound);
  if (s == nullptr) return false;
  alGetError();
  alSourcei(s->source, AL_LOOPING, looping != 0 ? AL_TRUE : AL_FALSE);
  alSourceRewind(s->source);
  alSourcePlay(s->source);
  return NoAlError();
}

bool OpenAlAudioDevice::StopSound(int16_t sound) {
  Sound* s = Find(sound);
  if (s == nullptr) return false;
  alGetError();
  alSourceStop(s->source);
  return NoAlError();
}

bool OpenAlAudioDevice::StopAllSounds(int16_t /*flag*/) {
  if (!Current()) return false;
  alGetError();
  for (const auto& [handle, sound] : sounds_) alSourceStop(sound.source);
  return NoAlError();
}

bool OpenAlAudioDevice::FreeSound(int16_t sound) {
  if (Find(sound) == nullptr) return false;
  Release(sounds_.find(sound));
  return true;
}

// Only sounds to be freed once played need the effects' context. Without any, the context that is
// current (the music's, which streams every frame) stays so, and a frame does not switch twice.
bool OpenAlAudioDevice::UpdateAudio() {
  if (context_ == nullptr) return false;
  if (std::none_of(sounds_.begin(), sounds_.end(), [](const auto& s) { return s.second.freeWhenDone; }))
    return true;
  if (!Current()) return false;
  FreeFinished();
  return true;
}

bool OpenAlAudioDevice::Current() { return context_ != nullptr && context_->MakeCurrent(); }

OpenAlAudioDevice::Sound* OpenAlAudioDevice::Find(int16_t handle) {
  if (!Current()) return nullptr;
  const auto it = sounds_.find(handle);
  return it == sounds_.end() ? nullptr : &it->second;
}

int16_t OpenAlAudioDevice::UnusedHandle() {
  for (int32_t tried = 0; tried <= std::numeric_limits<int16_t>::max(); ++tried) {
    const int16_t candidate = nextHandle_;
    nextHandle_ =
        candidate == std::numeric_limits<int16_t>::max() ? int16_t{0} : static_cast<int16_t>(candidate + 1);
    if (!sounds_.contains(candidate)) return candidate;
  }
  return -1;
}

// A source that has never been started is in its initial state, not stopped, so a one-shot
// effect is never freed before it has played.
void OpenAlAudioDevice::FreeFinished() {
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    ALint state = AL_INITIAL;
    if (it->second.freeWhenDone) alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    it = state == AL_STOPPED ? Release(it) : std::next(it);
  }
}

OpenAlAudioDevice::Sounds::iterator OpenAlAudioDevice::Release(Sounds::iterator sound) {
  Delete(sound->second.source, sound->second.buffer);
  return sounds_.erase(sound);
}
