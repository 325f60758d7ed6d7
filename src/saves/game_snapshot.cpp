// Copying the running game into a saved-game snapshot and back.
#include "saves/game_snapshot.h"

#include <algorithm>

#include "core/upper_list.h"
#include "world/world.h"

namespace {

// The live part of a list kept with an upper bound.
template <class T>
std::vector<T> Live(const std::vector<T>& list, int16_t upper) {
  // The bound is the last live index, so -1 means empty and 2 means three elements; upper must not
  // be below -1. The list may have more slots than are live, and min keeps the copy within it when
  // it has fewer.
  const size_t n = std::min(list.size(), static_cast<size_t>(upper + 1));
  return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

SaveSnapshot CaptureGame() {
  SaveSnapshot s;
  const EngineState& e = g.engine;
  const RulesState& r = g.rules;
  s.PartyPosX = e.PartyPosX;
  s.PartyPosY = e.PartyPosY;
  s.PartyFacing = e.PartyFacing;
  s.PartyRightDirection = e.PartyRightDirection;
  s.PartyLeftDirection = e.PartyLeftDirection;
  s.QuadrantMap = e.QuadrantMap;
  s.PartyCell = e.PartyCell;
  s.Party = g.party.Party;
  s.HandHoldsItem = r.HandHoldsItem;
  s.HandItem = r.HandItem;
  s.PartyGold = r.PartyGold;
  s.ActiveMember = r.ActiveMember;
  // Of each spell just these two values belong to the game in play; LoadSpellDatabase fills the
  // table itself again before a load puts them back.
  for (int i = 0; i < kSpellCount; ++i) {
    s.SpellKnown[i] = g.data.Spells[i].Known;
    s.SpellLevel[i] = g.data.Spells[i].Level;
  }
  // This takes the PartyEffects part of g.party; the members were copied on their own above.
  s.Effects = g.party;
  s.LightTintRed = g.shell.LightTintRed;
  s.LightTintGreen = g.shell.LightTintGreen;
  s.LightTintBlue = g.shell.LightTintBlue;
  s.LevelName = g.data.CurrentMapName;

  // Slots past a list's upper bound are left out here, so the snapshot's lists need no bound of
  // their own: their size says it.
  s.Monsters = Live(g.level.Monsters, g.level.MonstersUpper);
  s.SpawnPoints = Live(g.data.SpawnPoints, g.data.SpawnPointsUpper);
  s.MapMonsterInterval = g.data.MapMonsterInterval;
  s.LevelEntryTick = g.data.LevelEntryTick;
  s.Projectiles = Live(e.Projectiles, e.ProjectilesUpper);
  s.Animations = Live(g.level.Animations, g.level.AnimationsUpper);
  s.PendingDoorCloses = Live(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper);
  s.TimedEvents = Live(g.engine.TimedEvents, g.engine.TimedEventsUpper);
  s.FallenItems = Live(g.data.FallenItems, g.data.FallenItemsUpper);
  s.StoryFlags = g.rules.StoryFlags;
  s.DiaryLines = Live(g.story.DiaryLines, g.story.DiaryLinesUpper);
  s.DiaryNewEntry = g.story.DiaryNewEntry;
  return s;
}

void RestoreParty(const SaveSnapshot& s) {
  EngineState& e = g.engine;
  RulesState& r = g.rules;
  e.PartyPosX = s.PartyPosX;
  e.PartyPosY = s.PartyPosY;
  e.PartyFacing = s.PartyFacing;
  e.PartyRightDirection = s.PartyRightDirection;
  e.PartyLeftDirection = s.PartyLeftDirection;
  e.QuadrantMap = s.QuadrantMap;
  e.PartyCell = s.PartyCell;
  g.party.Party = s.Party;
  // An empty hand shows the hand picture of this run, whatever number the saving run gave it.
  r.HandHoldsItem = s.HandHoldsItem;
  r.HandItem = s.HandHoldsItem != 0 ? s.HandItem : g.shell.GuiImages[kGuiCursor1];
  r.PartyGold = s.PartyGold;
  r.ActiveMember = s.ActiveMember;
  // LoadGame runs ResetGameState first, which reloads the spell database. Called the other way
  // round, the reset would wipe out these values.
  for (int i = 0; i < kSpellCount; ++i) {
    g.data.Spells[i].Known = s.SpellKnown[i];
    g.data.Spells[i].Level = s.SpellLevel[i];
  }
  // The cast limits the assignment to the effects part, so the members restored above stay as they
  // are.
  static_cast<PartyEffects&>(g.party) = s.Effects;
  g.shell.LightTintRed = s.LightTintRed;
  g.shell.LightTintGreen = s.LightTintGreen;
  g.shell.LightTintBlue = s.LightTintBlue;
  g.data.CurrentMapName = s.LevelName;
}

// Needs the level already loaded, as it writes into that level's MapCells. Cell and Type index
// tables directly here, so the snapshot must have them in range. Each cell that a monster stands
// on must point back to it, which takes three steps in order: unlink the old monsters, replace the
// list, link the new ones.
void RestoreLevelLists(const SaveSnapshot& s, int32_t now) {
  LevelLists& r = g.level;
  // The monsters the level load placed give way to the saved ones.
  for (const MonsterInstance& m : Live(r.Monsters, r.MonstersUpper))
    g.shell.MapCells[m.Cell].MonsterIndex = -1;
  // From here the cells of the old monsters can no longer be found, which is why they were
  // unlinked first.
  AssignUpperList(r.Monsters, r.MonstersUpper, s.Monsters);
  for (int16_t i = 0; i <= r.MonstersUpper; ++i) {
    MonsterInstance& m = r.Monsters[i];
    // The handle from the save is overwritten by the one this run holds for the monster's type.
    m.PictureHandle = g.data.MonsterTypes[m.Type].PictureHandle;
    // A regeneration stamp ahead of the clock would hold the regeneration back for that long.
    if (m.RegenTick > now) m.RegenTick = now;
    g.shell.MapCells[m.Cell].MonsterIndex = i;
  }
  AssignUpperList(g.data.SpawnPoints, g.data.SpawnPointsUpper, s.SpawnPoints);
  g.data.MapMonsterInterval = s.MapMonsterInterval;
  // The tick needs no change: reading the file has already moved it onto this run's clock.
  g.data.LevelEntryTick = s.LevelEntryTick;
  AssignUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, s.Projectiles);
  AssignUpperList(g.level.Animations, g.level.AnimationsUpper, s.Animations);
  AssignUpperList(g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper, s.PendingDoorCloses);
  AssignUpperList(g.engine.TimedEvents, g.engine.TimedEventsUpper, s.TimedEvents);
  AssignUpperList(g.data.FallenItems, g.data.FallenItemsUpper, s.FallenItems);
}

void RestoreStory(const SaveSnapshot& s) {
  g.rules.StoryFlags = s.StoryFlags;
  AssignUpperList(g.story.DiaryLines, g.story.DiaryLinesUpper, s.DiaryLines);
  g.story.DiaryNewEntry = s.DiaryNewEntry;
  // Read after the list is assigned, so that it is the index of the last restored line: five lines
  // give 4, an empty diary -1.
  g.story.DiaryShown = g.story.DiaryLinesUpper;
}
