// SIGTERM and SIGINT ask the settings program to end as closing its window does: the window, and a
// message box open over it, watch for the request.
#pragma once

// From now on both signals only note the request. Called after the rendering library's start-up,
// which installs handlers of its own that turn both signals into an event this program never reads.
void CatchEndSignals();
// Both signals take their default meaning again.
void ReleaseEndSignals();
bool EndRequested();
