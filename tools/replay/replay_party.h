// A ready-made party for replays, while the game has no party creation screens of its own.
#pragma once

// Fills the four slots with the first characters the demo's character files offer, through the
// steps and rolls that party creation runs: the leader's attributes rolled anew, the companions'
// head start in experience, health, mana and gold rolled, derived values computed. Throws
// std::runtime_error when the item database lacks one of their items.
void FillReadyParty();

#include <cstdint>

// Member readies Spell with Magic as its skill, as the magic book would, with mana enough and full
// and its hands free (the party panel frees them once it is built); every spell is known from then on.
void ReadySpell(int16_t Member, int16_t Spell, int16_t Magic);
