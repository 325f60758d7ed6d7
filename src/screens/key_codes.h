// The key codes and shift masks the screens' keys compare: Windows virtual-key codes.
#pragma once

#include <cstdint>

enum Key : int16_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kPause = 19,
  kEsc = 27,
  kSpace = 32,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kDelete = 46,
  kDigit1 = 49,
  kDigit4 = 52,
  kB = 66,
  kC = 67,
  kD = 68,
  kF = 70,
  kG = 71,
  kI = 73,
  kJ = 74,
  kL = 76,
  kM = 77,
  kP = 80,
  kQ = 81,
  kR = 82,
  kS = 83,
  kV = 86,
  kX = 88,
  kNum2 = 98,
  kNum4 = 100,
  kNum5 = 101,
  kNum6 = 102,
  kNum7 = 103,
  kNum8 = 104,
  kNum9 = 105,
  kNumPlus = 107,
  kNumMinus = 109,
  kF12 = 123,
};

// Shift masks are compared whole: Ctrl alone is 2, Ctrl and Alt alone 6.
constexpr int16_t kCtrlAlone = 2;
constexpr int16_t kCtrlAltAlone = 6;
