// Character files: every key, the backpack counter, the leader's rolls, cycling through "loop",
// passing over faces already taken, and the damaged files that are refused.
#include "story/character_files.h"

#include <string>
#include <vector>

#include "core/program_end.h"
#include "story/dialogues.h"
#include "story_fixture.h"

namespace {

// Writes small character files and checks what loading them puts into the active party slot.
// OpenCharacterScript opens a numbered file and loads its first character into the slot named by
// ActiveMember; each LoadCharacterFile then reads on from where the last one stopped, and "loop"
// sends it back to the start. ActiveMember must therefore be set before opening. A damaged file
// ends in a ProgramEnd exception after one message.
class CharacterFilesTest : public StoryTest {
 public:
  // Empties the companion slots so that no face counts as taken until a test takes one; slot 0 is
  // left alone.
  CharacterFilesTest() {
    for (int16_t slot = 1; slot < kPartySize; ++slot) ResetPartyMember(slot);
  }
};

TEST_F(CharacterFilesTest, EveryKeyWritesTheActiveSlot) {
  // Key names are matched without regard to case, and lines that begin with a semicolon are
  // skipped. The keys boj, mag and zlo fill Combat, Magic and Thievery, and rych fills BaseSpeed.
  CharacterFile(2, {"; a companion", "NAME=Brom the Bold",
                    "face=12",       "rasa=1",
                    "rych=1200",     "str=15",
                    "wis=9",         "dex=13",
                    "boj=4",         "mag=2",
                    "zlo=3",         "hit=30",
                    "man=12.5",      "procdeath=5",
                    "procchaos=6",   "procnature=7",
                    "proclife=8",    "procpierc=9",
                    "procslash=10",  "procblunt=11",
                    "itmhelm=20",    "itmarmor=21",
                    "itmweapon=22",  "itmring1=23",
                    "itmring2=24",   "itmnecklade=25",
                    "itmboots=26",   "itmshield=27",
                    "itm=30",        "itm=31",
                    "itm=32",        "desc=Strong; and loud",
                    "loop"});
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  const PartyMember& m = Member(1);
  EXPECT_EQ(m.Name, "Brom the Bold");
  // The file counts faces from 1 and the member from 0, so 12 is stored as 11.
  EXPECT_EQ(m.Face, 11);
  EXPECT_EQ(m.Race, 1);
  EXPECT_EQ(m.BaseSpeed, 1200);
  // The weights of 1, 100 and 10000 keep the three values apart in one sum, so two swapped keys
  // would change it.
  EXPECT_EQ(m.Strength + m.Wisdom * 100 + m.Dexterity * 10000, 15 + 900 + 130000);
  EXPECT_EQ(m.Combat + m.Magic * 100 + m.Thievery * 10000, 4 + 200 + 30000);
  EXPECT_EQ(m.Health, 30);
  EXPECT_EQ(m.MaxHealth, 30);
  EXPECT_EQ(m.Mana, 12);  // 12.5 rounds half to even
  EXPECT_EQ(m.MaxMana, 12);
  EXPECT_EQ((std::vector<int16_t>{m.ResistDeath, m.ResistChaos, m.ResistNature, m.ResistLife, m.ResistPierce,
                                  m.ResistSlash, m.ResistBlunt}),
            (std::vector<int16_t>{5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(
      (std::vector<int16_t>{m.Helm, m.Armour, m.Weapon, m.Ring1, m.Ring2, m.Necklace, m.Boots, m.Shield}),
      (std::vector<int16_t>{20, 21, 22, 23, 24, 25, 26, 27}));
  // Each itm line fills the next free place in file order, and the first place after them holds
  // -1.
  EXPECT_EQ((std::vector<int16_t>{m.Backpack[0], m.Backpack[1], m.Backpack[2], m.Backpack[3]}),
            (std::vector<int16_t>{30, 31, 32, -1}));
  // A semicolon inside a value cuts it off there, but the blank before it stays.
  EXPECT_EQ(g.story.CharacterDescription, "Strong ");
  EXPECT_EQ(g.story.DialogueButtonCount, 0);
}

// A number key is read as an Integer: a value past the byte a saved game keeps it in, or past the
// range the load once took for a resistance, is taken as it stands.
TEST_F(CharacterFilesTest, NumberKeysTakeAnyInteger) {
  // The limits sit on the last accepted value: 32767 and -32768 are the ends of 16 bits, and a
  // base speed of 357750106 is one below the first that is refused.
  CharacterFile(2, {"face=2", "str=300", "mag=256", "zlo=-1", "procnature=32767", "proclife=-32768",
                    "rych=357750106", "desc=a", "loop"});
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  const PartyMember& m = Member(1);
  EXPECT_EQ(m.Strength, 300);
  EXPECT_EQ(m.Magic, 256);
  EXPECT_EQ(m.Thievery, -1);
  EXPECT_EQ(m.ResistNature, 32767);
  EXPECT_EQ(m.ResistLife, -32768);
  EXPECT_EQ(m.BaseSpeed, 357750106);
}

TEST_F(CharacterFilesTest, HealthOfZeroKeepsAMaximumOfOneAndANumberedDescriptionIsATableText) {
  CharacterFile(2, {"name=Wisp", "face=3", "hit=0", "desc=7", "name=Solid", "face=4", "hit=30", "desc= 8 "});
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  EXPECT_EQ(Member(1).Health, 0);
  EXPECT_EQ(Member(1).MaxHealth, 1);
  EXPECT_EQ(g.story.CharacterDescription, "text 7 ");
  ResetPartyMember(1);
  // Reads the second character of the file still open, since a desc line ends a character. The
  // blanks around its 8 do not keep it from being taken as a number.
  LoadCharacterFile();
  EXPECT_EQ(Member(1).MaxHealth, 30);
  EXPECT_EQ(g.story.CharacterDescription, "text 8 ");
}

TEST_F(CharacterFilesTest, TheNextCharacterCyclesThroughLoopAndRestartsTheBackpack) {
  CharacterFile(2, {"name=A", "face=5", "itm=1", "itm=2", "itm=3", "desc=a", "", "name=B", "face=6", "itm=4",
                    "desc=b", "LOOP"});
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  EXPECT_EQ(Member(1).Name, "A");
  ResetPartyMember(1);
  LoadCharacterFile();
  EXPECT_EQ(Member(1).Name, "B");
  // A's three items had moved the backpack counter on; B's single item lands in place 0 because
  // the counter starts again with each character.
  EXPECT_EQ(Member(1).Backpack[0], 4);
  EXPECT_EQ(Member(1).Backpack[1], -1);
  ResetPartyMember(1);
  LoadCharacterFile();
  EXPECT_EQ(Member(1).Name, "A");
}

TEST_F(CharacterFilesTest, TheLeaderIsRolledAnewEachTime) {
  CharacterFile(1, {"name=Hero", "face=1", "str=3", "wis=3", "dex=3", "desc=hero", "loop"});
  g.rules.ActiveMember = 0;
  // The draws replace the 3s of the file: 0.0 gives 4, 0.5 gives 11 and 0.999 gives 18. The second
  // load goes through "loop" to the same hero and takes the next three, where 1/14 gives 5.
  fake.random.Push({0.0f, 0.5f, 0.999f, 1.0f / 14.0f, 0.0f, 0.0f});
  OpenCharacterScript(1);
  EXPECT_EQ(Member(0).Strength, 4);
  EXPECT_EQ(Member(0).Wisdom, 11);
  EXPECT_EQ(Member(0).Dexterity, 18);
  LoadCharacterFile();
  EXPECT_EQ(Member(0).Strength, 5);
  EXPECT_EQ(Member(0).Wisdom, 4);
}

TEST_F(CharacterFilesTest, CompanionsWithAFaceTakenArePassedOver) {
  CharacterFile(
      2, {"name=A", "face=5", "desc=a", "name=B", "face=6", "desc=b", "name=C", "face=7", "desc=c", "loop"});
  MakeMember(0, 4);  // the leader comes from the other file and is not compared
  g.rules.ActiveMember = 1;
  OpenCharacterScript(2);
  EXPECT_EQ(Member(1).Name, "A");
  // Faces 4 and 5 are the file's 5 and 6, so A and B are both taken and C is the first left for
  // slot 3.
  MakeMember(1, 4);
  MakeMember(2, 5);
  g.rules.ActiveMember = 3;
  CloseCharacterScript();
  OpenCharacterScript(2);
  EXPECT_EQ(Member(3).Name, "C");
  EXPECT_EQ(Member(3).Face, 6);
}

// Refused files show the damaged-file message and end the program, never hang or crash.
TEST_F(CharacterFilesTest, DamagedFilesAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"truncated before desc", {"name=A", "face=2"}},
      {"loop without a character", {"name=A", "loop"}},
      {"every face taken", {"name=A", "face=2", "desc=a", "loop"}},
      {"face 0", {"face=0", "desc=a"}},
      {"face above 14", {"face=15", "desc=a"}},
      {"huge number", {"str=99999999999", "desc=a"}},
      {"an Integer key past 16 bits", {"face=2", "str=32768", "desc=a"}},
      // Slowed and drunk, the delay would overflow its 32 bits.
      {"a base speed whose slowest delay passes 32 bits", {"face=2", "rych=357750107", "desc=a"}},
      {"sixteen backpack items",
       {"itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "itm=1",
        "itm=1", "itm=1", "itm=1", "itm=1", "itm=1", "desc=a"}},
      {"item outside the table", {"itmweapon=300", "desc=a"}},
      {"description past the table", {"desc=100"}},
      {"a file that opens a file", {"dshownewchar=0", "desc=a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Face 1 is the file's face 2, which makes the one character of the "every face taken" case
    // unusable; passing it over at each "loop" would otherwise go on without end.
    MakeMember(1, 1);
    g.rules.ActiveMember = 2;
    CharacterFile(2, c.lines);
    CharacterFile(1, c.lines);
    // Counted before the call, so that the check afterwards proves exactly one new message for
    // each case.
    const size_t shown = fake.messages.Shown().size();
    EXPECT_THROW(OpenCharacterScript(2), ProgramEnd);
    ASSERT_EQ(fake.messages.Shown().size(), shown + 1);
    EXPECT_EQ(fake.messages.Shown().back().text, "text 0");
    // The exception leaves OpenCharacterScript early, yet the file must be closed and no button
    // left, or the next case would start from a half-read file.
    EXPECT_FALSE(g.story.CharacterFile.Open);
    EXPECT_EQ(g.story.DialogueButtonCount, 0);
  }
  // No file was written under 7, so a number without a file ends the program too.
  EXPECT_THROW(OpenCharacterScript(7), ProgramEnd);
}

}  // namespace
