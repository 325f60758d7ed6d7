// The music player: a track decoded by libsndfile and streamed, looping, through an OpenAL queue.
#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/openal_session.h"
#include "platform/devices.h"

// The music plays on the device the sound effects opened, on a context of its own so the effects'
// master volume leaves it alone. With sound effects off it opens the default device itself. A test
// opens a loopback device (OpenAlSession::OpenLoopback) first and the music plays there.
class SndfileMusicPlayer : public MusicPlayer {
 public:
  SndfileMusicPlayer() = default;
  SndfileMusicPlayer(const SndfileMusicPlayer&) = delete;
  SndfileMusicPlayer& operator=(const SndfileMusicPlayer&) = delete;
  ~SndfileMusicPlayer() override;

  bool StartTrack(const std::string& path, float volume, int16_t flag) override;
  bool StopTrack() override;
  bool SetTrackVolume(float volume) override;
  bool UpdateStream() override;

 private:
  // The queue holds about a second, far more than the time between two frames, so a slow frame
  // does not starve it.
  static constexpr int kBuffers = 4;
  static constexpr int kBuffersPerSecond = 4;

  bool Attach();
  bool Queue(ALuint buffer);
  int32_t ReadLooping(int32_t frames);

  std::unique_ptr<OpenAlContext> context_;
  SNDFILE* file_ = nullptr;
  SF_INFO info_{};
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  std::vector<float> chunk_;
};
