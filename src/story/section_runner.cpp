// The dialogue section runner: reads the open script from its top, runs the lines of one section,
// and follows jumps, calls and returns. Every bound is checked; a damaged script ends the dialogue.
#include "story/section_runner.h"

#include <map>
#include <string_view>

#include "core/byte_text.h"
#include "datafiles/script_line.h"
#include "story/dialogues.h"
#include "story/script_commands.h"
#include "story/script_file.h"
#include "story/script_values.h"
#include "world/faces.h"
#include "world/world.h"

namespace {

// A script that jumps in a circle would otherwise hold the game for ever.
constexpr int kMostJumpsPerRun = 1000;

// How a command's argument text splits into a1 (text), a2 and a3 (numbers).
enum class Form { None, Text, Whole, Number, NumberNumber, WordNumber, WordNumberNumber };

// This table alone decides how arguments are split. A word without an entry gets Form::None and
// its handler sees empty text and zeros, so a new command that takes arguments must be added here
// too.
Form FormOf(std::string_view word) {
  static const std::map<std::string_view, Form> kForms = {
      {"dprint", Form::Text},
      {"dadddiary", Form::Text},
      {"dshowimage", Form::Whole},
      {"dgivemoney", Form::Whole},
      {"dgiveexp", Form::Whole},
      {"dstartshop", Form::Whole},
      {"dstopmusic", Form::Whole},
      {"dshowbutton", Form::NumberNumber},
      {"dshownewchar", Form::Number},
      {"dremoveitem", Form::Number},
      {"dadditem", Form::Number},
      {"dcolorp", Form::Number},
      {"dhasgone", Form::Number},
      {"djump", Form::Number},
      {"dremovechar", Form::Number},
      {"dhaschar", Form::NumberNumber},
      {"dhasitem", Form::NumberNumber},
      {"dremmoney", Form::NumberNumber},
      {"dsetvarr", Form::NumberNumber},
      {"drnd", Form::NumberNumber},
      {"ddrunkchar", Form::NumberNumber},
      {"dtextcolor", Form::WordNumberNumber},
      {"dguicolor", Form::WordNumberNumber},
      {"disvarr", Form::WordNumberNumber},
      {"dchmap", Form::WordNumberNumber},
      {"drunscript", Form::WordNumberNumber},
      {"dplaysound", Form::WordNumber},
      {"dplaymusic", Form::WordNumber},
  };
  const auto found = kForms.find(word);
  return found == kForms.end() ? Form::None : found->second;
}

// Parts that a form does not fill keep these defaults.
struct Arguments {
  std::string A1;
  int16_t A2 = 0;
  int16_t A3 = 0;
};

// A number handed on as a1 keeps its decimal text; money needs more than 16 bits.
std::string NumberText(std::string_view text) { return std::to_string(ScriptNumber<int32_t>(text)); }

// The blank a two- or three-part form needs; a line without it is damaged.
size_t BlankIn(std::string_view text, size_t from) {
  const size_t blank = text.find(' ', from);
  if (blank == std::string_view::npos) throw ScriptFault("argument missing");
  return blank;
}

std::string DialogueTextArgument(const std::string& text) {
  // Table texts pass through the leader's choice as well, so they may hold the same bracketed
  // groups as text written in the script.
  return ApplyLeaderTextChoice(IsNumberText(text) ? ScriptTableText(text) : text + " ");
}

Arguments SplitArguments(std::string_view word, const std::string& text) {
  Arguments a;
  switch (FormOf(word)) {
    case Form::None:
      break;
    case Form::Text:
      a.A1 = DialogueTextArgument(text);
      break;
    case Form::Whole:
      a.A1 = text;
      break;
    case Form::Number:
      a.A1 = NumberText(text);
      break;
    // The text "40 12" gives A1 "40" and A2 12.
    case Form::NumberNumber: {
      const size_t blank = BlankIn(text, 0);
      a.A1 = NumberText(std::string_view(text).substr(0, blank));
      a.A2 = ScriptNumber<int16_t>(std::string_view(text).substr(blank + 1));
      break;
    }
    case Form::WordNumber: {
      const size_t blank = BlankIn(text, 0);
      a.A1 = text.substr(0, blank);
      a.A2 = ScriptNumber<int16_t>(std::string_view(text).substr(blank + 1));
      break;
    }
    case Form::WordNumberNumber: {
      const size_t first = BlankIn(text, 0);
      const size_t second = BlankIn(text, first + 1);
      a.A1 = text.substr(0, first);
      // The length leaves out both blanks: in "7 1 20" they stand at 1 and 3, so one character is
      // taken from position 2 and A2 is 1.
      a.A2 = ScriptNumber<int16_t>(std::string_view(text).substr(first + 1, second - first - 1));
      a.A3 = ScriptNumber<int16_t>(std::string_view(text).substr(second + 1));
      break;
    }
  }
  return a;
}

// The word dhaschar is left out because its target is called, not jumped to, so that section can
// return.
bool IsConditionalJump(std::string_view word) {
  return word == "dhasitem" || word == "disvarr" || word == "dhasgone" || word == "dremmoney";
}

// One run of RunDialogSection: the section looked for or running, the lines read since the last
// rewind, and whether the header has been met.
class SectionRun {
 public:
  explicit SectionRun(int16_t section) : section_(section) {}

  void Run() {
    StoryState& s = g.story;
    s.DialogueButtonOrder.fill(0);
    s.DialogueButtonTarget.fill(0);
    s.DialogueButtonCount = 0;
    FreeSceneImage();
    Rewind();
    // A negative section asks for a return: -1 resumes at call entry 0 and -2 at entry 1. Widening
    // first keeps the negation of -32768 in range.
    if (section_ < 0) ReturnTo(-int32_t{section_} - 1);
    std::string line;
    for (;;) {
      ReadLine(line);
      StripScriptLine(line);
      // Headers of other sections are passed over even while a section runs; only "[end]" finishes
      // it, and an "[end]" before the wanted header is ignored.
      if (!line.empty() && line[0] == '[') {
        if (line == "[" + std::to_string(section_) + "]") {
          inSection_ = true;
        } else if (line == "[end]" && inSection_) {
          break;
        }
        continue;
      }
      if (line.empty() || !inSection_) continue;
      if (!RunLine(line)) return;
    }
    s.DialogueButtonCount = 0;
  }

 private:
  // The cursor and the line count must go back together, since a recorded call is a count of lines
  // from the top.
  void Rewind() {
    RewindScriptFile(g.story.DialogueScript);
    lines_ = 0;
  }

  void ReadLine(std::string& line) {
    if (!ReadScriptLine(g.story.DialogueScript, line)) throw ScriptFault("the script ends inside a section");
    // Blank lines and headers count as well, because ReturnTo finds its place by reading the same
    // number of raw lines again.
    ++lines_;
  }

  // Jumps, calls and returns share one count for the whole run; the 1001st is refused.
  void CountJump() {
    if (++jumps_ > kMostJumpsPerRun) throw ScriptFault("the script jumps in a circle");
  }

  // The search restarts at the top, so the target may stand before or after the present line. If
  // it does not exist, the search runs off the end and ReadLine throws.
  void JumpTo(int16_t target) {
    CountJump();
    section_ = target;
    inSection_ = false;
    Rewind();
    g.story.DialogueButtonCount = 0;
  }

  // Goes back to the line after the call recorded in entry `entry`, dropping every deeper entry.
  void ReturnTo(int32_t entry) {
    StoryState& s = g.story;
    CountJump();
    // This check must come before the call arrays are indexed below.
    if (entry < 0 || entry >= s.DialogueCallDepth) throw ScriptFault("return without a call");
    Rewind();
    s.DialogueButtonCount = 0;
    // The entry itself is used up too: returning to entry 0 leaves a depth of 0.
    s.DialogueCallDepth = static_cast<int16_t>(entry);
    section_ = s.DialogueCallSection[entry];
    std::string skipped;
    // A call made on the 12th line recorded 12, so 12 lines are skipped and the 13th is run next.
    // No header is met again, which is why inSection_ is set by hand.
    for (int16_t n = s.DialogueCallLine[entry]; n > 0; --n) ReadLine(skipped);
    inSection_ = true;
  }

  void Call(int16_t target) {
    StoryState& s = g.story;
    if (s.DialogueCallDepth >= kDialogueCallDepth) throw ScriptFault("calls nested too deep");
    // The place is recorded before JumpTo, which overwrites section_ and sets lines_ to 0.
    s.DialogueCallSection[s.DialogueCallDepth] = section_;
    s.DialogueCallLine[s.DialogueCallDepth] =
        CheckedScriptValue<int16_t>(lines_, 0, 32767, "script too long");
    ++s.DialogueCallDepth;
    JumpTo(target);
  }

  // Runs one command line; false when the dialogue has ended.
  bool RunLine(const std::string& line) {
    StoryState& s = g.story;
    const size_t blank = line.find(' ');
    const std::string word = AsciiLower(line.substr(0, blank));
    const std::string text = blank == std::string::npos ? line : line.substr(blank + 1);
    const Arguments a = SplitArguments(word, text);
    // The count must rise before the command runs, because the handler stores it as the button's
    // order.
    if (word == "dshowbutton") ++s.DialogueButtonCount;
    if (word == "denddialog") {
      EndDialogue();
      return false;
    }
    ExecuteScriptCommand(word, a.A1, a.A2, a.A3);
    const int16_t target = s.DialogueJumpTarget;
    if (word == "djump" || word == "drnd") {
      // For these two words a target of 0 or less is a return, not the absence of a target: -2
      // goes to entry 1, while 0 works out as entry -1 and is refused.
      if (target > 0) {
        JumpTo(target);
      } else {
        ReturnTo(-int32_t{target} - 1);
      }
      return true;
    }
    // For the remaining words a negative target means no jump, but 0 is accepted as a section
    // number. Party creation and the shop take over from the dialogue, so they end it here.
    if (target <= -1) {
      if (word != "dshownewchar" && word != "dstartshop") return true;
      if (word == "dstartshop") s.SceneOverPlay = -1;
      EndDialogue();
      s.DialogueButtonCount = 0;
      return false;
    }
    if (word == "dhaschar") {
      Call(target);
    } else if (IsConditionalJump(word)) {
      JumpTo(target);
    }
    return true;
  }

  int16_t section_;
  int32_t lines_ = 0;
  bool inSection_ = false;
  int jumps_ = 0;
};

void EndDamagedDialogue() {
  // A fault can arrive when the script is already closed, and then there is nothing left to end.
  if (g.story.DialogueScript.Open) CloseDialogueAsAnswered();
}

}  // namespace

void RunDialogSection(int16_t Section) {
  try {
    // Only the two errors named below end the dialogue; other exceptions pass on to the caller.
    SectionRun(Section).Run();
  } catch (const ScriptFault&) {
    EndDamagedDialogue();
  } catch (const OverflowError&) {
    EndDamagedDialogue();
  }
}

// Replaces each group in angle brackets by one of its wordings. "<he,she> left" becomes "he left"
// when the leader has the face kFaceWeakCaster and "she left" otherwise.
std::string ApplyLeaderTextChoice(const std::string& Text) {
  const bool leaderChoice = g.party.Party[0].Face == kFaceWeakCaster;
  std::string result;
  size_t copied = 0;
  size_t open = std::string::npos;
  size_t split = std::string::npos;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '<') {
      // A second opening bracket starts the group afresh, and the earlier one stays in the text as
      // an ordinary character.
      open = i;
      split = std::string::npos;
    } else if (c == ',' && open != std::string::npos) {
      // The last comma decides: "<a,b,c>" offers "a,b" and "c".
      split = i;
    } else if (c == '>' && open != std::string::npos) {
      // A group without a comma offers one wording for both leaders.
      const size_t firstEnd = split == std::string::npos ? i : split;
      const size_t secondStart = split == std::string::npos ? open + 1 : split + 1;
      result += Text.substr(copied, open - copied);
      result += leaderChoice ? Text.substr(open + 1, firstEnd - open - 1)
                             : Text.substr(secondStart, i - secondStart);
      copied = i + 1;
      open = split = std::string::npos;
    }
  }
  // Whatever follows the last closed group is copied as it is, including a bracket that was never
  // closed.
  return result + Text.substr(copied);
}
