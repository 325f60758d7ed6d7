// The saved games' shared state; the save list and its records join it with the saved games.
#pragma once

struct SaveState {};
