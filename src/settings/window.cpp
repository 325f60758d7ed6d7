// The settings program's window on FLTK: layout, event wiring and the help ticker's timer.
#include "settings/window.h"

#include <FL/Fl.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/fl_draw.H>
#include <optional>

#include "core/byte_text.h"
#include "platform/end_signals.h"
#include "settings/main_setup.h"
#include "settings/settings_file.h"

namespace {

// Builds the settings form in FLTK and keeps it a mirror of SettingsModel. A bound widget's event
// reaches Dispatch, which runs the stored action on the model and then calls Refresh, so refused
// values and changed enabling rules show at once. A repeating timer moves the help text and
// watches for end signals, while mouse moves are matched to widgets through helpOf_ to choose that
// text. RunSetup depends on its order: the window is built from the model's initial values, the
// start-up may change the model, and Refresh must copy the result before Show.
constexpr int kFormWidth = 282;
constexpr int kFormHeight = 375;
constexpr int kPageHeight = 300;
constexpr double kTickerPeriod = 0.015;  // seconds; a millisecond timer would race the text across

bool Checked(Fl_Widget& w) { return static_cast<Fl_Button&>(w).value() != 0; }
// The narrowing cast loses nothing because the bars' bounds come from int16_t ranges in the model.
int16_t ScrollValue(Fl_Widget& w) { return static_cast<int16_t>(static_cast<Fl_Scrollbar&>(w).value()); }

void SetLabel(Fl_Widget* w, const std::string& text) {
  const std::string utf8 = Win1250ToUtf8(text);
  // copy_label gives the widget its own copy, which it needs because utf8 dies with this call. An
  // unchanged text is skipped to spare a redraw.
  if (w->label() == nullptr || utf8 != w->label()) w->copy_label(utf8.c_str());
}

void SetActive(Fl_Widget* w, bool active) {
  if (active) {
    w->activate();
  } else {
    w->deactivate();
  }
}

void ShowCheck(Fl_Check_Button* box, const CheckBox& state) {
  // Setting a value from code runs no FLTK callback, so mirroring the model cannot loop back into
  // its setters.
  box->value(state.Checked ? 1 : 0);
  SetActive(box, state.Enabled);
}

void ShowScroll(Fl_Scrollbar* bar, const ScrollBar& state) {
  if (bar->value() != state.Value) bar->value(state.Value);
  SetActive(bar, state.Enabled);
}

void ShowOptions(Fl_Round_Button* const* buttons, const OptionGroup& state) {
  // The button array must hold at least state.Count entries: two for colour depth, three for
  // crossing speed.
  for (int i = 0; i < state.Count; ++i) {
    buttons[i]->value(i == state.Selected ? 1 : 0);
    SetActive(buttons[i], state.Enabled);
  }
}

// Menu labels treat "/", "\" and "_" as structure and "&" as a shortcut mark.
std::string MenuLabel(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    // The label "1 - A/B & C" comes out as "1 - A\/B && C". Going byte by byte is fine in UTF-8,
    // where bytes of a multi-byte character never equal an ASCII character.
    if (c == '/' || c == '\\' || c == '_') out += '\\';
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

Fl_Box* CaptionLabel(int x, int y, int w, int h, const char* caption, Fl_Align align = FL_ALIGN_LEFT) {
  auto* label = new PageLabel(x, y, w, h, caption);
  label->box(FL_FLAT_BOX);
  label->color(PageGrey());
  label->labelcolor(CaptionCyan());
  // Without FL_ALIGN_INSIDE, FLTK would draw a left or top aligned label outside the widget's box.
  label->align(align | FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_CLIP);
  return label;
}

Fl_Box* ValueLabel(int x, int y, int w, int h, const char* value) {
  auto* label = new PageLabel(x, y, w, h, value);
  label->box(FL_THIN_DOWN_BOX);
  label->color(PageGrey());
  label->labelcolor(FL_WHITE);
  label->align(FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_CLIP);
  return label;
}

Fl_Check_Button* PageCheck(Fl_Check_Button* box) {
  box->labelcolor(CaptionCyan());
  box->down_box(FL_DOWN_BOX);
  return box;
}

Fl_Check_Button* HeaderCheck(int x, int y, int w, int h, const char* caption) {
  return PageCheck(new HeaderCheckButton(x, y, w, h, caption));
}

Fl_Check_Button* PlainCheck(int x, int y, int w, int h, const char* caption) {
  return PageCheck(new OnPageGrey<Fl_Check_Button>(x, y, w, h, caption));
}

Fl_Round_Button* PageOption(int x, int y, int w, int h, const char* caption) {
  auto* option = new OnPageGrey<Fl_Round_Button>(x, y, w, h, caption);
  // The radio type makes FLTK clear the other radio buttons of the same parent group, so options
  // that exclude each other must share a parent.
  option->type(FL_RADIO_BUTTON);
  option->labelcolor(CaptionCyan());
  return option;
}

// The page step of FLTK's scroll bar follows its thumb's share of the track; this share gives the
// wanted large step.
Fl_Scrollbar* HorizontalScroll(int x, int y, int w, int h, const ScrollBar& range, int largeStep) {
  auto* bar = new Fl_Scrollbar(x, y, w, h);
  bar->type(FL_HORIZONTAL);
  bar->bounds(range.Min, range.Max);
  bar->step(1);
  bar->linesize(1);
  // FLTK pages by range * share / (1 - share), which equals largeStep for this share. For 0 to 100
  // and a step of 10, the share is 10 / 110, about 0.0909.
  const double share = largeStep / static_cast<double>(range.Max - range.Min + largeStep);
  // FLTK cuts the page step down to a whole number, so the small surplus keeps rounding from
  // losing one: the volume step becomes about 10.06 and is cut to 10, the tick step about 1.01 and
  // is cut to 1.
  bar->slider_size(share + 0.0005);
  bar->value(range.Value);
  // Reports while the thumb is being dragged, so the value label follows it.
  bar->when(FL_WHEN_CHANGED);
  return bar;
}

// Both pages place their strip at the same spot, so the help text stays put when the page changes.
TickerStrip* Strip() { return new TickerStrip(16, 272, 249, 17); }

// A page button that hands the focus to its page's ticker strip when that page is showing.
class PageButton : public Fl_Button {
 public:
  PageButton(SettingsWindow& owner, int index, int x, int y, int w, int h, const char* caption)
      : Fl_Button(x, y, w, h, caption), owner_(owner), index_(index) {
    type(FL_RADIO_BUTTON);
    down_box(FL_DOWN_BOX);
    // a pressed page button shows a lighter face, so the page in view is plain to see
    selection_color(fl_lighter(FL_BACKGROUND_COLOR));
  }
  int handle(int event) override {
    const int result = Fl_Button::handle(event);
    // The owner hears of the focus only if the base button accepted it.
    if (event == FL_FOCUS && result != 0) owner_.PageButtonFocused(index_);
    return result;
  }

 private:
  SettingsWindow& owner_;
  int index_;
};

}  // namespace

int MainForm::handle(int event) {
  // The base class goes first so that child widgets get the event before the form's own rules look
  // at it.
  int result = Fl_Double_Window::handle(event);
  if (event == FL_MOVE || event == FL_ENTER) owner_.MouseMoved(Fl::event_x(), Fl::event_y());
  // A zero result means that no child took the press. The form then handles it and returns 1 to
  // claim it.
  if (event == FL_PUSH && result == 0) {
    owner_.MousePressed(Fl::event_x(), Fl::event_y());
    result = 1;
  }
  return result;
}

SettingsWindow::SettingsWindow(SettingsModel& model) : model_(model) {
  // Widgets take their label size from this global when they are constructed, so it has to be set
  // before the first one is made.
  FL_NORMAL_SIZE = kDialogFontSize;
  // Constructing the window also makes it FLTK's current group, so everything built up to
  // window_->end() becomes its child.
  window_ = std::make_unique<MainForm>(*this, kFormWidth, kFormHeight);
  Form1.Window = window_.get();
  window_->copy_label(Win1250ToUtf8(SetupCaption()).c_str());
  // Equal minimum and maximum sizes keep the user from resizing the fixed layout.
  window_->size_range(kFormWidth, kFormHeight, kFormWidth, kFormHeight);
  window_->callback(
      [](Fl_Widget*, void* self) {
        // Esc does not close this window; the close button unloads it without any question.
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
        static_cast<SettingsWindow*>(self)->Unload();
      },
      this);
  BuildSystemPage();
  BuildGamePage();
  BuildMainForm();
  window_->end();
  Fl::add_timeout(kTickerPeriod, OnTimer, this);
  // Before the start-up: the rendering library's registration then leaves the signals to us.
  CatchEndSignals();
}

SettingsWindow::~SettingsWindow() {
  ReleaseEndSignals();
  // Pending timeouts hold a raw pointer to this object and would otherwise fire after it is gone.
  // That includes a focus change queued just before closing.
  Fl::remove_timeout(OnTimer, this);
  Fl::remove_timeout(FocusSystemStrip, this);
  Fl::remove_timeout(FocusGameStrip, this);
}

void SettingsWindow::Bind(Fl_Widget* widget, std::function<void(Fl_Widget&)> run) {
  // FLTK keeps only the raw pointer, so each Action is allocated on its own and its address
  // survives growth of the vector. actions_ is declared before window_, so the widgets are
  // destroyed before the actions they point to.
  actions_.push_back(std::make_unique<Action>(Action{this, std::move(run)}));
  widget->callback(Dispatch, actions_.back().get());
}

void SettingsWindow::Dispatch(Fl_Widget* widget, void* data) {
  auto* action = static_cast<Action*>(data);
  action->Run(*widget);
  // The Exit button may have closed the window already; what is left is then never shown again.
  action->Owner->Refresh();
}

// A widget without an entry still counts as a control: hovering over it leaves the current help
// text alone.
void SettingsWindow::Tag(Fl_Widget* widget, HelpControl control) { helpOf_[widget] = control; }

void SettingsWindow::BuildMainForm() {
  Form1.Option1[0] = new PageButton(*this, 0, 24, 304, 121, 17, "System setting");
  Form1.Option1[1] = new PageButton(*this, 1, 144, 304, 113, 17, "Game setting");
  Form1.Command1 = new Fl_Button(24, 352, 113, 17, "Exit");
  Form1.Label1 = new Fl_Box(168, 352, 73, 17, "J.O.V 2004");
  Form1.Label1->labelcolor(DarkBlue());
  Form1.Label1->align(FL_ALIGN_INSIDE | FL_ALIGN_TOP);
  Form1.Command2 = new Fl_Button(152, 328, 105, 17, "Default");
  Form1.Command3 = new Fl_Button(24, 328, 113, 17, "Save");
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value, because the action runs long after the loop has ended.
    Bind(Form1.Option1[i], [this, i](Fl_Widget&) { model_.SelectPage(static_cast<int16_t>(i)); });
  }
  Bind(Form1.Command1, [this](Fl_Widget&) {
    // ExitClick runs while the window is still shown; closing by the window's close button skips
    // this step and only unloads.
    ExitClick(model_);
    Unload();
  });
  Bind(Form1.Command2, [this](Fl_Widget&) { DefaultClick(model_); });
  Bind(Form1.Command3, [this](Fl_Widget&) { SaveClick(model_); });
  Tag(Form1.Command1, HelpControl::ExitButton);
  Tag(Form1.Command2, HelpControl::DefaultButton);
  Tag(Form1.Command3, HelpControl::SaveButton);
  Tag(Form1.Label1, HelpControl::CopyrightLabel);
}

void SettingsWindow::BuildSystemPage() {
  SystemControls& f = Form2;
  // The group becomes current on construction and so does the frame inside it, so the controls
  // below are children of Frame1. Both must be ended again, the inner one first, or the next page
  // would be built inside this one.
  f.Form = new Fl_Group(0, 0, kFormWidth, kPageHeight);
  f.Frame1 = new PageFrame(0, 0, 281, 297, "System setting",
                           {{16, 16, 249, 102}, {15, 126, 249, 65}, {16, 200, 249, 65}},
                           {{16, 36, 264, 36}, {15, 148, 263, 148}, {17, 221, 265, 221}});
  f.Check1 = HeaderCheck(34, 18, 105, 17, "Play sounds");
  f.Label1[0] = CaptionLabel(32, 77, 49, 17, "Volume:");
  f.Label2 = ValueLabel(80, 76, 49, 17, "100%");
  f.Combo1 = new Fl_Input_Choice(32, 53, 217, 21);
  f.Combo1->when(FL_WHEN_CHANGED);
  f.Label3 = CaptionLabel(33, 40, 142, 17, "Sound devices list:");
  // The bounds come from the model, so the bar cannot offer a value that SetScroll would refuse.
  f.HScroll1 = HorizontalScroll(33, 96, 97, 17, model_.Form2.HScroll1, 10);
  f.Check2 = HeaderCheck(32, 129, 193, 17, "Use hardware rendering");
  // The array index is the model's value, not the screen order: index 0, "32 b", stands to the
  // right of index 1, "16 b".
  f.Option1[0] = PageOption(75, 170, 41, 17, "32 b");
  f.Option1[1] = PageOption(32, 170, 41, 17, "16 b");
  f.Label1[1] = CaptionLabel(32, 153, 129, 17, "Color depth:");
  f.Picture1 = Strip();
  f.Label1[2] = CaptionLabel(33, 227, 152, 17, "Speed limiter setting:", FL_ALIGN_RIGHT);
  f.HSpeed = HorizontalScroll(32, 245, 217, 17, model_.Form2.HSpeed, 1);
  f.Label4 = ValueLabel(184, 225, 49, 17, "15");
  f.Check3 = HeaderCheck(33, 202, 193, 17, "Use newer tick technology");
  f.Check4 = HeaderCheck(152, 18, 105, 17, "Play music");
  f.HScroll2 = HorizontalScroll(140, 96, 109, 17, model_.Form2.HScroll2, 10);
  f.Label5 = ValueLabel(216, 76, 33, 17, "100%");
  f.Label1[3] = CaptionLabel(140, 77, 77, 17, "Music volume:");
  f.Frame1->end();
  f.Form->end();

  Bind(f.Check1, [this](Fl_Widget& w) { model_.SetPlaySounds(Checked(w)); });
  Bind(f.Check2, [this](Fl_Widget& w) { model_.SetHardwareRendering(Checked(w)); });
  Bind(f.Check3, [this](Fl_Widget& w) { model_.SetNewerTick(Checked(w)); });
  Bind(f.Check4, [this](Fl_Widget& w) { model_.SetPlayMusic(Checked(w)); });
  for (int i = 0; i < 2; ++i) {
    Bind(f.Option1[i], [this, i](Fl_Widget&) { model_.SelectColorDepth(static_cast<int16_t>(i)); });
  }
  Bind(f.HScroll1, [this](Fl_Widget& w) { model_.SetVolume(ScrollValue(w)); });
  Bind(f.HScroll2, [this](Fl_Widget& w) { model_.SetMusicVolume(ScrollValue(w)); });
  Bind(f.HSpeed, [this](Fl_Widget& w) { model_.SetTick(ScrollValue(w)); });
  // With FL_WHEN_CHANGED this runs as the user types, and the model takes each intermediate text,
  // converted to its own Windows-1250 encoding.
  Bind(f.Combo1, [this](Fl_Widget& w) {
    model_.SetDeviceText(Utf8ToWin1250(static_cast<Fl_Input_Choice&>(w).value()));
  });
  Tag(f.Check1, HelpControl::PlaySounds);
  Tag(f.Check2, HelpControl::HardwareRendering);
  Tag(f.Check3, HelpControl::NewerTick);
  Tag(f.Check4, HelpControl::PlayMusic);
  // Help hangs on some captions and value labels instead of the neighbouring control: the volume
  // text appears over Label2, not over the slider.
  Tag(f.Label1[1], HelpControl::ColorDepthLabel);
  Tag(f.Label2, HelpControl::VolumeValue);
  Tag(f.Label3, HelpControl::DeviceListLabel);
  Tag(f.Label4, HelpControl::TickValue);
  Tag(f.Label5, HelpControl::MusicVolumeValue);
}

void SettingsWindow::BuildGamePage() {
  GameControls& f = Form3;
  f.Form = new Fl_Group(0, 0, kFormWidth, kPageHeight);
  f.Frame1 = new PageFrame(0, 0, 281, 297, "Game setting", {{16, 24, 249, 105}, {16, 136, 249, 105}},
                           {{16, 48, 264, 48}, {16, 160, 264, 160}});
  f.Check1 = HeaderCheck(32, 27, 105, 17, "Fluent crossing");
  f.Label3[0] = CaptionLabel(32, 56, 221, 17, "Fluent crossing speed:");
  // As on the System page, the array index carries the meaning: "Raw" is 0 although it is created
  // after "Middle".
  f.Option1[1] = PageOption(32, 88, 81, 17, "Middle");
  f.Option1[0] = PageOption(32, 72, 81, 17, "Raw");
  f.Option1[2] = PageOption(32, 104, 81, 17, "Soft");
  f.Label3[1] = CaptionLabel(32, 141, 225, 17, "Other settings:");
  f.Check2 = PlainCheck(32, 168, 225, 17, "Enable F12 as fast Exit");
  f.Check3 = PlainCheck(32, 192, 225, 17, "Enable Logo at start");
  f.Picture1 = Strip();
  f.Frame1->end();
  f.Form->end();
  // Both pages cover the same rectangle, so only one may show; this one waits hidden because
  // VisiblePage starts at 0.
  f.Form->hide();

  Bind(f.Check1, [this](Fl_Widget& w) { model_.SetFluentCrossing(Checked(w)); });
  Bind(f.Check2, [this](Fl_Widget& w) { model_.SetQuickDeath(Checked(w)); });
  Bind(f.Check3, [this](Fl_Widget& w) { model_.SetLogo(Checked(w)); });
  for (int i = 0; i < 3; ++i) {
    Bind(f.Option1[i], [this, i](Fl_Widget&) { model_.SelectCrossingSpeed(static_cast<int16_t>(i)); });
  }
  Tag(f.Check1, HelpControl::FluentCrossing);
  Tag(f.Label3[0], HelpControl::CrossingSpeedLabel);
  Tag(f.Check2, HelpControl::QuickDeath);
  Tag(f.Check3, HelpControl::LogoAtStart);
}

void SettingsWindow::Show() {
  // On a 1920 by 1080 screen this gives x = 819 and y = 352, the half pixel being dropped.
  window_->position((Fl::w() - kFormWidth) / 2, (Fl::h() - kFormHeight) / 2);
  window_->show();
  Form1.Command1->take_focus();
}

// Hiding the last shown window is what lets Fl::run return, and with it RunSetup.
void SettingsWindow::Unload() { window_->hide(); }

void SettingsWindow::Refresh() {
  // The page buttons are set from the model too, so they follow VisiblePage even when it was not
  // changed by a click.
  for (int i = 0; i < 2; ++i) Form1.Option1[i]->value(i == model_.VisiblePage ? 1 : 0);
  if (model_.VisiblePage == 0) {
    Form3.Form->hide();
    Form2.Form->show();
  } else {
    Form2.Form->hide();
    Form3.Form->show();
  }
  RefreshSystemPage();
  RefreshGamePage();
}

void SettingsWindow::RefreshSystemPage() {
  const SystemPage& m = model_.Form2;
  ShowCheck(Form2.Check1, m.Check1);
  ShowCheck(Form2.Check2, m.Check2);
  ShowCheck(Form2.Check3, m.Check3);
  ShowCheck(Form2.Check4, m.Check4);
  ShowOptions(Form2.Option1, m.Option1);
  ShowScroll(Form2.HScroll1, m.HScroll1);
  ShowScroll(Form2.HScroll2, m.HScroll2);
  ShowScroll(Form2.HSpeed, m.HSpeed);
  SetLabel(Form2.Label2, m.Label2());
  SetLabel(Form2.Label4, m.Label4());
  SetLabel(Form2.Label5, m.Label5());
  RefreshDeviceBox();
}

void SettingsWindow::RefreshDeviceBox() {
  const ComboBox& m = model_.Form2.Combo1;
  // The menu is rebuilt only when the list differs from the one last shown. This also matters for
  // the menu callback below, which calls Refresh itself: the unchanged list keeps the menu from
  // being cleared while its own callback is running.
  if (shownDevices_ != m.List) {
    Form2.Combo1->clear();
    for (size_t i = 0; i < m.List.size(); ++i) {
      Form2.Combo1->menubutton()->add(
          MenuLabel(Win1250ToUtf8(m.List[i])).c_str(), 0,
          [](Fl_Widget* menu, void* self) {
            auto* window = static_cast<SettingsWindow*>(self);
            const int chosen = static_cast<Fl_Menu_Button*>(menu)->value();
            // The menu position serves as the index into List, which holds because each entry adds
            // exactly one item: MenuLabel escapes the characters that would create submenus, and
            // the leading number keeps labels distinct, where FLTK would replace an item of the
            // same name. The text is taken from List, not from the escaped label.
            window->model_.SetDeviceText(window->model_.Form2.Combo1.List.at(static_cast<size_t>(chosen)));
            window->Refresh();
          },
          this);
    }
    shownDevices_ = m.List;
  }
  // Only a real change is written back, so the cursor of a user typing into the field stays put.
  const std::string text = Win1250ToUtf8(m.Text);
  if (text != Form2.Combo1->value()) Form2.Combo1->value(text.c_str());
  SetActive(Form2.Combo1, m.Enabled);
}

void SettingsWindow::RefreshGamePage() {
  const GamePage& m = model_.Form3;
  ShowCheck(Form3.Check1, m.Check1);
  ShowCheck(Form3.Check2, m.Check2);
  ShowCheck(Form3.Check3, m.Check3);
  ShowOptions(Form3.Option1, m.Option1);
}

// The deepest control under the point; the pages and their frames are surfaces, not controls.
Fl_Widget* SettingsWindow::ControlAt(Fl_Group* group, int x, int y) const {
  // Later children are drawn over earlier ones, so the search runs from the last to find the
  // topmost.
  for (int i = group->children() - 1; i >= 0; --i) {
    Fl_Widget* child = group->child(i);
    // The right and bottom edges are exclusive: "Play sounds" at x = 34 with width 105 covers 34
    // to 138. Groups inside a window share its coordinates, so the point needs no translation on
    // the way down.
    if (!child->visible() || x < child->x() || y < child->y() || x >= child->x() + child->w() ||
        y >= child->y() + child->h()) {
      continue;
    }
    const bool surface =
        child == Form2.Form || child == Form2.Frame1 || child == Form3.Form || child == Form3.Frame1;
    // A miss inside a page or frame yields nullptr, which callers take as bare surface; an
    // untagged caption is still returned as a control.
    return surface ? ControlAt(child->as_group(), x, y) : child;
  }
  return nullptr;
}

void SettingsWindow::MouseMoved(int x, int y) {
  Fl_Widget* control = ControlAt(window_.get(), x, y);
  if (control == nullptr) {
    // The main window's own surface also takes the focus to Exit; a page's frame only resets.
    if (y >= kPageHeight) Form1.Command1->take_focus();
    model_.MouseOverSurface();
    return;
  }
  auto help = helpOf_.find(control);
  // Passing over a control without help lets the current text run on instead of resetting it.
  if (help == helpOf_.end()) return;
  const std::string utf8 = Win1250ToUtf8(HelpTextOf(help->second));
  // fl_width measures in the current font, so the font must be set first or the ticker would get
  // the width of another one.
  fl_font(kDialogFont, kDialogFontSize);
  model_.ShowHelp(help->second, static_cast<int32_t>(fl_width(utf8.c_str())));
}

void SettingsWindow::MousePressed(int x, int y) {
  // A press on bare page surface moves no focus; only the strip of the form from y = 300 down
  // sends it to Exit.
  if (y >= kPageHeight && ControlAt(window_.get(), x, y) == nullptr) Form1.Command1->take_focus();
}

void SettingsWindow::PageButtonFocused(int index) {
  // A button whose page is not showing keeps the focus itself, since the strip it would hand over
  // to is hidden.
  if (index != model_.VisiblePage) return;
  // The button takes the focus only after this event; the strip gets it right afterwards.
  Fl::add_timeout(0.0, index == 0 ? FocusSystemStrip : FocusGameStrip, this);
}

// An FLTK timeout carries a single pointer, already used for the window, so each page has a
// function of its own. The destructor removes both by name.
void SettingsWindow::FocusSystemStrip(void* data) {
  static_cast<SettingsWindow*>(data)->Form2.Picture1->take_focus();
}

void SettingsWindow::FocusGameStrip(void* data) {
  static_cast<SettingsWindow*>(data)->Form3.Picture1->take_focus();
}

void SettingsWindow::TickerStep() {
  // The ticker advances once per tick and both strips get the same result, so they stay in step;
  // stepping once per strip would double the speed. An empty position is passed on to the strips
  // as it is.
  const std::optional<int16_t> x = model_.Ticker.Step();
  const std::string text = Win1250ToUtf8(model_.Ticker.HelpText);
  // Both strips are drawn, the hidden page's too.
  Form2.Picture1->Show(text, x);
  Form3.Picture1->Show(text, x);
}

void SettingsWindow::OnTimer(void* data) {
  // SIGTERM, SIGINT or SIGHUP: the window closes as its close button closes it, also when the request
  // came before it was shown.
  if (EndSignalled()) {
    static_cast<SettingsWindow*>(data)->Unload();
  } else {
    static_cast<SettingsWindow*>(data)->TickerStep();
  }
  // The timer is armed again even after Unload, so an end signal that came before Show is acted on
  // at the first tick after it. repeat_timeout counts from the moment the last timeout was due,
  // which keeps the pace of about 67 ticks a second from drifting.
  Fl::repeat_timeout(kTickerPeriod, OnTimer, data);
}

int RunSetup(SettingsModel& model, const std::string& appPath) {
  SettingsWindow window(model);
  StartSetup(model, appPath);
  // StartSetup works on the model alone and not through Dispatch, so its results reach the widgets
  // only by this call.
  window.Refresh();
  window.Show();
  // The window object lives until the event loop ends, and the model must outlive it because the
  // window keeps a reference.
  return Fl::run();
}
