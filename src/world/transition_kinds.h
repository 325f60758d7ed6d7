// The transitions over the view: what TransitionKind draws and what a fade to black does when it
// is dark (TransitionAction).
#pragma once

#include <cstdint>

// TransitionKind
constexpr uint8_t kTransitionFadeOut = 0;  // fades to the colour, then performs TransitionAction
constexpr uint8_t kTransitionFadeIn = 1;
constexpr uint8_t kTransitionQuickFadeIn = 2;  // twice as fast: a damage flash, an interrupted rest
constexpr uint8_t kTransitionFall = 3;         // a falling party's curtain
constexpr uint8_t kTransitionFatalFall = 4;    // the curtain of a fall nobody survives

// TransitionAction
constexpr uint8_t kAfterChangeLevel = 0;
constexpr uint8_t kAfterScene = 1;
constexpr uint8_t kAfterGameOver = 2;
constexpr uint8_t kAfterRest = 3;
constexpr uint8_t kAfterMoveInLevel = 4;
constexpr uint8_t kAfterLoadSaved = 5;
// What the other kinds are given: they perform no action.
constexpr uint8_t kAfterNone = kAfterChangeLevel;
