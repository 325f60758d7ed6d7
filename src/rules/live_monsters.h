// The live monsters of the level in play.
#pragma once

// Rolls every monster's health from its type.
void RollMonsterHealth();
// Removes the first monster standing on the party's cell.
void RemoveMonsterOnPartyCell();
