// The fixed value every genuine level file carries after its header; the level reader and the
// datakit's level writer both take it from here.
#pragma once

#include <cstdint>

constexpr int32_t kLevelFileCheckValue = 0x32564C4D;  // the bytes "MLV2"
