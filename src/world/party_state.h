// The party: its members and the effects that run for all of them. Everything from the view up
// reads it, so it sits at the bottom with the members' own model.
#pragma once

#include <array>
#include <cstdint>

#include "world/party_effects.h"
#include "world/party_member.h"

// The party-wide effects are its base, named as the rest of the game names them.
struct PartyState : PartyEffects {
  std::array<PartyMember, kPartySize> Party{};

  // A new game ends every party-wide effect (the members are reset one by one); the world clock,
  // resumed, moves the running ticks on by the frozen span.
  void ResetForNewGame();
  void ShiftTicks(int32_t span);
};
