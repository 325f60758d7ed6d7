// The notice line: the short texts of play and the menus, timed or shown until replaced.
#include "screens/notice_line.h"

#include "platform/platform.h"
#include "shell/world.h"

void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration) {
  ScreenState& s = g.screens;
  // A hover hint never pushes a timed message off the line.
  if (Duration == 0 && s.NoticeDuration > 0) return;
  s.NoticeStart = platform().Time->GetTickCount();
  s.NoticeDuration = Duration;
  s.NoticeText = Text + " ";
  s.NoticeColour = Colour;
  s.NoticeShown = -1;
}
