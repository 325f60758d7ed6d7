// The ready-made party of replay scripts.
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "replay_party.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/creation_rolls.h"
#include "world/party_member.h"
#include "world/world.h"

namespace {

// What a character file gives a member; -1 is an empty item slot.
struct ReadyMember {
  const char* name;
  int16_t face;
  int16_t race;
  int32_t baseSpeed;
  int16_t strength, wisdom, dexterity;
  int16_t combat, magic, thievery;
  int16_t weapon, armour;
  int16_t backpack[2];
};

// The leader and the first three companions of the demo's character files: a long sword with
// leather armour, a mace, a throwing knife and an axe; a healing draught, bread and garlic in the
// backpacks.
constexpr ReadyMember kReadyParty[kPartySize] = {
    {"Arden", 0, 0, 900, 14, 10, 12, 8, 3, 2, 54, 59, {172, 184}},
    {"Tobin", 1, 0, 850, 13, 9, 11, 7, 2, 3, 51, -1, {184, -1}},
    {"Mira", 3, 0, 750, 9, 12, 15, 5, 4, 9, 57, -1, {1, 183}},
    {"Hald", 10, 0, 950, 15, 8, 9, 9, 1, 1, 53, -1, {65, -1}},
};

void RequireItem(int16_t item) {
  if (item >= static_cast<int>(g.data.Items.size()))
    throw std::runtime_error("party: the item database has no item " + std::to_string(item));
}

// What reading the member's character file writes into its freshly reset slot.
void WriteCharacter(const ReadyMember& c, PartyMember& m) {
  for (int16_t item : {c.weapon, c.armour, c.backpack[0], c.backpack[1]}) RequireItem(item);
  m.Name = c.name;
  m.Face = c.face;
  m.Race = c.race;
  m.BaseSpeed = c.baseSpeed;
  m.Strength = c.strength;
  m.Wisdom = c.wisdom;
  m.Dexterity = c.dexterity;
  m.Combat = c.combat;
  m.Magic = c.magic;
  m.Thievery = c.thievery;
  // Every demo character resists nature, piercing and slashing a little.
  m.ResistNature = 5;
  m.ResistPierce = 5;
  m.ResistSlash = 5;
  m.Weapon = c.weapon;
  m.Armour = c.armour;
  m.Backpack[0] = c.backpack[0];
  m.Backpack[1] = c.backpack[1];
}

}  // namespace

void FillReadyParty() {
  RulesState& r = g.rules;
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    r.ActiveMember = slot;
    ResetPartyMember(slot);
    WriteCharacter(kReadyParty[slot], g.party.Party[slot]);
    // As when the leader's file is read: its three attributes are always rolled anew.
    if (slot == 0) RollLeaderAttributes();
    InitMemberExperience();
    if (slot == 0) {
      g.party.Party[0].SkillPoints = 3;
      AddCondition(0, kConditionSkillPoints);
    }
  }
  RollPartyHealthAndMana();
  RollStartingGold();
  r.ActiveMember = 0;
}

void ReadySpell(int16_t Member, int16_t Spell, int16_t Magic) {
  for (SpellRecord& spell : g.data.Spells) spell.Known = -1;
  RulesState& r = g.rules;
  PartyMember& m = g.party.Party[Member];
  r.ActiveMember = Member;
  m.Magic = Magic;
  m.ReadiedSpell = Spell;
  ComputeSpellManaCost(Spell);
  // Enough mana for it: a stronger skill prices a spell higher than a new member's mana may reach.
  if (m.MaxMana < m.ReadiedSpellCost) m.MaxMana = m.ReadiedSpellCost;
  m.Mana = m.MaxMana;
  m.ActionStartTick = 0;
}
