// The settings program's window: the main form with its page buttons and command buttons, and the
// System and Game pages, mirroring the controls of the model.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Scrollbar.H>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/help_ticker.h"
#include "settings/settings_model.h"
#include "settings/window_widgets.h"

class Fl_Input_Choice;  // its header brings in X11, whose names clash with the platform's
class SettingsWindow;

// The main window; it watches the mouse for the help ticker and the focus rules.
class MainForm : public Fl_Double_Window {
 public:
  MainForm(SettingsWindow& owner, int w, int h) : Fl_Double_Window(w, h), owner_(owner) {}
  int handle(int event) override;

 private:
  SettingsWindow& owner_;
};

class SettingsWindow {
 public:
  struct MainControls {
    MainForm* Window = nullptr;
    Fl_Button* Option1[2] = {};     // page buttons
    Fl_Button* Command1 = nullptr;  // Exit
    Fl_Box* Label1 = nullptr;
    Fl_Button* Command2 = nullptr;  // Default
    Fl_Button* Command3 = nullptr;  // Save
  };
  struct SystemControls {
    Fl_Group* Form = nullptr;
    PageFrame* Frame1 = nullptr;
    Fl_Check_Button* Check1 = nullptr;
    Fl_Box* Label1[4] = {};
    Fl_Box* Label2 = nullptr;
    Fl_Input_Choice* Combo1 = nullptr;
    Fl_Box* Label3 = nullptr;
    Fl_Scrollbar* HScroll1 = nullptr;
    Fl_Check_Button* Check2 = nullptr;
    Fl_Round_Button* Option1[2] = {};
    TickerStrip* Picture1 = nullptr;
    Fl_Scrollbar* HSpeed = nullptr;
    Fl_Box* Label4 = nullptr;
    Fl_Check_Button* Check3 = nullptr;
    Fl_Check_Button* Check4 = nullptr;
    Fl_Scrollbar* HScroll2 = nullptr;
    Fl_Box* Label5 = nullptr;
  };
  struct GameControls {
    Fl_Group* Form = nullptr;
    PageFrame* Frame1 = nullptr;
    Fl_Check_Button* Check1 = nullptr;
    Fl_Box* Label3[2] = {};
    Fl_Round_Button* Option1[3] = {};
    Fl_Check_Button* Check2 = nullptr;
    Fl_Check_Button* Check3 = nullptr;
    TickerStrip* Picture1 = nullptr;
  };

  // Builds the three forms, hidden; the help ticker runs from here on, and SIGTERM and SIGINT close
  // the window as its close button does (and a message box open over it first).
  explicit SettingsWindow(SettingsModel& model);
  ~SettingsWindow();
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  // Shows the main window centred on the screen with its visible page; the Exit button has the focus.
  void Show();
  // Brings every control into line with the model.
  void Refresh();
  // Ends the program: every form goes away.
  void Unload();
  // A page button got the keyboard focus.
  void PageButtonFocused(int index);

  MainControls Form1;
  SystemControls Form2;
  GameControls Form3;

 private:
  friend class MainForm;

  void BuildMainForm();
  void BuildSystemPage();
  void BuildGamePage();
  void RefreshSystemPage();
  void RefreshGamePage();
  void RefreshDeviceBox();
  struct Action {
    SettingsWindow* Owner;
    std::function<void(Fl_Widget&)> Run;
  };
  // The widget's callback runs the action on the model and then refreshes every control.
  void Bind(Fl_Widget* widget, std::function<void(Fl_Widget&)> run);
  static void Dispatch(Fl_Widget* widget, void* action);
  void Tag(Fl_Widget* widget, HelpControl control);
  Fl_Widget* ControlAt(Fl_Group* group, int x, int y) const;
  void MouseMoved(int x, int y);
  void MousePressed(int x, int y);
  void TickerStep();
  static void OnTimer(void* data);
  static void FocusSystemStrip(void* data);
  static void FocusGameStrip(void* data);

  SettingsModel& model_;
  std::vector<std::unique_ptr<Action>> actions_;
  std::unique_ptr<MainForm> window_;
  std::map<Fl_Widget*, HelpControl> helpOf_;
  std::vector<std::string> shownDevices_;
};

// The program: the window over the model, the start-up, then events until the window goes away.
int RunSetup(SettingsModel& model, const std::string& appPath);
