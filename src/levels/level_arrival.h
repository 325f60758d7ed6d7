// Level arrival: items that fell from another level.
#pragma once

#include <cstdint>
#include <string>

#include "world/arrival_records.h"

// Puts the fallen items addressed to the level just loaded on their cells and drops them from the
// list.
void DeliverFallenItems();
