// Sounds (.wav: mono, 16-bit PCM, 44100 Hz) and music tracks (.mp3, MPEG layer III) made of plain
// tones, so the demo and the tests have something audible and decodable.
#pragma once

#include <filesystem>
#include <vector>

namespace datakit {

inline constexpr int kSampleRate = 44100;
// C major arpeggio, a quarter of a second per note: the tune of tracks that name none.
inline const std::vector<double> kDefaultNotes{262, 330, 392, 523};
inline constexpr int kDefaultNoteMilliseconds = 250;

// A sine tone with short fades at both ends, so it starts and stops without a click.
std::vector<float> Tone(double frequency, int milliseconds);
// The notes one after another, each noteMilliseconds long and dying away, repeated to fill the
// given length.
std::vector<float> Melody(const std::vector<double>& notes, int noteMilliseconds, double seconds);

// Both throw when the file cannot be written or the samples are empty.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples);
void WriteMp3(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace datakit
