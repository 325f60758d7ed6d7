// The screens' shared state: notice line, transitions, dialogue box, hovers, lists and shake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/screen_records.h"

struct ScreenState {
  std::string NoticeText;
  int16_t NoticeShown = 0;
  int16_t NoticeDuration = 0;  // 0: a hover hint shown until replaced
  int32_t NoticeStart = 0;
  int32_t NoticeColour = 0;

  int16_t TransitionActive = 0;
  uint8_t TransitionKind = 0;  // 3 while the party falls into a level
  int16_t DialogueBoxShown = 0;
  int16_t TypingSaveName = 0;
  int16_t SceneImage = -1;
  int16_t HoveredSlot = -1;
  float SpellZoom = -1.0f;

  int16_t ViewOffsetX = 0;
  int16_t ViewOffsetY = 0;
  int32_t ShakeStartTick = -1;

  int16_t DiaryLinesUpper = -1;
  int16_t DiaryShown = -1;
  int16_t MagicScreenSparksUpper = -1;
  int16_t SaveListUpper = -1;
  std::vector<RECT> MarkerRects = std::vector<RECT>(1);
};
