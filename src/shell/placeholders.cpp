// Do-nothing stand-ins for the shell procedures that are not built yet; each goes when its unit lands.
#include "shell/hotspot_rects.h"
#include "shell/keyboard_input.h"
#include "shell/mouse_input.h"
#include "shell/music.h"
#include "shell/sound_effects.h"

void InitHotspotRects() {}
void Form1_KeyDown(int16_t, int16_t) {}
void Form1_KeyPress(int16_t) {}
void Form1_MouseDown(int16_t, int16_t, float, float) {}
void Form1_MouseMove(int16_t, int16_t, float, float) {}
void Form1_MouseUp(int16_t, int16_t, float, float) {}
void PlayMusic(const std::string&, int16_t) {}
void UpdateMusicFade() {}
void StopMusic(int16_t) {}
void ClearAmbientSounds(int16_t) {}
void RestartAmbientSounds() {}
void PlaySound(const std::string&, int16_t) {}
void PlaySoundAtCell(int16_t, const std::string&, int16_t, int16_t, int16_t, int16_t) {}
void StopAmbientSounds() {}
void PlayMissSound(int16_t) {}
void PlayMissileHitSound(int16_t, int16_t) {}
