// Tone synthesis and sound-file writing through libsndfile.
#include "datakit/audio_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/numeric.h"

namespace datakit {

// Builds mono sine samples in memory and writes them to sound files through libsndfile. Tone and
// Melody turn a length into a sample count and fill a vector that peaks at half of full scale;
// WriteWav and WriteMp3 hand such a vector to Write and differ only in the format they ask for.
static constexpr double kLoudness = 0.5;
static constexpr double kFadeSeconds = 0.005;

static size_t SampleCount(double seconds) { return RoundHalfEven<size_t>(seconds * kSampleRate); }

std::vector<float> Tone(double frequency, int milliseconds) {
  const size_t count = SampleCount(milliseconds / 1000.0);
  const double fade = kFadeSeconds * kSampleRate;
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i) {
    // The gain is 0 at the first and last sample and reaches 1 after 220.5 samples. The smaller
    // ramp wins, so a very short tone never gets to full loudness.
    const double edge = std::min({1.0, i / fade, (count - 1 - i) / fade});
    samples[i] =
        static_cast<float>(kLoudness * edge * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate));
  }
  return samples;
}

std::vector<float> Melody(const std::vector<double>& notes, int noteMilliseconds, double seconds) {
  // Either case would lead to a remainder by zero below. One millisecond already gives 44 samples.
  if (notes.empty() || noteMilliseconds <= 0)
    throw std::invalid_argument("a melody needs notes and a note length");
  const size_t count = SampleCount(seconds);
  const size_t noteLength = SampleCount(noteMilliseconds / 1000.0);
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t inNote = i % noteLength;
    const double frequency = notes[(i / noteLength) % notes.size()];
    // Falls from 1 to about 0.05 (e to the power -3) over each note.
    const double decay = std::exp(-3.0 * inNote / noteLength);
    const double attack = std::min(1.0, inNote / (kFadeSeconds * kSampleRate));
    samples[i] = static_cast<float>(kLoudness * attack * decay *
                                    std::sin(2 * std::numbers::pi * frequency * i / kSampleRate));
  }
  return samples;
}

static void Write(const std::filesystem::path& file, const std::vector<float>& samples, int format) {
  // Checked before opening, so an empty vector does not touch an existing file.
  if (samples.empty()) throw std::invalid_argument("no samples to write to " + file.string());
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
  const auto written = sf_write_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
  // Closed before the check, so the handle is released even when the write fell short.
  const bool closed = sf_close(out) == 0;
  if (written != static_cast<sf_count_t>(samples.size()) || !closed) {
    throw std::runtime_error("cannot write all of " + file.string());
  }
}

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
  Write(file, samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

void WriteMp3(const std::filesystem::path& file, const std::vector<float>& samples) {
  Write(file, samples, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

}  // namespace datakit
