// The live monsters of the level in play.
#pragma once

#include <cstdint>

// Rolls every monster's health from its type.
void RollMonsterHealth();
// The monster on the cell next to Cell in direction Facing, or -1.
int16_t MonsterInFront(int16_t Facing, int16_t Cell);
// Removes the first monster standing on the party's cell.
void RemoveMonsterOnPartyCell();
// Sets the monster's ViewFacing from its own facing and PartyFacing.
void UpdateMonsterViewFacing(int16_t Monster);
// -1 when a monster stands next to the party in RelativeDirection (0 ahead, 1 behind, 2 left,
// 3 right), else 0.
int16_t IsMonsterBesideParty(int16_t RelativeDirection);
