// Linked into every test program of the game: after each test, every list of the world kept with
// a last index must still agree with it, whatever the test did to the world.
#include "support/game/upper_list_check.h"

#include "core/upper_list.h"
#include "support/after_each_test.h"
#include "support/game/world_lists.h"
#include "world/world.h"

namespace {

class Disagreements {
 public:
  template <class T>
  void Check(const std::string& name, const std::vector<T>& list, int16_t upper) {
    if (UpperListAgrees(list, upper)) return;
    Disagrees(name, list.size(), upper);
  }
  // A list without a last index has nothing to agree with.
  void Check(const WorldList& list) {
    if (list.UpperAgrees()) return;
    Disagrees(list.Name, list.Length(), *list.Upper());
  }
  std::string Text() const { return text_; }

 private:
  void Disagrees(const std::string& name, size_t length, int16_t upper) {
    text_ +=
        name + " holds " + std::to_string(length) + " but its last index is " + std::to_string(upper) + "; ";
  }
  std::string text_;
};

}  // namespace

std::string DisagreeingUpperLists() {
  Disagreements d;
  for (const WorldList& list : WorldLists()) d.Check(list);
  for (size_t t = 0; t < g.data.MonsterTypes.size(); ++t) {
    const MonsterType& type = g.data.MonsterTypes[t];
    d.Check("MonsterTypes[" + std::to_string(t) + "].CarriedItems", type.CarriedItems,
            type.CarriedItemsUpper);
  }
  for (size_t m = 0; m < g.level.Monsters.size(); ++m) {
    const MonsterInstance& monster = g.level.Monsters[m];
    d.Check("Monsters[" + std::to_string(m) + "].Loot", monster.Loot, monster.LootUpper);
  }
  return d.Text();
}

namespace {

const bool registered = (AddAfterEachTestCheck(DisagreeingUpperLists), true);

}  // namespace
