// A screen's buttons as one table: each row says where the button sits, how it is drawn, what its
// caption and tooltip are, which glow slot it steps and which keys press it. Drawing, hit testing,
// hovering and keys all read the row, so moving a button is one edit of its screen's table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/hotspot_rects.h"
#include "world/screen_records.h"

// The picture a button's face is drawn with.
enum class ButtonFace : uint8_t {
  Large,     // the main menu's wide button
  Small,     // the small button of most screens
  ScrollUp,  // the save list's scroll arrows
  ScrollDown,
  PointerBack,  // the pointer picture turned to the left, right, up or down
  PointerOn,
  PointerUp,
  PointerDown,
  MoveArrow,  // the frame's movement picture of the row's movement action
  SideTab,    // the frame's side picture of the row's side screen
  BookEntry,  // a rune or spell icon of the magic book's picture, which the book frames and masks
  SkillPlus,  // the inventory's plus beside a skill that a skill point may raise
};

struct ScreenButton {
  int16_t id;
  RECT hit;  // where a press or the pointer finds the button
  ButtonFace face;
  FramePoint at;                  // where its face is drawn
  int16_t glow;                   // its slot of the glow arrays
  int16_t captionRow = -1;        // row of the caption sheet, -1 for a button without a caption
  FramePoint caption{};           // where its caption is drawn
  int16_t tooltip = -1;           // string-table text shown while hovered, -1 for none
  std::array<int16_t, 4> keys{};  // the key codes that press it; 0 ends the list
  // Whether the button can be used now; a button without a rule always can.
  bool (*usable)() = nullptr;
};

using ButtonTable = std::span<const ScreenButton>;

// The row of button Id; std::out_of_range when the table has no such row.
const ScreenButton& ButtonRow(ButtonTable Table, int16_t Id);
bool OwnsButton(ButtonTable Table, int16_t Id);
bool ButtonUsable(const ScreenButton& Button);

// The glow of the button's face, with no regard to whether it is usable.
void DrawButtonFace(const ScreenButton& Button);
// The picture of a MoveArrow or SideTab face in a colour.
void DrawFramePictureOf(const ScreenButton& Button, int32_t Colour);
// The blank small face over a button that cannot be used now.
void DrawBlankButtonFace(const ScreenButton& Button);
// While the button is under the pointer, its tooltip on the notice line.
void ShowTooltipOf(const ScreenButton& Button);
void DrawCaptionOf(const ScreenButton& Button);
void DrawUnusableCaptionOf(const ScreenButton& Button);
// The face of a usable button, the blank face of one that is not.
void DrawFaceOrBlank(const ScreenButton& Button);
// The tooltip and caption of a usable button, the grey caption of one that is not.
void DrawCaptionOrGrey(const ScreenButton& Button);
// Both, face first.
void DrawScreenButton(const ScreenButton& Button);
// Every row of the table in its order, each as DrawScreenButton draws it.
void DrawScreenButtons(ButtonTable Table);
// Every row's face, then every row's caption.
void DrawButtonFaces(ButtonTable Table);
void DrawButtonCaptions(ButtonTable Table);

// One frame of the press animation of every button of the table, in the order of their ids; a
// finished press runs the button's command.
void AnimateScreenButtons(ButtonTable Table);

// Presses the button that the key stands for; false when no row of the table names the key.
bool PressButtonOfKey(ButtonTable Table, int16_t KeyCode);
// Writes each row's hit rectangle into ButtonRects under its id.
void SetButtonRects(ButtonTable Table);
