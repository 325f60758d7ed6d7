// Every dialogue command word run from a script line, and the script fault each meets when its
// argument is damaged.
#include <functional>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "rules/conditions.h"
#include "rules/creation_rolls.h"
#include "rules/party_gold.h"
#include "story/dialogues.h"
#include "story/script_commands.h"
#include "story_fixture.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/level_kinds.h"

namespace {

// Every backpack slot of the party taken.
void FillBackpacks() {
  for (PartyMember& m : g.party.Party) {
    // A free slot holds -1, as the dadditem and dremoveitem checks show, so item number 1 is
    // enough to make a slot count as taken.
    for (int16_t& slot : m.Backpack) slot = 1;
  }
}
// The two fields go together: HandHoldsItem is a flag with -1 for true, and HandItem is an item
// number just while that flag is set. With an empty hand HandItem holds a cursor picture instead,
// so setting one field without the other would leave the hand in a state the game does not use.
void HoldItem(int16_t item) {
  g.rules.HandHoldsItem = -1;
  g.rules.HandItem = item;
}
// Puts the party on the cell and makes it a cell of the level with nothing lying on it.
// FloorItemLast is the index of the last item, so -1 means none and the first item dropped lands
// at index 0.
void MakeFloor(int16_t cell) {
  g.engine.PartyCell = cell;
  g.shell.MapCells[cell].Exists = -1;
  g.shell.MapCells[cell].FloorItemLast = -1;
}

// The hand and every backpack full, the party on cell 100 of that kind, and the draws of a drop.
std::function<void(StoryTest&)> EverythingFullOn(int16_t kind, int16_t exists) {
  // The arguments are captured by value because the returned function runs later, when the test
  // body calls it, long after this function has returned.
  return [kind, exists](StoryTest& t) {
    HoldItem(7);
    FillBackpacks();
    MakeFloor(100);
    g.shell.MapCells[100].Kind = kind;
    // Has to follow MakeFloor, which sets Exists to -1; the case of a cell the level lacks passes
    // 0 here and would otherwise test an ordinary floor.
    g.shell.MapCells[100].Exists = exists;
    // The item's spot comes out as 2, the value placed in this entry, which is what LiesOnCell100
    // expects. Both draws pushed below must be used up by the drop, since the test body ends by
    // checking that none remain.
    g.engine.QuadrantMap[0] = 2;
    t.fake.random.Push({0.5f, 0.5f});
  };
}
// The check that goes with EverythingFullOn: item 40 is the single item on the floor, and the item
// already in the hand, 7, has not been exchanged for it.
std::function<void(StoryTest&)> LiesOnCell100() {
  return [](StoryTest&) {
    const MapCell& cell = g.shell.MapCells[100];
    // Asserted, not merely expected, because with FloorItemLast at -1 there is no entry 0 to read
    // below. A failed assertion leaves this lambda, and the test body then continues with its own
    // last check.
    ASSERT_EQ(cell.FloorItemLast, 0);
    EXPECT_EQ(cell.FloorItems[0].Item, 40);
    EXPECT_EQ(cell.FloorItems[0].Spot, 2);
    EXPECT_EQ(g.rules.HandItem, 7);
  };
}

// Each case runs its lines as section 1 followed by the line "dsetvarr 255 1"; a conditional
// command that jumps goes to section 2, which sets flag 254 instead, and a call to section 3 clears
// the stack there and sets flag 253.
bool Jumped() { return g.rules.StoryFlags[254] == 1 && g.rules.StoryFlags[255] == 0; }
// Both flags are read here and in Jumped, so a run that set neither flag, or both of them,
// satisfies neither function.
bool WentOn() { return g.rules.StoryFlags[254] == 0 && g.rules.StoryFlags[255] == 1; }

// One row of the table: setup changes the game state before the script starts, lines are the
// commands under test without header or [end], and check reads the state afterwards. Both
// functions receive the running test, which gives them the fakes and the helpers of the fixture.
struct CommandCase {
  const char* what;
  std::vector<std::string> lines;
  std::function<void(StoryTest&)> setup;
  std::function<void(StoryTest&)> check;
};
// GoogleTest finds this overload by the argument's type and uses it to print the parameter, so a
// failing case is reported by its description and not as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.what; }

class ScriptCommandsTest : public StoryTest, public ::testing::WithParamInterface<CommandCase> {
 public:
  // Sound is switched on in the constructor, before any setup runs, so a case can still switch it
  // off again, as the one for dplaysound without sound does.
  ScriptCommandsTest() { g.shell.SoundOn = -1; }
};

TEST_P(ScriptCommandsTest, DoesWhatItSays) {
  const CommandCase& c = GetParam();
  // Setup comes before StartDialogue because the commands run inside that call; state or random
  // draws supplied later would not be seen by them.
  c.setup(*this);
  std::vector<std::string> script = {"[1]"};
  script.insert(script.end(), c.lines.begin(), c.lines.end());
  // These lines close section 1 for the case and add the two sections it can go to. The flag line
  // directly follows the case's own lines, so it is reached just when none of them left the
  // section.
  script.insert(script.end(), {"dsetvarr 255 1", "[end]", "[2]", "dsetvarr 254 1", "[end]", "[3]", "ddelf",
                               "dsetvarr 253 1", "[end]"});
  Script("case", script);
  StartDialogue("case", 0);
  // Reaching [end] ends the section but not the dialogue, while a script fault ends both. This
  // line therefore tells a command that did nothing from one that was refused.
  EXPECT_TRUE(DialogueRuns());
  c.check(*this);
  // A case that pushes draws also fixes how many its command takes: a drop with two pushed draws
  // fails here if it uses just one.
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

// The fixture's party is numbered so that member 0 has face 1, member 1 face 2 and so on. Commands
// that name a character take the face, not the index: "dcolorp 3" reaches Party[2] and "ddrunkchar
// 2 30" reaches Party[1], whose DrunkTime becomes 30000 because the script gives seconds and the
// field holds milliseconds.
INSTANTIATE_TEST_SUITE_P(
    EveryWord, ScriptCommandsTest,
    ::testing::ValuesIn(std::vector<CommandCase>{
        {"dprint",
         {"dprint Welcome"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.story.DialogueText, "Welcome  "); }},
        {"dadddiary", {"dadddiary 5"}, [](StoryTest&) {}, [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"dshowimage",
         {"dshowimage first.plx", "dshowimage second.plx"},
         [](StoryTest&) {},
         [](StoryTest& t) {
           // The first picture is freed when the second replaces it.
           EXPECT_EQ(t.fake.graphics.LiveImages(), std::vector<std::string>{"second.plx"});
           // Index 1 is the second load. The script gives a bare file name, and the command puts
           // the scenes folder under AppPath in front of it.
           EXPECT_EQ(t.fake.graphics.Calls("LoadImage")[1].Text(0),
                     g.shell.AppPath + "\\data\\obr\\scenes\\second.plx");
           EXPECT_EQ(t.fake.graphics.Calls("LoadImage")[1].Int(1), 0);
         }},
        {"dshowimage none",
         {"dshowimage NONE"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.data.SceneImage, -1); }},
        {"dshowbutton",
         {"dshowbutton 2 7", "dshowbutton 0 -1"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // The order value is the place in which the command was met, counted from 1, and is
           // independent of the button's own number: button 2 comes first and gets 1, button 0
           // comes second and gets 2. A negative target is stored as it is, to be followed when
           // the answer is chosen.
           EXPECT_EQ(g.story.DialogueButtonOrder[2], 1);
           EXPECT_EQ(g.story.DialogueButtonTarget[2], 7);
           EXPECT_EQ(g.story.DialogueButtonOrder[0], 2);
           EXPECT_EQ(g.story.DialogueButtonTarget[0], -1);
         }},
        {"dhaschar found",
         {"dhaschar 3 2"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.rules.StoryFlags[254], 1); }},
        {"dhaschar missing", {"dhaschar 9 2"}, [](StoryTest&) {}, [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"dtextcolor",
         {"dtextcolor 10 20 30"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // The weights keep the three channels apart in one sum, since a channel is at most 255:
           // 10, 20 and 30 give 30020010, and two exchanged channels would give a different
           // number.
           const ColourBytes c = g.story.DialogueTextColour;
           EXPECT_EQ(c.Red + c.Green * 1000 + c.Blue * 1000000, 10 + 20000 + 30000000);
         }},
        {"dguicolor",
         {"dguicolor 255 0 128"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // The same packing as for dtextcolor, read from FrameTint, which is kept apart from the
           // text colour. The values include 0 and 255, the two ends of the accepted range.
           const ColourBytes c = g.story.FrameTint;
           EXPECT_EQ(c.Red + c.Green * 1000 + c.Blue * 1000000, 255 + 0 + 128000000);
         }},
        {"dcolorp companion",
         {"dcolorp 3"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // Face 3 belongs to index 2, who becomes the active member, gives the text the
           // companion colour and receives the speaker condition as the sole status effect.
           EXPECT_EQ(g.rules.ActiveMember, 2);
           EXPECT_EQ(g.story.DialogueTextColour.Blue, 120);
           EXPECT_EQ(g.story.DialogueTextColour.Red, 120);
           EXPECT_EQ(g.party.Party[2].StatusEffects[0], kConditionSpeaker);
           EXPECT_EQ(g.party.Party[2].StatusEffectCount, 1);
         }},
        {"dcolorp leader keeps the colour in force",
         {"dtextcolor 1 2 3", "dcolorp 1"},
         [](StoryTest&) { g.rules.ActiveMember = 3; },
         [](StoryTest&) {
           // The leader becomes active in place of member 3, but the colour set by the line before
           // stays. Its blue of 3 is neither the 120 of a companion nor the 255 that mainp sets,
           // so any change of colour would show.
           EXPECT_EQ(g.rules.ActiveMember, 0);
           EXPECT_EQ(g.story.DialogueTextColour.Blue, 3);
         }},
        {"dcolorp -1 colours the active member",
         {"dcolorp -1"},
         [](StoryTest&) { g.rules.ActiveMember = 1; },
         [](StoryTest&) {
           // With -1 no face is looked up; whoever is active speaks, here member 1, in the
           // companion colour with 120 for blue and 255 for green.
           EXPECT_EQ(g.story.DialogueTextColour.Blue, 120);
           EXPECT_EQ(g.story.DialogueTextColour.Green, 255);
           EXPECT_EQ(g.party.Party[1].StatusEffectCount, 1);
         }},
        {"dcolorp nobody",
         {"dcolorp 12"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.party.Party[0].StatusEffectCount, 0); }},
        {"mainp",
         {"dtextcolor 1 2 3", "mainp"},
         [](StoryTest&) { g.rules.ActiveMember = 2; },
         [](StoryTest&) {
           // Unlike "dcolorp 1", mainp replaces the colour in force: blue goes from 3 to 255. Both
           // make member 0 the active one, whoever was active before.
           EXPECT_EQ(g.rules.ActiveMember, 0);
           EXPECT_EQ(g.story.DialogueTextColour.Blue, 255);
           EXPECT_EQ(g.party.Party[0].StatusEffectCount, 1);
         }},
        {"dhasitem in the hand",
         {"dhasitem 40 2"},
         [](StoryTest&) { HoldItem(40); },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dhasitem worn",
         {"dhasitem 40 2"},
         [](StoryTest&) { g.party.Party[3].Ring2 = 40; },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dhasitem packed",
         {"dhasitem 40 2"},
         [](StoryTest&) { g.party.Party[2].Backpack[14] = 40; },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dhasitem nowhere", {"dhasitem 40 2"}, [](StoryTest&) {}, [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"dremoveitem from the hand first",
         {"dremoveitem 40"},
         [](StoryTest&) {
           // Two copies exist, one in the hand and one worn, so the check can tell which was taken
           // and that a single command removes just one.
           HoldItem(40);
           g.party.Party[0].Weapon = 40;
         },
         [](StoryTest&) {
           EXPECT_EQ(g.rules.HandHoldsItem, 0);
           // The emptied hand gets the normal cursor picture back, not -1 as an emptied slot does.
           EXPECT_EQ(g.rules.HandItem, g.shell.GuiImages[kGuiCursor1]);
           EXPECT_EQ(g.party.Party[0].Weapon, 40);
         }},
        {"dremoveitem worn before packed, member 0 before member 1",
         {"dremoveitem 40"},
         [](StoryTest&) {
           // Three copies, placed so that each rival shows one part of the order: the backpack of
           // the same member must lose to his boots, and so must the helm of the next member.
           g.party.Party[0].Backpack[0] = 40;
           g.party.Party[0].Boots = 40;
           g.party.Party[1].Helm = 40;
         },
         [](StoryTest&) {
           EXPECT_EQ(g.party.Party[0].Boots, -1);
           EXPECT_EQ(g.party.Party[0].Backpack[0], 40);
           EXPECT_EQ(g.party.Party[1].Helm, 40);
         }},
        {"dremoveitem from a backpack",
         {"dremoveitem 40"},
         [](StoryTest&) { g.party.Party[1].Backpack[3] = 40; },
         [](StoryTest&) { EXPECT_EQ(g.party.Party[1].Backpack[3], -1); }},
        {"dadditem into the empty hand",
         {"dadditem 40"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // The hand is the first choice, so the first backpack slot must still be -1 although it
           // was free as well.
           EXPECT_EQ(g.rules.HandHoldsItem, -1);
           EXPECT_EQ(g.rules.HandItem, 40);
           EXPECT_EQ(g.party.Party[0].Backpack[0], -1);
         }},
        {"dadditem into the first free backpack slot",
         {"dadditem 40"},
         [](StoryTest&) {
           // With the hand holding item 7, member 0 full and the first slot of member 1 taken, the
           // first free place in party order is slot 1 of member 1.
           HoldItem(7);
           for (int16_t& slot : g.party.Party[0].Backpack) slot = 1;
           g.party.Party[1].Backpack[0] = 1;
         },
         [](StoryTest&) {
           EXPECT_EQ(g.rules.HandItem, 7);
           EXPECT_EQ(g.party.Party[1].Backpack[1], 40);
         }},
        {"dadditem onto the floor when everything is full",
         {"dadditem 40"},
         [](StoryTest& t) {
           // Hand and backpacks have to be full together, because a free place in either would
           // take the item before the floor is considered. The cell's Kind is left as the fixture
           // has it.
           HoldItem(7);
           FillBackpacks();
           MakeFloor(100);
           g.engine.QuadrantMap[0] = 2;
           t.fake.random.Push({0.5f, 0.5f});
         },
         [](StoryTest&) {
           const MapCell& cell = g.shell.MapCells[100];
           ASSERT_EQ(cell.FloorItemLast, 0);
           EXPECT_EQ(cell.FloorItems[0].Item, 40);
           EXPECT_EQ(cell.FloorItems[0].Spot, 2);
         }},
        // Where the drop rules refuse the party's own cell the item lies there all the same.
        {"dadditem onto a door mark", {"dadditem 40"}, EverythingFullOn(kCellDoorMark, -1), LiesOnCell100()},
        {"dadditem onto a chasm", {"dadditem 40"}, EverythingFullOn(kCellChasm, -1), LiesOnCell100()},
        {"dadditem where there is no floor",
         {"dadditem 40"},
         EverythingFullOn(kCellNoFloor, -1),
         LiesOnCell100()},
        {"dadditem where there is no floor, other symbol",
         {"dadditem 40"},
         EverythingFullOn(kCellNoFloorOther, -1),
         LiesOnCell100()},
        {"dadditem on a cell the level lacks",
         {"dadditem 40"},
         EverythingFullOn(kCellFloor, 0),
         LiesOnCell100()},
        {"dadditem down a pit",
         {"dadditem 40"},
         [](StoryTest&) {
           // No draws are pushed here, in contrast to the floor cases: an item that falls does not
           // get a random spot on this cell.
           HoldItem(7);
           FillBackpacks();
           MakeFloor(100);
           g.shell.MapCells[100].Kind = kCellPit;
           // The first word of the label names the level below, and the check finds it as
           // TargetMap of the fallen item.
           g.shell.MapCells[100].Label = "mapa6 1233";
         },
         [](StoryTest&) {
           // FallenItemsUpper is the index of the last entry, so 0 means exactly one item is
           // waiting for the other level.
           ASSERT_EQ(g.data.FallenItemsUpper, 0);
           EXPECT_EQ(g.data.FallenItems[0].Item, 40);
           EXPECT_EQ(g.data.FallenItems[0].TargetMap, "mapa6");
           EXPECT_EQ(g.shell.MapCells[100].FloorItemLast, -1);
         }},
        {"disvarr equal",
         {"disvarr 9 3 2"},
         [](StoryTest&) { g.rules.StoryFlags[9] = 3; },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"disvarr different",
         {"disvarr 9 3 2"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"dsetvarr",
         {"dsetvarr 200 -7"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.rules.StoryFlags[200], -7); }},
        {"dhasgone hurt",
         {"dhasgone 2"},
         [](StoryTest&) { g.party.Party[2].Health = 99; },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dhasgone dead",
         {"dhasgone 2"},
         [](StoryTest&) { g.party.Party[3].Health = 0; },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dhasgone not for an empty slot",
         {"dhasgone 2"},
         [](StoryTest&) {
           // Face -1 marks a slot without a member. Its health of 0 would count as dead for a real
           // member, as the case before shows, so the face has to be looked at too.
           g.party.Party[3].Face = -1;
           g.party.Party[3].Health = g.party.Party[3].MaxHealth = 0;
         },
         [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"dheal",
         {"dheal"},
         [](StoryTest&) {
           // A health of 0 shows that dheal also brings back the dead, and to full health. Member
           // 1 carries the poison so that both effects are checked in one run.
           g.party.Party[0].Health = 0;
           PartyMember& m = g.party.Party[1];
           m.PoisonTime = 5000;
           m.PoisonStrength = 3;
           m.PoisonStart = m.PoisonLastTick = 77;
           AddCondition(1, kConditionPoisoned);
         },
         [](StoryTest& t) {
           EXPECT_EQ(g.party.Party[0].Health, 100);
           const PartyMember& m = g.party.Party[1];
           // Cured means a PoisonTime of -1 with the other poison fields at 0. The start and the
           // last tick both began at 77, so a sum of 77 would show that one of them was left.
           EXPECT_EQ(m.PoisonTime, -1);
           EXPECT_EQ(m.PoisonStrength, 0);
           EXPECT_EQ(m.PoisonStart + m.PoisonLastTick, 0);
           // The condition is stored apart from the poison fields and must be removed as well.
           EXPECT_EQ(m.StatusEffectCount, 0);
           EXPECT_EQ(t.SoundFiles(), std::vector<std::string>{"spell4a.wav"});
         }},
        {"dresurect skips empty slots",
         {"dresurect"},
         [](StoryTest&) {
           // One member for each outcome: below zero is raised to 1, a living member keeps his 50
           // and is not healed, and the empty slot stays at 0. The sound is played once for the
           // party, not once per member.
           g.party.Party[1].Health = -5;
           g.party.Party[2].Health = 50;
           g.party.Party[3].Face = -1;
           g.party.Party[3].Health = 0;
         },
         [](StoryTest& t) {
           EXPECT_EQ(g.party.Party[1].Health, 1);
           EXPECT_EQ(g.party.Party[2].Health, 50);
           EXPECT_EQ(g.party.Party[3].Health, 0);
           EXPECT_EQ(t.SoundFiles(), std::vector<std::string>{"spell5a.wav"});
         }},
        {"dgivemoney",
         {"dgivemoney 250"},
         [](StoryTest&) { g.rules.PartyGold = 100000; },
         [](StoryTest& t) {
           // The sum is far above 32767, so the purse cannot be a 16-bit number as many other
           // script values are.
           EXPECT_EQ(g.rules.PartyGold, 100250);
           EXPECT_EQ(t.SoundFiles(), std::vector<std::string>{"gui_money.wav"});
         }},
        {"dremmoney all of it",
         {"dremmoney 70 2"},
         [](StoryTest&) { g.rules.PartyGold = 70; },
         [](StoryTest&) {
           // Paying exactly what the party has is allowed: 70 of 70 leaves 0 and the script goes
           // on. With 71, in the next case, the section given last is taken instead.
           EXPECT_EQ(g.rules.PartyGold, 0);
           EXPECT_TRUE(WentOn());
         }},
        {"dremmoney too much",
         {"dremmoney 71 2"},
         [](StoryTest&) { g.rules.PartyGold = 70; },
         [](StoryTest& t) {
           // A payment that cannot be met takes nothing, not even the 70 that are there, and makes
           // no sound.
           EXPECT_EQ(g.rules.PartyGold, 70);
           EXPECT_TRUE(Jumped());
           EXPECT_TRUE(t.SoundFiles().empty());
         }},
        {"dgiveexp",
         {"dgiveexp 100"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_GT(g.party.Party[0].Experience, 0); }},
        {"dplaysound once",
         {"dplaysound bell 0"},
         [](StoryTest&) {},
         [](StoryTest& t) {
           // With 0 as last argument the sound is played but not held, so SceneSound keeps -1, its
           // value for none.
           EXPECT_EQ(t.SoundFiles(), std::vector<std::string>{"bell.wav"});
           EXPECT_EQ(g.story.SceneSound, -1);
         }},
        {"dplaysound kept, replacing the one held",
         {"dplaysound wind 1", "dplaysound rain 1"},
         [](StoryTest&) {},
         [](StoryTest& t) {
           // Just one held sound exists at a time: loading rain frees wind, as the list of live
           // sounds shows.
           EXPECT_EQ(t.fake.audio.LiveSounds(), std::vector<std::string>{"rain.wav"});
           EXPECT_EQ(t.fake.audio.Calls("LoadSound")[1].Int(1), -1);
           EXPECT_EQ(g.story.SceneSound, 1);
         }},
        {"dplaysound while sound is off",
         {"dplaysound bell 1"},
         [](StoryTest&) { g.shell.SoundOn = 0; },
         [](StoryTest& t) { EXPECT_TRUE(t.SoundFiles().empty()); }},
        {"dstopsounds",
         {"dstopsounds"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.story.DialogueStoppedSounds, -1); }},
        {"dstopdsounds",
         {"dplaysound wind 1", "dstopdsounds"},
         [](StoryTest&) {},
         [](StoryTest& t) {
           // The sound has to be held by the line before, or there would be nothing to stop;
           // afterwards SceneSound is back at -1.
           EXPECT_EQ(g.story.SceneSound, -1);
           EXPECT_EQ(t.fake.audio.Calls("StopSound").size(), 1u);
         }},
        {"dplaymusic",
         {"dplaymusic theme 1"},
         [](StoryTest& t) {
           // The fixture leaves music off, which the next case depends on, so it is switched on
           // here. The track's file must also be there under the name the command builds from
           // "theme".
           g.shell.MusicOn = -1;
           t.folder.WriteText("data\\music\\theme.mp3", "x");
         },
         [](StoryTest&) { EXPECT_EQ(g.shell.CurrentMusic, g.shell.AppPath + "\\data\\music\\theme.mp3"); }},
        {"dplaymusic while music is off",
         {"dplaymusic theme 1"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.shell.CurrentMusic, ""); }},
        {"dstopmusic at once",
         {"dstopmusic 0"},
         [](StoryTest&) {
           // No track is loaded; a name in CurrentMusic is enough to stand for one being played.
           // Argument 0 clears that name immediately, argument 1 leaves it until the fade is over.
           g.shell.MusicOn = -1;
           g.shell.CurrentMusic = "theme.mp3";
         },
         [](StoryTest&) {
           EXPECT_EQ(g.shell.CurrentMusic, "");
           EXPECT_TRUE(WentOn());
         }},
        {"dstopmusic with a fade",
         {"dstopmusic 1"},
         [](StoryTest&) {
           g.shell.MusicOn = -1;
           g.shell.CurrentMusic = "theme.mp3";
         },
         [](StoryTest&) {
           // The track plays on while it fades out.
           EXPECT_EQ(g.shell.CurrentMusic, "theme.mp3");
           EXPECT_EQ(g.shell.MusicFadeState, 2);
         }},
        {"dactivemons wakes the level's first monster",
         {"dactivemons"},
         [](StoryTest&) {
           // Two monsters are needed, as the second one must stay inactive to show that the
           // command does not wake the whole level.
           ResizeUpperList(g.level.Monsters, g.level.MonstersUpper, 2);
           for (MonsterInstance& m : g.level.Monsters) m.FrightenedTime = -1;
         },
         [](StoryTest&) {
           EXPECT_EQ(g.level.Monsters[0].Active, -1);
           EXPECT_EQ(g.level.Monsters[0].Aware, -1);
           EXPECT_EQ(g.level.Monsters[1].Active, 0);
           EXPECT_TRUE(WentOn());
         }},
        {"dactivemons on a level without monsters",
         {"dactivemons"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"djump", {"djump 2"}, [](StoryTest&) {}, [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"drnd at one half or more takes the first",
         {"drnd 2 3"},
         [](StoryTest& t) { t.fake.random.Push(0.5f); },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"drnd below one half takes the second",
         {"drnd 3 2"},
         [](StoryTest& t) { t.fake.random.Push(0.49f); },
         [](StoryTest&) { EXPECT_TRUE(Jumped()); }},
        {"dchmap",
         {"dchmap mapa2 44 1"},
         [](StoryTest&) { g.story.DialogueStoppedSounds = -1; },
         [](StoryTest&) {
           // The mark left by dstopsounds starts as -1 and is cleared by the change of map. The
           // lines after dchmap still run, so the command does not cut the section short.
           EXPECT_EQ(g.story.DialogueStoppedSounds, 0);
           EXPECT_TRUE(WentOn());
         }},
        {"drefreshcolors",
         {"drefreshcolors"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.story.KeepDialogueColours, -1); }},
        {"ddrunkchar",
         {"ddrunkchar 2 30"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.party.Party[1].DrunkTime, 30000); }},
        {"ddrunkchar nobody",
         {"ddrunkchar -1 30"},
         [](StoryTest&) { g.party.Party[3].Face = -1; },
         [](StoryTest&) { EXPECT_NE(g.party.Party[3].DrunkTime, 30000); }},
        {"ddelf",
         {"dhaschar 1 3"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // The call to section 3 leaves a record on the stack and ddelf there drops it, with its
           // line number set back to 0. Flag 253 shows that the section itself carries on after
           // that.
           EXPECT_EQ(g.story.DialogueCallDepth, 0);
           EXPECT_EQ(g.story.DialogueCallLine[0], 0);
           EXPECT_EQ(g.rules.StoryFlags[253], 1);
         }},
        {"drunscript",
         {"drunscript 7 1500 1"},
         [](StoryTest&) {},
         [](StoryTest& t) {
           // The list starts empty with an upper index of -1, so 0 means this event is the first
           // and sole entry. Its delay counts from StartTick, the fake clock's time at the
           // command.
           ASSERT_EQ(g.engine.TimedEventsUpper, 0);
           const TimedEvent& e = g.engine.TimedEvents[0];
           EXPECT_EQ(e.EventId, 7);
           EXPECT_EQ(e.Delay, 1500);
           EXPECT_EQ(e.KeepOnLevelChange, 1);
           EXPECT_EQ(e.StartTick, t.Now());
         }},
        {"dbless",
         {"dbless"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.party.Party[3].BlessTime, 3600000); }},
        {"dremovechar",
         {"dremovechar 3"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // A Face of -1 is what empties the slot; the other fields, such as the name, stay as
           // they were, so code must test the face and not the name.
           EXPECT_EQ(g.party.Party[2].Face, -1);
           EXPECT_EQ(g.party.Party[2].Name, "Member2");
         }},
        {"dlearnspells",
         {"dlearnspells"},
         [](StoryTest&) {},
         [](StoryTest&) {
           // Spell 5 serves as a sample: it becomes known, with -1 for true, at level 1.
           EXPECT_EQ(g.data.Spells[5].Known, -1);
           EXPECT_EQ(g.data.Spells[5].Level, 1);
         }},
        {"an unknown word does nothing",
         {"dfly 3 4"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_TRUE(WentOn()); }},
        {"a character key writes slot 0",
         {"str 99"},
         [](StoryTest&) {},
         [](StoryTest&) { EXPECT_EQ(g.party.Party[0].Strength, 0); }},
    }));

// A command whose argument is damaged ends the dialogue before it changes anything, and the lines
// after it never run.
class DamagedArgumentTest : public StoryTest, public ::testing::WithParamInterface<const char*> {
 public:
  DamagedArgumentTest() {
    g.shell.SoundOn = -1;
    // With this experience a gift of 2147483600, which fits 32 bits on its own, would pass the
    // limit of 2147483647 when added: the sum is 2147484600.
    g.party.Party[1].Experience = 1000;
  }
};

TEST_P(DamagedArgumentTest, IsAScriptFault) {
  // The gold is not 0 for two reasons: a loss would show, and it pushes sums past 32 bits.
  // Removing -2147483647 from 100, for instance, would give 2147483747.
  g.rules.PartyGold = 100;
  RunSection({GetParam(), "dsetvarr 1 1"});
  EXPECT_FALSE(DialogueRuns());
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  // The line after the damaged one would set this flag, so 0 means the section stopped at the
  // fault.
  EXPECT_EQ(g.rules.StoryFlags[1], 0);
  EXPECT_EQ(g.rules.PartyGold, 100);
  EXPECT_EQ(g.rules.HandHoldsItem, 0);
  // Each of these values is the one before the script ran: an empty hand, no timed events, no
  // picture requested and no sound. A damaged path is thus refused before the file is asked for.
  EXPECT_EQ(g.engine.TimedEventsUpper, -1);
  EXPECT_TRUE(fake.graphics.Calls("LoadImage").empty());
  EXPECT_TRUE(SoundFiles().empty());
}

// The arguments fall into three groups: names that contain a path, indexes just outside their
// range, such as buttons -1 and 6 or flags -1 and 256, and numbers too large for their field or
// for the sum they go into, such as 40000 for a 16-bit delay.
INSTANTIATE_TEST_SUITE_P(
    EveryWord, DamagedArgumentTest,
    ::testing::Values("dshowimage ..\\..\\secret.plx", "dshowimage obr/x.plx", "dshowbutton 6 1",
                      "dshowbutton -1 1", "dshownewchar 2", "dtextcolor 256 0 0", "dguicolor 0 -1 0",
                      "dadditem 300", "dadditem -1", "dadditem 99999", "disvarr 256 0 2", "dsetvarr -1 0",
                      "dgivemoney 3000000000", "dgivemoney 2147483647", "dremmoney -2147483647 2",
                      "dgiveexp 1e12", "dgiveexp 2147483600", "dstartshop ../shop", "dplaysound ../../x 0",
                      "dplaymusic sub\\track 0", "dchmap ..\\mapa1 10 0", "dchmap mapa1 1600 0",
                      "dchmap mapa1 10 4", "drunscript 2 40000 0", "dprint 123456789012", "face 5"));

}  // namespace

namespace {

// Gold that fits 32 bits but that the rules could not add a purse, a find or a sale to is a fault of
// the script: a new party's purses would otherwise end the game.
TEST_F(StoryTest, GoldTheRulesCannotAddToIsAScriptFault) {
  // The first gift is the largest 32-bit number; the second is one more than kMostPartyGold, so it
  // marks the exact edge from the side that is refused.
  for (const char* gift : {"dgivemoney 2147483647", "dgivemoney 2137483648"}) {
    SCOPED_TRACE(gift);
    // Starts from 0 so that the gift alone decides the outcome, with no gold already there to push
    // it over.
    g.rules.PartyGold = 0;
    RunSection({gift, "dsetvarr 1 1"});
    EXPECT_FALSE(DialogueRuns());
    EXPECT_EQ(g.rules.PartyGold, 0);
    EXPECT_EQ(g.rules.StoryFlags[1], 0);
  }
  // The limit itself is accepted. It leaves 10000000 below 2147483647 as room for what the rules
  // add later.
  RunSection({"dgivemoney 2137483647"});
  EXPECT_EQ(g.rules.PartyGold, kMostPartyGold);
  // One draw near 1 for each member, with a trader in the first slot, so the purses are rolled on
  // top of the largest amount a script can give. The roll must stay within 32 bits and not throw.
  for (int i = 0; i < kPartySize; ++i) fake.random.Push(0.99f);
  g.party.Party[0].Face = kFaceTrader;
  EXPECT_NO_THROW(RollStartingGold());
}

}  // namespace
