// Colours, the screen images' order and keys, glyph metrics and the release of level pictures.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/program_end.h"
#include "core/upper_list.h"
#include "datafiles/screen_images.h"
#include "support/deep_folder.h"
#include "support/world_fixture.h"
#include "world/game_modes.h"

namespace {

// These tests run the start-up loading and the level clean-up against a recording graphics device,
// then compare the recorded calls and the values left in g.shell, g.data and g.level. Tests that
// load pictures call BuildColourTable first and LoadImages after it. Loads turns the recorded
// LoadImage calls into short lines, and ExpectedLoads, with the help of Gui and Other, spells out
// the same lines by hand, so one comparison covers order, path and key. Failures are expected as a
// ProgramEnd exception together with one shown message.
class ScreenImagesTest : public WorldTest {
 protected:
  // Each result is the path below the program folder and the key, for example
  // \data\obr\gui\maingui.plx" #FFFF00FF. The opening quote is cut off with the folder, but the
  // closing one stays, which is why Gui and Other both write a quote before the key.
  std::vector<std::string> Loads() {
    std::vector<std::string> loads;
    const std::string prefix = "\"" + app.Path();
    for (const RecordedCall& call : fake.graphics.Calls("LoadImage")) {
      std::string line = call.args[0].Show() + " " + call.args[1].Show();
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // just when the path begins with the program folder. An ASSERT cannot stand here because the
      // method returns a value.
      EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
      loads.push_back(line.substr(prefix.size()));
    }
    return loads;
  }
};

// The keys are written as alpha, red, green and blue, two hex digits each. Black and magenta are
// opaque colours; the all-zero value is expected for pictures loaded without a colour key.
constexpr const char* kBlack = "#FF000000";
constexpr const char* kMagenta = "#FFFF00FF";
constexpr const char* kNone = "#00000000";

std::string Gui(const std::string& name, const char* key) {
  return "\\data\\obr\\gui\\" + name + ".plx\" " + key;
}
std::string Other(const std::string& folderAndName, const char* key) {
  return "\\data\\" + folderAndName + ".plx\" " + key;
}

// The list is complete and in order, so a picture that is added, dropped or moved in LoadImages
// must be changed here too. The logo flag adds a single entry and leaves the others as they are.
std::vector<std::string> ExpectedLoads(bool logo) {
  std::vector<std::string> e = {
      Gui("maingui", kMagenta),
      Gui("gui-mainmenu", kNone),
      Gui("gui-mainmenubuttons", kMagenta),
      Gui("gui-mainmenutext", kBlack),
      Gui("gui-menubuttonmask", kMagenta),
      Gui("gui-menubuttonmasksmall", kMagenta),
      Gui("gui-buttontext", kBlack),
      Gui("gui-loadsave", kNone),
      Gui("gui-scrollpoint", kBlack),
      Gui("gui-scrollpointM", kBlack),
      Gui("gui-scrollcur", kMagenta),
      Gui("gui-credits", kNone),
      Other("font\\fontmap", kBlack),
      Gui("gui-dot", kMagenta),
      Gui("gui-dialogbox", kBlack),
      Gui("gui-menubuttonsmall", kNone),
      Gui("gui-cursor1", kBlack),
      Gui("gui-cursor2", kBlack),
  };
  // The logo comes after the cursors and before the new-character picture, so its place in the
  // sequence is checked as well as its presence.
  if (logo) e.push_back(Other("obr\\scenes\\logo", kNone));
  e.push_back(Gui("gui-newch", kNone));
  for (int i = 1; i <= 14; ++i) e.push_back(Other("obr\\faces\\face" + std::to_string(i), kMagenta));
  e.push_back(Gui("gui-newchnames", kBlack));
  // Face 14 is loaded a second time here, after the names picture. The load test below expects
  // FaceImages[15] to hold face14.plx.
  e.push_back(Other("obr\\faces\\face14", kMagenta));
  for (const char* name : {"gui-attackmask", "gui-lifebott", "gui-manabott", "gui-sgo", "gui-sturnleft",
                           "gui-sturnright", "gui-sgoback", "gui-sgoleft", "gui-sgoright", "gui-borderdiary",
                           "gui-bordermap", "gui-bordersleep", "gui-bordermenu"}) {
    e.push_back(Gui(name, kMagenta));
  }
  for (const char* name : {"gui-compas", "gui-compasback", "gui-blood1"}) e.push_back(Gui(name, kBlack));
  e.push_back(Gui("gui-splat", kMagenta));
  e.push_back(Gui("gui-gameover", kBlack));
  e.push_back(Other("obr\\other\\icons", kBlack));
  e.push_back(Gui("gui-map", kMagenta));
  e.push_back(Gui("gui-mapb", kNone));
  e.push_back(Other("obr\\other\\marksg", kMagenta));
  e.push_back(Gui("gui-inventory", kNone));
  e.push_back(Gui("gui-invlev", kMagenta));
  e.push_back(Other("font\\numbers", kBlack));
  e.push_back(Gui("gui-invcur", kMagenta));
  e.push_back(Gui("gui-invplus", kBlack));
  e.push_back(Other("obr\\other\\hand", kMagenta));
  e.push_back(Gui("gui-shop", kNone));
  e.push_back(Gui("gui-magic", kNone));
  e.push_back(Gui("gui-magicborder", kMagenta));
  e.push_back(Gui("gui-magicmask", kMagenta));
  e.push_back(Other("obr\\items\\g_hurl", kMagenta));
  e.push_back(Other("obr\\items\\g_items", kMagenta));
  for (int i = 1; i <= 8; ++i) e.push_back(Other("obr\\items\\package" + std::to_string(i), kMagenta));
  e.push_back(Gui("gui-diary", kNone));
  e.push_back(Other("obr\\magic\\icons", kMagenta));
  for (const char* name : {"magic1", "magic2", "magic3"})
    e.push_back(Other(std::string("obr\\magic\\") + name, kBlack));
  // The key differs from the pictures on both sides, so this one stands outside the loops.
  e.push_back(Other("obr\\magic\\magic4", kNone));
  e.push_back(Other("obr\\magic\\magic5", kBlack));
  // The lightning pictures sit between magic6 and magic7. Counting from zero, magic1 to magic5 are
  // 0 to 4, magic6 is 5, the lightnings are 6 and 7 and magic7 is 8, the index checked in
  // MagicImages.
  for (const char* name : {"magic6", "lightning1", "lightning2", "magic7"}) {
    e.push_back(Other(std::string("obr\\magic\\") + name, kNone));
  }
  return e;
}

// The whole recording is compared, so an extra, missing or reordered colour call fails the test.
TEST_F(ScreenImagesTest, ColourTableInItsOrder) {
  BuildColourTable();
  const std::vector<std::string> expected = {
      "MakeColourRgb(0, 0, 0)",       "MakeColourRgb(255, 0, 255)",   "MakeColourRgb(255, 255, 180)",
      "MakeColourFromAlpha(255)",     "MakeColourRgb(120, 120, 255)", "MakeColourRgb(255, 255, 120)",
      "MakeColourRgb(120, 255, 120)", "MakeColourRgb(255, 120, 120)", "MakeColourRgb(255, 255, 255)",
      "MakeColourRgb(160, 160, 160)", "MakeColourRgb(180, 180, 180)", "MakeColourRgb(120, 120, 120)",
      "MakeColourRgb(200, 200, 200)", "MakeColourRgb(100, 100, 100)", "MakeColourRgb(90, 90, 90)",
      "MakeColourRgb(75, 75, 75)",    "MakeColourRgb(50, 50, 50)"};
  EXPECT_EQ(fake.graphics.Lines(), expected);
  EXPECT_EQ(g.shell.ColourBlack, static_cast<int32_t>(0xFF000000));
  EXPECT_EQ(g.shell.NeutralTint, -1);
  // Hex 78 is 120, so this is the opaque form of the colour (255, 120, 120).
  EXPECT_EQ(g.shell.MemberColours[3], static_cast<int32_t>(0xFFFF7878));
}

// With the effect time at 0 each shade's red is half of its usual value. 160 gives 80 and 75 gives
// 37.5, which goes to the even 38; 255 gives 127.5, which goes to 128.
TEST_F(ScreenImagesTest, LightEffectHalvesTheLightColoursHalfToEven) {
  g.party.LightEffectTime = 0;
  BuildColourTable();
  std::vector<int> reds;
  // Red lies in bits 16 to 23. An opaque colour is negative as a signed number, and the mask
  // removes the sign bits that the shift brings in.
  for (int32_t colour : g.shell.ShadeColours) reds.push_back((colour >> 16) & 0xFF);
  EXPECT_EQ(reds, (std::vector<int>{128, 80, 90, 60, 100, 50, 45, 38, 25}));
}

// Red keeps its full strength while the other two parts are multiplied away: the shade 180 becomes
// B40000 and the shade 50 becomes 320000, both still opaque.
TEST_F(ScreenImagesTest, TintWithoutGreenAndBlueGivesReds) {
  g.shell.LightTintGreen = 0;
  g.shell.LightTintBlue = 0;
  BuildColourTable();
  EXPECT_EQ(g.shell.ShadeColours[2], static_cast<int32_t>(0xFFB40000));
  EXPECT_EQ(g.shell.ShadeColours[8], static_cast<int32_t>(0xFF320000));
}

TEST_F(ScreenImagesTest, ImagesLoadInOrderWithTheirKeys) {
  BuildColourTable();
  fake.graphics.Clear();
  LoadImages();
  EXPECT_EQ(Loads(), ExpectedLoads(false));
  // Outside the logo screen no scene picture is loaded, and -1 marks the handle as empty.
  EXPECT_EQ(g.data.SceneImage, -1);
  EXPECT_EQ(fake.graphics.ImageName(g.shell.GuiImages[kGuiCursor1]), "gui-cursor1.plx");
  // The fake names a picture by its file name alone, so this icons.plx and the one in
  // StatusIconsImage look alike here. The full paths in the expected loads tell them apart.
  EXPECT_EQ(fake.graphics.ImageName(g.shell.GuiImages[kGuiSpellIcons]), "icons.plx");
  EXPECT_EQ(fake.graphics.ImageName(g.shell.FaceImages[15]), "face14.plx");
  EXPECT_EQ(fake.graphics.ImageName(g.shell.ItemPackageImages[7]), "package8.plx");
  EXPECT_EQ(fake.graphics.ImageName(g.shell.MagicImages[8]), "magic7.plx");
  EXPECT_EQ(fake.graphics.ImageName(g.shell.StatusIconsImage), "icons.plx");
}

TEST_F(ScreenImagesTest, LogoLoadsOnlyForTheLogoScreen) {
  BuildColourTable();
  fake.graphics.Clear();
  // The mode has to be set before LoadImages runs, because it decides whether the logo is loaded.
  g.shell.GameMode = kModeLogo;
  LoadImages();
  EXPECT_EQ(Loads(), ExpectedLoads(true));
  EXPECT_EQ(fake.graphics.ImageName(g.data.SceneImage), "logo.plx");
}

// The failing picture is in the middle of the list, so the end comes after many successful loads.
// The player sees one message with the file name, and the display is closed once.
TEST_F(ScreenImagesTest, MissingPictureEndsTheGameWithItsName) {
  fake.graphics.FailLoading("gui-splat.plx");
  BuildColourTable();
  EXPECT_THROW(LoadImages(), ProgramEnd);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_NE(fake.messages.Shown()[0].text.find("gui-splat.plx"), std::string::npos);
  EXPECT_EQ(fake.graphics.Lines("CloseDisplay").size(), 1u);
}

// Under a program folder so deep that the system refuses the picture's path, the folder is named as
// the cause, not the picture.
TEST_F(ScreenImagesTest, AFolderTooDeepForItsPicturesIsNamedAsTheCause) {
  // The picture's path adds 25 characters to the 4080, giving 4105. Where the limit for a path is
  // 4096, as on Linux, the folder itself still fits but the picture's path does not.
  g.shell.AppPath = DeepFolderPath(4080);
  fake.graphics.FailLoading("maingui.plx");
  BuildColourTable();
  EXPECT_THROW(LoadImages(), ProgramEnd);
  ASSERT_EQ(fake.messages.Shown().size(), 1u);
  EXPECT_EQ(
      fake.messages.Shown()[0].text,
      "The program folder's path is too long (4080 characters): the path of data/obr/gui/maingui.plx in "
      "it is longer than the system allows.");
}

// The records of the glyphs from code 32 on; the four values of one glyph may be set apart.
std::vector<uint8_t> Metrics(size_t records, size_t oddGlyph = SIZE_MAX, std::array<int16_t, 4> odd = {}) {
  BinaryWriter w;
  for (size_t c = 0; c < records; ++c) {
    // The values are source x, source y, width and height. Record 223 gets x 2230, y 13 * 20 =
    // 260, width 7 + 3 = 10 and height 17.
    std::array<int16_t, 4> v{static_cast<int16_t>(c * 10), static_cast<int16_t>(c / 16 * 20),
                             static_cast<int16_t>(c % 9 + 3), 17};
    // The default index SIZE_MAX matches no record, so without the extra arguments all glyphs
    // follow the pattern.
    if (c == oddGlyph) v = odd;
    for (const int16_t value : v) w.I16(value);
  }
  return w.Data();
}

// 224 records cover the codes 32 to 255, so index 0 is code 32 and index 223 is code 255. Checking
// both ends shows that no record is skipped or shifted.
TEST_F(ScreenImagesTest, GlyphMetricsInCharacterOrder) {
  app.Write("data\\font\\fontm.bin", Metrics(224));
  LoadFontMetrics();
  EXPECT_EQ(g.shell.FontGlyphs[0].SrcX, 0);
  EXPECT_EQ(g.shell.FontGlyphs[223].SrcX, 2230);
  EXPECT_EQ(g.shell.FontGlyphs[223].SrcY, 260);
  EXPECT_EQ(g.shell.FontGlyphs[223].Width, 223 % 9 + 3);
  EXPECT_EQ(g.shell.FontGlyphs[223].Height, 17);
}

// Values that would have the text drawing read outside the font sheet or run its positions past
// their 16 bits end the game like a missing file, with a status that tells a fault; the largest
// values a glyph may have are read.
TEST_F(ScreenImagesTest, GlyphMetricsOutOfRangeShortOrMissingEndTheGame) {
  struct Case {
    const char* name;
    std::optional<std::vector<uint8_t>> file;
    bool read;
  };
  // The missing case must come first: the later cases write the same file, and it stays in place
  // between them. The limits are tested from both sides: 3841 + 255 = 4096 is read, while 4090 + 7
  // = 4097 is refused.
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"one record short", Metrics(223), false},
      {"negative source x", Metrics(224, 5, {-1, 0, 8, 17}), false},
      {"negative source y", Metrics(224, 5, {0, -1, 8, 17}), false},
      {"negative width", Metrics(224, 5, {0, 0, -3, 17}), false},
      {"negative height", Metrics(224, 5, {0, 0, 8, -17}), false},
      {"wider than any glyph", Metrics(224, 5, {0, 0, 256, 17}), false},
      {"taller than any glyph", Metrics(224, 5, {0, 0, 8, 256}), false},
      {"past the sheet's right edge", Metrics(224, 223, {4090, 0, 7, 17}), false},
      {"past the sheet's bottom", Metrics(224, 223, {0, 32767, 8, 17}), false},
      {"longer than any metrics file", std::vector<uint8_t>(64 * 1024 + 1), false},
      {"the largest glyph at the sheet's corner", Metrics(224, 223, {3841, 3841, 255, 255}), true},
      {"an empty glyph", Metrics(224, 0, {0, 0, 0, 0}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) app.Write("data\\font\\fontm.bin", *c.file);
    // Messages pile up over the cases, so each case compares with the count from before its own
    // call.
    const size_t shown = fake.messages.Shown().size();
    try {
      LoadFontMetrics();
      // This line is reached only if loading did not throw, so a bad file that is accepted fails
      // here.
      EXPECT_TRUE(c.read);
    } catch (const ProgramEnd& end) {
      EXPECT_FALSE(c.read);
      EXPECT_NE(end.exitCode, 0);
      ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
      EXPECT_NE(fake.messages.Shown().back().text.find("fontm.bin"), std::string::npos);
    }
  }
}

TEST_F(ScreenImagesTest, LevelImagesFreedAndCachesLeftWithOneSpare) {
  GraphicsDevice& gfx = fake.graphics;
  const int16_t wall = gfx.LoadImage("walls\\w1.plx", 0);
  const int16_t wallSide = gfx.LoadImage("walls\\w1s.plx", 0);
  const int16_t monster = gfx.LoadImage("mons\\m1.plx", 0);
  g.level.BackdropImage = gfx.LoadImage("back.plx", 0);
  g.level.SceneryOverlay2Image = gfx.LoadImage("overlay.plx", 0);
  // Each cache ends with one spare entry that has an empty name and handle 0. The spare owns no
  // picture and must not be freed.
  g.shell.WallImageCache = {{"w1.plx", wall}, {"w1s.plx", wallSide}, {"", 0}};
  g.shell.MonsterImageCache = {{"m1.plx", monster}, {"", 0}};
  ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 2);
  // Both monster types share the handle that the cache holds. The picture must be freed once,
  // through the cache, and both types must lose the handle.
  g.data.MonsterTypes[0].PictureHandle = monster;
  g.data.MonsterTypes[1].PictureHandle = monster;
  // This drops the recorded calls but not the loaded pictures, so the comparison below sees only
  // what FreeLevelImages does.
  fake.graphics.Clear();

  FreeLevelImages();

  EXPECT_EQ(fake.graphics.Lines(),
            (std::vector<std::string>{"FreeImage(w1.plx)", "FreeImage(w1s.plx)", "FreeImage(m1.plx)",
                                      "FreeImage(overlay.plx)", "FreeImage(back.plx)"}));
  EXPECT_TRUE(fake.graphics.LiveImages().empty());
  EXPECT_EQ(g.level.BackdropImage, -1);
  EXPECT_EQ(g.level.SceneryOverlay1Image, -1);
  EXPECT_EQ(g.level.SceneryOverlay2Image, -1);
  EXPECT_EQ(g.data.MonsterTypes[0].PictureHandle, -1);
  EXPECT_EQ(g.data.MonsterTypes[1].PictureHandle, -1);
  // The scenery cache was not filled in this test, yet it too must end with just its spare entry.
  for (const auto* cache :
       {&g.shell.WallImageCache, &g.shell.SceneryImageCache, &g.shell.MonsterImageCache}) {
    ASSERT_EQ(cache->size(), 1u);
    EXPECT_EQ((*cache)[0].Name, "");
    EXPECT_EQ((*cache)[0].Handle, 0);
  }
}

// At start-up the caches hold only their spare and no level picture is loaded, so the call must be
// harmless before the first level.
TEST_F(ScreenImagesTest, FreeingTheStartUpCachesFreesNothing) {
  FreeLevelImages();
  EXPECT_TRUE(fake.graphics.Lines().empty());
  EXPECT_EQ(g.shell.WallImageCache.size(), 1u);
}

}  // namespace
