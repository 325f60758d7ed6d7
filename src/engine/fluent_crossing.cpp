// Fluent crossing: the zoom of steps forward and back and the slides of turns and sidesteps, whose
// frames the screens draw whole.
#include "engine/fluent_crossing.h"

#include <vector>

#include "core/numeric.h"
#include "engine/party_place.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr int kZoomFrames = 24;
constexpr float kZoomStepX = 3.6f;
constexpr float kZoomStepY = 2.5f;
// Where a step back starts: the accumulators after 24 forward steps, as the game had them.
constexpr float kZoomOutStartX = 86.43f;
constexpr float kZoomOutStartY = 60.3f;

Clock& Time() { return *platform().Time; }

// Every third presentation waits until more than 10 ms have passed since the last one. The wait
// sleeps a millisecond between polls instead of spinning, so the time goes by on any clock.
void PaceZoomFrame(int frame) {
  if (frame % 3 != 0) return;
  while (TickDiff(Time().GetTickCount(), g.engine.CrossingFrameTick) <= 10) Time().Sleep(1);
}

void PresentZoomFrame(float f, float e) {
  g.engine.CrossingFrameTick = Time().GetTickCount();
  const ViewArea& v = kViewArea;
  Gfx().PresentRegion(RoundHalfEven<int16_t>(v.X + double{f}), RoundHalfEven<int16_t>(v.Y + 0.9 * e),
                      RoundHalfEven<int16_t>(v.Width - 2.0 * f), RoundHalfEven<int16_t>(v.Height - 2.2 * e),
                      v.X, v.Y, v.Width, v.Height);
}

// The accumulators are single precision step by step: the rectangles depend on it.
void Zoom(float f, float e, float direction) {
  RenderGameFrame(0);
  for (int i = 0; i < kZoomFrames; ++i) {
    PaceZoomFrame(i);
    f = f + direction * kZoomStepX;
    e = e + direction * kZoomStepY;
    PresentZoomFrame(f, e);
  }
}

struct SlideFrame {
  int16_t offset;
  int32_t sleepBefore;
  int32_t sleepAfter;
};

bool LeftMove(int16_t action) { return action == kTurnLeft || action == kSidestepLeft; }
bool Sidestep(int16_t action) { return action == kSidestepLeft || action == kSidestepRight; }

// At speeds other than 0 and 1 only turns pause.
int32_t FastPause(int16_t action) { return Sidestep(action) ? 0 : 3; }

std::vector<SlideFrame> SlideOutFrames(int16_t action) {
  const int sign = LeftMove(action) ? 1 : -1;
  std::vector<SlideFrame> frames;
  switch (g.shell.CrossingSpeed) {
    case 0:
      // The one shifted frame goes the same way for every move.
      frames = {{0, 0, 0}, {-198, 50, 0}};
      break;
    case 1:
      for (int k = 1; k <= 6; ++k) frames.push_back({static_cast<int16_t>(sign * 33 * k), 5, 0});
      break;
    default:
      for (int k = 0; k < 18; ++k)
        frames.push_back({static_cast<int16_t>(sign * 11 * k), 0, FastPause(action)});
      break;
  }
  return frames;
}

std::vector<SlideFrame> SlideInFrames(int16_t action) {
  const int sign = LeftMove(action) ? 1 : -1;
  std::vector<SlideFrame> frames;
  switch (g.shell.CrossingSpeed) {
    case 0:
      frames = {{static_cast<int16_t>(-sign * 154), 0, 0}, {0, 50, 0}};
      break;
    case 1:
      for (int k = 0; k < 6; ++k) frames.push_back({static_cast<int16_t>(sign * (-128 + 26 * k)), 5, 0});
      break;
    default:
      for (int k = 0; k < 14; ++k) {
        frames.push_back({static_cast<int16_t>(sign * (-143 + 11 * k)), FastPause(action), 0});
      }
      break;
  }
  return frames;
}

void Pause(int32_t milliseconds) {
  if (milliseconds > 0) Time().Sleep(milliseconds);
}

void Slide(const std::vector<SlideFrame>& frames) {
  for (const SlideFrame& frame : frames) {
    Pause(frame.sleepBefore);
    g.engine.ViewOffsetX = frame.offset;
    RenderGameFrame(-1);
    Pause(frame.sleepAfter);
  }
}

}  // namespace

void ZoomIn() { Zoom(0.0f, 0.0f, 1.0f); }
void ZoomOut() { Zoom(kZoomOutStartX, kZoomOutStartY, -1.0f); }

void SlideOut(int16_t Action) {
  g.engine.ViewOffsetX = 0;
  Slide(SlideOutFrames(Action));
}

void SlideIn(int16_t Action) {
  Slide(SlideInFrames(Action));
  g.engine.ViewOffsetX = 0;
}
