// Regeneration and the members' status texts.
#pragma once

#include <cstdint>

void ShowMemberHealthManaLine(int16_t Member);
