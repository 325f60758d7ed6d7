// Item bonuses: most are amounts added while worn and subtracted again; a few scale a value or
// act on the light of the view.
#include "rules/item_bonuses.h"

#include <utility>

#include "core/numeric.h"
#include "datafiles/screen_images.h"
#include "engine/sound_effects.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/sixteen_bit_stops.h"
#include "world/item_numbers.h"
#include "world/world.h"

namespace {

// Amounts added while the item is worn; removal subtracts each of them.
struct Bonus {
  // The key ApplyItemBonus looks for. It stops at the first row that matches, so all amounts of an
  // item belong in one row.
  int16_t item = 0;
  int16_t death = 0, chaos = 0, nature = 0, life = 0;
  int16_t pierce = 0, slash = 0, blunt = 0;
  int16_t strength = 0, dexterity = 0, wisdom = 0;
  int16_t combat = 0, magic = 0, thievery = 0;
  int16_t maxMana = 0;
  int16_t PartyState::*flag = nullptr;  // set to -1 while worn
  // AddAmounts reads one of these two by direction: this one when the item goes on, the next when
  // it comes off.
  bool recalcOnAdd = false;
  bool recalcOnRemove = false;
  bool reprice = false;  // the readied spell's cost follows the magic skill
  // The whole row is skipped, flag and recalculation included, unless MapSpecialFlag is -1 at the
  // moment of the call.
  bool onlyOnSpecialMaps = false;
};

// clang-format off
const Bonus kBonuses[] = {
    {.item = 60, .maxMana = 10},
    {.item = 65, .pierce = 10},
    {.item = 66, .pierce = 15, .slash = 5},
    {.item = 68, .pierce = 5, .slash = 5, .blunt = 5},
    {.item = 69, .pierce = 8, .slash = 8, .blunt = 8},
    {.item = 77, .blunt = 5},
    {.item = 85, .death = 50},
    {.item = 103, .death = 15},
    {.item = 106, .chaos = 10},
    {.item = 110, .death = 20},
    {.item = 111, .death = 20},
    {.item = 113, .death = 5, .chaos = 5, .nature = 5, .life = 5},
    {.item = 119, .chaos = 25, .strength = 3, .combat = 2, .recalcOnAdd = true, .recalcOnRemove = true},
    {.item = 122, .dexterity = 2},
    {.item = 129, .nature = 25},
    {.item = 132, .death = 25},
    {.item = 136, .nature = 25, .onlyOnSpecialMaps = true},
    {.item = 137, .wisdom = 3},
    {.item = 138, .flag = &PartyState::AwarenessItemFlag},
    {.item = 139, .flag = &PartyState::SeeInvisible},
    {.item = 142, .thievery = 1, .recalcOnAdd = true, .recalcOnRemove = true},
    {.item = 143, .combat = 1, .recalcOnRemove = true},
    {.item = 146, .death = 5, .chaos = 5, .nature = 5, .life = 5, .pierce = 10, .slash = 10, .blunt = 10},
    {.item = 152, .magic = 1, .reprice = true},
    {.item = 154, .wisdom = 1, .maxMana = 25},
    {.item = 155, .pierce = 5, .blunt = 5},
    {.item = 156, .maxMana = 20},
    {.item = 157, .death = 20, .maxMana = 20},
    {.item = 158, .nature = 25, .life = 10, .maxMana = 15},
    {.item = 159, .death = 25, .chaos = 25, .nature = 25, .life = 25, .pierce = 10, .slash = 15},
    {.item = 160, .death = 50},
    {.item = 161, .nature = 50},
    {.item = 162, .death = 15, .chaos = 15, .nature = 15, .life = 15, .pierce = 10, .slash = 10, .blunt = 10},
    {.item = 163, .death = 50, .life = -50},
    {.item = 164, .flag = &PartyState::ReflectMissiles},
    {.item = 165, .slash = 25},
    {.item = 249, .wisdom = 2, .magic = 1, .reprice = true},
    {.item = 250, .nature = 20, .life = 20, .thievery = 1},
    {.item = 273, .death = 20, .chaos = 20},
};
// clang-format on

void Reprice(const PartyMember& m) {
  // ComputeSpellManaCost prices the active member's spell, whoever wears the item.
  if (m.ReadiedSpell >= 0) ComputeSpellManaCost(m.ReadiedSpell);
}

// Has to run after the maximum was lowered: with 55 mana and a maximum that fell from 60 to 50,
// mana becomes 50, while 40 would stay 40.
void CutMana(PartyMember& m) {
  if (m.Mana > m.MaxMana) m.Mana = m.MaxMana;
}

void CutHealth(PartyMember& m) {
  if (m.Health > m.MaxHealth) m.Health = m.MaxHealth;
}

// Sign is 1 to put the row on and -1 to take it off, so one row serves both ways. Negative amounts
// work too: item 163 takes 50 from the life resistance when worn and gives it back on removal.
void AddAmounts(const Bonus& b, int16_t sign, int16_t member) {
  PartyMember& m = g.party.Party[member];
  if (b.onlyOnSpecialMaps && g.data.MapSpecialFlag != -1) return;
  // Amounts a row does not name are 0 and leave their field as it is, so the loop needs no test
  // for them.
  const std::pair<int16_t PartyMember::*, int16_t> amounts[] = {
      {&PartyMember::ResistDeath, b.death},   {&PartyMember::ResistChaos, b.chaos},
      {&PartyMember::ResistNature, b.nature}, {&PartyMember::ResistLife, b.life},
      {&PartyMember::ResistPierce, b.pierce}, {&PartyMember::ResistSlash, b.slash},
      {&PartyMember::ResistBlunt, b.blunt},   {&PartyMember::Strength, b.strength},
      {&PartyMember::Dexterity, b.dexterity}, {&PartyMember::Wisdom, b.wisdom},
      {&PartyMember::Combat, b.combat},       {&PartyMember::Magic, b.magic},
      {&PartyMember::Thievery, b.thievery}};
  for (const auto& [field, amount] : amounts) AddWithin16Bits(m.*field, sign * amount);
  // MaxMana is a float, so it cannot go through the list of 16-bit fields above.
  m.MaxMana = m.MaxMana + static_cast<float>(sign * b.maxMana);
  if (b.flag != nullptr) g.party.*b.flag = sign > 0 ? -1 : 0;
  // Only a removed mana bonus can leave more mana than the new maximum allows. Item 157 off at 70
  // of 70 gives 50 of 50.
  if (sign < 0 && b.maxMana > 0) CutMana(m);
  // Stays behind the loop, so that the cost is worked out with the changed magic skill.
  if (b.reprice) Reprice(m);
  // Comes last, so that the derived stats are computed from the final amounts.
  if (sign > 0 ? b.recalcOnAdd : b.recalcOnRemove) RecalcMemberDerivedStats(member);
}

void AddFourMagicResistances(PartyMember& m, int16_t amount) {
  for (int16_t* r : {&m.ResistDeath, &m.ResistChaos, &m.ResistNature, &m.ResistLife})
    AddWithin16Bits(*r, amount);
}

// Maxima are scaled in double and stored as Singles, so 60 / 1.2 is 50 exactly.
float Times(float value, double factor) { return static_cast<float>(value * factor); }
// Undoes Times with the same number: 50 x 1.2 is 60, and 60 / 1.2 is 50 again.
float Over(float value, double divisor) { return static_cast<float>(value / divisor); }

// Handled outside the table because the maximum is scaled, not added to. Putting the staff on
// leaves the current mana alone; taking it off cuts mana to the reduced maximum.
void ApplyStaffOfSparks(bool adding, PartyMember& m) {
  if (adding) {
    m.MaxMana = Times(m.MaxMana, 1.2);
    AddWithin16Bits(m.Magic, 2);
    Reprice(m);
    AddFourMagicResistances(m, 10);
  } else {
    m.MaxMana = Over(m.MaxMana, 1.2);
    AddWithin16Bits(m.Magic, -2);
    Reprice(m);
    CutMana(m);
    AddFourMagicResistances(m, -10);
  }
}

// The resistance breaker raises the maximum health while worn; the poison helm and item 153 lower it
// by their divisor.
void ApplyHealthScale(int16_t item, bool adding, PartyMember& m) {
  const double factor = item == kItemResistanceBreaker ? 1.1 : item == kItemPoisonHelm ? 1.2 : 1.25;
  // True when the breaker goes on or one of the helms comes off. With a maximum of 100, putting on
  // item 153 gives 100 / 1.25 = 80, and removing it gives 80 x 1.25 = 100.
  const bool raises = (item == kItemResistanceBreaker) == adding;
  m.MaxHealth = raises ? Times(m.MaxHealth, factor) : Over(m.MaxHealth, factor);
  // Health above a lowered maximum is cut to it; a raised maximum does not heal.
  if (!raises) CutHealth(m);
}

void EndChaosProtection(int16_t member) {
  PartyMember& m = g.party.Party[member];
  MagicProtection& chaos = m.MagicProtections[2];
  // A negative Time means that no chaos protection is running, so there is no amount to take back
  // and no sound to play.
  if (chaos.Time < 0) return;
  // The amount must come off the resistance before the record is reset, since the reset wipes it.
  AddWithin16Bits(m.ResistChaos, -chaos.Amount);
  chaos = MagicProtection{-1, 0, 0};
  // The offset 2 is the index of this protection in MagicProtections; the two must stay in step.
  RemoveCondition(member, kConditionProtection + 2);
  PlaySound("gui_spellf", 0);
}

// Sets green and blue only. Red must be written before the call, because the colour table is
// rebuilt here.
void SetLightTint(float green, float blue) {
  g.shell.LightTintGreen = green;
  g.shell.LightTintBlue = blue;
  BuildColourTable();
}

// Rows that scale a value or act on something else than amounts; false when Item has none.
bool ApplySpecial(int16_t item, bool adding, int16_t member) {
  PartyMember& m = g.party.Party[member];
  switch (item) {
    case kItemStaffOfSparks:
      ApplyStaffOfSparks(adding, m);
      return true;
    case kItemResistanceBreaker:
    case kItemPoisonHelm:
    case kItemHelmOfVigour:
      ApplyHealthScale(item, adding, m);
      return true;
    case kItemChaosAmulet:
      // The resistance is multiplied when the amulet goes on and divided by the same factor when
      // it comes off, so the gain grows with the value: 100 becomes about 118.
      m.ResistChaos = Within16Bits(adding ? m.ResistChaos * 1.18 : m.ResistChaos / 1.18);
      return true;
    case kItemAmuletOfLife:
      // Wearing it costs nature resistance, by division, and gives a fixed 50 to life; removal
      // reverses both.
      m.ResistNature = Within16Bits(adding ? m.ResistNature / 1.33 : m.ResistNature * 1.33);
      AddWithin16Bits(m.ResistLife, adding ? 50 : -50);
      return true;
    case kItemBarsChaosProtection:
      // Removal has nothing to undo: a protection ended by putting the item on does not come back.
      if (adding) EndChaosProtection(member);
      return true;
    case kItemBloodBlade:
      // The weapon turns the view red, unless the helm that clears the sight is worn.
      if (!adding) {
        // Red goes back to full before SetLightTint rebuilds the table.
        g.shell.LightTintRed = 1;
        SetLightTint(1, 1);
      } else if (m.Helm != kItemClearSightHelm) {
        SetLightTint(0, 0);
      }
      return true;
    case kItemClearSightHelm:
      if (adding) {
        // Clears the tint even when the blood blade is already in hand, so the order in which the
        // two are put on does not matter.
        SetLightTint(1, 1);
      } else if (m.Weapon == kItemBloodBlade) {
        // The blade is still wielded, so its red view returns once the helm is gone.
        SetLightTint(0, 0);
      }
      return true;
    default:
      // Tells ApplyItemBonus to go on to the table of amounts.
      return false;
  }
}

}  // namespace

// Apply -1 puts the bonus on, any other value takes it off. Nothing records which bonuses are
// active, so each call with -1 needs exactly one matching removal; a second one would count the
// amounts twice. When items are swapped, SwapHandWithSlot has already stored the new item in the
// slot before it calls here, and the Helm and Weapon tests see that new state.
void ApplyItemBonus(int16_t Item, int16_t Apply, int16_t Member) {
  const bool adding = Apply == -1;
  // A special item ends here, so a row for it in kBonuses would not be read.
  if (ApplySpecial(Item, adding, Member)) return;
  for (const Bonus& b : kBonuses) {
    if (b.item == Item) {
      // An item without a row falls through the loop and changes nothing.
      AddAmounts(b, adding ? 1 : -1, Member);
      return;
    }
  }
}
