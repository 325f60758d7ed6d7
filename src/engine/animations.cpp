// Scenery and wall animations: a list of running animations of the level, each stepped one frame
// every 120 ms through the wall objects' state changes (engine/doors.h).
#include "engine/animations.h"

#include "core/numeric.h"
#include "core/upper_list.h"
#include "engine/doors.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

constexpr uint32_t kStepMilliseconds = 120;
// The list is stored with a one-byte count.
constexpr int kMostAnimations = 255;

bool Forward(int16_t mode) { return mode == kAnimationLoop || mode == kAnimationOnceForward; }

bool ObjectExists(const Animation& a) {
  if (!OnGrid(a.Cell) || a.Side < 0 || a.Side > 3) return false;
  const CellSide& side = g.shell.MapCells[a.Cell].Sides[a.Side];
  return a.ObjectIndex >= 0 && a.ObjectIndex < static_cast<int>(side.WallObjects.size());
}

// Returns true when the animation has ended and must be removed; one whose object is gone ends.
bool StepWallObject(const Animation& a) {
  if (!ObjectExists(a)) return true;
  auto object = [&a]() -> WallObject& {
    return g.shell.MapCells[a.Cell].Sides[a.Side].WallObjects[a.ObjectIndex];
  };
  const int frames = object().FrameCount;
  int f = object().Frame;
  if (Forward(a.Mode)) {
    ++f;
    if (f <= frames - 1) SetWallObjectState(a.Cell, a.Side, a.ObjectIndex, static_cast<int16_t>(f));
  } else {
    // A closing door blocks from its first step, before the leaf has moved.
    if (f <= frames - 1) FinishWallAnimation(a.Cell, a.Side, a.ObjectIndex, 2, 0, a.Tag);
    --f;
    if (f >= 0) SetWallObjectState(a.Cell, a.Side, a.ObjectIndex, static_cast<int16_t>(f));
  }
  if (f <= frames - 1 && f >= 0) return false;
  switch (a.Mode) {
    case kAnimationLoop:
      object().Frame = 0;
      return false;
    case kAnimationOnceForward:
      // The last frame stays shown.
      object().Frame = static_cast<int16_t>(f - 1);
      FinishWallAnimation(a.Cell, a.Side, a.ObjectIndex, 1, 0, a.Tag);
      return true;
    case kAnimationOnceBackward:
      object().Frame = 0;
      return true;
    default:
      return false;
  }
}

bool StepScenery(const Animation& a) {
  if (!OnGrid(a.Cell)) return true;
  MapCell& cell = g.shell.MapCells[a.Cell];
  int s = cell.SceneryFrame + (Forward(a.Mode) ? 1 : -1);
  const int frames = cell.SceneryFrameCount;
  bool ended = false;
  if (s > frames - 1 || s < 0) {
    switch (a.Mode) {
      case kAnimationLoop:
        s = 0;
        break;
      case kAnimationOnceForward:
        s = s - 1;
        ended = true;
        break;
      case kAnimationOnceBackward:
        s = 0;
        ended = true;
        break;
      default:
        break;
    }
  }
  cell.SceneryFrame = static_cast<int16_t>(s);
  if (ended) FinishWallAnimation(a.Cell, 0, 0, a.Mode, 1, a.Tag);
  return ended;
}

}  // namespace

void StartAnimation(int16_t Cell, int16_t Kind, int16_t Side, int16_t ObjectIndex, int16_t Mode,
                    int16_t Tag) {
  LevelLists& e = g.level;
  for (int i = 0; i <= e.AnimationsUpper; ++i) {
    const Animation& a = e.Animations[i];
    if (a.Cell == Cell && a.Side == Side && a.ObjectIndex == ObjectIndex) return;
  }
  if (e.AnimationsUpper + 1 >= kMostAnimations) return;
  AppendToUpperList(e.Animations, e.AnimationsUpper, Animation{Cell, Side, ObjectIndex, 0, Mode, Kind, Tag});
  TickAnimations();
}

void TickAnimations() {
  LevelLists& e = g.level;
  const int upperAtStart = e.AnimationsUpper;
  for (int i = 0; i <= upperAtStart && i <= e.AnimationsUpper; ++i) {
    const int32_t now = platform().Time->GetTickCount();
    Animation& a = e.Animations[i];
    if (now < a.LastStepTick) a.LastStepTick = now;
    // At most one step per pass: a late pass does not catch up.
    if (TickDiff(now, a.LastStepTick) <= kStepMilliseconds) continue;
    a.LastStepTick = now;
    const Animation step = a;
    const bool ended = step.Kind == kAnimateWallObject ? StepWallObject(step) : StepScenery(step);
    if (ended) {
      RemoveAnimation(static_cast<int16_t>(i));
      --i;
    }
  }
}

void RemoveAnimation(int16_t Index) {
  RemoveFromUpperList(g.level.Animations, g.level.AnimationsUpper, Index);
}
