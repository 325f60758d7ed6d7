// Conditions and timed effects: the condition list, poison, drunkenness, bless, effect ends, rest.
#include <gtest/gtest.h>
#include <vector>

#include "rules/conditions.h"
#include "rules_fixture.h"
#include "world/game_modes.h"
#include "world/item_numbers.h"

namespace {

using ConditionsTest = RulesTest;

// Returns the whole fixed array, free places included, so tests can also check that these hold -1.
std::vector<int16_t> Codes(const PartyMember& m) {
  return std::vector<int16_t>(std::begin(m.StatusEffects), std::end(m.StatusEffects));
}

TEST_F(ConditionsTest, ConditionListAddsUpToTwelveCodes) {
  // The thirteenth code is dropped: the count stays 12 and the last place is not overwritten.
  for (int16_t code = 1; code <= 13; ++code) AddCondition(0, code);
  EXPECT_EQ(Member(0).StatusEffectCount, 12);
  EXPECT_EQ(Codes(Member(0)), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ConditionsTest, RemovingFromAFullListKeepsItsLastCode) {
  for (int16_t code = 1; code <= 12; ++code) AddCondition(0, code);
  // Codes 4 to 12 each move down one place and the freed last place becomes -1. With a full list
  // there is no place behind the twelfth to copy from.
  RemoveCondition(0, 3);
  EXPECT_EQ(Member(0).StatusEffectCount, 11);
  EXPECT_EQ(Codes(Member(0)), (std::vector<int16_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1}));
}

TEST_F(ConditionsTest, RemoveTakesTheFirstOfTwinCodesAndIgnoresAbsentOnes) {
  AddCondition(1, 5);
  AddCondition(1, 9);
  AddCondition(1, 5);
  // Code 17 is not in the list, so nothing moves and the count stays 3.
  RemoveCondition(1, 17);
  EXPECT_EQ(Member(1).StatusEffectCount, 3);
  RemoveCondition(1, 5);
  EXPECT_EQ(Member(1).StatusEffectCount, 2);
  // 5, 9, 5 becomes 9, 5: the first 5 went. Taking the last one would have left 5, 9.
  EXPECT_EQ(Member(1).StatusEffects[0], 9);
  EXPECT_EQ(Member(1).StatusEffects[1], 5);
  EXPECT_EQ(Member(1).StatusEffects[2], -1);
}

TEST_F(ConditionsTest, PoisonLastsByDexterityAndOnlyAStrongerOneReplacesIt) {
  PartyMember& m = Member(0);
  m.Dexterity = 18;
  PoisonMember(0, 5);
  // Each point of dexterity takes 2000 ms off two minutes: 18 points leave 84000.
  EXPECT_EQ(m.PoisonTime, 120000 - 18 * 2000);
  EXPECT_EQ(m.PoisonStart, Now());
  EXPECT_EQ(m.PoisonLastTick, Now());
  EXPECT_EQ(Codes(m)[0], kConditionPoisoned);

  fake.clock.Advance(1000);
  // A weaker poison is ignored entirely: neither the strength nor the start changes.
  PoisonMember(0, 3);
  EXPECT_FLOAT_EQ(m.PoisonStrength, 5);
  EXPECT_EQ(m.PoisonStart, Now() - 1000);
  PoisonMember(0, 5);  // an equal poison restarts, without a second icon
  EXPECT_EQ(m.PoisonStart, Now());
  EXPECT_EQ(m.StatusEffectCount, 1);
}

TEST_F(ConditionsTest, PoisonDamagesAtItsIntervalAwakeAndResting) {
  struct Case {
    int16_t gameMode;
    int32_t interval;
  };
  // The game mode alone picks the interval; poison works seven times as fast during rest.
  for (const Case& c : std::vector<Case>{{kModePlay, 3500}, {kModeRest, 500}}) {
    SCOPED_TRACE(c.gameMode);
    g.shell.GameMode = c.gameMode;
    // A fresh member for each case, so health, resistance and poison do not carry over.
    PartyMember& m = MakeMember(0);
    m.ResistNature = 50;
    PoisonMember(0, 4);
    // One millisecond short of the interval there is no damage yet; the next one brings it.
    fake.clock.Advance(c.interval - 1);
    TickMemberPoison(0, 0);
    EXPECT_FLOAT_EQ(m.Health, 100);
    fake.clock.Advance(1);
    TickMemberPoison(0, 0);
    // Strength 4 at resistance 50 costs 2 health.
    EXPECT_FLOAT_EQ(m.Health, 98);  // nature damage through the resistance
    EXPECT_EQ(m.PoisonLastTick, Now());
    // Poison damage also restarts the wait for health regeneration.
    EXPECT_EQ(m.HealthRegenTick, Now());
  }
}

TEST_F(ConditionsTest, PoisonEndsWhenItsTimeIsUpOrItIsCured) {
  PartyMember& m = Member(0);
  // 120000 - 59 * 2000 = 2000, shorter than the 3500 damage interval, so this poison ends before
  // it hurts.
  m.Dexterity = 59;  // 2000 ms
  PoisonMember(0, 1);
  fake.clock.Advance(1999);
  TickMemberPoison(0, 0);
  EXPECT_EQ(m.PoisonTime, 2000);
  fake.clock.Advance(1);
  TickMemberPoison(0, 0);
  EXPECT_EQ(m.PoisonTime, -1);
  EXPECT_EQ(m.PoisonStart, -1);
  EXPECT_EQ(m.PoisonLastTick, -1);
  EXPECT_FLOAT_EQ(m.PoisonStrength, 0);
  EXPECT_EQ(m.StatusEffectCount, 0);

  PoisonMember(0, 1);
  // Long enough for both a damage tick and the natural end, so unchanged health shows that the
  // cure comes before the damage.
  fake.clock.Advance(5000);
  TickMemberPoison(0, -1);  // a cure ends it without the damage tick
  EXPECT_EQ(m.PoisonTime, -1);
  EXPECT_FLOAT_EQ(m.Health, 100);
}

TEST_F(ConditionsTest, PoisonOfAVeryDexterousMemberEndsAtTheNextStep) {
  // The formula gives 0, -2000 and -60000. The time is held at 0 because -1 means no poison; at 0
  // it still counts as running, and the next tick can end it and remove its condition.
  for (int16_t dexterity : {60, 61, 90}) {
    SCOPED_TRACE(dexterity);
    PartyMember& m = MakeMember(0);
    m.Dexterity = dexterity;
    PoisonMember(0, 3);
    EXPECT_EQ(m.PoisonTime, 0);
    fake.clock.Advance(16);
    TickMemberPoison(0, 0);
    EXPECT_EQ(m.PoisonTime, -1);
    EXPECT_EQ(m.StatusEffectCount, 0);
    EXPECT_FLOAT_EQ(m.Health, 100);
  }
}

TEST_F(ConditionsTest, ADeadlyPoisonTickLeavesTheMemberDeadAndCured) {
  PartyMember& m = Member(0);
  m.Health = 2;
  PoisonMember(0, 5);
  fake.clock.Advance(3500);
  TickMemberPoison(0, 0);
  // Health stops at 0 instead of going negative, and the same tick clears the poison and its
  // condition.
  EXPECT_FLOAT_EQ(m.Health, 0);
  EXPECT_EQ(m.PoisonTime, -1);
  EXPECT_EQ(m.StatusEffectCount, 0);
}

// Drink and sober as the rule gives them at the ends of the byte: nothing holds them to it. Only
// where a drinker's strength would overflow its 16 bits does it stop at their top.
TEST_F(ConditionsTest, DrunkennessHalvesAndRestoresTheAttributes) {
  struct Case {
    int16_t face;
    int16_t strength, drunkStrength, soberStrength;
    // Both faces lose half of these two; only strength depends on the face.
    int16_t other, drunkOther, soberOther;  // dexterity and wisdom
  };
  // Sobering reverses the sum on the current value and does not bring back a saved one, so
  // rounding stays: 1 halves to 0 and remains 0. 30000 * 1.5 is held at 32767, and 32767 / 1.5
  // rounds to 21845, well short of the first value.
  const std::vector<Case> cases = {
      // Face 1 grows stronger; 11 / 2 = 5.5 goes to the even 6 and comes back as 12; 9 to 4 and 8.
      {1, 10, 15, 10, 9, 4, 8},
      {2, 11, 6, 12, 9, 4, 8},
      // A drinker of 200 reaches 300 and sobers to 200; 255 halves to 128 and doubles to 256.
      {1, 200, 300, 200, 255, 128, 256},
      {1, 255, 382, 255, 0, 0, 0},
      {2, 255, 128, 256, 255, 128, 256},
      {2, 0, 0, 0, 1, 0, 0},
      {1, 30000, 32767, 21845, 9, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << ", strength " << c.strength);
    // A fresh member, as the attributes of the case before may have ended up changed.
    PartyMember& m = MakeMember(0);
    m.Face = c.face;
    m.Strength = c.strength;
    m.Dexterity = c.other;
    m.Wisdom = c.other;
    MakeMemberDrunk(0, 20);
    EXPECT_EQ(m.Strength, c.drunkStrength);
    EXPECT_EQ(m.Dexterity, c.drunkOther);
    EXPECT_EQ(m.Wisdom, c.drunkOther);
    // The duration is given in seconds and kept in milliseconds.
    EXPECT_EQ(m.DrunkTime, 20000);
    EXPECT_EQ(Codes(m)[0], kConditionDrunk);
    fake.clock.Advance(20000);
    TickMemberEffectTimers(0, 0);
    EXPECT_EQ(m.Strength, c.soberStrength);
    EXPECT_EQ(m.Dexterity, c.soberOther);
    EXPECT_EQ(m.Wisdom, c.soberOther);
    EXPECT_EQ(m.DrunkTime, -1);
    EXPECT_EQ(m.StatusEffectCount, 0);
  }
}

TEST_F(ConditionsTest, BlessLastsLongerWithHelm149AndPassesOverFace8) {
  PartyMember& m = Member(0);
  m.Helm = kItemHelmOfBlessing;
  BlessMember(0, 30);
  // The helm doubles the 30 seconds asked for.
  EXPECT_EQ(m.BlessTime, 60000);
  EXPECT_EQ(Codes(m)[0], kConditionBlessed);
  BlessMember(0, 10);  // a second blessing restarts the time without a second icon
  EXPECT_EQ(m.StatusEffectCount, 1);

  Member(1).Face = 8;
  // Set to -1 first, so that a blessing given by mistake would show.
  Member(1).BlessTime = -1;
  BlessMember(1, 30);
  EXPECT_EQ(Member(1).BlessTime, -1);
}

TEST_F(ConditionsTest, BlessNeverEndsWhileStoryFlag56IsSetNorForFace8) {
  PartyMember& m = Member(0);
  BlessMember(0, 1);
  g.rules.StoryFlags[56] = 1;
  fake.clock.Advance(5000);
  // The time ran out 4000 ms ago and the end is forced as well, yet the flag holds the blessing.
  TickMemberEffectTimers(0, -1);
  EXPECT_EQ(m.BlessTime, 1000);
  g.rules.StoryFlags[56] = 0;
  // The start was never moved, so with the flag gone an ordinary tick ends the blessing at once.
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.BlessTime, -1);

  Member(1).Face = 8;
  // For face 8 a time of 0 is a lasting blessing; elsewhere 0 would end at the next tick.
  Member(1).BlessTime = 0;
  TickMemberEffectTimers(1, -1);
  EXPECT_EQ(Member(1).BlessTime, 0);
}

TEST_F(ConditionsTest, EffectsEndWhenTheirTimeIsUp) {
  PartyMember& m = Member(0);
  // The action delay derives from this: 1000 normally, 3000 while slowed.
  m.BaseSpeed = 1000;
  m.HasteTime = 3000, m.HasteStart = Now();
  m.SlowTime = 5000, m.SlowStart = Now();
  AddCondition(0, kConditionHasted);
  AddCondition(0, kConditionSlowed);
  // Two item effects share a single condition code, added once. It may go only when the last of
  // them ends.
  m.ItemEffectTime[1] = 4000, m.ItemEffectStart[1] = Now();
  m.ItemEffectTime[3] = 6000, m.ItemEffectStart[3] = Now();
  AddCondition(0, kConditionItemEffects);
  fake.clock.Advance(2999);
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.HasteTime, 3000);
  fake.clock.Advance(1);
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.HasteTime, -1);
  // An ended effect has time -1 but start 0; poison differs and sets its start to -1.
  EXPECT_EQ(m.HasteStart, 0);
  EXPECT_EQ(m.ActionDelay, 3000);  // recomputed while still slowed
  fake.clock.Advance(1000);
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.ItemEffectTime[1], -1);
  // Haste left the list, so slowness moved to place 0 and the item effects to place 1.
  EXPECT_EQ(Codes(m)[1], kConditionItemEffects);  // effect 3 still runs
  // 6000 ms in all: slowness was due at 5000 and item effect 3 is due now, so one tick ends both.
  fake.clock.Advance(2000);
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.SlowTime, -1);
  EXPECT_EQ(m.ActionDelay, 1000);
  EXPECT_EQ(m.ItemEffectTime[3], -1);
  EXPECT_EQ(m.StatusEffectCount, 0);
}

TEST_F(ConditionsTest, ForcedEndClearsEnchantmentsAndProtectionsWithTheirAmounts) {
  PartyMember& m = Member(0);
  m.ResistChaos = 40, m.ResistDeath = 30, m.ResistLife = 20, m.ResistNature = 10;
  // The fields are time, start, least and greatest damage, and kind.
  m.WeaponEnchantments[0] = {60000, Now(), 2, 6, 0};
  m.WeaponEnchantments[1] = {60000, Now(), 3, 7, 1};
  // Protection 2 covers chaos alone, while protection 4 covers all four resistances. Each stores
  // its amount, which its end subtracts again.
  m.MagicProtections[2] = {60000, Now(), 25};
  m.MagicProtections[4] = {60000, Now(), 5};
  // Each enchantment and protection has its own code, the base plus its index, so removing one
  // leaves the others.
  AddCondition(0, kConditionEnchantment + 0);
  AddCondition(0, kConditionEnchantment + 1);
  AddCondition(0, kConditionProtection + 2);
  AddCondition(0, kConditionProtection + 4);
  AddCondition(0, kConditionAsleep);
  TickMemberEffectTimers(0, -1);
  // Both protections counted here: 40 - 25 - 5 = 10. The other three lose only the 5.
  EXPECT_EQ(m.ResistChaos, 40 - 25 - 5);
  EXPECT_EQ(m.ResistDeath, 25);
  EXPECT_EQ(m.ResistLife, 15);
  EXPECT_EQ(m.ResistNature, 5);
  for (const WeaponEnchantment& e : m.WeaponEnchantments) {
    EXPECT_EQ(e.Time, -1);
    EXPECT_EQ(e.MinDamage, 0);
    EXPECT_EQ(e.MaxDamage, 0);
    EXPECT_EQ(e.Kind, 0);
  }
  EXPECT_EQ(m.MagicProtections[2].Amount, 0);
  EXPECT_EQ(m.MagicProtections[4].Time, -1);
  // Sleep is no timed effect, so a forced end leaves it in place.
  EXPECT_EQ(Codes(m)[0], kConditionAsleep);
  EXPECT_EQ(m.StatusEffectCount, 1);
}

TEST_F(ConditionsTest, PartyEffectsEndInOrderAndOnlyWhenRunning) {
  PartyState& r = g.party;
  r.MapRevealTime = 10000, r.MapRevealStart = Now();
  // A forced end clears the running map reveal and must pass over the effects that are not
  // running.
  TickPartySpellTimers(-1);
  EXPECT_EQ(r.MapRevealTime, -1);
  EXPECT_EQ(r.MapRevealStart, 0);
  EXPECT_EQ(r.PartyInvisibleTime, -1);
  EXPECT_EQ(r.PartyInvisibleStart, 0);

  r.PartyInvisibleTime = 1000, r.PartyInvisibleStart = Now();
  r.MonsterSenseTime = 3000, r.MonsterSenseStart = Now();
  // Invisibility belongs to the party, but its condition is listed with each member, so its end
  // has to visit all of them.
  for (int16_t slot = 0; slot < kPartySize; ++slot) AddCondition(slot, kConditionInvisible);
  AddCondition(2, kConditionHasted);
  fake.clock.Advance(1000);
  TickPartySpellTimers(0);
  EXPECT_EQ(r.PartyInvisibleTime, -1);
  EXPECT_EQ(r.MonsterSenseTime, 3000);
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    // Only the haste of member 2 remains; the end removes its own code and no other.
    EXPECT_EQ(Member(slot).StatusEffectCount, slot == 2 ? 1 : 0);
  }
}

TEST_F(ConditionsTest, EndOfTheLightEffectRebuildsTheFullLight) {
  g.party.LightEffectTime = 500;
  g.party.LightEffectStart = Now();
  fake.clock.Advance(500);
  TickPartySpellTimers(0);
  EXPECT_EQ(g.party.LightEffectTime, -1);
  // Rebuilt after the effect is off: the brightest shade is white, not halved.
  EXPECT_EQ(g.shell.ShadeColours[0], fake.graphics.MakeColourRgb(255, 255, 255));
}

TEST_F(ConditionsTest, RestStepShortensRunningEffectsOncePerTick) {
  RulesState& r = g.rules;
  g.party.MapRevealTime = 1000;
  // Less than the 60 ms of one rest step, like the protection below, to reach the stop at 0.
  g.party.LightEffectTime = 40;
  PartyMember& m = Member(0);
  m.HealthRegenTick = 1;  // keeps the party asleep
  m.HasteTime = 30000, m.HasteStart = Now();
  m.PoisonTime = 9000, m.PoisonStart = Now(), m.PoisonLastTick = Now();
  m.ItemEffectTime[4] = 100, m.ItemEffectStart[4] = Now();
  m.WeaponEnchantments[2] = {500, Now(), 1, 2, 0};
  m.MagicProtections[0] = {50, Now(), 10};
  Member(1).Health = 0;
  Member(1).HasteTime = 30000, Member(1).HasteStart = Now();
  Member(2).Face = 8;
  Member(2).BlessTime = 0, Member(2).BlessStart = Now();
  const int32_t start = Now();

  RestTick();
  RestTick();  // same tick: nothing more
  EXPECT_EQ(r.RestShiftTick, start);
  // Party effects, enchantments and protections lose 60 from their time. The member's other
  // effects keep their time and have their start moved 60 back instead.
  EXPECT_EQ(g.party.MapRevealTime, 940);
  // An effect that is off must stay at -1; shortening it would make it look different from off.
  EXPECT_EQ(g.party.MonsterSenseTime, -1);
  EXPECT_EQ(m.HasteStart, start - 60);
  EXPECT_EQ(m.PoisonStart, start - 60);
  // Only the poison's end comes nearer; the wait for its next damage is not shortened by the step.
  EXPECT_EQ(m.PoisonLastTick, start);
  EXPECT_EQ(m.ItemEffectStart[4], start - 60);
  EXPECT_EQ(m.WeaponEnchantments[2].Time, 440);
  EXPECT_EQ(Member(1).HasteStart, start);  // the dead are left alone
  EXPECT_EQ(Member(2).BlessStart, start);  // face 8's blessing too
  // A duration that would fall below 0 stops at 0, so its end step still runs.
  EXPECT_EQ(g.party.LightEffectTime, 0);
  EXPECT_EQ(m.MagicProtections[0].Time, 0);
  // The fixture's mode stands: while a member regenerates, RestTick does not switch to play.
  EXPECT_EQ(g.shell.GameMode, kModeMainMenu);
}

TEST_F(ConditionsTest, ProtectionShortenedBelowZeroStillEndsWithItsAmount) {
  PartyMember& m = Member(0);
  m.HealthRegenTick = 1;
  m.ResistLife = 30;
  // 50 - 60 would be -10. Held at 0 the protection still counts as running, so the next timer tick
  // gives back its 10 resistance and removes its condition.
  m.MagicProtections[0] = {50, Now(), 10};
  AddCondition(0, kConditionProtection);
  fake.clock.Advance(1);
  RestTick();
  TickMemberEffectTimers(0, 0);
  EXPECT_EQ(m.MagicProtections[0].Time, -1);
  EXPECT_EQ(m.ResistLife, 20);
  EXPECT_EQ(m.StatusEffectCount, 0);
}

TEST_F(ConditionsTest, HasteEndsDuringRestByRealTimeAndSixtyPerStep) {
  PartyMember& m = Member(0);
  m.HealthRegenTick = 1;
  m.HasteTime = 30000, m.HasteStart = Now();
  // Each step: 1 ms passes and the start moves 60 back, 61 in all; 492 steps reach 30012.
  for (int step = 1; step <= 492; ++step) {
    fake.clock.Advance(1);
    RestTick();
    TickMemberEffectTimers(0, 0);
    // 491 * 61 = 29951, still under 30000, so the haste must be running one step before its end.
    if (step == 491) {
      EXPECT_EQ(m.HasteTime, 30000);
    }
  }
  EXPECT_EQ(m.HasteTime, -1);
}

TEST_F(ConditionsTest, RestEndsWhenNobodyLivingRegenerates) {
  g.shell.GameMode = kModeRest;
  g.shell.Paused = -1;
  for (int16_t slot = 0; slot < kPartySize; ++slot) AddCondition(slot, kConditionAsleep);
  // Mana regeneration of a single living member is enough to keep the whole party asleep.
  Member(1).ManaRegenTick = 5;
  RestTick();
  EXPECT_EQ(g.shell.GameMode, kModeRest);
  Member(1).Health = 0;  // the dead do not keep the party asleep
  // The clock has not moved since the last call, so the limit of once per tick covers the
  // shortening of effects and not the check for the end of rest.
  RestTick();
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(g.shell.Paused, 0);
  // The dead member loses the sleep condition as well.
  for (int16_t slot = 0; slot < kPartySize; ++slot) EXPECT_EQ(Member(slot).StatusEffectCount, 0);
}

TEST_F(ConditionsTest, SnoringDrawsOnlyWithSoundOnAndSecondDrawPicksTheSound) {
  Member(0).HealthRegenTick = 1;
  RestTick();  // sound off: no draw at all
  g.shell.SoundOn = -1;
  // The limit is strict: a draw equal to 0.01 gives no snore. The empty queue then shows that no
  // second draw was made.
  fake.random.Push(0.01f);  // not below 0.01: no snore
  RestTick();
  EXPECT_EQ(fake.random.Remaining(), 0u);
  fake.random.Push({0.005f, 0.99f});
  // The snore's own random pitch may draw once more when sound plays.
  fake.random.Push(0.5f);
  RestTick();
  // The pitch draw may or may not be taken, but the first two must be gone.
  EXPECT_LE(fake.random.Remaining(), 1u);
}

TEST_F(ConditionsTest, WakePartyInterruptedOrNot) {
  g.shell.GameMode = kModeRest;
  AddCondition(3, kConditionHasted);
  AddCondition(3, kConditionAsleep);
  // The argument -1 marks an interrupted rest. Only the sleep condition goes; haste, listed before
  // it, keeps its place.
  WakeParty(-1);
  EXPECT_EQ(g.shell.GameMode, kModePlay);
  EXPECT_EQ(Codes(Member(3))[0], kConditionHasted);
  EXPECT_EQ(Member(3).StatusEffectCount, 1);
}

TEST_F(ConditionsTest, SnoresComeRarelyAndTheSecondDrawPicksWhich) {
  Member(0).HealthRegenTick = 1;
  SoundOn();
  // 0.005 is under the chance and 0.99 lands on the second snore.
  fake.random.Push({0.005f, 0.99f, 0.5f});  // the chance, the snore, its pitch
  RestTick();
  EXPECT_EQ(fake.random.Remaining(), 0u);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_snore2"});
}

TEST_F(ConditionsTest, EndSoundsForEachEffectButOneForAForcedEnd) {
  SoundOn();
  PartyMember& m = Member(0);
  m.HasteTime = 100, m.HasteStart = Now();
  m.WeaponEnchantments[1] = {100, Now(), 1, 2, 0};
  fake.clock.Advance(100);
  TickMemberEffectTimers(0, 0);
  // Two effects that run out in the same tick each play their own sound.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gui_spellf", "gui_spellf"}));

  fake.audio.Clear();
  m.HasteTime = 100, m.HasteStart = Now();
  // Haste and protection are both forced to end here, but a single sound stands for them all.
  m.MagicProtections[3] = {100, Now(), 5};
  TickMemberEffectTimers(0, -1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_spellf"});

  fake.audio.Clear();
  Member(1).Health = 0;
  // A running effect on a dead member, so there is something to end and the silence comes from the
  // death.
  Member(1).SlowTime = 100;
  TickMemberEffectTimers(1, -1);  // the dead hear nothing
  EXPECT_TRUE(Sounds().empty());

  // A forced end of a party effect plays the same sound.
  g.party.MapRevealTime = 5;
  TickPartySpellTimers(-1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"gui_spellf"});
}

TEST_F(ConditionsTest, DrinkAndBlessingSounds) {
  SoundOn();
  MakeMemberDrunk(0, 5);
  BlessMember(1, 5);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"spell_zpol", "gui_bless"}));
}

TEST_F(ConditionsTest, AnInterruptedRestIsToldInTheActiveMembersColour) {
  FillStringTable();
  g.rules.ActiveMember = 2;
  // A value unlike any default, to prove that the colour is taken from the active member.
  g.shell.MemberColours[2] = 1234;
  WakeParty(-1);
  // The text is string 52 of the filled table with a space added behind it.
  EXPECT_EQ(g.covers.NoticeText, "text 52 ");
  EXPECT_EQ(g.covers.NoticeColour, 1234);
  EXPECT_EQ(g.covers.NoticeDuration, 1100);
}

}  // namespace
