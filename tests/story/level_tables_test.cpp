// Every row of the levels' story tables, transcribed here by hand from the written account of each
// level's events in the rows' plain notation, in the order they are tested. A wrong number, a missing row or
// a changed order shows as a difference.
//
// Notation: keys | conditions joined by & | steps joined by ; [| goes on]. Open hole c is
// FloorSwitch(c,5,-1) and Shut hole c FloorSwitch(c,0,0); Shot(d,c,item,kind,tag,least,most) draws
// its power from least to most, most -1 meaning the power least. Steps that follow a lever's or a
// lock's answer read on: or off:, steps under a gate gate:.
#include "story/levels/level_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Turns each level's rows into text with DescribeRow and compares them, one by one, with lines
// written out below. A test looks a level up through Tables, takes one of its lists (plate cells,
// presses, releases, cell entries or clicks) and passes the rows to ExpectRows, which comes here
// for the text. The rows are only described and never run, so a pass shows that a table says what
// is expected, not that a step works. Order is part of what is compared, because an earlier row
// can answer in place of a later one. For the late levels small helpers build the expected lines
// of puzzles that recur.
Lines Described(const StoryRows& rows) {
  Lines lines;
  for (const StoryRow& row : rows) lines.push_back(DescribeRow(row));
  return lines;
}

// Finds a level's tables without ever returning a null reference. An unknown name is recorded as a
// failure that does not stop the test, and the caller gets an empty set of tables, so the loop
// over the remaining levels goes on and each missing name is reported.
const LevelTables& Tables(const std::string& level) {
  const LevelTables* t = FindLevelTables(level);
  if (t == nullptr) ADD_FAILURE() << "no tables for " << level;
  // Static because the function returns a reference to it: a plain local would be gone by the time
  // the caller reads its rows.
  static const LevelTables none;
  return t != nullptr ? *t : none;
}

// Compares two lists position by position and reports each place where they differ, which tells
// more than one comparison of the whole lists. A row added or lost in the middle shifts what
// follows, so one real change can give a long run of failures; the lowest row number is the place
// to look.
void ExpectRows(const StoryRows& rows, const Lines& expected) {
  const Lines actual = Described(rows);
  // Runs to the longer of the two lengths, so that surplus rows on either side are seen. With
  // three actual and four expected rows, i = 3 compares "(missing)" with the fourth expected line;
  // the other way round, the surplus row is set against "(extra)".
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    EXPECT_EQ(i < actual.size() ? actual[i] : "(missing)", i < expected.size() ? expected[i] : "(extra)")
        << "row " << i;
  }
}

// This list is kept apart from the press and release rows, and the three need not name the same
// cells. For mapa16 it has six cells while the level's release list is empty, so leaving one of
// those plates is looked at but moves nothing. When a plate is added to a level, each of the lists
// has to be considered on its own.
TEST(LevelTablesTest, PlateCellsReCheckedOnLeaving) {
  const std::map<std::string, std::vector<int16_t>> plates = {
      {"mapa5", {627, 589, 1147, 1185, 1267, 1342}},
      {"mapa6", {869, 871, 664, 582}},
      {"mapa15", {1066}},
      {"mapa16", {588, 788, 987, 1063, 771, 571}},
      {"mapa21", {1177, 1179, 1383, 342, 344, 603, 802, 882, 635}},
      {"mapa22", {982, 1091, 1093, 1387, 1467}},
      {"mapa23", {752}},
      {"mapa24", {1375, 1266, 1506, 953}},
      {"mapa25", {739, 777, 736}},
      {"mapa30", {330, 1140, 1138}},
      {"mapa31", {423, 674, 876, 1036, 1050, 1210}},
      {"mapa32", {701, 978}},
      {"mapa33", {1339, 1259, 1292, 582}},
      {"mapa34", {511}},
  };
  // Vectors are equal only when their elements are in the same order, so swapping two cells fails
  // here just as a wrong number does.
  for (const auto& [level, cells] : plates) EXPECT_EQ(Tables(level).plateCells, cells) << level;
  // The levels up to the fourteenth that have no such cells, which leaves out mapa5 and mapa6.
  // They go through Tables as well, so each must still have tables: a level that has vanished
  // fails by name and does not pass as empty.
  for (const char* level : {"mapa1", "mapa2", "mapa3", "mapa4", "mapa7", "mapa8", "mapa9", "mapa10", "mapa11",
                            "mapa12", "mapa13", "mapa14"})
    EXPECT_TRUE(Tables(level).plateCells.empty()) << level;
}

// Where plates work together, each has a row of its own that names the others, because any of them
// may be the last one pressed. In mapa21 the hole at 631 needs 603, 802, 882 and 635: the row for
// 603 asks for the other three, the row for 802 for 603, 882 and 635, and so on. Adding a fifth
// plate to such a set would mean a new row and a further condition in each of the four old ones.
TEST(LevelTablesTest, PlatePressRows) {
  // Some presses finish what a lever began. In mapa5 lever 1186 moves doors 1147 and 1185 from
  // shut, and the plates in those two cells move them back once the leaf reads 3. In mapa34 plate
  // 511 and lever 510 each ask for the other and for flag 49 at 0, then set the flag, so the three
  // items are put out once whichever comes second. Plate 982 of mapa22 is a reset: it hides 942
  // again and shows the four offering alcoves as they were.
  const std::map<std::string, Lines> press = {
      {"mapa5",
       {"1342 |  | Shot(3,1347,0,2,0,2,4)", "1267 |  | Shot(2,1265,0,2,0,1,4)",
        "1185 | Frame(1185,3,0)=3 | Door(1185,3)", "1147 | Frame(1147,0,0)=3 | Door(1147,0)",
        "589,627 | Frame(629,3,0)=0 | Door(629,3)"}},
      {"mapa6",
       {"869 | Plate(871)=1 & Frame(870,0,0)=0 | Door(870,0)",
        "871 | Plate(869)=1 & Frame(870,0,0)=0 | Door(870,0)", "664 |  | ThrowItem(1,544,50)",
        "582 |  | ThrowItem(0,662,50)"}},
      {"mapa15", {"1066 | Frame(1106,2,0)=0 | Door(1106,2)"}},
      {"mapa16",
       {"588 |  | Door(588,3)", "788 |  | Door(788,3)", "987 |  | Door(987,3)", "1063 |  | Door(1063,3)",
        "771 |  | Door(771,2)", "571 |  | Door(571,2)"}},
      {"mapa21",
       {"1177 | Plate(1179)=1 & Pit(1179)=-1 | Door(1178,0)",
        "1179 | Plate(1177)=1 & Pit(1177)=-1 | Door(1178,0)", "1383 |  | Door(1384,1)",
        "342 | Plate(344)=1 | Door(343,0)", "344 | Plate(342)=1 | Door(343,0)",
        "603 | Plate(802)=1 & Plate(882)=1 & Plate(635)=1 | FloorSwitch(631,5,-1)",
        "802 | Plate(603)=1 & Plate(882)=1 & Plate(635)=1 | FloorSwitch(631,5,-1)",
        "882 | Plate(603)=1 & Plate(802)=1 & Plate(635)=1 | FloorSwitch(631,5,-1)",
        "635 | Plate(603)=1 & Plate(802)=1 & Plate(882)=1 | FloorSwitch(631,5,-1)"}},
      {"mapa22",
       {"1467 | Plate(1387)=1 | Door(1427,3)", "1387 | Plate(1467)=1 | Door(1427,3)",
        "1091 | Plate(1093)=1 | Door(1092,1)", "1093 | Plate(1091)=1 | Door(1092,1)",
        "982 |  | Hide(942,0,0); Show(1060,2,0); Show(1220,2,0); Show(1067,3,0); Show(1227,3,0); "
        "SideKind(942,0,0); SideKind(1060,2,1); SideKind(1220,2,1); SideKind(1067,3,1); SideKind(1227,3,1)"}},
      {"mapa23", {"752 |  | Shot(0,912,3,5,6,30,100)"}},
      {"mapa24",
       {"953 | Frame(1113,0,0)=1 | Shot(0,1033,3,5,6,30,100)",
        "1266 | Plate(1506)=1 | WallSide(1350,2,0); WallSide(1430,2,0); WallSound(1430)",
        "1506 | Plate(1266)=1 | WallSide(1350,2,0); WallSide(1430,2,0); WallSound(1430)",
        "1375 |  | FloorSwitch(1373,5,-1)"}},
      {"mapa25",
       {"834 | Plate(914)=1 | Door(874,2)", "914 | Plate(834)=1 | Door(874,2)",
        "739 | Shown(740,0,0)=-1 | WallSide(740,2,0); WallSound(740)",
        "736 | Plate(777)=0 | WallSide(738,2,0); WallSound(738)",
        "777 | Wall(738,2)=0 | WallSide(738,2,-1); WallSound(738)"}},
      {"mapa30",
       {"330 |  | WallSide(730,0,0); WallSide(730,1,0)",
        "1138 | Plate(1140)=1 | SideKind(1099,1,1); Show(1099,1,0); WallSide(1100,2,0); WallSide(1101,3,0); "
        "RefreshView",
        "1140 | Plate(1138)=1 | SideKind(1099,1,1); Show(1099,1,0); WallSide(1100,2,0); WallSide(1101,3,0); "
        "RefreshView"}},
      {"mapa31",
       {"423 |  | FloorSwitch(898,5,-1)", "1050 | Plate(1210)=1 | SetFlag(44,1); OpenDoorIfShut(1130,2)",
        "1210 | Plate(1050)=1 | SetFlag(44,1); OpenDoorIfShut(1130,2)",
        "674 | Plate(876)=1 & Plate(1036)=1 | FloorSwitch(1187,5,-1)",
        "876 | Plate(674)=1 & Plate(1036)=1 | FloorSwitch(1187,5,-1)",
        "1036 | Plate(876)=1 & Plate(674)=1 | FloorSwitch(1187,5,-1)"}},
      {"mapa32",
       {"978 | Plate(701)=1 & Frame(1261,2,0)=0 | Door(1261,2)",
        "701 | Plate(978)=1 & Frame(1261,2,0)=0 | Door(1261,2)"}},
      {"mapa33",
       {"582 |  | Shot(2,580,0,4,4,60,180)", "1292 |  | Shot(0,1332,0,4,4,60,180)",
        "1339 | Plate(1259)=0 | Door(1339,0)", "1259 | Plate(1339)=0 | Door(1339,0)"}},
      {"mapa34",
       {"511 | Frame(510,0,0)=1 & Flag(49)=0 | SetFlag(49,1); PutInAlcove(225,3,92); PutInAlcove(695,0,92); "
        "PutInAlcove(285,2,92)"}},
  };
  for (const auto& [level, rows] : press) {
    // Adds the level's name to any failure raised inside ExpectRows, whose own message gives only
    // the row number. The trace ends with the loop body, so the next level starts with its own.
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).pressRows, rows);
  }
}

// A release is more than a press undone, since another plate may still hold the door. In mapa5
// either of 589 and 627 opens door 629, but leaving one shuts it only if the other is up and the
// leaf stands at 3. In mapa21 both 1177 and 1179 are needed for door 1178, so leaving either is
// enough to shut it, and the row asks only for a leaf above 0. Levels listed with empty braces are
// checked as well: a row appearing there would be reported as extra.
TEST(LevelTablesTest, PlateReleaseRows) {
  // Read together with the press rows, the four mapa25 rows for 736 and 777 keep wall 738 open
  // exactly while 736 is down and 777 is up. Pressing 736 opens it if 777 is up, pressing 777
  // shuts it, leaving 777 opens it again if 736 is still down, and leaving 736 shuts it. In mapa6
  // the release rows look at lever 790 and not at the door's own leaf: with that lever on, door
  // 870 stays as it is when a plate is left.
  const std::map<std::string, Lines> release = {
      {"mapa5",
       {"589 | Frame(629,3,0)=3 & Plate(627)=0 | Door(629,3)",
        "627 | Frame(629,3,0)=3 & Plate(589)=0 | Door(629,3)"}},
      {"mapa6",
       {"869 | Plate(871)=1 & Frame(790,0,0)=0 | Door(870,0)",
        "871 | Plate(869)=1 & Frame(790,0,0)=0 | Door(870,0)"}},
      {"mapa15", {"1066 | Frame(1106,2,0)=3 | Door(1106,2)"}},
      {"mapa16", {}},
      {"mapa21",
       {"1177,1179 | Frame(1178,0,0)>0 | Door(1178,0)", "1383 |  | Door(1384,1)",
        "342,344 | Frame(343,0,0)>0 | Door(343,0)", "603,802,882,635 |  | FloorSwitch(631,0,0)"}},
      {"mapa22",
       {"1467,1387 | Frame(1427,3,0)>0 | Door(1427,3)", "1091,1093 | Frame(1092,1,0)>0 | Door(1092,1)"}},
      {"mapa23", {}},
      {"mapa24",
       {"1266,1506 | Wall(1350,2)=0 | WallSide(1350,2,-1); WallSide(1430,2,-1); WallSound(1430)",
        "1375 |  | FloorSwitch(1373,0,0)"}},
      {"mapa25",
       {"834,914 | Frame(874,2,0)>0 | Door(874,2)",
        "739 | Shown(740,0,0)=-1 | WallSide(740,2,-1); WallSound(740)",
        "777 | Plate(736)=1 & Wall(738,2)=-1 | WallSide(738,2,0); WallSound(738)",
        "736 | Wall(738,2)=0 | WallSide(738,2,-1); WallSound(738)"}},
      {"mapa30",
       {"330 |  | WallSide(730,0,-1); WallSide(730,1,-1)",
        "1138,1140 | Kind(1099,1)=1 | SideKind(1099,1,0); Hide(1099,1,0); WallSide(1100,2,-1); "
        "WallSide(1101,3,-1); RefreshView"}},
      {"mapa31",
       {"423 |  | FloorSwitch(898,0,0)", "1210,1050 |  | SetFlag(44,0); CloseDoorIfOpen(1130,2)",
        "674,876,1036 |  | FloorSwitch(1187,0,0)"}},
      {"mapa32", {"701,978 | Frame(1261,2,0)>0 | Door(1261,2)"}},
      {"mapa33",
       {"1339 | Plate(1259)=0 & Frame(1339,0,0)>0 | Door(1339,0)",
        "1259 | Plate(1339)=0 & Frame(1339,0,0)>0 | Door(1339,0)"}},
      {"mapa34", {}},
  };
  for (const auto& [level, rows] : release) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).releaseRows, rows);
  }
}

// The rows of a cell are tried from the top, and the first whose conditions hold answers, unless
// it ends with "goes on", which lets the later rows have their turn. Things that happen once are
// made with a flag: in mapa1 cell 1018 speaks while flag 15 is 0 and then sets it to 1. In mapa14
// flag 25 takes two steps: 731 raises it from 0 to 1, 776 speaks only at 1 and raises it to 2, so
// the talk comes once and not before 731 has been crossed.
TEST(LevelTablesTest, CellEntryRowsOfTheFirstFourteenLevels) {
  // A way between two levels puts the party next to the cell that leads back, not on it. From
  // mapa4 cell 941 leads to 732 in mapa5, and the way back is 692, one row of 40 cells away; that
  // one leads to 901, again 40 from 941. Arriving on the trigger itself would risk sending the
  // party straight back. Pits are tied to the floor state: 1196 in mapa5 drops the party only
  // while its pit shows. The shot at 849 in mapa6 depends on lever 808 being off, and its power is
  // exactly 10.
  const std::map<std::string, Lines> entries = {
      {"mapa1",
       {"1098 |  | EnterScene(dialog05,1058,1)", "864 |  | EnterScene(dialog04,824,1)",
        "655 |  | EnterScene(dialog03,656,3)",
        "1018 | Flag(15)=0 | Dialogue(dialog01); Wake(0); SetFlag(15,1)"}},
      {"mapa2", {"739 |  | EnterScene(dialog13,779,0)"}},
      {"mapa3", {"902 |  | Exit(mapa1,656,2)"}},
      {"mapa4", {"941 |  | Exit(mapa5,732,1)"}},
      {"mapa5",
       {"692 |  | Exit(mapa4,901,0)", "627,589,1342,1147,1267,1185 |  | PressPlate",
        "1058 |  | Spinner(161,3)", "863 |  | Exit(mapa6,779,1)", "1196 | Pit(this)=-1 | Fall(mapa6,1233,3)",
        "1194 | Pit(this)=-1 | Fall(mapa6,1231,3)", "1154 | Pit(this)=-1 | Fall(mapa6,1191,3)",
        "732 |  | OnceText(162)", "1181 |  | OnceText(163)"}},
      {"mapa6",
       {"739 |  | Exit(mapa5,823,0)", "1096 |  | Spinner(164,2)", "869,871,664,582 |  | PressPlate",
        "849 | Frame(808,1,0)=0 | Shot(0,929,3,4,4,10,-1)", "779 |  | OnceText(165)"}},
      {"mapa7", {}},
      {"mapa8",
       {"1505 |  | EnterScene(dialog18,1465,1)", "1465 |  | Wake(0) | goes on",
        "755 |  | EnterScene(dialog50,754,2)", "594 |  | EnterScene(dialog50,593,2)",
        "105 |  | EnterScene(dialog19,145,0)", "1154 |  | Exit(mapa9,929,2)"}},
      {"mapa9", {"928 |  | Exit(mapa8,1153,3)", "1034 |  | Exit(mapa10,847,2)"}},
      {"mapa10",
       {"847 | Flag(20)=0 | SetFlag(20,1); TimedEvent(5,1000,1)", "846 |  | EnterScene(dialog51,847,3)",
        "484 |  | EnterScene(dialog50,485,3)", "1285 |  | EnterScene(dialog50,1286,3)",
        "149 |  | EnterScene(dialog34,189,0)", "1354 |  | Exit(mapa11,207,1)"}},
      {"mapa11",
       {"167 |  | Exit(mapa10,1314,0)", "1548 |  | EnterScene(dialog30,1508,1)",
        "621 | Flag(22)=0 & Flag(7)=1 | EnterScene(dialog33,this,-1)", "996 |  | Exit(mapa18,858,2)"}},
      {"mapa12", {"659 |  | Exit(mapa11,1508,0)", "1341 |  | Exit(mapa13,778,1)"}},
      {"mapa13",
       {"979 | Kind(979,1)!=0 | Wake(0); Wake(1); Wake(2) | goes on", "738 |  | Exit(mapa12,1301,0)",
        "1183 |  | Exit(mapa14,730,2)"}},
      {"mapa14",
       {"729 |  | Exit(mapa13,1182,3)", "821 | Flag(21)=0 | Dialogue(dialog52)",
        "823 | Flag(21)=1 | Dialogue(dialog52)", "824 | Flag(7)=0 | EnterScene(dialog32,825,1)",
        "696 |  | Exit(mapa15,1218,0)",
        "731 | EitherFlag(9,24)=1 & Flag(25)=0 | SetFlag(25,1); Hide(816,0,0); Show(816,0,1); "
        "SideKind(816,0,0); "
        "Hide(736,1,0); Show(736,1,1); SideKind(736,1,0) | goes on",
        "776 | Flag(25)=1 | Dialogue(dialog37); SetFlag(25,2)"}},
  };
  for (const auto& [level, rows] : entries) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).entryRows, rows);
  }
}

// Keys here have three parts: cell, side and the object on that side. Rows with the same key run
// from the special case to the general one, so a row without conditions must come last or it would
// hide those below it. The door at 1255/3/0 in mapa3 shows this: one scene for flag 16 at 0,
// another at 1, and a last row for any other value. At 1253/1/0 the item in the hand is tested
// first, then the flag that says the slot has not been used, and only then does the way out open.
TEST(LevelTablesTest, WallObjectRowsOfTheFirstEightLevels) {
  // Many levers set the off state first and then correct it. For 632/2/0 in mapa5 the object on
  // side 0 is hidden and its side made plain before the lever moves; if the lever answers on, the
  // object is shown and the side becomes an alcove. That is why there is no off: step, and why
  // moving the Lever step to the front would leave the alcove hidden in both positions. Lever 1155
  // in the same level changes the floor of three cells at once: 1154 and 1196 become pits and 1194
  // is closed, but only if 1154 was not a pit already.
  const std::map<std::string, Lines> clicks = {
      {"mapa1", {"939/2/0,815/3/0 |  | TakeOnce(226,14)", "820/3/0 |  | TakeOnce(184,4)"}},
      {"mapa2",
       {"942/1/0 |  | WallSound(this); SideKind(942,1,8); Hide(942,2,0); SideKind(942,2,0); Lever(942,1,0); "
        "on:SideKind(942,1,2); on:Show(942,2,0); on:SideKind(942,2,1)"}},
      {"mapa3",
       {"939/2/0 |  | TakeOnce(227,11)", "777/1/0,1138/0/0,1253/3/0 |  | TakeOnce(228,11)",
        "1013/0/0 |  | TakeOnce(226,11)", "1302/3/0 | Flag(3)=0 | DoorSound; EnterScene(dialog11,1302,2)",
        "1302/3/0 |  | DoorSound; EnterScene(dialog12,1302,2)",
        "1060/0/0 | Flag(2)=0 | DoorSound; EnterScene(dialog09,1060,0)",
        "1060/0/0 |  | DoorSound; EnterScene(dialog10,1060,0)",
        "1056/1/0 |  | DoorSound; EnterScene(dialog49,1056,1)",
        "700/2/0 |  | DoorSound; EnterScene(dialog14,700,2)",
        "1255/3/0 | Flag(16)=0 | DoorSound; EnterScene(dialog06,1255,3); Marker(774)",
        "1255/3/0 | Flag(16)=1 | DoorSound; EnterScene(dialog07,1255,3)",
        "1255/3/0 |  | DoorSound; EnterScene(dialog08,1255,3)", "774/2/0 | Flag(16)=0 | Text(64,1000)",
        "774/2/0 |  | DoorSound; Exit(mapa4,737,1)", "1253/1/0 | Hand(88) | KeySlot(18)",
        "1253/1/0 | Flag(18)=0 | Text(64,1000)", "1253/1/0 |  | DoorSound; Exit(mapa7,818,1)",
        "576/0/0 | Frame(576,0,0)=1 | Exit(mapa8,1465,0)"}},
      {"mapa4", {"737/3/0 |  | DoorSound; Exit(mapa3,774,0)"}},
      {"mapa5",
       {"1223/1/0 | HandPickOrKey & Frame(1222,1,0)>0 | Text(65,750)",
        "1223/1/0 |  | TryUnlock(229,-1,3); on:DoorAnimation(1222,1); on:DoorAnimation(1302,0); on:UseUpKey",
        "1221/1/0 |  | Text(122,2000)", "826/0/0 |  | Text(123,2000)",
        "1156/0/0 |  | SideKind(1156,0,8); Lever(1156,0,0); on:SideKind(1156,0,2); on:Gate[Flag(17)=0]; "
        "gate:WallSound(1196); gate:FloorSwitch(1196,0,0); gate:SetFlag(17,1)",
        "1186/0/0 | Frame(1185,3,0)=0 | Lever(1186,0,0); Door(1147,0); Door(1185,3)",
        "1155/1/0 |  | Lever(1155,1,0); Gate[Pit(1154)=0]; gate:WallSound(1154); "
        "gate:FloorSwitch(1154,2,-1); "
        "gate:FloorSwitch(1194,0,0); gate:FloorSwitch(1196,2,-1)",
        "995/3/0 |  | WallSound(995); WallSide(995,0,-1); WallSide(955,1,-1); Lever(995,3,0); "
        "on:WallSide(995,0,0); "
        "on:WallSide(955,1,0); RefreshView",
        "1150/3/0 |  | Lever(1150,3,0); OpenDoorIfShut(1150,1)",
        "632/2/0 |  | WallSound(this); Hide(632,0,0); SideKind(632,0,0); Lever(632,2,0); on:Show(632,0,0); "
        "on:SideKind(632,0,1)",
        "1145/0/0 |  | UnlockContainer(229,-1,5)", "742/3/0 |  | UnlockContainer(-1,-1,2)"}},
      {"mapa6",
       {"815/0/0 |  | Lever(815,0,0); OpenDoorIfShut(861,2)",
        "814/0/0 |  | Lever(814,0,0); OpenDoorIfShut(860,1)", "1175/3/0 |  | UnlockDoor(1177,1,231,-1,3)",
        "1219/0/0 |  | WallSound(1220); Hide(1220,0,0); SideKind(1220,0,0); Lever(1219,0,0); "
        "on:Show(1220,0,0); "
        "on:SideKind(1220,0,1)",
        "790/0/0 | Frame(790,0,0)!=0 | Text(124,750)", "790/0/0 |  | Lever(790,0,0)",
        "627/3/0 |  | Text(125,2000)", "707/3/0 |  | Offering(3)[HandClass(10,10)]; on:WallSide(627,3,0)",
        "808/1/0 |  | Lever(808,1,0)", "810/1/0 |  | Lever(810,1,0); Door(809,1)",
        "1106/3/0 |  | Lever(1106,3,0); Gate[Frame(863,3,0)=0]; gate:Door(863,3); gate:Door(940,0)",
        "889/2/0 |  | UnlockDoor(929,2,89,0,0)", "931/0/0 | Hand(78) | TimedEvent(3,700,1)",
        "1013/3/0,569/3/0 |  | UnlockContainer(-1,-1,4)", "1060/1/0 |  | Text(126,1000)"}},
      {"mapa7", {"818/0/0 |  | DoorSound; Exit(mapa3,1253,0)", "977/3/0 |  | OpenContainer"}},
      {"mapa8",
       {"1149/2/0 |  | TakeOnce(226,4)", "842/3/0 | FacingKind!=4 | Damage(2,-1,0,-1); Text(127,1000)",
        "1252/0/0 |  | TakeOnce(234,8)", "685/3/0 |  | TakeOnce(235,8)", "1183/1/0 |  | TakeOnce(226,14)",
        "627/0/0 |  | TakeOnce(236,14)",
        "802/0/0,802/2/0,802/3/0,1375/0/0,754/1/0,142/3/0,172/1/0 |  | TakeAndHide(237)",
        "210/1/0 |  | UnlockContainer(-1,-1,4)"}},
  };
  for (const auto& [level, rows] : clicks) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).clickRows, rows);
  }
}

// These rows often read what a click or a plate has changed elsewhere. In mapa35 cell 1130 sends
// the party to 1088 while lever 1131 is on and to 650 otherwise, so the row with the condition has
// to stand above the plain one. In mapa31 the teleports at 898 and 1187 work only while their pits
// show, and it is plate 423 and the three plates 674, 876 and 1036 that open those. In mapa17 flag
// 23 must have reached 3 before cell 808 starts its scene, after the events at 767 and 807.
TEST(LevelTablesTest, CellEntryRowsOfTheLaterLevels) {
  // A wall between two cells has two faces, and opening it takes a WallSide step for each. Cell
  // 585 in mapa34 opens six passages with twelve steps: 703 side 1 goes with 743 side 0, since 703
  // + 40 = 743, and 786 side 3 goes with 785 side 2, one cell apart. A step left out would open
  // one face and leave the other closed. In mapa22 the doors at 528 and 408 are moved when the
  // party steps in and their leaf is above 0, and "goes on" keeps those rows from using up the
  // entry.
  const std::map<std::string, Lines> entries = {
      {"mapa15",
       {"1066 |  | PressPlate", "774,770,766 |  | Shot(2,765,3,3,6,4,8)",
        "782,786,790 |  | Shot(3,791,3,3,6,4,8)", "1258 |  | Exit(mapa14,736,1)",
        "306 |  | Exit(mapa16,309,1)", "1030 |  | Exit(mapa16,795,1)", "1310 |  | Exit(mapa18,618,1)"}},
      {"mapa16",
       {"981,977,973 |  | Shot(2,972,3,3,6,4,8)", "1061,1057 |  | Shot(2,1056,3,3,6,4,8)",
        "588,788,987,1063,771,571 |  | PressPlate", "269 |  | Exit(mapa15,305,3)",
        "755 |  | Exit(mapa15,1031,2)", "914 |  | Exit(mapa17,517,3)", "1311 |  | Exit(mapa17,1226,3)",
        "1111 | Pit(this)=-1 | Fall(mapa17,1108,3)", "1148 |  | Fall(mapa17,1065,3)",
        "661 |  | Fall(mapa17,700,3)", "1150 |  | Text(166,600)"}},
      {"mapa17",
       {"518 | Flag(57)=1 & Flag(58)=0 | EnterScene(dialog81,517,3)", "518 |  | Exit(mapa16,874,0)",
        "1227 | Flag(57)=1 & Flag(58)=0 | EnterScene(dialog81,1226,3)", "1227 |  | Exit(mapa16,1310,3)",
        "778 |  | Teleport(1226,3)", "1372 |  | Spinner(161,3)",
        "1252 |  | Shot(1,1172,3,3,6,4,8); Shot(0,1412,3,3,6,3,5); Shot(2,1250,3,3,6,1,10); "
        "Shot(3,1255,3,3,6,4,6)",
        "1226 |  | OnceText(167)", "767 | Flag(23)=1 & Flag(57)=0 | Shake; TimedEvent(7,0,1)",
        "807 | Flag(23)=2 & Flag(57)=0 | Shake; TimedEvent(7,0,1)",
        "808 | Flag(23)=3 & Flag(57)=0 | Sound(scene_korax); Shake; Bespoke(BringKoraxBeforeTheParty); "
        "EnterScene(dialog36,808,2); SetFlag(23,4); SetFlag(57,1); Wake(0)"}},
      {"mapa18", {"578 |  | Exit(mapa15,1309,3)", "857 |  | Exit(mapa11,995,3)"}},
      {"mapa19",
       {"1098 |  | Exit(mapa10,189,1)", "776 |  | EnterScene(dialog39,777,3)",
        "780 |  | EnterScene(dialog40,779,2)", "529 |  | EnterScene(dialog35,530,3)",
        "547 |  | EnterScene(dialog38,546,2)", "258 |  | Exit(mapa20,538,1)"}},
      {"mapa20",
       {"498 |  | Exit(mapa19,298,1)", "1338 | Flag(24)=0 & Flag(26)=0 | Dialogue(dialog41)",
        "1498 |  | Exit(mapa21,1378,0)"}},
      {"mapa21",
       {"1177,1179 | Pit(this)=-1 | PressPlate", "1418 |  | Exit(mapa20,1458,0)", "1383 |  | PressPlate",
        "964 |  | Exit(mapa21,1085,1)", "1045 |  | Exit(mapa21,965,2)", "342,344 |  | PressPlate",
        "448 |  | Teleport(445,1)", "446 |  | Teleport(449,2)", "603,802,882,635 |  | PressPlate",
        "577 |  | Exit(mapa22,501,2)", "573 |  | Exit(mapa22,496,3)", "135 |  | Exit(mapa22,206,2)",
        "631 | Pit(this)=-1 & Flag(40)=0 | ExitTeleporting(mapa26,939,0); SetFlag(40,1); Gate[Face(9)=-1]; "
        "gate:PutInAlcove(659,1,119)",
        "631 | Pit(this)=-1 & Flag(40)=1 | ExitTeleporting(mapa21,1378,0)", "219 |  | Fall(mapa22,215,5)",
        "300 |  | Fall(mapa22,219,5)"}},
      {"mapa22",
       {"859,378 |  | ExitTeleporting(mapa21,1378,1)", "173 | Pit(this)=-1 | ExitTeleporting(mapa21,1378,1)",
        "1412 | Pit(this)=-1 | Teleport(698,1)", "1091,1093,1467,1387,982 |  | PressPlate",
        "1510 |  | Shot(1,1390,3,5,6,30,100)", "528 | Frame(528,1,0)>0 | Door(528,1) | goes on",
        "408 | Frame(408,1,0)>0 | Door(408,1) | goes on", "205 |  | Exit(mapa21,175,1)",
        "497 |  | Exit(mapa21,574,2)", "500 |  | Exit(mapa21,576,3)", "393 |  | Exit(mapa23,465,1)"}},
      {"mapa23",
       {"752 |  | PressPlate", "1136,1216 |  | Shot(0,1296,3,5,6,30,100)",
        "895,935,937,1015,1016,1055,1137,1215,1295 |  | FatalFall", "877 | Pit(this)=-1 | FatalFall",
        "425 |  | Exit(mapa22,433,1)", "1545 |  | Exit(mapa24,219,1)"}},
      {"mapa24",
       {"692 |  | FatalFall", "953,1375,1266,1506 |  | PressPlate", "179 |  | Exit(mapa23,1505,0)",
        "1373 | Pit(this)=-1 | ExitTeleporting(mapa21,1378,1)",
        "1219 | Flag(36)=0 | Text(168,2500); SetFlag(36,1)", "1299 | Flag(36)=1 | Wake(0)",
        "1397 |  | Exit(mapa25,1141,3)"}},
      {"mapa25",
       {"1142 |  | Exit(mapa24,1396,3)", "979 |  | Exit(mapa25,898,3)", "899 |  | Exit(mapa25,1019,1)",
        "655 |  | Exit(mapa25,535,0)", "575 |  | Exit(mapa25,695,1)", "573 |  | Exit(mapa25,693,1)",
        "653 |  | Exit(mapa25,533,0)", "458 |  | Exit(mapa25,578,1)", "538 |  | Exit(mapa25,457,3)",
        "460 |  | Exit(mapa25,381,2)", "380 |  | Exit(mapa25,500,1)", "706 |  | Exit(mapa25,826,1)",
        "786 |  | Exit(mapa25,707,2)", "834,914,777,736,739 |  | PressPlate",
        "437 |  | Exit(mapa27,1368,0)"}},
      {"mapa26", {"979 |  | ExitTeleporting(mapa21,630,3)"}},
      {"mapa27", {"1408 |  | EnterScene(dialog64,1368,1)", "220 |  | Exit(mapa28,1378,0)"}},
      {"mapa28", {"1418 |  | Exit(mapa27,260,1)", "124 |  | EnterScene(dialog63,125,3)"}},
      {"mapa29",
       {"823 |  | Exit(mapa28,125,2)", "700 |  | EnterScene(dialog44,740,0)", "817 |  | Exit(mapa30,792,3)"}},
      {"mapa30",
       {"793 |  | Exit(mapa29,818,2)", "330,1140,1138 |  | PressPlate", "1109 |  | Teleport(1053,3)",
        "1054 |  | Teleport(1108,3)", "574 |  | Exit(mapa31,413,1)"}},
      {"mapa31",
       {"373 |  | Exit(mapa30,534,0)", "423,674,876,1036,1050,1210 |  | PressPlate",
        "898 | Pit(this)=-1 | Teleport(1145,0)", "1185 |  | Teleport(897,3)",
        "1187 | Pit(this)=-1 | Teleport(1136,0)", "1127 |  | Exit(mapa32,1191,3)"}},
      {"mapa32",
       {"1192 |  | Exit(mapa31,1128,2)", "1069 |  | Teleport(949,0)", "989 |  | Teleport(1109,1)",
        "1009 | Pit(this)=-1 | Teleport(889,0)", "929 |  | Teleport(1049,1)",
        "764 | Pit(this)=-1 | Teleport(604,0)", "526 | Pit(this)=-1 | Teleport(804,1)",
        "978,701 |  | PressPlate", "524 | Flag(47)=0 | Wake(0)", "244 |  | Exit(mapa33,1379,0)"}},
      {"mapa33",
       {"1419 |  | Exit(mapa32,284,1)", "1339,1259,1292,582 |  | PressPlate", "294 |  | Exit(mapa34,98,3)"}},
      {"mapa34",
       {"99 |  | Exit(mapa33,295,2)", "330 |  | Teleport(450,1)",
        "585 |  | WallSide(703,1,0); WallSide(743,0,0); WallSide(786,3,0); WallSide(785,2,0); "
        "WallSide(825,3,0); "
        "WallSide(824,2,0); WallSide(949,1,0); WallSide(989,0,0); WallSide(910,1,0); WallSide(950,0,0); "
        "WallSide(951,1,0); WallSide(991,0,0)",
        "510 |  | Fall(mapa33,986,10)", "245 |  | Fall(mapa33,452,10)", "367 |  | Fall(mapa33,614,10)",
        "511 |  | PressPlate", "418 |  | Exit(mapa35,817,0)", "420 |  | Exit(mapa35,819,0)"}},
      {"mapa35",
       {"857 |  | Exit(mapa34,419,2)", "859 |  | Exit(mapa34,419,3)", "1057 |  | Teleport(738,3)",
        "1137 |  | Teleport(738,0)", "1217 |  | Teleport(738,2)",
        "1130 | Frame(1131,1,0)!=0 | Teleport(1088,3)", "1130 |  | Teleport(650,0)",
        "1146 | Frame(1145,1,0)!=0 | Teleport(1108,2)", "1146 |  | Teleport(666,0)",
        "706 | Frame(666,0,0)!=0 | Teleport(668,2)", "706 |  | Teleport(1145,0)",
        "690 | Frame(650,0,0)!=0 | Teleport(648,3)", "690 |  | Teleport(1131,0)",
        "298 | Flag(50)=0 | Wake(0)", "1128 |  | Teleport(1131,1)", "1148 |  | Teleport(1145,1)",
        "688 |  | Teleport(650,0)", "708 |  | Teleport(666,0)", "58 |  | EnterScene(dialog76,98,0)"}},
      {"mapa36", {"738 | Flag(51)=0 | EnterScene(dialog48,738,1)"}},
  };
  for (const auto& [level, rows] : entries) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).entryRows, rows);
  }
}

// Several levers here are meant to move once. In mapa9 the row for 1028 asks for frame 0, so after
// the first click no row matches and the wall stays open. The four levers of mapa16 that use
// OpenDoorIfShut can be turned back, but that does not close their doors. Compare lever 858 in
// mapa15, which moves doors 857 and 859 on each click, in either direction. Which of the three
// forms a row uses decides whether a player can undo the action.
TEST(LevelTablesTest, WallObjectRowsOfTheNinthToTheTwentyFirstLevel) {
  // Some chains run through more than one row. In mapa16 lever 332 brings out the object at
  // 333/2/0, which is itself a lever that opens wall 373. In mapa21 item 274, taken at 1335/1/2,
  // is the key for the door at 967. Levers 1126 and 1124 each check the other when switched on, so
  // either may come second, and each takes the alcove at 1125 away when switched off. The levers
  // at 1256 lay plates 1179 and 1177 and then run PlateCheck on them, since something may already
  // be lying on the cell when the plate appears.
  const std::map<std::string, Lines> clicks = {
      {"mapa9",
       {"1069/2/0 |  | UnlockContainer(-1,-1,6)", "890/2/0 |  | UnlockDoor(930,2,238,0,0)",
        "1028/2/0 | Frame(1028,2,0)=0 | Lever(1028,2,0); WallSound(1068); WallSide(1068,2,0)"}},
      {"mapa10",
       {"409/0/0 |  | TakeOnce(226,4)", "1341/1/0 |  | TakeOnce(136,4)", "1020/2/0 |  | TakeOnce(242,8)",
        "1352/2/0 |  | TakeOnce(184,14)", "1177/3/0 |  | Poison(1); Text(127,1000)",
        "1032/2/0 |  | TakeAndHide(189)", "1369/1/0,772/3/0,368/0/0 |  | TakeAndHide(237)",
        "769/0/0 |  | UnlockContainer(-1,-1,6)"}},
      {"mapa11",
       {"1054/0/0 |  | TakeOnce(226,4)", "612/2/0 |  | TakeOnce(239,4)", "788/1/0 |  | TakeOnce(208,4)",
        "501/3/0 |  | TakeOnce(235,8)", "1223/2/0 |  | TakeOnce(236,14)", "1255/0/0 |  | TakeOnce(50,14)",
        "550/2/0 |  | TakeOnce(226,14)", "994/1/0,365/1/0 |  | TakeAndHide(189)",
        "342/3/0,1055/0/0,994/3/0,1436/1/0 |  | TakeAndHide(237)"}},
      {"mapa12", {}},
      {"mapa13",
       {"1057/3/0 |  | WallSound(1057); WallFlag(1057,1,-1); Lever(1057,3,0); on:WallSide(1057,1,0); "
        "on:RefreshView",
        "1139/2/0 |  | UnlockContainer(244,-1,9)", "1061/1/3 |  | UnlockDoor(1061,1,243,0,0)"}},
      {"mapa14", {"736/3/0 |  | Text(128,2000)", "811/1/0 |  | Text(129,2000)"}},
      {"mapa15",
       {"1149/1/0 |  | Hide(471,0,0); SideKind(471,0,0); Lever(1149,1,0); on:Show(471,0,0); "
        "on:SideKind(471,0,1)",
        "1306/0/0 |  | WallSound(1305); Hide(1305,0,0); SideKind(1305,0,0); Lever(1306,0,0); "
        "on:Show(1305,0,0); "
        "on:SideKind(1305,0,1)",
        "1170/1/0 |  | UnlockContainer(-1,-1,4)", "428/0/0 |  | UnlockContainer(-1,-1,7)",
        "858/0/0 |  | Lever(858,0,0); Door(857,0); Door(859,0)",
        "658/1/0 |  | Lever(658,1,0); Door(697,1); Door(699,1)", "410/3/0 |  | UnlockDoor(410,0,-1,-1,6)",
        "416/0/0 |  | UnlockDoor(415,0,254,0,0)", "1098/0/0 |  | Text(130,2000)"}},
      {"mapa16",
       {"508/1/0 |  | Text(131,2000)", "1267/2/0 |  | Text(132,2000)", "672/2/0,646/3/0 |  | Text(133,2000)",
        "752/2/0 |  | Lever(752,2,0); OpenDoorIfShut(785,0)",
        "712/2/0 |  | Lever(712,2,0); OpenDoorIfShut(781,0)",
        "726/3/0 |  | Lever(726,3,0); OpenDoorIfShut(773,0)",
        "686/3/0 |  | Lever(686,3,0); OpenDoorIfShut(777,0)",
        "332/0/0 |  | WallSound(333); Hide(333,2,0); SideKind(333,2,0); Lever(332,0,0); on:Show(333,2,0); "
        "on:SideKind(333,2,2)",
        "333/2/0 |  | WallSound(373); WallSide(373,2,-1); Lever(333,2,0); on:WallSide(373,2,0); "
        "on:RefreshView",
        "1047/0/0 |  | WallSound(1046); Hide(1046,0,0); SideKind(1046,0,0); Lever(1047,0,0); "
        "on:Show(1046,0,0); "
        "on:SideKind(1046,0,1)",
        "1110/0/0 |  | WallSound(1111); FloorSwitch(1111,2,-1); Lever(1110,0,0); on:FloorSwitch(1111,0,0)",
        "1073/2/0,446/3/0,1209/1/0 |  | ClickedLever; "
        "on:Gate[Frame(1210,2,0)=0 & Frame(1209,1,0)=1 & Frame(446,3,0)=1 & Frame(1073,2,0)=1]; "
        "gate:Door(1210,2); "
        "notgate:CloseDoorIfOpen(1210,2)",
        "769/3/0 |  | UnlockDoor(769,1,255,0,0)", "1050/1/0 |  | UnlockDoor(1050,2,-1,-1,7)",
        "927/3/0 |  | UnlockDoor(927,0,-1,-1,6)", "335/0/0 |  | UnlockContainer(-1,-1,4)",
        "606/0/0 |  | UnlockContainer(-1,-1,7)"}},
      {"mapa17",
       {"1225/3/0 |  | Text(134,2000)", "1498/1/0 |  | Text(135,2000)",
        "1350/0/0 |  | WallSound(1350); Hide(1350,2,0); SideKind(1350,2,0); Lever(1350,0,0); "
        "on:Show(1350,2,0); "
        "on:SideKind(1350,2,1)",
        "741/1/0 |  | WallSound(741); Hide(741,2,0); SideKind(741,2,0); Lever(741,1,0); on:Show(741,2,0); "
        "on:SideKind(741,2,1)",
        "986/0/0 | Frame(1066,1,0)=0 | Lever(986,0,0); on:Door(1066,1)",
        "863/0/0 |  | WallSound(903); WallSide(903,2,-1); Lever(863,0,0); on:WallSide(903,2,0)",
        "1533/3/0 |  | UnlockContainer(-1,-1,7)", "1023/3/0 |  | UnlockContainer(-1,-1,4)",
        "1420/0/0 |  | UnlockDoor(1419,0,256,0,0)", "1337/0/0 |  | UnlockDoor(1338,0,-1,-1,5)",
        "1370/1/0 |  | UnlockDoor(1369,1,258,-1,7)", "1207/0/0 |  | UnlockDoor(1206,0,-1,-1,4)",
        "1051/3/0 |  | UnlockDoor(1091,3,-1,-1,6)", "1057/1/0 |  | UnlockDoor(1057,2,-1,-1,6)",
        "900/0/0 |  | UnlockDoor(900,2,-1,-1,5)", "1054/2/0 |  | UnlockDoor(1054,0,-1,-1,7)",
        "807/3/0 |  | UnlockDoor(807,0,259,-1,7)", "613/0/0 |  | UnlockDoor(613,2,260,-1,6)",
        "693/1/0 |  | UnlockDoor(693,2,-1,-1,5)"}},
      {"mapa18",
       {"658/1/0 | Frame(658,1,0)!=1 | Lever(658,1,0); WallSound(658); WallSide(658,2,0); WallSide(660,3,0); "
        "RefreshView"}},
      {"mapa19",
       {"338/2/1 |  | Text(136,2000)", "618/1/1 |  | Text(137,2000)", "698/0/1 |  | Text(138,2000)",
        "659/3/1 |  | Text(139,2000)", "657/2/1 |  | Text(140,2000)"}},
      {"mapa20",
       {"1299/1/1 |  | Text(141,2000)", "693/1/0 |  | TakeOnce(226,11)", "623/0/0 |  | TakeOnce(227,11)",
        "1012/1/0 |  | UnlockContainer(-1,-1,14)", "1024/1/0 |  | UnlockContainer(-1,-1,15)",
        "1378/1/3 | Frame(1378,1,0)=0 | UnlockDoor(1378,1,262,0,0)"}},
      {"mapa21",
       {"1213/1/0 |  | TakeOnce(270,25)",
        "1256/0/1 |  | Lever(1256,0,1); on:FloorSwitch(1179,3,-1); on:PlateCheck(1179); "
        "off:FloorSwitch(1179,0,0); "
        "off:CloseDoorIfOpen(1178,0)",
        "1256/0/2 |  | Lever(1256,0,2); on:FloorSwitch(1177,3,-1); on:PlateCheck(1177); "
        "off:FloorSwitch(1177,3,0); "
        "off:CloseDoorIfOpen(1178,0)",
        "1135/1/0 |  | Lever(1135,1,0); Door(1093,1)",
        "1335/1/2 |  | TakeByFlag(27,274,2,3)",
        "1292/0/0 |  | WallSound(1332); WallSide(1332,1,-1); Lever(1292,0,0); on:WallSide(1332,1,0)",
        "927/3/0 |  | UnlockDoor(967,3,274,0,0)",
        "226/2/0 |  | UnlockDoor(266,2,289,0,0)",
        "1210/1/0 |  | UnlockDoor(1211,1,275,-1,11)",
        "588/2/0 | Hand(272) | Door(588,0); EmptyHand; State(588,2,0,1)",
        "1126/2/0 |  | Lever(1126,2,0); on:Gate[Frame(1124,3,0)=1]; gate:WallSound(1125); "
        "gate:Show(1125,1,0); "
        "gate:SideKind(1125,1,1); off:WallSound(1125); off:Hide(1125,1,0); off:SideKind(1125,1,0)",
        "1124/3/0 |  | Lever(1124,3,0); on:Gate[Frame(1126,2,0)=1]; gate:WallSound(1125); "
        "gate:Show(1125,1,0); "
        "gate:SideKind(1125,1,1); off:WallSound(1125); off:Hide(1125,1,0); off:SideKind(1125,1,0)",
        "1302/1/1 |  | Text(142,2000)",
        "654/0/0 |  | Lever(654,0,0); on:StateQuietly(654,0,1,1); on:Gate[Frame(654,3,0)=0 & "
        "Frame(654,1,0)=0]; "
        "gate:SetFlag(28,1); off:StateQuietly(654,0,1,0); off:SetFlag(28,0); off:CloseDoorIfOpen(655,0)",
        "654/3/0 |  | Lever(654,3,0); on:StateQuietly(654,3,1,1); "
        "on:Gate[Flag(28)=1 & Frame(654,0,0)=1 & Frame(654,1,0)=0]; gate:SetFlag(28,2); "
        "off:StateQuietly(654,3,1,0); "
        "off:SetFlag(28,0); off:CloseDoorIfOpen(655,0)",
        "654/1/0 |  | Lever(654,1,0); on:StateQuietly(654,1,1,1); "
        "on:Gate[Flag(28)=2 & Frame(654,0,0)=1 & Frame(654,3,0)=1]; gate:SetFlag(28,3); "
        "off:StateQuietly(654,1,1,0); "
        "off:SetFlag(28,0); off:CloseDoorIfOpen(655,0); Gate[Flag(28)=3]; gate:Door(655,0)",
        "1372/1/0 |  | UnlockContainer(-1,-1,10)",
        "418/0/0 |  | UnlockContainer(-1,-1,12)",
        "297/1/0 |  | UnlockContainer(-1,-1,8)",
        "425/0/0 |  | Offering(0)[Hand(270)]; on:Gate[Kind(348,0)=0 & Kind(431,0)=0]; gate:WallSide(628,2,0)",
        "348/0/0 |  | Offering(0)[Hand(271)]; on:Gate[Kind(425,0)=0 & Kind(431,0)=0]; gate:WallSide(628,2,0)",
        "431/0/0 |  | Offering(0)[Hand(269)]; on:Gate[Kind(348,0)=0 & Kind(425,0)=0]; gate:WallSide(628,2,0)",
        "453/3/0 | Flag(29)=0 | Lever(453,3,0); on:Gate[AlcoveCount(453,0)=3 & AlcoveAll(453,0,269)]; "
        "gate:WallSide(493,3,0); gate:SetFlag(29,1); gate:RefreshView; gate:WallSound(453)",
        "620/2/0 | Frame(620,2,0)!=0 | Text(143,2000)",
        "620/2/0 |  | Lever(620,2,0); WallSound(620); Hide(661,0,0); SideKind(661,0,0); Hide(665,0,0); "
        "SideKind(665,0,0); Hide(667,0,0); SideKind(667,0,0); Hide(585,1,0); SideKind(585,1,0); "
        "Hide(583,1,0); "
        "SideKind(583,1,0); Hide(581,1,0); SideKind(581,1,0)",
        "849/3/0 | Flag(30)=1 & HandPickOrKey | Text(65,750)",
        "849/3/0 |  | TryUnlock(276,0,0); on:SetFlag(30,1); on:UseUpKey; Gate[Flag(30)=1 & Flag(31)=1]; "
        "gate:Door(809,3)",
        "769/3/0 | Flag(31)=1 & HandPickOrKey | Text(65,750)",
        "769/3/0 |  | TryUnlock(277,0,0); on:SetFlag(31,1); on:UseUpKey; Gate[Flag(30)=1 & Flag(31)=1]; "
        "gate:Door(809,3)",
        "1256/0/3 |  | Text(144,2000)",
        "1255/3/1 |  | Text(145,2000)",
        "1336/1/1 |  | Text(146,2000)",
        "1336/1/2 |  | Text(147,2000)"}},
  };
  for (const auto& [level, rows] : clicks) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).clickRows, rows);
  }
}

// In mapa22 the levers at 1383 and 1449 do their work on any click, on or off, because their gates
// do not hang on the lever's answer. The first gate wants exactly one item, 269, in the alcove,
// and hides the alcove. The second counts that item again and asks whether the other alcove is
// hidden too, and then opens the hole at 1412. So hiding must leave the item in the alcove's list,
// and whichever alcove is finished second opens the hole. Once its alcove is hidden, a lever only
// gives text 151.
TEST(LevelTablesTest, WallObjectRowsOfTheTwentySecondToTheTwentySixthLevel) {
  // A row that ends after the last bar has no steps and is there to stop the search: for the pair
  // at 1264 and 1266 it keeps the levers still once door 1385 has begun to open. Below it
  // ClickedLever goes on, so that the next rows see the lever's new frame, and the full outcome
  // stands above the timed event because it has more conditions. In mapa25 lever 740/0/0 brings
  // out or hides the one at 740/1/0, which does the same for 740/0/1. That last one opens the wall
  // and hides all three, after which plate 739 no longer moves the wall.
  const std::map<std::string, Lines> clicks = {
      {"mapa22",
       {"1254/0/1 |  | Text(148,2000)",
        "715/1/3 |  | Text(149,2000)",
        "716/1/1 |  | Text(150,2000)",
        "514/2/0 |  | UnlockContainer(-1,-1,10)",
        "1511/2/0 |  | UnlockContainer(-1,-1,9)",
        "848/0/0 |  | UnlockContainer(-1,-1,8)",
        "1335/1/0 |  | UnlockDoor(1334,1,-1,-1,11)",
        "1115/1/0 |  | UnlockDoor(1115,3,-1,-1,9)",
        "622/1/0 |  | UnlockDoor(623,1,278,0,0)",
        "549/0/0 |  | UnlockDoor(549,2,280,0,0)",
        "513/3/0 |  | UnlockDoor(513,0,279,0,0)",
        "1420/1/0 |  | TakeOnce(269,25)",
        "1379/0/0 |  | TakeOnce(269,25)",
        "1193/1/0 |  | TakeOnce(269,25)",
        "1151/3/0 |  | TakeOnce(271,25)",
        "1072/0/0 |  | TakeOnce(269,25)",
        "1060/2/0 |  | Offering(2)[HandClass(0,7)]; on:Gate[Shown(1067,3,0)=0 & Shown(1220,2,0)=0 & "
        "Shown(1227,3,0)=0]; gate:Show(942,0,0); gate:SideKind(942,0,1)",
        "1067/3/0 |  | Offering(3)[HandClass(12,12)]; on:Gate[Shown(1060,2,0)=0 & Shown(1220,2,0)=0 & "
        "Shown(1227,3,0)=0]; gate:Show(942,0,0); gate:SideKind(942,0,1)",
        "1220/2/0 |  | Offering(2)[HandClass(14,14)]; on:Gate[Shown(1067,3,0)=0 & Shown(1060,2,0)=0 & "
        "Shown(1227,3,0)=0]; gate:Show(942,0,0); gate:SideKind(942,0,1)",
        "1227/3/0 |  | Offering(3)[HandClass(15,15)]; on:Gate[Shown(1067,3,0)=0 & Shown(1220,2,0)=0 & "
        "Shown(1060,2,0)=0]; gate:Show(942,0,0); gate:SideKind(942,0,1)",
        "1383/3/0 | Shown(1383,1,0)=0 | Text(151,2000)",
        "1383/3/0 |  | Lever(1383,3,0); Gate[AlcoveCount(1383,1)=1 & AlcoveAll(1383,1,269)]; "
        "gate:WallSound(1383); "
        "gate:Hide(1383,1,0); gate:SideKind(1383,1,0); Gate[AlcoveCount(1383,1)=1 & Shown(1450,1,0)=0]; "
        "gate:FloorSwitch(1412,5,-1)",
        "1449/1/0 | Shown(1450,1,0)=0 | Text(151,2000)",
        "1449/1/0 |  | Lever(1449,1,0); Gate[AlcoveCount(1450,1)=1 & AlcoveAll(1450,1,269)]; "
        "gate:WallSound(1449); "
        "gate:Hide(1450,1,0); gate:SideKind(1450,1,0); Gate[AlcoveCount(1450,1)=1 & Shown(1383,1,0)=0]; "
        "gate:FloorSwitch(1412,5,-1)",
        "777/2/0 |  | WallSound(777); Lever(777,2,0); on:StateQuietly(777,2,1,1); on:WallSide(777,3,0); "
        "on:WallSide(776,2,0); off:StateQuietly(777,2,1,0); off:WallSide(777,3,-1); off:WallSide(776,2,-1)",
        "780/3/0 |  | WallSound(780); Lever(780,3,0); on:StateQuietly(780,3,1,1); on:WallSide(780,2,0); "
        "on:WallSide(781,3,0); off:StateQuietly(780,3,1,0); off:WallSide(780,2,-1); off:WallSide(781,3,-1)",
        "1254/0/0 |  | Lever(1254,0,0)",
        "1137/3/0 |  | Lever(1137,3,0); Damage(3,0,6,-1)",
        "1056/0/0 |  | Lever(1056,0,0)",
        "251/2/0 | Frame(251,2,0)!=1 | Lever(251,2,0); Door(289,0)",
        "174/0/0 |  | FloorSwitch(173,0,0); Lever(174,0,0); on:FloorSwitch(173,5,-1)",
        "715/1/5 |  | TakeByFlag(32,281,5,6)",
        "672/0/2 | Frame(672,2,0)=0 | Door(672,0)",
        "672/0/2 |  | Text(151,1000)",
        "672/2/2 | Frame(672,0,0)=0 | Door(672,2)",
        "672/2/2 |  | Text(151,1000)"}},
      {"mapa23",
       {"817/1/1 |  | Text(152,2000)",
        "817/1/2 |  | Text(153,2000)",
        "838/2/1 |  | Text(154,2000)",
        "997/0/1 |  | Text(155,2000)",
        "1048/2/0 |  | UnlockContainer(-1,-1,12)",
        "969/3/0 |  | UnlockContainer(-1,-1,12)",
        "307/3/0 |  | UnlockContainer(-1,-1,5)",
        "626/1/0 |  | UnlockDoor(625,1,281,0,0)",
        "1057/1/0 |  | UnlockDoor(1056,1,285,-1,8)",
        "597/0/0 |  | UnlockDoor(598,0,-1,-1,11)",
        "1115/0/0 |  | TakeOnce(270,25)",
        "496/3/0 |  | TakeOnce(269,25)",
        "104/2/0 |  | TakeOnce(269,25)",
        "369/1/0 |  | TakeOnce(271,25)",
        "325/1/0 |  | TakeOnce(269,25)",
        "216/1/0 |  | TakeOnce(269,25)",
        "997/2/0 |  | FloorSwitch(877,2,-1); Lever(997,2,0); on:FloorSwitch(877,0,0)",
        "358/0/0 |  | WallSound(358); Hide(358,2,0); SideKind(358,2,0); Lever(358,0,0); on:Show(358,2,0); "
        "on:SideKind(358,2,1)",
        "1265/1/2 |  | TryUnlock(286,0,0); on:Show(1265,1,3); on:Show(1265,1,4); on:Show(1265,1,5); "
        "on:Show(1265,1,6); on:State(1265,1,1,1); on:EmptyHand",
        "1265/1/3 |  | Lever(1265,1,3); on:Show(1266,1,1); on:StateQuietly(1265,1,5,1); "
        "on:State(1266,1,0,1); "
        "off:Hide(1266,1,1); off:StateQuietly(1265,1,5,0); off:State(1266,1,0,0)",
        "1265/1/4 |  | Lever(1265,1,4); on:Show(1264,1,1); on:StateQuietly(1265,1,6,1); "
        "on:State(1264,1,0,1); "
        "off:Hide(1264,1,1); off:StateQuietly(1265,1,6,0); off:State(1264,1,0,0)",
        "1264/1/1,1266/1/1 | Frame(1385,1,0)>0 | ",
        "1264/1/1,1266/1/1 |  | ClickedLever | goes on",
        "1264/1/1,1266/1/1 | Frame(1266,1,1)=1 & Frame(1264,1,1)=1 & Kind(1344,0)=0 & Kind(1345,0)=0 & "
        "Kind(1346,0)=0 | Shot(1,1146,3,5,6,30,100); Shot(1,1144,3,5,6,30,100); Shot(1,1141,3,5,6,30,100); "
        "Shot(1,1149,3,5,6,30,100); Sound(spell23b); Door(1385,1); SetFlag(41,1); PutInAlcove(1183,1,266); "
        "PutInAlcove(1187,1,267)",
        "1264/1/1,1266/1/1 | Frame(1266,1,1)=1 & Frame(1264,1,1)=1 | TimedEvent(8,600,0)",
        "1344/0/0,1345/0/0,1346/0/0 | Flag(33)=0 & Hand(269) | Offering(0)[Hand(269)]; SetFlag(33,1)",
        "1344/0/0,1345/0/0,1346/0/0 | Flag(34)=0 & Hand(270) | Offering(0)[Hand(270)]; SetFlag(34,1)",
        "1344/0/0,1345/0/0,1346/0/0 | Flag(35)=0 & Hand(271) | Offering(0)[Hand(271)]; SetFlag(35,1)",
        "1344/0/0,1345/0/0,1346/0/0 |  | SwapAlcove(0)",
        "1063/0/0,1065/0/0,1067/0/0 | Frame(1063,1,0)>0 | ",
        "1063/0/0 | HandEmpty & Frame(1063,0,0)=0 | Text(156,2000)",
        "1065/0/0 | HandEmpty & Frame(1065,0,0)=0 | Text(156,2000)",
        "1067/0/0 | HandEmpty & Frame(1067,0,0)=0 | Text(156,2000)",
        "1063/0/0 | Hand(263) | Sound(button5); StateQuietly(1063,0,0,1); EmptyHand | goes on",
        "1065/0/0 | Hand(264) | Sound(button5); StateQuietly(1065,0,0,2); EmptyHand | goes on",
        "1067/0/0 | Hand(265) | Sound(button5); StateQuietly(1067,0,0,3); EmptyHand | goes on",
        "1063/0/0,1065/0/0,1067/0/0 | Frame(1063,0,0)=1 & Frame(1065,0,0)=2 & Frame(1067,0,0)=3 | "
        "Door(1067,1); Door(1065,1); Door(1063,1)"}},
      {"mapa24",
       {"1421/2/0 |  | UnlockDoor(1381,2,288,0,0)",
        "740/1/0 |  | UnlockDoor(739,1,287,-1,13)",
        "908/2/0 |  | UnlockContainer(-1,-1,8)",
        "547/0/0 |  | UnlockContainer(-1,-1,10)",
        "1469/1/0 |  | UnlockContainer(-1,-1,12)",
        "1267/2/0 |  | WallSound(1267); Hide(1267,1,0); SideKind(1267,1,0); Lever(1267,2,0); "
        "on:Show(1267,1,0); "
        "on:SideKind(1267,1,1)",
        "572/0/0 |  | Lever(572,0,0); on:WallSide(586,2,0); off:WallSide(586,2,-1)",
        "791/1/0 | Frame(791,1,0)=1 | Text(157,2000)",
        "791/1/0 |  | Lever(791,1,0); on:WallSide(587,0,0)",
        "852/0/2,852/1/2,851/0/2,807/0/2,806/0/2,805/0/2,1086/1/2,1087/1/2,1090/1/2 |  | ClickedLever",
        "1113/0/0 |  | Lever(1113,0,0); on:Shot(1,1141,3,5,6,30,100); Gate[Shown(1033,0,0)=-1]; "
        "gate:Hide(1033,0,0); gate:SideKind(1033,0,0); Sound(spell20a); Sound(scene_quake); CellKind(993,0); "
        "WallSide(993,0,0)",
        "871/0/3 | Frame(871,0,3)=2 | ",
        "871/0/3 | Hand(284) | RaiseStateQuietly(871,0,3); EmptyHand",
        "871/0/0 | Shown(871,0,1)=-1 | ",
        "871/0/0 | Hand(266) | Show(871,0,1); EmptyHand; Sound(spell8a)",
        "871/0/2 | Shown(871,0,1)!=0 & Frame(871,0,3)>1 & Frame(871,0,2)!=1 & Shown(871,2,0)!=-1 & "
        "Shown(871,3,0)!=-1 & Shown(911,3,0)!=-1 | Lever(871,0,2); WallSound(911); Sound(spell8c); "
        "SideKind(911,1,1); Show(911,1,0)",
        "871/0/2 |  | Text(151,2000)",
        "871/2/0,871/3/0,911/3/0 | Flag(37)=0 & Hand(269) | Offering(this)[Hand(269)]; SetFlag(37,1)",
        "871/2/0,871/3/0,911/3/0 | Flag(38)=0 & Hand(270) | Offering(this)[Hand(270)]; SetFlag(38,1)",
        "871/2/0,871/3/0,911/3/0 | Flag(39)=0 & Hand(271) | Offering(this)[Hand(271)]; SetFlag(39,1)",
        "871/2/0,871/3/0,911/3/0 |  | SwapAlcove(this)"}},
      {"mapa25",
       {"781/1/0 |  | UnlockContainer(-1,-1,11)", "693/3/0 |  | Lever(693,3,0); Door(733,3)",
        "740/0/0 |  | Lever(740,0,0); FlipShown(740,1,0)", "740/1/0 |  | Lever(740,1,0); FlipShown(740,0,1)",
        "740/0/1 |  | Lever(740,0,1); Hide(740,0,0); Hide(740,1,0); Hide(740,0,1); WallSide(740,2,0); "
        "WallSound(this); RefreshView"}},
      {"mapa26",
       {"939/0/1 |  | Text(158,2000)", "659/1/0 |  | UnlockContainer(-1,-1,13)",
        "817/3/0 |  | UnlockContainer(-1,-1,11)", "897/3/0 |  | UnlockContainer(-1,-1,12)",
        "821/2/0 |  | UnlockContainer(-1,-1,10)", "901/2/0 |  | UnlockContainer(-1,-1,11)"}},
  };
  for (const auto& [level, rows] : clicks) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).clickRows, rows);
  }
}

// The late levels' puzzles in the notation, as their pattern definitions spell them out.
std::string Holder(const std::string& key, int item, const std::string& followUp = "") {
  // The two bars with nothing between them are an empty condition and must be kept, since the text
  // is compared as a whole. Holder("663/3/0", 293, "Door(703,3)") gives "663/3/0 |  |
  // ItemHolder(293); on:Door(703,3)", and without a follow-up the line ends after the bracket. The
  // on: is put in front once, so followUp should be a single step.
  return key + " |  | ItemHolder(" + std::to_string(item) + ")" +
         (followUp.empty() ? "" : "; on:" + followUp);
}

// Gives the two rows of one holder in a set of three, in the order they must stand. The first is
// for an empty hand at a filled holder: the item comes out and takeOut runs. Anything else reaches
// the second, which asks after the holder's own work whether all three are filled. Turned round,
// the row without conditions would answer first and takeOut would never run. takeOut goes in as
// written and may hold several steps, while full gets one gate: in front and should be one step.
Lines SharedHolder(const std::string& key, int item, const std::string& partner1, const std::string& partner2,
                   const std::string& takeOut, const std::string& full) {
  // Turns a key into the condition that its object stands at frame 1: "1297/1/0" becomes
  // "Frame(1297,1,0)=1". It works on a copy, because the same key is still needed with its slashes
  // at the start of the row.
  auto frame = [](const std::string& k) {
    std::string args = k;
    std::replace(args.begin(), args.end(), '/', ',');
    return "Frame(" + args + ")=1";
  };
  const std::string holder = "ItemHolder(" + std::to_string(item) + ")";
  // The order of the partners shows in the text: own frame, then partner1, then partner2. The test
  // means the same in any order, but the comparison does not, so the calls below pass the partners
  // as the table has them; 1303, for example, names 1300 before 1297.
  return {key + " | HandEmpty & " + frame(key) + " | " + holder + "; " + takeOut,
          key + " |  | " + holder + "; Gate[" + frame(key) + " & " + frame(partner1) + " & " +
              frame(partner2) + "]; gate:" + full};
}

// Only the third number of TryUnlock differs between these alcoves; the two -1 before it stay the
// same, and so does object 0 in the key. LockedAlcove(856, 1, 16) gives "856/1/0 |  |
// TryUnlock(-1,-1,16); on:State(856,1,0,1); on:SideKind(856,1,1); on:Show(856,1,1)". In words, a
// successful try sets object 0 to frame 1, makes the side an alcove and shows object 1; a failed
// one does none of it.
std::string LockedAlcove(int cell, int side, int difficulty) {
  const std::string at = std::to_string(cell) + "," + std::to_string(side);
  return std::to_string(cell) + "/" + std::to_string(side) + "/0 |  | TryUnlock(-1,-1," +
         std::to_string(difficulty) + "); on:State(" + at + ",0,1); on:SideKind(" + at + ",1); on:Show(" +
         at + ",1)";
}

// Strings the parts together in the order given, without sorting or dropping repeats. It is needed
// because SharedHolder gives two lines at a time, which cannot be written inside a list of single
// lines.
Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The lists mix lines written out in full with lines built by the helpers above. A mistake in a
// helper therefore shows at each place that uses it, while a wrong number in a table shows once,
// which helps to tell the two apart. Where a piece of text is shared by several rows it is named
// first, so that rows meant to behave alike are also compared with the same words.
TEST(LevelTablesTest, WallObjectRowsOfTheThirtiethToTheThirtyFifthLevel) {
  // Shared by the three holders at 1297, 1300 and 1303. Flag 44 is set by the plates at 1050 and
  // 1210 when they open door 1130 side 2; by the fixture's twin rule, 1130 + 2 = 1132 facing back
  // is side 3, the door named here. While the plates hold it, taking an item out must not shut it,
  // and a leaf at 0 is left alone so that the step cannot open it.
  const std::string mapa31TakeOut = "Gate[Flag(44)=0 & Frame(1132,3,0)>0]; gate:Door(1132,3)";
  // The end of the rows for both levers, 822/3/1 and 824/2/1. Each asks for both frames, its own
  // included, so either lever can be the second one. Switching either off hides the alcove at 296
  // again without looking at the other. It starts in the middle of a row, so a Lever step has to
  // stand in front of it for on: and off: to refer to.
  const std::string mapa32Alcove =
      "on:Gate[Frame(824,2,1)=1 & Frame(822,3,1)=1]; gate:Show(296,0,0); gate:SideKind(296,0,1); "
      "off:Hide(296,0,0); off:SideKind(296,0,0)";
  // Follows the step that fills a socket, so the one just set is already counted. It asks for
  // frames above 0 and not for 1, 2, 3 and 4, which is enough because each socket's row accepts
  // one item and sets one frame.
  const std::string allSockets =
      "Gate[Frame(1164,1,0)>0 & Frame(1192,1,0)>0 & Frame(752,1,0)>0 & Frame(724,1,0)>0]; gate:Door(178,0)";
  // In mapa31 levers 1105, 1146 and 1107 move their own door before they turn, so that door moves
  // on every click, while the steps against the other two doors run only when the lever goes on.
  // In mapa32 the locks at 1263 and 571 each set a flag and then check both, so the keys may be
  // used in either order. The three offerings of item 92 in mapa34 match the three alcoves that
  // plate 511 or lever 510 fills with that item; the last one given moves door 575.
  const std::map<std::string, Lines> clicks = {
      {"mapa30",
       {"413/0/0 |  | UnlockDoor(413,3,297,0,0)", "947/2/0 |  | UnlockDoor(947,1,298,0,0)",
        "1133/2/0 |  | UnlockDoor(1133,1,296,0,0)", "690/0/0 |  | UnlockContainer(-1,-1,14)",
        "770/1/0 |  | UnlockContainer(-1,-1,13)", "1064/0/0 |  | Lever(1064,0,0); Door(1063,0)",
        "1104/2/0,1106/3/0 |  | ClickedLever; on:Gate[Frame(1104,2,0)=1 & Frame(1106,3,0)=1]; "
        "gate:SideKind(409,3,1); gate:Show(409,3,0); off:SideKind(409,3,0); off:Hide(409,3,0)",
        "660/0/1 |  | Lever(660,0,1); Door(454,1)", Holder("1253/1/0", 293),
        Holder("663/3/0", 293, "Door(703,3)")}},
      {"mapa31",
       Joined(
           {{"385/0/0 |  | UnlockContainer(-1,-1,14)",
             "1174/0/0 |  | Lever(1174,0,0); on:WallSide(1174,3,0); on:WallSide(1173,2,0); "
             "on:WallSound(1174); "
             "on:RefreshView; off:WallSide(1174,3,-1); off:WallSide(1173,2,-1); off:WallSound(1174)",
             "1190/0/2 |  | Door(1190,0); Gate[Frame(1190,0,2)=1]; gate:Hide(1269,1,0); "
             "gate:SideKind(1269,1,0); "
             "notgate:Show(1269,1,0); notgate:SideKind(1269,1,2)",
             "1269/1/0 |  | WallSound(1271); Hide(1271,1,0); SideKind(1271,1,0); Lever(1269,1,0); "
             "on:Show(1271,1,0); on:SideKind(1271,1,1)",
             "902/3/0 |  | Lever(902,3,0); Door(503,0)", Holder("1136/0/0", 294), Holder("625/3/0", 295),
             Holder("780/1/0", 293, "Door(780,2)"), Holder("507/0/0", 294, "Door(506,0)"),
             Holder("733/1/0", 294, "Door(733,3)"), Holder("789/3/0", 294, "Door(749,3)"),
             Holder("707/0/0", 293, "Door(706,0)")},
            SharedHolder("1297/1/0", 293, "1300/1/0", "1303/1/0", mapa31TakeOut, "Door(1132,3)"),
            SharedHolder("1300/1/0", 294, "1297/1/0", "1303/1/0", mapa31TakeOut, "Door(1132,3)"),
            SharedHolder("1303/1/0", 295, "1300/1/0", "1297/1/0", mapa31TakeOut, "Door(1132,3)"),
            {"1105/3/0 |  | Door(670,2); Lever(1105,3,0); on:Gate[Frame(872,2,0)>0]; gate:Door(872,2); "
             "gate:State(1146,1,0,0); on:Gate[Frame(1032,2,0)>0]; gate:Door(1032,2); gate:State(1107,2,0,0)",
             "1146/1/0 |  | Door(872,2); Lever(1146,1,0); on:Gate[Frame(670,2,0)>0]; gate:Door(670,2); "
             "gate:State(1105,3,0,0); on:Gate[Frame(1032,2,0)>0]; gate:Door(1032,2); gate:State(1107,2,0,0)",
             "1107/2/0 |  | Door(1032,2); Lever(1107,2,0); on:Gate[Frame(670,2,0)>0]; gate:Door(670,2); "
             "gate:State(1105,3,0,0); on:Gate[Frame(872,2,0)>0]; gate:Door(872,2); "
             "gate:State(1146,1,0,0)"}})},
      {"mapa32",
       Joined({{"744/3/0 |  | UnlockContainer(-1,-1,5)",
                "1185/3/0 |  | Hide(824,2,1); Hide(822,3,1); Lever(1185,3,0); on:Show(824,2,1); "
                "on:Show(822,3,1)",
                "822/3/1 |  | Lever(822,3,1); " + mapa32Alcove,
                "824/2/1 |  | Lever(824,2,1); " + mapa32Alcove, "369/3/0 |  | Lever(369,3,0); Door(731,0)",
                "1263/2/0 |  | TryUnlock(300,0,0); on:SetFlag(45,1); on:EmptyHand; Gate[Flag(45)=1 & "
                "Flag(46)=1]; "
                "gate:Door(627,0)",
                "571/3/0 |  | TryUnlock(301,0,0); on:SetFlag(46,1); on:EmptyHand; Gate[Flag(45)=1 & "
                "Flag(46)=1]; "
                "gate:Door(627,0)",
                "467/0/0,467/2/0,467/3/0 |  | ClickedLever; on:Gate[Frame(467,0,0)=1 & Frame(467,2,0)=1 & "
                "Frame(467,3,0)=1]; gate:FloorSwitch(1009,5,-1); off:FloorSwitch(1009,0,0)",
                Holder("1214/0/0", 293, "Door(1213,0)"), Holder("974/0/0", 295, "Door(973,0)"),
                Holder("1094/0/0", 294, "Door(1093,0)")},
               SharedHolder("684/0/0", 294, "766/2/0", "762/3/0", "FloorSwitch(764,0,0)",
                            "FloorSwitch(764,5,-1)"),
               SharedHolder("766/2/0", 295, "684/0/0", "762/3/0", "FloorSwitch(764,0,0)",
                            "FloorSwitch(764,5,-1)"),
               SharedHolder("762/3/0", 293, "684/0/0", "766/2/0", "FloorSwitch(764,0,0)",
                            "FloorSwitch(764,5,-1)")})},
      {"mapa33",
       {LockedAlcove(856, 1, 16), LockedAlcove(497, 2, 15),
        "973/2/0,983/3/0 |  | ClickedLever; on:Gate[Frame(973,2,0)=1 & Frame(983,3,0)=1]; gate:Door(979,0); "
        "off:Gate[Frame(979,0,0)>0]; gate:Door(979,0)",
        "699/0/0 |  | Lever(699,0,0); Door(299,3)"}},
      {"mapa34",
       {"510/0/0 |  | Lever(510,0,0); on:Gate[Plate(511)=1 & Flag(49)=0]; gate:SetFlag(49,1); "
        "gate:PutInAlcove(225,3,92); gate:PutInAlcove(695,0,92); gate:PutInAlcove(285,2,92); "
        "gate:SideKind(510,0,2)",
        LockedAlcove(454, 0, 14), LockedAlcove(456, 0, 14),
        "540/2/0,620/2/0,700/2/0 |  | Offering(2)[Hand(92)]; on:Gate[Shown(540,2,0)=0 & Shown(620,2,0)=0 & "
        "Shown(700,2,0)=0]; gate:Door(575,0)",
        "333/1/0 |  | Lever(333,1,0); Door(303,1)", "482/0/0 |  | Lever(482,0,0); Door(583,2)",
        "626/1/0 |  | Lever(626,1,0); Door(499,0)"}},
      {"mapa35",
       {LockedAlcove(1379, 2, 16), LockedAlcove(1418, 1, 17), LockedAlcove(1377, 3, 15),
        "738/3/0 |  | Lever(738,3,0); Door(1058,1); Teleport(1058,1)",
        "738/0/0 |  | Lever(738,0,0); Door(1138,1); Teleport(1138,1)",
        "738/2/0 |  | Lever(738,2,0); Door(1218,1); Teleport(1218,1)",
        "738/1/0 |  | Lever(738,1,0); Door(378,0)", "1131/1/0 |  | Lever(1131,1,0)",
        "650/0/0 |  | Lever(650,0,0)", "666/0/0 |  | Lever(666,0,0)", "1145/1/0 |  | Lever(1145,1,0)",
        "1164/1/0 | Hand(302) | State(1164,1,0,1); EmptyHand; " + allSockets,
        "1192/1/0 | Hand(303) | State(1192,1,0,2); EmptyHand; " + allSockets,
        "752/1/0 | Hand(304) | State(752,1,0,3); EmptyHand; " + allSockets,
        "724/1/0 | Hand(305) | State(724,1,0,4); EmptyHand; " + allSockets,
        "1164/1/0,1192/1/0,752/1/0,724/1/0 | HandIn(302,305) | Text(159,2000)",
        "1164/1/0,1192/1/0,752/1/0,724/1/0 |  | Text(160,2000)",
        "58/0/0 | Hand(91) | EmptyHand; TimedEvent(10,1000,0)"}},
  };
  for (const auto& [level, rows] : clicks) {
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).clickRows, rows);
  }
  // For these levels an empty click list is the expected content. A level without tables would
  // fail in Tables, so the check tells "nothing to click" from "level not found".
  for (const char* level : {"mapa12", "mapa27", "mapa28", "mapa29", "mapa36"})
    EXPECT_TRUE(Tables(level).clickRows.empty()) << level;
}

// Only the case of the letters is forgiven. "MaPa5" is found, but a trailing space, a name without
// its number and an empty name each give a null pointer, so callers have to test the result before
// using it, as Tables does above.
TEST(LevelTablesTest, LevelsAreFoundWhateverTheCaseOfTheirName) {
  EXPECT_NE(FindLevelTables("MaPa5"), nullptr);
  EXPECT_EQ(FindLevelTables("mapa5 "), nullptr);
  EXPECT_EQ(FindLevelTables("mapa"), nullptr);
  EXPECT_EQ(FindLevelTables(""), nullptr);
}

}  // namespace
