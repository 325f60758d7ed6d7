// The one instance of the game's shared state.
#include "shell/world.h"

World g;
