// Manifest paths stay inside the folder being built.
#include "datakit/output_path.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

// OutputFile turns a manifest path into a native path below the given root and creates its parent
// folders, and it throws std::invalid_argument for a path that is empty, rooted, climbing or
// without a file name.
TEST(OutputFile, TakesEitherSeparatorAndMakesTheFolders) {
  TempAppPath app;
  const auto file = datakit::OutputFile(app.Path(), "data\\obr/gui\\maingui.plx");
  EXPECT_EQ(file, app.Native("data\\obr\\gui\\maingui.plx"));
  EXPECT_TRUE(app.Exists("data\\obr\\gui"));
}

TEST(OutputFile, RefusesPathsThatLeaveTheFolder) {
  TempAppPath app;
  // The fourth relative path goes down one folder and up two, so it ends above the root although
  // it starts inside.
  for (const char* path : {"", "/etc/passwd", "\\tmp\\x.plx", "../x.plx", "data\\..\\..\\x.plx", "data/"}) {
    EXPECT_THROW(datakit::OutputFile(app.Path(), path), std::invalid_argument) << path;
  }
}
