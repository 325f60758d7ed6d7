// The party and monster rules' shared state: the active member, the party's gold, the hand and the
// story flags that rules and everything above them test.
#pragma once

#include <array>
#include <cstdint>

struct RulesState {
  int16_t ActiveMember = 0;
  int32_t PartyGold = 0;
  int16_t PartyDead = 0;

  // While HandHoldsItem is -1, HandItem is an item number; otherwise the cursor picture.
  int16_t HandItem = 0;
  int16_t HandHoldsItem = 0;

  // The last rest step that shortened the timed effects.
  int32_t RestShiftTick = 0;

  int32_t TradePrice = -1;

  // Set by the story's scripts and events and by the monsters' story hooks; the rules test them too
  // (a lasting blessing, the halberd on the floor).
  std::array<int16_t, 256> StoryFlags{};

  // Back to the values a new game starts from. A new game's hand holds the cursor picture.
  void ResetForNewGame(int16_t cursorPicture);
};
