// The controls on the frame around the view: the active member's outline, the movement and side
// buttons, and the compass.
#include "screens/frame_buttons.h"

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "platform/platform.h"
#include "screens/notice_line.h"
#include "world/world.h"

namespace {

struct Place {
  int16_t x, y;
};

// Where movement action k's button sits: forward, turn left, turn right, back, sidestep left and right.
constexpr Place kMoveButtons[6] = {{651, 454}, {575, 443}, {715, 457}, {647, 511}, {574, 511}, {714, 513}};
// The side buttons diary, map, rest and menu.
constexpr Place kSideButtons[4] = {{4, 38}, {28, 134}, {22, 210}, {3, 306}};

void DrawMoveButton(int k) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiGo + k], kMoveButtons[k].x, kMoveButtons[k].y, 1, 1,
                  g.shell.NeutralTint);
}

void DrawSideButton(int16_t which, int32_t colour) {
  const Place& at = kSideButtons[which - 1];
  Gfx().DrawImage(g.shell.GuiImages[kGuiBorderDiary + which - 1], at.x, at.y, 1, 1, colour);
}

std::string TextOf(size_t index) {
  const std::vector<std::string>& texts = g.data.StringTable;
  return index < texts.size() ? texts[index] : std::string();
}

}  // namespace

void DrawActiveMemberFrame() {
  const int16_t dot = g.shell.GuiImages[kGuiDot];
  const auto y0 = static_cast<int16_t>(103 * g.rules.ActiveMember);
  const int32_t colour = Gfx().MakeColourFromAlpha(85);
  Gfx().DrawImage(dot, 707, static_cast<int16_t>(y0 + 19), 70, 1.5f, colour);
  Gfx().DrawImage(dot, 707, static_cast<int16_t>(y0 + 19), 1.5f, 95, colour);
  Gfx().DrawImage(dot, 777, static_cast<int16_t>(y0 + 114), -71, 1.5f, colour);
  Gfx().DrawImage(dot, 777, static_cast<int16_t>(y0 + 115), 1.5f, -96, colour);
}

void DrawMoveButtonsActive() {
  std::array<int32_t, 6>& times = g.engine.ActionTimes;
  for (int k = 0; k < 6; ++k) {
    if (times[k] <= 0) continue;
    DrawMoveButton(k);
    if (TickDiff(platform().Time->GetTickCount(), times[k]) > 150) times[k] = 0;
    return;
  }
}

void DrawMoveButtonsIdle() {
  for (int k = 0; k < 6; ++k) DrawMoveButton(k);
}

void DrawSideButtons() {
  const int16_t hover = g.screens.SideButtonHover;
  if (hover >= 1 && hover <= 4) {
    ShowNotice(TextOf(static_cast<size_t>(19 + hover)), g.shell.TooltipColour, 0);
    DrawSideButton(hover, Gfx().MakeColourArgb(180, 255, 255, 150));
  }
  if (g.screens.DiaryNewEntry == -1) {
    // A new entry makes the diary button pulse, once every pi seconds.
    const double t = platform().Time->SecondsSinceMidnight();
    const auto alpha = RoundHalfEven<uint8_t>(std::fabs(std::sin(t)) * 180);
    DrawSideButton(1, Gfx().MakeColourArgb(alpha, 255, 255, 150));
  }
}

void DrawCompass() {
  EngineState& e = g.engine;
  int16_t facing = e.PartyFacing;
  if (e.CompassOldFacing > -1) {
    e.CompassFade = static_cast<int16_t>(e.CompassFade - 10);
    if (e.CompassFade > 0) facing = e.CompassOldFacing;
    if (e.CompassFade <= -255) {
      e.CompassFade = 255;
      e.CompassOldFacing = -1;
    }
  }
  const auto alpha = static_cast<uint8_t>(std::abs(e.CompassFade));
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiCompass], 28, 426, 1, 1, static_cast<int16_t>(33 * facing), 0, 33,
                      25, Gfx().MakeColourFromAlpha(alpha));
}
