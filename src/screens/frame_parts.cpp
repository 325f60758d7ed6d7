// The frame picture, shades and black screen that many screens' frames share.
#include "screens/frame_parts.h"

#include "platform/platform.h"
#include "world/world.h"

// Every helper comes down to one picture drawn in one colour; the frame's variants only work out
// the tint and pass it on.
void DrawFramePicture(int32_t colour) { Gfx().DrawImage(g.shell.GuiImages[kGuiFrame], 0, 0, 1, 1, colour); }
void DrawFramePicture() { DrawFramePicture(g.shell.NeutralTint); }
void DrawFramePictureRgb(uint8_t red, uint8_t green, uint8_t blue) {
  DrawFramePicture(Gfx().MakeColourRgb(red, green, blue));
}
void DrawFramePictureInFrameTint() {
  const ColourBytes& tint = g.story.FrameTint;
  DrawFramePictureRgb(tint.Red, tint.Green, tint.Blue);
}

void DrawShade(int16_t x, int16_t y, int16_t w, int16_t h, int32_t colour) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], x, y, w, h, colour);
}
void DrawBlackScreen() { DrawShade(0, 0, 800, 600, g.shell.ColourBlack); }
int32_t Veil(uint8_t alpha) { return Gfx().MakeColourArgb(alpha, 0, 0, 0); }

// The three rectangles meet without overlapping, as an overlap would be darkened twice. The area
// right of x 610 and above y 422 keeps its brightness.
void ShadeAroundView() {
  const int32_t dark = Veil(100);
  DrawShade(0, 0, 102, 600, dark);
  DrawShade(102, 422, 698, 178, dark);
  DrawShade(102, 0, 508, 32, dark);
}
