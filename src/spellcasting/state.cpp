// The spellcasting state's reset.
#include "spellcasting/state.h"

void SpellState::ResetForNewGame() { SpellTargetMember = -1; }
