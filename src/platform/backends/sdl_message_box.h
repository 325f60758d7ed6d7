// Message boxes through SDL, with a text fallback when there is no screen to show them on.
#pragma once

#include <string>

#include "platform/backends/sdl_session.h"
#include "platform/system.h"

class SdlMessageBox : public MessageBox {
 public:
  explicit SdlMessageBox(const SdlSession& session) : session_(session) {}
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons) override;

 private:
  const SdlSession& session_;
};
