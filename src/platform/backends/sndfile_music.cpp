// Streamed music: a buffer queue kept full from the decoder, rewinding at the end of the track.
#include "platform/backends/sndfile_music.h"

#include <AL/alext.h>

#include <algorithm>

#include "core/files.h"

namespace {

constexpr int kMusicOutputRate = 44100;

bool NoAlError() { return alGetError() == AL_NO_ERROR; }

// The samples that many frames of the track hold, one a channel.
size_t Samples(const SF_INFO& info, int32_t frames) {
  return static_cast<size_t>(frames) * static_cast<size_t>(info.channels);
}

}  // namespace

SndfileMusicPlayer::~SndfileMusicPlayer() { StopTrack(); }

bool SndfileMusicPlayer::StartTrack(const std::string& path, float volume, int16_t /*flag*/) {
  StopTrack();
  const std::filesystem::path native = GamePath(path);
  if (!FileReadable(native) || !Attach()) return false;
  file_ = sf_open(native.c_str(), SFM_READ, &info_);
  // OpenAL streams mono or stereo; music is never anything else.
  if (file_ == nullptr || info_.channels < 1 || info_.channels > 2 || info_.samplerate < kBuffersPerSecond) {
    StopTrack();
    return false;
  }
  alGetError();
  alGenSources(1, &source_);
  if (!NoAlError()) source_ = 0;
  if (source_ != 0) alGenBuffers(kBuffers, buffers_.data());
  if (source_ == 0 || !NoAlError()) {
    buffers_ = {};
    StopTrack();
    return false;
  }
  const bool queued = std::all_of(buffers_.begin(), buffers_.end(), [this](ALuint b) { return Queue(b); });
  alSourcef(source_, AL_GAIN, volume);
  alSourcePlay(source_);
  if (!queued || !NoAlError()) {
    StopTrack();
    return false;
  }
  return true;
}

bool SndfileMusicPlayer::StopTrack() {
  if (context_ != nullptr && context_->MakeCurrent()) {
    // Deleting the source first releases its queue, so the buffers can go too.
    if (source_ != 0) alDeleteSources(1, &source_);
    for (ALuint buffer : buffers_) {
      if (buffer != 0) alDeleteBuffers(1, &buffer);
    }
  }
  source_ = 0;
  buffers_ = {};
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
  return true;
}

bool SndfileMusicPlayer::SetTrackVolume(float volume) {
  if (source_ == 0 || !context_->MakeCurrent()) return false;
  alGetError();
  alSourcef(source_, AL_GAIN, volume);
  return NoAlError();
}

bool SndfileMusicPlayer::UpdateStream() {
  if (source_ == 0 || !context_->MakeCurrent()) return false;
  alGetError();
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (!Queue(buffer)) return false;
  }
  // A queue that ran dry (a very long frame) has stopped the source: carry on where it was.
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
  return NoAlError();
}

// The device the effects opened, else the one this player opened before, else the default device.
bool SndfileMusicPlayer::Attach() {
  std::shared_ptr<OpenAlSession> session = OpenAlSession::Latest();
  if (context_ != nullptr && (session == nullptr || context_->Session() == session)) {
    return context_->MakeCurrent();
  }
  if (session == nullptr) session = OpenAlSession::Open("", kMusicOutputRate);
  context_ = OpenAlContext::Create(std::move(session));
  return context_ != nullptr && context_->MakeCurrent();
}

bool SndfileMusicPlayer::Queue(ALuint buffer) {
  const int32_t frames = ReadLooping(info_.samplerate / kBuffersPerSecond);
  if (frames == 0) return false;
  const ALenum format = info_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(buffer, format, chunk_.data(), static_cast<ALsizei>(Samples(info_, frames) * sizeof(float)),
               info_.samplerate);
  alSourceQueueBuffers(source_, 1, &buffer);
  return NoAlError();
}

// Fills chunk_ with up to the given frames, going back to the start of the track at its end; 0
// when the track yields nothing even from its start.
int32_t SndfileMusicPlayer::ReadLooping(int32_t frames) {
  chunk_.resize(Samples(info_, frames));
  int32_t filled = 0;
  bool rewound = false;
  while (filled < frames) {
    const sf_count_t got = sf_readf_float(file_, chunk_.data() + Samples(info_, filled), frames - filled);
    if (got > 0) {
      filled += static_cast<int32_t>(got);
      rewound = false;
    } else if (rewound || sf_seek(file_, 0, SEEK_SET) < 0) {
      break;
    } else {
      rewound = true;
    }
  }
  return filled;
}
