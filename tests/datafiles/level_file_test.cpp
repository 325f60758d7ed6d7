// The level file: every field of a level the datakit writes, in the model after reading; the
// pictures through the three caches; spawn points; and the random draws of the placement.
#include "datafiles/level_file.h"
#include "datafiles/level_pictures.h"
#include "levels/level_placing.h"

#include <algorithm>
#include <cstdio>

#include "core/upper_list.h"
#include "datafiles_fixture.h"
#include "datakit/level_writer.h"
#include "world/level_kinds.h"

namespace {

// Each test describes a level as json, has the datakit write it and the game read it, then checks
// the global state in g and the calls the fakes recorded. A wrong field can therefore come from
// either the writer or the reader.
class LevelFileTest : public DataFilesTest {
 protected:
  // The levels below rely on this state: FullLevel names items 1 to 5, a spawn label asks for
  // monster type 12, type 0 has the name that stands for no picture, and the tick is the base for
  // a monster's ActionTick.
  LevelFileTest() {
    g.data.Items = ItemsOfClasses({0, 0, 0, 0, 0, 0});
    ResizeUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper, 13);
    g.data.MonsterTypes[0].PictureName = "0 - NIC";
    g.data.MonsterTypes[1].PictureName = "orc.plx";
    g.data.MonsterTypes[1].StartsActive = -1;
    fake.clock.SetTick(1'000'000);
  }
  // The level's name serves as both the file name and the argument of the reader, so the json must
  // contain "name" or at() throws.
  void Read(const json& level) {
    app.Write("data/maps/" + level.at("name").get<std::string>() + ".qxe", datakit::BuildLevelFile(level));
    ReadLevelFile(level.at("name").get<std::string>());
  }
  // Builds the exact line the fake graphics device logs for a load, so folder, file and colour key
  // are all compared at once.
  std::string Load(const std::string& folder, const std::string& file, const std::string& key) const {
    return "LoadImage(\"" + app.Path() + "\\data\\obr\\" + folder + "\\" + file + "\", " + key + ")";
  }
  const MapCell& Cell(int c) const { return g.shell.MapCells[static_cast<size_t>(c)]; }
};

// The backdrop and the scenery standing in a cell are loaded with this key text; overlays, walls,
// wall objects and monsters are loaded with kMagenta.
const std::string kNone = "#00000000";
// The digits are alpha, red, green and blue: opaque, full red, no green, full blue.
const std::string kMagenta = "#FFFF00FF";

// Neighbouring fields get different numbers, such as 11 to 18 for the lever's rectangles, so two
// fields swapped in the writer or reader show up as a mismatch.
json FullLevel() {
  // The lever gives no frame count; the two entries of frame_texts are what makes FrameCount 2 in
  // the model.
  json lever = {{"front_x", 11},
                {"front_y", 12},
                {"front_width", 13},
                {"front_height", 14},
                {"side_x", 15},
                {"side_y", 16},
                {"side_width", 17},
                {"side_height", 18},
                {"kind", 7},
                {"frame", 1},
                {"mirrored", true},
                {"animated", false},
                {"visible", true},
                {"has_side_picture", true},
                {"same_side_picture", 0},
                {"picture", "lever.plx"},
                {"frame_texts", {"", "click.wav"}}};
  json scenery = {{"x", 100},       {"y", 200},        {"frame_count", 4},    {"width", 50},
                  {"height", 60},   {"frame", 2},      {"near_offset_y", -7}, {"animated", false},
                  {"opaque", true}, {"visible", true}, {"mirrors", true},     {"picture", "well.plx"}};
  return {{"name", "cellar"},
          {"title", "Old cellar"},
          {"music", "cellar.mp3"},
          {"ambient_sounds", {{{"name", "wind.wav"}, {"mode", 0}}, {{"name", "owl.wav"}, {"mode", 2}}}},
          {"backdrop", "back.plx"},
          {"colour", {1, 2, 3}},
          {"wake_all", true},
          {"special", -1},
          {"monster_limit", 4},
          {"monster_interval", 5},
          {"overlays",
           {{{"picture", "mist.plx"}, {"x", 3}, {"y", 4}}, {{"picture", "fog.plx"}, {"x", -5}, {"y", 6}}}},
          {"cells",
           {{{"cell", 41},
             {"kind", kCellMarker},
             {"marker", {10, 20, 30}},
             {"label", "Well"},
             {"sound", {{"name", "drip.wav"}, {"mode", 2}}},
             {"scenery", scenery},
             {"floor_items", {{1, 3}, {2, 0}}},
             {"sides",
              {{"north",
                {{"wall", true},
                 {"kind", kSideAlcove},
                 {"picture", "brick.plx"},
                 {"objects", {lever}},
                 {"alcove_items", {3}}}},
               {"east", {{"wall", true}, {"picture", "brick.plx"}}},
               {"south", {{"wall", true}, {"kind", kSideClosedDoor}, {"picture", "0 - NiC"}}},
               {"west", {{"wall", false}}}}}},
            {{"cell", 42}, {"kind", kCellSpawnPoint}, {"label", "1"}},
            {{"cell", 81}, {"label", "n/a"}}}},
          {"monsters", {{{"type", 1}, {"facing", 2}, {"cell", 81}, {"ranged_shots", 3}, {"items", {4, 5}}}}}};
}

TEST_F(LevelFileTest, EveryFieldOfTheFileReachesTheModel) {
  // Floor items: two draws each; the alcove item one; the monster two.
  fake.random.Push({0.75f, 0.25f, 0.0f, 0.999f, 0.9f, 0.5f, 0.25f});
  Read(FullLevel());
  // Two floor items, one alcove item and one monster use 2 * 2 + 1 + 2 = 7 draws. A leftover value
  // would mean that a placement skipped a draw and shifted the ones after it.
  EXPECT_EQ(fake.random.Remaining(), 0u);

  EXPECT_EQ(g.data.MapTitle, "Old cellar");
  EXPECT_EQ(g.shell.LevelMusic, "cellar.mp3");
  // An "Upper" or "Last" field holds the highest valid index, not a count: two sounds give 1, and
  // an empty list gives -1. Asserting it first guards the indexing that follows.
  ASSERT_EQ(g.shell.AmbientSoundsUpper, 1);
  EXPECT_EQ(g.shell.AmbientSounds[1].Name, "owl.wav");
  EXPECT_EQ(g.shell.AmbientSounds[1].Mode, 2);
  EXPECT_EQ((std::vector<int>{g.data.MapColourRed, g.data.MapColourGreen, g.data.MapColourBlue}),
            (std::vector<int>{1, 2, 3}));
  // Flags in the model are -1 for true and 0 for false, so the json value true arrives as -1.
  EXPECT_EQ(g.data.MapWakeAllMonsters, -1);
  EXPECT_EQ(g.data.MapSpecialFlag, -1);
  EXPECT_EQ(g.data.MapMonsterParam, 4);
  // The interval is scaled on the way in: 5 in the level becomes 30000, or 6000 for each unit.
  EXPECT_EQ(g.data.MapMonsterInterval, 30000);
  EXPECT_EQ((std::vector<int16_t>{g.level.SceneryOverlay1X, g.level.SceneryOverlay1Y,
                                  g.level.SceneryOverlay2X, g.level.SceneryOverlay2Y}),
            (std::vector<int16_t>{3, 4, -5, 6}));

  // The pictures, each once, in the order the file names them.
  EXPECT_EQ(
      fake.graphics.Lines("LoadImage"),
      (std::vector<std::string>{Load("walls", "back.plx", kNone), Load("surrs", "mist.plx", kMagenta),
                                Load("surrs", "fog.plx", kMagenta), Load("surrs", "well.plx", kNone),
                                Load("walls", "brick.plx", kMagenta), Load("walls", "bricks.plx", kMagenta),
                                Load("surrs", "lever.plx", kMagenta), Load("surrs", "levers.plx", kMagenta),
                                Load("mons", "orc.plx", kMagenta)}));
  // The same pictures were handed to the device together, each once, for it to decode ahead of the
  // loads: the brick wall named on several sides and its side view too.
  std::vector<std::string> prepared;
  // Each request is turned into the same text as a logged load, so that the two lists can be
  // compared directly.
  for (const GraphicsDevice::ImageRequest& r : fake.graphics.PreparedImages()) {
    char key[16];
    // The cast gives %08X the unsigned value it expects. The text takes 9 characters and a
    // terminator, which fits the 16 bytes.
    std::snprintf(key, sizeof key, "#%08X", static_cast<uint32_t>(r.ColourKey));
    prepared.push_back("LoadImage(\"" + r.Path + "\", " + key + ")");
  }
  std::vector<std::string> loaded = fake.graphics.Lines("LoadImage");
  // Sorting drops the order, which does not matter for preparing, but keeps duplicates, so a
  // picture prepared twice still fails the comparison.
  std::sort(prepared.begin(), prepared.end());
  std::sort(loaded.begin(), loaded.end());
  EXPECT_EQ(prepared, loaded);
  // Handles count up from 0 in load order, so the handles checked from here on are positions in
  // the list of loads above: well.plx is 3, brick.plx 4, orc.plx 8.
  EXPECT_EQ(g.level.BackdropImage, 0);
  EXPECT_EQ(g.level.SceneryOverlay1Image, 1);
  EXPECT_EQ(g.level.SceneryOverlay2Image, 2);

  const MapCell& well = Cell(41);
  EXPECT_EQ(well.Exists, -1);
  EXPECT_EQ(well.Kind, kCellMarker);
  EXPECT_EQ((std::vector<int>{well.MarkerRed, well.MarkerGreen, well.MarkerBlue}),
            (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(well.Label, "Well");
  // No monster stands here, which is -1; index 0 would mean the first monster, the one placed in
  // cell 81.
  EXPECT_EQ(well.MonsterIndex, -1);
  EXPECT_EQ(well.HasScenery, -1);
  EXPECT_EQ((std::vector<int16_t>{well.SceneryX, well.SceneryY, well.SceneryFrameCount, well.SceneryWidth,
                                  well.SceneryHeight, well.SceneryFrame, well.SceneryNearOffsetY,
                                  well.SceneryVisible, well.SceneryMirrors, well.SceneryImage}),
            (std::vector<int16_t>{100, 200, 4, 50, 60, 2, -7, -1, -1, 3}));
  ASSERT_EQ(well.FloorItemLast, 1);
  // The first two draws, 0.75 and 0.25, put this item at offset 5, -2. The next two, 0.0 and
  // 0.999, put the second item at -10, 5.
  EXPECT_EQ((std::vector<int16_t>{well.FloorItems[0].Item, well.FloorItems[0].Spot,
                                  well.FloorItems[0].OffsetX, well.FloorItems[0].OffsetY}),
            (std::vector<int16_t>{1, 3, 5, -2}));
  EXPECT_EQ((std::vector<int16_t>{well.FloorItems[1].Item, well.FloorItems[1].Spot,
                                  well.FloorItems[1].OffsetX, well.FloorItems[1].OffsetY}),
            (std::vector<int16_t>{2, 0, -10, 5}));

  // The model orders the sides north, south, east, west, unlike the json above. Index 1 is
  // therefore the closed door in the south and index 2 the brick wall in the east.
  const CellSide& north = well.Sides[0];
  EXPECT_EQ(north.Wall, -1);
  EXPECT_EQ(north.Kind, kSideAlcove);
  EXPECT_EQ(north.WallImage, 4);
  EXPECT_EQ(north.WallImageSide, 5);
  ASSERT_EQ(north.WallObjectLast, 0);
  const WallObject& lever = north.WallObjects[0];
  // The lever has a side picture that is not the same as its front, so its SideImage is the
  // separately loaded levers.plx, handle 7, while Image is lever.plx, handle 6.
  EXPECT_EQ(
      (std::vector<int16_t>{lever.FrontX, lever.FrontY, lever.SideX, lever.SideY, lever.FrontHeight,
                            lever.SideHeight, lever.Image, lever.SideImage, lever.Visible, lever.FrameCount,
                            lever.FrontWidth, lever.SideWidth, lever.Mirrored, lever.Frame, lever.Kind}),
      (std::vector<int16_t>{11, 12, 15, 16, 14, 18, 6, 7, -1, 2, 13, 17, -1, 1, 7}));
  EXPECT_EQ(lever.FrameTexts, (std::vector<std::string>{"", "click.wav"}));
  ASSERT_EQ(north.AlcoveItemLast, 0);
  EXPECT_EQ(north.AlcoveItems[0].Item, 3);
  // An alcove item uses a single draw, here 0.9, which moves it sideways only; OffsetY stays 0.
  EXPECT_EQ(north.AlcoveItems[0].OffsetX, 6);
  EXPECT_EQ(north.AlcoveItems[0].OffsetY, 0);
  // The second side naming the same picture shares its cache entries.
  EXPECT_EQ(well.Sides[2].WallImage, 4);
  EXPECT_EQ(well.Sides[2].WallImageSide, 5);
  // "0 - nic" in any letter case names no picture.
  EXPECT_EQ(well.Sides[1].Kind, kSideClosedDoor);
  EXPECT_EQ(well.Sides[1].WallImage, -1);
  EXPECT_EQ(well.Sides[1].WallImageSide, -1);
  EXPECT_EQ(well.Sides[3].Wall, 0);
  EXPECT_EQ(well.Sides[3].WallObjectLast, -1);

  ASSERT_EQ(g.shell.CellSoundsUpper, 0);
  EXPECT_EQ(g.shell.CellSounds[0].Name, "drip.wav");
  EXPECT_EQ(g.shell.CellSounds[0].Mode, 2);
  EXPECT_EQ(g.shell.CellSounds[0].Cell, 41);
  // Reading records the cell's sound but gives it no handle yet.
  EXPECT_EQ(g.shell.CellSounds[0].Handle, -1);
  // The list keeps one spare 0 behind the real markers, so a level without markers still has {0}.
  // The trailing 0 does not mean that cell 0 is a marker.
  EXPECT_EQ(g.shell.MarkerCells, (std::vector<int16_t>{41, 0}));

  ASSERT_EQ(g.data.SpawnPointsUpper, 0);
  EXPECT_EQ(g.data.SpawnPoints[0].Cell, 42);
  // The type comes from the cell's label, "1", and not from a field of its own.
  EXPECT_EQ(g.data.SpawnPoints[0].MonsterType, 1);

  ASSERT_EQ(g.level.MonstersUpper, 0);
  const MonsterInstance& orc = g.level.Monsters[0];
  EXPECT_EQ(Cell(81).MonsterIndex, 0);
  EXPECT_EQ(orc.Type, 1);
  EXPECT_EQ(orc.Facing, 2);
  EXPECT_EQ(orc.Cell, 81);
  EXPECT_EQ(orc.Ammo, 3);
  EXPECT_EQ(orc.LootUpper, 1);
  EXPECT_EQ(orc.Loot, (std::vector<int16_t>{4, 5}));
  // The monster carries a copy of its type's picture handle, so both must hold the handle of
  // orc.plx.
  EXPECT_EQ(orc.PictureHandle, 8);
  EXPECT_EQ(g.data.MonsterTypes[1].PictureHandle, 8);
  EXPECT_EQ(orc.Mirrored, -1);
  // The first action is due 500 ticks after the clock value of 1,000,000 set in the constructor.
  EXPECT_EQ(orc.ActionTick, 1'000'500);
  // This follows StartsActive of the monster's type, which the constructor sets to -1 for type 1.
  EXPECT_EQ(orc.Active, -1);
  EXPECT_EQ((std::vector<int32_t>{orc.FrightenedTime, orc.CameFrom, orc.PendingDir, orc.ParalysisTime}),
            (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(orc.Health, 0) << "health is rolled after the file is read";

  // Each cache ends with a spare entry that has an empty name. Walls hold brick, bricks and the
  // spare; scenery holds well, lever, levers and the spare; monsters hold orc and the spare. The
  // backdrop and the two overlays are loaded without entering a cache.
  EXPECT_EQ(g.shell.WallImageCache.size(), 3u);
  EXPECT_EQ(g.shell.SceneryImageCache.size(), 4u);
  EXPECT_EQ(g.shell.MonsterImageCache.size(), 2u);
  EXPECT_EQ(g.shell.SceneryImageCache.back().Name, "");
}

TEST_F(LevelFileTest, CellsTheLevelDoesNotHaveAreEmptiedOfThePreviousLevel) {
  // The reference is used again after the read, so the reader has to reset the cells in place and
  // not replace the storage of MapCells.
  MapCell& old = g.shell.MapCells[5];
  old.Exists = -1;
  old.Kind = kCellPressurePlate;
  old.FloorItems = {FloorItem{1, 0, 0, 0}};
  old.FloorItemLast = 0;
  old.Label = "kept";
  old.Sides[0].Wall = -1;
  // The file describes no cells at all, so whatever changes in cell 5 comes from the reset. A
  // music name of "0" ends up as an empty LevelMusic.
  Read({{"name", "empty"}, {"backdrop", "b.plx"}, {"music", "0"}});
  EXPECT_EQ(old.Exists, 0);
  EXPECT_EQ(old.Kind, kCellFloor);
  EXPECT_EQ(old.FloorItemLast, -1);
  EXPECT_EQ(old.Sides[0].Wall, 0);
  EXPECT_EQ(old.Label, "kept") << "a cell the file leaves out keeps its old label";
  EXPECT_EQ(g.shell.LevelMusic, "");
  EXPECT_EQ(g.shell.MarkerCells, std::vector<int16_t>{0});
  EXPECT_EQ(g.level.MonstersUpper, -1);
}

// An empty music field names no track: the level is entered and whatever plays goes on playing.
TEST_F(LevelFileTest, AnEmptyMusicFieldKeepsTheCurrentTrack) {
  // With music switched on and a current track set, silence in the log can only come from the
  // empty field.
  g.shell.MusicOn = -1;
  g.shell.CurrentMusic = app.Path() + "\\data\\music\\menu.mp3";
  // Forgets the calls logged so far, so that the final check sees only what the read itself
  // causes.
  fake.music.Clear();
  Read({{"name", "quiet"}, {"title", "Quiet hall"}, {"backdrop", "b.plx"}, {"music", ""}});
  EXPECT_EQ(g.data.MapTitle, "Quiet hall");
  EXPECT_EQ(g.shell.LevelMusic, "");
  EXPECT_EQ(g.shell.CurrentMusic, app.Path() + "\\data\\music\\menu.mp3");
  EXPECT_EQ(fake.music.Lines(), std::vector<std::string>{}) << "no track stopped, started or looked for";
}

TEST_F(LevelFileTest, SidePicturesFollowTheirTwoFlags) {
  // These three objects cover the flag cases: side view equal to the front, no side view although
  // the second flag is set, and an empty picture name.
  json same = {{"picture", "door.plx"}, {"has_side_picture", true}, {"same_side_picture", 1}};
  json noSide = {{"picture", "door.plx"}, {"has_side_picture", 0}, {"same_side_picture", 1}};
  json empty = {{"picture", ""}};
  Read({{"name", "pics"},
        {"backdrop", "b.plx"},
        {"cells",
         {{{"cell", 0},
           {"sides", {{"north", {{"objects", {same, noSide, empty}}}}}},
           {"scenery", {{"picture", ""}}}}}}});
  const CellSide& side = Cell(0).Sides[0];
  EXPECT_EQ(side.WallObjects[0].SideImage, side.WallObjects[0].Image);
  EXPECT_EQ(side.WallObjects[1].Image, side.WallObjects[0].Image);
  // A has_side_picture of 0 wins over same_side_picture, so the side handle is -1 and not the
  // front's handle.
  EXPECT_EQ(side.WallObjects[1].SideImage, -1);
  // An empty name matches the cache's spare entry: handle 0, nothing loaded.
  EXPECT_EQ(side.WallObjects[2].Image, 0);
  EXPECT_EQ(Cell(0).SceneryImage, 0);
  // No object here needs a separate side view, so doors.plx must not be loaded.
  EXPECT_EQ(fake.graphics.Lines("LoadImage").size(), 2u) << "the backdrop and door.plx";
}

TEST_F(LevelFileTest, APictureCachedUnderAnotherLetterCaseIsLoadedAgain) {
  Read({{"name", "case"},
        {"backdrop", "b.plx"},
        {"cells",
         {{{"cell", 0}, {"scenery", {{"picture", "Tree.plx"}}}},
          {{"cell", 1}, {"scenery", {{"picture", "tree.plx"}}}},
          {{"cell", 2}, {"scenery", {{"picture", "tree.plx"}}}}}}});
  // One load is the backdrop, one Tree.plx and one tree.plx. The cache compares names exactly, so
  // only the third cell finds its picture there.
  EXPECT_EQ(fake.graphics.Lines("LoadImage").size(), 3u);
  EXPECT_NE(Cell(0).SceneryImage, Cell(1).SceneryImage);
  EXPECT_EQ(Cell(1).SceneryImage, Cell(2).SceneryImage);
}

// A side view is looked up in the cache without its name being built: it is found under exactly the
// name TwinPictureName gives, and anything else is loaded under that name.
TEST_F(LevelFileTest, ASideViewIsFoundInTheCacheOnlyUnderItsExactName) {
  // The empty last entry is the spare that a new picture takes over, so a cache built by hand
  // needs it too.
  const std::vector<ImageCacheEntry> start = {
      {"stones.plx", 7}, {"bricks.plx", 8}, {"s.plx", 9}, {"Doors.plx", 10}, {"", 0}};
  struct Case {
    std::string name;
    int16_t cached;      // the handle found, or -1 when the side view is loaded
    std::string loaded;  // the side view's file when loaded
  };
  // The side view's name is the given name without its last four characters, plus "s.plx",
  // whatever those four are. So "stone.bmp" finds stones.plx, "bricks.pl" loses "s.pl" and finds
  // bricks.plx, and "brick.pl" loses "k.pl" and becomes brics.plx.
  const std::vector<Case> cases = {
      {"stone.plx", 7, ""},
      {"stone.bmp", 7, ""},
      {"brick.plx", 8, ""},
      {".plx", 9, ""},
      {"Brick.plx", -1, "Bricks.plx"},
      {"door.plx", -1, "doors.plx"},
      {"ston.plx", -1, "stons.plx"},
      {"stonea.plx", -1, "stoneas.plx"},
      {"stones.plx", -1, "stoness.plx"},
      {"bricks.pl", 8, ""},
      {"brick.pl", -1, "brics.plx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A load adds to the cache, so each case starts from a fresh copy; otherwise an earlier case
    // could turn a later miss into a hit.
    std::vector<ImageCacheEntry> cache = start;
    // The load log runs on across the cases, so each case is judged by how much the log grows.
    const size_t loadsBefore = fake.graphics.Lines("LoadImage").size();
    const int16_t handle = CachedTwinPicture(cache, kWallPictureFolder, c.name, g.shell.ColourMagenta);
    const std::vector<std::string> loads = fake.graphics.Lines("LoadImage");
    if (c.cached != -1) {
      EXPECT_EQ(handle, c.cached);
      EXPECT_EQ(loads.size(), loadsBefore);
      EXPECT_EQ(cache.size(), start.size());
      continue;
    }
    ASSERT_EQ(loads.size(), loadsBefore + 1);
    EXPECT_EQ(loads.back(), Load("walls", c.loaded, kMagenta));
    ASSERT_EQ(cache.size(), start.size() + 1);
    // The loaded picture takes the place of the old spare entry, and a new spare is appended
    // behind it.
    EXPECT_EQ(cache[start.size() - 1].Name, c.loaded);
    EXPECT_EQ(cache[start.size() - 1].Handle, handle);
    EXPECT_EQ(cache.back().Name, "");
  }
  // A name too short for an extension has no side view, whatever the cache holds.
  std::vector<ImageCacheEntry> cache = {{"s.plx", 9}, {"", 0}};
  const size_t loadsBefore = fake.graphics.Lines("LoadImage").size();
  // With three characters there are not four to remove. The error must come before the cache or
  // the device is used, although "s.plx" is there to be found.
  EXPECT_THROW(CachedTwinPicture(cache, kWallPictureFolder, "plx", g.shell.ColourMagenta), ReadError);
  EXPECT_EQ(fake.graphics.Lines("LoadImage").size(), loadsBefore);
}

TEST_F(LevelFileTest, AMonsterTypeWithoutAPictureLeavesItsMonstersAtHandleZero) {
  // A monster without a picture still uses its two draws. With these values it is not mirrored,
  // while 0.5 and 0.25 in the full level gave a mirrored one.
  fake.random.Push({0.1f, 0.0f});
  g.data.MonsterTypes[0].PictureHandle = -1;
  Read({{"name", "ghosts"},
        {"backdrop", "b.plx"},
        {"cells", {{{"cell", 7}}}},
        {"monsters", {{{"type", 0}, {"cell", 7}}}}});
  // The type keeps -1 for no picture, but the monster gets 0, so a monster's handle of 0 does not
  // prove that a picture was loaded for it.
  EXPECT_EQ(g.level.Monsters[0].PictureHandle, 0);
  EXPECT_EQ(g.level.Monsters[0].Mirrored, 0);
  EXPECT_EQ(g.data.MonsterTypes[0].PictureHandle, -1);
  EXPECT_EQ(fake.graphics.Lines("LoadImage").size(), 1u);
}

TEST_F(LevelFileTest, SpawnPointsTakeTheLeadingNumberOfTheLabelRoundedHalvesToEven) {
  g.data.MonsterTypes[12].PictureName = "bat.plx";
  Read({{"name", "spawns"},
        {"backdrop", "b.plx"},
        {"cells",
         {{{"cell", 3}, {"kind", kCellSpawnPoint}, {"label", "12"}},
          {{"cell", 1}, {"kind", kCellSpawnPoint}, {"label", "7.5"}},
          {{"cell", 2}, {"kind", kCellSpawnPoint}, {"label", "6.5"}},
          {{"cell", 4}, {"kind", kCellSpawnPoint}, {"label", "n/a"}}}}});
  ASSERT_EQ(g.data.SpawnPointsUpper, 3);
  // The points come out in ascending cell order, although the level lists cell 3 first. The labels
  // give 7.5 to 8, 6.5 to 6, and "n/a", which has no leading number, to 0.
  const std::vector<std::pair<int, int>> expected = {{1, 8}, {2, 6}, {3, 12}, {4, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(g.data.SpawnPoints[i].Cell, expected[i].first);
    EXPECT_EQ(g.data.SpawnPoints[i].MonsterType, expected[i].second);
  }
  // The monsters the spawner makes later need their type's picture loaded with the level.
  EXPECT_EQ(fake.graphics.Lines("LoadImage").back(), Load("mons", "bat.plx", kMagenta));
  // The backdrop took handle 0, so 1 shows that bat.plx was the next picture loaded.
  EXPECT_EQ(g.data.MonsterTypes[12].PictureHandle, 1);
}

TEST_F(LevelFileTest, ALevelWithoutSpawnCellsLeavesTheSpawnerIdle) {
  Read({{"name", "quiet"}, {"backdrop", "b.plx"}, {"layout", {"...", ".#."}}});
  EXPECT_EQ(g.data.SpawnPointsUpper, -1);
  // The layout raises walls towards the rock and the edge only.
  EXPECT_EQ(Cell(0).Sides[0].Wall, -1);
  EXPECT_EQ(Cell(0).Sides[2].Wall, 0);
  // South of cell 1 lies the '#' of the second row, so that side is walled.
  EXPECT_EQ(Cell(1).Sides[1].Wall, -1);
  // A map row is 40 cells wide, so the '#' in row 1, column 1 is cell 40 + 1 = 41. Rock is stored
  // as a cell that does not exist.
  EXPECT_EQ(Cell(41).Exists, 0);
}

}  // namespace
