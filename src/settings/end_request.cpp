// The end request of SIGTERM and SIGINT.
#include "settings/end_request.h"

#include <csignal>

namespace {

// A handler may do no more than set the flag; the window's ticker and an open message box read it.
volatile std::sig_atomic_t endRequested = 0;
void RequestEnd(int) { endRequested = 1; }

}  // namespace

void CatchEndSignals() {
  endRequested = 0;
  std::signal(SIGTERM, RequestEnd);
  std::signal(SIGINT, RequestEnd);
}

void ReleaseEndSignals() {
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

bool EndRequested() { return endRequested != 0; }
