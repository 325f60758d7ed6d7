// The spells on the monsters ahead: the first call of a cast starts the animation in the power's
// variant, the second (at the animation's end) deals the damage, binds, paralyses,
// frightens or launches the missile.
#include <cstdint>
#include <string>

#include "core/numeric.h"
#include "engine/projectiles.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/damage_kinds.h"
#include "rules/live_monsters.h"
#include "rules/monster_damage.h"
#include "rules/monster_tick.h"
#include "spellcasting/spell_animation.h"
#include "spellcasting/spell_effects.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/world.h"

namespace {

// Picks the animation of each spell aimed at monsters and applies its effect. Every Cast function
// gives OnMonsters two functions, one choosing the animation variant from the cast's power or item
// and one applying the effect. While g.spells.SpellEffectStarted is 0 only the variant is chosen
// and no monster is touched; the later call looks up its targets in the view cells of that moment
// and hits them, or launches a missile. Both functions test the power on their own, so a threshold
// moved in one usually has to move in the other, or picture and effect drift apart.
constexpr int kCellAhead = 7;
constexpr int kCellTwoAhead = 4;

// The index is used unchecked, so a caller holding -1 from MonsterOnViewEntry has to stop before
// coming here.
MonsterInstance& Monster(int16_t k) { return g.level.Monsters[k]; }
const MonsterType& TypeOf(int16_t k) { return g.data.MonsterTypes[Monster(k).Type]; }
int16_t Times(int16_t magic, int factor) { return static_cast<int16_t>(magic * factor); }
// R x 100, kept as a Single.
float DrawPercent() { return static_cast<float>(static_cast<double>(Rnd()) * 100); }

// The monster on view entry Entry of the cells ahead; -1 for a hidden cell or none there.
int16_t MonsterOnViewEntry(int entry) { return MonsterOnCell(g.engine.ViewCells[entry]); }

void Damage(const CastContext& cast, int16_t monster, float amount, int16_t kind) {
  DamageMonster(monster, amount, cast.Caster, kind, -1, 0);
}
void DamageUnresisted(const CastContext& cast, int16_t monster, float amount, int16_t kind) {
  DamageMonster(monster, amount, cast.Caster, kind, 0, 0);
}

// Calls Hit once for every monster in view that this cast has not hit yet, passing over the
// spellbound ones when asked, and marks each it hit.
template <class Hit>
void HitEveryMonsterInView(Hit hit, bool sparesSpellbound = false) {
  // The mark is set after the hit, so a monster listed twice in the view is struck once. It is set
  // whatever the hit did, so a monster that resisted gets no second try either.
  ForEachMonsterInView([&](int16_t monster) {
    MonsterInstance& target = Monster(monster);
    if (target.HitThisTick != 0 || (sparesSpellbound && target.Spellbound != 0)) return;
    hit(monster);
    target.HitThisTick = -1;
  });
}

// The missile starts from the party's cell and facing at the time of this call, which is the end
// of the animation, not the moment the spell was chosen.
void Launch(const CastContext& cast, int16_t kind, int16_t damageKind, float power) {
  LaunchProjectile({.Direction = g.engine.PartyFacing,
                    .Cell = g.engine.PartyCell,
                    .Owner = cast.Caster,
                    .Kind = kind,
                    .DamageType = damageKind,
                    .Power = power});
}

// ---- Hurt ----

int16_t HurtVariant(const CastContext& cast) {
  if (cast.FromItem(kItemScrollOfHurt) || cast.FromItem(kItemHurtingWeapon) || !cast.Reaches(4)) return 0;
  return cast.Reaches(8) ? 2 : 1;
}

// Resistance to death shrinks the number: with ResistDeath 50, 5 attacks become 2.5, which rounds
// to the even 2, and with 100 none are lost. The result replaces an earlier value and is not added
// to it.
void SetLostAttacks(int16_t monster, double attacks) {
  const double share = 1 - TypeOf(monster).ResistDeath / 100.0;
  Monster(monster).LostAttacks = RoundHalfEven<int16_t>(share * attacks);
}

// Below power 8 the monster loses attacks and a ghost takes no damage. From 8 on the attacks are
// left alone and ghosts are hurt too. With Magic 10 and level 4, 10 + 4 - 3 = 11 attacks are lost
// before resistance, and the damage is drawn from 10 to 20.
void HurtByCast(const CastContext& cast, int16_t level) {
  const int16_t ahead = cast.MonsterAhead;
  if (ahead < 0) return;
  const int16_t m = cast.Magic;
  if (!cast.Reaches(8)) {
    SetLostAttacks(ahead, m + level - 3);
    if (TypeOf(ahead).Ghost != 0) return;
  }
  Damage(cast, ahead, RandomRange(m, Times(m, 2)), kDamageDeath);
}

void ApplyHurt(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  const int16_t ahead = cast.MonsterAhead;
  if (cast.FromItem(kItemScrollOfHurt)) {
    if (ahead < 0) return;
    SetLostAttacks(ahead, 5);
    Damage(cast, ahead, RandomRange(20, 60), kDamageDeath);
    return;
  }
  if (cast.FromItem(kItemHurtingWeapon)) {
    // The weapon's own blow first, then the wielder's own Hurt at level 0.
    if (ahead >= 0) {
      SetLostAttacks(ahead, 5);
      if (TypeOf(ahead).Ghost == 0) Damage(cast, ahead, RandomRange(5, 15), kDamageDeath);
    }
    // A copy, so that the level set to 0 here does not reach the caller's cast. HurtByCast tests
    // for an empty cell itself and can be called without a monster ahead.
    CastContext wielder = cast;
    wielder.Level = 0;
    HurtByCast(wielder, 0);
    return;
  }
  HurtByCast(cast, cast.Level);
}

// ---- Fireball ----

int16_t FireballVariant(const CastContext& cast) {
  if (cast.FromItem(kItemScrollOfFireball) || cast.FromItem(kItemGreatScrollOfFireball) || cast.Reaches(8))
    return 2;
  return cast.Reaches(4) ? 1 : 0;
}

// The scrolls and power 8 launch a missile, with or without a monster in front. Weaker casts
// strike directly: the cell ahead, and from power 4 the cell behind it too, each with its own
// draw. With Magic 10 a direct hit draws from 30 to 80 and the missile from 80 to 160.
void ApplyFireball(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  cast.MonsterTwoAhead = MonsterOnViewEntry(kCellTwoAhead);
  const int16_t m = cast.Magic;
  if (cast.FromItem(kItemScrollOfFireball))
    return Launch(cast, kPartyMissile, kDamageDeath, RandomRange(72, 144));
  if (cast.FromItem(kItemGreatScrollOfFireball)) {
    return Launch(cast, kPartyMissile, kDamageDeath, RandomRange(128, 256));
  }
  if (cast.Reaches(8))
    return Launch(cast, kPartyMissile, kDamageDeath, RandomRange(Times(m, 8), Times(m, 16)));
  if (cast.MonsterAhead >= 0)
    Damage(cast, cast.MonsterAhead, RandomRange(Times(m, 3), Times(m, 8)), kDamageDeath);
  if (cast.Reaches(4) && cast.MonsterTwoAhead >= 0) {
    Damage(cast, cast.MonsterTwoAhead, RandomRange(Times(m, 3), Times(m, 8)), kDamageDeath);
  }
}

// ---- Ice blast ----

int16_t IceBlastVariant(const CastContext& cast) {
  if (cast.FromItem(kItemScrollOfIceBlast) || cast.Reaches(12)) return 2;
  return cast.Reaches(8) ? 1 : 0;
}

// The scroll and power 12 strike everything in view, weaker casts only the monster ahead.
// Spellbound monsters are spared in both cases.
void ApplyIceBlast(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  cast.MonsterTwoAhead = MonsterOnViewEntry(kCellTwoAhead);
  const int16_t m = cast.Magic;
  const bool scroll = cast.FromItem(kItemScrollOfIceBlast);
  if (scroll || cast.Reaches(12)) {
    cast.HitAllVisible = true;
    const bool binds = scroll || cast.Reaches(16);
    HitEveryMonsterInView(
        [&](int16_t monster) {
          const float amount = scroll ? RandomRange(80, 240) : RandomRange(Times(m, 5), Times(m, 15));
          Damage(cast, monster, amount, kDamageDeath);
          // The roll gives -1 or 0. Monsters already spellbound were passed over, so writing the 0
          // of a failed roll cannot free one.
          if (binds) Monster(monster).Spellbound = RollEffectOnMonster(monster);
        },
        true);
    return;
  }
  const int16_t ahead = cast.MonsterAhead;
  if (ahead < 0 || Monster(ahead).Spellbound != 0) return;
  // Power 8 raises both ends of the range: with Magic 10 it is 50 to 150 instead of 10 to 100.
  const float amount =
      cast.Reaches(8) ? RandomRange(Times(m, 5), Times(m, 15)) : RandomRange(m, Times(m, 10));
  Damage(cast, ahead, amount, kDamageDeath);
}

// ---- Death touch ----

int16_t DeathTouchVariant(const CastContext& cast) {
  // The conditional binds more loosely than ||, so either the scroll or power 12 gives variant 1.
  return cast.FromItem(kItemScrollOfDeathTouch) || cast.Reaches(12) ? 1 : 0;
}

// Below power 12 this is plain damage. From there, or with the scroll, it tries to kill outright
// and falls back to plain damage when the monster resists. An immune monster takes nothing in
// either case.
void ApplyDeathTouch(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  const int16_t ahead = cast.MonsterAhead;
  if (ahead < 0) return;
  const int16_t m = cast.Magic;
  const bool scroll = cast.FromItem(kItemScrollOfDeathTouch);
  if (!scroll && !cast.Reaches(12)) {
    if (TypeOf(ahead).ImmuneToSpell11 == 0)
      Damage(cast, ahead, RandomRange(Times(m, 10), Times(m, 20)), kDamageDeath);
    return;
  }
  if (TypeOf(ahead).ImmuneToSpell11 == -1) return;
  // Twenty times the health the monster has now, not its full health.
  const float deadly = 20 * Monster(ahead).Health;
  // From power 16 a cast kills without a draw; the scroll must still pass the one below.
  if (!scroll && cast.Reaches(16)) return DamageUnresisted(cast, ahead, deadly, kDamageDeath);
  // With ResistDeath 30 the kill succeeds on draws up to 70, so a higher resistance leaves a
  // smaller chance.
  if (DrawPercent() <= static_cast<float>(100 - TypeOf(ahead).ResistDeath))
    return DamageUnresisted(cast, ahead, deadly, kDamageDeath);
  const float amount = scroll ? RandomRange(120, 240) : RandomRange(Times(m, 10), Times(m, 20));
  Damage(cast, ahead, amount, kDamageDeath);
}

// ---- Paralyse ----

int16_t ParalyseVariant(const CastContext& cast) { return cast.Reaches(16) ? 1 : 0; }

// The draw must exceed the resistance: ResistChaos 30 lets about 70 casts in 100 through, and 100
// lets none through.
void ParalyseUnlessResisted(const CastContext& cast, int16_t monster) {
  if (DrawPercent() > static_cast<float>(TypeOf(monster).ResistChaos))
    ParalyseMonster(monster, int32_t{cast.Magic} * 10);
}

void ApplyParalyse(CastContext& cast) {
  if (cast.Reaches(16)) {
    cast.HitAllVisible = true;
    HitEveryMonsterInView([&](int16_t monster) { ParalyseUnlessResisted(cast, monster); });
    return;
  }
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  if (cast.MonsterAhead >= 0) ParalyseUnlessResisted(cast, cast.MonsterAhead);
}

// ---- Negate ----

int16_t NegateVariant(const CastContext& cast) { return cast.Reaches(12) ? 1 : 0; }

// Works like the death touch with chaos in place of death, but from power 12 a resisted draw ends
// the spell with no damage at all. Power 16 skips the draw, yet immunity still holds.
void ApplyNegate(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  const int16_t ahead = cast.MonsterAhead;
  if (ahead < 0) return;
  const int16_t m = cast.Magic;
  if (!cast.Reaches(12)) {
    if (TypeOf(ahead).ImmuneToSpell17 == 0)
      Damage(cast, ahead, RandomRange(Times(m, 10), Times(m, 20)), kDamageChaos);
    return;
  }
  if (TypeOf(ahead).ImmuneToSpell17 == -1) return;
  if (!cast.Reaches(16) && DrawPercent() > static_cast<float>(100 - TypeOf(ahead).ResistChaos)) return;
  DamageUnresisted(cast, ahead, 2 * Monster(ahead).Health, kDamageChaos);
}

// ---- Magic missile ----

int16_t MagicMissileVariant(const CastContext& cast) { return cast.Reaches(4) || cast.Source == -1 ? 1 : 0; }

// Magic 10 gives a power from 10 to 30, or 20 to 50 from power 4. A wand (Source -1) replaces that
// range with its item's own two numbers.
void ApplyMagicMissile(CastContext& cast) {
  const int16_t m = cast.Magic;
  int16_t low = m;
  int16_t high = Times(m, 3);
  if (cast.Source == -1 || cast.Reaches(4)) {
    low = Times(m, 2);
    high = Times(m, 5);
    // The weapon number indexes the item table, so it is checked against both ends first. If it
    // names no item, the range from the caster's Magic stays in use.
    const int16_t wand = cast.CasterMember().Weapon;
    // A wand's missile has the wand's power, whoever holds it.
    if (cast.Source == -1 && wand >= 0 && wand < static_cast<int>(g.data.Items.size())) {
      low = g.data.Items[wand].Param[1];
      high = g.data.Items[wand].Param[2];
    }
  }
  // Scales one draw over the range without rounding: low 20, high 50 and a draw of 0.5 give 35.
  const float power = Rnd() * static_cast<float>(high - low) + static_cast<float>(low);
  Launch(cast, kMissile18, kDamageNature, power);
}

// ---- Lightning ----

int16_t LightningVariant(const CastContext& cast) {
  if (cast.Reaches(8)) return 2;
  return cast.Reaches(4) ? 1 : 0;
}

void ApplyLightning(CastContext& cast) {
  cast.MonsterAhead = MonsterOnViewEntry(kCellAhead);
  const int16_t m = cast.Magic;
  // Launched before the test for an empty cell, so the missile flies even when nothing stands
  // ahead.
  if (cast.Reaches(8))
    return Launch(cast, kParalysingMissile, kDamageNature, RandomRange(Times(m, 5), Times(m, 15)));
  if (cast.MonsterAhead < 0) return;
  const float amount = cast.Reaches(4) ? RandomRange(Times(m, 2), Times(m, 10)) : RandomRange(m, Times(m, 8));
  Damage(cast, cast.MonsterAhead, amount, kDamageNature);
}

// ---- Storm ----

int16_t StormVariant(const CastContext& cast) {
  // Tested before the power, so the scroll shows variant 1 even in the hands of a strong caster.
  if (cast.FromItem(kItemScrollOfStorm)) return 1;
  if (cast.Reaches(16)) return 2;
  return cast.Reaches(12) ? 1 : 0;
}

// The scroll only deals its fixed damage. A cast from power 12 first frightens, and from 16 may
// paralyse, before the damage pass that every cast makes.
void ApplyStorm(CastContext& cast) {
  const int16_t m = cast.Magic;
  if (cast.FromItem(kItemScrollOfStorm)) {
    HitEveryMonsterInView(
        [&](int16_t monster) { Damage(cast, monster, RandomRange(100, 300), kDamageNature); });
    return;
  }
  cast.HitAllVisible = true;
  if (cast.Reaches(12)) {
    // Every listed monster, twice when two lists show it; the draw is made at every power.
    const bool paralyses = cast.Reaches(16);
    ForEachMonsterInView([&](int16_t monster) {
      FrightenMonster(monster, int32_t{m} * 15);
      // Magic 7 paralyses on draws up to 70, and Magic 10 or more on every draw. The draw stands
      // left of the && on purpose of order: swapped, weaker storms would skip it and the damage
      // below would use other random numbers.
      if (DrawPercent() <= static_cast<float>(m * 10) && paralyses) ParalyseMonster(monster, int32_t{m} * 10);
    });
  }
  HitEveryMonsterInView([&](int16_t monster) {
    Damage(cast, monster, RandomRange(Times(m, 10), Times(m, 30)), kDamageNature);
  });
}

// The two calls of a spell on monsters: the first starts the animation in the variant of the
// cast's power, with that variant's sound; the second, made by the animation's end, applies it.
EffectEnd OnMonsters(CastContext& cast, int16_t (*variantOf)(const CastContext&),
                     void (*apply)(CastContext&)) {
  if (g.spells.SpellEffectStarted == 0) {
    StartSpellAnimationWithSound(cast.Spell, variantOf(cast));
    return EffectEnd::Started;
  }
  apply(cast);
  return EffectEnd::Applied;
}

}  // namespace

EffectEnd CastHurt(CastContext& cast) { return OnMonsters(cast, HurtVariant, ApplyHurt); }
EffectEnd CastFireball(CastContext& cast) { return OnMonsters(cast, FireballVariant, ApplyFireball); }
EffectEnd CastIceBlast(CastContext& cast) { return OnMonsters(cast, IceBlastVariant, ApplyIceBlast); }
EffectEnd CastDeathTouch(CastContext& cast) { return OnMonsters(cast, DeathTouchVariant, ApplyDeathTouch); }

// A steadied caster cannot cast it at all: the failure sound, and the mana is spent.
EffectEnd CastParalyse(CastContext& cast) {
  // Tested ahead of OnMonsters, so no animation starts. An effect time of 0 or more counts as
  // running.
  if (cast.CasterMember().ItemEffectTime[kEffectSteadied] >= 0) {
    PlaySound("gui_spellf", 0);
    return EffectEnd::Applied;
  }
  return OnMonsters(cast, ParalyseVariant, ApplyParalyse);
}

EffectEnd CastNegate(CastContext& cast) { return OnMonsters(cast, NegateVariant, ApplyNegate); }
EffectEnd CastMagicMissile(CastContext& cast) {
  return OnMonsters(cast, MagicMissileVariant, ApplyMagicMissile);
}
EffectEnd CastLightning(CastContext& cast) { return OnMonsters(cast, LightningVariant, ApplyLightning); }
EffectEnd CastStorm(CastContext& cast) { return OnMonsters(cast, StormVariant, ApplyStorm); }

// Gives -1 when the effect takes hold and 0 when not; immune monsters and ghosts get 0 without a
// draw. The roll is a whole number from 0 to 99, so Magic 10 succeeds on 0 to 20, 21 chances in
// 100. The Magic is that of g.spells.CastCaster, which must be a valid party index, as no
// CastContext is passed in.
int16_t RollEffectOnMonster(int16_t Monster) {
  const MonsterType& type = TypeOf(Monster);
  if (type.EffectImmune == -1 || type.Ghost == -1) return 0;
  const int32_t roll = Floor<int32_t>(static_cast<double>(Rnd()) * 100);
  return roll <= 2 * g.party.Party[g.spells.CastCaster].Magic ? int16_t{-1} : int16_t{0};
}
