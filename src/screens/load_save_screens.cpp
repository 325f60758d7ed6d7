// The load and save list screens: their frame, background, buttons, captions and scroll thumb.
#include "screens/load_save_screens.h"

#include "platform/platform.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_parts.h"
#include "screens/save_name_input.h"
#include "screens/screen_transitions.h"
#include "shell/game_modes.h"
#include "shell/hotspot_rects.h"
#include "shell/world.h"

namespace {

constexpr int16_t kLoadX = 187;
constexpr int16_t kSaveX = 305;
constexpr int16_t kCancelX = 424;
constexpr int16_t kButtonY = 347;
constexpr int16_t kCaptionY = 355;
constexpr int16_t kThumbTop = 161;
constexpr int16_t kThumbBottom = 273;
constexpr int16_t kMarkerSlot = 5;

// A small button's caption: its row of the caption picture, where it is drawn, its glow slot and
// the tooltip its hover shows.
struct Caption {
  int16_t Button;
  int16_t Row;
  int16_t X;
  int16_t GlowSlot;
  int16_t Tooltip;
};
constexpr Caption kLoadCaption{kButtonLoad, 40, 187, 0, 13};
constexpr Caption kSaveCaption{kButtonSave, 60, 306, 1, 14};
constexpr Caption kCancelCaption{kButtonSaveListBack, 20, 425, 2, 15};

// The blank small button over a button that does not belong on this list, or is not usable yet.
void DrawMask(int16_t x) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMenuButtonMaskSmall], x, kButtonY, 1, 1, g.shell.NeutralTint);
}

void DrawUnusableCaption(const Caption& c) { DrawUnusableButtonCaption(c.X, kCaptionY, c.Row); }

void DrawLiveCaption(const Caption& c) {
  ShowButtonTooltip(c.Button, c.Tooltip);
  DrawButtonCaption(c.X, kCaptionY, c.Row, c.GlowSlot);
}

}  // namespace

void LoadSaveFrame() {
  DrawFramePictureRgb(100, 100, 255);
  DrawLoadSaveBackground();
  DrawSaveListScrollThumb();
  DrawSaveListScrollMarker();
  DrawSaveList();
  DrawLoadSaveButtons();
  DrawLoadSaveCaptions();
  DrawNameInput();
  RunScreenTransition();
}

void DrawLoadSaveBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiLoadSave], 102, 32, 1, 1, g.shell.NeutralTint);
}

void DrawLoadSaveButtons() {
  const int16_t mode = g.shell.GameMode;
  AnimateButtonClicks(kButtonLoad, kButtonSaveListDown);
  const int16_t ownX = mode == kModeLoadList ? kLoadX : kSaveX;
  const int16_t otherX = mode == kModeLoadList ? kSaveX : kLoadX;
  DrawMask(otherX);
  if (g.screens.SaveNameEntered == 0) DrawMask(ownX);
  DrawSmallButton(kLoadX, kButtonY, kButtonLoad, 0);
  DrawSmallButton(kSaveX, kButtonY, kButtonSave, 1);
  DrawSmallButton(kCancelX, kButtonY, kButtonSaveListBack, 2);
  DrawScrollArrow(552, 143, kButtonSaveListUp, 3, 1, 1);
  DrawScrollArrow(552, 318, kButtonSaveListDown, 4, 1, -1);
}

void DrawLoadSaveCaptions() {
  const bool loading = g.shell.GameMode == kModeLoadList;
  const bool entered = g.screens.SaveNameEntered != 0;
  DrawUnusableCaption(loading ? kSaveCaption : kLoadCaption);
  if (!entered) DrawUnusableCaption(loading ? kLoadCaption : kSaveCaption);
  if (entered) DrawLiveCaption(loading ? kLoadCaption : kSaveCaption);
  DrawLiveCaption(kCancelCaption);
}

void DrawSaveListScrollThumb() {
  ScreenState& s = g.screens;
  if (s.ScrollThumbY < kThumbTop) s.ScrollThumbY = kThumbTop;
  if (s.ScrollThumbY > kThumbBottom) s.ScrollThumbY = kThumbBottom;
  g.shell.ScrollThumbRect = {541, s.ScrollThumbY, 573, s.ScrollThumbY + 32};
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPoint], 541, s.ScrollThumbY, 0.5f, 0.5f, g.shell.NeutralTint);
}

void DrawSaveListScrollMarker() {
  ScreenState& s = g.screens;
  if (g.saves.SaveListUpper <= 7) {
    Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, 173, 0.5f, 0.5f,
                    Gfx().MakeColourArgb(255, 100, 100, 100));
    return;
  }
  uint8_t& press = s.ButtonPressGlow[kMarkerSlot];
  uint8_t& hover = s.ButtonHoverGlow[kMarkerSlot];
  if (s.ScrollDragState == 2 && press < 48) press += 10;
  if (s.ScrollDragState == 3) {
    s.ScrollDragState = 0;
    if (press > 0) press -= 10;
  }
  if (s.ScrollDragState == 2 || s.ScrollThumbHover == -1) {
    if (hover < 250) hover += 10;
  } else if (hover > 0) {
    hover -= 10;
  }
  const int p = press;
  Gfx().DrawImage(g.shell.GuiImages[kGuiScrollPointM], 553, static_cast<int16_t>(s.ScrollThumbY + 12), 0.5f,
                  0.5f,
                  Gfx().MakeColourArgb(hover, static_cast<uint8_t>(50 - p), static_cast<uint8_t>(255 - 3 * p),
                                       static_cast<uint8_t>(50 - p)));
}
