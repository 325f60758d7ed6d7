// The game's own cursor, with the pause ring, a waiting spell's icon or the item in the hand; and the
// dialogue box with its scene picture, answer buttons and wrapped text.
#include "screens/cursor_and_message_box.h"

#include <cmath>

#include "core/numeric.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "spellcasting/spell_rows.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

// Twenty golden sparkles circling the pointer, each at its own radius, speed and twinkle.
void DrawPauseSparkles(int16_t X, int16_t Y, double t) {
  const ShellState& s = g.shell;
  const uint8_t fade = g.screens.PauseSparkleFade;
  for (int k = 0; k < 20; ++k) {
    const RandomEntry& r = s.RandomTable[static_cast<size_t>(k)];
    const double angle = 3 * t * r.Drift;
    const auto x = static_cast<float>(X + 24 + r.Amount * std::sin(angle));
    const auto y = static_cast<float>(Y + 18 + r.Amount * std::cos(angle));
    const auto alpha = RoundHalfEven<uint8_t>(std::fabs(std::sin(t * k)) * fade);
    Gfx().DrawImageRotatedF(s.GuiImages[kGuiDot], x, y, 1.5f, 1.5f, 0, 0, 0,
                            Gfx().MakeColourArgb(alpha, 255, 209, 23));
  }
}

// Answer n's caption is row 80 + 20 n of the caption sheet; the button's picture sits at the corner
// of its hit rectangle, its glow one pixel to the right.
void DrawAnswerButtons() {
  const auto& places = g.story.DialogueButtonOrder;
  for (size_t n = 0; n < places.size(); ++n) {
    const int16_t q = places[n];
    // Only four places have a button id, a glow slot and room on the box.
    if (q < 1 || q > 4) continue;
    const ScreenButton& b = kAnswerButtons[static_cast<size_t>(q - 1)];
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonSmall], static_cast<int16_t>(b.hit.left),
                    static_cast<int16_t>(b.hit.top), 1, 1, g.shell.NeutralTint);
    DrawButtonFace(b);
    DrawButtonCaption(b.caption.x, b.caption.y, static_cast<int16_t>(80 + 20 * n), b.glow);
  }
}

}  // namespace

constexpr std::array<ScreenButton, 4> kAnswerButtons = {{
    {.id = kButtonFirstAnswer,
     .hit = {514, 528, 612, 557},
     .face = ButtonFace::Small,
     .at = {515, 528},
     .glow = 7,
     .caption = {514, 536}},
    {.id = kButtonFirstAnswer + 1,
     .hit = {382, 528, 480, 557},
     .face = ButtonFace::Small,
     .at = {383, 528},
     .glow = 8,
     .caption = {382, 536}},
    {.id = kButtonFirstAnswer + 2,
     .hit = {250, 528, 348, 557},
     .face = ButtonFace::Small,
     .at = {251, 528},
     .glow = 9,
     .caption = {250, 536}},
    {.id = kButtonLastAnswer,
     .hit = {118, 528, 216, 557},
     .face = ButtonFace::Small,
     .at = {119, 528},
     .glow = 10,
     .caption = {118, 536}},
}};

void DrawMouseCursor(int16_t& X, int16_t& Y) {
  ShellState& sh = g.shell;
  ScreenState& s = g.screens;
  const double t = platform().Time->SecondsSinceMidnight();
  if (sh.Paused != 0) {
    DrawPauseSparkles(X, Y, t);
    if (s.PauseSparkleFade < 252) {
      s.PauseSparkleFade = static_cast<uint8_t>(s.PauseSparkleFade + 3);
      // The first frame of a pause cancels any press in progress.
      if (s.PauseSparkleFade == 3) ClearButtonStates();
    }
    Gfx().DrawImageRotated(sh.GuiImages[kGuiCursor2], X, Y, 0.7f, 0.7f, 22, 22,
                           static_cast<float>(std::sin(2 * t)), sh.NeutralTint);
    return;
  }
  if (s.PauseSparkleFade > 0) {
    s.PauseSparkleFade = static_cast<uint8_t>(s.PauseSparkleFade - 1);
    DrawPauseSparkles(X, Y, t);
  }
  // The icon of the spell waiting for its target.
  const int16_t waiting = SpellWaitingOn(g.spells.SpellTargetMember);
  if (sh.GameMode != kModeMainMenu && waiting >= 0) {
    Gfx().DrawImageCell(sh.GuiImages[kGuiSpellIcons], static_cast<int16_t>(X - 17),
                        static_cast<int16_t>(Y - 17), 1, 1, static_cast<int16_t>(34 * waiting), 0, 34, 34,
                        sh.NeutralTint);
  }
  const RulesState& r = g.rules;
  if (r.HandHoldsItem != 0) {
    DrawItemImage(X, Y, r.HandItem, -1, 0);
  } else {
    Gfx().DrawImage(r.HandItem, static_cast<int16_t>(X + 3), static_cast<int16_t>(Y + 3), 0.5f, 0.5f,
                    sh.NeutralTint);
  }
}

void DrawMessageBox() {
  const DataState& s = g.data;
  if (s.SceneImage >= 0) Gfx().DrawImage(s.SceneImage, kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
  Gfx().DrawImage(g.shell.GuiImages[kGuiDialogBox], 89, 431, 1, 1, g.shell.NeutralTint);
  AnimateScreenButtons(kAnswerButtons);
  DrawAnswerButtons();
  const ColourBytes& c = g.story.DialogueTextColour;
  DrawWrappedText(g.story.DialogueText, 105, 445, 615, Gfx().MakeColourRgb(c.Red, c.Green, c.Blue));
}
