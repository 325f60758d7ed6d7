// Spells on the party: every tier of every spell as the state before and after, the spell-immune
// armour, and the end of the magic protections.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "rules/conditions.h"
#include "spell_fixture.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"

namespace {

// Sets up the party, casts spells through the fixture and compares members' fields, the animation
// variant and the notice with written-out expectations. A cast takes two steps when the spell
// needs a target: the first call leaves SpellTargetMember below -1, and Choose then repeats the
// cast on the chosen member. The tests share the global state g and one queue of random draws, so
// the table-driven ones reset SpellState before each case and close a started animation with
// EndSpellAnimation. A Time of -1 marks a protection or enchantment that is not in force.
class PartySpellTest : public SpellTest {
 protected:
  PartySpellTest() {
    SoundOn();
    for (int16_t i = 0; i < kPartySize; ++i) {
      PartyMember& m = Member(i);
      // The -1 matters: a slot whose Time is 0 still counts as in force, and
      // RemoveMagicProtections would take its amount back.
      for (MagicProtection& p : m.MagicProtections) p = MagicProtection{-1, 0, 0};
      for (WeaponEnchantment& e : m.WeaponEnchantments) e = WeaponEnchantment{-1, 0, 0, 0, 0};
    }
  }
  // Looks at the first StatusEffectCount entries and no further, so a test can clear a member's
  // conditions by setting that count to 0.
  static bool Has(int16_t member, int16_t code) {
    const PartyMember& m = Member(member);
    return std::count(m.StatusEffects, m.StatusEffects + m.StatusEffectCount, code) > 0;
  }
  // Tells a renewed condition, which must stay at 1, from one that was listed twice; Has would
  // answer true for both.
  static int Count(int16_t member, int16_t code) {
    const PartyMember& m = Member(member);
    return static_cast<int>(std::count(m.StatusEffects, m.StatusEffects + m.StatusEffectCount, code));
  }
  // Casts member 0's readied spell and, when it asks, chooses Target.
  void CastOn(int16_t target, std::initializer_list<float> draws = {}) {
    CastReadied(draws);
    // A spell that works on the caster or the whole party leaves no request, and target is then
    // ignored. The life protection cast at magic 3 relies on this: it names member 2 and protects
    // member 0.
    if (g.spells.SpellTargetMember < -1) {
      Choose(target);
    }
  }
};

// At the middle draw the touch heals 4 per point of magic and rejuvenation 7.5, and a fiftieth of
// the sum goes to SpellEffectValue. Magic 7 gives the touch 28 / 50. Magic 10 gives 40, halved to
// 20 because this tier no longer asks for a target. Rejuvenation is not halved: 10 gives 75 and 12
// gives 90.
TEST_F(PartySpellTest, HealingStoresAFiftiethOfItsAmountPerFrameByTier) {
  struct Case {
    const char* name;
    int16_t spell, magic;
    float value;
    int16_t variant;
    int16_t request;  // what the cast waits on for a portrait click; 0: it does not ask
  };
  // The draw 0.5 lies halfway through each range.
  for (const Case& c :
       std::vector<Case>{{"touch below 8", 0, 7, 28.0f / 50, 0, -2},
                         {"touch from 8 halves", 0, 10, 20.0f / 50, 1, 0},
                         {"touch from 12 still halves, curing nothing", 0, 12, 24.0f / 50, 1, 0},
                         {"rejuvenation below 8", 4, 7, 52.5f / 50, 0, -3},
                         {"rejuvenation from 8", 4, 10, 75.0f / 50, 1, 0},
                         {"rejuvenation from 12", 4, 12, 90.0f / 50, 2, 0}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    Ready(c.spell, c.magic);
    // The first draw is used up before the amount is drawn, so 0.5 has to stand second in the
    // queue.
    fake.random.Push({0.0f, 0.5f});
    CastSpell(0, 0);
    // After a cast that asks nothing SpellTargetMember may hold any value from -1 up; these are
    // folded to 0 so that the table need list just the requests.
    EXPECT_EQ(g.spells.SpellTargetMember < -1 ? g.spells.SpellTargetMember : 0, c.request);
    if (g.spells.SpellTargetMember < -1) {
      fake.random.Push(0.5f);  // the repeated call draws the amount again
      Choose(2);
    }
    EXPECT_FLOAT_EQ(g.spells.SpellEffectValue, c.value);
    EXPECT_EQ(g.spells.SpellEffectKind, c.spell);
    EXPECT_EQ(g.spells.SpellEffectVariant, c.variant);
    EndSpellAnimation(0);
  }
}

// Each member stands for one outcome: member 1 is alive and unprotected and has both time and
// strength halved, member 2 is kept out by the armour and causes the notice, and member 3 is dead
// and passed over.
TEST_F(PartySpellTest, RejuvenationAtTheTopHalvesThePoisonOfTheLivingUnprotected) {
  Ready(kSpellRejuvenation, 12);
  Member(1).PoisonTime = 5001;
  Member(1).PoisonStrength = 6;
  Member(2).PoisonTime = 5001;
  Member(2).Armour = kItemSpellImmuneArmour;
  Member(3).PoisonTime = 4000;
  Member(3).Health = 0;
  CastReadied();
  EXPECT_EQ(Member(1).PoisonTime, 2500) << "2500.5 goes to the even neighbour";
  EXPECT_FLOAT_EQ(Member(1).PoisonStrength, 3);
  EXPECT_EQ(Member(2).PoisonTime, 5001);
  EXPECT_EQ(Member(3).PoisonTime, 4000);
  EXPECT_EQ(g.covers.NoticeText, "text77 ");
}

// Unlike the spells that are refused for the armour, a healing spell still starts its animation
// here: the refusal sound is followed by the spell's own sound, and the mode changes.
TEST_F(PartySpellTest, HealingATargetInSpellImmuneArmourIsReportedAndStillShown) {
  Ready(kSpellHealingTouch, 2);
  Member(1).Armour = kItemSpellImmuneArmour;
  CastOn(1, {0.5f});
  EXPECT_EQ(g.covers.NoticeText, "text77 ");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_spellf", "spell0a"}));
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
}

// The weaker tier touches the strength alone, 8 to 4, while the time runs on. The cure stops the
// poison by setting time and start to -1 and the strength to 0. Both tiers show variant 0, so the
// variant can't tell them apart.
TEST_F(PartySpellTest, CurePoisonByTier) {
  struct Case {
    const char* name;
    int16_t magic;
    bool cured;
    float strength;
  };
  for (const Case& c : std::vector<Case>{{"below 4 halves", 3, false, 4}, {"from 4 cures", 4, true, 0}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    Member(1).PoisonTime = 9000;
    Member(1).PoisonStrength = 8;
    Member(1).PoisonStart = 5;
    Ready(kSpellCurePoison, c.magic);
    CastOn(1);
    EXPECT_EQ(Member(1).PoisonTime, c.cured ? -1 : 9000);
    EXPECT_EQ(Member(1).PoisonStart, c.cured ? -1 : 5);
    EXPECT_FLOAT_EQ(Member(1).PoisonStrength, c.strength);
    EXPECT_EQ(g.spells.SpellEffectVariant, 0);
    EndSpellAnimation(0);
  }
}

// No target is chosen at this tier. Condition 2 goes together with the poison time, so a cure that
// left the condition behind would fail on member 0.
TEST_F(PartySpellTest, CurePoisonAtTwelveCuresEveryLivingMemberButTheArmoured) {
  Ready(kSpellCurePoison, 12);
  for (int16_t i = 0; i < kPartySize; ++i) {
    Member(i).PoisonTime = 9000;
    AddCondition(i, 2);
  }
  Member(2).Armour = kItemSpellImmuneArmour;
  Member(3).Health = 0;
  CastReadied();
  EXPECT_EQ(Member(0).PoisonTime, -1);
  EXPECT_FALSE(Has(0, 2));
  EXPECT_EQ(Member(1).PoisonTime, -1);
  EXPECT_EQ(Member(2).PoisonTime, 9000);
  EXPECT_EQ(Member(3).PoisonTime, 9000);
  EXPECT_EQ(g.spells.SpellEffectVariant, 1);
}

// The refusal comes when the target is known, after the mana is spent: 100 falls to 90. The mode
// stays at play and SpellTargetMember returns to -1, so no request is left waiting for another
// click.
TEST_F(PartySpellTest, ASpellRefusedForItsTargetsArmourShowsNothingAndCosts) {
  for (int16_t spell : {2, 3, 5, 1}) {
    SCOPED_TRACE(spell);
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    Member(0).Mana = 100;
    Member(1).Armour = kItemSpellImmuneArmour;
    // Spell 5 is tried on a dead member, whose health must still be 0 after the refusal; the
    // others get a living target.
    Member(1).Health = spell == 5 ? 0 : 100;
    Ready(spell, 5);
    CastOn(1);
    EXPECT_EQ(g.shell.GameMode, kModePlay);
    EXPECT_EQ(g.spells.SpellTargetMember, -1);
    EXPECT_EQ(g.covers.NoticeText, "text77 ");
    EXPECT_EQ(Member(0).Mana, 90);
    EXPECT_EQ(Member(1).Health, spell == 5 ? 0 : 100);
  }
}

// Only the protection from chaos minds the chaos bars in the hand, only the life spells the
// spell-immune armour; a refused member gets no protection.
TEST_F(PartySpellTest, EachProtectionIsRefusedOnlyByWhatItsSchoolMinds) {
  struct Case {
    int16_t spell, weapon, armour;
    bool refused;
  };
  for (const Case& c : std::vector<Case>{{kSpellProtectionFromChaos, kItemBarsChaosProtection, 0, true},
                                         {kSpellProtectionFromChaos, 0, kItemSpellImmuneArmour, false},
                                         {kSpellProtectionFromLife, kItemBarsChaosProtection, 0, false},
                                         {kSpellProtectionFromLife, 0, kItemSpellImmuneArmour, true},
                                         {kSpellProtectionFromNature, kItemBarsChaosProtection, 0, false}}) {
    SCOPED_TRACE(c.spell);
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    Member(1).Weapon = c.weapon;
    Member(1).Armour = c.armour;
    // Stops the slot again, since an earlier case with the same spell may have filled it. Dividing
    // by 6 gives the slot of the spell's school, for instance 13 / 6 = 2 for chaos.
    Member(1).MagicProtections[c.spell / 6] = MagicProtection{-1, 0, 0};
    Ready(c.spell, 5);
    CastOn(1);
    // Comparing both sides with refused checks the two directions at once: a refused cast leaves
    // the slot stopped and the mode at play, an accepted one changes both.
    EXPECT_EQ(Member(1).MagicProtections[c.spell / 6].Time == -1, c.refused);
    EXPECT_EQ(g.shell.GameMode == kModePlay, c.refused);
    if (!c.refused) EndSpellAnimation(0);
  }
}

// Two results vary separately. Health comes back as 1 below magic 12 and as MaxHealth, 80, from 12
// on. Experience drops from 900 to the start of the level, 545, until magic 16 keeps it. The
// scroll gives 1 health yet keeps the experience, so it matches none of the other tiers.
TEST_F(PartySpellTest, ResurrectionByTier) {
  struct Case {
    const char* name;
    int16_t magic, scroll;
    float health;
    int32_t experience;
  };
  // Level 3 of race 0 begins at 545 experience.
  for (const Case& c : std::vector<Case>{{"scroll", 0, 224, 1, 900},
                                         {"below 12", 11, 0, 1, 545},
                                         {"from 12", 12, 0, 80, 545},
                                         {"from 16", 16, 0, 80, 900}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    PartyMember& dead = Member(2);
    dead.Health = -4;
    dead.MaxHealth = 80;
    dead.Level = 3;
    dead.Experience = 900;
    Ready(kSpellResurrection, c.magic);
    if (c.scroll != 0) {
      // A scroll is cast with -1 in place of a member and the scroll's item number as second
      // argument; the magic of 0 given to Ready does not weaken it.
      CastSpell(-1, c.scroll);
      Choose(2);
    } else {
      CastOn(2);
    }
    EXPECT_FLOAT_EQ(dead.Health, c.health);
    EXPECT_EQ(dead.Experience, c.experience);
    EndSpellAnimation(0);
  }
}

// Setting the target by hand and calling CastSpell again stands in for the portrait click, so the
// health can change between request and answer. The spell is still shown, and the mana of 90 means
// that the two calls together charge 10 once.
TEST_F(PartySpellTest, ResurrectionOfAMemberAliveAgainChangesNothing) {
  Ready(kSpellResurrection, 16);
  Member(2).Health = 0;
  CastReadied();
  Member(2).Health = 30;  // healed meanwhile
  g.spells.SpellTargetMember = 2;
  CastSpell(0, 0);
  EXPECT_FLOAT_EQ(Member(2).Health, 30);
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
}

// The minimum is the magic, the maximum 5 times and the time 5000 times the magic: 8 gives 8, 40
// and 40000. Chaos from 12 lowers the maximum to 3 times, 12 to 36. The chaos scroll's 9, 45 and
// 45000 are what magic 9 would give.
TEST_F(PartySpellTest, WeaponStrikesByTier) {
  struct Case {
    const char* name;
    int16_t spell, magic, scroll;
    int16_t variant, kind, min, max;
    int32_t time;
  };
  // A running enchantment's kind 3 shows which tiers keep the kind.
  for (const Case& c : std::vector<Case>{{"life below 8", 3, 7, 0, 0, 3, 7, 35, 35000},
                                         {"life from 8", 3, 8, 0, 1, 1, 8, 40, 40000},
                                         {"life at 12 stays at 1", 3, 12, 0, 1, 1, 12, 60, 60000},
                                         {"death below 8", 9, 7, 0, 0, 3, 7, 35, 35000},
                                         {"death from 8", 9, 8, 0, 1, 1, 8, 40, 40000},
                                         {"death from 12", 9, 12, 0, 2, 2, 12, 60, 60000},
                                         {"nature from 12", 21, 12, 0, 2, 2, 12, 60, 60000},
                                         {"chaos below 12", 15, 11, 0, 0, 3, 11, 55, 55000},
                                         {"chaos from 12 narrows", 15, 12, 0, 1, 1, 12, 36, 60000},
                                         {"chaos scroll", 15, 0, 215, 0, 3, 9, 45, 45000}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    const int16_t slot = c.spell / 6;
    Member(1).WeaponEnchantments[slot] = WeaponEnchantment{-1, 0, 0, 0, 3};
    // Without this the condition from the case before would remain in the list, and a count of 1
    // would not show that this cast added it.
    Member(1).StatusEffectCount = 0;
    Ready(c.spell, c.magic);
    if (c.scroll != 0) {
      CastSpell(-1, c.scroll);
      Choose(1);
    } else {
      CastOn(1);
    }
    const WeaponEnchantment& e = Member(1).WeaponEnchantments[slot];
    EXPECT_EQ(e.Time, c.time);
    EXPECT_EQ(e.Start, Now());
    EXPECT_EQ(e.MinDamage, c.min);
    EXPECT_EQ(e.MaxDamage, c.max);
    EXPECT_EQ(e.Kind, c.kind);
    EXPECT_EQ(g.spells.SpellEffectVariant, c.variant);
    // The strikes' conditions follow the slots: 5 for life, 6 for death, 7 for chaos and 8 for
    // nature.
    EXPECT_EQ(Count(1, 5 + slot), 1);
    EndSpellAnimation(0);
  }
}

// The second cast meets an enchantment already in force. Its time is 5 x 5000 = 25000 and not the
// sum of two casts, and condition 6 is listed once. The armour worn throughout does not stop a
// strike of death.
TEST_F(PartySpellTest, ARenewedStrikeAddsNoSecondConditionAndOnlyLifeMindsTheArmour) {
  Ready(kSpellStrikeOfDeath, 5);
  Member(1).Armour = kItemSpellImmuneArmour;
  CastOn(1);
  EndSpellAnimation(0);
  CastOn(1);
  EXPECT_EQ(Count(1, 6), 1);
  EXPECT_EQ(Member(1).WeaponEnchantments[1].Time, 25000);
}

// Amount is 5 times and time 5000 times the magic, so magic 9 gives 45 for 45000. The same amount
// must appear in the resistance of the slot's school and vanish from it when the protection is
// removed.
TEST_F(PartySpellTest, SchoolProtectionsByTier) {
  struct Case {
    const char* name;
    int16_t spell, magic;
    int16_t protectedMember, variant;
  };
  // Below threshold 4 the caster protects itself without asking.
  for (const Case& c : std::vector<Case>{{"life below 4", 1, 3, 0, 0},
                                         {"death from 4", 7, 4, 2, 0},
                                         {"chaos from 8", 13, 8, 2, 1},
                                         {"nature from 8", 19, 9, 2, 1}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    // The resistances have to start at 0, or the later comparison with the bare amount and the
    // final sum of 0 would not hold.
    for (PartyMember& m : g.party.Party) m.ResistLife = m.ResistDeath = m.ResistChaos = m.ResistNature = 0;
    Ready(c.spell, c.magic);
    CastOn(2);
    const int16_t slot = c.spell / 6;
    const MagicProtection& p = Member(c.protectedMember).MagicProtections[slot];
    EXPECT_EQ(p.Amount, c.magic * 5);
    EXPECT_EQ(p.Time, c.magic * 5000);
    EXPECT_EQ(p.Start, Now());
    // A reference, so the sum at the end reads the values after RemoveMagicProtections, while the
    // resist array keeps copies from before it. The array's order must be that of the slots: life,
    // death, chaos, nature.
    const PartyMember& m = Member(c.protectedMember);
    const int16_t resist[4] = {m.ResistLife, m.ResistDeath, m.ResistChaos, m.ResistNature};
    EXPECT_EQ(resist[slot], c.magic * 5);
    EXPECT_TRUE(Has(c.protectedMember, 10 + slot));
    EXPECT_EQ(g.spells.SpellEffectVariant, c.variant);
    EndSpellAnimation(0);
    RemoveMagicProtections(c.protectedMember);
    EXPECT_EQ(m.ResistLife + m.ResistDeath + m.ResistChaos + m.ResistNature, 0) << "the end gives back all";
  }
}

TEST_F(PartySpellTest, AWeakProtectionEndsTheOthersFirstAStrongOneAddsToThem) {
  Ready(kSpellProtectionFromDeath, 5);  // death, between 4 and 8
  // Builds by hand what a cast would leave: the slot's amount, an equal resistance and condition
  // 10. The three must agree, because ending the protection subtracts the 20 and has to arrive at
  // 0.
  Member(1).MagicProtections[0] = MagicProtection{9000, 1, 20};
  Member(1).ResistLife = 20;
  AddCondition(1, 10);
  CastOn(1);
  EXPECT_EQ(Member(1).MagicProtections[0].Time, -1);
  EXPECT_EQ(Member(1).ResistLife, 0);
  EXPECT_FALSE(Has(1, 10));
  EXPECT_EQ(Member(1).ResistDeath, 25);
  EndSpellAnimation(0);

  Ready(kSpellProtectionFromChaos, 8);  // chaos from 8 keeps the death protection
  CastOn(1);
  EXPECT_EQ(Member(1).ResistDeath, 25);
  EXPECT_EQ(Member(1).ResistChaos, 40);
}

// The old amount must be taken back before the new one is added: 40 becomes 60 at magic 12, not
// 100. A weaker cast lowers it again, 9 x 5 = 45. If slot and resistance drifted apart, the
// removal would not end at 0.
TEST_F(PartySpellTest, ARefreshedProtectionKeepsItsAmountEqualToWhatItAdded) {
  Ready(kSpellProtectionFromNature, 8);
  CastOn(1);
  EndSpellAnimation(0);
  Ready(kSpellProtectionFromNature, 12);
  CastOn(1);
  EXPECT_EQ(Member(1).MagicProtections[3].Amount, 60);
  EXPECT_EQ(Member(1).ResistNature, 60);
  EXPECT_EQ(Count(1, 13), 1);
  EndSpellAnimation(0);
  Ready(kSpellProtectionFromNature, 9);
  CastOn(1);
  EXPECT_EQ(Member(1).ResistNature, 45);
  RemoveMagicProtections(1);
  EXPECT_EQ(Member(1).ResistNature, 0);
}

// A protection raises a resistance and its end takes the same amount away again, whatever range a
// saved game or the load has; only at the ends of its 16 bits does a resistance stop.
TEST_F(PartySpellTest, AProtectionAddsAndTakesAwayItsAmountExactly) {
  Member(1).ResistNature = 24600;
  Ready(kSpellProtectionFromNature, 8);
  CastOn(1);
  const int16_t amount = Member(1).MagicProtections[3].Amount;
  EXPECT_EQ(Member(1).ResistNature, 24600 + amount);
  EndSpellAnimation(0);
  struct Case {
    int16_t before, amount, after;
  };
  // The first two rows subtract plainly, past zero and into large negatives. In the last, -32700 -
  // 200 = -32900 does not fit in 16 bits and stops at -32768 instead of wrapping round to a
  // positive value.
  for (const Case& c : {Case{-24600, 200, -24800}, Case{0, 300, -300}, Case{-32700, 200, INT16_MIN}}) {
    SCOPED_TRACE(c.before);
    Member(1).ResistLife = c.before;
    Member(1).MagicProtections[0] = MagicProtection{9000, 1, c.amount};
    RemoveMagicProtections(1);
    EXPECT_EQ(Member(1).ResistLife, c.after);
  }
}

// Weapon 101 stops spell 13 and armour 163 stops spell 1. The last two rows have both at once and
// are still cast, and spell 7 is not stopped by the armour.
TEST_F(PartySpellTest, ProtectionsRefusedByWhatTheMemberWearsOrHolds) {
  struct Case {
    int16_t spell, weapon, armour;
    bool refused;
  };
  for (const Case& c : std::vector<Case>{{13, 101, -1, true},
                                         {1, -1, 163, true},
                                         {7, -1, 163, false},
                                         {19, 101, 163, false},
                                         {22, 101, 163, false}}) {
    SCOPED_TRACE(c.spell);
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    Member(1).Weapon = c.weapon;
    Member(1).Armour = c.armour;
    Ready(c.spell, 5);
    CastOn(1);
    EXPECT_EQ(g.shell.GameMode, c.refused ? kModePlay : kModeSpellAnimation);
    // Asks the mode and not the table, so a case that fails its expectation still closes its
    // animation before the next one begins.
    if (g.shell.GameMode == kModeSpellAnimation) EndSpellAnimation(0);
  }
}

// This protection has its own slot, 4, and raises the four resistances together. The amount is 5
// times the magic, 55 at 11 and 60 at 12, but 100 at 16, where the same rule would give 80.
TEST_F(PartySpellTest, ProtectionFromMagicByTier) {
  struct Case {
    const char* name;
    int16_t magic, amount, variant;
    bool whole;
  };
  for (const Case& c : std::vector<Case>{{"one member below 12", 11, 55, 0, false},
                                         {"the party from 12", 12, 60, 1, true},
                                         {"the party at 16", 16, 100, 2, true}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    for (int16_t i = 0; i < kPartySize; ++i) {
      // An older protection of magic is taken back first, never added on.
      PartyMember& m = Member(i);
      RemoveMagicProtections(i);
      m.ResistLife = m.ResistDeath = m.ResistChaos = m.ResistNature = 0;
      // Slot and resistances both say 30, so an old protection is in force on each member. A
      // member who is hit must go 30 - 30 + 60 = 60; adding on top would show 90. A member who is
      // not hit stays at 30.
      m.MagicProtections[4] = MagicProtection{1000, 1, 30};
      m.ResistLife = m.ResistDeath = m.ResistChaos = m.ResistNature = 30;
    }
    Member(3).Health = 0;
    Ready(kSpellProtectionFromMagic, c.magic);
    CastOn(1);
    for (int16_t i = 0; i < 3; ++i) {
      const bool hit = c.whole || i == 1;
      const PartyMember& m = Member(i);
      const int16_t expected = hit ? c.amount : 30;
      EXPECT_EQ(m.ResistLife, expected) << i;
      EXPECT_EQ(m.ResistDeath, expected) << i;
      EXPECT_EQ(m.ResistChaos, expected) << i;
      EXPECT_EQ(m.ResistNature, expected) << i;
      if (hit) {
        EXPECT_EQ(m.MagicProtections[4].Amount, c.amount);
      }
    }
    EXPECT_EQ(Member(3).ResistLife, 30) << "the dead member is passed over";
    EXPECT_EQ(g.spells.SpellEffectVariant, c.variant);
    EndSpellAnimation(0);
    Member(3).Health = 100;
  }
}

// A block on the caster or on the target ends the cast with the refusal sound and no notice. A
// slowed target is decided by a draw: 0.55 ends the slow and hastes, 0.7 leaves it, with the spell
// shown both times. The mana is spent in all five cases.
TEST_F(PartySpellTest, HasteOnOneMemberBelowEight) {
  struct Case {
    const char* name;
    bool casterBlocked, targetBlocked, slowed;
    float draw;
    bool hasted;
    const char* notice;
    std::vector<std::string> sounds;
  };
  for (const Case& c :
       std::vector<Case>{{"plain", false, false, false, 0, true, "", {"spell12a"}},
                         {"caster blocked", true, false, false, 0, false, "", {"gui_spellf"}},
                         {"target blocked", false, true, false, 0, false, "", {"gui_spellf"}},
                         {"slow holds", false, false, true, 0.7f, false, "text78 ", {"spell12a"}},
                         {"slow ends", false, false, true, 0.55f, true, "text79 ", {"spell12a"}}}) {
    SCOPED_TRACE(c.name);
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    g.covers.NoticeText.clear();
    g.covers.NoticeDuration = 0;
    fake.audio.Clear();
    PartyMember& t = Member(1);
    t.HasteTime = -1;
    t.StatusEffectCount = 0;
    t.SlowTime = c.slowed ? 3000 : -1;
    if (c.slowed) AddCondition(1, 9);
    // A time of 0 is enough to block, since -1 is the value for no effect.
    t.ItemEffectTime[1] = c.targetBlocked ? 0 : -1;
    Member(0).ItemEffectTime[1] = c.casterBlocked ? 0 : -1;
    Ready(kSpellHaste, 5);
    fake.random.Push(0.0f);
    CastSpell(0, 0);
    if (g.spells.SpellTargetMember < -1) {
      // Pushed after the request, because the slow is rolled in the repeated call, when the target
      // is known.
      if (c.slowed) fake.random.Push(c.draw);
      Choose(1);
    }
    EXPECT_EQ(t.HasteTime, c.hasted ? 25000 : -1);
    EXPECT_EQ(Has(1, 3), c.hasted);
    EXPECT_EQ(Has(1, 9), c.slowed && !c.hasted);
    EXPECT_EQ(g.covers.NoticeText, c.notice);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(Member(0).Mana, 90);
    Member(0).Mana = 100;
    if (g.shell.GameMode == kModeSpellAnimation) EndSpellAnimation(0);
  }
}

// Members 1, 2 and 3 each fail for one reason alone: slowed, blocked, dead. The party tier lasts
// half as long per point of magic as the single one: 8 x 2500 = 20000, against 5 x 5000 = 25000.
TEST_F(PartySpellTest, HasteFromEightHastesEveryLivingMemberThatIsNeitherSlowedNorBlocked) {
  Member(1).SlowTime = 1000;
  Member(2).ItemEffectTime[1] = 0;
  Member(3).Health = 0;
  Member(0).HasteTime = 500;  // already hasted: no second icon
  AddCondition(0, 3);
  Ready(kSpellHaste, 8);
  CastReadied();
  EXPECT_EQ(Member(0).HasteTime, 20000);
  EXPECT_EQ(Count(0, 3), 1);
  for (int16_t i : {1, 2, 3}) EXPECT_FALSE(Has(i, 3)) << i;
  EXPECT_EQ(g.spells.SpellEffectVariant, 1);
}

TEST_F(PartySpellTest, InvisibilityLastsByMagicRingAndEffect) {
  struct Case {
    int16_t magic, ring;
    bool effect;
    int32_t time;
  };
  for (const Case& c : std::vector<Case>{{10, -1, false, 150000},
                                         {10, 133, false, 300000},
                                         {10, 133, true, 480000},
                                         {3, -1, true, 72000}}) {
    SCOPED_TRACE(c.time);
    g.spells = SpellState{};
    g.party.PartyInvisibleTime = -1;
    Member(0).Ring2 = c.ring;
    Member(0).ItemEffectTime[1] = c.effect ? 0 : -1;
    Ready(kSpellInvisibility, c.magic);
    CastReadied();
    EXPECT_EQ(g.party.PartyInvisibleTime, c.time);
    EXPECT_EQ(g.party.PartyInvisibleStart, Now());
    EndSpellAnimation(0);
  }
}

// A monster that is aware when the party vanishes gets KeepsTrack set to -1. Condition 15 goes to
// the three living members, and the dead one is left out.
TEST_F(PartySpellTest, InvisibilityMarksTheLivingOnceAndKeepsAwareMonstersOnTheTrail) {
  Member(3).Health = 0;
  const int16_t hunter = AddMonster(Ahead());
  Mon(hunter).Aware = -1;
  Ready(kSpellInvisibility, 4);
  CastReadied();
  for (int16_t i = 0; i < 3; ++i) EXPECT_TRUE(Has(i, 15)) << i;
  EXPECT_FALSE(Has(3, 15));
  EXPECT_EQ(Mon(hunter).KeepsTrack, -1);
  EndSpellAnimation(0);
  CastReadied();
  EXPECT_EQ(Count(0, 15), 1) << "a second cast only restarts the time";
}

// Slots 0 to 3 lower one resistance each and slot 4 lowers all four. Life ends at 100 - 10 - 7 =
// 83, death at 100 - 7 = 93 and chaos at 100 - 5 - 7 = 88. Nature loses just the 7, because its
// own slot has stopped and its 40 must not be subtracted.
TEST_F(PartySpellTest, RemovingMagicProtectionsTakesBackEachAmountAndLeavesStoppedSlots) {
  PartyMember& m = Member(1);
  m.ResistLife = 100;
  m.ResistDeath = 100;
  m.ResistChaos = 100;
  m.ResistNature = 100;
  m.MagicProtections[0] = MagicProtection{500, 3, 10};
  // Time 0 is the edge: the protection has no time left but has not been ended, so its 5 must
  // still be taken back.
  m.MagicProtections[2] = MagicProtection{0, 3, 5};
  m.MagicProtections[3] = MagicProtection{-1, 3, 40};
  m.MagicProtections[4] = MagicProtection{500, 3, 7};
  for (int16_t code : {10, 12, 14}) AddCondition(1, code);
  RemoveMagicProtections(1);
  EXPECT_EQ(m.ResistLife, 83);
  EXPECT_EQ(m.ResistDeath, 93);
  EXPECT_EQ(m.ResistChaos, 88);
  EXPECT_EQ(m.ResistNature, 93);
  EXPECT_EQ(m.MagicProtections[3].Amount, 40) << "a stopped slot is left alone";
  for (int16_t slot : {0, 2, 4}) {
    EXPECT_EQ(m.MagicProtections[slot].Time, -1);
    EXPECT_EQ(m.MagicProtections[slot].Amount, 0);
    EXPECT_FALSE(Has(1, 10 + slot));
  }
}

}  // namespace
