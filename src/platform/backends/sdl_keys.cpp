// The key, modifier and mouse-button tables between SDL and the game's Windows-style codes.
#include "platform/backends/sdl_keys.h"

#include <utility>

namespace {

// Keys found by what they mean, whatever keyboard layout puts them where.
constexpr std::pair<SDL_Keycode, int16_t> kByMeaning[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},          {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},          {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},          {SDLK_PRINTSCREEN, 44},  {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},        {SDLK_LGUI, 91},         {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},   {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112},           {SDLK_F2, 113},          {SDLK_F3, 114},
    {SDLK_F4, 115},           {SDLK_F5, 116},          {SDLK_F6, 117},
    {SDLK_F7, 118},           {SDLK_F8, 119},          {SDLK_F9, 120},
    {SDLK_F10, 121},          {SDLK_F11, 122},         {SDLK_F12, 123},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_PLUS, 187},        {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

int16_t ByMeaning(SDL_Keycode key) {
  for (const auto& [sdl, code] : kByMeaning) {
    if (sdl == key) return code;
  }
  return 0;
}

}  // namespace

int16_t VirtualKeyCode(const SDL_Keysym& key) {
  const SDL_Scancode scan = key.scancode;
  // The digit row and the numeric pad keep their codes on every layout, as on Windows (a Czech
  // layout types accented letters on the digit row, yet Windows still reports '1' to '0').
  if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9)
    return static_cast<int16_t>('1' + (scan - SDL_SCANCODE_1));
  if (scan == SDL_SCANCODE_0) return '0';
  if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9) {
    return static_cast<int16_t>(97 + (scan - SDL_SCANCODE_KP_1));
  }
  if (scan == SDL_SCANCODE_KP_0) return 96;
  // Letters follow the layout; a layout without Latin letters falls back to the key's position.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<int16_t>('A' + (key.sym - SDLK_a));
  if (const int16_t code = ByMeaning(key.sym)) return code;
  if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z)
    return static_cast<int16_t>('A' + (scan - SDL_SCANCODE_A));
  return 0;
}

int16_t ShiftMask(Uint16 modifiers) {
  return static_cast<int16_t>(((modifiers & KMOD_SHIFT) != 0 ? 1 : 0) |
                              ((modifiers & KMOD_CTRL) != 0 ? 2 : 0) | ((modifiers & KMOD_ALT) != 0 ? 4 : 0));
}

int16_t ControlCharacter(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    default:
      return 0;
  }
}

int16_t MouseButtonCode(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

int16_t MouseButtonsHeld(Uint32 state) {
  return static_cast<int16_t>(((state & SDL_BUTTON_LMASK) != 0 ? 1 : 0) |
                              ((state & SDL_BUTTON_RMASK) != 0 ? 2 : 0) |
                              ((state & SDL_BUTTON_MMASK) != 0 ? 4 : 0));
}
