// Game paths, plain names and folder operations.
#include "core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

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

// The program folder is the system's name of a folder: its backslashes are characters of its names,
// and only the game's name after it is turned and matched without regard to case. A path that does
// not start with the whole folder (a longer name that only begins like it) is a game name throughout.
TEST_F(FilesTest, GamePathTakesTheProgramFolderAsItIs) {
  for (const char* name : {"a\\b", "ends\\", "\\starts", "x\\data"}) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder / "Data" / "OBR");
    SetProgramFolder(folder.string());
    EXPECT_EQ(GamePath(folder.string() + "\\data\\obr\\gui.plx"), folder / "Data" / "OBR" / "gui.plx")
        << name;
    EXPECT_EQ(GamePath(folder.string()), folder) << name;
  }
  SetProgramFolder((root_ / "a").string());
  EXPECT_EQ(GamePath(root_.string() + "/ab\\data"), root_ / "ab" / "data");
  SetProgramFolder({});
  EXPECT_EQ(GamePath(root_.string() + "/a\\b\\data"), root_ / "a" / "b" / "data");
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

// One pass over a folder gives each regular file (a linked one as its file) with its stamp and first
// bytes, and leaves out a pipe, a folder, a link to either or to nothing, without opening a pipe. A
// file the fault hook keeps from being read is listed without a head. Names, order and stamps are
// what ListFileStamps gives for the folder, so a check of a folder read this way finds it unchanged.
TEST_F(FilesTest, ListFileHeadsGivesEachRegularFileWithItsStampAndHeadAndNothingElse) {
  const fs::path folder = root_ / "save";
  fs::create_directories(folder);
  // Each file's modification time a day before its change time, so a stamp that takes the one for
  // the other shows.
  const auto file = [&](const char* bytes) {
    return [&folder, bytes](const std::string& name) {
      std::ofstream(folder / name, std::ios::binary) << bytes;
      fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
    };
  };
  const auto link = [&](const char* to) {
    return [&folder, to](const std::string& name) { fs::create_symlink(to, folder / name); };
  };
  std::optional<PlantedPipe> pipe;
  const auto pipeAt = [&](const std::string& name) { pipe.emplace(folder / name); };
  const auto folderAt = [&](const std::string& name) { fs::create_directory(folder / name); };
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    bool listed;
    std::optional<std::string> head;  // none: listed without a head
  } cases[] = {
      {"save000.qxs", file("0123456789"), true, "0123"},
      {"save001.qxs", file("ab"), true, "ab"},  // shorter than the head
      {"save002.qxs", file(""), true, ""},
      {"save003.qxs", file("faulted"), true, std::nullopt},
      {"save004.qxs", link("save000.qxs"), true, "0123"},
      {"save005.qxs", pipeAt, false, std::nullopt},
      {"save006.qxs", folderAt, false, std::nullopt},
      {"save007.qxs", link("save005.qxs"), false, std::nullopt},  // a pipe behind a link
      {"save008.qxs", link("save006.qxs"), false, std::nullopt},
      {"save009.qxs", link("nothing"), false, std::nullopt},
      {"notes.txt", file("unwanted"), false, std::nullopt},
  };
  for (const auto& c : cases) c.make(c.name);
  const auto wanted = +[](const std::string& name) { return name.starts_with("save"); };
  SetFileFaultHook(
      [&](FileOp op, const fs::path& path) { return op == FileOp::Read && path == folder / "save003.qxs"; });
  const std::vector<HeadedFile> files = ListFileHeads(folder, wanted, 4);
  const std::vector<StampedFile> stamps = ListFileStamps(folder, wanted);
  SetFileFaultHook({});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const HeadedFile& f) { return f.Name == c.name; });
    if (!c.listed) {
      EXPECT_EQ(found, files.end());
    } else if (found == files.end()) {
      ADD_FAILURE() << "not listed";
    } else {
      const std::optional<std::string> head =
          found->Head ? std::optional<std::string>(std::string(found->Head->begin(), found->Head->end()))
                      : std::nullopt;
      EXPECT_EQ(head, c.head);
    }
  }
  ASSERT_EQ(files.size(), stamps.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].Name, stamps[i].Name);
    EXPECT_EQ(files[i].Stamp, stamps[i].Stamp) << files[i].Name;
  }
  const auto stampOf = [&](const char* name) {
    return std::find_if(files.begin(), files.end(), [&](const HeadedFile& f) { return f.Name == name; })
        ->Stamp;
  };
  EXPECT_EQ(stampOf("save004.qxs"), stampOf("save000.qxs")) << "a link's stamp is its file's";
  EXPECT_EQ(stampOf("save000.qxs").Size, 10u);
  EXPECT_FALSE(pipe->Opened());
}

TEST_F(FilesTest, ListFileHeadsOfAFolderThatCannotBeListedIsEmpty) {
  std::ofstream(root_ / "save000.qxs") << "x";
  const auto all = +[](const std::string&) { return true; };
  EXPECT_TRUE(ListFileHeads(root_ / "missing", all, 4).empty());
  SetFileFaultHook([](FileOp op, const fs::path&) { return op == FileOp::List; });
  EXPECT_TRUE(ListFileHeads(root_, all, 4).empty());
  SetFileFaultHook({});
  EXPECT_FALSE(ListFileHeads(root_, all, 4).empty());
}
