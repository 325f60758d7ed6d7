// Test fixtures for the sound, music and decoder backends.
#include "platform/audio_fixtures.h"

#include <sndfile.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

// Makes the sound files that the audio tests play and measures what comes out of the mix.
// ScratchFolder holds the files and removes them when it goes; WriteTone and WriteBytes fill it
// with valid and broken input. Rms and ToneFrequency then take an interleaved stereo mix, two
// floats to a frame, and turn it into a loudness for each channel or a pitch.
ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmorath-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The overload with an error code keeps a failed removal from throwing out of a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename());
  // The order of a directory listing is unspecified; sorting lets tests compare it with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteTone(const std::filesystem::path& path, int format, double frequency, double seconds,
               const std::vector<float>& amplitudes) {
  SF_INFO info{};
  info.samplerate = kMixRate;
  info.channels = static_cast<int>(amplitudes.size());
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  // Rounds down: 0.001 s gives 44 frames, and 0 s gives a file with a header and no sound.
  const auto frames = static_cast<sf_count_t>(seconds * kMixRate);
  std::vector<float> samples;
  for (sf_count_t f = 0; f < frames; ++f) {
    const double wave = std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(f) / kMixRate);
    for (float amplitude : amplitudes) samples.push_back(static_cast<float>(amplitude * wave));
  }
  const bool written = sf_writef_float(file, samples.data(), frames) == frames;
  // Closing comes first in the condition, so the file is closed even after a short write.
  return sf_close(file) == 0 && written;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

StereoLevel Rms(const std::vector<float>& stereo, size_t first) {
  double left = 0.0, right = 0.0;
  const size_t frames = stereo.size() / 2;
  for (size_t f = first; f < frames; ++f) {
    left += stereo[2 * f] * stereo[2 * f];
    right += stereo[2 * f + 1] * stereo[2 * f + 1];
  }
  // Stays at least 1, so a start at or past the end gives silence and no division by zero.
  const double count = static_cast<double>(std::max<size_t>(frames - std::min(first, frames), 1));
  return {std::sqrt(left / count), std::sqrt(right / count)};
}

double ToneFrequency(const std::vector<float>& stereo, int channel) {
  long firstCrossing = -1, lastCrossing = -1, crossings = 0;
  const long frames = static_cast<long>(stereo.size() / 2);
  for (long f = 1; f < frames; ++f) {
    if (stereo[2 * (f - 1) + channel] < 0.0f && stereo[2 * f + channel] >= 0.0f) {
      if (firstCrossing < 0) firstCrossing = f;
      lastCrossing = f;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  // Crossings enclose one period fewer than their number: at frames 100, 200 and 300 they give 2 *
  // 44100 / 200 = 441 Hz.
  return static_cast<double>(crossings - 1) * kMixRate / static_cast<double>(lastCrossing - firstCrossing);
}
