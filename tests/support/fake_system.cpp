// The doubles of the operating-system services.
#include "support/fake_system.h"

#include <gtest/gtest.h>
#include <cmath>

#include "core/numeric.h"

// Implements the system doubles, which take scripted input and record what the game asks for. The
// clock derives its counter and time of day from one tick count, so that moving the tick moves
// them all. Random draws, message answers and window events are queues that the test fills and the
// game empties in order. Running out of draws or answers is reported as a test failure, but a
// value is still returned so that the game code can go on.
bool SettableClock::QueryPerformanceFrequency(int64_t& countsPerSecond) {
  countsPerSecond = counterAvailable_ ? kCountsPerSecond : 0;
  return counterAvailable_;
}

bool SettableClock::QueryPerformanceCounter(int64_t& count) {
  // Read as unsigned so the count keeps rising when the tick turns negative: tick -1 counts as
  // 4294967295 ms. Widening before the multiplication keeps the product from overflowing.
  count = counterAvailable_ ? static_cast<int64_t>(static_cast<uint32_t>(tick_)) * 1000 : 0;
  return counterAvailable_;
}

void SettableClock::Sleep(int32_t milliseconds) {
  sleeps_.push_back(milliseconds);
  // A rest of zero or less is recorded too, but must not move the clock; a negative one would turn
  // it back.
  if (milliseconds > 0) Advance(milliseconds);
}

void SettableClock::Advance(int32_t milliseconds) {
  // The sum is made in 64 bits and then wrapped, since signed overflow is undefined: 2147483647
  // plus 1 gives -2147483648.
  tick_ = WrapTo<int32_t>(static_cast<int64_t>(tick_) + milliseconds);
}

void SettableClock::SetSecondsSinceMidnight(float seconds) {
  midnightSeconds_ = seconds;
  // The tick is kept with the value, so that later readings add just the time passed since this
  // call.
  midnightSetAt_ = tick_;
}

float SettableClock::SecondsSinceMidnight() {
  const double elapsed = TickDiff(tick_, midnightSetAt_) / 1000.0;
  // Wraps at midnight: 86399 set and two seconds passed reads as 1.
  return static_cast<float>(std::fmod(midnightSeconds_ + elapsed, 86400.0));
}

float ScriptedRandom::Rnd() {
  if (values_.empty()) {
    ADD_FAILURE() << "Rnd was drawn more often than the test scripted";
    return 0;
  }
  const float value = values_.front();
  values_.pop_front();
  return value;
}

void ScriptedRandom::Push(float value) {
  // Written as a negated range check so that NaN is reported as well. The value is queued even
  // then.
  if (!(value >= 0 && value < 1)) ADD_FAILURE() << "scripted random value " << value << " is outside [0, 1)";
  values_.push_back(value);
}

void ScriptedRandom::Push(std::initializer_list<float> values) {
  for (float v : values) Push(v);
}

MessageAnswer MessageBoxRecorder::Show(const std::string& text, const std::string& caption,
                                       MessageButtons buttons) {
  // Recorded before any answer is chosen, so a box that could not be shown is still listed.
  shown_.push_back({text, caption, buttons});
  if (failShowing_) return MessageAnswer::NotShown;
  // An Ok box takes nothing from the scripted answers, which stay for the questions.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (answers_.empty()) {
    ADD_FAILURE() << "unanswered question \"" << text << "\"";
    return MessageAnswer::No;
  }
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool FakeWindow::Create(const std::string& caption, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Kept even when creation is set to fail, so a test can still see what was asked for.
  created_ = CreatedWindow{caption, x, y, width, height};
  return createResult_;
}

bool FakeWindow::WaitForEvent(int32_t microseconds) {
  waits_.push_back(microseconds);
  if (events_.empty() && onWait_) onWait_(microseconds);
  // Looked at again after the hook, because the hook may have queued an event that ends the wait.
  return !events_.empty();
}

void FakeWindow::PumpEvents(WindowEvents& handlers) {
  // Counted before the hook runs, so the first pump passes 1.
  ++pumps_;
  if (onPump_) onPump_(pumps_);
  // Events that the handlers cause arrive with the next pump, as they would from a real queue.
  std::deque<WindowEvent> pending;
  pending.swap(events_);
  for (const WindowEvent& e : pending) {
    switch (e.kind) {
      case WindowEvent::Kind::KeyDown:
        handlers.KeyDown(e.code, e.shift);
        break;
      case WindowEvent::Kind::KeyPress:
        handlers.KeyPress(e.code);
        break;
      case WindowEvent::Kind::MouseDown:
        handlers.MouseDown(e.code, e.shift, e.x, e.y);
        break;
      case WindowEvent::Kind::MouseMove:
        handlers.MouseMove(e.code, e.shift, e.x, e.y);
        break;
      case WindowEvent::Kind::MouseUp:
        handlers.MouseUp(e.code, e.shift, e.x, e.y);
        break;
    }
  }
}

void FakeWindow::Queue(WindowEvent::Kind kind, int16_t code, int16_t shift, float x, float y) {
  events_.push_back({kind, code, shift, x, y});
}

void FakeWindow::QueueKeyDown(int16_t keyCode, int16_t shift) {
  Queue(WindowEvent::Kind::KeyDown, keyCode, shift, 0, 0);
}
void FakeWindow::QueueKeyPress(int16_t keyAscii) { Queue(WindowEvent::Kind::KeyPress, keyAscii, 0, 0, 0); }
void FakeWindow::QueueMouseDown(int16_t button, float x, float y, int16_t shift) {
  Queue(WindowEvent::Kind::MouseDown, button, shift, x, y);
}
void FakeWindow::QueueMouseMove(int16_t button, float x, float y, int16_t shift) {
  Queue(WindowEvent::Kind::MouseMove, button, shift, x, y);
}
void FakeWindow::QueueMouseUp(int16_t button, float x, float y, int16_t shift) {
  Queue(WindowEvent::Kind::MouseUp, button, shift, x, y);
}

static std::string LibraryName(OutsideLibrary library) {
  return library == OutsideLibrary::Planekit ? "Planekit" : "Planestream";
}

// Looks the library up without adding an entry; one with no scripted result gives 0.
static int32_t ResultFor(const std::map<OutsideLibrary, int32_t>& results, OutsideLibrary library) {
  const auto it = results.find(library);
  return it == results.end() ? 0 : it->second;
}

int32_t FakeLibraryRegistry::RegisterServer(OutsideLibrary library) {
  calls_.push_back("RegisterServer(" + LibraryName(library) + ")");
  return ResultFor(registerResults_, library);
}

int32_t FakeLibraryRegistry::UnregisterServer(OutsideLibrary library) {
  calls_.push_back("UnregisterServer(" + LibraryName(library) + ")");
  return ResultFor(unregisterResults_, library);
}
