// The commands that screen buttons stand for.
#pragma once

#include <cstdint>

// Performs the command of button Command once its press animation has finished.
void ExecuteMenuCommand(int16_t Command);
