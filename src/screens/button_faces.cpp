// Button captions and arrow glows that the screens draw beside the shared button widgets.
#include "screens/button_faces.h"

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "screens/notice_line.h"
#include "world/world.h"

namespace {

// Turns a button's hover and press glows into caption colours, places and sizes, and into the
// colour of an arrow. The caption painters only read the glows, while StepArrowGlow also changes
// the hover glow, so it should run once a frame for each slot.
int16_t CaptionSheet() { return g.shell.GuiImages[kGuiButtonText]; }

}  // namespace

void DrawButtonCaption(int16_t X, int16_t Y, int16_t Row, int16_t GlowSlot) {
  const int h = g.screens.ButtonHoverGlow[GlowSlot];
  const int p = g.screens.ButtonPressGlow[GlowSlot];
  const auto x = RoundHalfEven<int16_t>(X + p / 12.0);
  const float scale = 1.0f - static_cast<float>(p) / 800.0f;
  Gfx().DrawImageCell(CaptionSheet(), x, Y, scale, scale, 0, Row, 99, 20,
                      Gfx().MakeColourArgb(255, static_cast<uint8_t>(255 - h), 255, static_cast<uint8_t>(h)));
}

void DrawUnusableButtonCaption(int16_t X, int16_t Y, int16_t Row) {
  Gfx().DrawImageCell(CaptionSheet(), X, Y, 1, 1, 0, Row, 99, 20, Gfx().MakeColourArgb(255, 50, 50, 50));
}

void ShowButtonTooltip(int16_t ButtonId, int16_t TextNumber) {
  if (g.screens.ButtonHover[ButtonId] == -1) ShowNotice(GameText(TextNumber), g.shell.TooltipColour, 0);
}

int32_t StepArrowGlow(int16_t ButtonId, int16_t GlowSlot) {
  ScreenState& s = g.screens;
  uint8_t& glow = s.ButtonHoverGlow[GlowSlot];
  if (s.ButtonHover[ButtonId] == -1) {
    // Steps of 10 from 0 stop at 250 and come back to exactly 0, so the byte does not wrap.
    if (glow < 250) glow = static_cast<uint8_t>(glow + 10);
  } else if (glow > 0) {
    glow = static_cast<uint8_t>(glow - 10);
  }
  const int p = s.ButtonPressGlow[GlowSlot];
  // Needs a press glow of at most 50, the peak AnimateButtonClick reaches from 0; there the colour
  // is (105, 0, 0).
  const auto dark = static_cast<uint8_t>(50 - p);
  return Gfx().MakeColourArgb(glow, static_cast<uint8_t>(255 - 3 * p), dark, dark);
}
