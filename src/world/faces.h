// A party member's Face: which of the fourteen characters it is, and so its portrait, its voice and
// the rules that single it out. Four characters say their own names when they refuse an item.
#pragma once

#include <cstdint>

constexpr int16_t kFaceNone = -1;          // an empty party slot
constexpr int16_t kFaceHunter = 0;         // strikes creatures of class 3 more surely
constexpr int16_t kFaceDrinker = 1;        // drink makes it stronger and quicker instead of weaker and slower
constexpr int16_t kFaceLinx = 2;           // refuses kClassHelm, kClassArmour and shields; casts more surely
constexpr int16_t kFaceBrewer = 3;         // in the party, doubles what the belt's draughts do
constexpr int16_t kFaceShaDoBuota = 4;     // never casts and learns no magic; wields no magic item
constexpr int16_t kFaceMono = 5;           // refuses kClassHelm, necklaces and boots; a master of the staff
constexpr int16_t kFaceThrower = 6;        // throws harder
constexpr int16_t kFaceBlessed = 8;        // blessed for ever from the party's creation; learns no thievery
constexpr int16_t kFaceBadsales = 9;       // shoots no bow; the axe suits it, other weapons less
constexpr int16_t kFaceTrader = 10;        // buys and sells at better prices and starts with a fuller purse
constexpr int16_t kFaceWeakCaster = 11;    // casts less surely and dearer; the dialogues' other form
constexpr int16_t kFaceGiftedCaster = 12;  // casts more surely and cheaper, strikes less surely

constexpr int16_t kFirstFace = 0;
constexpr int16_t kLastFace = 13;

// Whether the character speaks with the female voice.
constexpr bool HasFemaleVoice(int16_t face) {
  return face == kFaceHunter || face == kFaceBrewer || face == kFaceMono || face == kFaceThrower ||
         face == kFaceBlessed || face == kFaceGiftedCaster;
}
