// The settings window on a real display: both pages show, the controls follow the settings, and
// saving from the window writes the file. Skipped without a display.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/window.h"
#include "settings/window_message_box.h"
#include "settings_fixture.h"
#include "support/default_end_signals.h"
#include "window_driver.h"

namespace {

// The pictures of both pages go to the build folder; scripts/screenshots copies them into the README's.
const std::filesystem::path kScreenshots = std::filesystem::path(VELMORATH_BUILD_DIR) / "screenshots";

class SettingsWindowTest : public SettingsTest {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  }

  // The program's start-up over the window, as the entry point runs it.
  void Open(std::vector<std::string> devices) {
    window = std::make_unique<SettingsWindow>(model);
    Start(std::move(devices));
    window->Refresh();
    window->Show();
    // Away from the real pointer, which rests mid-screen, so only the test's own moves reach the window.
    window->Form1.Window->position(0, 0);
    RunEvents(0.2);
  }

  // The pointer resting over a point of the main window.
  void MoveMouse(int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    window->Form1.Window->handle(FL_MOVE);
  }

  void Click(Fl_Button* button) {
    button->value(button->type() == FL_RADIO_BUTTON ? 1 : !button->value());
    button->do_callback();
    RunEvents(0.05);
  }

  std::unique_ptr<SettingsWindow> window;
};

// The README's pictures of both pages: the settings of a fresh install, which holds only the keys
// the game adds at its first start, each page with the help of one of its settings scrolling in.
TEST_F(SettingsWindowTest, TheReadmePagesShowAFreshInstall) {
  WriteSettings("[General]\nUseOldTick=False\nTick=15\n[System]\nMusVolume=100\nMusic=True\n");
  Open({"Built-in Audio"});
  EXPECT_EQ(window->Form2.HSpeed->value(), 15);
  MoveMouse(60, 26);  // over "Play sounds", off until the player turns it on
  RunEvents(1.0);
  std::filesystem::create_directories(kScreenshots);
  EXPECT_TRUE(SavePng(CaptureWindow(*window->Form1.Window), kScreenshots / "setup-page1.png"));

  Click(window->Form1.Option1[1]);
  MoveMouse(60, 176);  // over "Enable F12 as fast Exit"
  RunEvents(1.0);
  EXPECT_TRUE(SavePng(CaptureWindow(*window->Form1.Window), kScreenshots / "setup-page2.png"));
  EXPECT_EQ(model.SettingsChanged, 0) << "the pictures change nothing";
  Click(window->Form1.Command1);
  EXPECT_FALSE(window->Form1.Window->shown());
}

TEST_F(SettingsWindowTest, BothPagesShowAndSavingFromTheWindowWritesTheFile) {
  WriteSettings("[System]\nSound=True\nVolume=80\nMusic=False\n[General]\nTick=20\n");
  Open({"Built-in Audio", "USB Headset"});
  EXPECT_STREQ(window->Form1.Window->label(), "J.O.V Velmorath Setup v1.1.22");
  EXPECT_TRUE(window->Form2.Form->visible());
  EXPECT_FALSE(window->Form3.Form->visible());
  EXPECT_EQ(window->Form2.HSpeed->value(), 20);
  EXPECT_STREQ(window->Form2.Label4->label(), "20");
  EXPECT_STREQ(window->Form2.Label2->label(), "80%");
  EXPECT_STREQ(window->Form2.Label5->label(), "--");
  EXPECT_FALSE(window->Form2.HScroll2->active());

  MoveMouse(60, 26);  // over "Play sounds"
  EXPECT_EQ(model.Ticker.HelpText, HelpTextOf(HelpControl::PlaySounds));
  EXPECT_GT(model.Ticker.HelpTextWidth, 500);
  RunEvents(1.0);  // the text scrolls in from the right
  EXPECT_LT(model.Ticker.TickerX, 240);
  const Screenshot systemPage = CaptureWindow(*window->Form1.Window);
  ASSERT_EQ(systemPage.rgb.size(), 282u * 375u * 3u);
  EXPECT_EQ(systemPage.Pixel(8, 140), (std::vector<int>{128, 128, 128})) << "the page's grey surface";

  Click(window->Form1.Option1[1]);
  EXPECT_FALSE(window->Form2.Form->visible());
  EXPECT_TRUE(window->Form3.Form->visible());
  EXPECT_TRUE(model.Ticker.HelpText.empty());
  Click(window->Form3.Check1);  // fluent crossing off
  EXPECT_FALSE(window->Form3.Option1[2]->active());
  EXPECT_EQ(window->Form3.Option1[2]->value(), 1);
  Click(window->Form3.Check2);  // F12 on
  MoveMouse(60, 176);           // over "Enable F12 as fast Exit"
  RunEvents(0.5);

  EXPECT_EQ(model.SettingsChanged, -1);
  Click(window->Form1.Command3);
  EXPECT_EQ(model.SettingsChanged, 0);
  EXPECT_EQ(Key("General", "QuickDeath"), "True");
  EXPECT_EQ(Key("General", "FluentCrossing"), "False");
  EXPECT_EQ(Key("General", "Tick"), "20");
  EXPECT_EQ(Key("System", "Volume"), "80");

  Click(window->Form1.Command1);
  EXPECT_FALSE(window->Form1.Window->shown());
  EXPECT_EQ(fakes.libraries.Calls().back(), "UnregisterServer(Planekit)");
}

// The ticker's timer shows both strips 66 times a second; only a change of what a strip shows
// draws it again, so a still window with no help text draws nothing.
TEST_F(SettingsWindowTest, ATickerStripIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  Open({"Built-in Audio"});
  RunEvents(0.1);
  TickerStrip& strip = *window->Form2.Picture1;
  Fl::flush();
  EXPECT_EQ(strip.damage(), 0) << "no help text: the timer leaves the strip alone";
  struct Step {
    const char* Text;
    std::optional<int> X;
    bool Drawn;
  };
  for (const Step& step :
       {Step{"", std::nullopt, false}, Step{"help", 20, true}, Step{"help", 20, false},
        Step{"help", 19, true}, Step{"more help", 19, true}, Step{"more help", std::nullopt, true},
        Step{"other help, not shown", std::nullopt, false}}) {
    SCOPED_TRACE(std::string(step.Text) + " at " + (step.X ? std::to_string(*step.X) : "none"));
    strip.Show(step.Text, step.X);
    EXPECT_EQ(strip.damage() != 0, step.Drawn);
    Fl::flush();
  }
}

TEST_F(SettingsWindowTest, TheDeviceBoxListsTheDevicesAndTypingIntoItCountsAsAChange) {
  Open({"Built-in/Analog", "Dock & Speakers"});
  Fl_Input_Choice& box = *window->Form2.Combo1;
  EXPECT_EQ(FieldText(box), "1 - Built-in/Analog");
  EXPECT_EQ(MenuLabels(box), (std::vector<std::string>{"1 - Built-in/Analog", "2 - Dock && Speakers"}));
  TypeInto(box, "2");
  EXPECT_EQ(model.Form2.Combo1.Text, "2");
  EXPECT_EQ(model.SettingsChanged, -1);
}

// SIGTERM, SIGINT and a hang-up end the program as the close button does: the window goes, nothing
// is saved and nothing is asked, even with a change unsaved.
TEST_F(SettingsWindowTest, TerminateAndInterruptCloseTheWindowAsItsCloseButtonDoes) {
  WriteSettings("[General]\nTick=20\n");
  DefaultEndSignals();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    Open({"Built-in Audio"});
    TypeInto(*window->Form2.Combo1, "1");
    std::raise(signal);
    RunEvents(0.1);
    EXPECT_FALSE(window->Form1.Window->shown());
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Settings(), "[General]\nTick=20\n");
    window.reset();
  }
}

// The same with a message box open over the window, here Exit's question about the unsaved change:
// the box closes as its close button would (No: nothing is saved) and the window goes with it.
TEST_F(SettingsWindowTest, TerminateAndInterruptEndTheProgramWhileAMessageBoxIsOpen) {
  using Clock = std::chrono::steady_clock;
  struct Signal {
    int number;
    bool boxShown = false;
    Clock::time_point raised;
  };
  const auto raise = [](void* data) {
    auto* s = static_cast<Signal*>(data);
    Fl_Window* box = fl_message_icon()->window();
    s->boxShown = box != nullptr && box->shown();
    s->raised = Clock::now();
    std::raise(s->number);
  };
  // Only so that a box the signal leaves open cannot hold the test up for ever.
  const auto giveUp = [](void*) {
    if (Fl_Window* box = fl_message_icon()->window()) box->hide();
  };
  WriteSettings("[General]\nTick=20\n");
  FltkMessageBox boxes;
  Platform devices = platform();
  devices.Messages = &boxes;
  InstallPlatform(devices);
  DefaultEndSignals();
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    Open({"Built-in Audio"});
    TypeInto(*window->Form2.Combo1, "1");
    Signal sent{number, false, Clock::now()};
    Fl::add_timeout(0.3, raise, &sent);
    Fl::add_timeout(5.0, giveUp);
    window->Form1.Command1->do_callback();  // Exit: the question, which waits for an answer
    const Clock::duration closedAfter = Clock::now() - sent.raised;
    Fl::remove_timeout(giveUp);
    EXPECT_TRUE(sent.boxShown);
    EXPECT_LT(closedAfter, std::chrono::seconds(1));
    RunEvents(0.05);
    EXPECT_FALSE(window->Form1.Window->shown());
    EXPECT_EQ(Settings(), "[General]\nTick=20\n");
    window.reset();
  }
}

// A message box is as wide as its longest line: the program's longest message on one line makes a box
// of some 1,000 pixels; wrapped, the box fits a screen 640 pixels wide.
TEST_F(SettingsWindowTest, ALongMessageShowsInABoxOfSensibleWidth) {
  struct Seen {
    int width = 0;
  };
  const auto measure = [](void* data) {
    Fl_Window* box = fl_message_icon()->window();
    if (box == nullptr) return;
    static_cast<Seen*>(data)->width = box->w();
    box->hide();
  };
  // Over the window, as the program shows its boxes.
  WriteSettings("[General]\nTick=20\n");
  Open({"Built-in Audio"});
  FltkMessageBox boxes;
  Seen seen;
  Fl::add_timeout(0.3, measure, &seen);
  boxes.Show(
      "No sound device was found on your computer. You won't be able to enable sound and music in the "
      "game. Another sentence makes this the longest message there is.",
      "Setup", MessageButtons::Ok);
  EXPECT_GT(seen.width, 0);
  EXPECT_LT(seen.width, 640);
}

}  // namespace
