// The help ticker's texts and its scrolling.
#include "settings/help_ticker.h"

#include <array>

namespace {

// Holds the help texts and the position arithmetic of the scrolling help strip. HelpTextOf picks a
// text by using the control's enum value as an index, so the table must keep the order of
// HelpControl. The caller measures that text and hands both to SetText, then calls Step once per
// tick and draws at the x it returns. Text, width and position are kept between calls, and Reset
// puts the ticker back to empty.
const std::array<std::string, 17> kHelpTexts = {
    "This button will end setup without saving. If you want to save your setting, click the save button on "
    "certain screen.",
    "This button will restore default settings. You need to use Save button to confirm it.",
    "This button will save the settings.",
    "J.O.V 2004",
    "If you check this control, you will enable sounds in game. Leave this control unchecked if you don't "
    "have "
    "any soundcard in your computer. Don't forget to select right sound device from the list bellow.",
    "Check this control to fasten up the rendering. Leave it unchecked if you don't have any decent graphic "
    "card.",
    "Newer core tick technology (QueryPerformanceTick) provides better performance of the game, but it is "
    "not "
    "compatible with some hardware. If you have difficulties with running the game, try to uncheck this "
    "option.",
    "Check this option to enable music in the game. If you don't have any sound card in your computer, leave "
    "this option unchecked.",
    "Color depth adjusts quality of colors in the game. Choose 32b for better look of the game or 16b for "
    "better performance.",
    "This is current sound volume setting.",
    "This list contains sound devices detected in your computer. Please choose your sound card.",
    "This setting is for core speed limiter (Tick). Set higher number to slow the game and rendering. It is "
    "recommended to balance the tick to 60fps if possible.",
    "This is current music volume setting",
    "Check this option to enable fluent crossing in the game. It might be quite challenging on older "
    "hardware.",
    "Choose one of the possibilities: Raw is for the fastest performace, Middle and Soft is for the best "
    "quality.",
    "This option enables F12 key as a \"quick death\" button. If you press F12 in the game, it will "
    "terminate "
    "immediately.",
    "I guess you're too pretty bored by all those logos and intros at the beginning of games. Feel free to "
    "disable any logos and intros after running this game.",
};

}  // namespace

// The reference points into the static table, so it stays valid while the program runs. A value
// past the last entry throws from at() instead of reading outside the table.
const std::string& HelpTextOf(HelpControl control) { return kHelpTexts.at(static_cast<size_t>(control)); }

void HelpTicker::Reset() {
  // TickerX starts at 0 in a new object, so only after a Reset does the first text enter from the
  // right edge.
  TickerX = kRightEdge;
  HelpTextWidth = 0;
  HelpText.clear();
}

void HelpTicker::SetText(const std::string& text, int32_t widthInPixels) {
  HelpText = text;
  // The width must belong to the same text, because Step uses it to decide when the text has left
  // the strip.
  HelpTextWidth = widthInPixels;
}

std::optional<int16_t> HelpTicker::Step() {
  // While the text is empty the position stands still, so a later text resumes from there.
  if (HelpText.empty()) return std::nullopt;
  // The position is taken before the move, so the first step after a Reset draws at 248 itself. A
  // text 100 pixels wide is then drawn from 248 down to -99, 348 steps in all, before it starts
  // again.
  const int16_t drawAt = TickerX;
  --TickerX;
  // Compared after the step, so the last drawing is at 1 - width and a text whose position already lies
  // past its width still shows once before it restarts.
  if (TickerX <= -HelpTextWidth) TickerX = kRightEdge;
  return drawAt;
}
