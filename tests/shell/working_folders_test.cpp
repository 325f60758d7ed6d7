// The temp and script folders' clean-up and the save folder's renumbering.
#include "shell/working_folders.h"

#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

class WorkingFoldersTest : public ShellTest {
 protected:
  std::vector<std::string> Files(const std::string& folder) {
    return ListFiles(app.Native("data\\" + folder));
  }
  bool Folder(const std::string& folder) { return FolderExists(app.Native("data\\" + folder)); }
};

TEST_F(WorkingFoldersTest, TempFolderGoesWithItsFiles) {
  app.WriteText("data\\temp\\_mapa1.qxm", "state");
  app.WriteText("data\\temp\\shop.tmp", "stock");
  ClearTempFolder();
  EXPECT_FALSE(Folder("temp"));
}

TEST_F(WorkingFoldersTest, TempFolderWithASubFolderStays) {
  app.WriteText("data\\temp\\_mapa1.qxm", "state");
  // The sub-folder keeps the folder from being empty, so the files go while temp and inner both
  // stay.
  app.MakeFolder("data\\temp\\inner");
  ClearTempFolder();
  EXPECT_TRUE(Folder("temp"));
  EXPECT_TRUE(Files("temp").empty());
  EXPECT_TRUE(Folder("temp\\inner"));
}

TEST_F(WorkingFoldersTest, NoTempFolderIsNothingToDo) {
  ClearTempFolder();
  EXPECT_FALSE(Folder("temp"));
}

TEST_F(WorkingFoldersTest, ScriptFolderKeepsOnlyPackedFiles) {
  // old.JOV is kept beside fablemill.jov, so the ending is compared without regard to case.
  for (const char* name : {"fablemill.jov", "intro.dlg", "character3.chr", "old.JOV", "notes.txt"}) {
    app.WriteText(std::string("data\\fablemill\\") + name, "x");
  }
  ClearScriptFolder();
  EXPECT_EQ(Files("fablemill"), (std::vector<std::string>{"fablemill.jov", "old.JOV"}));
}

TEST_F(WorkingFoldersTest, SavesAreNumberedInListingOrder) {
  app.WriteText("data\\save\\save003.qxs", "A");
  app.WriteText("data\\save\\SAVE010.QXS", "B");
  app.WriteText("data\\save\\save007.qxs", "C");
  // This name has the prefix and the ending of a save but no number, so it must keep its name and
  // take no place in the count.
  app.WriteText("data\\save\\savegame.qxs", "not a save");
  app.WriteText("data\\save\\readme.txt", "other");
  PrepareSaveFolder();
  EXPECT_EQ(Files("save"), (std::vector<std::string>{"readme.txt", "save000.qxs", "save001.qxs",
                                                     "save002.qxs", "savegame.qxs"}));
  // The listing is sorted by name, so upper-case SAVE010 comes first.
  EXPECT_EQ(app.ReadText("data\\save\\save000.qxs"), "B");
  EXPECT_EQ(app.ReadText("data\\save\\save001.qxs"), "A");
  EXPECT_EQ(app.ReadText("data\\save\\save002.qxs"), "C");
}

TEST_F(WorkingFoldersTest, MissingSaveFolderIsCreatedEmpty) {
  PrepareSaveFolder();
  EXPECT_TRUE(Folder("save"));
  EXPECT_TRUE(Files("save").empty());
}

TEST_F(WorkingFoldersTest, InterruptedRenumberingLosesNoSave) {
  // A save that a previous renumbering left under the intermediate ending keeps its number.
  app.WriteText("data\\save\\save000.qx", "left over");
  app.WriteText("data\\save\\save004.qxs", "newer");
  PrepareSaveFolder();
  // The left-over save holds number 0, so save004 moves to the next one, 1.
  EXPECT_EQ(Files("save"), (std::vector<std::string>{"save000.qxs", "save001.qxs"}));
  EXPECT_EQ(app.ReadText("data\\save\\save000.qxs"), "left over");
  EXPECT_EQ(app.ReadText("data\\save\\save001.qxs"), "newer");
}

TEST_F(WorkingFoldersTest, HalfWrittenSaveIsDeleted) {
  app.WriteText("data\\save\\" + std::string(kSaveTempName), "partial");
  app.WriteText("data\\save\\save000.qxs", "whole");
  PrepareSaveFolder();
  EXPECT_EQ(Files("save"), std::vector<std::string>{"save000.qxs"});
}

TEST_F(WorkingFoldersTest, FileThatCannotBeCopiedStaysAndTheRestGoOn) {
  app.WriteText("data\\save\\save005.qxs", "stuck");
  app.WriteText("data\\save\\save006.qxs", "free");
  // The hook fails the copy of this one save. The fixture's destructor takes the hook away again.
  SetFileFaultHook([](FileOp op, const std::filesystem::path& p) {
    return op == FileOp::Copy && p.filename() == "save005.qxs";
  });
  PrepareSaveFolder();
  // The stuck save still uses up number 0: save006 becomes save001, not save000.
  EXPECT_EQ(Files("save"), (std::vector<std::string>{"save001.qxs", "save005.qxs"}));
  EXPECT_EQ(app.ReadText("data\\save\\save001.qxs"), "free");
}

}  // namespace
