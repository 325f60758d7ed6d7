// The signals that ask the game to end: SIGTERM, SIGINT and SIGHUP (the terminal or the session
// closing). Their handlers only note that one came; the window's event pump and a message box that
// is up read the note.
#pragma once

// Installs the handlers (not for a signal that is ignored) and forgets any earlier note; the
// handlers they replace are kept.
void CatchEndSignals();
// Puts back the handlers CatchEndSignals replaced.
void ReleaseEndSignals();
bool EndSignalled();
