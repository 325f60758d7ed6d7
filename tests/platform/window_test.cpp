// The SDL window on the headless driver: keys and mouse events reach the handlers in the game's
// Windows-style codes, close requests end the display, and message boxes without a screen answer
// at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_text.h"

#include "platform/backends/library_registry.h"
#include "platform/backends/real_platform.h"
#include "platform/backends/sdl_keys.h"
#include "platform/backends/sdl_message_box.h"
#include "sdl_fixture.h"
#include "support/default_end_signals.h"

using namespace sdl_test;

namespace {

class Recorder : public WindowEvents {
 public:
  void KeyDown(int16_t keyCode, int16_t shift) override { Calls.push_back(Text("down", keyCode, shift)); }
  void KeyPress(int16_t keyAscii) override { Calls.push_back("press " + std::to_string(keyAscii)); }
  void MouseDown(int16_t button, int16_t shift, float x, float y) override {
    Calls.push_back(Text("mouse down", button, shift, x, y));
  }
  void MouseMove(int16_t button, int16_t shift, float x, float y) override {
    Calls.push_back(Text("mouse move", button, shift, x, y));
  }
  void MouseUp(int16_t button, int16_t shift, float x, float y) override {
    Calls.push_back(Text("mouse up", button, shift, x, y));
  }

  std::vector<std::string> Calls;

 private:
  static std::string Text(const char* what, int a, int b) {
    return std::string(what) + " " + std::to_string(a) + " " + std::to_string(b);
  }
  static std::string Text(const char* what, int a, int b, float x, float y) {
    return Text(what, a, b) + " " + std::to_string(static_cast<int>(x)) + "," +
           std::to_string(static_cast<int>(y));
  }
};

SDL_Keysym Key(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scan;
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(KeyCodes, FollowWindowsVirtualKeys) {
  struct Case {
    SDL_Scancode Scan;
    SDL_Keycode Sym;
    int16_t Expected;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_Z, SDLK_z, 90},
      // A German layout: the key in the Z position types y.
      {SDL_SCANCODE_Z, SDLK_y, 89},
      // A Cyrillic layout falls back to the key's position.
      {SDL_SCANCODE_Q, 0x439, 81},
      {SDL_SCANCODE_1, SDLK_1, 49},
      {SDL_SCANCODE_0, SDLK_0, 48},
      // A Czech layout types accented letters on the digit row; the codes stay those of digits.
      {SDL_SCANCODE_2, 0x11B, 50},
      {SDL_SCANCODE_F1, SDLK_F1, 112},
      {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, SDLK_TAB, 9},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_PAUSE, SDLK_PAUSE, 19},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
      {SDL_SCANCODE_END, SDLK_END, 35},
      {SDL_SCANCODE_HOME, SDLK_HOME, 36},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {SDL_SCANCODE_KP_5, SDLK_KP_5, 101},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      // Without Num Lock the pad still reports its digits, as the game expects numpad codes.
      {SDL_SCANCODE_KP_8, SDLK_UP, 104},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
      {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
      {SDL_SCANCODE_LALT, SDLK_LALT, 18},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyCode(Key(c.Scan, c.Sym)), c.Expected) << SDL_GetScancodeName(c.Scan);
  }
}

TEST(KeyCodes, ModifierMasksAndButtons) {
  EXPECT_EQ(ShiftMask(KMOD_NONE), 0);
  EXPECT_EQ(ShiftMask(KMOD_RSHIFT), 1);
  EXPECT_EQ(ShiftMask(KMOD_LCTRL), 2);
  EXPECT_EQ(ShiftMask(KMOD_LCTRL | KMOD_RALT), 6);
  EXPECT_EQ(ShiftMask(KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_NUM | KMOD_CAPS), 7);
  EXPECT_EQ(MouseButtonsHeld(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), 5);
  EXPECT_EQ(MouseButtonsHeld(SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK), 2);
}

class WindowTest : public DisplayTest {
 protected:
  void PushKey(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = session.WindowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym = Key(scan, sym, mod);
    SDL_PushEvent(&event);
  }
  void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = session.WindowId;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
  }
  void PushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = session.WindowId;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  void PushMotion(Uint32 held, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = session.WindowId;
    event.motion.state = held;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  std::vector<std::string> Pump() {
    Recorder recorder;
    window.PumpEvents(recorder);
    return recorder.Calls;
  }

  void SetUp() override {
    DisplayTest::SetUp();
    Pump();
  }
};

using Calls = std::vector<std::string>;

TEST_F(WindowTest, KeysArriveAsKeyDownsAndTypedCharactersAsPresses) {
  PushKey(SDL_SCANCODE_P, SDLK_p, KMOD_LCTRL | KMOD_LALT);
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
  PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  PushKey(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_LSHIFT);
  PushKey(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT);
  PushText("A");
  // Windows-1250: r with caron 0xF8, S with caron 0x8A, the euro sign 0x80; a character the code
  // page lacks arrives as '?'.
  PushText("\xC5\x99\xC5\xA0\xE2\x82\xAC\xE2\x98\x83");
  PushKey(SDL_SCANCODE_MUTE, SDLK_MUTE);
  EXPECT_EQ(Pump(),
            (Calls{"down 80 6", "down 13 0", "press 13", "down 27 0", "press 27", "down 8 1", "press 8",
                   "down 65 1", "press 65", "press 248", "press 138", "press 128", "press 63"}));
}

TEST_F(WindowTest, EveryPressIsDeliveredWithItsButtonAndPosition) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, 1);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20, 1);
  // A quick second press is a double click to SDL; the game still gets a plain press.
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, 2);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 799, 599);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 400, 300);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 400, 300);
  PushMotion(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 123, 456);
  EXPECT_EQ(Pump(), (Calls{"mouse down 1 0 10,20", "mouse up 1 0 10,20", "mouse down 1 0 10,20",
                           "mouse down 2 0 799,599", "mouse down 4 0 400,300", "mouse move 3 0 123,456"}));
}

TEST_F(WindowTest, PointerPositionsAreFramePixelsWhenTheWindowIsScaled) {
  SDL_SetWindowSize(SDL_GetWindowFromID(session.WindowId), 1600, 1200);
  Pump();
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 600);
  PushMotion(0, 1598, 2);
  EXPECT_EQ(Pump(), (Calls{"mouse down 1 0 400,300", "mouse move 0 0 799,1"}));
}

TEST_F(WindowTest, QuitOrCloseEndsTheDisplay) {
  EXPECT_EQ(graphics.IsDisplayAlive(), -1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Pump();
  EXPECT_EQ(graphics.IsDisplayAlive(), 0);

  ASSERT_TRUE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, -1, 0));
  EXPECT_EQ(graphics.IsDisplayAlive(), -1);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = session.WindowId;
  SDL_PushEvent(&close);
  Pump();
  EXPECT_EQ(graphics.IsDisplayAlive(), 0);
}

// SIGTERM, SIGINT and a hang-up each end the display at the next pump, as a quit does.
TEST_F(WindowTest, EveryEndSignalEndsTheDisplay) {
  DefaultEndSignals();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    ASSERT_TRUE(window.Create("Velmorath", 0, 0, 800, 600));
    ASSERT_TRUE(graphics.OpenDisplay(window.Handle(), -1, 800, 600, 4, -1, 0));
    Pump();
    EXPECT_EQ(graphics.IsDisplayAlive(), -1);
    std::raise(signal);
    Pump();
    EXPECT_EQ(graphics.IsDisplayAlive(), 0);
  }
}

TEST_F(WindowTest, CaptionIsConvertedToUtf8) {
  ASSERT_TRUE(window.Create("J.O.V Velmorath \xE8\x9A", 0, 0, 10, 10));
  SDL_Window* sdlWindow = SDL_GetWindowFromID(static_cast<Uint32>(window.Handle()));
  ASSERT_NE(sdlWindow, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "J.O.V Velmorath \xC4\x8D\xC5\xA1");
  int width = 0, height = 0;
  SDL_GetWindowSize(sdlWindow, &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_NE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_BORDERLESS, 0u);
}

// Names taken out of the environment for a test's length.
class WithoutEnvironment {
 public:
  explicit WithoutEnvironment(std::vector<std::string> names) {
    for (std::string& name : names) {
      const char* value = std::getenv(name.c_str());
      kept_.emplace_back(std::move(name),
                         value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(kept_.back().first.c_str());
    }
  }
  ~WithoutEnvironment() {
    for (const auto& [name, value] : kept_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
    }
  }
  WithoutEnvironment(const WithoutEnvironment&) = delete;
  WithoutEnvironment& operator=(const WithoutEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// With no desktop to show it on and no screenless driver asked for, SDL would fall back on one
// without a screen and the game would run where nobody sees it: no window is made, so the game
// ends with its message that the display cannot be opened. A run that names the screenless driver
// still gets its window.
TEST(WindowWithoutScreen, IsMadeOnlyWhereTheScreenlessDriverIsAskedFor) {
  SdlSession session;
  SdlWindow window(session);
  {
    const WithoutEnvironment none({"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_FALSE(window.Create("Velmorath", 0, 0, 10, 10));
    EXPECT_EQ(window.Handle(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  }
  ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
  EXPECT_TRUE(window.Create("Velmorath", 0, 0, 10, 10));
  window.Destroy();
}

// The letters of the longest line of a UTF-8 text (a continuation byte is no letter of its own).
size_t LongestLine(const std::string& text) {
  size_t longest = 0, start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const auto letters = std::count_if(text.begin() + static_cast<std::ptrdiff_t>(start),
                                       text.begin() + static_cast<std::ptrdiff_t>(end),
                                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    longest = std::max(longest, static_cast<size_t>(letters));
    start = end + 1;
  }
  return longest;
}

// A desktop box is as wide as its longest line: the text it gets is wrapped to lines a small screen
// holds, counted in letters before the conversion (an accented letter is two bytes of UTF-8), and
// loses no word.
TEST(MessageBoxText, IsWrappedToLinesASmallScreenHolds) {
  const std::string versionMessage =
      "This saved game was made by another version of the game (-8-)! This version reads saved games of "
      "version -9-. The saved game cannot be loaded.";
  // A line of exactly the length, with accented letters in every word.
  const std::string word =
      "p\xF8"
      "e\xE8"
      "te";
  std::string accented = word;
  while (accented.size() < MessageBox::kLineLength) accented += " " + word;
  accented.resize(MessageBox::kLineLength);
  for (const std::string& text : {versionMessage, accented}) {
    SCOPED_TRACE(text);
    const std::string shown = MessageBox::BoxText(text);
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, Win1250ToUtf8(text));
    EXPECT_LE(LongestLine(shown), MessageBox::kLineLength);
  }
  EXPECT_NE(MessageBox::BoxText(versionMessage).find('\n'), std::string::npos);
  EXPECT_EQ(MessageBox::BoxText(accented).find('\n'), std::string::npos);
}

TEST(MessageBoxWithoutScreen, WritesTheTextAndGivesTheSafeAnswer) {
  SdlSession session;
  SdlMessageBox box(session);
  testing::internal::CaptureStderr();
  EXPECT_EQ(box.Show("Loading DLL error", "Velmorath", MessageButtons::Ok), MessageAnswer::Ok);
  EXPECT_EQ(box.Show("P\xF8"
                     "epsat?",
                     "Velmorath", MessageButtons::YesNo),
            MessageAnswer::No);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find("Velmorath: Loading DLL error"), std::string::npos);
  EXPECT_NE(written.find("P\xC5\x99"
                         "epsat?"),
            std::string::npos);
}

TEST(LibraryRegistry, RegisteringStartsAndUnregisteringStopsTheBackends) {
  RealLibraryRegistry registry;
  ASSERT_EQ(registry.RegisterServer(OutsideLibrary::Planekit), 0);
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(registry.RegisterServer(OutsideLibrary::Planestream), 0);
  EXPECT_EQ(registry.UnregisterServer(OutsideLibrary::Planestream), 0);
  EXPECT_EQ(registry.UnregisterServer(OutsideLibrary::Planekit), 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_NE(registry.UnregisterServer(OutsideLibrary::Planekit), 0);
}

// The game's own order: window, registration, display; at the end unregistration comes before the
// window is released, and the platform may be dropped with its display still open.
TEST(RealPlatformDevices, RunAFrameInTheGamesOrder) {
  RealPlatform real;
  Platform p = real.Devices();
  ASSERT_TRUE(p.MainWindow->Create("Velmorath", 0, 0, 10, 10));
  ASSERT_EQ(p.Libraries->RegisterServer(OutsideLibrary::Planekit), 0);
  ASSERT_TRUE(p.Graphics->OpenDisplay(p.MainWindow->Handle(), -1, 800, 600, 4, -1, 0));
  EXPECT_EQ(real.Graphics().RendererName(), "software");
  EXPECT_TRUE(p.Graphics->BeginFrame());
  EXPECT_TRUE(p.Graphics->EndFrame());
  EXPECT_EQ(p.Graphics->IsDisplayAlive(), -1);
  EXPECT_EQ(p.Libraries->UnregisterServer(OutsideLibrary::Planekit), 0);
  EXPECT_TRUE(p.Graphics->BeginFrame());
}

}  // namespace
