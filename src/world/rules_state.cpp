// The rules state's reset.
#include "world/rules_state.h"

void RulesState::ResetForNewGame(int16_t cursorPicture) {
  PartyDead = 0;
  ActiveMember = 0;
  PartyGold = 0;
  // An item in the hand is dropped without being put anywhere.
  HandHoldsItem = 0;
  HandItem = cursorPicture;
}
