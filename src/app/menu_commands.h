// The commands that screen buttons stand for.
#pragma once

#include <cstdint>

// The program's answers to the requests of the same names (world/requests.h), which the program installs.
namespace app {
void ExecuteMenuCommand(int16_t Command);
void CloseInventory();
}  // namespace app
