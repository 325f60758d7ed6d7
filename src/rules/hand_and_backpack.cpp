// Hand, body slots and backpack.
#include "rules/hand_and_backpack.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/numeric.h"
#include "datafiles/string_table.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/floor_items.h"
#include "rules/item_bonuses.h"
#include "rules/status_texts.h"
#include "world/faces.h"
#include "world/inventory_slots.h"
#include "world/item_numbers.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

constexpr int kTextDoesNotBelongThere = 42;
constexpr int kTextNotSkilledEnough = 45;
constexpr int kTextTakeOffShieldFirst = 46;
constexpr int kTextShieldBesideTwoHanded = 47;
constexpr int kTextBagWasEmpty = 50;
constexpr int kTextNobodyBuysThat = 51;

int16_t Active() { return g.rules.ActiveMember; }

int32_t ActiveColour() { return g.shell.MemberColours[Active()]; }

}  // namespace

int16_t BackpackSlotOfWindow(int16_t member, int16_t position) {
  const auto slot = static_cast<int16_t>(g.party.Party[member].BackpackScroll + position);
  return slot >= kBackpackSlots ? static_cast<int16_t>(slot - kBackpackSlots) : slot;
}

namespace {

// A set of item classes (every class the slot rules name is below 64).
using ClassSet = uint64_t;

constexpr ClassSet Classes(std::initializer_list<int16_t> classes) {
  ClassSet set = 0;
  for (const int16_t c : classes) set |= ClassSet{1} << c;
  return set;
}

constexpr ClassSet kAnyClass = ~ClassSet{0};

bool HasClass(ClassSet set, int16_t c) { return c >= 0 && c < 64 && ((set >> c) & 1) != 0; }

// The body slots in slot order: the member's field and the classes the slot takes.
struct BodySlotRule {
  int16_t PartyMember::*field;
  ClassSet takes;
};

constexpr std::array<BodySlotRule, kBodySlots> kBodySlotRules = {{
    {&PartyMember::Helm, Classes({kClassHelm, kClassHelmForAll, kClassHelmForAllOther})},
    {&PartyMember::Necklace, Classes({kClassNecklace})},
    {&PartyMember::Armour, Classes({kClassArmour, kClassArmourForAll})},
    {&PartyMember::Weapon,
     Classes({kClassSword, kClassAxe, kClassDagger, kClassHammer, kClassStaff, kClassAxeOther, kClassBow,
              kClassBowOther, kClassThrowingBolt, kClassThrowingStar, kClassOneUseMagic})},
    {&PartyMember::Shield, Classes({kClassShield})},
    {&PartyMember::Ring1, Classes({kClassRing})},
    {&PartyMember::Ring2, Classes({kClassRing})},
    {&PartyMember::Boots, Classes({kClassBoots})},
}};

// Any number that is not a body slot stands for the boots.
const BodySlotRule& RuleOf(int16_t slot) {
  const bool body = slot >= kFirstBodySlot && slot < kInventorySlots;
  return kBodySlotRules[static_cast<size_t>(body ? slot - kFirstBodySlot : kBodySlots - 1)];
}

// A character's own refusal of a class in a body slot: its name and text, in the order they are
// tested; the rows marked late are tested after the skill rules.
struct FaceRefusal {
  int16_t slot;
  ClassSet classes;
  int16_t face;
  const char* who;
  int text;
  bool late;
};

constexpr std::array<FaceRefusal, 8> kFaceRefusals = {{
    {kSlotHelm, Classes({kClassHelm}), kFaceLinx, "Linx ", 43, false},
    {kSlotHelm, Classes({kClassHelm}), kFaceMono, "Mono ", 43, false},
    {kSlotNecklace, kAnyClass, kFaceMono, "Mono ", 44, false},
    {kSlotArmour, Classes({kClassArmour}), kFaceLinx, "Linx ", 43, false},
    {kSlotWeapon, Classes({kClassOneUseMagic}), kFaceShaDoBuota, "Sha-Do-Buota ", 43, false},
    {kSlotWeapon, Classes({kClassBow, kClassBowOther}), kFaceBadsales, "Badsales ", 43, true},
    {kSlotShield, kAnyClass, kFaceLinx, "Linx ", 43, false},
    {kSlotBoots, kAnyClass, kFaceMono, "Mono ", 43, false},
}};

const FaceRefusal* FaceRefusalOf(int16_t slot, int16_t c, int16_t face, bool late) {
  for (const FaceRefusal& r : kFaceRefusals) {
    if (r.slot == slot && r.face == face && r.late == late && HasClass(r.classes, c)) return &r;
  }
  return nullptr;
}

}  // namespace

int16_t& BodySlot(PartyMember& m, int16_t slot) { return m.*RuleOf(slot).field; }

bool SlotTakesClass(int16_t slot, int16_t c) { return HasClass(RuleOf(slot).takes, c); }

bool FaceRefusesClass(int16_t slot, int16_t c, int16_t face) {
  return FaceRefusalOf(slot, c, face, false) != nullptr || FaceRefusalOf(slot, c, face, true) != nullptr;
}

namespace {

bool IsTwoHanded(int16_t item) { return ItemOf(item).Param[6] == 1; }

// A refused move: the text in red on the notice line and the sound of a wrong move; nothing moves.
void Refuse(const std::string& text) {
  ShowNotice(text, platform().Graphics->MakeColourRgb(255, 50, 50), 950);
  PlaySound("gui_wrong", 0);
}

std::string Worded(const char* word, int text) { return word + GameText(text); }

std::optional<std::string> Worded(const FaceRefusal* refusal) {
  if (refusal == nullptr) return std::nullopt;
  return Worded(refusal->who, refusal->text);
}

// Mono may not take off a necklace either, not even one a character file put on.
std::optional<std::string> RefusalToTakeOff(int16_t slot, int16_t face) {
  if (slot != kSlotNecklace) return std::nullopt;
  return Worded(FaceRefusalOf(slot, kClassNecklace, face, false));
}

// The refusals for want of skill or wisdom.
bool LacksSkillFor(int16_t slot, int16_t item, const PartyMember& m) {
  switch (slot) {
    case kSlotNecklace:
      return item == kItemSagesAmulet && m.Wisdom < 15;
    case kSlotWeapon:
      return (item == kItemStaffOfSparks && m.Magic < 10) || (item == kItemStoryHalberd && m.Combat < 10) ||
             (item == kItemBlessedSword && m.Combat < 11) || (item == kItemHeavyWarHammer && m.Combat < 10);
    default:
      return false;
  }
}

// The characters' own refusals of an item that fits the slot, as the text to show; none when the
// member takes it.
std::optional<std::string> CharacterRefusal(int16_t slot, int16_t item, const PartyMember& m) {
  const int16_t c = ItemOf(item).Class;
  if (auto refusal = Worded(FaceRefusalOf(slot, c, m.Face, false))) return refusal;
  if (LacksSkillFor(slot, item, m)) return GameText(kTextNotSkilledEnough);
  return Worded(FaceRefusalOf(slot, c, m.Face, true));
}

void ClickWithEmptyHand(int16_t slot) {
  const int16_t member = Active();
  PartyMember& m = g.party.Party[member];
  if (slot < kBeltSlots) {
    TakeSlotIntoHand(m.Backpack[BackpackSlotOfWindow(member, slot)]);
  } else if (std::optional<std::string> refusal = RefusalToTakeOff(slot, m.Face)) {
    Refuse(*refusal);
  } else {
    TakeSlotIntoHand(BodySlot(m, slot));
    if (g.rules.HandHoldsItem == -1) {
      ApplyItemBonus(g.rules.HandItem, 0, member);
      RecalcMemberDerivedStats(member);
    }
  }
  if (g.rules.HandHoldsItem == -1) PlaySound("gui_take", 0);
}

void ClickWithItemInHand(int16_t slot) {
  const int16_t member = Active();
  PartyMember& m = g.party.Party[member];
  if (slot < kBeltSlots) {
    SwapHandWithSlot(m.Backpack[BackpackSlotOfWindow(member, slot)], slot, 0);
    return;
  }
  const int16_t item = g.rules.HandItem;
  if (!SlotTakesClass(slot, ItemOf(item).Class)) {
    Refuse(GameText(kTextDoesNotBelongThere));
    return;
  }
  const std::optional<std::string> refusal = CharacterRefusal(slot, item, m);
  if (refusal) {
    Refuse(*refusal);
    return;
  }
  SwapHandWithSlot(BodySlot(m, slot), slot, slot == kSlotShield ? 1 : 0);
  RecalcMemberDerivedStats(member);
}

// The two floor quarters ahead of the party on its own cell, for each facing.
int16_t QuarterAheadOfParty() {
  static constexpr int16_t kPairs[4][2] = {{1, 0}, {2, 3}, {1, 3}, {0, 2}};
  const bool second = platform().Rng->Rnd() > 0.5f;
  return kPairs[g.engine.PartyFacing & 3][second ? 1 : 0];
}

// The story's item goes into the hand; an item already there is put down ahead of the party. Where
// the floor refuses it, it stays in the hand and the new item goes into a backpack instead (or down
// where a stolen item would go), so that neither is lost.
void PutIntoHand(int16_t item) {
  RulesState& r = g.rules;
  if (r.HandHoldsItem != -1) {
    r.HandItem = item;
    r.HandHoldsItem = -1;
    return;
  }
  const int16_t spot = QuarterAheadOfParty();
  if (DropItemOnFloor(g.engine.PartyCell, spot, r.HandItem, 0) == -1) {
    r.HandItem = item;
  } else if (StowInPartyBackpacks(Active(), item) == 0) {
    PutDownOnPartyCell(item);
  }
}

int16_t FirstFreeSlot(const PartyMember& m) {
  for (int16_t slot = 0; slot < kBackpackSlots; ++slot) {
    if (m.Backpack[slot] == -1) return slot;
  }
  return -1;
}

bool StowIn(int16_t member, int16_t item) {
  PartyMember& m = g.party.Party[member];
  const int16_t slot = FirstFreeSlot(m);
  if (slot < 0) return false;
  m.Backpack[slot] = item;
  return true;
}

void ClearTradeSelection() {
  g.data.ShopSelection = -1;
  g.rules.TradePrice = -1;
}

void SelectStockRow(int16_t row) {
  // A purchase can shrink the stock under a scrolled list: a row past its end is not an item.
  if (g.data.ShopScroll + row > g.data.ShopStockUpper) return;
  const auto selection = static_cast<int16_t>(FirstStockSelection + g.data.ShopScroll + row);
  if (selection != g.data.ShopSelection) {
    g.data.ShopSelection = selection;
  } else {
    ClearTradeSelection();
  }
}

void SelectBackpackSlot(int16_t position) {
  const int16_t slot = BackpackSlotOfWindow(Active(), position);
  if (slot == g.data.ShopSelection) {
    ClearTradeSelection();
    return;
  }
  const int16_t item = g.party.Party[Active()].Backpack[slot];
  if (item == -1) return;
  if (ItemOf(item).Price != -1) {
    g.data.ShopSelection = slot;
    return;
  }
  PlaySound("gui_wrong", 0);
  ShowNotice(GameText(kTextNobodyBuysThat), platform().Graphics->MakeColourRgb(255, 0, 0), 1000);
}

std::string CoinText(int32_t amount) {
  if (amount == 1) return "Hmm, a coin... ";
  if (amount > 1) return "Hmm, " + std::to_string(amount) + " coins... ";
  return "";
}

}  // namespace

void EmptyHand() {
  g.rules.HandHoldsItem = 0;
  g.rules.HandItem = g.shell.GuiImages[kGuiCursor1];
}

void ClickCharacterSlot(int16_t Slot) {
  if (g.rules.HandHoldsItem == -1) {
    ClickWithItemInHand(Slot);
  } else {
    ClickWithEmptyHand(Slot);
  }
}

void SwapHandWithSlot(int16_t& SlotRef, int16_t Slot, int16_t Mode) {
  RulesState& r = g.rules;
  const int16_t member = Active();
  const PartyMember& m = g.party.Party[member];
  if (Slot == kSlotWeapon && Mode == 0 && IsTwoHanded(r.HandItem) && m.Shield != -1) {
    Refuse(GameText(kTextTakeOffShieldFirst));
    return;
  }
  if (Slot == kSlotShield && Mode == 1 && m.Weapon >= 0 && IsTwoHanded(m.Weapon)) {
    Refuse(GameText(kTextShieldBesideTwoHanded));
    return;
  }
  const bool bodySlot = Slot >= kFirstBodySlot;
  if (SlotRef == -1) {
    SlotRef = r.HandItem;
    EmptyHand();
  } else {
    const int16_t leaving = SlotRef;
    SlotRef = r.HandItem;
    r.HandItem = leaving;
    if (bodySlot) ApplyItemBonus(leaving, 0, member);
  }
  if (bodySlot) ApplyItemBonus(SlotRef, -1, member);
  PlaySound("gui_taked", 0);
}

void TakeSlotIntoHand(int16_t& SlotRef) {
  if (SlotRef == -1) return;
  g.rules.HandItem = SlotRef;
  SlotRef = -1;
  g.rules.HandHoldsItem = -1;
}

void GiveItemToHand(int16_t Item) {
  int16_t item = Item;
  while (ItemOf(item).Class == kClassRandomGroup) {
    item = PickFromItemGroup(item);
    if (item == -1) {
      ShowMemberNotice(kTextBagWasEmpty, g.rules.ActiveMember, 1000);
      return;
    }
  }
  if (item >= kFirstCarriedVariant && item < kFirstCarriedVariant + kVariantsPerWindow)
    item = PickItemVariant(item);
  const ItemType& type = ItemOf(item);
  if (type.Class == kClassCoins) {
    FindCoins(type.Param[0], type.Param[1], ActiveColour());
    return;
  }
  PutIntoHand(item);
  ShowNotice(type.Name + " ", ActiveColour(), 1000);
  PlaySound("gui_take", 0);
}

void CompactBackpack(int16_t Member) {
  PartyMember& m = g.party.Party[Member];
  for (int i = 0; i < kBackpackSlots - 1; ++i) {
    if (m.Backpack[i] != -1) continue;
    int later = i + 1;
    while (later < kBackpackSlots && m.Backpack[later] == -1) ++later;
    if (later == kBackpackSlots) break;
    m.Backpack[i] = m.Backpack[later];
    m.Backpack[later] = -1;
  }
  m.BackpackScroll = 0;
}

int16_t IsBackpackFull(int16_t Member) { return FirstFreeSlot(g.party.Party[Member]) < 0 ? -1 : 0; }

int16_t StowInPartyBackpacks(int16_t Member, int16_t Item) {
  if (StowIn(Member, Item)) return -1;
  for (int16_t other = 0; other < kPartySize; ++other) {
    if (other != Member && StowIn(other, Item)) return -1;
  }
  return 0;
}

void SelectTradeSlot(int16_t Slot) {
  if (Slot >= 4) {
    SelectStockRow(static_cast<int16_t>(Slot - 4));
  } else {
    SelectBackpackSlot(Slot);
  }
}

void FindCoins(int16_t Min, int16_t Max, int32_t Colour) {
  // Taken in double: a draw just below 1 must never reach Max.
  const int32_t amount = Floor<int32_t>(double{platform().Rng->Rnd()} * (Max - Min)) + Min;
  g.rules.PartyGold += amount;
  ShowNotice(CoinText(amount), Colour, 1000);
  PlaySound("gui_money", 0);
}

int16_t PickFromItemGroup(int16_t Item) {
  return ItemOf(Item).Param[Floor<int>(double{platform().Rng->Rnd()} * 10)];
}

int16_t PickItemVariant(int16_t Item) {
  return static_cast<int16_t>(Item * 4 - 102 + Floor<int>(double{platform().Rng->Rnd()} * 4));
}
