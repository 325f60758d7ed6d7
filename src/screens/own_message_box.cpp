// The game's own message box: the dialogue box's picture, wrapped text and its one answer, drawn
// frame by frame until the player presses something.
#include "screens/own_message_box.h"

#include <algorithm>
#include <cstdio>

#include "core/numeric.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "screens/cursor_and_message_box.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// The pause between two frames of the box, as the game's default frame period.
constexpr int32_t kFrameMilliseconds = 15;

// Any key or mouse button closes the box; nothing reaches the game's own handlers meanwhile.
class AnyPress : public WindowEvents {
 public:
  void KeyDown(int16_t, int16_t) override { pressed = true; }
  void KeyPress(int16_t) override {}
  void MouseDown(int16_t, int16_t, float, float) override { pressed = true; }
  void MouseMove(int16_t, int16_t, float, float) override {}
  void MouseUp(int16_t, int16_t, float, float) override {}
  bool pressed = false;
};

// The glyph metrics load after every screen picture, so a font with glyphs means the dialogue box's
// picture is there too.
bool FrameCanBeDrawn() {
  const auto& glyphs = g.shell.FontGlyphs;
  const bool fontLoaded =
      std::any_of(glyphs.begin(), glyphs.end(), [](const FontGlyph& glyph) { return glyph.Width > 0; });
  return fontLoaded && Gfx().IsDisplayAlive() != 0;
}

// The box asks nothing: the dialogue's first answer place holds its one answer, OK, on the answer
// buttons' picture and in their captions' colour, so the box does not look like a choice still to be
// made. Any key or click gives it.
void DrawOkAnswer() {
  const RECT& place = kAnswerButtons[0].hit;
  Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonSmall], static_cast<int16_t>(place.left),
                  static_cast<int16_t>(place.top), 1, 1, g.shell.NeutralTint);
  const std::string ok = "OK";
  auto x = Floor<int16_t>(place.left + (place.right - place.left - TextWidth(ok)) / 2.0);
  DrawText(ok, x, kAnswerButtons[0].caption.y, 255, 255, 255, 0);
}

void DrawBoxFrame(const std::string& text) {
  Gfx().BeginFrame();
  Gfx().DrawImage(g.shell.GuiImages[kGuiDialogBox], 89, 431, 1, 1, g.shell.NeutralTint);
  // The wrapping draws a word when a blank follows it.
  DrawWrappedText(text + " ", 105, 445, 615, Gfx().MakeColourRgb(255, 255, 255));
  DrawOkAnswer();
  Gfx().EndFrame();
}

}  // namespace

void ShowOwnMessageBox(const std::string& text) {
  if (!FrameCanBeDrawn()) {
    std::fprintf(stderr, "%s: %s\n", kProgramTitle, text.c_str());
    return;
  }
  AnyPress events;
  while (!events.pressed && Gfx().IsDisplayAlive() != 0) {
    DrawBoxFrame(text);
    platform().MainWindow->PumpEvents(events);
    platform().Time->Sleep(kFrameMilliseconds);
  }
}
