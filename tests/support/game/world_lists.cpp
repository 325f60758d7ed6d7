// The table of the world's lists.
#include "support/game/world_lists.h"

#include "core/upper_list.h"
#include "world/world.h"

namespace {

// Ties a list to its last index. The lambdas capture both by reference, so an entry reads and
// changes the world as it is at the moment of the call, not as it was when the table was built.
// The element type T stays inside the lambdas, which lets lists of different types share one
// table.
template <class T>
WorldList WithUpper(std::string name, std::vector<T>& list, int16_t& upper) {
  // The values follow the field order of WorldList. Grow passes the new total, not the increment:
  // a list of 3 grown by 2 asks ResizeUpperList for 5.
  return {std::move(name), [&list] { return list.size(); },
          [&upper] { return std::optional<int16_t>(upper); },
          [&list, &upper] { return UpperListAgrees(list, upper); },
          [&list, &upper](size_t more) { ResizeUpperList(list, upper, list.size() + more); }};
}

// For a list without a last index, UpperAgrees must answer true: the check after each test reads
// *Upper() as soon as it gets false, and the optional here is empty.
template <class T>
WorldList WithoutUpper(std::string name, std::vector<T>& list) {
  return {std::move(name), [&list] { return list.size(); }, [] { return std::optional<int16_t>(); },
          [] { return true; }, [&list](size_t more) { list.resize(list.size() + more); }};
}

}  // namespace

const std::vector<WorldList>& WorldLists() {
  // Built once, on the first call, and shared by all callers. Copying the entries into the vector
  // keeps the captured references. The names appear in the failure text of the check. Lists nested
  // in an element, such as a monster's Loot, are not here; DisagreeingUpperLists walks those
  // itself.
  static const std::vector<WorldList> lists = {
      WithUpper("MonsterTypes", g.data.MonsterTypes, g.data.MonsterTypesUpper),
      WithUpper("SpawnPoints", g.data.SpawnPoints, g.data.SpawnPointsUpper),
      WithUpper("FallenItems", g.data.FallenItems, g.data.FallenItemsUpper),
      WithUpper("ShopStock", g.data.ShopStock, g.data.ShopStockUpper),
      WithUpper("Animations", g.level.Animations, g.level.AnimationsUpper),
      WithUpper("Projectiles", g.engine.Projectiles, g.engine.ProjectilesUpper),
      WithoutUpper("WallHotspots", g.engine.WallHotspots),
      WithUpper("Monsters", g.level.Monsters, g.level.MonstersUpper),
      WithUpper("SaveList", g.saves.SaveList, g.saves.SaveListUpper),
      WithUpper("DiaryLines", g.story.DiaryLines, g.story.DiaryLinesUpper),
      WithUpper("MagicScreenSparks", g.screens.MagicScreenSparks, g.screens.MagicScreenSparksUpper),
      WithoutUpper("GlowDots", g.screens.GlowDots),
      WithoutUpper("MarkerScreenRects", g.screens.MarkerScreenRects),
      WithUpper("AmbientSounds", g.shell.AmbientSounds, g.shell.AmbientSoundsUpper),
      WithUpper("CellSounds", g.shell.CellSounds, g.shell.CellSoundsUpper),
      WithoutUpper("MarkerCells", g.shell.MarkerCells),
      WithoutUpper("MarkerRects", g.shell.MarkerRects),
      WithoutUpper("WallImageCache", g.shell.WallImageCache),
      WithoutUpper("SceneryImageCache", g.shell.SceneryImageCache),
      WithoutUpper("MonsterImageCache", g.shell.MonsterImageCache),
      WithUpper("EffectSparks", g.spells.EffectSparks, g.spells.EffectSparksUpper),
      WithUpper("TimedEvents", g.engine.TimedEvents, g.engine.TimedEventsUpper),
      WithUpper("PendingDoorCloses", g.level.PendingDoorCloses, g.level.PendingDoorClosesUpper),
  };
  return lists;
}
