// The settings window's own widgets: the page frame with its drawn groups, the underlined header check
// boxes and the help ticker strip.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <optional>
#include <string>
#include <vector>

// The look of the pages: grey surfaces, light cyan captions, white values.
Fl_Color PageGrey();
Fl_Color CaptionCyan();
Fl_Color DarkBlue();
inline constexpr Fl_Font kDialogFont = FL_HELVETICA;
inline constexpr Fl_Fontsize kDialogFontSize = 11;

struct Outline {
  int X, Y, W, H;
};
struct Line {
  int X1, Y1, X2, Y2;
};

// A page's frame: a grey surface with an etched border, a white caption and the outlines and lines
// that group its controls.
class PageFrame : public Fl_Group {
 public:
  PageFrame(int x, int y, int w, int h, const char* caption, std::vector<Outline> outlines,
            std::vector<Line> lines);

 protected:
  void draw() override;

 private:
  void DrawSurface();
  std::vector<Outline> outlines_;
  std::vector<Line> lines_;
};

// Paints the widget's area in the page's grey.
void FillPageGrey(const Fl_Widget& widget);

// A control on a page, on the page's grey even while disabled (FLTK would lighten its box).
template <class Control>
class OnPageGrey : public Control {
 public:
  OnPageGrey(int x, int y, int w, int h, const char* caption) : Control(x, y, w, h, caption) {
    this->box(FL_NO_BOX);
    this->color(PageGrey());
  }

 protected:
  void draw() override {
    FillPageGrey(*this);
    Control::draw();
  }
};

// A caption or value whose text starts right at the edge of its box, as the pages were laid out
// for, where FLTK would keep a few pixels free.
class PageLabel : public Fl_Box {
 public:
  PageLabel(int x, int y, int w, int h, const char* text) : Fl_Box(x, y, w, h, text) {}

 protected:
  void draw() override;
};

// A check box whose caption is underlined, heading a group of controls.
class HeaderCheckButton : public OnPageGrey<Fl_Check_Button> {
 public:
  HeaderCheckButton(int x, int y, int w, int h, const char* caption)
      : OnPageGrey<Fl_Check_Button>(x, y, w, h, caption) {}

 protected:
  void draw() override;
};

// A strip that shows the help text at a given x; it can hold the keyboard focus.
class TickerStrip : public Fl_Widget {
 public:
  TickerStrip(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}
  // text in UTF-8; no position: the strip is only filled.
  void Show(const std::string& text, std::optional<int> textX);
  int handle(int event) override;

 protected:
  void draw() override;

 private:
  std::string text_;
  std::optional<int> textX_;
};
