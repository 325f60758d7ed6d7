// The temp and script folders' clean-up and the save folder's renumbering.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/planted_pipe.h"
#include "support/world_fixture.h"
#include "world/working_folders.h"

namespace {

class WorkingFoldersTest : public WorldTest {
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

// A pipe under a slot's name is no save and is never opened (that would hang the start for good):
// its name counts as taken, so the save that would move there stays where it is, with its title
// still listed.
TEST_F(WorkingFoldersTest, APipeUnderASlotsNameHoldsTheStartUpNeverAndKeepsItsName) {
  const struct {
    std::string pipe;
    std::vector<std::string> saves;
  } cases[] = {
      {"save000.qxs", {"save001.qxs", "save005.qxs"}},
      {"save001.qxs", {"save000.qxs", "save003.qxs"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipe);
    std::filesystem::remove_all(app.Native("data\\save"));
    for (const std::string& name : c.saves) app.WriteText("data\\save\\" + name, name);
    PlantedPipe pipe(app.Native("data\\save\\" + c.pipe));
    PrepareSaveFolder();
    EXPECT_FALSE(pipe.Opened());
    EXPECT_TRUE(pipe.StillThere());
    EXPECT_EQ(Files("save"), c.saves);
    for (const std::string& name : c.saves) EXPECT_EQ(app.ReadText("data\\save\\" + name), name);
  }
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

TEST_F(WorkingFoldersTest, ARenumberingCutShortAtAnyStepLeavesEverySaveWhole) {
  const std::vector<std::string> saves = {"save003.qxs", "save005.qxs", "save009.qxs"};
  for (int failing = 1; failing <= 6; ++failing) {
    SCOPED_TRACE("rename " + std::to_string(failing) + " fails");
    std::filesystem::remove_all(app.Native("data\\save"));
    for (const std::string& name : saves) app.WriteText("data\\save\\" + name, "contents of " + name);
    int renames = 0;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
      return op == FileOp::Rename && ++renames == failing;
    });
    PrepareSaveFolder();
    SetFileFaultHook({});
    PrepareSaveFolder();  // the next start
    ASSERT_EQ(Files("save"), (std::vector<std::string>{"save000.qxs", "save001.qxs", "save002.qxs"}));
    std::vector<std::string> contents;
    for (const std::string& name : Files("save")) contents.push_back(app.ReadText("data\\save\\" + name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"contents of save003.qxs", "contents of save005.qxs",
                                                  "contents of save009.qxs"}));
  }
}

TEST_F(WorkingFoldersTest, SavesAlreadyInTheirSlotsAreNotRenamed) {
  const struct {
    std::vector<std::string> saves;
    int renames;
  } cases[] = {
      {{"save000.qxs", "save001.qxs", "save002.qxs", "save003.qxs"}, 0},
      {{"save000.qxs", "save001.qxs", "save003.qxs", "save007.qxs"}, 2},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(app.Native("data\\save"));
    for (const std::string& name : c.saves) app.WriteText("data\\save\\" + name, name);
    int renames = 0;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
      renames += op == FileOp::Rename;
      return false;
    });
    PrepareSaveFolder();
    SetFileFaultHook({});
    EXPECT_EQ(renames, c.renames);
    EXPECT_EQ(Files("save"),
              (std::vector<std::string>{"save000.qxs", "save001.qxs", "save002.qxs", "save003.qxs"}));
    EXPECT_EQ(app.ReadText("data\\save\\save002.qxs"), c.saves[2]);
  }
}

// A renumbering cut short (a kill between two renames) leaves every save the list showed still
// shown, and the next start finishes it, also where a slot's name is held by a save listed after
// the one that wants it and where an earlier version left saves under the intermediate ".qx".
TEST_F(WorkingFoldersTest, ARenumberingCutAtAnyRenameHidesNoSaveAndTheNextStartFinishesIt) {
  const std::vector<std::string> saves = {"SAVE007.QXS",  "Save002.qxs", "save000.qx", "save000.qxs",
                                          "save0001.qxs", "save004.qxs", "save009.qxs"};
  for (int cut = 1; cut <= 8; ++cut) {
    SCOPED_TRACE("cut before rename " + std::to_string(cut));
    std::filesystem::remove_all(app.Native("data\\save"));
    for (const std::string& name : saves) app.WriteText("data\\save\\" + name, "contents of " + name);
    int renames = 0;
    SetFileFaultHook([&](FileOp op, const std::filesystem::path&) {
      return op == FileOp::Rename && ++renames >= cut;  // nothing after the kill
    });
    PrepareSaveFolder();
    SetFileFaultHook({});
    std::vector<std::string> shown;
    for (const std::string& name : Files("save")) {
      if (IsSlotFileName(name)) shown.push_back(app.ReadText("data\\save\\" + name));
    }
    std::sort(shown.begin(), shown.end());
    for (const char* name : {"SAVE007.QXS", "Save002.qxs", "save000.qxs", "save004.qxs", "save009.qxs"}) {
      EXPECT_TRUE(std::binary_search(shown.begin(), shown.end(), std::string("contents of ") + name)) << name;
    }

    PrepareSaveFolder();  // the next start
    ASSERT_EQ(Files("save"),
              (std::vector<std::string>{"save000.qxs", "save001.qxs", "save002.qxs", "save003.qxs",
                                        "save004.qxs", "save005.qxs", "save006.qxs"}));
    std::vector<std::string> contents;
    for (const std::string& name : Files("save")) contents.push_back(app.ReadText("data\\save\\" + name));
    std::vector<std::string> expected;
    for (const std::string& name : saves) expected.push_back("contents of " + name);
    std::sort(contents.begin(), contents.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
  }
}

// The process id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// At start-up: the save folder's, the settings file's and the plain texts' folders. A temporary file
// of a writer that still runs (the settings program saving while the game starts) stays.
TEST_F(WorkingFoldersTest, WritesLeftUnfinishedByAKillAreDeleted) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  const struct {
    const char* folder;
    const char* file;
    std::function<void()> sweep;
  } cases[] = {{"save", "save000.qxs", PrepareSaveFolder},
               {"", "velmorath.ini", SweepLeftoverWrites},
               {"xdat", "_str.dat", SweepLeftoverWrites}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string folder = std::string("data\\") + c.folder + (c.folder[0] ? "\\" : "");
    app.WriteText(folder + c.file + "." + ended + ".partial", "half");
    app.WriteText(folder + c.file + "." + running + ".partial", "being written");
    app.WriteText(folder + c.file, "whole");
    c.sweep();
    EXPECT_EQ(Files(c.folder),
              (std::vector<std::string>{c.file, std::string(c.file) + "." + running + ".partial"}));
  }
}

// A folder outside the program folder that a planted link points to.
class PlantedLinkTest : public WorkingFoldersTest {
 protected:
  PlantedLinkTest() {
    std::filesystem::create_directories(outside / "inner");
    std::ofstream(outside / "precious.txt") << "keep me";
  }
  ~PlantedLinkTest() override { std::filesystem::remove_all(outside); }
  void Link(const std::filesystem::path& target, const std::string& at) {
    std::filesystem::create_directories(app.Native("data"));
    std::filesystem::create_symlink(target, app.Native(at));
  }
  bool OutsideIntact() {
    return std::filesystem::exists(outside / "precious.txt") &&
           std::filesystem::is_directory(outside / "inner");
  }
  const std::filesystem::path outside =
      std::filesystem::temp_directory_path() / ("velmorath-outside-" + std::to_string(::getpid()));
};

// A working folder that is a link goes as a link and a real folder takes its place, whether the link
// leads to the save folder or to a folder of other programs, whose names the game's own files may
// share: everything behind the link stays as it was.
TEST_F(PlantedLinkTest, AWorkingFolderThatIsALinkGoesAsALinkAndNothingBehindItIsTouched) {
  const struct {
    const char* folder;
    std::function<void()> clear;
    bool folderStays;  // the script folder is made again; the temp folder is removed once clear
  } folders[] = {{"data\\temp", ClearTempFolder, false}, {"data\\fablemill", ClearScriptFolder, true}};
  const std::vector<std::string> othersFiles = {"_cache.QXM", "_mapa1.qxm", "precious.txt",
                                                "report.TMP", "smith.tmp",  "story.dlg"};
  for (const auto& f : folders) {
    for (const bool toSaves : {true, false}) {
      SCOPED_TRACE(std::string(f.folder) + (toSaves ? " linked to the save folder" : " linked outside"));
      std::filesystem::remove_all(app.Native("data"));
      for (const char* name : {"save000.qxs", "save001.qxs"})
        app.WriteText(std::string("data\\save\\") + name, name);
      for (const std::string& name : othersFiles) std::ofstream(outside / name) << name;
      Link(toSaves ? app.Native("data\\save") : outside, f.folder);
      f.clear();
      EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(app.Native(f.folder))));
      EXPECT_EQ(Folder(std::string(f.folder).substr(5)), f.folderStays);
      EXPECT_EQ(Files("save"), (std::vector<std::string>{"save000.qxs", "save001.qxs"}));
      EXPECT_EQ(app.ReadText("data\\save\\save001.qxs"), "save001.qxs");
      for (const std::string& name : othersFiles) {
        EXPECT_TRUE(std::filesystem::exists(outside / name)) << name;
      }
      EXPECT_TRUE(OutsideIntact());
    }
  }
}

// A link that cannot be removed is left as it is, and nothing is cleared through it.
TEST_F(PlantedLinkTest, ALinkThatCannotBeRemovedIsNotClearedThrough) {
  std::ofstream(outside / "smith.tmp") << "another program's";
  Link(outside, "data\\temp");
  const std::filesystem::path link = app.Native("data\\temp");
  SetFileFaultHook(
      [&](FileOp op, const std::filesystem::path& path) { return op == FileOp::Delete && path == link; });
  ClearTempFolder();
  SetFileFaultHook({});
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::exists(outside / "smith.tmp"));
  EXPECT_TRUE(OutsideIntact());
}

// A folder or a pipe at a name the game writes in a working folder would stop that write in every
// later run: the clean-up removes it, a folder with all it holds, never following a link in it. A
// folder of another name in the temp folder stays (and the temp folder with it); so does a folder
// in the script folder. Whatever is not a real folder at a working folder's own name gives way to one.
TEST_F(PlantedLinkTest, WhateverStandsAtAWorkingNameGoesAndNoLinkInItIsFollowed) {
  app.WriteText("data\\temp\\_mapa3.qxm\\deep\\state", "x");
  Link(outside, "data\\temp\\_mapa3.qxm\\out");
  Link(outside / "precious.txt", "data\\temp\\_mapa3.qxm\\deep\\precious");
  app.MakeFolder("data\\temp\\PEDLAR.TMP");
  app.WriteText("data\\temp\\inner\\notes.txt", "the player's");
  app.WriteText("data\\fablemill\\fablemill.jov", "packed");
  app.MakeFolder("data\\fablemill\\notes");
  PlantedPipe stateName(app.Native("data\\temp\\_mapa4.qxm"));
  PlantedPipe scriptName(app.Native("data\\fablemill\\intro.dlg"));
  ClearTempFolder();
  ClearScriptFolder();
  EXPECT_EQ(ListEntries(app.Native("data\\temp")), std::vector<std::string>{"inner"});
  EXPECT_EQ(app.ReadText("data\\temp\\inner\\notes.txt"), "the player's");
  EXPECT_EQ(ListEntries(app.Native("data\\fablemill")), (std::vector<std::string>{"fablemill.jov", "notes"}));
  EXPECT_FALSE(stateName.Opened());
  EXPECT_FALSE(scriptName.Opened());
  EXPECT_TRUE(OutsideIntact());

  std::filesystem::remove_all(app.Native("data"));
  app.MakeFolder("data");
  for (const char* folder : {"data\\temp", "data\\fablemill"})
    ASSERT_EQ(::mkfifo(app.Native(folder).c_str(), 0600), 0) << folder;
  ClearTempFolder();
  ClearScriptFolder();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(app.Native("data\\temp"))));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(app.Native("data\\fablemill"))));
}

TEST_F(PlantedLinkTest, LinksInsideAWorkingFolderGoAsLinks) {
  app.WriteText("data\\temp\\_mapa1.qxm", "state");
  app.WriteText("data\\fablemill\\fablemill.jov", "packed");
  for (const char* folder : {"temp", "fablemill"}) {
    Link(outside / "precious.txt", std::string("data\\") + folder + "\\file.dlg");
    Link(outside, std::string("data\\") + folder + "\\folder.dlg");
  }
  ClearTempFolder();
  ClearScriptFolder();
  EXPECT_TRUE(OutsideIntact());
  EXPECT_EQ(Files("fablemill"), std::vector<std::string>{"fablemill.jov"});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(app.Native("data\\temp\\file.dlg"))));
}

}  // namespace
