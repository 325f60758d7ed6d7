// Game paths, plain names and folder operations.
#include "core/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/binary_io.h"
#include "support/planted_pipe.h"

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmorath-files-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data" / "OBR");
    std::ofstream(root_ / "Data" / "OBR" / "Gui-Dot.PLX") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(FilesTest, GamePathMapsBackslashesAndMatchesCaseWhenExactNameIsMissing) {
  const std::string app = root_.string();
  EXPECT_EQ(GamePath(app + "\\data\\obr\\gui-dot.plx"), root_ / "Data" / "OBR" / "Gui-Dot.PLX");
  EXPECT_TRUE(FileReadable(GamePath(app + "\\data\\obr\\gui-dot.plx")));
  // A name that matches nothing stays as written, so a new file lands where the game expects it.
  EXPECT_EQ(GamePath(app + "\\data\\save\\save000.qxs"), root_ / "Data" / "save" / "save000.qxs");
  // An exact match wins over a case-insensitive one.
  fs::create_directories(root_ / "data");
  EXPECT_EQ(GamePath(app + "\\data"), root_ / "data");
}

TEST_F(FilesTest, FileExistsAnswersForAReadableFileOnly) {
  const std::string app = root_.string();
  EXPECT_EQ(FileExists(app + "\\data\\obr\\gui-dot.plx"), -1);
  EXPECT_EQ(FileExists(app + "\\data\\obr\\gui-bar.plx"), 0);
  EXPECT_EQ(FileExists(app + "\\data\\obr"), 0);
}

TEST(PlainName, RefusesAnythingThatCouldLeaveItsFolder) {
  for (const char* good : {"mapa1", "save000.qxs", "a.b.c", "x..y"}) EXPECT_TRUE(IsPlainName(good)) << good;
  for (const char* bad : {"", ".", "..", "../x", "..\\x", "a/b", "a\\b", "..x", "c:x"}) {
    EXPECT_FALSE(IsPlainName(bad)) << bad;
  }
  EXPECT_FALSE(IsPlainName(std::string("a\0b", 3)));
}

TEST_F(FilesTest, FolderOperationsReportTheirResult) {
  const fs::path temp = root_ / "temp";
  EXPECT_TRUE(MakeFolder(temp));
  std::ofstream(temp / "b.qxm") << "1";
  std::ofstream(temp / "a.qxm") << "2";
  EXPECT_EQ(ListFiles(temp), (std::vector<std::string>{"a.qxm", "b.qxm"}));
  EXPECT_FALSE(RemoveFolder(temp));  // not empty
  EXPECT_TRUE(RenameFile(temp / "a.qxm", temp / "d.qxm"));
  for (const auto& n : ListFiles(temp)) EXPECT_TRUE(DeleteFile(temp / n));
  EXPECT_FALSE(DeleteFile(temp / "a.qxm"));
  EXPECT_TRUE(RemoveFolder(temp));
  EXPECT_TRUE(ListFiles(temp).empty());

  SetFileFaultHook([](FileOp op, const fs::path&) { return op == FileOp::MakeFolder; });
  EXPECT_FALSE(MakeFolder(temp));
  SetFileFaultHook({});
}

// A pipe, or a link to one, is neither a readable file nor one to read, and is never opened for it:
// opening it would wait for a writer for good. Its name is taken, as the name of anything is.
TEST_F(FilesTest, APipeIsNeverOpenedForReadingAndItsNameIsTaken) {
  PlantedPipe pipe(root_ / "save000.qxs");
  fs::create_symlink(root_ / "save000.qxs", root_ / "save001.qxs");
  for (const char* name : {"save000.qxs", "save001.qxs"}) {
    SCOPED_TRACE(name);
    const fs::path path = root_ / name;
    EXPECT_FALSE(FileReadable(path));
    EXPECT_EQ(FileExists(root_.string() + "\\" + name), 0);
    EXPECT_FALSE(ReadWholeFile(path, 100));
    EXPECT_FALSE(ReadFileHead(path, 100));
    EXPECT_TRUE(NameTaken(path));
  }
  EXPECT_FALSE(pipe.Opened());
}

TEST_F(FilesTest, ANameIsTakenByAnythingUnderItEvenALinkToNothing) {
  fs::create_symlink(root_ / "nothing", root_ / "dangling");
  for (const char* name : {"Data", "Data/OBR/Gui-Dot.PLX", "dangling"})
    EXPECT_TRUE(NameTaken(root_ / name)) << name;
  EXPECT_FALSE(NameTaken(root_ / "nothing"));
  EXPECT_FALSE(FileReadable(root_ / "dangling"));
}
