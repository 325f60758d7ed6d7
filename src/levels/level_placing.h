// Laying a level file into the level model.
#pragma once

#include <string>

// Reads "\data\maps\" + name + ".qxe" into the level model: the middle step of a level change,
// run on a level that the change has emptied. A damaged file ends the program.
void ReadLevelFile(const std::string& name);
