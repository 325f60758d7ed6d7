// Party creation: the leader's and the companions' screens, the chosen members' portraits, the frames.
#include "screens/party_creation_screens.h"

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "datafiles/screen_images.h"
#include "engine/directions.h"
#include "engine/party_place.h"
#include "engine/timed_event_queue.h"
#include "engine/view.h"
#include "engine/visible_cells.h"
#include "levels/level_change.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/creation_rolls.h"
#include "rules/live_monsters.h"
#include "screens/bitmap_text.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_parts.h"
#include "story/character_files.h"
#include "story/dialogues.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/party_member.h"
#include "world/working_folders.h"
#include "world/world.h"

namespace {

// Draws the party creation screens and carries out the three creation buttons. The frame functions
// draw the member named by g.rules.ActiveMember, and the commands change that same member, so the
// next frame shows the result. Accepting the leader hands over to a dialogue; accepting a
// companion moves on to the next slot, and accepting the one in slot 3 sets up the first level and
// starts play. The game mode tells these stages apart, so the order in which the commands change
// mode, active slot and character file matters.
bool CreatingLeader() { return g.shell.GameMode == kModeCreateLeader; }

// The companions cannot be re-rolled: a blank button covers that place.
bool RerollUsable() { return CreatingLeader(); }

// A button's hit rectangle, picture position and caption position are separate numbers, so moving
// one means changing all three. The ids are what PartyCreationCommand switches on.
constexpr std::array<ScreenButton, 3> kCreationButtons = {{
    {.id = kButtonNextCharacter,
     .hit = {490, 232, 589, 262},
     .face = ButtonFace::Small,
     .at = {489, 230},
     .glow = 0,
     .captionRow = 80,
     .caption = {489, 237},
     .tooltip = 17},
    {.id = kButtonRollAgain,
     .hit = {490, 268, 589, 298},
     .face = ButtonFace::Small,
     .at = {489, 266},
     .glow = 1,
     .captionRow = 200,
     .caption = {489, 273},
     .tooltip = 18,
     .usable = RerollUsable},
    {.id = kButtonAcceptCharacter,
     .hit = {490, 303, 589, 333},
     .face = ButtonFace::Small,
     .at = {489, 302},
     .glow = 2,
     .captionRow = 120,
     .caption = {489, 310},
     .tooltip = 19},
}};

// The portrait bars in the colour of the slot being filled.
struct SlotColour {
  uint8_t red, green, blue;
};
// Indexed by party slot, so the table needs one entry for each slot that DrawNewCharacterSheet
// lets through.
constexpr SlotColour kSlotColours[4] = {{0, 0, 200}, {200, 200, 0}, {0, 200, 0}, {200, 0, 0}};

void DrawPortraitBars(int16_t slot) {
  const SlotColour& c = kSlotColours[slot];
  const int32_t colour = Gfx().MakeColourArgb(37, c.red, c.green, c.blue);
  // The dot picture is stretched 12 times across and 76 times down to make a bar; the two stand
  // left and right of the portrait at x 500.
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], 490, 128, 12, 76, colour);
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], 574, 128, 12, 76, colour);
}

// The name strip has one row per face; the name wobbles on a one-pixel circle and shimmers.
void DrawName(int16_t face, double t) {
  // Alpha runs from 100 to 255, so the name never fades out entirely. With the sine at 0 it is
  // faint and white (blue 255); with the sine at 1 it is solid and yellow (blue 0).
  const auto alpha = RoundHalfEven<uint8_t>(std::fabs(std::sin(t)) * 155 + 100);
  const auto blue = RoundHalfEven<uint8_t>(std::fabs(std::cos(t)) * 255);
  const auto x = static_cast<float>(138 + std::sin(t));
  const auto y = static_cast<float>(58 + std::cos(t));
  // Float coordinates let the name glide between whole pixels. The strip's rows are 25 pixels
  // high, so face 4 is cut from row 100.
  Gfx().DrawImageCellF(g.shell.FaceImages[kFaceNamesImage], x, y, 1, 1, 0, static_cast<int16_t>(face * 25),
                       326, 25, Gfx().MakeColourArgb(alpha, 255, 255, blue));
}

void DrawValueLine(const char* label, int16_t labelX, int16_t value, int16_t valueX, int16_t y) {
  int16_t x = labelX;
  DrawText(label, x, y, 255, 255, 255, 255);
  // The number starts at its own column, not where the label ended, so the values line up under
  // each other.
  x = valueX;
  DrawText(std::to_string(value), x, y, 255, 255, 255, 100);
}

void DrawValues(const PartyMember& m) {
  DrawValueLine("Strength: ", 132, m.Strength, 232, 100);
  DrawValueLine("Wisdom: ", 132, m.Wisdom, 232, 117);
  DrawValueLine("Dexterity: ", 132, m.Dexterity, 232, 134);
  DrawValueLine("Fight skill: ", 282, m.Combat, 445, 100);
  DrawValueLine("Magic skill: ", 282, m.Magic, 445, 117);
  DrawValueLine("Thievery skill: ", 282, m.Thievery, 445, 134);
}

}  // namespace

void DrawNewCharacterBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiNewCharacter], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

void DrawNewCharacterButtons() {
  AnimateScreenButtons(kCreationButtons);
  DrawButtonFaces(kCreationButtons);
}

void DrawNewCharacterCaptions() { DrawButtonCaptions(kCreationButtons); }

void DrawNewCharacterSheet() {
  const int16_t slot = g.rules.ActiveMember;
  // ActiveMember indexes both the party and the bar colours, so a slot out of range draws no sheet
  // at all.
  if (slot < 0 || slot >= kPartySize) return;
  const PartyMember& m = g.party.Party[slot];
  DrawPortraitBars(slot);
  // A slot the character file has not filled yet has no face to show.
  if (m.Face >= kFirstFace && m.Face <= kLastFace) {
    Gfx().DrawImage(g.shell.FaceImages[m.Face], 500, 120, 1, 1, g.shell.NeutralTint);
    DrawName(m.Face, platform().Time->SecondsSinceMidnight());
  }
  // The values and the description are drawn even while the slot has no face.
  DrawValues(m);
  DrawWrappedText(g.story.CharacterDescription, 127, 160, 473, Gfx().MakeColourRgb(255, 255, 100));
}

void DrawCreationPortraits() {
  const int32_t green = Gfx().MakeColourRgb(100, 170, 100);
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    const int16_t face = g.party.Party[slot].Face;
    if (face >= 0 && face <= 13) {
      // The rows are 103 pixels apart: slot 2 is drawn at y 2 * 103 + 19 = 225.
      Gfx().DrawImage(g.shell.FaceImages[face], 704, static_cast<int16_t>(slot * 103 + 19), 1, 1, green);
    }
  }
}

void CreationBackgroundFrame() {
  DrawFramePictureRgb(50, 120, 50);
  DrawCreationPortraits();
}

// Drawn from back to front, so the order decides what stays visible. The early return keeps the
// captions and the sheet out of the frame in which StartNewGame switched to play.
void PartyCreationFrame() {
  DrawFramePictureRgb(50, 120, 50);
  DrawCreationPortraits();
  DrawNewCharacterBackground();
  DrawNewCharacterButtons();
  // A button may have started the game meanwhile.
  if (g.shell.GameMode == kModePlay) return;
  DrawNewCharacterCaptions();
  DrawNewCharacterSheet();
}

namespace {

// Where a new game puts the party on the first level.
constexpr int16_t kNewGameCell = 1058;

int16_t& Mode() { return g.shell.GameMode; }

CommandEnding NextCandidate() {
  // ActiveMember stays the same: the slot is reset and then filled again with another candidate.
  ResetPartyMember(g.rules.ActiveMember);
  LoadCharacterFile();
  Click();
  return CommandEnding::Common;
}

CommandEnding RerollLeader() {
  // The mode is checked here as well as in RerollUsable, so the command leaves a companion's
  // values alone however it arrives.
  if (Mode() == kModeCreateCompanions) return CommandEnding::Common;
  RollLeaderAttributes();
  Click();
  return CommandEnding::Common;
}

// The leader's character file is closed before "start2" opens the companions' (one open at a time).
void AcceptLeader() {
  Mode() = kModeCreationBackground;
  InitMemberExperience();
  // The leader gets these 3 points on being accepted; AcceptCompanion gives none.
  g.party.Party[0].SkillPoints = 3;
  AddCondition(0, kConditionSkillPoints);
  CloseCharacterScript();
  StartDialogue("start2", -1);
}

void AcceptCompanion() {
  // Called while ActiveMember still names the accepted companion; the next line moves on to the
  // following slot.
  InitMemberExperience();
  g.rules.ActiveMember += 1;
  ResetPartyMember(g.rules.ActiveMember);
  LoadCharacterFile();
}

// The character with face 8 carries a blessing that never ends.
void BlessFirstFaceEight() {
  for (int16_t m = 0; m < kPartySize; ++m) {
    if (g.party.Party[m].Face != kFaceBlessed) continue;
    AddCondition(m, kConditionBlessed);
    g.party.Party[m].BlessTime = 1;
    // Recalculated last, once the condition and its time are both set. The loop then ends, so at
    // most one member is blessed.
    RecalcMemberDerivedStats(m);
    return;
  }
}

void StartNewGame() {
  InitMemberExperience();
  RollPartyHealthAndMana();
  RollStartingGold();
  ClearTempFolder();
  BlessFirstFaceEight();
  PlacePartyAt(kNewGameCell, kNorth);
  LoadMap("mapa1", -1);
  RefreshViewLists();
  // MonstersUpper is the last index, not a count, so -1 runs the loop zero times. It is read after
  // LoadMap, which brings in the level.
  for (int16_t m = 0; m <= g.level.MonstersUpper; ++m) UpdateMonsterViewFacing(m);
  RollMonsterHealth();
  Mode() = kModePlay;
  // Creation ends with slot 3 active; play begins with the leader.
  g.rules.ActiveMember = 0;
  // The first story event comes one second into the game.
  ScheduleTimedEvent(2, 1000, 1);
  CloseCharacterScript();
}

CommandEnding AcceptCandidate() {
  Click();
  // Accepting with ActiveMember 2 fills slot 3 next; accepting with 3 starts the game.
  if (Mode() == kModeCreateLeader) {
    AcceptLeader();
  } else if (g.rules.ActiveMember < 3) {
    AcceptCompanion();
  } else {
    StartNewGame();
  }
  return CommandEnding::Common;
}

CommandEnding PartyCreationCommand(int16_t Command) {
  switch (Command) {
    case kButtonNextCharacter:
      return NextCandidate();
    case kButtonRollAgain:
      return RerollLeader();
    // Any command other than the two above counts as accepting, so a new button needs its own
    // case.
    default:
      return AcceptCandidate();
  }
}

}  // namespace

const Screen kCreationBackgroundScreen = {
    .frame = CreationBackgroundFrame,
};

// The button table here is the one DrawNewCharacterButtons draws from, so what is shown and what
// can be pressed stay in step.
const Screen kPartyCreationScreen = {
    .frame = PartyCreationFrame,
    .buttons = kCreationButtons,
    .command = PartyCreationCommand,
};
