// Spells on the monsters ahead: the variant and sound of the first call, and every tier of the
// second call as the monsters' state before and after, with the type flags that exempt them and
// the effect rolls.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "core/upper_list.h"
#include "engine/projectiles.h"
#include "spell_fixture.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"

namespace {

// These tests push exactly the draws they expect, in the order the spell takes them, and then
// check that the queue is empty. Most go straight to the second call through Apply, with no
// animation in between.
class MonsterSpellTest : public SpellTest {
 protected:
  // The monster types 1 to 5 differ in what they are exempt from, so a test picks an exemption by
  // its type number; -1 means yes. ParalysisImmune is cleared in all types first, so that only
  // type 5 has it.
  MonsterSpellTest() {
    for (MonsterType& t : g.data.MonsterTypes) t.ParalysisImmune = 0;
    Type(1).Frightenable = -1;
    Type(2).Ghost = -1;
    Type(3).EffectImmune = -1;
    Type(4).ImmuneToSpell11 = -1;
    Type(4).ImmuneToSpell17 = -1;
    Type(5).ParalysisImmune = -1;
    Type(5).Frightenable = -1;
  }

  // The call that the animation's end makes, as if the first call had shown Spell already.
  static void Apply(int16_t spell, int16_t magic, int16_t item = 0, int16_t source = 0) {
    // SpellEffectStarted at -1 sends CastSpell past the showing and on to the effect. A source of
    // 0 is the readied spell; -1 stands for an item, and with item number 0 for the weapon in
    // hand.
    Ready(spell, magic);
    g.spells.SpellEffectStarted = -1;
    g.spells.CastCaster = 0;
    g.spells.CastSpellNumber = spell;
    CastSpell(item == 0 ? source : -1, item);
  }
  // How many of the four view lists show Cell: an area spell visits a monster that often.
  static int Visits(int16_t cell) {
    int n = 0;
    const EngineState& e = g.engine;
    for (const ViewList* list : {&e.ViewCells, &e.ViewCellsLeft, &e.ViewCellsRight, &e.ViewCellsBack}) {
      n += static_cast<int>(std::count(list->begin(), list->end(), cell));
    }
    return n;
  }
  // One damage draw, then the three draws of the hurt splash in the view.
  void Hit(float draw) { fake.random.Push({draw, 0.5f, 0.5f, 0.5f}); }
  // Health of 1000 outlasts the hits of most tests, so the loss can be read as 1000 less what is
  // left.
  int16_t Monster(int16_t cell, int16_t type = 1, float health = 1000) {
    const int16_t k = AddMonster(cell, type);
    Mon(k).Health = Mon(k).MaxHealth = health;
    return k;
  }
  // A draw left over means that a roll or a hit the test counted on did not take place.
  void ExpectAllDrawsUsed() { EXPECT_EQ(fake.random.Remaining(), 0u); }
  // Starts the next case of a table: no monster on the level and no resistance in any type.
  static void NextCase() {
    // The cells are cleared while the list still tells where the monsters stand; emptying the list
    // first would leave cells pointing at monsters that are gone.
    for (const MonsterInstance& m : g.level.Monsters) At(m.Cell).MonsterIndex = -1;
    ClearUpperList(g.level.Monsters, g.level.MonstersUpper);
    for (MonsterType& t : g.data.MonsterTypes) t.ResistDeath = t.ResistChaos = 0;
  }
};

// The variant follows the caster's Magic at the tier borders, so rows sit on both sides of them:
// Fireball shows 0 at 3, 1 at 4 and 2 at 8. A scroll has a fixed power instead: Hurt from a scroll
// shows 0 even with Magic 20, and Fireball from a scroll shows 2 with Magic 0.
TEST_F(MonsterSpellTest, TheFirstCallShowsThePowerAndPlaysItsSound) {
  struct Case {
    int16_t spell, magic, item, variant;
    std::vector<std::string> sounds;
  };
  SoundOn();
  for (const Case& c : std::vector<Case>{{kSpellHurt, 3, 0, 0, {}},
                                         {kSpellHurt, 4, 0, 1, {}},
                                         {kSpellHurt, 8, 0, 2, {}},
                                         {kSpellHurt, 20, kItemScrollOfHurt, 0, {}},
                                         {kSpellFireball, 3, 0, 0, {}},
                                         {kSpellFireball, 4, 0, 1, {"spell8e"}},
                                         {kSpellFireball, 8, 0, 2, {"spell8c"}},
                                         {kSpellFireball, 0, kItemScrollOfFireball, 2, {"spell8c"}},
                                         {kSpellFireball, 0, kItemGreatScrollOfFireball, 2, {"spell8c"}},
                                         {kSpellIceBlast, 7, 0, 0, {}},
                                         {kSpellIceBlast, 8, 0, 1, {}},
                                         {kSpellIceBlast, 12, 0, 2, {}},
                                         {kSpellIceBlast, 16, 0, 2, {}},
                                         {kSpellIceBlast, 0, kItemScrollOfIceBlast, 2, {}},
                                         {kSpellDeathTouch, 11, 0, 0, {}},
                                         {kSpellDeathTouch, 12, 0, 1, {}},
                                         {kSpellDeathTouch, 0, kItemScrollOfDeathTouch, 1, {}},
                                         {kSpellParalyse, 15, 0, 0, {}},
                                         {kSpellParalyse, 16, 0, 1, {}},
                                         {kSpellNegate, 11, 0, 0, {}},
                                         {kSpellNegate, 12, 0, 1, {}},
                                         {kSpellMagicMissile, 3, 0, 0, {"spell18b"}},
                                         {kSpellMagicMissile, 4, 0, 1, {"spell18b"}},
                                         {kSpellLightning, 3, 0, 0, {}},
                                         {kSpellLightning, 4, 0, 1, {"spell20d"}},
                                         {kSpellLightning, 8, 0, 2, {"spell20e"}},
                                         {kSpellStorm, 11, 0, 0, {}},
                                         {kSpellStorm, 12, 0, 1, {}},
                                         {kSpellStorm, 16, 0, 2, {}},
                                         {kSpellStorm, 0, kItemScrollOfStorm, 1, {}}}) {
    SCOPED_TRACE(testing::Message() << c.spell << " " << c.magic << " " << c.item);
    // A fresh state clears the mark of a shown effect, so that this CastSpell is a first call
    // again.
    g.spells = SpellState{};
    g.shell.GameMode = kModePlay;
    fake.audio.Clear();
    Ready(c.spell, c.magic);
    Draws({0.0f});
    CastSpell(c.item == 0 ? 0 : -1, c.item);
    EXPECT_EQ(g.shell.GameMode, kModeSpellAnimation);
    EXPECT_EQ(g.spells.SpellEffectKind, c.spell);
    EXPECT_EQ(g.spells.SpellEffectVariant, c.variant);
    EXPECT_EQ(Sounds(), c.sounds);
    // Mana is still untouched here, as the cost falls due with the second call.
    EXPECT_EQ(Member(0).Mana, 100);
    EndSpellAnimation(0);
  }
}

// The draw of 0 passes the ordinary failure roll and Magic 20 is above the highest tier, so only
// the effect in slot 1 can make the spell fail. It does so without an animation, yet the 10 mana
// are spent.
TEST_F(MonsterSpellTest, ParalyseUnderTheBlockingEffectFailsAtOnceAndCosts) {
  SoundOn();
  Ready(kSpellParalyse, 20);
  Member(0).ItemEffectTime[1] = 0;
  const int16_t k = Monster(Ahead());
  fake.random.Push(0.0f);
  CastSpell(0, 0);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_spellf"});
  EXPECT_EQ(Member(0).Mana, 90);
  EXPECT_EQ(Mon(k).ParalysisTime, -1);
}

// With a draw of 0.5 the caster's damage is 1.5 times Magic: 3 at 2, 7.5 at 5 and 12 at 8.
// Resistance of 50 halves both the 7.5 and the 2 lost attacks. The weapon adds 10 of its own from
// a first draw, which makes 17.5 with the wielder's 7.5.
TEST_F(MonsterSpellTest, HurtTakesAttacksAndDealsDeathDamageByTier) {
  struct Case {
    const char* name;
    int16_t magic, item, type, resistDeath;
    // Empty means that no damage is rolled at all, as for the translucent type below 8, which
    // loses attacks but no health.
    std::vector<float> draws;  // damage draws in order
    int16_t lostAttacks;
    float loss;
  };
  for (const Case& c : std::vector<Case>{
           {"below 4 with x = -1", 2, 0, 1, 0, {0.5f}, -1, 3},
           {"from 4", 5, 0, 1, 0, {0.5f}, 2, 7.5f},
           {"translucent below 8", 5, 0, 2, 0, {}, 2, 0},
           {"from 8 even translucent", 8, 0, 2, 0, {0.5f}, 0, 12},
           {"resisted attacks", 5, 0, 1, 50, {0.5f}, 1, 3.75f},
           {"scroll, damage resisted too", 0, kItemScrollOfHurt, 1, 10, {0.5f}, 4, 36},
           {"weapon then the wielder's own", 5, kItemHurtingWeapon, 1, 0, {0.5f, 0.5f}, 2, 17.5f},
           {"weapon on the translucent", 5, kItemHurtingWeapon, 2, 0, {}, 2, 0}}) {
    SCOPED_TRACE(c.name);
    NextCase();
    Type(c.type).ResistDeath = c.resistDeath;
    const int16_t k = Monster(Ahead(), c.type);
    // One damage draw brings three more for the splash, so the queue also shows how many separate
    // hits were dealt.
    for (float d : c.draws) Hit(d);
    // The weapon's spell comes with no item number, from the weapon hand.
    if (c.item == kItemHurtingWeapon) Member(0).Weapon = kItemHurtingWeapon;
    Apply(kSpellHurt, c.magic, c.item == kItemHurtingWeapon ? 0 : c.item,
          c.item == kItemHurtingWeapon ? -1 : 0);
    EXPECT_EQ(Mon(k).LostAttacks, c.lostAttacks);
    EXPECT_FLOAT_EQ(1000 - Mon(k).Health, c.loss);
    ExpectAllDrawsUsed();
    // The hand is emptied again, or the weapon would stay in it for the cases that follow.
    Member(0).Weapon = -1;
  }
}

// At Magic 3 only the nearer monster is hit; at 5 the one two cells ahead is hit as well, after it
// and with a draw of its own. Losses add up over the two casts, so the nearer one ends at 16.5 +
// 27.5 = 44.
TEST_F(MonsterSpellTest, FireballByTier) {
  const int16_t near = Monster(Ahead());
  const int16_t far = Monster(TwoAhead());
  Hit(0.5f);
  Apply(kSpellFireball, 3);
  EXPECT_FLOAT_EQ(1000 - Mon(near).Health, 16.5f);
  EXPECT_EQ(Mon(far).Health, 1000);

  Hit(0.5f);
  Hit(0.0f);
  Apply(kSpellFireball, 5);
  EXPECT_FLOAT_EQ(1000 - Mon(near).Health, 16.5f + 27.5f);
  EXPECT_FLOAT_EQ(1000 - Mon(far).Health, 15) << "its own draw";
  ExpectAllDrawsUsed();
}

// One draw goes to each missile, whatever its source. The caster's missiles scale with Magic, as
// with 12 x 8 = 96 for Fireball, while the scrolls give 108 and 192 with Magic 0.
TEST_F(MonsterSpellTest, MissilesFlyFromThePartysCellWithTheirPower) {
  struct Case {
    const char* name;
    int16_t spell, magic, item;
    int16_t kind, damageKind;
    float power;
  };
  // These are the bounds of the wand's power: a draw of 0.5 lands halfway between 30 and 50, at
  // 40. The caster's Magic of 20 plays no part in it.
  Item(77).Param[1] = 30;
  Item(77).Param[2] = 50;
  for (const Case& c : std::vector<Case>{
           {"fireball from 8", kSpellFireball, 8, 0, kPartyMissile, 4, 96},
           {"fireball scroll", kSpellFireball, 0, kItemScrollOfFireball, kPartyMissile, 4, 108},
           {"great fireball scroll", kSpellFireball, 0, kItemGreatScrollOfFireball, kPartyMissile, 4, 192},
           {"magic missile below 4", kSpellMagicMissile, 3, 0, kMissile18, 6, 6},
           {"magic missile from 4", kSpellMagicMissile, 4, 0, kMissile18, 6, 14},
           {"magic missile from a wand", kSpellMagicMissile, 20, -1, kMissile18, 6, 40},
           {"lightning from 8", kSpellLightning, 8, 0, kParalysingMissile, 6, 80}}) {
    SCOPED_TRACE(c.name);
    // Emptying the list puts the new missile at index 0, and an upper index of 0 afterwards proves
    // that only one was launched.
    ClearUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper);
    Member(0).Weapon = c.item == -1 ? 77 : -1;
    fake.random.Push(0.5f);
    // The wand casts from the weapon hand, so the source is -1 and the item number stays 0.
    if (c.item == -1) {
      Ready(c.spell, c.magic);
      g.spells.SpellEffectStarted = -1;
      g.spells.CastSpellNumber = c.spell;
      CastSpell(-1, 0);
    } else {
      Apply(c.spell, c.magic, c.item);
    }
    ASSERT_EQ(g.engine.ProjectilesUpper, 0);
    const Projectile& p = g.engine.Projectiles[0];
    EXPECT_EQ(p.Kind, c.kind);
    EXPECT_EQ(p.DamageType, c.damageKind);
    EXPECT_FLOAT_EQ(p.Power, c.power);
    EXPECT_EQ(p.Owner, 0);
    EXPECT_EQ(p.Direction, g.engine.PartyFacing);
    ExpectAllDrawsUsed();
  }
}

// At a draw of 0.5 the loss is 5.5 times Magic at 5, then 10 times at 8. No draws are pushed for
// the third cast, since a spellbound monster must be skipped before any damage is rolled.
TEST_F(MonsterSpellTest, IceBlastSingleTargetsPassOverTheSpellbound) {
  const int16_t k = Monster(Ahead());
  Hit(0.5f);
  Apply(kSpellIceBlast, 5);
  EXPECT_FLOAT_EQ(1000 - Mon(k).Health, 27.5f);
  Hit(0.5f);
  Apply(kSpellIceBlast, 8);
  EXPECT_FLOAT_EQ(1000 - Mon(k).Health, 27.5f + 80);
  Mon(k).Spellbound = -1;
  Apply(kSpellIceBlast, 11);
  EXPECT_FLOAT_EQ(1000 - Mon(k).Health, 27.5f + 80);
  ExpectAllDrawsUsed();
}

// The four monsters stand two ahead, ahead, to the right and behind the party, so the view lists
// between them must cover all sides. A cell can be in more than one list; HitThisTick marks a
// monster once hit, and the loss must be that of a single hit.
TEST_F(MonsterSpellTest, IceBlastOverTheViewHitsEachMonsterOnceAndBindsByRoll) {
  struct Case {
    const char* name;
    int16_t magic, item;
    // True where the spell also tries to bind. Only the plain monster then takes a draw, as the
    // proof and the translucent ones are ruled out before the roll.
    bool rolls;
    float loss;
  };
  for (const Case& c : std::vector<Case>{{"from 12", 12, 0, false, 120},
                                         {"from 16", 16, 0, true, 160},
                                         {"scroll", 16, kItemScrollOfIceBlast, true, 160}}) {
    SCOPED_TRACE(c.name);
    NextCase();

    const int16_t plain = Monster(Ahead());
    const int16_t proof = Monster(TwoAhead(), 3);
    const int16_t ghost = Monster(Cell(21, 20), 2);
    const int16_t bound = Monster(Cell(20, 21));
    Mon(bound).Spellbound = -1;
    // In visiting order: two ahead (nearer the start of the lists), ahead, then the side.
    for (int16_t k : {proof, plain, ghost}) {
      Hit(0.5f);
      // At Magic 16 this is 0.32, the highest draw that still binds, and it comes right after that
      // monster's own hit.
      if (c.rolls && k == plain) fake.random.Push(c.magic * 2 / 100.0f);  // exactly 2 x Magic binds
    }
    Apply(kSpellIceBlast, c.magic, c.item);
    for (int16_t k : {plain, proof, ghost}) {
      EXPECT_FLOAT_EQ(1000 - Mon(k).Health, c.loss) << k;
      EXPECT_EQ(Mon(k).HitThisTick, -1);
    }
    EXPECT_EQ(Mon(plain).Spellbound, c.rolls ? -1 : 0);
    EXPECT_EQ(Mon(proof).Spellbound, 0) << "proof against binding";
    EXPECT_EQ(Mon(ghost).Spellbound, 0) << "translucent";
    EXPECT_EQ(Mon(bound).Health, 1000);
    EXPECT_EQ(Mon(bound).HitThisTick, 0) << "the spellbound one is passed over";
    ExpectAllDrawsUsed();
  }
}

// With Magic 10 the limit is 20 in a hundred. The draw counts in whole hundredths, cut off and not
// rounded: 0.2099 becomes 20 and binds, while 0.22 becomes 22 and does not.
TEST_F(MonsterSpellTest, TheSpellbindingRollAgainstTwiceTheCastersMagic) {
  const int16_t k = Monster(Ahead());
  Member(0).Magic = 10;
  for (const auto& [draw, bound] :
       std::vector<std::pair<float, int16_t>>{{0.2f, -1}, {0.2099f, -1}, {0.22f, 0}}) {
    SCOPED_TRACE(draw);
    fake.random.Push(draw);
    EXPECT_EQ(RollEffectOnMonster(k), bound);
  }
  // The same monster changes type, so only the translucence differs. The queue is empty by now, as
  // the three draws above are used up.
  Mon(k).Type = 2;
  EXPECT_EQ(RollEffectOnMonster(k), 0) << "no draw for a translucent monster";
  ExpectAllDrawsUsed();
}

// From 12 a roll decides between the killing blow and plain damage: against a resistance of 50, a
// draw of 0.5 wins and 0.51 loses, and then a second draw sets the damage. From 16 there is no
// roll, so only the splash takes draws. A losing scroll deals 90, the same as Magic 12, although
// the caster here has 16.
TEST_F(MonsterSpellTest, DeathTouchByTier) {
  struct Case {
    const char* name;
    int16_t magic, item, type, resistDeath;
    std::vector<float> draws;
    float loss;
  };
  // The monster has 40 health: twenty times that is 800, dealt without resistance.
  // Every damage dealt draws three more for its splash in the view.
  const std::vector<float> splash = {0.5f, 0.5f, 0.5f};
  // Puts the splash's three draws after the case's own, in the order the spell takes them.
  const auto then = [&](std::vector<float> first) {
    first.insert(first.end(), splash.begin(), splash.end());
    return first;
  };
  for (const Case& c :
       std::vector<Case>{{"below 12", 11, 0, 1, 50, then({0.5f}), 82.5f},
                         {"below 12 proof", 11, 0, 4, 0, {}, 0},
                         {"from 12 roll wins", 12, 0, 1, 50, then({0.5f}), 800},
                         {"from 12 roll loses", 12, 0, 1, 50, then({0.51f, 0.5f}), 90},
                         {"from 12 proof", 12, 0, 4, 0, {}, 0},
                         {"from 16 whatever the resistance", 16, 0, 1, 100, splash, 800},
                         {"scroll roll loses", 16, kItemScrollOfDeathTouch, 1, 50, then({0.6f, 0.5f}), 90}}) {
    SCOPED_TRACE(c.name);
    NextCase();
    Type(c.type).ResistDeath = c.resistDeath;
    const int16_t k = Monster(Ahead(), c.type, 40);
    Mon(k).Health = 40;
    // A high maximum shows that the blow goes by present health: 20 x 40 is 800, where the maximum
    // would give 20000.
    Mon(k).MaxHealth = 1000;
    // The first draw decides (or is the damage), then the damage or the splash.
    for (float d : c.draws) fake.random.Push(d);
    Apply(kSpellDeathTouch, c.magic, c.item);
    // Health may drop far below zero, here to -760, and the loss counts all of it.
    const float dealt = 40 - Mon(k).Health;
    EXPECT_FLOAT_EQ(dealt, c.loss);
    ExpectAllDrawsUsed();
  }
}

// Below 12 the damage is rolled: 165 at Magic 11 with a draw of 0.5. From 12 a roll against the
// resistance must succeed, and the loss is twice the 40 health; full resistance leaves a limit of
// 0, so a draw of 0.0 wins and 0.01 does nothing. From 16 the same 80 comes without a roll.
TEST_F(MonsterSpellTest, NegateByTier) {
  struct Case {
    const char* name;
    int16_t magic, type, resistChaos;
    std::vector<float> draws;
    float loss;
  };
  for (const Case& c : std::vector<Case>{
           {"below 12", 11, 1, 0, {0.5f, 0.5f, 0.5f, 0.5f}, 165},
           {"below 12 proof", 11, 4, 0, {}, 0},
           {"from 12 against full resistance, draw 0", 12, 1, 100, {0.0f, 0.5f, 0.5f, 0.5f}, 80},
           {"from 12 against full resistance", 12, 1, 100, {0.01f}, 0},
           {"from 16", 16, 1, 100, {0.5f, 0.5f, 0.5f}, 80}}) {
    SCOPED_TRACE(c.name);
    NextCase();
    Type(c.type).ResistChaos = c.resistChaos;
    const int16_t k = Monster(Ahead(), c.type, 40);
    Mon(k).Health = 40;
    for (float d : c.draws) fake.random.Push(d);
    Apply(kSpellNegate, c.magic);
    EXPECT_FLOAT_EQ(40 - Mon(k).Health, c.loss);
    ExpectAllDrawsUsed();
  }
}

// The draw must be above the resistance, so against 40 a draw of 0.4 fails and 0.41 works. The
// time is 10000 per point of Magic: 50000 at 5 and 160000 at 16.
TEST_F(MonsterSpellTest, ParalyseByTierAgainstChaosResistance) {
  Type(1).ResistChaos = 40;
  const int16_t k = Monster(Ahead());
  const int16_t side = Monster(Cell(21, 20));
  fake.random.Push(0.4f);
  Apply(kSpellParalyse, 5);
  EXPECT_EQ(Mon(k).ParalysisTime, -1) << "a draw not above the resistance";
  fake.random.Push(0.41f);
  Apply(kSpellParalyse, 5);
  EXPECT_EQ(Mon(k).ParalysisTime, 50000);
  // At Magic 5 the spell reaches only the monster ahead.
  EXPECT_EQ(Mon(side).ParalysisTime, -1);

  // At 16 it covers the view, with one draw for each of the two monsters. The longer time replaces
  // the 50000 still set on the first.
  fake.random.Push({0.9f, 0.9f});
  Apply(kSpellParalyse, 16);
  EXPECT_EQ(Mon(k).ParalysisTime, 160000);
  EXPECT_EQ(Mon(side).ParalysisTime, 160000);
  EXPECT_EQ(Mon(side).HitThisTick, -1);
  ExpectAllDrawsUsed();
}

// At a draw of 0.5 the loss is 4.5 times Magic at 3 and 6 times at 5, each time from one hit on
// the monster ahead.
TEST_F(MonsterSpellTest, LightningBelowEightHitsTheMonsterAhead) {
  const int16_t k = Monster(Ahead());
  Hit(0.5f);
  Apply(kSpellLightning, 3);
  EXPECT_FLOAT_EQ(1000 - Mon(k).Health, 13.5f);
  Hit(0.5f);
  Apply(kSpellLightning, 5);
  EXPECT_FLOAT_EQ(1000 - Mon(k).Health, 13.5f + 30);
  ExpectAllDrawsUsed();
}

// Damage is 20 times Magic, as with 5 x 20 = 100, while the scroll deals 200 and does nothing
// else, whatever the caster's Magic. Both monsters can be frightened, but only the one ahead can
// be paralysed.
TEST_F(MonsterSpellTest, StormByTier) {
  struct Case {
    const char* name;
    int16_t magic, item;
    bool frightens, paralyses, wakes;
    float loss;
  };
  for (const Case& c : std::vector<Case>{{"below 12", 5, 0, false, false, true, 100},
                                         {"from 12", 12, 0, true, false, true, 240},
                                         {"from 16", 16, 0, true, true, true, 320},
                                         {"scroll", 16, kItemScrollOfStorm, false, false, false, 200}}) {
    SCOPED_TRACE(c.name);
    NextCase();

    const int16_t ahead = Monster(Ahead());
    const int16_t side = Monster(Cell(21, 20), 5);  // cannot be paralysed
    // One draw per visit of the frightening pass, which weighs only at 16.
    const int visits = Visits(Ahead()) + Visits(Cell(21, 20));
    // The frightening pass runs before the damage, so its draws must be in the queue ahead of the
    // two hits.
    for (int v = 0; c.frightens && v < visits; ++v) fake.random.Push(0.5f);
    Hit(0.5f);
    Hit(0.5f);
    Apply(kSpellStorm, c.magic, c.item);
    for (int16_t k : {ahead, side}) {
      EXPECT_FLOAT_EQ(1000 - Mon(k).Health, c.loss) << k;
      // The time is set and not added up over visits: 180000 at Magic 12 and 240000 at 16, however
      // often the cell is seen.
      EXPECT_EQ(Mon(k).FrightenedTime, c.frightens ? c.magic * 15000 : -1) << k;
      // Being hit by the scroll does not wake a monster, while the caster's own storm does so at
      // all three tiers.
      EXPECT_EQ(Mon(k).Aware, c.wakes || c.frightens ? -1 : 0) << k;
    }
    EXPECT_EQ(Mon(ahead).ParalysisTime, c.paralyses ? 160000 : -1);
    EXPECT_EQ(Mon(side).ParalysisTime, -1);
    ExpectAllDrawsUsed();
  }
}

// Magic 5 keeps these spells on the tiers that aim at the monster ahead. With that cell empty they
// must not draw, which the empty queue confirms, but the cost is still taken.
TEST_F(MonsterSpellTest, WithNoMonsterAheadTheSecondCallChangesNothingButCosts) {
  for (int16_t spell :
       {kSpellHurt, kSpellIceBlast, kSpellDeathTouch, kSpellParalyse, kSpellNegate, kSpellLightning}) {
    SCOPED_TRACE(spell);
    // Filled up again for each spell, so that 90 means one payment of 10.
    Member(0).Mana = 100;
    Apply(spell, 5);
    EXPECT_EQ(Member(0).Mana, 90);
  }
  ExpectAllDrawsUsed();
}

}  // namespace
