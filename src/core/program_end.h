// Thrown by the window's unload once its steps have run; caught only by main (and by tests), so an
// orderly end never returns to the code that asked for it.
#pragma once

struct ProgramEnd {
  int exitCode = 0;
};
