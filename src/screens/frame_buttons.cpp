// The controls on the frame around the view: the active member's outline, the movement and side
// buttons, and the compass.
#include "screens/frame_buttons.h"

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/party_place.h"
#include "platform/platform.h"
#include "screens/notice_line.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Draws the controls around the view from two button tables, which also supply the hit rectangles
// kept in the shell state. Some drawing moves state on as well: an arrow's flash is ended by the
// call that draws it, and the compass fade advances one step per call. Each of those is therefore
// meant for one call a frame.
void DrawMoveButton(int k) { DrawButtonFace(kMoveArrowButtons[static_cast<size_t>(k)]); }

// Which: 1 to 4, the side tab's place from the top.
void DrawSideButton(int16_t which, int32_t colour) {
  DrawFramePictureOf(kSideTabButtons[static_cast<size_t>(which - 1)], colour);
}

}  // namespace

// Row k is the arrow that ActionTimes[k] lights, so the rows must keep the order of that array.
// The hit rectangles are filed by id instead.
constexpr std::array<ScreenButton, 6> kMoveArrowButtons = {{
    {.id = kMoveForward,
     .hit = {653, 457, 722, 517},
     .face = ButtonFace::MoveArrow,
     .at = {651, 454},
     .glow = 0},
    {.id = kTurnLeft,
     .hit = {582, 445, 663, 517},
     .face = ButtonFace::MoveArrow,
     .at = {575, 443},
     .glow = 0},
    {.id = kTurnRight,
     .hit = {722, 460, 794, 520},
     .face = ButtonFace::MoveArrow,
     .at = {715, 457},
     .glow = 0},
    {.id = kMoveBack,
     .hit = {658, 513, 720, 583},
     .face = ButtonFace::MoveArrow,
     .at = {647, 511},
     .glow = 0},
    {.id = kSidestepLeft,
     .hit = {575, 512, 658, 587},
     .face = ButtonFace::MoveArrow,
     .at = {574, 511},
     .glow = 0},
    {.id = kSidestepRight,
     .hit = {722, 514, 793, 582},
     .face = ButtonFace::MoveArrow,
     .at = {714, 513},
     .glow = 0},
}};

constexpr std::array<ScreenButton, 4> kSideTabButtons = {{
    {.id = kSideScreenDiary,
     .hit = {6, 28, 97, 109},
     .face = ButtonFace::SideTab,
     .at = {4, 38},
     .glow = 0,
     .tooltip = 20},
    {.id = kSideScreenAutomap,
     .hit = {8, 115, 99, 196},
     .face = ButtonFace::SideTab,
     .at = {28, 134},
     .glow = 0,
     .tooltip = 21},
    {.id = kSideScreenRest,
     .hit = {8, 210, 99, 291},
     .face = ButtonFace::SideTab,
     .at = {22, 210},
     .glow = 0,
     .tooltip = 22},
    {.id = kSideScreenMainMenu,
     .hit = {4, 305, 95, 395},
     .face = ButtonFace::SideTab,
     .at = {3, 306},
     .glow = 0,
     .tooltip = 23},
}};

// Each rectangle is stored under its button's id, not its row, so every id here must be a valid
// index of its array.
void SetFrameButtonRects() {
  ShellState& s = g.shell;
  for (const ScreenButton& b : kMoveArrowButtons) s.MoveArrowRects[static_cast<size_t>(b.id)] = b.hit;
  for (const ScreenButton& b : kSideTabButtons) s.SideTabRects[static_cast<size_t>(b.id)] = b.hit;
}

void DrawActiveMemberFrame() {
  const int16_t dot = g.shell.GuiImages[kGuiDot];
  // The outline moves down 103 pixels per member: member 2 gives 206, so its top edge lies at 225
  // and its bottom edge at 320.
  const auto y0 = static_cast<int16_t>(103 * g.rules.ActiveMember);
  const int32_t colour = Gfx().MakeColourFromAlpha(85);
  Gfx().DrawImage(dot, 707, static_cast<int16_t>(y0 + 19), 70, 1.5f, colour);
  Gfx().DrawImage(dot, 707, static_cast<int16_t>(y0 + 19), 1.5f, 95, colour);
  // The negative sizes run these two edges back from the bottom right corner: 115 - 96 brings the
  // right edge up to the top edge at 19.
  Gfx().DrawImage(dot, 777, static_cast<int16_t>(y0 + 114), -71, 1.5f, colour);
  Gfx().DrawImage(dot, 777, static_cast<int16_t>(y0 + 115), 1.5f, -96, colour);
}

// Only the first action with a running time is drawn, since the loop returns after it. The age is
// checked after drawing, so an arrow shows for at least one frame even if its 150 ticks have
// already passed.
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
    ShowNotice(GameText(kSideTabButtons[static_cast<size_t>(hover - 1)].tooltip), g.shell.TooltipColour, 0);
    DrawSideButton(hover, Gfx().MakeColourArgb(180, 255, 255, 150));
  }
  // This is independent of the hover light above, so a hovered diary tab with a new entry is
  // painted twice.
  if (g.story.DiaryNewEntry == -1) {
    // A new entry makes the diary button pulse, once every pi seconds.
    const double t = platform().Time->SecondsSinceMidnight();
    const auto alpha = RoundHalfEven<uint8_t>(std::fabs(std::sin(t)) * 180);
    DrawSideButton(1, Gfx().MakeColourArgb(alpha, 255, 255, 150));
  }
}

// While an old facing is set, the fade falls by 10 a call from 255 to -255. Above zero the old
// facing is drawn and fades out; from there down the new one fades in, because the alpha is the
// absolute value. That takes 51 calls: 245 to 5 for the old facing, -5 to -255 for the new. The
// fade must stay within 255 either way to fit the alpha byte.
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
  // The facings lie side by side in cells 33 pixels wide, so facing 2 starts at x 66.
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiCompass], 28, 426, 1, 1, static_cast<int16_t>(33 * facing), 0, 33,
                      25, Gfx().MakeColourFromAlpha(alpha));
}
