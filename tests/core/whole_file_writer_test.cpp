// The whole-file writer: the old file survives every failed step, a full disk and a kill's leftover.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/whole_file_writer.h"
#include "support/write_faults.h"

namespace fs = std::filesystem;

namespace {

class WholeFileWriterTest : public ::testing::Test {
 protected:
  WholeFileWriterTest() { fs::create_directories(dir); }
  ~WholeFileWriterTest() override {
    SetFileFaultHook({});
    fs::remove_all(dir);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  const fs::path dir = fs::temp_directory_path() / ("velmorath-writer-" + std::to_string(::getpid()));
  const fs::path file = dir / "velmorath.ini";
  const std::vector<uint8_t> oldBytes = {'o', 'l', 'd'};
  const std::vector<uint8_t> newBytes = std::vector<uint8_t>(10000, 'n');
};

// A kept file is flushed to the disk before it replaces the old one; a working folder's file is not,
// but is still renamed into place whole.
TEST_F(WholeFileWriterTest, EveryFailedStepLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    Durability Kind;
    int Steps;
    const char* What;
  };
  for (const Case& c : {Case{Durability::Kept, 3, "make and fill, flush, rename"},
                        Case{Durability::Working, 2, "make and fill, rename"}}) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(WriteWholeFile(file, oldBytes, c.Kind));
    bool written = false;
    const int steps = FailEachWriteStepInTurn([&] { written = WriteWholeFile(file, newBytes, c.Kind); },
                                              [&](const std::string& step) {
                                                SCOPED_TRACE(step);
                                                EXPECT_FALSE(written);
                                                EXPECT_EQ(errno, EIO);
                                                EXPECT_EQ(ReadWholeFile(file, kMebibyte), oldBytes);
                                                EXPECT_EQ(Names(), std::vector<std::string>{"velmorath.ini"});
                                              });
    EXPECT_TRUE(written);
    EXPECT_EQ(steps, c.Steps);
    EXPECT_EQ(ReadWholeFile(file, kMebibyte), newBytes);

    fs::remove(file);
    FailEachWriteStepInTurn([&] { WriteWholeFile(file, newBytes, c.Kind); },
                            [&](const std::string& step) { EXPECT_TRUE(Names().empty()) << step; });
    fs::remove(file);
  }
}

// The folder is flushed after the rename and before the writer says the file is written, for a
// kept file only.
TEST_F(WholeFileWriterTest, AKeptFilesFolderIsFlushedAfterTheRename) {
  for (const Durability kind : {Durability::Kept, Durability::Working}) {
    std::vector<std::pair<FileOp, fs::path>> steps;
    SetFileFaultHook([&](FileOp op, const fs::path& path) {
      steps.emplace_back(op, path);
      return false;
    });
    ASSERT_TRUE(WriteWholeFile(file, newBytes, kind));
    SetFileFaultHook({});
    const fs::path partial = dir / ("velmorath.ini." + std::to_string(::getpid()) + ".partial");
    const std::vector<std::pair<FileOp, fs::path>> expected =
        kind == Durability::Kept
            ? std::vector<std::pair<FileOp, fs::path>>{{FileOp::Write, partial},
                                                       {FileOp::Flush, partial},
                                                       {FileOp::Rename, partial},
                                                       {FileOp::Flush, dir}}
            : std::vector<std::pair<FileOp, fs::path>>{{FileOp::Write, partial}, {FileOp::Rename, partial}};
    EXPECT_EQ(steps, expected);
  }
  // A failed flush of the folder cannot bring the old file back, but the write is not called done.
  ASSERT_TRUE(WriteWholeFile(file, oldBytes));
  SetFileFaultHook([&](FileOp op, const fs::path& path) { return op == FileOp::Flush && path == dir; });
  EXPECT_FALSE(WriteWholeFile(file, newBytes));
  EXPECT_EQ(errno, EIO);
  SetFileFaultHook({});
  EXPECT_EQ(ReadWholeFile(file, kMebibyte), newBytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"velmorath.ini"});
}

// A write reads nothing of its folder; the sweep at start-up deletes what killed writers left (their
// process no longer runs) and leaves a running writer's file and everything else.
TEST_F(WholeFileWriterTest, LeftoversOfKilledWritersGoAtTheSweepOnly) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = "velmorath.ini." + std::to_string(child) + ".partial";
  const std::string running = "velmorath.ini." + std::to_string(::getppid()) + ".partial";
  for (const std::string& name : {dead, running, std::string("notes.partial"), std::string("save000.qxs")})
    std::ofstream(dir / name) << "x";
  bool listed = false;
  SetFileFaultHook([&](FileOp op, const fs::path&) {
    listed = listed || op == FileOp::List;
    return false;
  });
  ASSERT_TRUE(WriteWholeFile(file, newBytes));
  SetFileFaultHook({});
  EXPECT_FALSE(listed);
  EXPECT_TRUE(fs::exists(dir / dead)) << "a write sweeps nothing";
  RemoveLeftoverWrites(dir);
  std::vector<std::string> expected = {"notes.partial", "save000.qxs", "velmorath.ini", running};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

TEST_F(WholeFileWriterTest, AFullDiskLeavesTheOldFile) {
  // A file size limit fails the writes past it as a full disk does.
  ASSERT_TRUE(WriteWholeFile(file, oldBytes));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteWholeFile(file, newBytes);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(file, kMebibyte), oldBytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"velmorath.ini"});
}

TEST_F(WholeFileWriterTest, ReplacesWithTheSamePermissionsAndWritesEmptyFiles) {
  ASSERT_TRUE(WriteWholeFile(file, oldBytes));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteWholeFile(file, {}));
  EXPECT_EQ(ReadWholeFile(file, kMebibyte), std::vector<uint8_t>{});
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(WriteWholeFile(dir / "no-folder" / "f.bin", {1}));
  EXPECT_FALSE(WriteWholeFile(dir, {1})) << "a folder is not replaced";
  EXPECT_TRUE(fs::is_directory(dir));
}

// A link planted at the temporary name, to a file or to a name not yet there, never receives the
// bytes: it is removed as a link and the temporary file made anew beside it.
TEST_F(WholeFileWriterTest, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path partial = dir / ("velmorath.ini." + std::to_string(::getpid()) + ".partial");
  for (const bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists ? "a file" : "a name not yet there");
    const fs::path target = elsewhere / "victim";
    fs::remove(target);
    if (targetExists) {
      ASSERT_TRUE(WriteWholeFile(target, oldBytes));
    }
    fs::create_symlink(target, partial);
    ASSERT_TRUE(WriteWholeFile(file, newBytes));
    EXPECT_EQ(ReadWholeFile(file, kMebibyte), newBytes);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(partial)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
    if (targetExists) {
      EXPECT_EQ(ReadWholeFile(target, kMebibyte), oldBytes);
    } else {
      EXPECT_FALSE(fs::exists(target));
    }
  }
}

// A folder that is itself a link (the saves kept on another disk) is written through as any other.
TEST_F(WholeFileWriterTest, AFolderThatIsALinkKeepsWorking) {
  const fs::path real = dir / "other-disk";
  fs::create_directories(real);
  fs::create_directory_symlink(real, dir / "save");
  ASSERT_TRUE(WriteWholeFile(dir / "save" / "save000.qxs", oldBytes));
  ASSERT_TRUE(WriteWholeFile(dir / "save" / "save000.qxs", newBytes));
  EXPECT_EQ(ReadWholeFile(real / "save000.qxs", kMebibyte), newBytes);
  EXPECT_TRUE(fs::is_symlink(dir / "save"));
}

TEST(PartialWriteName, OnlyTheWritersTemporaryNamesMatch) {
  const struct {
    const char* name;
    bool partial;
  } cases[] = {
      {"velmorath.ini.4242.partial", true},
      {"mapa1.tmp.7.partial", true},
      {"save001.qxs", false},
      {"velmorath.ini.partial", false},
      {"x.42a.partial", false},
      {".partial", false},
      {"mapa1.tmp", false},
      {"a..partial", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPartialWriteName(c.name), c.partial) << c.name;
}

}  // namespace
