// Doubles of the operating-system services: a clock the test sets, scripted random draws, message
// boxes and a window that replay what the test scripted, and a registry with scripted results.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system.h"

// Time moves only when the test moves it or the game sleeps. The performance counter runs in
// microseconds of the tick count; seconds since midnight run along with the ticks.
class SettableClock : public Clock {
 public:
  static constexpr int32_t kStartTick = 1'000'000'000;
  static constexpr int64_t kCountsPerSecond = 1'000'000;

  int32_t GetTickCount() override { return tick_; }
  bool QueryPerformanceFrequency(int64_t& countsPerSecond) override;
  bool QueryPerformanceCounter(int64_t& count) override;
  void Sleep(int32_t milliseconds) override;
  // Recorded; the fake's time moves in whole milliseconds, so a shorter rest moves none.
  void SleepMicroseconds(int32_t microseconds) override { shortSleeps_.push_back(microseconds); }
  float SecondsSinceMidnight() override;
  LocalDateTime Now() override { return now_; }

  // Wraps around the 32-bit count as the real one would.
  void SetTick(int32_t tick) { tick_ = tick; }
  void Advance(int32_t milliseconds);
  void SetSecondsSinceMidnight(float seconds);
  void SetNow(const LocalDateTime& now) { now_ = now; }
  void SetPerformanceCounterAvailable(bool available) { counterAvailable_ = available; }
  // Every Sleep the game asked for, in order.
  const std::vector<int32_t>& Sleeps() const { return sleeps_; }
  const std::vector<int32_t>& ShortSleeps() const { return shortSleeps_; }

 private:
  int32_t tick_ = kStartTick;
  bool counterAvailable_ = true;
  float midnightSeconds_ = 12 * 3600;
  int32_t midnightSetAt_ = kStartTick;
  LocalDateTime now_{2024, 3, 15, 12, 0, 0};
  std::vector<int32_t> sleeps_;
  std::vector<int32_t> shortSleeps_;
};

// Answers Rnd from a queue the test fills; a draw from an empty queue fails the test, because the
// game drew more often than the test expected.
class ScriptedRandom : public Random {
 public:
  void Randomize() override { ++randomizeCalls_; }
  float Rnd() override;

  // Values must lie in [0, 1), as the real generator's do.
  void Push(float value);
  void Push(std::initializer_list<float> values);
  size_t Remaining() const { return values_.size(); }
  int RandomizeCalls() const { return randomizeCalls_; }

 private:
  std::deque<float> values_;
  int randomizeCalls_ = 0;
};

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageButtons buttons = MessageButtons::Ok;
};

// An Ok box is answered Ok; a Yes/No box takes the next scripted answer and fails the test when
// none is left.
class MessageBoxRecorder : public MessageBox {
 public:
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons) override;

  void Answer(MessageAnswer answer) { answers_.push_back(answer); }
  // Every later box is recorded but answered NotShown, as a desktop without fonts answers.
  void FailShowing() { failShowing_ = true; }
  const std::vector<ShownMessage>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::deque<MessageAnswer> answers_;
  std::vector<ShownMessage> shown_;
  bool failShowing_ = false;
};

struct WindowEvent {
  enum class Kind { KeyDown, KeyPress, MouseDown, MouseMove, MouseUp };
  Kind kind = Kind::KeyDown;
  int16_t code = 0;  // key code, typed character or mouse button
  int16_t shift = 0;
  float x = 0, y = 0;
};

struct CreatedWindow {
  std::string caption;
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// PumpEvents first calls the test's pump hook (which may queue events for this pump or change
// anything else), then delivers every queued event in order.
class FakeWindow : public Window {
 public:
  static constexpr int32_t kHandle = 4242;

  bool Create(const std::string& caption, int32_t x, int32_t y, int32_t width, int32_t height) override;
  int32_t Handle() override { return kHandle; }
  void PumpEvents(WindowEvents& handlers) override;
  // Recorded; returns at once, true, when events are queued, else hands the wait to the hook.
  bool WaitForEvent(int32_t microseconds) override;
  void ShowCursor(bool show) override { cursorShows_.push_back(show); }
  void SetCursorPos(int32_t x, int32_t y) override { cursorMoves_.emplace_back(x, y); }
  void Destroy() override { destroyed_ = true; }

  void QueueKeyDown(int16_t keyCode, int16_t shift = 0);
  void QueueKeyPress(int16_t keyAscii);
  void QueueMouseDown(int16_t button, float x, float y, int16_t shift = 0);
  void QueueMouseMove(int16_t button, float x, float y, int16_t shift = 0);
  void QueueMouseUp(int16_t button, float x, float y, int16_t shift = 0);
  // Called with the pump's number, counted from 1.
  void OnPump(std::function<void(int pump)> hook) { onPump_ = std::move(hook); }
  // Called with the microseconds of each wait that no queued event ends at once.
  void OnWait(std::function<void(int32_t microseconds)> hook) { onWait_ = std::move(hook); }
  // Every wait asked for, in microseconds, in order.
  const std::vector<int32_t>& Waits() const { return waits_; }
  void FailCreate() { createResult_ = false; }

  const std::optional<CreatedWindow>& Created() const { return created_; }
  bool Destroyed() const { return destroyed_; }
  int Pumps() const { return pumps_; }
  const std::vector<bool>& CursorShows() const { return cursorShows_; }
  const std::vector<std::pair<int32_t, int32_t>>& CursorMoves() const { return cursorMoves_; }

 private:
  void Queue(WindowEvent::Kind kind, int16_t code, int16_t shift, float x, float y);

  std::deque<WindowEvent> events_;
  std::function<void(int)> onPump_;
  std::function<void(int32_t)> onWait_;
  std::vector<int32_t> waits_;
  bool createResult_ = true;
  std::optional<CreatedWindow> created_;
  bool destroyed_ = false;
  int pumps_ = 0;
  std::vector<bool> cursorShows_;
  std::vector<std::pair<int32_t, int32_t>> cursorMoves_;
};

// Every call succeeds (0) unless the test set another result for that library and direction.
class FakeLibraryRegistry : public LibraryRegistry {
 public:
  int32_t RegisterServer(OutsideLibrary library) override;
  int32_t UnregisterServer(OutsideLibrary library) override;

  void SetRegisterResult(OutsideLibrary library, int32_t result) { registerResults_[library] = result; }
  void SetUnregisterResult(OutsideLibrary library, int32_t result) { unregisterResults_[library] = result; }
  // "RegisterServer(Planekit)", "UnregisterServer(Planestream)", ... in call order.
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::map<OutsideLibrary, int32_t> registerResults_;
  std::map<OutsideLibrary, int32_t> unregisterResults_;
  std::vector<std::string> calls_;
};
