// One music track at a time, with fades counted in frames.
#include "world/music.h"

#include "core/byte_text.h"
#include "core/files.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

enum FadeState : uint8_t { kNoFade = 0, kFadingIn = 1, kFadingOut = 2 };

// Per frame; the level is kept as a float after each step, which fixes the fades' frame counts.
constexpr double kFadeInStep = 0.08;
constexpr double kFadeOutStep = 0.01;

MusicPlayer& Player() { return *platform().Music; }

// The track fading out is asked for again: it comes back instead of giving way to another.
void FadeBackIn(int16_t Crossfade) {
  ShellState& s = g.shell;
  s.NextMusic.clear();
  if (Crossfade != 0) {
    s.MusicFadeState = kFadingIn;
    return;
  }
  s.MusicFadeState = kNoFade;
  s.MusicFadeLevel = s.MusVolume;
  Player().SetTrackVolume(s.MusVolume);
}

void StepFadeIn() {
  ShellState& s = g.shell;
  s.MusicFadeLevel = static_cast<float>(s.MusicFadeLevel + kFadeInStep);
  if (s.MusicFadeLevel >= s.MusVolume) {
    s.MusicFadeLevel = s.MusVolume;
    s.MusicFadeState = kNoFade;
  }
  Player().SetTrackVolume(s.MusicFadeLevel);
}

void StepFadeOut() {
  ShellState& s = g.shell;
  s.MusicFadeLevel = static_cast<float>(s.MusicFadeLevel - kFadeOutStep);
  if (s.MusicFadeLevel <= 0) {
    s.MusicFadeLevel = 0;
    s.MusicFadeState = kNoFade;
    s.CurrentMusic.clear();
    Player().StopTrack();
    if (!s.NextMusic.empty()) PlayMusic(s.NextMusic, -1);
    s.NextMusic.clear();
  }
  Player().SetTrackVolume(s.MusicFadeLevel);
}

}  // namespace

void PlayMusic(const std::string& Path, int16_t Crossfade) {
  ShellState& s = g.shell;
  if (s.MusicOn == 0) return;
  if (Path.empty()) {
    // No track: whatever was to follow the fade-out is dropped with it.
    s.NextMusic.clear();
    StopMusic(-1);
    return;
  }
  if (FileExists(Path) == 0) return;
  if (EqualsNoCase(Path, s.CurrentMusic)) {
    if (s.MusicFadeState == kFadingOut) FadeBackIn(Crossfade);
    return;
  }
  if (!s.CurrentMusic.empty()) {
    if (Crossfade != 0) {
      s.NextMusic = Path;
      StopMusic(-1);
    } else {
      // A running fade goes on, acting on the new track.
      s.CurrentMusic = Path;
      Player().StopTrack();
      Player().StartTrack(Path, s.MusVolume, -1);
    }
    return;
  }
  s.CurrentMusic = Path;
  if (Crossfade == 0) {
    Player().StartTrack(Path, s.MusVolume, -1);
    return;
  }
  s.MusicFadeState = kFadingIn;
  s.MusicFadeLevel = 0;
  Player().StartTrack(Path, 0.0f, -1);
}

void StopMusic(int16_t Fade) {
  ShellState& s = g.shell;
  if (s.MusicOn == 0) return;
  if (Fade != 0) {
    // Always from the full music volume, even when a fade-in has not got there yet.
    s.MusicFadeState = kFadingOut;
    s.MusicFadeLevel = s.MusVolume;
    return;
  }
  s.NextMusic.clear();
  s.CurrentMusic.clear();
  Player().StopTrack();
}

void UpdateMusicFade() {
  if (g.shell.MusicOn == 0) return;
  switch (g.shell.MusicFadeState) {
    case kFadingIn:
      StepFadeIn();
      break;
    case kFadingOut:
      StepFadeOut();
      break;
    default:
      break;
  }
}

std::string MusicPath(const std::string& track) { return g.shell.AppPath + "\\data\\music\\" + track; }

void ResumeLevelMusic() {
  if (g.shell.LevelMusic.empty()) {
    StopMusic(-1);
  } else {
    PlayMusic(MusicPath(g.shell.LevelMusic), -1);
  }
}
