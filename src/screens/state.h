// The screens' shared state: notice line, transitions, dialogue box, hovers, lists and shake.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/hotspot_rects.h"
#include "shell/screen_records.h"
#include "spellcasting/particle.h"

// A dust mote of the map and diary pages: a one-pixel dot twinkling with the time plus Phase.
struct GlowDot {
  int16_t X = 0;
  float Phase = 0;  // seconds
  int16_t Y = 0;
};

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

  std::vector<std::string> DiaryLines;
  int16_t DiaryLinesUpper = -1;
  int16_t DiaryShown = -1;
  int16_t DiaryNewEntry = 0;  // -1 from an addition until the diary is next opened
  std::vector<Particle> MagicScreenSparks;
  int16_t MagicScreenSparksUpper = -1;
  std::vector<GlowDot> GlowDots;
  int16_t SaveListUpper = -1;
  std::vector<RECT> MarkerRects = std::vector<RECT>(1);
  // MarkerRects moved by the automap's offset, as the markers are on the screen.
  std::vector<RECT> MarkerScreenRects = std::vector<RECT>(1);
  int16_t AutomapOffsetX = 0;
  int16_t AutomapOffsetY = 0;

  // Per button id: 0 idle, 1 pressed, 2 releasing; the hover flag is -1 under the pointer.
  std::array<uint8_t, kButtonCount> ButtonClickState{};
  std::array<int16_t, kButtonCount> ButtonHover{};
  // Per glow slot (the id's place in its screen's range): hover glow 0 to 250, press flash 0 to 50.
  std::array<uint8_t, 11> ButtonHoverGlow{};
  std::array<uint8_t, 11> ButtonPressGlow{};
  int16_t SideButtonHover = 0;  // 1 to 4 the left-border button under the pointer
  int16_t HoveredSpellRect = 0;
  uint8_t ShopListHover = 0;  // 1 over the shop's list, 0 over the member's backpack

  // The load and save lists.
  std::string SaveNameText;
  int16_t SaveNameEntered = 0;
  int16_t SelectedSaveRow = 0;
  uint8_t ScrollDragState = 0;  // 2 dragging, 3 released
  int16_t ScrollThumbY = 0;
  int16_t ScrollThumbHover = 0;

  // The logo screens and the main menu's fade-in.
  int32_t IntroStart = 0;            // tick when the current logo began
  uint8_t IntroFade = 0;             // 0 when a screen begins, up to 255
  int16_t IntroSkip = 0;             // -1 after Esc on a logo: its fade starts at once
  int16_t IntroReplayRequested = 0;  // -1 once the menu asked for the intro again; never cleared
};
