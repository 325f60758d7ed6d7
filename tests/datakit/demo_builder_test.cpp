// The demo data folder: built from the manifests, with the font, and never replacing the player's
// settings file.
#include "datakit/demo_builder.h"

#include <gtest/gtest.h>

#include "png_size.h"
#include "support/fake_platform.h"

using datakit::BuildDemo;

namespace {

// Runs BuildDemo from a source folder of JSON manifests into an output folder, both temporary, and
// checks the files that come out. Each test writes only the manifests it is about, and the build
// goes on without the others. Files that belong to the player, the settings and the saves, must
// survive a build. A faulty manifest must end it with a runtime_error that tells where the fault
// is.
struct DemoFolders {
  TempAppPath source, output;
};

}  // namespace

TEST(DemoBuilder, WritesTheFontTheManifestsEntriesAndAnEmptySettingsFile) {
  DemoFolders d;
  // One path is written with slashes and the other with backslashes; both must end up in the same
  // output folder.
  d.source.WriteText("pictures.json", R"([
    {"path": "data/obr/gui/gui-dot.plx", "width": 1, "height": 1, "colour": "#FFFFFF"},
    {"path": "data\\obr\\gui\\maingui.plx", "width": 80, "height": 60, "colour": "#404060", "pattern": "stripes",
     "second": "#303050", "key": "#FF00FF", "holes": [[10, 10, 20, 20]], "label": "frame"}])");
  d.source.WriteText("sounds.json",
                     R"([{"path": "data/sound/gui_butt.wav", "frequency": 660, "milliseconds": 80}])");
  BuildDemo(d.source.Path(), d.output.Path());
  // 224 glyphs of four 16-bit numbers each: 224 * 8 = 1792 bytes.
  EXPECT_EQ(d.output.Read("data\\font\\fontm.bin").size(), 1792u);
  EXPECT_TRUE(d.output.Exists("data\\font\\fontmap.plx"));
  EXPECT_TRUE(d.output.Exists("data\\font\\numbers.plx"));
  EXPECT_EQ(d.output.ReadText("data\\velmorath.ini"), "");
  // The .plx pictures hold PNG data, so their size can be read from the PNG header.
  EXPECT_EQ(PngSize(d.output.Read("data\\obr\\gui\\gui-dot.plx")), std::make_pair(1u, 1u));
  EXPECT_EQ(PngSize(d.output.Read("data\\obr\\gui\\maingui.plx")), std::make_pair(80u, 60u));
  EXPECT_TRUE(d.output.Exists("data\\sound\\gui_butt.wav"));
}

TEST(DemoBuilder, KeepsAnExistingSettingsFile) {
  DemoFolders d;
  d.output.WriteText("data\\velmorath.ini", "[System]\nSound=0\n");
  BuildDemo(d.source.Path(), d.output.Path());
  EXPECT_EQ(d.output.ReadText("data\\velmorath.ini"), "[System]\nSound=0\n");
}

// A player who saved over a demo save's slot keeps that game through a rebuild of the demo data.
TEST(DemoBuilder, WritesADemoSaveOnlyWhereNoSaveIsYet) {
  DemoFolders d;
  // Both slots are in the manifest but only the first is taken, so one build shows both outcomes:
  // save000 is kept and save001 is written.
  d.source.WriteText("saves.json", R"([{"path": "data/save/save000.qxs", "title": "demo", "level": "mapa1"},
                                       {"path": "data/save/save001.qxs", "title": "demo", "level": "mapa1"}])");
  // This text is no valid save, so the file's mere presence has to be enough to keep it.
  d.output.WriteText("data\\save\\save000.qxs", "the player's own game");
  BuildDemo(d.source.Path(), d.output.Path());
  EXPECT_EQ(d.output.ReadText("data\\save\\save000.qxs"), "the player's own game");
  EXPECT_GT(d.output.Read("data\\save\\save001.qxs").size(), 1000u);
}

TEST(DemoBuilder, NamesTheManifestAndEntryOfAFault) {
  struct Case {
    const char* manifest;
    const char* text;
    const char* message;
  };
  // Entries count from 0, so the bad colour after a good picture is entry 1. Each message is only
  // the part that must appear; where it stops at the entry number, the reason is left open, as for
  // the path that climbs out of the folder or the width of 0. A stamp source may not have stamps
  // itself, which also rules out a picture stamping from itself. In the last case the rectangle
  // starts at x 1 and is 2 wide, so it ends at 3 in a source 2 wide.
  for (const Case& c : {
           Case{"pictures.json", R"([{"path": "a.plx", "width": 2, "height": 2, "colour": "#000000"},
                                     {"path": "b.plx", "width": 2, "height": 2, "colour": "red"}])",
                "pictures.json, entry 1: colour \"red\" is not #RRGGBB"},
           Case{"music.json", R"([{"path": "../escape.mp3", "seconds": 1}])", "music.json, entry 0"},
           Case{"sounds.json", R"({"path": "x.wav"})", "sounds.json, entry 0: the manifest is not a list"},
           Case{"pictures.json", R"([{"path": "c.plx", "width": 0, "height": 2, "colour": "#000000"}])",
                "pictures.json, entry 0"},
           Case{"pictures.json", R"([{"path": "d.plx", "width": 2, "height": 2, "colour": "#000000",
                                      "shapes": [["rect", 0, 0, 1, 1, "#FFFFFF"], ["star", 1, 1, "#FFFFFF"]]}])",
                "pictures.json, entry 0: unknown shape \"star\""},
           Case{"pictures.json", R"([{"path": "e.plx", "width": 2, "height": 2, "colour": "#000000",
                                      "stamps": [["gone.plx", 0, 0, 1, 1, 0, 0]]}])",
                "pictures.json, entry 0: no picture \"gone.plx\" to stamp from"},
           Case{"pictures.json", R"([{"path": "f.plx", "width": 2, "height": 2, "colour": "#000000",
                                      "stamps": [["f.plx", 0, 0, 1, 1, 1, 1]]}])",
                "pictures.json, entry 0: the stamps' source \"f.plx\" has stamps of its own"},
           Case{"pictures.json", R"([{"path": "g.plx", "width": 2, "height": 2, "colour": "#000000"},
                                     {"path": "h.plx", "width": 4, "height": 4, "colour": "#000000",
                                      "stamps": [["g.plx", 1, 0, 2, 2, 0, 0]]}])",
                "pictures.json, entry 1: a stamp's rectangle lies outside its source"},
       }) {
    // Fresh folders for each case keep one case's manifest from being read in the next.
    DemoFolders d;
    d.source.WriteText(c.manifest, c.text);
    try {
      BuildDemo(d.source.Path(), d.output.Path());
      // Reached only when BuildDemo returns normally. The failure is recorded without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << c.manifest << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}
