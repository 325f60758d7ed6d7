// A ready-made party for replays, while the game has no party creation screens of its own.
#pragma once

// Fills the four slots with the first characters the demo's character files offer, through the
// steps and rolls that party creation runs: the leader's attributes rolled anew, the companions'
// head start in experience, health, mana and gold rolled, derived values computed. Throws
// std::runtime_error when the item database lacks one of their items.
void FillReadyParty();
