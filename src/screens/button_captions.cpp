// The captions and tooltips of the small screen buttons.
#include "screens/button_captions.h"

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "screens/notice_line.h"
#include "shell/world.h"

namespace {

// Draws button captions whose place, size and colour follow the hover and press glows, which are
// only read here and must be stepped elsewhere.
constexpr int16_t kCaptionWidth = 99;
constexpr int16_t kCaptionHeight = 20;

GraphicsDevice& Gfx() { return *platform().Graphics; }
int16_t CaptionPicture() { return g.shell.GuiImages[6]; }

}  // namespace

void DrawButtonCaption(int16_t BaseX, int16_t Y, int16_t SrcY, int16_t GlowSlot) {
  const int press = g.screens.ButtonPressGlow[GlowSlot];
  const uint8_t hover = g.screens.ButtonHoverGlow[GlowSlot];
  // A press glow of 48 moves the caption 4 pixels right and scales it to 0.94.
  const auto x = RoundHalfEven<int16_t>(BaseX + press / 12.0);
  const auto scale = static_cast<float>(1 - press / 800.0);
  // Red falls as blue rises: a hover glow of 0 gives yellow (255, 255, 0), one of 250 gives (5,
  // 255, 250), nearly cyan.
  const int32_t colour = Gfx().MakeColourArgb(255, static_cast<uint8_t>(255 - hover), 255, hover);
  Gfx().DrawImageCell(CaptionPicture(), x, Y, scale, scale, 0, SrcY, kCaptionWidth, kCaptionHeight, colour);
}

void DrawUnusableButtonCaption(int16_t X, int16_t Y, int16_t SrcY) {
  const int32_t grey = Gfx().MakeColourArgb(255, 50, 50, 50);
  Gfx().DrawImageCell(CaptionPicture(), X, Y, 1, 1, 0, SrcY, kCaptionWidth, kCaptionHeight, grey);
}

void ShowButtonTooltip(int16_t ButtonId, int16_t TextNumber) {
  if (g.screens.ButtonHover[ButtonId] == -1) ShowNotice(GameText(TextNumber), g.shell.TooltipColour, 0);
}
