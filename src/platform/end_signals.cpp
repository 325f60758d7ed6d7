// Noting SIGTERM, SIGINT and SIGHUP.
#include "platform/end_signals.h"

#include <array>
#include <csignal>

namespace {

using Handler = void (*)(int);

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGINT, SIGHUP};

// A handler may do no more than set the flag.
volatile std::sig_atomic_t endSignalled = 0;
void NoteEnd(int) { endSignalled = 1; }

std::array<Handler, kEndSignals.size()> replaced = {SIG_DFL, SIG_DFL, SIG_DFL};

}  // namespace

// A signal that whoever started the game chose to ignore (nohup ignores SIGHUP) stays ignored.
void CatchEndSignals() {
  endSignalled = 0;
  for (size_t i = 0; i < kEndSignals.size(); ++i) {
    const Handler before = std::signal(kEndSignals[i], NoteEnd);
    if (before == SIG_IGN) std::signal(kEndSignals[i], SIG_IGN);
    if (before != NoteEnd && before != SIG_ERR) replaced[i] = before;
  }
}

void ReleaseEndSignals() {
  for (size_t i = 0; i < kEndSignals.size(); ++i) std::signal(kEndSignals[i], replaced[i]);
}

bool EndSignalled() { return endSignalled != 0; }
