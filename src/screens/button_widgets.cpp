// The screen buttons' glow widgets and press animation.
#include "screens/button_widgets.h"

#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Draws the glow of buttons and runs their presses over several frames. Hover and click states are
// indexed by button, the two glows by slot. PressButton only marks a press as begun;
// AnimateButtonClick, called once a frame, then raises the press glow, lowers it again and at last
// runs the command. The draw functions share DrawGlow, which steps the hover glow and shades it by
// the press glow.
struct GlowColours {
  uint8_t hoverRed, hoverGreen, hoverBlue;
  bool greenGlow;  // the glow pulls from green towards a darker shade, else from red
};

// Steps the slot's hover glow and draws the picture in the hover colour (while hovered) and then in
// the glow colour, whose shade follows the press flash.
template <class DrawPicture>
void DrawGlow(int16_t ButtonId, int16_t GlowSlot, const GlowColours& c, DrawPicture draw) {
  ScreenState& s = g.screens;
  uint8_t& glow = s.ButtonHoverGlow[GlowSlot];
  const int p = s.ButtonPressGlow[GlowSlot];
  if (s.ButtonHover[ButtonId] == -1) {
    if (glow < 250) glow += 10;
    // While hovered the picture is drawn twice, first opaque and then with the glow as its alpha
    // on top.
    draw(Gfx().MakeColourArgb(255, c.hoverRed, c.hoverGreen, c.hoverBlue));
  } else if (glow > 0) {
    glow -= 10;
  }
  // Both shades stay in a byte only while p is at most 50, where dark is 0 and bright 105.
  const auto dark = static_cast<uint8_t>(50 - p);
  const auto bright = static_cast<uint8_t>(255 - 3 * p);
  draw(c.greenGlow ? Gfx().MakeColourArgb(glow, dark, bright, dark)
                   : Gfx().MakeColourArgb(glow, bright, dark, dark));
}

}  // namespace

void DrawMenuButton(int16_t X, int16_t Y, int16_t Index) {
  DrawGlow(Index, Index, {0, 0, 255, true}, [&](int32_t colour) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMask], X, Y, 1, 1, colour);
  });
}

void DrawSmallButton(int16_t X, int16_t Y, int16_t ButtonId, int16_t GlowSlot) {
  DrawGlow(ButtonId, GlowSlot, {255, 255, 0, false}, [&](int32_t colour) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], X, Y, 1, 1, colour);
  });
}

void DrawScrollArrow(int16_t X, int16_t Y, int16_t ButtonId, int16_t GlowSlot, float ScaleX, float ScaleY) {
  const float sx = 0.9f * ScaleX;
  const float sy = 0.9f * ScaleY;
  DrawGlow(ButtonId, GlowSlot, {0, 150, 255, true},
           [&](int32_t colour) { Gfx().DrawImage(g.shell.GuiImages[kGuiScrollCur], X, Y, sx, sy, colour); });
}

void AnimateButtonClick(int16_t Id, int16_t GlowSlot) {
  ScreenState& s = g.screens;
  uint8_t& state = s.ButtonClickState[Id];
  uint8_t& flash = s.ButtonPressGlow[GlowSlot];
  if (state == 1) {
    // From 0 the glow climbs to 50 in five frames, the sixth turns it round, five more bring it to
    // 0 and the twelfth runs the command.
    if (flash >= 48) {
      state = 2;
    } else {
      flash += 10;
    }
  } else if (state == 2) {
    if (flash > 0) {
      flash -= 10;
    } else {
      // Cleared before the command runs, so that whatever the command does to the button states
      // stands.
      state = 0;
      ExecuteMenuCommand(Id);
    }
  }
}

namespace screens {

void ClearButtonStates() {
  ScreenState& s = g.screens;
  // This also drops a press still under way, so its command does not run.
  s.ButtonClickState = {};
  s.ButtonHover = {};
  s.ButtonHoverGlow = {};
  s.ButtonPressGlow = {};
}

}  // namespace screens

void PressButton(int16_t Id) {
  g.screens.ButtonClickState[Id] = 1;
  g.screens.ButtonHover[Id] = -1;
}

void Click() { PlaySound("gui_butt", 0); }
