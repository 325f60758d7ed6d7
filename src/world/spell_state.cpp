// The spellcasting state's reset.
#include "world/spell_state.h"

void SpellState::ResetForNewGame() { SpellTargetMember = -1; }
