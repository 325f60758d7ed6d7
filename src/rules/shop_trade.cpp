// Shop prices, trading and stealing.
#include "rules/shop_trade.h"

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/string_table.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/item_bonuses.h"
#include "rules/sixteen_bit_stops.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr int kTextCaughtStealing = 60;
constexpr int kTextStolenGoodsTaken = 61;

// Returns the active member by reference, so writes through it change the party. It has nothing to
// do with kFaceTrader, which ShopPrice tests separately.
PartyMember& Trader() { return g.party.Party[g.rules.ActiveMember]; }

int32_t PureRed() { return platform().Graphics->MakeColourRgb(255, 0, 0); }

// Resets both values to -1, so callers must finish reading TradePrice and ShopSelection before
// they call this.
void ClearSelection() {
  g.rules.TradePrice = -1;
  g.data.ShopSelection = -1;
}

// Takes one item off stock row `row`; an entry whose count runs out leaves the list.
int16_t TakeFromStock(int16_t row) {
  DataState& d = g.data;
  ShopStockEntry& entry = d.ShopStock[row];
  // Copied out first, because erasing the row below would leave the reference on another entry or
  // past the list.
  const int16_t item = entry.Item;
  entry.Count -= 1;
  if (entry.Count <= 0) {
    EraseFromUpperList(d.ShopStock, d.ShopStockUpper, row);
  }
  return item;
}

// Counts, vigilance and markup are kept in 16 bits in the shop's saved stock: each stops at the
// top rather than turn round to a negative number.
void AddToStock(int16_t item) {
  DataState& d = g.data;
  // The upper bound is inclusive, so a list whose upper bound is -1 skips the loop and the item
  // becomes a new row with a count of 1.
  for (int16_t row = 0; row <= d.ShopStockUpper; ++row) {
    if (d.ShopStock[row].Item == item) {
      AddWithin16Bits(d.ShopStock[row].Count, 1);
      return;
    }
  }
  AppendToUpperList(d.ShopStock, d.ShopStockUpper, ShopStockEntry{item, 1});
}

// A slot holding -1 is free. The caller must make sure there is one, as nothing is reported back
// when the search finds none.
void PutInFirstFreeSlot(PartyMember& m, int16_t item) {
  for (int16_t& slot : m.Backpack) {
    if (slot == -1) {
      slot = item;
      return;
    }
  }
}

// A price of -1 marks an item that is not taken. The item indexes the item table, so callers rule
// out an empty slot first.
bool CanBeConfiscated(int16_t item, int16_t spared) {
  return item != spared && g.data.Items[item].Price != -1;
}

// The slot a failed thief loses, by the roll k: 0 helm, 1 armour, 2 boots, 3 shield, 4 and 5 the
// rings, 6 the weapon and 7 the necklace unless they are spared.
int16_t* ConfiscatedSlot(PartyMember& m, int k) {
  switch (k) {
    case 0:
      return &m.Helm;
    case 1:
      return &m.Armour;
    case 2:
      return &m.Boots;
    case 3:
      return &m.Shield;
    case 4:
      return &m.Ring1;
    case 5:
      return &m.Ring2;
    case 6:
      // An empty or spared weapon gives nullptr, as the necklace does below, while the other slots
      // are returned even when they hold -1. Confiscate therefore checks for both.
      return m.Weapon >= 0 && CanBeConfiscated(m.Weapon, 119) ? &m.Weapon : nullptr;
    default:
      return m.Necklace >= 0 && CanBeConfiscated(m.Necklace, 78) ? &m.Necklace : nullptr;
  }
}

void StealSucceeds() {
  const int16_t thief = g.rules.ActiveMember;
  const int16_t level = g.party.Party[thief].Level;
  // A level 3 thief earns 3 * (30 + 100) = 390 points.
  GiveExperience(thief, int32_t{level} * (10 * level + 100), 0);
  // The row comes from the selection, so this has to run before ClearSelection.
  const int16_t item = TakeFromStock(static_cast<int16_t>(g.data.ShopSelection - FirstStockSelection));
  ClearSelection();
  if (StowInPartyBackpacks(thief, item) == 0) {
    DropItemOnFloor(g.engine.PartyCell, g.engine.QuadrantMap[0], item, -1);
  }
}

void Confiscate() {
  const int16_t thief = g.rules.ActiveMember;
  // The draw picks one of eight slots: 0.8 gives Floor(6.4) = 6, the weapon. If that slot is empty
  // or spared the thief loses nothing, as there is no second draw.
  int16_t* slot = ConfiscatedSlot(Trader(), Floor<int>(double{platform().Rng->Rnd()} * 8));
  if (slot == nullptr || *slot == -1) return;
  const int16_t item = *slot;
  *slot = -1;
  // The bonus leaves first, so the recomputed values no longer count it.
  ApplyItemBonus(item, 0, thief);
  RecalcMemberDerivedStats(thief);
  ShowNotice(GameText(kTextStolenGoodsTaken), PureRed(), 1500);
  // The item becomes ordinary stock, so it is listed in the shop again.
  AddToStock(item);
}

void StealFails() {
  DataState& d = g.data;
  // Each failure takes 10 off the chance of later attempts and adds 10 points to the markup, which
  // makes buying dearer and selling less rewarding.
  AddWithin16Bits(d.ShopAlertness, 10);
  AddWithin16Bits(d.ShopMarkup, 10);
  // The fine runs from 100 to 149, and a party with less gold ends at 0 and not below.
  const int32_t fine = Floor<int32_t>(double{platform().Rng->Rnd()} * 50) + 100;
  g.rules.PartyGold = g.rules.PartyGold > fine ? g.rules.PartyGold - fine : 0;
  PlaySound("gui_money", 0);
  ShowNotice(GameText(kTextCaughtStealing), PureRed(), 1500);
  Confiscate();
  PlaySound("gui_wrong", 0);
  CloseShop();
}

}  // namespace

// With a base of 200 and a markup of 10 the markup is 20: buying costs 220, or 176 with the
// trader's face, and selling brings (200 - 20) * 0.75 = 135, or 162 with it. Every step is rounded
// to a whole number, halves to even, before the next one uses it.
int32_t ShopPrice(int16_t BasePrice, int16_t Buying) {
  const PartyMember& m = Trader();
  const int32_t markup = RoundHalfEven<int32_t>(g.data.ShopMarkup / 100.0 * BasePrice);
  int32_t price;
  if (Buying != 0) {
    price = BasePrice + markup;
    if (m.Face == kFaceTrader) price = RoundHalfEven<int32_t>(price * 0.8);
  } else {
    price = RoundHalfEven<int32_t>((BasePrice - markup) * 0.75);
    if (m.Face == kFaceTrader) price = RoundHalfEven<int32_t>(price * 1.2);
  }
  g.rules.TradePrice = price;
  return price;
}

// Selections below FirstStockSelection are backpack slots to sell, the rest are stock rows to buy.
// TradePrice must already hold ShopPrice's result for this item and direction; neither the gold
// nor the room in the backpack is tested here.
void ShopTransferItem() {
  const int16_t selection = g.data.ShopSelection;
  PartyMember& m = Trader();
  if (selection < FirstStockSelection) {
    const int16_t item = m.Backpack[selection];
    m.Backpack[selection] = -1;
    // Gold moves before ClearSelection, which would turn the price into -1.
    g.rules.PartyGold += g.rules.TradePrice;
    ClearSelection();
    AddToStock(item);
  } else {
    const int16_t item = TakeFromStock(static_cast<int16_t>(selection - FirstStockSelection));
    g.rules.PartyGold -= g.rules.TradePrice;
    ClearSelection();
    PutInFirstFreeSlot(m, item);
  }
}

void TryStealFromShop() {
  const PartyMember& m = Trader();
  // Thievery 20, dexterity 15 and alertness 10 give 40 - 10 + 5 = 35, and the hood makes it 45.
  int32_t chance = 2 * m.Thievery - g.data.ShopAlertness + (m.Dexterity - 10);
  if (m.Helm == kItemThievesHood) chance += 10;
  if (chance < 0) chance = 0;
  const int32_t roll = Floor<int32_t>(double{platform().Rng->Rnd()} * 100);
  // The roll runs from 0 to 99 and equality succeeds, so a chance of 35 wins on 36 rolls, and even
  // a chance of 0 wins on a roll of 0.
  if (roll <= chance) {
    StealSucceeds();
  } else {
    StealFails();
  }
}
