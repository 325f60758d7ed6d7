// The commands that screen buttons stand for.
#pragma once

#include <cstdint>

#include "world/requests.h"
