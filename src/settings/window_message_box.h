// Message boxes of the settings program on FLTK: the window's timers keep running while one is open,
// and SIGTERM or SIGINT closes an open box as its close button does.
#pragma once

#include "platform/system.h"

class FltkMessageBox : public MessageBox {
 public:
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons) override;
};
