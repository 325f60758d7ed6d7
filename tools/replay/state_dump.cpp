// Writing the end-state dump.
#include <string>
#include <utility>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/numeric.h"
#include "datafiles/shops.h"
#include "platform/platform.h"
#include "saves/save_list.h"
#include "state_dump.h"
#include "world/game_modes.h"
#include "world/world.h"

namespace {

// The story flags that are set, and the timed events with the time each has run so far.
void WriteStory(std::ostream& out) {
  out << "StoryFlags";
  // Only flags other than zero are printed, as index=value: flag 7 holding -1 appears as 7=-1.
  for (size_t i = 0; i < g.rules.StoryFlags.size(); ++i) {
    if (g.rules.StoryFlags[i] != 0) out << " " << i << "=" << g.rules.StoryFlags[i];
  }
  out << "\n";
  // Read once, so the elapsed times of all events are measured against the same moment.
  const int32_t now = platform().Time->GetTickCount();
  // The upper field is the last valid index, not a count: -1 prints 0 and skips the loop, while 2
  // prints 3 and visits events 0 to 2.
  out << "TimedEvents " << g.engine.TimedEventsUpper + 1 << "\n";
  for (int16_t i = 0; i <= g.engine.TimedEventsUpper; ++i) {
    const TimedEvent& e = g.engine.TimedEvents[static_cast<size_t>(i)];
    out << "TimedEvent" << i << " Id " << e.EventId << " Delay " << e.Delay << " Elapsed "
        << TickDiff(now, e.StartTick) << " Keep " << e.KeepOnLevelChange << "\n";
  }
}

// The shop visited last, nothing before one opens: its stock as the open shop holds it or as its
// closing saved it, and the backpacks that it trades with.
void WriteShop(std::ostream& out) {
  const DataState& d = g.data;
  if (d.ShopName.empty()) return;
  // Starts from the values in memory, which are current only while the shop is open; in another
  // game mode the file read below replaces them.
  ShopValues shop{"", d.ShopMarkup, d.ShopAlertness, d.ShopStock};
  if (g.shell.GameMode != kModeShop) {
    auto bytes =
        ReadWholeFile(GamePath(g.shell.AppPath + "\\data\\temp\\" + d.ShopName + ".tmp"), kShopFileCap);
    // Without a file to read, the dump says so and leaves out the stock and the backpacks, rather
    // than printing values from memory that may be stale.
    if (!bytes) {
      out << "Shop " << d.ShopName << " not saved\n";
      return;
    }
    BinaryReader in(std::move(*bytes));
    shop = ReadShopStateFile(in, d.ShopName, d.Items.size());
  }
  out << "Shop " << d.ShopName << " Markup " << shop.Markup << " Alertness " << shop.Alertness << " Stock";
  // Each entry is the item number, an x and the count, so two of item 54 print as 54x2.
  for (const ShopStockEntry& entry : shop.Stock) out << " " << entry.Item << "x" << entry.Count;
  out << "\n";
  for (size_t m = 0; m < g.party.Party.size(); ++m) {
    out << "Backpack" << m;
    for (const int16_t item : g.party.Party[m].Backpack) {
      // Empty slots are negative and skipped, so a backpack of 172, -1, 184 prints as 172 184 and
      // the slot positions are not shown.
      if (item >= 0) out << " " << item;
    }
    out << "\n";
  }
}

}  // namespace

// Fields go out in a fixed order: single values first, then the members, the story, the shop and
// the monsters. Counts stand before their lists and entries carry their index, so a difference
// between two dumps can be traced to one entry.
void WriteStateDump(std::ostream& out) {
  out << "GameMode " << g.shell.GameMode << "\n";
  out << "GameRunning " << g.shell.GameRunning << "\n";
  out << "Level " << g.data.CurrentMapName << "\n";
  out << "PartyPosX " << g.engine.PartyPosX << "\n";
  out << "PartyPosY " << g.engine.PartyPosY << "\n";
  out << "PartyCell " << g.engine.PartyCell << "\n";
  out << "PartyFacing " << g.engine.PartyFacing << "\n";
  out << "Notice " << g.covers.NoticeShown << " \"" << g.covers.NoticeText << "\"\n";
  out << "Paused " << g.shell.Paused << "\n";
  // The conversion to int makes the kind print as a number; a character-sized type would go out as
  // a character.
  out << "Transition " << g.covers.TransitionActive << " Kind " << int{g.covers.TransitionKind} << "\n";
  out << "Dialogue \"" << g.story.CurrentDialogue << "\"\n";
  out << "ActiveMember " << g.rules.ActiveMember << "\n";
  out << "Gold " << g.rules.PartyGold << "\n";
  out << "Hand " << g.rules.HandHoldsItem << " Item " << g.rules.HandItem << "\n";
  out << "Volume " << g.shell.Volume << "\n";
  out << "MusVolume " << g.shell.MusVolume << "\n";
  // The track without the program folder, so dumps of different folders compare equal.
  const std::string& music = g.shell.CurrentMusic;
  // If the name has no backslash, find_last_of gives npos, and adding 1 wraps to 0, so the whole
  // name is printed.
  out << "Music " << music.substr(music.find_last_of('\\') + 1) << "\n";
  for (size_t m = 0; m < g.party.Party.size(); ++m) {
    const PartyMember& p = g.party.Party[m];
    out << "Member" << m << " Face " << p.Face << " Health " << p.Health << " MaxHealth " << p.MaxHealth
        << " Mana " << p.Mana << " Experience " << p.Experience << " Conditions";
    // Only the first StatusEffectCount entries are printed, not the whole array.
    for (int i = 0; i < p.StatusEffectCount; ++i) out << " " << p.StatusEffects[i];
    out << "\n";
  }
  WriteStory(out);
  WriteShop(out);
  const LevelLists& r = g.level;
  out << "Monsters " << r.MonstersUpper + 1 << "\n";
  for (int16_t i = 0; i <= r.MonstersUpper; ++i) {
    const MonsterInstance& monster = r.Monsters[static_cast<size_t>(i)];
    out << "Monster" << i << " Type " << monster.Type << " Cell " << monster.Cell << " Health "
        << monster.Health << " MaxHealth " << monster.MaxHealth << "\n";
  }
}

void WriteSaveListDump(std::ostream& out) {
  // A full copy, because ListSaveGames fills the list in g.saves itself. The entries must be
  // printed before the copy is put back at the end.
  const SaveState kept = g.saves;
  ListSaveGames();
  out << "Saves " << g.saves.SaveListUpper + 1 << "\n";
  for (int16_t i = 0; i <= g.saves.SaveListUpper; ++i) {
    const SaveListEntry& e = g.saves.SaveList[static_cast<size_t>(i)];
    out << "Save" << i << " Slot " << e.Slot << " \"" << e.Title << "\" Date " << e.SaveDate << " Time "
        << e.SaveTime << "\n";
  }
  g.saves = kept;
}
