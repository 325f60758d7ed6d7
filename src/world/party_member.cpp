// Emptying a party slot, and finding the member in one.
#include "world/party_member.h"

#include "world/faces.h"
#include "world/world.h"

PartyMember& MemberAt(int16_t Member) { return g.party.Party[static_cast<size_t>(Member)]; }

void ResetPartyMember(int16_t Index) {
  PartyMember& m = g.party.Party[Index];
  // What a slot keeps across the reset: the rules that test only Health still see the old value.
  PartyMember kept = m;
  m = PartyMember{};
  m.Name = kept.Name;
  m.Health = kept.Health;
  m.MaxHealth = kept.MaxHealth;
  m.Mana = kept.Mana;
  m.MaxMana = kept.MaxMana;
  m.HealthRegenTick = kept.HealthRegenTick;
  m.ManaRegenTick = kept.ManaRegenTick;
  m.BackpackScroll = kept.BackpackScroll;

  m.Face = kFaceNone;
  m.Level = 1;
  m.PoisonTime = -1;
  m.PoisonLastTick = -1;
  m.PoisonStart = -1;
  for (int16_t* slot :
       {&m.Helm, &m.Weapon, &m.Armour, &m.Boots, &m.Shield, &m.Necklace, &m.Ring1, &m.Ring2}) {
    *slot = -1;
  }
  for (int16_t& item : m.Backpack) item = -1;
  for (int16_t& code : m.StatusEffects) code = -1;
  m.ReadiedSpell = -1;
  m.HasteTime = -1;
  m.SlowTime = -1;
  m.DrunkTime = -1;
  m.BlessTime = -1;
  for (int32_t& time : m.ItemEffectTime) time = -1;
  for (WeaponEnchantment& e : m.WeaponEnchantments) e.Time = -1;
  for (MagicProtection& p : m.MagicProtections) p.Time = -1;
}
