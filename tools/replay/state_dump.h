// A plain-text dump of the game's state at the end of a replay, one field a line, so that two runs
// compare field by field.
#pragma once

#include <ostream>

void WriteStateDump(std::ostream& out);

// The saved games of the save folder, newest first as the load screen lists them: slot, title and
// the moment each was saved. The game's own save list is left as it was.
void WriteSaveListDump(std::ostream& out);
