// FLTK message boxes with OK or with Yes and No.
#include "settings/window_message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include "core/byte_text.h"
#include "platform/end_signals.h"

namespace {

constexpr double kEndWatchPeriod = 0.015;  // seconds, as the window's own ticker

// The box waits in an event loop of its own, which would hold an end signal back for as long as
// it stays open; a watch closes it as its close button would once either has come.
void CloseOnEnd(void*) {
  if (!EndSignalled()) {
    Fl::repeat_timeout(kEndWatchPeriod, CloseOnEnd);
    return;
  }
  if (Fl_Window* box = fl_message_icon()->window()) box->hide();
}

// What closing the box answers: OK, or No to a question, the answer that changes nothing.
MessageAnswer ClosingAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

MessageAnswer Ask(const std::string& message, MessageButtons buttons) {
  if (buttons == MessageButtons::Ok) {
    fl_message("%s", message.c_str());
    return MessageAnswer::Ok;
  }
  // FLTK lays the buttons out from the right, so "No" comes first to end up right of "Yes"; closing
  // the box answers No.
  return fl_choice("%s", "No", "Yes", nullptr, message.c_str()) == 1 ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace

// Once an end is asked for, no box opens: the program is ending as its window's close button ends it.
MessageAnswer FltkMessageBox::Show(const std::string& text, const std::string& caption,
                                   MessageButtons buttons) {
  if (EndSignalled()) return ClosingAnswer(buttons);
  const std::string title = Win1250ToUtf8(caption);
  fl_message_title(title.c_str());
  Fl::add_timeout(kEndWatchPeriod, CloseOnEnd);
  const MessageAnswer answer = Ask(BoxText(text), buttons);
  Fl::remove_timeout(CloseOnEnd);
  return EndSignalled() ? ClosingAnswer(buttons) : answer;
}
