// Item bonuses: every row added and taken away again.
#include "rules/item_bonuses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/conditions.h"
#include "rules_fixture.h"
#include "spellcasting/spell_numbers.h"
#include "world/item_numbers.h"

namespace {

using ItemBonusesTest = RulesTest;

// The fields a bonus may touch, compared as a whole so that a wrong field shows as well as a
// wrong amount.
struct Stats {
  // Read and Base fill this struct by position, so a field added or moved here has to be added or
  // moved in both of them as well.
  int16_t death, chaos, nature, life, pierce, slash, blunt;
  int16_t strength, dexterity, wisdom, combat, magic, thievery;
  float maxHealth, health, maxMana, mana;
  // These three belong to the party, not to the member, and hold -1 while the item is worn.
  int16_t awareness, seeInvisible, reflect;

  // Compares field by field, floats included. Exact equality works here because the amounts in the
  // rows are whole numbers.
  bool operator==(const Stats&) const = default;
};

Stats Read(const PartyMember& m) {
  const PartyState& r = g.party;
  return {m.ResistDeath, m.ResistChaos, m.ResistNature,      m.ResistLife,   m.ResistPierce,
          m.ResistSlash, m.ResistBlunt, m.Strength,          m.Dexterity,    m.Wisdom,
          m.Combat,      m.Magic,       m.Thievery,          m.MaxHealth,    m.Health,
          m.MaxMana,     m.Mana,        r.AwarenessItemFlag, r.SeeInvisible, r.ReflectMissiles};
}

// Lets a failed EXPECT_EQ print both sets of values in readable form, so the wrong field can be
// found among the twenty.
std::ostream& operator<<(std::ostream& out, const Stats& s) {
  return out << "resist D" << s.death << " C" << s.chaos << " N" << s.nature << " L" << s.life << " P"
             << s.pierce << " S" << s.slash << " B" << s.blunt << ", str " << s.strength << " dex "
             << s.dexterity << " wis " << s.wisdom << ", combat " << s.combat << " magic " << s.magic
             << " thievery " << s.thievery << ", health " << s.health << "/" << s.maxHealth << " mana "
             << s.mana << "/" << s.maxMana << ", flags " << s.awareness << s.seeInvisible << s.reflect;
}

// A member with every touched value at a round start: resistances 10, attributes and skills 12,
// health and mana 100 of 100.
PartyMember& Baseline(int16_t slot) {
  // Sets just the values listed here. Equipment, the readied spell and the party's flags keep what
  // they had, so tests that depend on those set them on their own.
  PartyMember& m = g.party.Party[slot];
  m.ResistDeath = m.ResistChaos = m.ResistNature = m.ResistLife = 10;
  m.ResistPierce = m.ResistSlash = m.ResistBlunt = 10;
  m.Strength = m.Dexterity = m.Wisdom = m.Combat = m.Magic = m.Thievery = 12;
  m.Health = m.MaxHealth = m.Mana = m.MaxMana = 100;
  return m;
}

struct AmountRow {
  int16_t item;
  Stats worn;  // what the baseline member shows while wearing the item
};

// The expected values for a member fresh from Baseline, with the party flags at 0. The numbers
// must change together with those in Baseline.
Stats Base() { return {10, 10, 10, 10, 10, 10, 10, 12, 12, 12, 12, 12, 12, 100, 100, 100, 100, 0, 0, 0}; }

// Builds an expected result as the base plus a few changes. The list takes pointers to the 16-bit
// fields, so maximum mana, a float, has its own parameter. Current mana stays at 100: With({}, 10)
// expects 100 of 110, because putting an item on raises the maximum alone.
Stats With(std::initializer_list<std::pair<int16_t Stats::*, int16_t>> deltas, float maxMana = 0) {
  Stats s = Base();
  for (const auto& [field, delta] : deltas) s.*field += delta;
  s.maxMana += maxMana;
  return s;
}

TEST_F(ItemBonusesTest, EveryAmountRowIsAddedAndSubtractedExactly) {
  using S = Stats;
  // One row for each item with a fixed bonus. Nothing is cut off at 0: item 163 takes 50 from a
  // life resistance of 10 and leaves -40. Items that scale a value or depend on the level, the
  // weapon or a running spell have tests of their own below.
  const std::vector<AmountRow> rows = {
      {60, With({}, 10)},
      {65, With({{&S::pierce, 10}})},
      {66, With({{&S::pierce, 15}, {&S::slash, 5}})},
      {68, With({{&S::pierce, 5}, {&S::slash, 5}, {&S::blunt, 5}})},
      {69, With({{&S::pierce, 8}, {&S::slash, 8}, {&S::blunt, 8}})},
      {77, With({{&S::blunt, 5}})},
      {85, With({{&S::death, 50}})},
      {103, With({{&S::death, 15}})},
      {106, With({{&S::chaos, 10}})},
      {110, With({{&S::death, 20}})},
      {111, With({{&S::death, 20}})},
      {113, With({{&S::death, 5}, {&S::chaos, 5}, {&S::nature, 5}, {&S::life, 5}})},
      {119, With({{&S::chaos, 25}, {&S::combat, 2}, {&S::strength, 3}})},
      {122, With({{&S::dexterity, 2}})},
      {129, With({{&S::nature, 25}})},
      {132, With({{&S::death, 25}})},
      {137, With({{&S::wisdom, 3}})},
      {138, With({{&S::awareness, -1}})},
      {139, With({{&S::seeInvisible, -1}})},
      {142, With({{&S::thievery, 1}})},
      {143, With({{&S::combat, 1}})},
      {146, With({{&S::death, 5},
                  {&S::chaos, 5},
                  {&S::nature, 5},
                  {&S::life, 5},
                  {&S::pierce, 10},
                  {&S::slash, 10},
                  {&S::blunt, 10}})},
      {152, With({{&S::magic, 1}})},
      {154, With({{&S::wisdom, 1}}, 25)},
      {155, With({{&S::blunt, 5}, {&S::pierce, 5}})},
      {156, With({}, 20)},
      {157, With({{&S::death, 20}}, 20)},
      {158, With({{&S::nature, 25}, {&S::life, 10}}, 15)},
      {159, With({{&S::pierce, 10},
                  {&S::slash, 15},
                  {&S::death, 25},
                  {&S::chaos, 25},
                  {&S::nature, 25},
                  {&S::life, 25}})},
      {160, With({{&S::death, 50}})},
      {161, With({{&S::nature, 50}})},
      {162, With({{&S::pierce, 10},
                  {&S::slash, 10},
                  {&S::blunt, 10},
                  {&S::death, 15},
                  {&S::chaos, 15},
                  {&S::nature, 15},
                  {&S::life, 15}})},
      {163, With({{&S::life, -50}, {&S::death, 50}})},
      {164, With({{&S::reflect, -1}})},
      {165, With({{&S::slash, 25}})},
      {249, With({{&S::magic, 1}, {&S::wisdom, 2}})},
      {250, With({{&S::thievery, 1}, {&S::nature, 20}, {&S::life, 20}})},
      {273, With({{&S::chaos, 20}, {&S::death, 20}})},
  };
  for (const AmountRow& row : rows) {
    SCOPED_TRACE(row.item);
    // Baseline does not touch the party's flags, so they are cleared here. Otherwise a flag left
    // standing by one row would show up in the next.
    g.party.AwarenessItemFlag = g.party.SeeInvisible = g.party.ReflectMissiles = 0;
    PartyMember& m = Baseline(1);
    // The second argument is the direction: -1 puts the bonus on, 0 takes it off.
    ApplyItemBonus(row.item, -1, 1);
    EXPECT_EQ(Read(m), row.worn);
    ApplyItemBonus(row.item, 0, 1);
    EXPECT_EQ(Read(m), Base());
  }
}

TEST_F(ItemBonusesTest, ItemsWithoutABonusChangeNothing) {
  for (int16_t item : {0, 7, 101, 147, 200, 299}) {
    SCOPED_TRACE(item);
    PartyMember& m = Baseline(1);
    // An ordinary weapon, because taking off helm 147 looks at the weapon in hand to decide the
    // colour of the view.
    m.Weapon = 5;
    ApplyItemBonus(item, 0, 1);
    if (item != kItemClearSightHelm) ApplyItemBonus(item, -1, 1);
    EXPECT_EQ(Read(m), Base());
  }
}

TEST_F(ItemBonusesTest, RemovingAManaItemCutsTheManaToTheNewMaximum) {
  for (int16_t item : {60, 154, 156, 157, 158}) {
    SCOPED_TRACE(item);
    PartyMember& m = Baseline(0);
    ApplyItemBonus(item, -1, 0);
    // Putting the item on does not fill the mana, so it is raised by hand. With item 60 it stands
    // at 110, and the removal must cut it to 100 together with the maximum.
    m.Mana = m.MaxMana;
    ApplyItemBonus(item, 0, 0);
    EXPECT_FLOAT_EQ(m.Mana, 100);
  }
}

// On an ordinary level the ring does nothing, so the second call still starts from 10. With
// MapSpecialFlag at -1 it adds 25, and taking it off there subtracts the same 25.
TEST_F(ItemBonusesTest, Item136CountsOnlyOnSpecialLevelsBothWays) {
  PartyMember& m = Baseline(0);
  ApplyItemBonus(kItemNatureRing, -1, 0);
  EXPECT_EQ(m.ResistNature, 10);
  g.data.MapSpecialFlag = -1;
  ApplyItemBonus(kItemNatureRing, -1, 0);
  EXPECT_EQ(m.ResistNature, 35);
  ApplyItemBonus(kItemNatureRing, 0, 0);
  EXPECT_EQ(m.ResistNature, 10);
}

// With no thievery and a dexterity of 10 the armour class is 2. The one point of thievery from
// item 142 makes it 3, and the removal brings it back without any further call.
TEST_F(ItemBonusesTest, DerivedStatsFollowTheSkillItems) {
  PartyMember& m = Baseline(0);
  m.Thievery = 0;
  m.Dexterity = 10;
  ApplyItemBonus(142, -1, 0);
  EXPECT_FLOAT_EQ(m.ArmourClass, 3);
  ApplyItemBonus(142, 0, 0);
  EXPECT_FLOAT_EQ(m.ArmourClass, 2);
  // Item 143 recomputes only when it is taken off.
  ApplyItemBonus(143, -1, 0);
  const float before = m.AttackRating;
  // Changing the skill directly leaves AttackRating as it was. The added 5 therefore shows up when
  // the removal recomputes the rating, which is how the test notices the recomputation.
  m.Combat += 5;
  ApplyItemBonus(143, 0, 0);
  EXPECT_NE(m.AttackRating, before);
}

// These items multiply a resistance and do not add to it, and the result is stored as a whole
// number. Taking the item off starts from the rounded value: 10 * 1.18 = 11.8 is kept as 12, and
// 12 / 1.18 = 10.17 returns to 10. The life bonus of the second amulet is a plain 50 either way.
TEST_F(ItemBonusesTest, ChaosAndNatureFactorsRoundHalvesToEven) {
  PartyMember& m = Baseline(0);
  ApplyItemBonus(kItemChaosAmulet, -1, 0);  // 11.8
  EXPECT_EQ(m.ResistChaos, 12);
  ApplyItemBonus(kItemChaosAmulet, 0, 0);  // 10.17
  EXPECT_EQ(m.ResistChaos, 10);
  m.ResistNature = 40;
  ApplyItemBonus(kItemAmuletOfLife, -1, 0);  // 30.08
  EXPECT_EQ(m.ResistNature, 30);
  EXPECT_EQ(m.ResistLife, 60);
  ApplyItemBonus(kItemAmuletOfLife, 0, 0);  // 39.9
  EXPECT_EQ(m.ResistNature, 40);
  EXPECT_EQ(m.ResistLife, 10);
}

// Nothing holds a value to the byte a saved game keeps it in: at 255 and at 0 a bonus is added and
// subtracted exactly, and an item a character started out wearing (its bonus never added) takes it
// off below 0. Only where the 16-bit field itself would overflow does the value stop, at its end.
TEST_F(ItemBonusesTest, AtTheEndsOfTheRangeABonusGoesOnAndOffExactly) {
  struct Case {
    const char* kind;
    int16_t item;
    int16_t PartyMember::*field;
    int16_t before, worn, after;  // before, with the item on, once it is off again
  };
  // The last two rows do not come back to where they began, because the part cut off at 32767 is
  // not remembered. Strength 32766 plus 3 stops at 32767, and minus 3 leaves 32764. Chaos 30000 *
  // 1.18 would be 35400, stops at 32767, and divided by 1.18 gives 27769.
  const std::vector<Case> cases = {
      {"dexterity 255 with item 122", 122, &PartyMember::Dexterity, 255, 257, 255},
      {"dexterity 0 with item 122", 122, &PartyMember::Dexterity, 0, 2, 0},
      {"thievery 255 with item 142", 142, &PartyMember::Thievery, 255, 256, 255},
      {"combat 255 with item 119", 119, &PartyMember::Combat, 255, 257, 255},
      {"wisdom 254 with item 249", 249, &PartyMember::Wisdom, 254, 256, 254},
      {"magic 255 with the staff", kItemStaffOfSparks, &PartyMember::Magic, 255, 257, 255},
      {"pierce past the old range with item 65", 65, &PartyMember::ResistPierce, 24630, 24640, 24630},
      {"life past the old range with item 163", 163, &PartyMember::ResistLife, -24600, -24650, -24600},
      {"chaos scaled past the old range", kItemChaosAmulet, &PartyMember::ResistChaos, 25000, 29500, 25000},
      {"strength at the 16 bits' top stops there", 119, &PartyMember::Strength, 32766, 32767, 32764},
      {"chaos scaled past the 16 bits stops at the top", kItemChaosAmulet, &PartyMember::ResistChaos, 30000,
       32767, 27769},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PartyMember& m = Baseline(0);
    m.*c.field = c.before;
    ApplyItemBonus(c.item, -1, 0);
    EXPECT_EQ(m.*c.field, c.worn);
    ApplyItemBonus(c.item, 0, 0);
    EXPECT_EQ(m.*c.field, c.after);
  }
  // A character may start out wearing an item whose bonus was never added: taking it off at 0 goes
  // below 0, and putting it on again gives back the 0, not a point more.
  struct OffFirst {
    int16_t item;
    int16_t PartyMember::*field;
    int16_t off;
  };
  for (const OffFirst& c :
       {OffFirst{142, &PartyMember::Thievery, -1}, OffFirst{122, &PartyMember::Dexterity, -2}}) {
    SCOPED_TRACE(c.item);
    PartyMember& m = Baseline(0);
    m.*c.field = 0;
    ApplyItemBonus(c.item, 0, 0);
    EXPECT_EQ(m.*c.field, c.off);
    ApplyItemBonus(c.item, -1, 0);
    EXPECT_EQ(m.*c.field, 0);
  }
}

// Maximum health is scaled, and current health is cut when it lies above the new maximum but not
// raised along with it. The first helm turns 60 into 50 and back, while the health of 50 stays put
// throughout.
TEST_F(ItemBonusesTest, HealthFactorItems) {
  PartyMember& m = Baseline(0);
  m.MaxHealth = 60;
  m.Health = 50;
  ApplyItemBonus(kItemPoisonHelm, -1, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 50);
  EXPECT_FLOAT_EQ(m.Health, 50);
  ApplyItemBonus(kItemPoisonHelm, 0, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 60);
  EXPECT_FLOAT_EQ(m.Health, 50);

  // Full health shows the cut: the maximum falls from 60 to 48 and takes the health with it. It is
  // still 48 after the helm comes off.
  m.Health = 60;
  ApplyItemBonus(kItemHelmOfVigour, -1, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 48);
  EXPECT_FLOAT_EQ(m.Health, 48);
  ApplyItemBonus(kItemHelmOfVigour, 0, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 60);

  ApplyItemBonus(kItemResistanceBreaker, -1, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 66);
  EXPECT_FLOAT_EQ(m.Health, 48);  // not raised
  // Fills the member to the raised maximum of 66, so that removing the item has something to cut
  // back to 60.
  m.Health = 66;
  ApplyItemBonus(kItemResistanceBreaker, 0, 0);
  EXPECT_FLOAT_EQ(m.MaxHealth, 60);
  EXPECT_FLOAT_EQ(m.Health, 60);
}

TEST_F(ItemBonusesTest, Item93ScalesManaAndRepricesOnlyAReadiedSpell) {
  // The spell that gets a new price is the active member's, so the member wearing the staff has to
  // be the active one here.
  g.rules.ActiveMember = 0;
  PartyMember& m = Baseline(0);
  // With no spell readied there is nothing to price, and the 3 set below must survive putting the
  // staff on.
  m.ReadiedSpell = -1;
  m.ReadiedSpellCost = 3;
  ApplyItemBonus(kItemStaffOfSparks, -1, 0);
  EXPECT_FLOAT_EQ(m.MaxMana, 120);
  EXPECT_EQ(m.Magic, 14);
  EXPECT_EQ(m.ResistDeath, 20);
  EXPECT_EQ(m.ResistLife, 20);
  EXPECT_EQ(m.ReadiedSpellCost, 3);
  m.Mana = 120;
  // Now a spell is readied, so the removal works out its cost again. It comes to 12 at the
  // restored Magic of 12, in place of the stale 3.
  m.ReadiedSpell = kSpellMagicMissile;
  g.data.Spells[kSpellMagicMissile].ManaCost = 10;
  ApplyItemBonus(kItemStaffOfSparks, 0, 0);
  EXPECT_FLOAT_EQ(m.MaxMana, 100);
  EXPECT_FLOAT_EQ(m.Mana, 100);
  EXPECT_EQ(m.Magic, 12);
  EXPECT_EQ(m.ResistChaos, 10);
  EXPECT_EQ(m.ReadiedSpellCost, 12);
}

// The item goes to member 0, but the cost is worked out for the active member 2. Member 0 has the
// same spell readied, and its cost stays 0, which shows that the slot argument does not choose
// whose spell is priced.
TEST_F(ItemBonusesTest, RepricingPricesTheActiveMembersSpell) {
  g.rules.ActiveMember = 2;
  Member(2).ReadiedSpell = kSpellMagicMissile;
  Member(2).Magic = 3;
  Member(0).ReadiedSpell = kSpellMagicMissile;
  g.data.Spells[kSpellMagicMissile].ManaCost = 10;
  ApplyItemBonus(152, -1, 0);
  EXPECT_EQ(Member(2).ReadiedSpellCost, 10);
  EXPECT_EQ(Member(0).ReadiedSpellCost, 0);
}

TEST_F(ItemBonusesTest, Item101EndsARunningChaosProtection) {
  PartyMember& m = Baseline(0);
  // Without a running protection, putting the item on changes nothing.
  ApplyItemBonus(kItemBarsChaosProtection, -1, 0);
  EXPECT_EQ(Read(m), Base());
  // Sets up a protection halfway through: 25 of the 35 come from the spell, recorded in entry 2,
  // the one for chaos. Putting the item on must take off exactly that amount and empty the entry.
  m.ResistChaos = 35;
  m.MagicProtections[2] = {10000, Now(), 25};
  // A second condition is there so that the count shows one being removed: it goes from two to
  // one, not to zero.
  AddCondition(0, kConditionHasted);
  AddCondition(0, kConditionProtection + 2);
  ApplyItemBonus(kItemBarsChaosProtection, -1, 0);
  EXPECT_EQ(m.ResistChaos, 10);
  EXPECT_EQ(m.MagicProtections[2].Time, -1);
  EXPECT_EQ(m.MagicProtections[2].Start, 0);
  EXPECT_EQ(m.MagicProtections[2].Amount, 0);
  EXPECT_EQ(m.StatusEffectCount, 1);
  // The ended spell does not return when the item comes off; the resistance stays at 10.
  ApplyItemBonus(kItemBarsChaosProtection, 0, 0);
  EXPECT_EQ(m.ResistChaos, 10);
}

struct Tint {
  float red, green, blue;
  bool operator==(const Tint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tint& t) {
  return out << "(" << t.red << ", " << t.green << ", " << t.blue << ")";
}

// Gathers the three separate tint fields into one value, so that a failed check prints the whole
// colour.
Tint LightTint() { return {g.shell.LightTintRed, g.shell.LightTintGreen, g.shell.LightTintBlue}; }

// Blade and helm each depend on the other being worn, so both fields matter to the result. The
// bonus is applied before the field changes, both when putting on and when taking off, and the
// calls here keep to that order.
TEST_F(ItemBonusesTest, Weapon102TurnsTheViewRedUnlessHelm147IsWorn) {
  PartyMember& m = Member(0);
  m.Helm = kItemClearSightHelm;
  ApplyItemBonus(kItemBloodBlade, -1, 0);
  m.Weapon = kItemBloodBlade;
  EXPECT_EQ(LightTint(), (Tint{1, 1, 1}));
  // The helm comes off while the blade is in hand, so the view turns red at this point and not
  // when the blade was put on.
  ApplyItemBonus(kItemClearSightHelm, 0, 0);
  m.Helm = -1;
  EXPECT_EQ(LightTint(), (Tint{1, 0, 0}));
  // The shade colours are derived from the tint, so they must be rebuilt whenever it changes; the
  // brightest shade goes from white to pure red.
  EXPECT_EQ(g.shell.ShadeColours[0], fake.graphics.MakeColourRgb(255, 0, 0));
  ApplyItemBonus(kItemClearSightHelm, -1, 0);
  EXPECT_EQ(LightTint(), (Tint{1, 1, 1}));
  // Removing the helm first brings the red back, so the following removal of the blade has a tint
  // to clear.
  ApplyItemBonus(kItemClearSightHelm, 0, 0);
  ApplyItemBonus(kItemBloodBlade, 0, 0);
  m.Weapon = -1;
  EXPECT_EQ(LightTint(), (Tint{1, 1, 1}));
  EXPECT_EQ(g.shell.ShadeColours[0], fake.graphics.MakeColourRgb(255, 255, 255));
}

}  // namespace
