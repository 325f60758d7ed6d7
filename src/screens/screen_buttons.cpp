// The shared reading of the screens' button tables.
#include "screens/screen_buttons.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "world/world.h"

namespace {

// The pointer picture, glowing as an arrow button, mirrored or turned by the face.
void DrawPointer(const ScreenButton& b) {
  const int32_t colour = StepArrowGlow(b.id, b.glow);
  const int16_t picture = g.shell.GuiImages[kGuiInventoryCursor];
  if (b.face == ButtonFace::PointerBack || b.face == ButtonFace::PointerOn) {
    // Only the horizontal scale differs: the picture points left as it is, and -1 mirrors it to
    // the right.
    const float scaleX = b.face == ButtonFace::PointerBack ? 1.0f : -1.0f;
    Gfx().DrawImage(picture, b.at.x, b.at.y, scaleX, 1, colour);
    return;
  }
  // 1.57 radians is about a quarter turn, and the sign chooses between up and down.
  const float angle = b.face == ButtonFace::PointerUp ? -1.57f : 1.57f;
  Gfx().DrawImageRotated(picture, b.at.x, b.at.y, 1, 1, 4, 6, angle, colour);
}

}  // namespace

// The reference points into the array behind the span, so that array must outlive it. If two rows
// shared an id, the first would win.
const ScreenButton& ButtonRow(ButtonTable Table, int16_t Id) {
  const auto row =
      std::find_if(Table.begin(), Table.end(), [Id](const ScreenButton& b) { return b.id == Id; });
  if (row == Table.end()) throw std::out_of_range("no button " + std::to_string(Id) + " in the table");
  return *row;
}

// The test to use before ButtonRow when the id may belong to another screen, as this one does not
// throw.
bool OwnsButton(ButtonTable Table, int16_t Id) {
  return std::any_of(Table.begin(), Table.end(), [Id](const ScreenButton& b) { return b.id == Id; });
}

// The rule is asked anew on each call, so the answer follows the game state without being stored.
bool ButtonUsable(const ScreenButton& Button) { return Button.usable == nullptr || Button.usable(); }

void DrawButtonFace(const ScreenButton& Button) {
  const ScreenButton& b = Button;
  // There is no default case: a face added to the enum without a case here would draw nothing.
  switch (b.face) {
    case ButtonFace::Large:
      return DrawMenuButton(b.at.x, b.at.y, b.id);
    case ButtonFace::Small:
      return DrawSmallButton(b.at.x, b.at.y, b.id, b.glow);
    case ButtonFace::ScrollUp:
      return DrawScrollArrow(b.at.x, b.at.y, b.id, b.glow, 1, 1);
    case ButtonFace::ScrollDown:
      // The same arrow as ScrollUp, flipped by the vertical scale of -1.
      return DrawScrollArrow(b.at.x, b.at.y, b.id, b.glow, 1, -1);
    case ButtonFace::MoveArrow:
    case ButtonFace::SideTab:
      return DrawFramePictureOf(b, g.shell.NeutralTint);
    case ButtonFace::PointerBack:
    case ButtonFace::PointerOn:
    case ButtonFace::PointerUp:
    case ButtonFace::PointerDown:
      return DrawPointer(b);
    case ButtonFace::SkillPlus:
      Gfx().DrawImage(g.shell.GuiImages[kGuiInventoryPlus], b.at.x, b.at.y, 1, 1, g.shell.NeutralTint);
      return;
    case ButtonFace::BookEntry:
      // A table with such rows must not go through DrawScreenButtons or DrawButtonFaces, which end
      // up here for each usable row.
      throw std::logic_error("the magic book draws its runes and spell icons itself");
  }
}

void DrawFramePictureOf(const ScreenButton& Button, int32_t Colour) {
  // The id is the offset from the first picture, so the ids of these rows must follow the order of
  // the pictures: id 2 takes the third. A face other than MoveArrow counts as a side picture.
  const int16_t first = Button.face == ButtonFace::MoveArrow ? kGuiGo : kGuiBorderDiary;
  Gfx().DrawImage(g.shell.GuiImages[first + Button.id], Button.at.x, Button.at.y, 1, 1, Colour);
}

void DrawBlankButtonFace(const ScreenButton& Button) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], Button.at.x, Button.at.y, 1, 1,
                  g.shell.NeutralTint);
}

void ShowTooltipOf(const ScreenButton& Button) {
  if (Button.tooltip >= 0) ShowButtonTooltip(Button.id, Button.tooltip);
}

void DrawCaptionOf(const ScreenButton& Button) {
  if (Button.captionRow < 0) return;
  DrawButtonCaption(Button.caption.x, Button.caption.y, Button.captionRow, Button.glow);
}

void DrawUnusableCaptionOf(const ScreenButton& Button) {
  if (Button.captionRow < 0) return;
  DrawUnusableButtonCaption(Button.caption.x, Button.caption.y, Button.captionRow);
}

void DrawFaceOrBlank(const ScreenButton& Button) {
  if (ButtonUsable(Button)) return DrawButtonFace(Button);
  DrawBlankButtonFace(Button);
}

void DrawCaptionOrGrey(const ScreenButton& Button) {
  // An unusable button returns before the tooltip, so hovering it explains nothing.
  if (!ButtonUsable(Button)) return DrawUnusableCaptionOf(Button);
  ShowTooltipOf(Button);
  DrawCaptionOf(Button);
}

void DrawScreenButton(const ScreenButton& Button) {
  DrawFaceOrBlank(Button);
  DrawCaptionOrGrey(Button);
}

void DrawScreenButtons(ButtonTable Table) {
  for (const ScreenButton& b : Table) DrawScreenButton(b);
}

// Separate passes keep a later face from covering an earlier caption where buttons overlap;
// DrawScreenButtons finishes each button before the next and does not give that.
void DrawButtonFaces(ButtonTable Table) {
  for (const ScreenButton& b : Table) DrawFaceOrBlank(b);
}

void DrawButtonCaptions(ButtonTable Table) {
  for (const ScreenButton& b : Table) DrawCaptionOrGrey(b);
}

// A command run from here may change the mode, yet the loop still goes through the rest of this
// table.
void AnimateScreenButtons(ButtonTable Table) {
  for (const ScreenButton& b : Table) AnimateButtonClick(b.id, b.glow);
}

bool PressButtonOfKey(ButtonTable Table, int16_t KeyCode) {
  for (const ScreenButton& b : Table) {
    // Unused places of keys hold 0, so a row with one key is stored as that key and three zeros.
    // Without the test for 0, key code 0 would press the first such row. Usability is not asked
    // here, so a command that depends on it must check for itself.
    if (std::find(b.keys.begin(), b.keys.end(), KeyCode) != b.keys.end() && KeyCode != 0) {
      PressButton(b.id);
      return true;
    }
  }
  return false;
}

void SetButtonRects(ButtonTable Table) {
  // All screens share this one array, so an id must lie within it and belong to one button only.
  for (const ScreenButton& b : Table) g.shell.ButtonRects[static_cast<size_t>(b.id)] = b.hit;
}
