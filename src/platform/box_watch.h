// A message box that waits in an event loop of its own, in a process of its own (as SDL's does
// under X, or through a helper program), hears no signal until someone clicks it away: the game
// would wait with it, and a logout that kills after its grace period would lose the game.
#pragma once

#include <functional>

// Runs show on this thread; meanwhile a watch asks endAsked every few milliseconds and, once it
// answers yes, ends the processes this thread has started (the box's), which closes the box and
// lets show return. A process that show starts on this thread ends when this thread does (a kill
// of the game ends its box). True when the watch ended the box so.
bool ShowUntilEnd(const std::function<void()>& show, const std::function<bool()>& endAsked);
