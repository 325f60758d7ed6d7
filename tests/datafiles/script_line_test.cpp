// The line cleaner shared by scripts, the settings scan and the string table.
#include "datafiles/script_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case is cut at the first semicolon, then stripped of outer blanks, then of leading tabs;
// that order explains why blanks behind a tab survive.
TEST(StripScriptLineTest, CommentsBlanksAndLeadingTabs) {
  struct Case {
    std::string line, cleaned;
  };
  for (const Case& c :
       {Case{"dprint 5 ; greeting", "dprint 5"}, Case{";only a comment", ""}, Case{"   padded   ", "padded"},
        Case{"\t\tindented", "indented"}, Case{"\t  tab then blanks", "  tab then blanks"},
        Case{"  \tblanks then tab", "blanks then tab"}, Case{"trailing tab\t", "trailing tab\t"},
        Case{"", ""}, Case{"a;b;c", "a"}}) {
    std::string line = c.line;
    EXPECT_EQ(StripScriptLine(line), c.cleaned) << "[" << c.line << "]";
    // The argument is changed in place too, hence the copy.
    EXPECT_EQ(line, c.cleaned);
  }
}

}  // namespace
