// FLTK message boxes with OK or with Yes and No.
#include "settings/window_message_box.h"

#include <FL/fl_ask.H>

#include "core/byte_text.h"

MessageAnswer FltkMessageBox::Show(const std::string& text, const std::string& caption,
                                   MessageButtons buttons) {
  const std::string title = Win1250ToUtf8(caption);
  const std::string message = Win1250ToUtf8(text);
  fl_message_title(title.c_str());
  if (buttons == MessageButtons::Ok) {
    fl_message("%s", message.c_str());
    return MessageAnswer::Ok;
  }
  // FLTK lays the buttons out from the right, so "No" comes first to end up right of "Yes"; closing
  // the box answers No.
  return fl_choice("%s", "No", "Yes", nullptr, message.c_str()) == 1 ? MessageAnswer::Yes : MessageAnswer::No;
}
