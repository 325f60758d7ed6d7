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
