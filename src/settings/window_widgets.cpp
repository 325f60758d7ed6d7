// Drawing of the settings window's own widgets.
#include "settings/window_widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

Fl_Color PageGrey() { return fl_rgb_color(128, 128, 128); }
Fl_Color CaptionCyan() { return fl_rgb_color(128, 255, 255); }
Fl_Color DarkBlue() { return fl_rgb_color(0, 0, 128); }

void FillPageGrey(const Fl_Widget& widget) {
  fl_rectf(widget.x(), widget.y(), widget.w(), widget.h(), PageGrey());
}

namespace {

// The baseline of one line of text centred in a box of height h at y, in the current font.
int CentredBaseline(int y, int h) { return y + (h - fl_height()) / 2 + fl_height() - fl_descent(); }

}  // namespace

PageFrame::PageFrame(int x, int y, int w, int h, const char* caption, std::vector<Outline> outlines,
                     std::vector<Line> lines)
    : Fl_Group(x, y, w, h, caption), outlines_(std::move(outlines)), lines_(std::move(lines)) {
  box(FL_FLAT_BOX);
  color(PageGrey());
  labelcolor(FL_WHITE);
  labelfont(kDialogFont);
  labelsize(kDialogFontSize);
}

void PageFrame::DrawSurface() {
  fl_rectf(x(), y(), w(), h(), PageGrey());
  fl_font(labelfont(), labelsize());
  const int captionHeight = fl_height();
  fl_draw_box(FL_ENGRAVED_FRAME, x(), y() + captionHeight / 2, w(), h() - captionHeight / 2, PageGrey());
  const int captionWidth = static_cast<int>(fl_width(label()));
  fl_rectf(x() + 6, y(), captionWidth + 4, captionHeight, PageGrey());
  fl_color(labelcolor());
  fl_draw(label(), x() + 8, y() + captionHeight - fl_descent());
  fl_color(FL_BLACK);
  for (const Outline& o : outlines_) fl_rect(x() + o.X, y() + o.Y, o.W, o.H);
  for (const Line& l : lines_) fl_line(x() + l.X1, y() + l.Y1, x() + l.X2, y() + l.Y2);
}

// The outlines and lines lie on the surface, so they are drawn only with it; a child's own redraw
// paints just that child.
void PageFrame::draw() {
  if (damage() & ~FL_DAMAGE_CHILD) DrawSurface();
  draw_children();
}

void PageLabel::draw() {
  draw_box();
  draw_label(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()),
             h() - Fl::box_dh(box()));
}

void HeaderCheckButton::draw() {
  OnPageGrey<Fl_Check_Button>::draw();
  // The check mark takes the label size plus a few pixels of padding on each side.
  const int textX = x() + labelsize() + 4 + Fl::box_dx(box());
  fl_font(labelfont(), labelsize());
  const int baseline = CentredBaseline(y(), h());
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  fl_xyline(textX, baseline + 1, textX + static_cast<int>(fl_width(label())) - 1);
}

// The timer shows the strip 66 times a second; a strip that stays as it is (no help text, the
// usual case) is not drawn again.
void TickerStrip::Show(const std::string& text, std::optional<int> textX) {
  if (textX == textX_ && (!textX || text == text_)) return;
  text_ = text;
  textX_ = textX;
  redraw();
}

int TickerStrip::handle(int event) {
  if (event == FL_FOCUS || event == FL_UNFOCUS) return 1;
  return Fl_Widget::handle(event);
}

void TickerStrip::draw() {
  fl_push_clip(x(), y(), w(), h());
  fl_rectf(x(), y(), w(), h(), PageGrey());
  if (textX_) {
    fl_font(kDialogFont, kDialogFontSize);
    fl_color(FL_WHITE);
    fl_draw(text_.c_str(), x() + *textX_, y() + 1 + fl_height() - fl_descent());
  }
  fl_pop_clip();
}
