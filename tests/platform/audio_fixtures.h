// Sound files made at test time, measurements of a rendered stereo mix, and a scratch folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

constexpr int kMixRate = 44100;

// A sine tone in a libsndfile format (SF_FORMAT_...), one amplitude per channel.
bool WriteTone(const std::filesystem::path& path, int format, double frequency, double seconds,
               const std::vector<float>& amplitudes);
bool WriteBytes(const std::filesystem::path& path, const std::string& bytes);

struct StereoLevel {
  double left = 0.0;
  double right = 0.0;
};
// Root mean square of each channel of interleaved stereo frames, from frame `first` on.
StereoLevel Rms(const std::vector<float>& stereo, size_t first = 0);
// Frequency of the tone in one channel (0 left, 1 right) from its rising zero crossings; 0 when
// there are fewer than two.
double ToneFrequency(const std::vector<float>& stereo, int channel);
