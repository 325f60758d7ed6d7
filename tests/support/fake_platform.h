// The fixtures most tests start from: every device and service as a double, installed as the
// platform, and a throw-away program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_system.h"
#include "support/recording_audio.h"
#include "support/recording_graphics.h"

// Installs its doubles on construction and an empty platform on destruction, so no test reaches
// another test's devices.
struct FakePlatform {
  FakePlatform();
  ~FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  RecordingGraphicsDevice graphics;
  RecordingAudioDevice audio;
  FakeFileDecoder decoder;
  RecordingMusicPlayer music;
  FakeWindow window;
  SettableClock clock;
  ScriptedRandom random;
  MessageBoxRecorder messages;
  FakeLibraryRegistry libraries;
};

// A program folder of its own under /tmp holding an empty "data" folder, removed with everything in
// it on destruction. Relative paths are written as the game writes them ("data\font\fontm.bin"; a
// leading backslash is allowed) and are not matched without regard to case, so a test sees the
// names the code under test really used.
class TempAppPath {
 public:
  TempAppPath();
  ~TempAppPath();
  TempAppPath(const TempAppPath&) = delete;
  TempAppPath& operator=(const TempAppPath&) = delete;

  // The folder as the game's AppPath: native, without a trailing separator.
  const std::string& Path() const { return path_; }
  std::filesystem::path Native(std::string_view relative) const;

  // Creates the missing folders on the way; a failed write fails the test.
  void Write(std::string_view relative, const std::vector<uint8_t>& bytes) const;
  void WriteText(std::string_view relative, std::string_view text) const;
  void MakeFolder(std::string_view relative) const;
  // The whole file; a missing file fails the test and reads as empty.
  std::vector<uint8_t> Read(std::string_view relative) const;
  std::string ReadText(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::string path_;
};
