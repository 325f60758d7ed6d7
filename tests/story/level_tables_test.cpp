// Every row of the levels' story tables, transcribed here by hand from the design's tables in the
// rows' plain notation, in the order they are tested. A wrong number, a missing row or a changed
// order shows as a difference.
//
// Notation: keys | conditions joined by & | steps joined by ; [| goes on]. Open hole c is
// FloorSwitch(c,5,-1) and Shut hole c FloorSwitch(c,0,0); Shot(d,c,item,kind,tag,least,most) draws
// its power from least to most, most -1 meaning the power least. Steps that follow a lever's or a
// lock's answer read on: or off:, steps under a gate gate:.
#include "story/levels/level_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines Described(const StoryRows& rows) {
  Lines lines;
  for (const StoryRow& row : rows) lines.push_back(DescribeRow(row));
  return lines;
}

const LevelTables& Tables(const std::string& level) {
  const LevelTables* t = FindLevelTables(level);
  if (t == nullptr) ADD_FAILURE() << "no tables for " << level;
  static const LevelTables none;
  return t != nullptr ? *t : none;
}

void ExpectRows(const StoryRows& rows, const Lines& expected) {
  const Lines actual = Described(rows);
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    EXPECT_EQ(i < actual.size() ? actual[i] : "(missing)", i < expected.size() ? expected[i] : "(extra)")
        << "row " << i;
  }
}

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
  for (const auto& [level, cells] : plates) EXPECT_EQ(Tables(level).plateCells, cells) << level;
  for (const char* level : {"mapa1", "mapa2", "mapa3", "mapa4", "mapa7", "mapa8", "mapa9", "mapa10", "mapa11",
                            "mapa12", "mapa13", "mapa14"})
    EXPECT_TRUE(Tables(level).plateCells.empty()) << level;
}

TEST(LevelTablesTest, PlatePressRows) {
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
    SCOPED_TRACE(level);
    ExpectRows(Tables(level).pressRows, rows);
  }
}

TEST(LevelTablesTest, PlateReleaseRows) {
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

TEST(LevelTablesTest, CellEntryRowsOfTheFirstFourteenLevels) {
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

TEST(LevelTablesTest, WallObjectRowsOfTheFirstEightLevels) {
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

TEST(LevelTablesTest, LevelsAreFoundWhateverTheCaseOfTheirName) {
  EXPECT_NE(FindLevelTables("MaPa5"), nullptr);
  EXPECT_EQ(FindLevelTables("mapa5 "), nullptr);
  EXPECT_EQ(FindLevelTables("mapa"), nullptr);
  EXPECT_EQ(FindLevelTables(""), nullptr);
}

}  // namespace
