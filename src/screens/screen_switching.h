// Switching between play and its sub-screens, and the screen shake.
#pragma once

#include <cstdint>
#include <string>

#include "world/requests.h"

void UpdateScreenShake();
