// The window's mouse events: presses by hit test and screen mode, hovers on every move, and the
// screen's release; each screen's own presses, hovers and releases are in its unit.
#include "app/mouse_input.h"

#include "app/screen_modes.h"
#include "rules/conditions.h"
#include "screens/cursor_and_message_box.h"
#include "screens/party_panel.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;

int16_t Mode() { return g.shell.GameMode; }

const ScreenMode* Shown() { return ScreenModeOf(Mode()); }

// Every button of every screen under the point is marked; only the shown screen performs its own.
void MarkButtonsUnderPoint(FramePoint p) {
  for (size_t id = 0; id < g.shell.ButtonRects.size(); ++id) {
    if (PtInRect(g.shell.ButtonRects[id], p)) g.screens.ButtonClickState[id] = 1;
  }
}

// Sets the hover flag of each of the screen's buttons by the point; true when one is hovered.
bool HoverButtons(ButtonTable buttons, FramePoint p) {
  bool hovered = false;
  for (const ScreenButton& b : buttons) {
    const bool over = PtInRect(g.shell.ButtonRects[static_cast<size_t>(b.id)], p);
    g.screens.ButtonHover[static_cast<size_t>(b.id)] = over ? -1 : 0;
    hovered = hovered || over;
  }
  return hovered;
}

// A hover hint without a time of its own lasts only while something is hovered.
void ClearHoverNotice() {
  ViewCovers& sc = g.covers;
  if (sc.NoticeDuration != 0) return;
  sc.NoticeShown = 0;
  sc.NoticeText.clear();
  sc.NoticeStart = 0;
}

void LeftPress(FramePoint p) {
  const ScreenMode* screen = Shown();
  if (screen == nullptr) return;
  if (screen->pressMarksButtons) MarkButtonsUnderPoint(p);
  if (screen->partyPanel) {
    if (PressOnPartyPanel(p)) return;
    // A cast completed from a portrait may have left the screen already.
    screen = Shown();
    if (screen == nullptr || !screen->partyPanel) return;
  }
  if (screen->leftPress != nullptr) screen->leftPress(p);
}

void RightPress(FramePoint p) {
  const ScreenMode* screen = Shown();
  if (screen != nullptr && screen->rightPress != nullptr) screen->rightPress(p);
}

// The party panel first, then the screen's buttons, then the rest of the screen.
bool HoverOnScreen(FramePoint p) {
  const ScreenMode* screen = Shown();
  if (screen == nullptr) return false;
  const bool panel = screen->partyPanel && HoverOnPartyPanel(p);
  const bool buttons = screen->pointerLightsButtons && HoverButtons(screen->buttons, p);
  const bool rest = screen->move != nullptr && screen->move(p);
  return panel || buttons || rest;
}

}  // namespace

// Every physical press arrives here as a press of its own: the platform never pairs a quick second
// click into a double-click, so no click is lost and none needs to be made up.
void Form1_MouseDown(int16_t Button, int16_t /*Shift*/, float X, float Y) {
  if (g.screens.TypingSaveName == -1 || g.covers.TransitionActive == -1 || g.spells.ItemUsePending == -1)
    return;
  if (Mode() == kModeRest) {
    WakeParty(0);
    return;
  }
  if (g.shell.Paused == -1) return;
  const FramePoint p = PointerPoint(X, Y);
  if (Button == kLeftButton) LeftPress(p);
  if (Button == kRightButton) RightPress(p);
}

void Form1_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
  // While a name is typed the pointer stays where it was; the typing puts it back there at its end.
  if (g.screens.TypingSaveName == -1) return;
  const FramePoint p = PointerPoint(X, Y);
  g.shell.MouseX = p.x;
  g.shell.MouseY = p.y;
  if (g.shell.Paused == -1 || g.covers.TransitionActive == -1 || g.spells.ItemUsePending == -1) return;
  g.shell.HoveredBarMember = -1;
  g.screens.HoveredSpellRect = -1;
  bool hovered = HoverOnScreen(p);
  if (g.covers.DialogueBoxShown == -1) hovered = HoverButtons(kAnswerButtons, p) || hovered;
  if (!hovered) ClearHoverNotice();
}

void Form1_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
  const ScreenMode* screen = Shown();
  if (screen != nullptr && screen->release != nullptr) screen->release();
}
