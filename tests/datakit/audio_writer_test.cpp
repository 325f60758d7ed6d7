// Sound fixtures: a decoder reads back what datakit wrote, in the form the game's devices expect.
#include "datakit/audio_writer.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "support/fake_platform.h"

using namespace datakit;

namespace {

// Writes generated tones and melodies as WAV and MP3 files into a temporary folder, then decodes
// them with libsndfile and compares header and samples with what went in. The WAV check goes
// sample by sample, while the lossy MP3 is held only to its format, rate, rough length and
// loudness.
struct ReadBack {
  SF_INFO info{};
  std::vector<float> samples;
};

ReadBack Read(const std::filesystem::path& file) {
  ReadBack r;
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &r.info);
  if (!in) {
    // Without a handle, libsndfile reports the last failed open through a null argument. The empty
    // result then goes back to the caller, whose own checks fail too.
    ADD_FAILURE() << "cannot read " << file << ": " << sf_strerror(nullptr);
    return r;
  }
  r.samples.resize(static_cast<size_t>(r.info.frames * r.info.channels));
  // The header's frame count can be more than the decoder delivers, so the buffer shrinks to what
  // was read.
  r.samples.resize(static_cast<size_t>(sf_readf_float(in, r.samples.data(), r.info.frames)));
  sf_close(in);
  return r;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace

TEST(Tone, LastsItsLengthAndStartsAndEndsInSilence) {
  const std::vector<float> tone = Tone(440, 300);
  // 300 ms at 44100 samples a second.
  ASSERT_EQ(tone.size(), 13230u);
  EXPECT_EQ(tone.front(), 0.0f);
  EXPECT_NEAR(tone.back(), 0.0f, 1e-6);
  EXPECT_NEAR(Peak(tone), 0.5f, 0.01f);
}

TEST(WavWriter, WritesMono16BitPcmAt44100) {
  TempAppPath app;
  const std::vector<float> tone = Tone(440, 300);
  WriteWav(app.Native("data\\gui_butt.wav"), tone);
  const ReadBack r = Read(app.Native("data\\gui_butt.wav"));
  EXPECT_EQ(r.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EXPECT_EQ(r.info.samplerate, 44100);
  EXPECT_EQ(r.info.channels, 1);
  ASSERT_EQ(r.samples.size(), tone.size());
  // The tolerance is one step of a 16-bit sample.
  for (size_t i = 0; i < tone.size(); i += 997) EXPECT_NEAR(r.samples[i], tone[i], 1.0 / 32768) << i;
  EXPECT_THROW(WriteWav(app.Native("data\\empty.wav"), {}), std::invalid_argument);
}

TEST(Mp3Writer, WritesAnMpegLayer3TrackOfAboutItsLength) {
  TempAppPath app;
  WriteMp3(app.Native("data\\intro.mp3"), Melody(kDefaultNotes, kDefaultNoteMilliseconds, 2.0));
  const ReadBack r = Read(app.Native("data\\intro.mp3"));
  EXPECT_EQ(r.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_MPEG);
  EXPECT_EQ(r.info.samplerate, 44100);
  // MP3 holds whole frames and padding, so 88200 samples may be off by 2205.
  EXPECT_NEAR(static_cast<double>(r.samples.size()), 2.0 * 44100, 0.05 * 44100);
  EXPECT_GT(Peak(r.samples), 0.3f);
}
