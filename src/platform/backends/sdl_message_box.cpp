// SDL message boxes with OK or Yes/No buttons; texts leave the game in Windows-1250.
#include "platform/backends/sdl_message_box.h"

#include <SDL.h>
#include <cstdio>

#include "core/byte_text.h"
#include "platform/box_watch.h"
#include "platform/end_signals.h"

namespace {

// A box nobody can see (no screen, or the X server gone), or nobody will click because the game is
// ending on a signal, is written to standard error and answered at once, so the game never waits for it. A
// question gets the answer that changes nothing: No.
MessageAnswer AnswerUnseen(const std::string& text, const std::string& caption, MessageButtons buttons) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace

MessageAnswer SdlMessageBox::Show(const std::string& text, const std::string& caption,
                                  MessageButtons buttons) {
  const std::string utf8Caption = Win1250ToUtf8(caption);
  // Standard error keeps each message on one line, for the reader of a log to find.
  if (SdlHeadless() || EndSignalled() || session_.DisplayLost) {
    return AnswerUnseen(Win1250ToUtf8(text), utf8Caption, buttons);
  }
  const std::string utf8Text = BoxText(text);

  constexpr int kOk = 0, kYes = 1, kNo = 2;
  const SDL_MessageBoxButtonData ok{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kOk, "OK"};
  const SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
  };
  const bool question = buttons == MessageButtons::YesNo;
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               // Owned by the top-most game window, so the box is not hidden beneath it.
                               SDL_GetWindowFromID(session_.WindowId), utf8Caption.c_str(), utf8Text.c_str(),
                               question ? 2 : 1, question ? yesNo : &ok, nullptr};
  int pressed = -1;
  int shown = -1;
  // A signal while the box is up closes it; the game then ends as its next frame sees the signal.
  if (ShowUntilEnd([&] { shown = SDL_ShowMessageBox(&box, &pressed); }, EndSignalled)) {
    return AnswerUnseen(Win1250ToUtf8(text), utf8Caption, buttons);
  }
  if (shown != 0) return MessageAnswer::NotShown;
  if (!question) return MessageAnswer::Ok;
  // Closing the box without a button counts as the safe answer.
  return pressed == kYes ? MessageAnswer::Yes : MessageAnswer::No;
}
