// Start-up and the window's unload, on the doubles: registration, settings, devices, the loaders'
// failures and the orderly end with its write-back and clean-up.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/binary_io.h"
#include "core/folder_lock.h"
#include "core/program_end.h"
#include "datafiles/settings_file.h"
#include "platform/profile_file.h"
#include "support/world_fixture.h"

namespace {

// Fixture for runs of Main against the doubles. The program folder lacks files that start-up
// needs, so a run here ends early by ProgramEnd, and a test then reads the calls the doubles
// logged, the messages shown and what is left on disk. Settings and prepared failures must be in
// place before RunMain. The doubles' logs go on growing over several runs in one test unless they
// are cleared.
class StartupTest : public WorldTest {
 protected:
  // Leaves two traces of an earlier run, a temporary map and an unpacked dialogue, beside the
  // packed file they must not be confused with. A run that reaches the clean-up removes the first
  // two and keeps the packed file, so their presence tells how far the end got.
  StartupTest() {
    app.WriteText("data\\temp\\_mapa3.qxm", "left from the last run");
    app.WriteText("data\\fablemill\\fablemill.jov", "packed");
    app.WriteText("data\\fablemill\\old.dlg", "unpacked last run");
  }

  // Runs Main to its end; start-up stops at the glyph metrics, which this folder lacks.
  int RunMain(const std::string& folder) {
    // Main is left by an exception that carries the exit code. Only ProgramEnd is caught, so any
    // other exception reaches the test framework and fails the test.
    try {
      Main(folder);
    } catch (const ProgramEnd& end) {
      return end.exitCode;
    }
  }
  int RunMain() { return RunMain(app.Path()); }

  void Settings(const std::string& text) { app.WriteText("data\\velmorath.ini", text); }
  // A key absent from the file reads as "<missing>", so it cannot pass for a value that a test
  // expects.
  std::string Value(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, "<missing>", SettingsFilePath());
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : fake.messages.Shown()) texts.push_back(m.text);
    return texts;
  }
  // The glyph metrics, with which start-up goes on past the pictures and the font to the texts.
  static void WriteGlyphMetrics(const std::filesystem::path& programFolder) {
    // 224 * 4 = 896 values of 16 bits, 1792 bytes. They are all 1, because the tests need metrics
    // that load and not the shapes of real glyphs.
    BinaryWriter metrics;
    for (int i = 0; i < 224 * 4; ++i) metrics.I16(1);
    // The stream creates no folders, so they must exist first. The stream is a temporary, closed
    // at the end of its statement, so the file is complete before Main reads it.
    std::filesystem::create_directories(programFolder / "data" / "font");
    std::ofstream(programFolder / "data" / "font" / "fontm.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(metrics.Data().data()),
               static_cast<std::streamsize>(metrics.Data().size()));
  }
};

// Every entry under the folder with what a write, a removal or a replacement changes.
std::vector<std::string> TreeStamps(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // lstat describes a link itself and not its target. The inode number gives away a file
    // replaced by an equal one, and the change time a new mode or name. The access time is left
    // out, so mere reading does not count as a change.
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    lines.push_back(entry.path().string() + " " + std::to_string(info.st_mode) + " " +
                    std::to_string(info.st_size) + " " + std::to_string(info.st_ino) + " " +
                    std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " " +
                    std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec));
  }
  // The directory iterator promises no order, so two listings compare equal only once sorted.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The first library refuses, so the second is never tried and the run ends without the unload: no
// display call, no settings file, and the old temporary map still there.
TEST_F(StartupTest, FailedRegistrationEndsBeforeAnythingOpens) {
  fake.libraries.SetRegisterResult(OutsideLibrary::Planekit, 0x80004005);
  EXPECT_NE(RunMain(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Loading DLL error"});
  EXPECT_EQ(fake.messages.Shown()[0].caption, "J.O.V Velmorath");
  EXPECT_EQ(fake.libraries.Calls(), std::vector<std::string>{"RegisterServer(Planekit)"});
  EXPECT_TRUE(fake.graphics.Lines("OpenDisplay").empty());
  EXPECT_TRUE(fake.graphics.Lines("CloseDisplay").empty());
  EXPECT_FALSE(app.Exists("data\\velmorath.ini"));
  EXPECT_TRUE(app.Exists("data\\temp\\_mapa3.qxm"));  // no unload ran
}

// A running copy holds the data folder (here another open of it in this process, which the kernel
// tells apart as it tells two programs apart): a second start ends at once, before any window,
// library, device or file, and nothing under the program folder changes. Once the hold goes, the
// next start runs as any start does.
TEST_F(StartupTest, ASecondCopyOnAHeldDataFolderEndsBeforeTouchingAnything) {
  // With the metrics in place a start would get as far as the string table, so the early end below
  // is due to the held folder alone.
  WriteGlyphMetrics(app.Path());
  Settings("[System]\r\nSound=False\r\n");
  {
    // The hold lasts to the end of this block, and the second start must come after it.
    const FolderLock running(app.Native("data"));
    ASSERT_FALSE(running.HeldElsewhere());
    // Taken after the hold, so that whatever taking it did to the folder is already in the stamps.
    const std::vector<std::string> before = TreeStamps(app.Path());
    EXPECT_EQ(RunMain(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The game is already running from this folder."});
    EXPECT_FALSE(fake.window.Created());
    EXPECT_TRUE(fake.libraries.Calls().empty());
    EXPECT_TRUE(fake.graphics.Lines("OpenDisplay").empty());
    EXPECT_TRUE(fake.decoder.Lines().empty());
    EXPECT_EQ(TreeStamps(app.Path()), before);
  }
  // Drops the message of the refused start, so that the count below is that of the second start
  // alone.
  fake.messages.Clear();
  EXPECT_NE(RunMain(), 0) << "the string table is missing";
  EXPECT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_TRUE(fake.window.Created());
  EXPECT_FALSE(app.Exists("data\\temp"));
  EXPECT_FALSE(app.Exists("data\\fablemill\\old.dlg"));
  // The game's own end gave its hold up too.
  EXPECT_FALSE(FolderLock(app.Native("data")).HeldElsewhere());
}

// The program folder is the system's name, taken as it is: a backslash in it, anywhere, is a
// character of a name, and the game finds its files and writes its settings in that folder.
TEST_F(StartupTest, AProgramFolderWhoseNameHoldsABackslashIsTakenAsItIs) {
  // The backslash stands inside a name, at its end, at its start, and around a part called data
  // like the game's own folder.
  for (const char* name : {"game\\x", "ends\\", "\\starts", "a\\data\\b"}) {
    const std::filesystem::path folder = std::filesystem::path(app.Path()) / name;
    WriteGlyphMetrics(folder);
    // Built from filesystem paths, because in the paths given to the fixture's folder a backslash
    // separates folders.
    std::filesystem::create_directories(folder / "data" / "temp");
    std::ofstream(folder / "data" / "temp" / "_mapa3.qxm") << "left from the last run";
    fake.messages.Clear();
    EXPECT_NE(RunMain(folder.string()), 0) << name << ": the string table is missing";
    ASSERT_EQ(fake.messages.Shown().size(), 1u) << name;
    // A message that does not name the metrics shows that they were found in this very folder and
    // that start-up went on to the texts.
    EXPECT_EQ(Messages()[0].find("fontm.bin"), std::string::npos) << name << ": " << Messages()[0];
    EXPECT_EQ(g.shell.AppPath, folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "velmorath.ini")) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "temp")) << name;
  }
}

// A result of 1 already counts as a failure. The first library gets no UnregisterServer call,
// since this end does not pass through the unload either.
TEST_F(StartupTest, MissingSecondLibraryLeavesTheFirstRegistered) {
  fake.libraries.SetRegisterResult(OutsideLibrary::Planestream, 1);
  EXPECT_NE(RunMain(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Loading DLL error"});
  EXPECT_EQ(fake.libraries.Calls(),
            (std::vector<std::string>{"RegisterServer(Planekit)", "RegisterServer(Planestream)"}));
}

TEST_F(StartupTest, MissingGlyphMetricsEndThroughTheUnloadWithFoldersCleaned) {
  EXPECT_NE(RunMain(), 0);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_NE(Messages()[0].find("fontm.bin"), std::string::npos);

  ASSERT_TRUE(fake.window.Created().has_value());
  EXPECT_EQ(fake.window.Created()->caption, "J.O.V Velmorath");
  EXPECT_EQ(fake.window.Created()->width, 10);
  // No settings file exists, so these are the defaults: 4 is the code that a ColorDepth of 32
  // gives, and the 0 after it stands where HardwareGraphic=True puts -1.
  EXPECT_EQ(fake.graphics.Lines("OpenDisplay"),
            std::vector<std::string>{"OpenDisplay(4242, -1, 800, 600, 4, 0, 0)"});
  EXPECT_EQ(fake.decoder.Lines(), (std::vector<std::string>{"OpenDecoder(9)", "CloseDecoder()"}));
  EXPECT_EQ(fake.random.RandomizeCalls(), 1);
  EXPECT_EQ(fake.graphics.Lines("FreeAllImages").size(), 1u);
  EXPECT_EQ(fake.graphics.Lines("CloseDisplay").size(), 1u);
  // The libraries are released in the order of their registration, not in reverse.
  EXPECT_EQ(fake.libraries.Calls(),
            (std::vector<std::string>{"RegisterServer(Planekit)", "RegisterServer(Planestream)",
                                      "UnregisterServer(Planekit)", "UnregisterServer(Planestream)"}));
  EXPECT_EQ(fake.window.CursorShows(), std::vector<bool>{true});
  EXPECT_TRUE(fake.window.Destroyed());

  EXPECT_FALSE(app.Exists("data\\temp"));
  EXPECT_FALSE(app.Exists("data\\fablemill\\old.dlg"));
  EXPECT_TRUE(app.Exists("data\\fablemill\\fablemill.jov"));
  EXPECT_EQ(Value("General", "Tick"), "15");
}

// The images must go before the display that holds them. Each device keeps its own log, so the
// order is checked within graphics only, and for sound and music just that each was ended once.
TEST_F(StartupTest, UnloadOrderOfTheDevices) {
  Settings("[System]\r\nSound=True\r\nMusic=True\r\n");
  RunMain();
  std::vector<std::string> order;
  for (const std::string& line : fake.graphics.Lines()) {
    if (line == "FreeAllImages()" || line == "CloseDisplay()") order.push_back(line);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"FreeAllImages()", "CloseDisplay()"}));
  EXPECT_EQ(fake.audio.Lines("CloseAudio").size(), 1u);
  EXPECT_EQ(fake.music.Lines("StopTrack").size(), 1u);
}

TEST_F(StartupTest, ProgramFolderLosesItsTrailingSeparator) {
  RunMain(app.Path() + "/");
  EXPECT_EQ(g.shell.AppPath, app.Path());
  EXPECT_TRUE(app.Exists("data\\velmorath.ini"));
}

// Text that is no number falls to code 1 like 16 and 24, while 32.4 counts as 32 and gives 4.
TEST_F(StartupTest, DepthCodeFourOnlyForThirtyTwoBits) {
  for (auto [depth, code] : std::vector<std::pair<std::string, std::string>>{
           {"32", "4"}, {"16", "1"}, {"24", "1"}, {"abc", "1"}, {"32.4", "4"}}) {
    Settings("[System]\r\nColorDepth=" + depth + "\r\nHardwareGraphic=True\r\n");
    // Each pass opens the display anew, and without this the earlier calls would still be in the
    // list.
    fake.graphics.Clear();
    RunMain();
    EXPECT_EQ(fake.graphics.Lines("OpenDisplay"),
              std::vector<std::string>{"OpenDisplay(4242, -1, 800, 600, " + code + ", -1, 0)"})
        << "ColorDepth=" << depth;
  }
}

// The device gets the exact setting as a fraction, 37.2 / 100 = 0.372, but the file gets the whole
// number 37 back.
TEST_F(StartupTest, SoundOnOpensTheDeviceAndWritesTheVolumeBack) {
  Settings("[System]\r\nSound=True\r\nDevice=0\r\nVolume=37.2\r\n");
  RunMain();
  EXPECT_EQ(fake.audio.Lines("OpenAudio"), std::vector<std::string>{"OpenAudio(0, 4242, 44100, 16)"});
  ASSERT_EQ(fake.audio.Calls("SetMasterVolume").size(), 1u);
  EXPECT_FLOAT_EQ(fake.audio.Calls("SetMasterVolume")[0].Real(0), 0.372f);
  EXPECT_EQ(fake.audio.Lines("CloseAudio").size(), 1u);
  EXPECT_EQ(Value("System", "Volume"), "37");
}

// The fraction in 37.2 is the evidence: a write-back would have left 37.
TEST_F(StartupTest, SoundOffTouchesNeitherTheDeviceNorTheVolume) {
  Settings("[System]\r\nSound=False\r\nVolume=37.2\r\n");
  RunMain();
  EXPECT_TRUE(fake.audio.Lines("OpenAudio").empty());
  EXPECT_TRUE(fake.audio.Lines("SetMasterVolume").empty());
  EXPECT_TRUE(fake.audio.Lines("CloseAudio").empty());
  EXPECT_EQ(Value("System", "Volume"), "37.2");
}

TEST_F(StartupTest, MusicVolumeWrittenBackOnlyWhenMusicIsOn) {
  Settings("[System]\r\nMusic=False\r\nMusVolume=40.4\r\n");
  RunMain();
  EXPECT_EQ(Value("System", "MusVolume"), "40.4");
  // Must be checked before the second run, which has music on and so logs a StopTrack of its own.
  EXPECT_TRUE(fake.music.Lines("StopTrack").empty());

  Settings("[System]\r\nMusic=True\r\nMusVolume=40.4\r\n");
  RunMain();
  EXPECT_EQ(Value("System", "MusVolume"), "40");
}

TEST_F(StartupTest, SettingsFileIsCompletedAndNothingOfItIsLost) {
  const std::string original =
      "; written by hand\r\n[System]\r\nSound=True\r\nVolume=80\r\nCustom=kept\r\n[General]\r\nLogo=False\r\n"
      "[Other]\r\nAnything=1\r\n";
  Settings(original);
  RunMain();
  const std::string now = app.ReadText("data\\velmorath.ini");
  // The first seven come from the original text, the last four are defaults for keys it lacked.
  // Only their presence is checked, not their place in the file.
  for (const char* line :
       {"; written by hand", "Sound=True", "Volume=80", "Custom=kept", "Logo=False", "[Other]", "Anything=1",
        "UseOldTick=False", "Tick=15", "MusVolume=100", "Music=True"}) {
    EXPECT_NE(now.find(line), std::string::npos) << line << " in\n" << now;
  }
}

// The default asks for the new timer, but without a counter the flag turns to -1, meaning true,
// and the frequency stays 0.
TEST_F(StartupTest, NoPerformanceCounterMeansTheOldTimer) {
  fake.clock.SetPerformanceCounterAvailable(false);
  RunMain();
  EXPECT_EQ(g.shell.UseOldTick, -1);
  EXPECT_EQ(g.shell.CounterFrequency, 0);
}

TEST_F(StartupTest, CounterFrequencyKeptForTheNewTimer) {
  RunMain();
  EXPECT_EQ(g.shell.UseOldTick, 0);
  EXPECT_EQ(g.shell.CounterFrequency, SettableClock::kCountsPerSecond);
}

// The failure comes before any picture is loaded, yet the window already exists and must still be
// destroyed.
TEST_F(StartupTest, DisplayThatCannotOpenEndsInOrder) {
  fake.graphics.FailCalls("OpenDisplay");
  EXPECT_NE(RunMain(), 0);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_TRUE(fake.graphics.Lines("LoadImage").empty());
  EXPECT_TRUE(fake.window.Destroyed());
}

TEST_F(StartupTest, FailedUnregistrationIsReportedAndTheEndGoesOn) {
  fake.libraries.SetUnregisterResult(OutsideLibrary::Planekit, 5);
  EXPECT_NE(RunMain(), 0) << "the glyph metrics are missing";
  // The last message, because the one about the glyph metrics was shown before the unload began.
  EXPECT_EQ(Messages().back(), "Unloading DLL error");
  // A failure with the first library must not keep the second from being released.
  EXPECT_EQ(fake.libraries.Calls().back(), "UnregisterServer(Planestream)");
  EXPECT_TRUE(fake.window.Destroyed());
}

// With the glyph metrics present, start-up goes on to the data files; a missing string table ends
// the game with its loader's message, through the same unload, and with a status that tells a
// fault to whatever started the game.
TEST_F(StartupTest, MissingDataFileEndsThroughTheUnload) {
  WriteGlyphMetrics(app.Path());
  EXPECT_NE(RunMain(), 0);
  EXPECT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(fake.graphics.Lines("CloseDisplay").size(), 1u);
  // Both leftovers from the constructor are gone, so the clean-up also ran after a failure this
  // late in start-up.
  EXPECT_FALSE(app.Exists("data\\temp"));
  EXPECT_FALSE(app.Exists("data\\fablemill\\old.dlg"));
  EXPECT_TRUE(fake.window.Destroyed());
}

}  // namespace
