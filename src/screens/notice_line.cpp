// The notice line: the short texts of play and the menus, timed or shown until replaced; the skill
// hints that use it and the position line drawn for debugging.
#include "screens/notice_line.h"

#include <array>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "screens/bitmap_text.h"
#include "world/world.h"

namespace {

// The notice's first line starts at (128, 533); a word may reach x 433.
constexpr int16_t kNoticeLeft = 128;
constexpr int16_t kNoticeTop = 533;
constexpr int16_t kNoticeRight = 433;

// The text as the line holds it: the caller's text and one blank, which ends its last word.
std::string NoticeForm(const std::string& Text) { return Text + " "; }

}  // namespace

namespace screens {

void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration) {
  ViewCovers& s = g.covers;
  // A hover hint never pushes a timed message off the line.
  if (Duration == 0 && s.NoticeDuration > 0) return;
  s.NoticeStart = platform().Time->GetTickCount();
  s.NoticeDuration = Duration;
  s.NoticeText = NoticeForm(Text);
  s.NoticeColour = Colour;
  s.NoticeShown = -1;
}

}  // namespace screens

void DrawNotice() {
  DrawWrappedText(g.covers.NoticeText, kNoticeLeft, kNoticeTop, kNoticeRight, g.covers.NoticeColour);
}

int16_t NoticeLineCount(const std::string& Text) {
  return WrappedLineCount(NoticeForm(Text), kNoticeLeft, kNoticeRight);
}

void ShowSkillPointHint(int16_t Kind) {
  struct Hint {
    int text;
    uint8_t red, green, blue;
  };
  static constexpr std::array<Hint, kSkills> kHints = {
      {{39, 255, 100, 100}, {40, 100, 100, 255}, {41, 100, 255, 100}}};
  // No hint offers a skill the character never learns.
  if (Kind < 0 || Kind >= kSkills || !CanLearnSkill(g.party.Party[g.rules.ActiveMember].Face, Kind)) return;
  const Hint& h = kHints[static_cast<size_t>(Kind)];
  ShowNotice(GameText(h.text), Gfx().MakeColourRgb(h.red, h.green, h.blue), 0);
}

void DrawDebugLine() {
  const int16_t cell = g.engine.PartyCell;
  const MapCell& at = g.shell.MapCells[static_cast<size_t>(cell)];
  std::string line = g.data.MapTitle + "    sec: " + std::to_string(cell) + " (" + std::to_string(at.X) +
                     "," + std::to_string(at.Y) + ")    dest: " + std::to_string(g.engine.PartyFacing) + " ";
  const RulesState& r = g.rules;
  if (r.HandHoldsItem == -1 && r.HandItem != g.shell.GuiImages[kGuiCursor1]) {
    const bool known = r.HandItem >= 0 && static_cast<size_t>(r.HandItem) < g.data.Items.size();
    line += "   item: " + std::to_string(r.HandItem) + " (" +
            (known ? g.data.Items[static_cast<size_t>(r.HandItem)].Name : std::string()) + ") ";
  }
  int16_t x = 5;
  DrawText(line, x, 580, 80, 255, 255, 255);
}

void DrawFramesPerSecond() {
  int16_t x = 0;
  DrawText(std::to_string(g.shell.FramesPerSecond) + " ", x, 0, 100, 255, 255, 255);
}

void ExpireNotice() {
  ViewCovers& s = g.covers;
  const int32_t now = platform().Time->GetTickCount();
  if (s.NoticeDuration > 0 && TickDiff(now, s.NoticeStart) >= static_cast<uint32_t>(s.NoticeDuration)) {
    s.NoticeDuration = 0;
    s.NoticeStart = 0;
    s.NoticeShown = 0;
    s.NoticeText.clear();
  }
}
