// The screens' own state: hovers and presses, the screens' lists, the automap, the load and save
// lists, the logos, the credits and the shake.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/hotspot_rects.h"
#include "world/particle.h"
#include "world/screen_records.h"

// A dust mote of the map and diary pages: a one-pixel dot twinkling with the time plus Phase.
struct GlowDot {
  int16_t X = 0;
  float Phase = 0;  // seconds
  int16_t Y = 0;
};

// A line of the credits; NameLine 1 for a contributor's name, drawn in warm colours.
struct CreditLine {
  float X = 0;
  float Y = 0;
  std::string Text;
  uint8_t NameLine = 0;
};

// ScrollDragState: the save list's thumb at rest, held by the pointer, or just let go (its press
// glow then fades).
constexpr uint8_t kScrollThumbIdle = 0;
constexpr uint8_t kScrollThumbDragged = 2;
constexpr uint8_t kScrollThumbReleased = 3;

struct ScreenState {
  uint8_t PauseSparkleFade = 0;  // the pause ring's brightness
  int16_t TypingSaveName = 0;
  int16_t HoveredSlot = -1;
  float SpellZoom = -1.0f;

  int32_t ShakeStartTick = -1;

  std::vector<Particle> MagicScreenSparks;
  int16_t MagicScreenSparksUpper = -1;
  std::vector<GlowDot> GlowDots;
  std::array<CreditLine, 21> CreditLines{};
  // The shell's MarkerRects moved by the automap's offset, as the markers are on the screen.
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
  int16_t SaveNameFull = 0;  // -1 once the drawn title reaches the field's right end
  int16_t SelectedSaveRow = 0;
  uint8_t ScrollDragState = kScrollThumbIdle;
  int16_t ScrollThumbY = 0;
  int16_t ScrollThumbHover = 0;

  // The logo screens and the main menu's fade-in.
  int32_t IntroStart = 0;            // tick when the current logo began
  uint8_t IntroFade = 0;             // 0 when a screen begins, up to 255
  int16_t IntroSkip = 0;             // -1 after Esc on a logo: its fade starts at once
  int16_t IntroReplayRequested = 0;  // -1 once the menu asked for the intro again; never cleared
};
