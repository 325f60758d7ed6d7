// The one instance of the game's shared state.
#include "world/world.h"

World g;
