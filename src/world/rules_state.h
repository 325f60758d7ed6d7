// The party and monster rules' shared state: the party, the hand, the party-wide timed effects and
// the live monsters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/monster_instance.h"
#include "world/party_effects.h"
#include "world/party_member.h"

// The party-wide effects are its base, named as the rest of the game names them.
struct RulesState : PartyEffects {
  std::array<PartyMember, kPartySize> Party{};
  int16_t ActiveMember = 0;
  int32_t PartyGold = 0;
  int16_t PartyDead = 0;

  // While HandHoldsItem is -1, HandItem is an item number; otherwise the cursor picture.
  int16_t HandItem = 0;
  int16_t HandHoldsItem = 0;

  // The last rest step that shortened the timed effects.
  int32_t RestShiftTick = 0;

  int32_t TradePrice = -1;

  std::vector<MonsterInstance> Monsters;
  int16_t MonstersUpper = -1;

  // Back to the values a new game starts from; the level change empties the level's lists; the
  // world clock, resumed, moves the running ticks on by the frozen span. A new game's hand holds
  // the cursor picture.
  void ResetForNewGame(int16_t cursorPicture);
  void ClearLevel();
  void ShiftTicks(int32_t span);
};
