// The screen modes: what a frame draws and how input is read. GameMode holds one of these.
#pragma once

#include <cstdint>

constexpr int16_t kModeSecondLogo = -6;
constexpr int16_t kModeIntroDialogue = -5;  // the intro dialogue on black
constexpr int16_t kModeMainMenuFadeIn = -4;
constexpr int16_t kModeLogo = -3;
constexpr int16_t kModeIntroStart = -2;          // the next frame starts the intro dialogue
constexpr int16_t kModeCreationBackground = -1;  // the opening dialogues around party creation
constexpr int16_t kModeMainMenu = 0;
constexpr int16_t kModeLoadList = 1;
constexpr int16_t kModeSaveList = 2;
constexpr int16_t kModeCredits = 3;
constexpr int16_t kModePlay = 4;
constexpr int16_t kModeInventory = 5;
constexpr int16_t kModeMagicBook = 6;
constexpr int16_t kModeMap = 7;
constexpr int16_t kModeDiary = 8;
constexpr int16_t kModeCreateLeader = 9;
constexpr int16_t kModeCreateCompanions = 10;
constexpr int16_t kModeDialogue = 11;  // a dialogue over the view
constexpr int16_t kModeGameOver = 12;
constexpr int16_t kModeShop = 13;
constexpr int16_t kModeScreenShake = 14;
constexpr int16_t kModeSpellAnimation = 15;
constexpr int16_t kModeRest = 16;

constexpr int16_t kFirstMode = kModeSecondLogo;
constexpr int16_t kLastMode = kModeRest;
