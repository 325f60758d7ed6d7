// The check that every game test program runs after each test: the world's lists and their last
// indexes.
#include <functional>
#include <string>

#include "core/upper_list.h"
#include "support/game/upper_list_check.h"
#include "support/world_fixture.h"
#include "world/world.h"

namespace {

using UpperListCheckTest = WorldTest;

TEST_F(UpperListCheckTest, TheWorldAtStartUpAgreesEverywhere) {
  g = World{};
  AppendToUpperList(g.level.Monsters, g.level.MonstersUpper, MonsterInstance{});
  // A monster made as a record, before anything gives it loot, carries nothing.
  EXPECT_EQ(DisagreeingUpperLists(), "");
  g = World{};
}

TEST_F(UpperListCheckTest, EachKindOfListThatDisagreesIsNamed) {
  struct Case {
    std::function<void()> spoil;
    std::string named;
  };
  const Case cases[] = {
      {[] { g.level.Monsters.resize(2); }, "Monsters holds 2 but its last index is -1; "},
      {[] { g.data.MonsterTypes.resize(1); }, "MonsterTypes holds 1 but its last index is -1; "},
      {[] { g.engine.TimedEventsUpper = 0; }, "TimedEvents holds 0 but its last index is 0; "},
      {[] {
         g.level.Monsters.resize(1);
         g.level.MonstersUpper = 0;
         g.level.Monsters[0].Loot = {5, 6};
       },
       "Monsters[0].Loot holds 2 but its last index is -1; "},
      {[] {
         g.data.MonsterTypes.resize(1);
         g.data.MonsterTypesUpper = 0;
         g.data.MonsterTypes[0].CarriedItemsUpper = 3;
       },
       "MonsterTypes[0].CarriedItems holds 0 but its last index is 3; "},
  };
  for (const Case& c : cases) {
    g = World{};
    c.spoil();
    EXPECT_EQ(DisagreeingUpperLists(), c.named);
  }
  g = World{};
}

}  // namespace
