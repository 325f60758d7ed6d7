// The dialogue commands and character-file keys, one handler per word.
#include "story/script_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "core/byte_text.h"
#include "core/files.h"
#include "engine/sound_effects.h"
#include "engine/timed_event_queue.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/item_bonuses.h"
#include "rules/member_ranges.h"
#include "rules/monster_tick.h"
#include "rules/party_gold.h"
#include "story/dialogues.h"
#include "story/script_values.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/music.h"
#include "world/requests.h"
#include "world/transition_kinds.h"
#include "world/world.h"

namespace {

// Looks a word up in tables of handlers and applies it to the global game state. Dialogue commands
// are tried first, then the character-file keys for numbers, equipment and the rest; a word found
// in none of them does nothing. The handlers share one set of arguments, and a branching one only
// records its target through Jump, which the caller acts on afterwards. A bad value throws
// ScriptFault, and changes made by earlier lines stay.
struct Command {
  const std::string& A1;
  int16_t A2;
  int16_t A3;
};

using Handler = void (*)(const Command&);

// Bounds the target of a level change: cells 0 to 1599 are accepted.
constexpr int kMapCells = 1600;

// Halves round to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. Text without a leading
// number gives 0.
int16_t Number(const std::string& text) { return ScriptNumber<int16_t>(text); }

// A value such as 256 or -1 is a fault; a bare cast would wrap it to another colour.
uint8_t ColourByte(int64_t value) {
  return CheckedScriptValue<uint8_t>(value, 0, 255, "colour out of range");
}

// Returns a reference, so one range check serves both the reading in disvarr and the writing in
// dsetvarr.
int16_t& Flag(int64_t number) {
  return g.rules.StoryFlags[CheckedScriptValue<size_t>(number, 0, 255, "story flag out of range")];
}

// An item the game's table holds; -1 (nothing) only where the caller allows it.
int16_t ItemNumber(const std::string& text, bool noneAllowed) {
  // With a table of 100 items, 0 to 99 pass; with an empty table the upper bound is -1 and no item
  // does.
  const int16_t item = Number(text);
  if (noneAllowed && item == -1) return item;
  return CheckedScriptValue<int16_t>(item, 0, static_cast<int64_t>(g.data.Items.size()) - 1, "no such item");
}

// File names that scripts give go under the game's own folders only.
const std::string& PlainName(const std::string& name) {
  if (!IsPlainName(name)) throw ScriptFault("not a plain file name");
  return name;
}

// ExecuteScriptCommand resets the target to -1 before each command, so a value found afterwards
// belongs to the command just run.
void Jump(int16_t target) { g.story.DialogueJumpTarget = target; }

// The switch holds -1 for on, so it is compared with that value and not merely tested for
// non-zero.
bool SoundOn() { return g.shell.SoundOn == -1; }

// Slots 1 to 3 speak in their own colours; slot 0 in white where a colour is asked for.
ColourBytes SpeakerColour(int16_t slot) {
  static constexpr ColourBytes kColours[4] = {
      {255, 255, 255}, {255, 255, 120}, {120, 255, 120}, {255, 120, 120}};
  // The index is not checked here; a caller must pass a slot from 0 to 3.
  return kColours[slot];
}

void MarkSpeaker(int16_t slot) { AddCondition(slot, kConditionSpeaker); }

// The equipment slots in the order the story searches them, before the backpack.
std::array<int16_t*, 8> WornSlots(PartyMember& m) {
  // Gives pointers into the member, so that RemoveOneItem can empty the very slot it finds. They
  // are valid only as long as the member is.
  return {&m.Boots, &m.Armour, &m.Helm, &m.Necklace, &m.Ring1, &m.Ring2, &m.Shield, &m.Weapon};
}

// HandItem counts only while HandHoldsItem is -1, so both are tested.
bool HandHolds(int16_t item) { return g.rules.HandHoldsItem == -1 && g.rules.HandItem == item; }

bool MemberHas(PartyMember& m, int16_t item) {
  for (const int16_t* slot : WornSlots(m)) {
    if (*slot == item) return true;
  }
  return std::find(std::begin(m.Backpack), std::end(m.Backpack), item) != std::end(m.Backpack);
}

// Takes one Item from the hand, else from the first member and slot that hold it.
void RemoveOneItem(int16_t item) {
  if (HandHolds(item)) {
    EmptyHand();
    return;
  }
  for (int16_t member = 0; member < kPartySize; ++member) {
    PartyMember& m = g.party.Party[member];
    for (int16_t* worn : WornSlots(m)) {
      if (*worn != item) continue;
      // The order matters: the bonus call comes first, then the slot is emptied, and only then are
      // the derived values worked out, so that they are based on a member without the item.
      ApplyItemBonus(item, 0, member);
      *worn = -1;
      RecalcMemberDerivedStats(member);
      return;
    }
    // A backpack slot is just emptied; only worn items go through the bonus call and the
    // recalculation.
    for (int16_t& slot : m.Backpack) {
      if (slot == item) {
        slot = -1;
        // Stopping at the first match leaves further copies alone: of two equal items, one stays.
        return;
      }
    }
  }
}

// The hand first, then the backpacks, then the party's floor, as a story gift is, so it is never
// lost.
void AddItem(int16_t item) {
  RulesState& r = g.rules;
  if (r.HandHoldsItem != -1) {
    r.HandHoldsItem = -1;
    r.HandItem = item;
    return;
  }
  // A result of 0 is taken to mean that no backpack took the item, and the floor is the last
  // resort.
  if (StowInPartyBackpacks(0, item) == 0) PutDownOnPartyCell(item);
}

void Heal() {
  for (int16_t member = 0; member < kPartySize; ++member) {
    PartyMember& m = g.party.Party[member];
    // Health is only ever raised here, so a value above the maximum is kept.
    if (m.Health < m.MaxHealth) m.Health = m.MaxHealth;
    // A PoisonTime of -1 means not poisoned, so 0 still counts as poisoned. The four fields and
    // the condition are cleared together to keep them in agreement.
    if (m.PoisonTime >= 0) {
      m.PoisonTime = -1;
      m.PoisonLastTick = 0;
      m.PoisonStart = 0;
      m.PoisonStrength = 0;
      RemoveCondition(member, kConditionPoisoned);
    }
  }
  PlaySound("spell4a", 0);
}

// Empty slots (face -1) stay empty.
void Resurrect() {
  for (PartyMember& m : g.party.Party) {
    // The revived member gets 1 health, not the maximum; a script that wants full health needs
    // dheal as well.
    if (m.Face != kFaceNone && !IsAlive(m)) m.Health = 1;
  }
  PlaySound("spell5a", 0);
}

// Nobody's share can be more than the amount, so a total that fits for everyone fits whatever the
// shares come to.
void GiveScriptExperience(int32_t amount) {
  // The whole party is checked before anyone gains anything, so a refusal leaves all totals as
  // they were. The sum is made in 64 bits, because 2147483600 + 100 would overflow 32.
  for (const PartyMember& m : g.party.Party) {
    CheckedScriptValue<int32_t>(int64_t{m.Experience} + amount, INT32_MIN, INT32_MAX,
                                "experience out of range");
  }
  GiveExperience(0, amount, 0);
}

void ChangeGold(int64_t amount) {
  // Gold the rules could not add to would end the game at the next sale, find or new party.
  g.rules.PartyGold = CheckedScriptValue<int32_t>(int64_t{g.rules.PartyGold} + amount, -kMostPartyGold,
                                                  kMostPartyGold, "gold out of range");
  PlaySound("gui_money", 0);
}

// A sound held by the scene is stopped and freed before another takes its place.
void PlaySceneSound(const std::string& name, int16_t keep) {
  if (keep == 0) {
    PlaySound(name, 0);
    return;
  }
  AudioDevice& audio = *platform().Audio;
  // A negative handle means that no scene sound is held. Stopping comes before freeing, because
  // the handle must not be used once it is freed.
  if (g.story.SceneSound >= 0) {
    audio.StopSound(g.story.SceneSound);
    audio.FreeSound(g.story.SceneSound);
  }
  // The handle is kept so that the next held sound or dstopdsounds can stop this one.
  g.story.SceneSound = audio.LoadSound(g.shell.AppPath + "\\data\\sound\\" + name + ".wav", -1, -1, -1);
}

void ShowSceneImage(const std::string& name) {
  // The word "none", in upper or lower case, returns before anything is freed, so a picture
  // already loaded stays.
  if (AsciiLower(name) == "none") return;
  // The name is checked before the old picture is freed, so a refused name does not cost the scene
  // its picture.
  PlainName(name);
  FreeSceneImage();
  g.data.SceneImage = platform().Graphics->LoadImage(g.shell.AppPath + "\\data\\obr\\scenes\\" + name, 0);
}

void ShowNewCharacter(int16_t k) {
  CheckedScriptValue<int16_t>(k, 0, 1, "no such creation screen");
  // The next slot becomes active: 0 moves to 1 and 2 to 3. From 3 the sum is 4, which is refused
  // before the mode changes or a script is opened.
  if (k == 1)
    g.rules.ActiveMember = CheckedScriptValue<int16_t>(g.rules.ActiveMember + 1, 1, 3, "party full");
  g.shell.GameMode = k == 0 ? kModeCreateLeader : kModeCreateCompanions;
  OpenCharacterScript(static_cast<int16_t>(k + 1));
}

// With a face given, the speaker is the party member who has it, and a face nobody has changes
// nothing. With -1 the speaker is the active member, whose slot is checked first because it
// indexes the colour table.
void ColourBySpeaker(int16_t face) {
  RulesState& r = g.rules;
  if (face != -1) {
    const int16_t slot = FindPartyMember(face);
    if (slot < 0) return;
    // The leader keeps the colour in force: a script colours the leader with "dtextcolor".
    if (slot > 0) g.story.DialogueTextColour = SpeakerColour(slot);
    r.ActiveMember = slot;
    MarkSpeaker(slot);
    return;
  }
  const int16_t slot = CheckedScriptValue<int16_t>(r.ActiveMember, 0, 3, "no such member");
  g.story.DialogueTextColour = SpeakerColour(slot);
  MarkSpeaker(slot);
}

void ChangeLevel(const Command& c) {
  g.story.DialogueStoppedSounds = 0;
  const int16_t cell = CheckedScriptValue<int16_t>(c.A2, 0, kMapCells - 1, "cell off the grid");
  const int16_t facing = CheckedScriptValue<int16_t>(c.A3, 0, 3, "no such facing");
  // This only starts the fade; the level change itself is the action set to follow it. PlainName
  // runs while the argument is being built, so a bad name throws before any transition starts.
  StartScreenTransition({.Kind = kTransitionFadeOut,
                         .AfterAction = kAfterChangeLevel,
                         .Text = PlainName(c.A1),
                         .TargetCell = cell,
                         .Facing = facing,
                         .Alpha = 255});
}

// The table is built on the first call and kept. Its keys are views of string literals, which last
// as long as the program; a key viewing a temporary string would be left dangling.
const std::map<std::string_view, Handler>& DialogueCommands() {
  static const std::map<std::string_view, Handler> kCommands = {
      {"dprint", [](const Command& c) { g.story.DialogueText = c.A1 + " "; }},
      {"dadddiary", [](const Command& c) { AddDiaryEntry(c.A1 + " "); }},
      {"dshowimage", [](const Command& c) { ShowSceneImage(c.A1); }},
      {"dshowbutton",
       [](const Command& c) {
         const size_t n = CheckedScriptValue<size_t>(Number(c.A1), 0, kDialogueAnswers - 1, "no such answer");
         // RunLine has already counted this button, so the first one shown gets order 1, and 0
         // stays the mark of an answer that was not given.
         g.story.DialogueButtonOrder[n] = g.story.DialogueButtonCount;
         g.story.DialogueButtonTarget[n] = c.A2;
       }},
      {"dshownewchar", [](const Command& c) { ShowNewCharacter(Number(c.A1)); }},
      {"dhaschar",
       [](const Command& c) {
         if (FindPartyMember(Number(c.A1)) >= 0) Jump(c.A2);
       }},
      {"dtextcolor",
       [](const Command& c) {
         // The three bytes are all checked before the assignment, so one bad part keeps the old
         // colour whole.
         g.story.DialogueTextColour = {ColourByte(Number(c.A1)), ColourByte(c.A2), ColourByte(c.A3)};
       }},
      {"dguicolor",
       [](const Command& c) {
         g.story.FrameTint = {ColourByte(Number(c.A1)), ColourByte(c.A2), ColourByte(c.A3)};
       }},
      {"dcolorp", [](const Command& c) { ColourBySpeaker(Number(c.A1)); }},
      {"mainp",
       [](const Command&) {
         // Unlike dcolorp with the leader's face, this also sets the text back to white.
         g.rules.ActiveMember = 0;
         g.story.DialogueTextColour = SpeakerColour(0);
         MarkSpeaker(0);
       }},
      {"dhasitem",
       [](const Command& c) {
         const int16_t item = Number(c.A1);
         bool has = HandHolds(item);
         for (PartyMember& m : g.party.Party) has = has || MemberHas(m, item);
         if (has) Jump(c.A2);
       }},
      {"dremoveitem", [](const Command& c) { RemoveOneItem(Number(c.A1)); }},
      {"dadditem", [](const Command& c) { AddItem(ItemNumber(c.A1, false)); }},
      {"disvarr",
       [](const Command& c) {
         // The arguments are flag, value and target: "disvarr 7 1 20" jumps to section 20 when
         // flag 7 holds 1.
         if (Flag(Number(c.A1)) == c.A2) Jump(c.A3);
       }},
      {"dsetvarr", [](const Command& c) { Flag(Number(c.A1)) = c.A2; }},
      {"dhasgone",
       [](const Command& c) {
         for (const PartyMember& m : g.party.Party) {
           // Anyone below the maximum is enough, so a member with 9 of 10 health already causes
           // the jump.
           if (m.Health < m.MaxHealth) {
             Jump(Number(c.A1));
             return;
           }
         }
       }},
      {"dheal", [](const Command&) { Heal(); }},
      {"dresurect", [](const Command&) { Resurrect(); }},
      {"dgivemoney", [](const Command& c) { ChangeGold(ScriptNumber<int32_t>(c.A1)); }},
      {"dremmoney",
       [](const Command& c) {
         const int32_t amount = ScriptNumber<int32_t>(c.A1);
         // An amount equal to the party's gold is paid and leaves 0. Only a larger one jumps, and
         // then nothing is taken.
         if (amount > g.rules.PartyGold) {
           Jump(c.A2);
         } else {
           // The amount is widened before it is negated, because -2147483648 has no positive
           // counterpart in 32 bits.
           ChangeGold(-int64_t{amount});
         }
       }},
      {"dgiveexp", [](const Command& c) { GiveScriptExperience(ScriptNumber<int32_t>(c.A1)); }},
      {"dstartshop",
       [](const Command& c) {
         OpenShop(PlainName(c.A1));
         g.story.SceneOverPlay = -1;
       }},
      {"dplaysound",
       [](const Command& c) {
         // The name is checked even with the sound off, so a damaged script fails alike under
         // either setting.
         PlainName(c.A1);
         if (SoundOn()) PlaySceneSound(c.A1, c.A2);
       }},
      {"dstopsounds",
       [](const Command&) {
         if (!SoundOn()) return;
         StopAmbientSounds();
         g.story.DialogueStoppedSounds = -1;
       }},
      {"dstopdsounds",
       [](const Command&) {
         if (!SoundOn()) return;
         if (g.story.SceneSound >= 0) platform().Audio->StopSound(g.story.SceneSound);
         g.story.SceneSound = -1;
       }},
      {"dplaymusic",
       [](const Command& c) {
         PlainName(c.A1);
         if (g.shell.MusicOn == -1) {
           // Any non-zero number becomes -1, the form in which flags are handed on here, so a
           // script may write 1.
           PlayMusic(g.shell.AppPath + "\\data\\music\\" + c.A1 + ".mp3", c.A2 != 0 ? -1 : 0);
         }
       }},
      {"dstopmusic", [](const Command& c) { StopMusic(ScriptNumber<int32_t>(c.A1) != 0 ? -1 : 0); }},
      {"djump", [](const Command& c) { Jump(Number(c.A1)); }},
      {"drnd", [](const Command& c) { Jump(platform().Rng->Rnd() >= 0.5f ? Number(c.A1) : c.A2); }},
      {"dchmap", ChangeLevel},
      {"drefreshcolors", [](const Command&) { g.story.KeepDialogueColours = -1; }},
      {"dactivemons",
       [](const Command&) {
         if (g.level.MonstersUpper != -1) ActivateMonster(0);
       }},
      {"ddrunkchar",
       [](const Command& c) {
         // Face -1 marks an empty slot, which nobody is.
         const int16_t face = Number(c.A1);
         const int16_t member = face < 0 ? int16_t{-1} : FindPartyMember(face);
         if (member >= 0) MakeMemberDrunk(member, c.A2);
       }},
      {"ddelf",
       [](const Command&) {
         // Forgets all pending returns; a return tried afterwards finds no recorded call and is a
         // fault.
         g.story.DialogueCallSection.fill(0);
         g.story.DialogueCallLine.fill(0);
         g.story.DialogueCallDepth = 0;
       }},
      {"drunscript", [](const Command& c) { ScheduleTimedEvent(Number(c.A1), c.A2, c.A3); }},
      {"dbless",
       [](const Command&) {
         for (int16_t m = 0; m < kPartySize; ++m) BlessMember(m, 3600);
       }},
      {"dremovechar",
       [](const Command& c) {
         const int16_t member = FindPartyMember(Number(c.A1));
         // Only the face is cleared, which is what marks a slot as empty; the member's other
         // fields keep their values.
         if (member >= 0) g.party.Party[member].Face = kFaceNone;
       }},
      {"dlearnspells", [](const Command&) { LearnAllSpells(); }},
  };
  return kCommands;
}

// Character-file keys write the member in slot A2.
PartyMember& Slot(const Command& c) {
  return g.party.Party[CheckedScriptValue<size_t>(c.A2, 0, kPartySize - 1, "no such party slot")];
}

using NumberField = int16_t PartyMember::*;

// RunCharacterKey writes straight through these member pointers, so a field listed here must be an
// int16_t. A key that needs its own range check or sets several fields belongs in
// OtherCharacterKeys.
const std::map<std::string_view, NumberField>& NumberKeys() {
  static const std::map<std::string_view, NumberField> kKeys = {
      {"rasa", &PartyMember::Race},
      {"str", &PartyMember::Strength},
      {"wis", &PartyMember::Wisdom},
      {"dex", &PartyMember::Dexterity},
      {"boj", &PartyMember::Combat},
      {"mag", &PartyMember::Magic},
      {"zlo", &PartyMember::Thievery},
      {"procdeath", &PartyMember::ResistDeath},
      {"procchaos", &PartyMember::ResistChaos},
      {"procnature", &PartyMember::ResistNature},
      {"proclife", &PartyMember::ResistLife},
      {"procpierc", &PartyMember::ResistPierce},
      {"procslash", &PartyMember::ResistSlash},
      {"procblunt", &PartyMember::ResistBlunt},
  };
  return kKeys;
}

// These are kept apart from the plain numbers because their values must name an existing item, or
// be -1 for an empty slot.
const std::map<std::string_view, NumberField>& EquipmentKeys() {
  static const std::map<std::string_view, NumberField> kKeys = {
      {"itmhelm", &PartyMember::Helm},     {"itmarmor", &PartyMember::Armour},
      {"itmweapon", &PartyMember::Weapon}, {"itmring1", &PartyMember::Ring1},
      {"itmring2", &PartyMember::Ring2},   {"itmnecklade", &PartyMember::Necklace},
      {"itmboots", &PartyMember::Boots},   {"itmshield", &PartyMember::Shield},
  };
  return kKeys;
}

const std::map<std::string_view, Handler>& OtherCharacterKeys() {
  static const std::map<std::string_view, Handler> kKeys = {
      {"name", [](const Command& c) { Slot(c).Name = c.A1; }},
      {"face",
       [](const Command& c) {
         // The file counts faces one higher than the game does, so 5 in the file is stored as 4
         // and then checked.
         Slot(c).Face = CheckedScriptValue<int16_t>(Number(c.A1) - 1, kFirstFace, kLastFace, "no such face");
       }},
      {"rych",
       [](const Command& c) {
         // In effect only the upper end is limited, since any 32-bit number meets the lower one.
         Slot(c).BaseSpeed = CheckedScriptValue<int32_t>(ScriptNumber<int32_t>(c.A1), INT32_MIN,
                                                         kSlowestBaseSpeed, "a value past its range");
       }},
      {"hit",
       [](const Command& c) {
         PartyMember& m = Slot(c);
         m.Health = m.MaxHealth = Number(c.A1);
         // Health keeps its 0 while the maximum becomes 1, so "hit 0" gives a member with 0 of 1.
         if (m.MaxHealth == 0) m.MaxHealth = 1;
       }},
      {"man",
       [](const Command& c) {
         PartyMember& m = Slot(c);
         m.Mana = m.MaxMana = Number(c.A1);
       }},
      {"itm",
       [](const Command& c) {
         PartyMember& m = Slot(c);
         const int16_t item = ItemNumber(c.A1, true);
         // DialogueButtonCount doubles as the index of the next backpack slot, so it must be 0
         // before a character's first item is read. An item of -1 uses up a slot too, and a full
         // backpack throws before the count rises.
         int16_t& k = g.story.DialogueButtonCount;
         m.Backpack[CheckedScriptValue<size_t>(k, 0, kBackpackSlots - 1, "backpack full")] = item;
         ++k;
       }},
      {"desc",
       [](const Command& c) {
         // A bare number is replaced by its text from the string table; other text is taken as
         // written.
         g.story.CharacterDescription = (IsNumberText(c.A1) ? ScriptTableText(c.A1) : c.A1) + " ";
       }},
  };
  return kKeys;
}

void RunCharacterKey(const std::string& key, const Command& c) {
  if (const auto found = NumberKeys().find(key); found != NumberKeys().end()) {
    Slot(c).*(found->second) = Number(c.A1);
  } else if (const auto worn = EquipmentKeys().find(key); worn != EquipmentKeys().end()) {
    Slot(c).*(worn->second) = ItemNumber(c.A1, true);
  } else if (const auto other = OtherCharacterKeys().find(key); other != OtherCharacterKeys().end()) {
    other->second(c);
  }
}

}  // namespace

void ExecuteScriptCommand(const std::string& Command, const std::string& A1, int16_t A2, int16_t A3) {
  g.story.DialogueJumpTarget = -1;
  // The leading colons are needed because the parameter named Command hides the struct. c refers
  // to A1 and does not copy it, so it must not be kept beyond this call.
  const ::Command c{A1, A2, A3};
  if (const auto found = DialogueCommands().find(Command); found != DialogueCommands().end()) {
    found->second(c);
    return;
  }
  RunCharacterKey(Command, c);
}
