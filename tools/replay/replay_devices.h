// The real window and graphics device with the replay wrapped around them: scripted events are
// delivered before the real ones, chosen frames are saved as PNG files with their raw pixels beside
// them, and the display ends after
// the script's last frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/sdl_graphics.h"
#include "platform/devices.h"
#include "platform/system.h"
#include "repeatable_run.h"
#include "replay_script.h"

class ReplayGraphics : public GraphicsDevice {
 public:
  ReplayGraphics(SdlGraphicsDevice& real, const ReplayScript& script, std::filesystem::path captureFolder)
      : real_(real), script_(script), captureFolder_(std::move(captureFolder)) {}

  // Runs once, when the script has run out and the display is about to report its end: the state
  // the script played to, before the game's own ending (its emergency save) changes it.
  void OnScriptEnd(std::function<void()> hook) { onScriptEnd_ = std::move(hook); }
  // Frames ended so far.
  int Frames() const { return frames_; }
  int CapturesWritten() const { return capturesWritten_; }
  // When the first frame was shown; the epoch while none was.
  std::chrono::steady_clock::time_point FirstFrameShown() const { return firstFrameShown_; }

  bool OpenDisplay(int32_t window, int16_t flag, int16_t width, int16_t height, int32_t depthCode,
                   int16_t hardware, int32_t reserved) override {
    return real_.OpenDisplay(window, flag, width, height, depthCode, hardware, reserved);
  }
  bool BeginFrame() override { return real_.BeginFrame(); }
  bool EndFrame() override;
  int16_t IsDisplayAlive() override;
  int16_t LoadImage(const std::string& path, int32_t colourKey) override;
  void PrepareImages(const std::vector<ImageRequest>& requests) override { real_.PrepareImages(requests); }
  bool FreeImage(int16_t image) override { return real_.FreeImage(image); }
  bool FreeAllImages() override { return real_.FreeAllImages(); }
  bool CloseDisplay() override { return real_.CloseDisplay(); }
  bool DrawImage(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int32_t colour) override {
    return real_.DrawImage(image, x, y, scaleX, scaleY, colour);
  }
  bool DrawImageF(int16_t image, float x, float y, float scaleX, float scaleY, int32_t colour) override {
    return real_.DrawImageF(image, x, y, scaleX, scaleY, colour);
  }
  bool DrawImageCell(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                     int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) override {
    return real_.DrawImageCell(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, colour);
  }
  bool DrawImageCellF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t srcX, int16_t srcY,
                      int16_t srcWidth, int16_t srcHeight, int32_t colour) override {
    return real_.DrawImageCellF(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, colour);
  }
  bool DrawImageCellSized(int16_t image, int16_t x, int16_t y, int16_t width, int16_t height, int16_t srcX,
                          int16_t srcY, int16_t srcWidth, int16_t srcHeight, int32_t colour) override {
    return real_.DrawImageCellSized(image, x, y, width, height, srcX, srcY, srcWidth, srcHeight, colour);
  }
  bool DrawImageRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t pivotX,
                        int16_t pivotY, float angle, int32_t colour) override {
    return real_.DrawImageRotated(image, x, y, scaleX, scaleY, pivotX, pivotY, angle, colour);
  }
  bool DrawImageRotatedF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t pivotX,
                         int16_t pivotY, float angle, int32_t colour) override {
    return real_.DrawImageRotatedF(image, x, y, scaleX, scaleY, pivotX, pivotY, angle, colour);
  }
  bool DrawImageCellRotated(int16_t image, int16_t x, int16_t y, float scaleX, float scaleY, int16_t srcX,
                            int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t pivotX, int16_t pivotY,
                            float angle, int32_t colour) override {
    return real_.DrawImageCellRotated(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, pivotX,
                                      pivotY, angle, colour);
  }
  bool DrawImageCellRotatedF(int16_t image, float x, float y, float scaleX, float scaleY, int16_t srcX,
                             int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t pivotX,
                             int16_t pivotY, float angle, int32_t colour) override {
    return real_.DrawImageCellRotatedF(image, x, y, scaleX, scaleY, srcX, srcY, srcWidth, srcHeight, pivotX,
                                       pivotY, angle, colour);
  }
  int32_t MakeColourRgb(uint8_t red, uint8_t green, uint8_t blue) override {
    return real_.MakeColourRgb(red, green, blue);
  }
  int32_t MakeColourArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) override {
    return real_.MakeColourArgb(alpha, red, green, blue);
  }
  int32_t MakeColourFromAlpha(uint8_t alpha) override { return real_.MakeColourFromAlpha(alpha); }
  bool PresentRegion(int16_t srcX, int16_t srcY, int16_t srcWidth, int16_t srcHeight, int16_t dstX,
                     int16_t dstY, int16_t dstWidth, int16_t dstHeight) override {
    return real_.PresentRegion(srcX, srcY, srcWidth, srcHeight, dstX, dstY, dstWidth, dstHeight);
  }
  std::string GetInfoText(const std::string& word) override { return real_.GetInfoText(word); }

 private:
  SdlGraphicsDevice& real_;
  const ReplayScript& script_;
  std::function<void()> onScriptEnd_;
  std::filesystem::path captureFolder_;
  int frames_ = 0;
  int capturesWritten_ = 0;
  std::chrono::steady_clock::time_point firstFrameShown_{};
};

// The real sound device, noting every sound that would not load.
class ReplayAudio : public AudioDevice {
 public:
  explicit ReplayAudio(AudioDevice& real) : real_(real) {}

  bool OpenAudio(int16_t device, int32_t window, int32_t sampleRate, uint8_t bits) override {
    return real_.OpenAudio(device, window, sampleRate, bits);
  }
  bool CloseAudio() override { return real_.CloseAudio(); }
  int16_t ListAudioDevices(std::vector<std::string>& names) override { return real_.ListAudioDevices(names); }
  bool SetMasterVolume(float volume) override { return real_.SetMasterVolume(volume); }
  int16_t LoadSound(const std::string& path, int16_t flag1, int16_t flag2, int16_t flag3) override;
  bool SetSoundParam(int16_t sound, SoundParam parameter, float value) override {
    return real_.SetSoundParam(sound, parameter, value);
  }
  bool StartSound(int16_t sound, int16_t looping, int16_t flag) override {
    return real_.StartSound(sound, looping, flag);
  }
  bool StopSound(int16_t sound) override { return real_.StopSound(sound); }
  bool StopAllSounds(int16_t flag) override { return real_.StopAllSounds(flag); }
  bool FreeSound(int16_t sound) override { return real_.FreeSound(sound); }
  bool UpdateAudio() override { return real_.UpdateAudio(); }

 private:
  AudioDevice& real_;
};

// The real music player, noting every track that would not start.
class ReplayMusic : public MusicPlayer {
 public:
  explicit ReplayMusic(MusicPlayer& real) : real_(real) {}

  bool StartTrack(const std::string& path, float volume, int16_t flag) override;
  bool StopTrack() override { return real_.StopTrack(); }
  bool SetTrackVolume(float volume) override { return real_.SetTrackVolume(volume); }
  bool UpdateStream() override { return real_.UpdateStream(); }

 private:
  MusicPlayer& real_;
};

class ReplayWindow : public Window {
 public:
  // A stepped clock, when given, takes one step at every pump.
  ReplayWindow(Window& real, const ReplayScript& script, const ReplayGraphics& graphics,
               SteppedClock* clock = nullptr)
      : real_(real), script_(script), graphics_(graphics), clock_(clock) {}

  bool Create(const std::string& caption, int32_t x, int32_t y, int32_t width, int32_t height) override {
    return real_.Create(caption, x, y, width, height);
  }
  int32_t Handle() override { return real_.Handle(); }
  // The script's events for the coming frame go first, once; then whatever the real window has.
  void PumpEvents(WindowEvents& handlers) override;
  // On the stepped clock a wait is a sleep of its whole milliseconds, each followed by a pump (a
  // step of the clock); on the real one, the real window's wait.
  bool WaitForEvent(int32_t microseconds) override;
  void ShowCursor(bool show) override { real_.ShowCursor(show); }
  void SetCursorPos(int32_t x, int32_t y) override { real_.SetCursorPos(x, y); }
  void Destroy() override { real_.Destroy(); }

 private:
  Window& real_;
  const ReplayScript& script_;
  const ReplayGraphics& graphics_;
  SteppedClock* clock_;
  int deliveredFor_ = 0;
};
