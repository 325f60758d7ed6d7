// A plain-text dump of the game's state at the end of a replay, one field a line, so that two runs
// compare field by field.
#pragma once

#include <ostream>

void WriteStateDump(std::ostream& out);
