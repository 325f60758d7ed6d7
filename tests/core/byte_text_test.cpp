// ASCII-only case folding and the Windows-1250 boundary conversion.
#include "core/byte_text.h"

#include <gtest/gtest.h>

TEST(ByteText, FoldsAsciiLettersOnly) {
  EXPECT_EQ(AsciiLower("MuSVolume"), "musvolume");
  // 0xDD is Windows-1250 capital Y with acute; its lower-case form is a different byte and must stay.
  EXPECT_EQ(AsciiLower("\xDD"), "\xDD");
  EXPECT_TRUE(EqualsNoCase("General", "gENERAL"));
  EXPECT_FALSE(EqualsNoCase("\xDD", "\xFD"));
  EXPECT_TRUE(StartsWithNoCase("UseOldTick=False", "useoldtick"));
  EXPECT_EQ(TrimBlanks(" \t a b \t"), "a b");
}

TEST(ByteText, ConvertsWindows1250AtTheBoundary) {
  EXPECT_EQ(Win1250ToUtf8("Nouzov\xFD save"), "Nouzov\xC3\xBD save");
  EXPECT_EQ(Utf8ToWin1250("\xC5\xBEluva"), "\x9Eluva");  // z with caron
  EXPECT_EQ(Utf8ToWin1250("\xE2\x82\xAC"), "\x80");      // euro sign
  EXPECT_EQ(Utf8ToWin1250("a\xE6\x97\xA5z"), "a?z");     // no Windows-1250 form: one '?'
}

TEST(ByteText, WrapsAtBlanksToTheWidth) {
  struct Case {
    const char* what;
    const char* text;
    size_t width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"short enough", "No way out", 10, "No way out"},
      {"one past the width", "No way out!", 10, "No way\nout!"},
      {"several lines", "one two three four five", 9, "one two\nthree\nfour five"},
      {"a word longer than a line, whole", "a Windows-1250 text", 6, "a\nWindows-1250\ntext"},
      {"breaks of its own kept", "one\ntwo three", 7, "one\ntwo\nthree"},
      {"empty lines kept", "one\n\ntwo", 3, "one\n\ntwo"},
      {"a break counts the line anew", "abcdef\nab cd ef", 6, "abcdef\nab cd\nef"},
      // A character of the text is one byte, whatever its UTF-8 form becomes.
      {"Windows-1250 letters", "\xF8\xE1\xE8 \xF8\xE1\xE8", 7, "\xF8\xE1\xE8 \xF8\xE1\xE8"},
      {"nothing", "", 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WrapAtBlanks(c.text, c.width), c.wrapped);
  }
}
