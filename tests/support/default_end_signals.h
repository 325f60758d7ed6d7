// A test program started in the background without job control has SIGINT ignored, and the end
// signals leave a signal that is ignored so alone; a test that sends them gives them their defaults
// first.
#pragma once

#include <csignal>

inline void DefaultEndSignals() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}
