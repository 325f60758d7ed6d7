// The settings program's message boxes through the installed platform.
#include "settings/setup_message.h"

#include "platform/platform.h"

MessageAnswer SetupMessage(const std::string& text, MessageButtons buttons) {
  return platform().Messages->Show(text, "Setup", buttons);
}
