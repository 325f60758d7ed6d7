// Linked into every test program of the game: after each test, every list of the world kept with
// a last index must still agree with it, whatever the test did to the world.
#include "support/game/upper_list_check.h"

#include "core/upper_list.h"
#include "support/after_each_test.h"
#include "world/world.h"

namespace {

class Disagreements {
 public:
  template <class T>
  void Check(const std::string& name, const std::vector<T>& list, int16_t upper) {
    if (UpperListAgrees(list, upper)) return;
    text_ += name + " holds " + std::to_string(list.size()) + " but its last index is " +
             std::to_string(upper) + "; ";
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::string DisagreeingUpperLists() {
  Disagreements d;
  d.Check("MonsterTypes", g.data.MonsterTypes, g.data.MonsterTypesUpper);
  for (size_t t = 0; t < g.data.MonsterTypes.size(); ++t) {
    const MonsterType& type = g.data.MonsterTypes[t];
    d.Check("MonsterTypes[" + std::to_string(t) + "].CarriedItems", type.CarriedItems,
            type.CarriedItemsUpper);
  }
  d.Check("SpawnPoints", g.data.SpawnPoints, g.data.SpawnPointsUpper);
  d.Check("FallenItems", g.data.FallenItems, g.data.FallenItemsUpper);
  d.Check("ShopStock", g.data.ShopStock, g.data.ShopStockUpper);
  d.Check("Animations", g.engine.Animations, g.engine.AnimationsUpper);
  d.Check("Projectiles", g.engine.Projectiles, g.engine.ProjectilesUpper);
  d.Check("Monsters", g.rules.Monsters, g.rules.MonstersUpper);
  for (size_t m = 0; m < g.rules.Monsters.size(); ++m) {
    const MonsterInstance& monster = g.rules.Monsters[m];
    d.Check("Monsters[" + std::to_string(m) + "].Loot", monster.Loot, monster.LootUpper);
  }
  d.Check("SaveList", g.saves.SaveList, g.saves.SaveListUpper);
  d.Check("DiaryLines", g.screens.DiaryLines, g.screens.DiaryLinesUpper);
  d.Check("MagicScreenSparks", g.screens.MagicScreenSparks, g.screens.MagicScreenSparksUpper);
  d.Check("AmbientSounds", g.shell.AmbientSounds, g.shell.AmbientSoundsUpper);
  d.Check("CellSounds", g.shell.CellSounds, g.shell.CellSoundsUpper);
  d.Check("EffectSparks", g.spells.EffectSparks, g.spells.EffectSparksUpper);
  d.Check("TimedEvents", g.story.TimedEvents, g.story.TimedEventsUpper);
  d.Check("PendingDoorCloses", g.story.PendingDoorCloses, g.story.PendingDoorClosesUpper);
  return d.Text();
}

namespace {

const bool registered = (AddAfterEachTestCheck(DisagreeingUpperLists), true);

}  // namespace
