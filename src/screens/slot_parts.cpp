// The hover frame of item slots and the centred numbers of the inventory and the shop.
#include "screens/slot_parts.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "world/world.h"

namespace {

struct Stroke {
  int16_t dx, dy;
  float scaleX, scaleY;
};

// Top, left, bottom and right; the last two are drawn mirrored back from the far corner.
constexpr Stroke kFullSlot[4] = {{0, 0, 56, 2}, {0, 2, 2, 52}, {54, 54, -55, 2}, {54, 56, 2, -54}};
constexpr Stroke kRingSlot[4] = {{0, 0, 25, 2}, {0, 2, 2, 21}, {23, 23, -24, 2}, {23, 23, 2, -23}};

}  // namespace

void DrawSlotHoverFrame(int16_t X, int16_t Y, int16_t Size) {
  GraphicsDevice& gfx = *platform().Graphics;
  const int32_t colour = gfx.MakeColourArgb(85, 255, 255, 180);
  for (const Stroke& s : Size == 25 ? kRingSlot : kFullSlot) {
    gfx.DrawImage(g.shell.GuiImages[kGuiDot], static_cast<int16_t>(X + s.dx), static_cast<int16_t>(Y + s.dy),
                  s.scaleX, s.scaleY, colour);
  }
}

void DrawCentredText(const std::string& Text, int16_t CentreX, int16_t Y, uint8_t Red, uint8_t Green,
                     uint8_t Blue) {
  int32_t width = 0;
  for (const char c : Text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) width += g.shell.FontGlyphs[code - 32].Width;
  }
  auto x = RoundHalfEven<int16_t>(CentreX - width / 2.0);
  DrawText(Text, x, Y, 255, Red, Green, Blue);
}
