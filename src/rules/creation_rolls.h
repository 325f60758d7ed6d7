// The random values of a new party: the leader's attributes, every member's health and mana, and
// the starting gold.
#pragma once

// Rolls the leader's strength, wisdom and dexterity, 4 to 18 each.
void RollLeaderAttributes();
// Rolls health and mana of all four slots from their attributes and skills.
void RollPartyHealthAndMana();
// Adds each slot's purse to the party's gold and computes the slot's derived values.
void RollStartingGold();
