// Damage to monsters and their death.
#include "rules/monster_damage.h"

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/member_damage.h"
#include "rules/monster_records.h"
#include "rules/monster_story_hooks.h"
#include "rules/monster_tick.h"
#include "rules/status_texts.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// A wounded monster below a quarter of its health flees this long, renewed by every such blow.
constexpr int32_t kFrightSeconds = 15;
constexpr int kTextCreatureFlees = 80;

int32_t ActiveColour() { return g.shell.MemberColours[static_cast<size_t>(g.rules.ActiveMember)]; }

bool IsMember(int16_t slot) { return slot >= 0 && slot < kPartySize; }

// The same whole-number step as a member's armour: a defence up to 150 leaves physical damage
// whole, up to 450 removes it, above that turns it into healing.
float AfterDefence(float amount, float defence) {
  const int32_t step = RoundHalfEven<int32_t>(defence / 300.0);
  return amount * static_cast<float>(1 - step);
}

// The splash grows with the share of the health (before the blow) that the blow takes.
float SplashScale(float amount, float health) {
  const float share = amount / health;
  if (share > 0.5f) return 1.0f;
  if (share > 0.25f) return 0.5f;
  return 0.2f;
}

void ShowHurt(MonsterInstance& m, float amount) {
  const int32_t now = NowTick();
  m.HurtFlashTick = now;
  m.HurtTick = now;
  m.SplashOffsetX = static_cast<int16_t>(Floor<int16_t>(Rnd() * 100.0) - 50);
  m.SplashOffsetY = static_cast<int16_t>(Floor<int16_t>(Rnd() * 40.0) - 20);
  m.SplashAngle = Rnd() * 6.28f;
  m.SplashScale = SplashScale(amount, m.Health);
  const MonsterType& type = TypeOf(m);
  if (type.HasHurtSound == -1) PlaySoundAtCell(m.Cell, "mons\\mon_" + type.SoundName + "_hrt", -1, -1, 0, -1);
}

void Killed(int16_t monster, int16_t member) {
  const MonsterInstance& m = MonsterAt(monster);
  // One blank clears the fright notice.
  if (m.FrightenedTime >= 0) ShowNotice(" ", ActiveColour(), 200);
  if (IsSceneMonster(m.Type)) {
    StartSceneMonsterDeath();
  } else {
    GiveExperience(member, TypeOf(m).Experience, 0);
  }
}

void Wounded(int16_t monster, float amount, int16_t member, int16_t quiet) {
  const MonsterInstance& m = MonsterAt(monster);
  if (IsAlive(m) && m.Health < m.MaxHealth / 4 && TypeOf(m).Frightenable == -1) {
    if (m.FrightenedTime == -1) ShowMemberNotice(kTextCreatureFlees, g.rules.ActiveMember, 1500);
    FrightenMonster(monster, kFrightSeconds);
  }
  if (amount <= 0 && member >= 0 && member <= 4 && quiet == 0)
    ShowMemberNotice(kTextBlowDoesNoHarm, g.rules.ActiveMember, 1500);
}

}  // namespace

float DamageMonster(int16_t Monster, float Amount, int16_t Member, int16_t DamageKind, int16_t WithResistance,
                    int16_t Quiet) {
  if (!IsMonster(Monster)) return 0;
  MonsterInstance& m = MonsterAt(Monster);
  // A dying monster stays on its cell until its hurt time runs out, but takes nothing more.
  if (!IsAlive(m)) return 0;
  float a = Amount;
  if (WithResistance == -1) a = ApplyResistance(0, Monster, DamageKind, a);
  if (DamageKind >= 0 && DamageKind <= 2) a = AfterDefence(a, TypeOf(m).ArmourClass);
  if (a > 0) ShowHurt(m, a);
  // Also a negative amount, which heals, even past the maximum.
  m.Health -= a;
  if (!IsAlive(m) && IsMember(Member)) {
    Killed(Monster, Member);
  } else {
    Wounded(Monster, a, Member, Quiet);
  }
  return a;
}
