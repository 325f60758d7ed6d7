// The spell animation screen: a spell's effect drawn over and under the frame.
#pragma once

#include "screens/screen.h"

void SpellAnimationFrame();

// The spell animation screen as the table of screen modes collects it.
extern const Screen kSpellAnimationScreen;
