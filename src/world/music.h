// Music: one track at a time, with fades counted in frames.
#pragma once

#include <cstdint>
#include <string>

// Path is the track's full game path; Crossfade 0 starts at once.
void PlayMusic(const std::string& Path, int16_t Crossfade);
// Steps the running fade; once a frame while music is on.
void UpdateMusicFade();
// Fade 0 stops at once; any other value fades out.
void StopMusic(int16_t Fade);
// The game path of a track of data\music.
std::string MusicPath(const std::string& track);
// Back to the level's own track, or silence when the level has none.
void ResumeLevelMusic();
