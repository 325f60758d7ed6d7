// The SDL window: creation, event delivery in the game's codes, the system pointer.
#include "platform/backends/sdl_window.h"

#include <SDL.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "core/byte_text.h"
#include "platform/backends/sdl_keys.h"
#include "platform/backends/x11_wait.h"
#include "platform/end_signals.h"

namespace {
constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;

// True when SDL fell back on a driver without a screen that nobody asked for (no DISPLAY, no
// Wayland): the game would run where nobody can see it. The headless runs name theirs.
bool UnseenByChance() { return SdlHeadless() && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr; }

}  // namespace

SdlWindow::SdlWindow(SdlSession& session) : session_(session) {}

SdlWindow::~SdlWindow() { Destroy(); }

// The window takes the display's 800 by 600 at once, whatever size is asked for, so it never shows
// at a passing size while the graphics device opens on it.
bool SdlWindow::Create(const std::string& caption, int32_t x, int32_t y, int32_t /*width*/,
                       int32_t /*height*/) {
  Destroy();
  // Held by the window itself: SDL would otherwise start video implicitly, and a later
  // initialisation would restart it and take the window along.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  videoHeld_ = true;
  if (UnseenByChance()) {
    Destroy();
    return false;
  }
  session_.DisplayLost = false;
  SDL_Window* window = SDL_CreateWindow(Win1250ToUtf8(caption).c_str(), x, y, kDisplayWidth, kDisplayHeight,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    Destroy();
    return false;
  }
  id_ = SDL_GetWindowID(window);
  session_.WindowId = id_;
  xDisplay_ = XDisplayOf(window);
  x11Watch_ = std::make_unique<X11Watch>(xDisplay_, session_);
  SDL_StartTextInput();
  // SIGTERM and SIGINT, which SDL would turn into its quit event, and a hang-up (the terminal or the
  // session closing), whose default would end the game on the spot without the emergency save or the
  // clearing of its working folders, all ask the game to close; a message box that is up hears them
  // too. The next pump of the window passes the request on.
  CatchEndSignals();
  return true;
}

int32_t SdlWindow::Handle() { return Find() != nullptr ? static_cast<int32_t>(id_) : 0; }

SDL_Window* SdlWindow::Find() const { return id_ != 0 ? SDL_GetWindowFromID(id_) : nullptr; }

void SdlWindow::PumpEvents(WindowEvents& handlers) {
  // A loss noted before the display was opened still ends the game at its first frame.
  if (EndSignalled() || session_.DisplayLost) session_.QuitRequested = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Deliver(event, handlers);
}

// Under X the wait is one poll of the server's socket. Under any other driver (offscreen, in the
// tests and benchmarks) no event comes between pumps, and the wait is a sleep.
bool SdlWindow::WaitForEvent(int32_t microseconds) {
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
  if (microseconds <= 0) return false;
  if (xDisplay_ != nullptr) return WaitOnXDisplay(xDisplay_, microseconds);
  timespec left{microseconds / 1'000'000, static_cast<long>(microseconds % 1'000'000) * 1000};
  while (nanosleep(&left, &left) != 0) {
    if (errno != EINTR || EndSignalled()) return true;
  }
  return false;
}

// Pointer positions arrive in frame pixels: while the display is open, its renderer's logical
// size makes SDL translate them from window coordinates.
void SdlWindow::Deliver(const SDL_Event& event, WindowEvents& handlers) {
  switch (event.type) {
    case SDL_QUIT:
      session_.QuitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) session_.QuitRequested = true;
      break;
    case SDL_KEYDOWN: {
      if (const int16_t code = VirtualKeyCode(event.key.keysym)) {
        handlers.KeyDown(code, ShiftMask(event.key.keysym.mod));
      }
      // Windows follows these key-downs with a character; SDL sends them no text.
      if (const int16_t character = ControlCharacter(event.key.keysym)) handlers.KeyPress(character);
      break;
    }
    case SDL_TEXTINPUT:
      for (char c : Utf8ToWin1250(event.text.text)) handlers.KeyPress(static_cast<unsigned char>(c));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Each press is delivered alone; the click count SDL keeps is deliberately ignored.
      const int16_t button = MouseButtonCode(event.button.button);
      if (button == 0) break;
      const int16_t shift = ShiftMask(static_cast<Uint16>(SDL_GetModState()));
      const auto x = static_cast<float>(event.button.x);
      const auto y = static_cast<float>(event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        handlers.MouseDown(button, shift, x, y);
      } else {
        handlers.MouseUp(button, shift, x, y);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      handlers.MouseMove(MouseButtonsHeld(event.motion.state),
                         ShiftMask(static_cast<Uint16>(SDL_GetModState())),
                         static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    default:
      break;
  }
}

void SdlWindow::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::SetCursorPos(int32_t x, int32_t y) {
  SDL_Window* window = Find();
  if (window == nullptr) return;
  int windowX = x, windowY = y;
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x), static_cast<float>(y), &windowX, &windowY);
  }
  SDL_WarpMouseInWindow(window, windowX, windowY);
}

void SdlWindow::Destroy() {
  // Without a window nothing reads the note: the signals go back to what handled them before.
  if (id_ != 0) ReleaseEndSignals();
  // The display goes first: its renderer must not outlive the window it draws on.
  auto closeDisplay = std::exchange(session_.CloseDisplay, nullptr);
  if (closeDisplay) closeDisplay();
  // Once the X server is gone, SDL's end of the window would wait for the server's answer for ever,
  // and its end of video would close its connections to it, among them one the watch cannot reach,
  // whose break Xlib would answer by ending the process: the window and the video stay for the
  // program's last moments. A server that ended while nothing of the window spoke to it is found
  // out first.
  if (x11Watch_ != nullptr && !session_.DisplayLost) x11Watch_->Probe();
  if (SDL_Window* window = Find(); window != nullptr && !session_.DisplayLost) SDL_DestroyWindow(window);
  xDisplay_ = nullptr;
  if (session_.WindowId == id_) session_.WindowId = 0;
  id_ = 0;
  if (std::exchange(videoHeld_, false) && !session_.DisplayLost) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  x11Watch_.reset();
}
