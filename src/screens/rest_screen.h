// The rest screen: the party sleeps behind a darkened frame while the level goes on.
#pragma once

#include "screens/screen.h"

void RestFrame();

// The rest screen as the table of screen modes collects it.
extern const Screen kRestScreen;
