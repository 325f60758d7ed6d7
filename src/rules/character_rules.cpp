// Character rules: derived values, experience and levels, skill points, spell prices and thievery.
#include "rules/character_rules.h"

#include <array>
#include <initializer_list>
#include <string>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/sixteen_bit_stops.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Turns the party members' attributes, skills, gear and conditions into attack, armour and delay
// values, and runs their growth. Experience flows from GiveExperience into level rises, which
// bring health and skill points; SpendSkillPoint turns a point into a skill and then rebuilds the
// derived values. All of it works on the shared state in g, and several functions take their
// member from g.rules.ActiveMember, which must be set before they are called. The derived values
// and the readied spell's cost are stored results, so they stay as they were until recomputed.
constexpr int kTextNewLevel = 59;

bool IsLauncherOrMagicItem(int16_t itemClass) {
  return itemClass == kClassBow || itemClass == kClassBowOther || itemClass == kClassThrowingBolt ||
         itemClass == kClassThrowingStar || itemClass == kClassOneUseMagic;
}

// Every step of the rating is stored as a Single, as the game keeps it; the products are taken in
// double first, so 1.3 and the like are the exact literals the rules give.
float Times(float value, double factor) { return static_cast<float>(value * factor); }

// The order of steps matters, since each factor scales all that was added before it. With Strength
// 15, Combat 2 and a weapon of bonus 6 whose Param[5] is 1, the sum is 3 + 2 + 3 + 6 = 14, and a
// blessing makes it 21. Launchers and one-use magic add neither the extra Combat nor their bonus.
float AttackRatingOf(const PartyMember& m) {
  float a = static_cast<float>(m.Strength / 5.0);
  if (m.Race == kRaceHardy) a = Times(a, 1.3);
  a = a + static_cast<float>(m.Combat);
  if (m.Weapon >= 0 && !IsLauncherOrMagicItem(ItemOf(m.Weapon).Class)) {
    const ItemType& weapon = ItemOf(m.Weapon);
    a = static_cast<float>(a + m.Combat * 1.5);
    const int16_t bonus = weapon.Param[0];
    if (weapon.Param[5] == 1) {
      a = static_cast<float>(a + bonus * (m.Strength / 15.0));
    } else if (weapon.Param[5] == 2) {
      a = static_cast<float>(a + bonus * (m.Strength / 20.0));
    } else {
      a = a + static_cast<float>(bonus);
    }
    if (m.Face == kFaceBadsales) a = Times(a, weapon.Class == kClassAxe ? 1.3 : 0.7);
    if (m.Face == kFaceMono && weapon.Class == kClassStaff) a = a + 10;
  }
  if (m.Face == kFaceGiftedCaster) a = Times(a, 0.85);
  if (m.BlessTime >= 0 && m.Face != kFaceBlessed) a = Times(a, 1.5);
  if (m.Weapon == kItemBloodBlade) a = Times(a, 1.1);
  if (m.Shield == kItemTowerShield) a = Times(a, 0.8);
  // Subtracted after every factor, so the helm costs a full 10 whatever the other gear; the floor
  // of 1 below catches weak members.
  if (m.Helm == kItemClearSightHelm) a = a - 10;
  return a >= 1 ? a : 1;
}

// Bonuses added after the blessing are not multiplied by 1.5, but the factors further down still
// scale them.
float ArmourClassOf(const PartyMember& m) {
  float c = static_cast<float>(m.Dexterity / 5.0 + m.Thievery);
  for (int16_t worn : {m.Armour, m.Helm, m.Shield, m.Boots}) {
    if (worn >= 0) c = c + static_cast<float>(ItemOf(worn).Param[0]);
  }
  if (m.BlessTime >= 0 && m.Face != kFaceBlessed) c = Times(c, 1.5);
  if (m.Necklace == kItemAmuletOfWarding) c = c + 15;
  if (m.Weapon == kItemGuardingBlade) c = c + 2;
  if (m.Weapon == kItemStoryHalberd) c = c + 5;
  if (m.Armour == kItemWildwoodArmour && g.data.MapSpecialFlag == -1) c = c + 5;
  if (m.Armour == kItemStoutArmour) c = Times(c, 1.3);
  if (m.Weapon == kItemResistanceBreaker) c = Times(c, 1.1);
  if (m.Weapon == kItemBloodBlade) c = Times(c, 0.9);
  if (m.Shield == kItemTowerShield) c = Times(c, 1.1);
  if (m.Face == kFaceShaDoBuota) c = Times(c, 0.75);
  return c >= 1 ? c : 1;
}

// The conditions compound in this order, each rounding to a whole number: a sum of 70 becomes 50
// with haste, 150 when slowed as well and 300 when also drunk. A condition counts as active while
// its time is 0 or more.
int32_t ActionDelayOf(const PartyMember& m) {
  int64_t d = m.BaseSpeed;
  if (m.Weapon >= 0) d += ItemOf(m.Weapon).Param[4];
  for (int16_t worn : {m.Armour, m.Helm, m.Shield, m.Boots}) {
    if (worn >= 0) d += ItemOf(worn).Param[1];
  }
  if (m.HasteTime >= 0) d = RoundHalfEven<int32_t>(static_cast<double>(d) / 1.4);
  if (m.SlowTime >= 0) d *= 3;
  if (m.DrunkTime >= 0)
    d = m.Face == kFaceDrinker ? RoundHalfEven<int32_t>(static_cast<double>(d) / 2.0) : d * 2;
  return d < 0 ? 0 : RoundHalfEven<int32_t>(static_cast<double>(d));
}

bool SlowLearner(int16_t face) { return face == kFaceLinx || face == kFaceShaDoBuota; }

// What the earning member itself gains of the share.
int32_t OwnGain(const PartyMember& earner, int32_t share) {
  int32_t gain = SlowLearner(earner.Face) ? RoundHalfEven<int32_t>(share * 1.4) : share * 2;
  if (earner.Helm == kItemHelmOfLearning) gain = RoundHalfEven<int32_t>(gain * 1.1);
  return gain;
}

// What another living member gains; the helm that matters is the earning member's.
int32_t OtherGain(const PartyMember& other, const PartyMember& earner, int32_t share) {
  int32_t gain = SlowLearner(other.Face) ? RoundHalfEven<int32_t>(share / 1.4) : share;
  if (earner.Helm == kItemHelmOfLearning) gain = RoundHalfEven<int32_t>(gain * 1.1);
  return gain;
}

// The health a level brings. A member already past the cap draws again and gains only 1 to 2: the
// first draw is still taken, so the sequence of draws does not depend on the cap.
float LevelHealthGain(const PartyMember& m) {
  // The draw spans half the Strength up to just under all of it: Strength 20 gives 10 to 20, or 13
  // to 26 for the hardy race.
  const double half = m.Strength / 2.0;
  float gain;
  if (m.Race == kRaceHardy) {
    gain = static_cast<float>((Rnd() * half + half) * 1.3);
    if (gain < 5) gain = 5;
    if (m.MaxHealth >= 250) gain = Rnd() + 1;
  } else {
    gain = static_cast<float>(Rnd() * half + half);
    if (gain < 3) gain = 3;
    if (m.MaxHealth >= 150) gain = Rnd() + 1;
  }
  return gain;
}

// One large gain can bring several levels, each with its own skill point, health draw and notice,
// but the voice is heard once. The loop ends because the threshold grows, so NextLevelExperience
// must start above 0.
void RaiseLevels(int16_t member) {
  PartyMember& m = g.party.Party[member];
  bool first = true;
  while (m.Experience >= m.NextLevelExperience) {
    m.Level += 1;
    m.NextLevelExperience = NextLevelExperienceAfter(m.Level, m.NextLevelExperience);
    if (first) PlaySound("gui_" + MemberVoice(member) + "_ha", -1);
    first = false;
    // Added only when the count leaves 0, to pair with SpendSkillPoint, which removes it when the
    // count returns to 0.
    if (m.SkillPoints == 0) AddCondition(member, kConditionSkillPoints);
    m.SkillPoints += 1;
    m.MaxHealth = m.MaxHealth + LevelHealthGain(m);
    m.Health = m.MaxHealth;
    ShowNotice(m.Name + " " + GameText(kTextNewLevel), g.shell.TooltipColour, 1500);
  }
}

struct CostThresholds {
  std::initializer_list<int16_t> spells;
  std::initializer_list<int16_t> thresholds;
};

// The magic skills at which each spell grows stronger, and dearer.
const std::array<CostThresholds, 11> kCostThresholds{{
    {{0, 12}, {8}},
    {{1, 3, 6, 7, 13, 19}, {4, 8}},
    {{2}, {4, 12}},
    {{4, 9, 11, 17}, {8, 12}},
    {{5, 15}, {8, 16}},
    {{8, 10, 20, 21}, {4, 8, 12}},
    {{14}, {}},
    {{16}, {16}},
    {{18}, {4}},
    {{22}, {12, 16}},
    {{23}, {8, 12, 16}},
}};

// An empty list, as for spell 14 or a spell in no row, means the cost never rises with skill.
std::initializer_list<int16_t> ThresholdsOf(int16_t spell) {
  for (const CostThresholds& row : kCostThresholds) {
    for (int16_t s : row.spells) {
      if (s == spell) return row.thresholds;
    }
  }
  return {};
}

void SpendOnCombat(PartyMember& m) {
  AddWithin16Bits(m.Combat, 1);
  if (m.Level < 8) {
    const double k = m.Race == kRaceHardy ? 1.3 : 1.0;
    m.MaxHealth = static_cast<float>(m.MaxHealth + 2 * (m.Strength / 15.0) * k);
  } else {
    m.MaxHealth = m.MaxHealth + (Rnd() + 1);
  }
}

// Magic is raised before the test, so the point that reaches 8 already brings the flat 4. With
// Wisdom 16 a point brings 9 mana below that, or 11.7 to the gifted race.
void SpendOnMagic(PartyMember& m) {
  AddWithin16Bits(m.Magic, 1);
  const double k = m.Race == kRaceGifted ? 1.3 : 1.0;
  if (m.Magic < 8) {
    m.MaxMana = static_cast<float>(m.MaxMana + 9 * k * (m.Wisdom / 16.0));
  } else {
    m.MaxMana = static_cast<float>(m.MaxMana + 4 * k);
  }
  // The new skill may have reached one of the readied spell's thresholds.
  if (m.ReadiedSpell != -1) ComputeSpellManaCost(m.ReadiedSpell);
}

}  // namespace

// Level is the one just reached: 17408 at level 7 becomes 23501 at level 8, where the growth
// slows.
int32_t NextLevelExperienceAfter(int16_t Level, int32_t Reached) {
  return Level < 8 ? RoundHalfEven<int32_t>(Reached * 2.0) : RoundHalfEven<int32_t>(Reached * 1.35);
}

void RecalcMemberDerivedStats(int16_t Member) {
  PartyMember& m = g.party.Party[Member];
  m.AttackRating = AttackRatingOf(m);
  m.ArmourClass = ArmourClassOf(m);
  m.ActionDelay = ActionDelayOf(m);
}

void InitMemberExperience() {
  const int16_t member = g.rules.ActiveMember;
  PartyMember& m = g.party.Party[member];
  m.NextLevelExperience = m.Race == kRaceGifted ? 373 : 272;
  // At most 100, below either first threshold, so nobody starts with a level due. Member 0 keeps
  // the experience it has.
  if (member != 0) m.Experience = RoundHalfEven<int32_t>(Rnd() * 100.0f);
}

// With NoShare 0, an Amount of 600 makes a share of 100: usually 200 for the earner and 100 for
// each other living member. A dead earner gains nothing, yet the others still do, and its helm
// still counts for them.
void GiveExperience(int16_t Member, int32_t Amount, int16_t NoShare) {
  const int32_t share = NoShare != 0 ? 0 : RoundHalfEven<int32_t>(Amount / 6.0);
  PartyMember& earner = g.party.Party[Member];
  if (IsAlive(earner)) earner.Experience += OwnGain(earner, share);
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    if (!IsAlive(g.party.Party[slot])) continue;
    if (slot != Member) g.party.Party[slot].Experience += OtherGain(g.party.Party[slot], earner, share);
    RaiseLevels(slot);
  }
}

// Follows the steps of NextLevelExperienceAfter and ends one past the threshold: for the hardy
// race, level 4 goes 272, 544, 1088 and returns 1089.
int32_t ExperienceForLevel(int16_t Level, int16_t Race) {
  if (Level == 1) return 0;
  int32_t b = Race == kRaceHardy ? 272 : 373;
  for (int k = 2; k <= Level - 1; ++k) b = k < 8 ? b * 2 : RoundHalfEven<int32_t>(b * 1.35);
  return b + 1;
}

bool CanLearnSkill(int16_t face, int16_t skill) {
  return !(skill == kSkillMagic && face == kFaceShaDoBuota) &&
         !(skill == kSkillThievery && face == kFaceBlessed);
}

// Expects the active member to have a point left. A skill closed to the member's face costs
// nothing.
void SpendSkillPoint(int16_t Which) {
  const int16_t member = g.rules.ActiveMember;
  PartyMember& m = g.party.Party[member];
  if (!CanLearnSkill(m.Face, Which)) return;
  PlaySound("gui_sips", 0);
  if (Which == kSkillCombat) {
    SpendOnCombat(m);
  } else if (Which == kSkillMagic) {
    SpendOnMagic(m);
  } else if (Which == kSkillThievery) {
    AddWithin16Bits(m.Thievery, 1);
  }
  m.SkillPoints -= 1;
  if (m.SkillPoints == 0) RemoveCondition(member, kConditionSkillPoints);
  // Must follow the spending, as Combat feeds the attack rating and Thievery the armour class.
  RecalcMemberDerivedStats(member);
}

void ComputeSpellManaCost(int16_t Spell) {
  PartyMember& m = g.party.Party[g.rules.ActiveMember];
  if (m.ReadiedSpell == -1) return;
  const SpellRecord& spell = g.data.Spells[Spell];
  int16_t cost = spell.ManaCost;
  for (int16_t k : ThresholdsOf(Spell)) {
    // The spell's own level brings each threshold nearer: 8 is met at Magic 6 for a spell of level
    // 2. Each one met rounds separately, so a cost of 10 becomes 12, then 14.
    if (m.Magic >= k - spell.Level) cost = RoundHalfEven<int16_t>(cost * 1.2);
  }
  if (m.Face == kFaceGiftedCaster) cost = RoundHalfEven<int16_t>(cost * 0.9);
  if (m.Face == kFaceWeakCaster) cost = RoundHalfEven<int16_t>(cost * 1.1);
  m.ReadiedSpellCost = cost;
}

void LearnAllSpells() {
  for (SpellRecord& spell : g.data.Spells) {
    // Known holds -1 for true; other nonzero values are kept. The level rises for spells already
    // known too.
    if (spell.Known == 0) spell.Known = -1;
    AddWithin16Bits(spell.Level, 1);
  }
}

// Returns -1 on success and 0 on failure. With Dexterity 16, Thievery 2 and Difficulty 3, the gap
// is 1, the chance 65 and the experience 240 + 80 = 320.
int16_t TryThieverySkill(int16_t Difficulty) {
  const int16_t member = g.rules.ActiveMember;
  const PartyMember& m = g.party.Party[member];
  if (m.Thievery == 0) return 0;
  const int32_t gap = Difficulty - m.Thievery;
  const int32_t chance = RoundHalfEven<int32_t>((m.Dexterity / 16.0) * (100 - gap * 35));
  const int32_t roll = RoundHalfEven<int32_t>(Rnd() * 100.0f);
  if (chance < roll) return 0;
  const int32_t experience = Difficulty * 80 + gap * 80;
  // A task far below the member's skill gives a negative sum, such as 80 - 240 for Difficulty 1
  // and Thievery 4, and earns nothing.
  GiveExperience(member, experience < 0 ? 0 : experience, 0);
  return -1;
}

// Gives the first slot with this face, living or dead, or -1.
int16_t FindPartyMember(int16_t Face) {
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    if (g.party.Party[slot].Face == Face) return slot;
  }
  return -1;
}

std::string MemberVoice(int16_t Member) {
  return HasFemaleVoice(g.party.Party[Member].Face) ? "female" : "male";
}
