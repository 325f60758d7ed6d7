// The party-wide timed effects and the powers worn items grant: one record that the running game
// and a saved game both hold, so that copying one into the other cannot leave a field behind.
#pragma once

#include <cstdint>

struct PartyEffects {
  // Durations in milliseconds, -1 when not running; each start is a tick-count moment.
  int32_t PartyInvisibleTime = -1;
  int32_t PartyInvisibleStart = 0;
  int32_t MapRevealTime = -1;
  int32_t MapRevealStart = 0;
  int32_t MonsterSenseTime = -1;
  int32_t MonsterSenseStart = 0;
  int32_t LightEffectTime = -1;
  int32_t LightEffectStart = 0;

  // Set while a worn item grants them: monsters' awareness, seeing invisible monsters, turning
  // missiles back.
  int16_t AwarenessItemFlag = 0;
  int16_t SeeInvisible = 0;
  int16_t ReflectMissiles = 0;
};
