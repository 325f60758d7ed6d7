// Casting: the chance and its modifiers at their boundaries, the mana, the target request and its
// check, the two calls of a spell on monsters, item casts, the caster kept through a wait and the
// monsters woken.
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "spell_fixture.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"
#include "world/spell_record.h"

namespace {

// Follows a cast through its stages. CastSpell(0, 0) rolls one draw against the chance; a failure
// costs mana and ends there. A spell that passes either asks for a target, with SpellTargetMember
// below -1 until Choose names a member, or starts its animation. Spells on monsters act and cost
// only when EndSpellAnimation makes the second call, and SpellEffectStarted is -1 between the two.
// CastSpell(-1, item) is the cast from an item, without roll or cost. Tests queue their draws
// first, in the order in which the cast takes them.
struct ChanceCase {
  const char* name;
  int16_t spell;
  int16_t magic;
  // Changes the caster after Ready. A time of 0 set here already counts as running, since -1 is
  // the value for none.
  std::function<void(PartyMember&)> setup;
  // In percent, and not held to 0 to 100. Spell 5 is sixth in its school: 100 - 5 * 10 = 50 at
  // magic 1, and 70 at magic 3. The blocking effect takes 250, so magic 10 gives 50 + 90 - 250 =
  // -110.
  float chance;
};

// WithParamInterface adds the parameter without a second Test base, which SpellTest already has.
class CastChanceTest : public SpellTest, public ::testing::WithParamInterface<ChanceCase> {};

// Spells 5, 12 and 15 ask for a target at once when the roll passes, and draw nothing else.
const ChanceCase kChanceCases[] = {
    {"FirstOfASchoolAtMagic1", 12, 1, [](PartyMember&) {}, 100},
    {"SixthOfASchool", 5, 1, [](PartyMember&) {}, 50},
    {"EachPointOfMagicAddsTen", 5, 3, [](PartyMember&) {}, 70},
    {"ALevelLearnedAddsTen", 5, 1, [](PartyMember&) { g.data.Spells[5].Level = 2; }, 70},
    {"DifficultyTakesItsPoints", 5, 1, [](PartyMember&) { g.data.Spells[5].Difficulty = 7; }, 43},
    {"Face12", 5, 1, [](PartyMember& m) { m.Face = 12; }, 70},
    {"Face11", 5, 1, [](PartyMember& m) { m.Face = 11; }, 35},
    {"Face2", 5, 1, [](PartyMember& m) { m.Face = 2; }, 70},
    {"Race1", 5, 1, [](PartyMember& m) { m.Race = 1; }, 60},
    {"Blessed", 5, 1, [](PartyMember& m) { m.BlessTime = 0; }, 75},
    {"Poisoned", 5, 1, [](PartyMember& m) { m.PoisonTime = 0; }, 35},
    {"Hasted", 5, 1, [](PartyMember& m) { m.HasteTime = 0; }, 30},
    {"LifeStaffOnALifeSpell", 5, 1, [](PartyMember& m) { m.Weapon = kItemLifeStaff; }, 75},
    {"LifeStaffOnAChaosSpell", 15, 1, [](PartyMember& m) { m.Weapon = kItemLifeStaff; }, 70},
    {"CastingStaff", 5, 1, [](PartyMember& m) { m.Weapon = kItemCastingStaff; }, 60},
    {"ChaosStaffOnAChaosSpell", 15, 1, [](PartyMember& m) { m.Weapon = kItemChaosStaff; }, 80},
    {"ChaosStaffOnALifeSpell", 5, 1, [](PartyMember& m) { m.Weapon = kItemChaosStaff; }, 50},
    {"ClumsyHelm", 5, 1, [](PartyMember& m) { m.Helm = kItemClumsyHelm; }, 40},
    {"CastingArmour", 5, 1, [](PartyMember& m) { m.Armour = kItemCastingArmour; }, 60},
    {"CastingHelm", 5, 1, [](PartyMember& m) { m.Helm = kItemCastingHelm; }, 65},
    {"TheBlockingEffectDefeatsAnyBonus", 5, 10, [](PartyMember& m) { m.ItemEffectTime[0] = 0; }, -110},
};

bool CastPasses(int16_t spell) {
  PartyMember& caster = g.party.Party[0];
  // Everything an earlier cast may have left is reset, so that one test can call this twice. Mana
  // goes back to 100 so that the cost of the last cast can be read from it.
  g.spells.SpellTargetMember = -1;
  g.spells.SpellEffectStarted = 0;
  caster.ReadiedSpell = spell;
  caster.Mana = 100;
  CastSpell(0, 0);
  // A target request is below -1, while a failed cast leaves the -1 set above. This works just for
  // spells that ask for a target.
  return g.spells.SpellTargetMember < -1;
}

TEST_P(CastChanceTest, TheDrawPassesUpToTheChanceAndFailsAboveIt) {
  const ChanceCase& c = GetParam();
  Ready(c.spell, c.magic);
  c.setup(Member(0));
  // With a chance below 0.5 there is no draw under it to try, as draws do not go below 0.
  if (c.chance >= 0.5f) {
    // The draw counts in hundredths: for a chance of 50 this queues 0.495, and the failing one
    // below is 0.505.
    fake.random.Push((c.chance - 0.5f) / 100);
    EXPECT_TRUE(CastPasses(c.spell)) << "a draw just under the chance";
  }
  // A chance of 100 cannot fail, because a draw stays below 1.
  if (c.chance + 0.5f < 100) {
    // For -110 the lowest possible draw, 0.0, must already fail.
    fake.random.Push(c.chance + 0.5f <= 0 ? 0.0f : (c.chance + 0.5f) / 100);
    EXPECT_FALSE(CastPasses(c.spell)) << "a draw just above the chance";
    EXPECT_EQ(Member(0).Mana, 90) << "a failed cast costs the spell's mana";
  }
  // Each cast takes exactly one draw, so nothing may be left over.
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, CastChanceTest, ::testing::ValuesIn(kChanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each place further into a school takes 10 from the chance: every school's spells, in number
// order, stand at places 0, 1, 2 and on, none shared and none skipped.
TEST_F(SpellTest, EachSchoolsSpellsStandAtPlacesFromTheFirstInNumberOrder) {
  std::map<int16_t, int16_t> next;
  for (int16_t spell = 0; spell < kSpellCount; ++spell) {
    // A school not met before starts at 0 in the map, and the increment sets the place its next
    // spell must have.
    const SpellIdentity& identity = SpellRowOf(spell).Identity;
    EXPECT_EQ(identity.PlaceInSchool, next[identity.School]++) << "spell " << spell;
  }
  EXPECT_EQ(next.size(), 4u);
}

TEST_F(SpellTest, ADrawEqualToTheChancePasses) {
  Ready(kSpellResurrection, 1);  // chance 50
  // The draw is worth 50 exactly, and a cast fails only above its chance.
  fake.random.Push(0.5f);
  CastSpell(0, 0);
  EXPECT_EQ(g.spells.SpellTargetMember, -6);
}

TEST_F(SpellTest, AFailedCastIsToldInTheCastersColourWithAPitchedSoundAndShowsNothing) {
  SoundOn();
  Ready(kSpellResurrection, 1);
  fake.random.Push({0.9f, 0.5f});  // the roll, then the sound's pitch
  CastSpell(0, 0);
  EXPECT_EQ(g.covers.NoticeText, "text76 ");
  EXPECT_EQ(g.covers.NoticeColour, 10);
  EXPECT_EQ(g.covers.NoticeDuration, 1500);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_spellf"});
  EXPECT_EQ(fake.random.Remaining(), 0u);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.spells.SpellTargetMember, -1);
  EXPECT_EQ(g.spells.SpellEffectStarted, 0);
}

TEST_F(SpellTest, ManaIsChargedWhetherTheCastWorksOrFailsNeverBelowZero) {
  struct Case {
    const char* name;
    int16_t spell;
    float mana, maxMana;
    bool halved, fails;
    // At a maximum of 90 invisibility takes a third, 30, so 100 becomes 70. With the halving
    // effect it takes a quarter, 22.5, and not half of 30, so 77.5 is left.
    float after;
  };
  // Spell 15 costs 10 and asks for a target; spell 14 (invisibility) costs a share of the maximum.
  for (const Case& c : std::vector<Case>{{"cost", 15, 100, 100, false, false, 90},
                                         {"half cost", 15, 100, 100, true, false, 95},
                                         {"failed", 15, 100, 100, false, true, 90},
                                         {"failed at half cost", 15, 100, 100, true, true, 95},
                                         {"floor", 15, 3, 100, false, false, 0},
                                         {"floor on failure", 15, 3, 100, false, true, 0},
                                         {"invisibility", 14, 100, 90, false, false, 70},
                                         {"invisibility halved", 14, 100, 90, true, false, 77.5f},
                                         {"invisibility failed", 14, 100, 90, true, true, 77.5f}}) {
    SCOPED_TRACE(c.name);
    // A cast or a target request from the case before would change what the next CastSpell does.
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    g.party.PartyInvisibleTime = 0;  // invisible already: no monster is looked at
    Ready(c.spell, 1);
    // A difficulty of 200 pushes the chance far below zero: spell 15 stands at 70 - 200 = -130.
    g.data.Spells[c.spell].Difficulty = c.fails ? 200 : 0;
    PartyMember& m = Member(0);
    m.Mana = c.mana;
    m.MaxMana = c.maxMana;
    // Zero means that regeneration is not counting yet; the cast must then set the tick to the
    // present time.
    m.ManaRegenTick = 0;
    m.ItemEffectTime[3] = c.halved ? 0 : -1;
    fake.random.Push(c.fails ? 0.99f : 0.0f);
    CastSpell(0, 0);
    // Spell 15 is charged only once its target is chosen, so the case has to choose one before the
    // mana is compared.
    if (c.spell == 15 && !c.fails) Choose(1);
    if (g.shell.GameMode == kModeSpellAnimation) EndSpellAnimation(0);
    EXPECT_FLOAT_EQ(m.Mana, c.after);
    EXPECT_EQ(m.ManaRegenTick, Now()) << "regeneration starts counting";
  }
}

TEST_F(SpellTest, ARunningManaRegenerationKeepsItsTick) {
  Ready(kSpellInvisibility, 1);
  // Any tick other than 0 is a count under way, and a cast must not start it again.
  Member(0).ManaRegenTick = 77;
  g.party.PartyInvisibleTime = 0;
  CastReadied();
  EXPECT_EQ(Member(0).ManaRegenTick, 77);
}

TEST_F(SpellTest, ASpellThatAsksForATargetWaitsAndACancelledWaitCostsNothing) {
  Ready(kSpellHealingTouch, 2);  // Healing touch below threshold 8
  CastReadied({0.5f});
  // The value also tells which spell is asking: -2 is healing touch here, and -6 is resurrection.
  EXPECT_EQ(g.spells.SpellTargetMember, -2);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.spells.SpellEffectStarted, 0);
  EXPECT_EQ(Member(0).Mana, 100);
}

TEST_F(SpellTest, ATargetPortraitIsRefusedWhenItsLifeDoesNotSuitTheSpell) {
  struct Case {
    int16_t waiting;
    float health;
    int16_t refused;
  };
  // Request -6 wants a member with health of 0 or less, while -2 and -15 want one above 0, so 0.5
  // still counts as alive. The answer is -1 for refused and 0 for accepted.
  for (const Case& c : std::vector<Case>{
           {-2, 50, 0}, {-2, 0, -1}, {-2, -5, -1}, {-15, 0.5f, 0}, {-6, 0, 0}, {-6, -3, 0}, {-6, 1, -1}}) {
    SCOPED_TRACE(testing::Message() << c.waiting << " " << c.health);
    g.spells.SpellTargetMember = c.waiting;
    Member(2).Health = c.health;
    EXPECT_EQ(RejectSpellTarget(2), c.refused);
  }
}

TEST_F(SpellTest, TheChosenMemberTakesTheSpellAndTheCasterPaysOnce) {
  Ready(kSpellHealingTouch, 2);
  fake.random.Push({0.0f, 0.5f, 0.5f});  // the roll, the amount, the amount again
  CastSpell(0, 0);
  // Set between the two calls: the member's health matters only once the portrait is chosen.
  Member(1).Health = 50;
  Choose(1);
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
  EXPECT_FLOAT_EQ(g.spells.SpellEffectValue, 8.0f / 50);  // halfway through [6, 10)
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(g.spells.SpellEffectStarted, 0) << "an immediate spell is done when its animation starts";
}

TEST_F(SpellTest, AWaitingCastKeepsTheCasterAndTheSpellOfItsFirstCall) {
  Ready(kSpellCurePoison, 5);  // Cure poison between thresholds 4 and 12: asks for a target
  CastReadied();
  ASSERT_EQ(g.spells.SpellTargetMember, -5);
  // The readied spell and the active member both change during the wait. If the second call read
  // them anew, it would cast haste, or cure with the magic of 0 of member 1 and charge that
  // member.
  Member(0).ReadiedSpell = kSpellHaste;
  g.rules.ActiveMember = 1;
  Member(1).Magic = 0;
  Member(3).PoisonTime = 5000;
  Member(3).PoisonStrength = 4;
  Choose(3);
  EXPECT_EQ(Member(3).PoisonTime, -1) << "cured at the first caster's power";
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(Member(1).Mana, 100);
}

TEST_F(SpellTest, ASpellOnMonstersShowsFirstAndActsAndCostsWhenItsAnimationEnds) {
  Ready(kSpellLightning, 1);  // Lightning below threshold 4: damage 1 to 8 to the monster ahead
  const int16_t rat = AddMonster(Ahead());
  CastReadied();
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
  // Marks that the first call has been made and the second is still due; until then neither health
  // nor mana may move.
  EXPECT_EQ(g.spells.SpellEffectStarted, -1);
  EXPECT_EQ(Mon(rat).Health, 100);
  EXPECT_EQ(Member(0).Mana, 100);
  EndSpellAnimation(-1);
  EXPECT_LT(Mon(rat).Health, 100);
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(g.spells.SpellEffectStarted, 0);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(Mon(rat).Aware, -1) << "the monster hit notices the party";
}

TEST_F(SpellTest, ItemCastsNeverFailNorCostAndSpendAOneUseItemInTheHand) {
  Ready(kSpellHealingTouch, 0);
  Item(99).Class = kClassOneUseMagic;
  Member(0).Weapon = 99;
  // Less than the usual cost of 10, so a charge by mistake would show as 0.
  Member(0).Mana = 5;
  // The scroll's number chooses the spell, while the one-use item in the hand is the thing that is
  // spent.
  CastSpell(-1, 214);  // no draw is queued: the scroll never rolls
  ASSERT_EQ(g.spells.SpellTargetMember, -12);
  Choose(2);
  const MagicProtection& p = Member(2).MagicProtections[1];
  EXPECT_EQ(p.Amount, 50);
  EXPECT_EQ(p.Time, 50000);
  EXPECT_EQ(Member(2).ResistDeath, 50);
  EXPECT_EQ(Member(0).Mana, 5);
  EXPECT_EQ(Member(0).Weapon, -1);
}

TEST_F(SpellTest, AnItemNamingNoSpellCastsNothing) {
  // One below the first spell, one past the last, and one far outside.
  for (int16_t number : std::initializer_list<int16_t>{-1, kSpellCount, 300}) {
    SCOPED_TRACE(number);
    Item(99).Class = kClassOneUseMagic;
    Item(99).Param[0] = number;
    Member(0).Weapon = 99;
    // Item 0 stands for no scroll, so the spell comes from the held item's Param[0]. The item must
    // survive a cast that does nothing.
    CastSpell(-1, 0);
    EXPECT_EQ(Member(0).Weapon, 99);
    EXPECT_EQ(g.spells.SpellTargetMember, -1);
    EXPECT_EQ(g.shell.GameMode, kModePlay);
  }
}

TEST_F(SpellTest, TheItemSpellTableOverridesTheHeldItemsSpell) {
  struct Case {
    int16_t scroll, weapon, spell;
  };
  // A scroll's number is looked up first; with 0 the weapon counts. Weapon 118 has an entry and
  // gives 6, while weapon 50 has none and falls back to its Param[0], 19.
  for (const Case& c : std::vector<Case>{{171, -1, 6},
                                         {0, 118, 6},
                                         {212, -1, 8},
                                         {213, -1, 23},
                                         {214, -1, 7},
                                         {215, -1, 15},
                                         {216, -1, 11},
                                         {224, -1, 5},
                                         {266, -1, 8},
                                         {267, -1, 10},
                                         {0, 50, 19}}) {
    SCOPED_TRACE(c.scroll + c.weapon);
    // CastSpellNumber must come from this case and not from the one before.
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    Item(50).Param[0] = 19;
    Member(0).Weapon = c.weapon;
    Draws();
    CastSpell(-1, c.scroll);
    EXPECT_EQ(g.spells.CastSpellNumber, c.spell);
  }
}

TEST_F(SpellTest, MonstersTouchedAreWokenUnlessTheyFlee) {
  Ready(kSpellFireball, 3);  // Fireball below threshold 4 hits only the monster ahead
  const int16_t near = AddMonster(Ahead());
  const int16_t far = AddMonster(TwoAhead());
  CastReadied();
  EndSpellAnimation(-1);
  EXPECT_LT(Mon(near).Health, 100);
  EXPECT_EQ(Mon(far).Health, 100);
  EXPECT_EQ(Mon(near).Aware, -1);
  EXPECT_EQ(Mon(far).Aware, -1) << "the far one notices though not hit";
}

TEST_F(SpellTest, AFleeingMonsterIsNotWokenByTheSpellThatHitIt) {
  Ready(kSpellLightning, 1);
  const int16_t fleeing = AddMonster(Ahead());
  // A frightened time that is running marks the monster as fleeing.
  Mon(fleeing).FrightenedTime = 5000;
  CastReadied();
  EndSpellAnimation(-1);
  EXPECT_LT(Mon(fleeing).Health, 100);
  // Aware stays at 0, where a woken monster has -1. The damage is done all the same, so hitting
  // and waking are decided apart.
  EXPECT_EQ(Mon(fleeing).Aware, 0);
}

TEST_F(SpellTest, AreaSpellsWakeEveryMonsterTheyHitInTheFourViewLists) {
  Ready(kSpellStorm, 1);  // Storm below threshold 12
  const int16_t ahead = AddMonster(Ahead());
  // The monsters stand ahead of, beside and behind the party, so looking only along its facing
  // would miss two of them.
  const int16_t beside = AddMonster(Cell(21, 20));
  const int16_t behind = AddMonster(Cell(20, 21));
  CastReadied();
  EndSpellAnimation(-1);
  for (int16_t k : {ahead, beside, behind}) {
    EXPECT_EQ(Mon(k).HitThisTick, -1);
    EXPECT_LT(Mon(k).Health, 100);
    EXPECT_EQ(Mon(k).Aware, -1);
  }
}

}  // namespace
