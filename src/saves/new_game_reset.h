// The state of a game not yet begun, for a new game and before a saved game is read.
#pragma once

// Party creation's screen, no party, no money, the clock running, no timed effects, no item
// bonuses, the plain light, an empty hand, no waiting doors, events or falling items, fresh spells
// and story, no notice and no level sounds. The level itself, the party's place and the databases
// stay as they are.
void ResetGameState();
