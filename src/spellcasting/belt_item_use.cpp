// Using an item from the active member's belt: the first call spends it with its sound, the fade of
// its picture runs, and the second call applies the potion, food, book, scroll or magic item.
#include "spellcasting/belt_item_use.h"

#include <string>

#include "core/numeric.h"
#include "datafiles/screen_images.h"
#include "datafiles/string_table.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/damage_kinds.h"
#include "rules/member_damage.h"
#include "rules/sixteen_bit_stops.h"
#include "rules/status_texts.h"
#include "spellcasting/casting.h"
#include "spellcasting/spell_numbers.h"
#include "spellcasting/spell_rows.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/item_picture_size.h"
#include "world/level_kinds.h"
#include "world/random_helpers.h"
#include "world/requests.h"
#include "world/story_requests.h"
#include "world/world.h"

namespace {

// Runs one belt item from click to effect through two passes of UseQuickSlotItem, told apart by
// ItemUsePending in the shared spell state. The first pass looks the item up, tests it, and either
// opens a dialogue at once or empties the backpack slot and marks the use pending.
// DrawItemUseAnimation then fades the picture by one step per call and makes the second pass
// itself when the fade is over. That pass applies the effect to the active member and clears the
// pending state, without which no new use could start.
constexpr int16_t kTextNotWhileDead = 74;
constexpr int16_t kTextSlowEnds = 75;
// Both ends belong to the range: items 2 to 25 are spell books. The spell taught is not derived
// from this number but read from the item's Param[0].
constexpr int16_t kFirstSpellBook = 2;
constexpr int16_t kLastSpellBook = 25;

bool IsSpellBook(int16_t item) { return item >= kFirstSpellBook && item <= kLastSpellBook; }

// When an item asks its user to be alive: before it is spent, only when it acts, or never.
enum class AliveTest { First, AtApply, None };

// Sound plays as the item is spent. Test decides what happens to a dead user: First refuses and
// keeps the item, AtApply spends it without effect, None applies it all the same. For items of the
// drink class only the second pass looks at this entry, and their own alive test replaces Test.
struct BeltUse {
  const char* Sound;
  AliveTest Test;
  bool NeedsOpenSide;  // a cast into the cell ahead needs room in front of the party
};

// The items the belt knows by number, with their sound and test; nullptr for any other.
const BeltUse* BeltUseOf(int16_t item) {
  // The entries are static, so the pointers handed out stay valid after the return.
  static constexpr BeltUse kBook{"gui_spell", AliveTest::None, false};
  static constexpr BeltUse kSpellItem{"gui_spell", AliveTest::First, false};
  static constexpr BeltUse kScroll{"gui_spell", AliveTest::First, true};
  static constexpr BeltUse kSafeScroll{"gui_spell", AliveTest::First, false};
  static constexpr BeltUse kDrink{"gui_drink", AliveTest::AtApply, false};
  static constexpr BeltUse kDrinkForAnyone{"gui_drink", AliveTest::None, false};
  static constexpr BeltUse kFood{"gui_eat", AliveTest::AtApply, false};
  static constexpr BeltUse kFoodForAnyone{"gui_eat", AliveTest::None, false};
  if (IsSpellBook(item)) return &kBook;
  switch (item) {
    case kItemSmallHealingDraught:
    case kItemHealingDraught:
    case kItemBlackDraught:
    case kItemDraughtOfBlessing:
    case kItemFoulDraught:
    case kItemAntidote:
    case kItemManaDraught:
    case kItemGlowDraught:
    case kItemClearingDraught:
    case kItemDraughtOfHaste:
    case kItemDraughtOfSloth:
      return &kDrink;
    case kItemElixirOfLife:
      return &kDrinkForAnyone;
    case kItemScrollOfFarSight:
    case kItemScrollOfBeastSense:
    case kItemScrollOfHurt:
      return &kSpellItem;
    case kItemGarlicBulb:
    case kItemHoneyCake:
    case kItemFlaskOfAle:
    case kItemSpoiledMeat:
    case kItemBundleOfHerbs:
    case kItemMoonBerries:
    case kItemDriedFish:
    case kItemTrailRation:
    case kItemHeartyStew:
      return &kFood;
    case kItemCrustOfBread:
      return &kFoodForAnyone;
    case kItemScrollOfFireball:
    case kItemScrollOfStorm:
    case kItemScrollOfDeathTouch:
    case kItemGreatScrollOfFireball:
    case kItemScrollOfIceBlast:
      return &kScroll;
    case kItemScrollOfDeathProtection:
    case kItemScrollOfChaosStrike:
    case kItemScrollOfResurrection:
      return &kSafeScroll;
    default:
      return nullptr;
  }
}

// The user is not stored when a use starts: the effect lands on whoever is active when the fade
// ends.
int16_t User() { return g.rules.ActiveMember; }
PartyMember& UserMember() { return g.party.Party[User()]; }
void Tell(int16_t text) { ShowMemberNotice(text, User(), 1000); }

bool SideAheadIsOpen() {
  // An open door refuses the cast just as a closed one does; only a side with no wall and none of
  // the three kinds lets it through.
  const CellSide& side = g.shell.MapCells[g.engine.PartyCell].Sides[g.engine.PartyFacing];
  return side.Wall == 0 && side.Kind != kSideClosedDoor && side.Kind != kSideOpaque &&
         side.Kind != kSideOpenDoor;
}

// The tests an item passes before it is spent, and again before a spell item acts; a failure is
// told and the item stays.
bool MayUse(const BeltUse& use) {
  // Being alive is tested before the wall, so a dead user in front of a wall gets only the notice
  // about being dead.
  if (use.Test == AliveTest::First && !IsAlive(UserMember())) {
    Tell(kTextNotWhileDead);
    return false;
  }
  if (use.NeedsOpenSide && !SideAheadIsOpen()) {
    Tell(kTextMagicStrikesWall);
    return false;
  }
  return true;
}

// The slot is emptied here, before the fade, so a refusal in the second pass does not bring the
// item back. ItemUseFade is not set here; it starts at 0 because EndUse left it so.
void StartUse(int16_t slot, int16_t backpackSlot, int16_t item, const char* sound) {
  SpellState& s = g.spells;
  UserMember().Backpack[backpackSlot] = -1;
  PlaySound(sound, 0);
  s.ItemUsePending = -1;
  s.ItemUseItem = item;
  s.ItemUseSlot = slot;
}

// Pending back at 0 makes the next UseQuickSlotItem call a first pass again, and fade 0 lets the
// next picture start fully opaque.
void EndUse() {
  SpellState& s = g.spells;
  s.ItemUseFade = 0;
  s.ItemUseSlot = 0;
  s.ItemUseItem = 0;
  s.ItemUsePending = 0;
}

// Only the upper bound is kept, which is enough because the amounts passed in this code are
// positive.
void AddHealth(float amount) {
  PartyMember& m = UserMember();
  m.Health += amount;
  if (m.Health > m.MaxHealth) m.Health = m.MaxHealth;
}

void AddMana(float amount) {
  PartyMember& m = UserMember();
  m.Mana += amount;
  if (m.Mana > m.MaxMana) m.Mana = m.MaxMana;
}

// A draw between the two amounts, each scaled by the potency factor and rounded.
float ScaledDraw(float potency, int low, int high) {
  // With a potency of 2 the healing draught's 80 to 200 becomes a draw from 160 to 400; AddHealth
  // then cuts what exceeds the maximum.
  return RandomRange(RoundHalfEven<int16_t>(static_cast<float>(low) * potency),
                     RoundHalfEven<int16_t>(static_cast<float>(high) * potency));
}

// At full health no random number is drawn, though the draught is already spent.
void HealUnlessWhole(float potency, int low, int high) {
  if (UserMember().Health != UserMember().MaxHealth) AddHealth(ScaledDraw(potency, low, high));
}

// One icon stands for all five further effects: it comes with the first of them.
void StartFurtherEffect(int16_t effect, int32_t seconds) {
  PartyMember& m = UserMember();
  bool anyRunning = false;
  // The running effects must be looked at before this effect's own time is written, or it would
  // count itself and the icon would never be added.
  for (const int32_t time : m.ItemEffectTime) anyRunning = anyRunning || time != -1;
  if (!anyRunning) AddCondition(User(), kConditionItemEffects);
  // Times are kept in milliseconds, so 120 seconds is stored as 120000. Repeating an effect that
  // still runs restarts it at its full length and adds nothing to the time left.
  m.ItemEffectTime[effect] = seconds * 1000;
  m.ItemEffectStart[effect] = Now();
}

// Slow and haste exclude each other, so a running slow is ended first. The time is 40000 ms, or
// 80000 at potency 2; a time of -1 means not running, and the condition is added only from that
// state. The derived stats are recalculated last, once both times are settled.
void Haste(float potency) {
  PartyMember& m = UserMember();
  if (m.SlowTime > -1) {
    ShowMemberNotice(kTextSlowEnds, User(), 1200);
    EndSlow(User(), -1);
  }
  if (m.HasteTime == -1) AddCondition(User(), kConditionHasted);
  m.HasteTime = RoundHalfEven<int32_t>(40 * potency) * 1000;
  m.HasteStart = Now();
  RecalcMemberDerivedStats(User());
}

// The counterpart of Haste: it clears the haste fields and their condition itself before setting
// 60000 ms, or 120000 at potency 2. A repeated slow restarts the time without adding the condition
// again.
void Slow(float potency) {
  PartyMember& m = UserMember();
  if (m.SlowTime == -1) AddCondition(User(), kConditionSlowed);
  m.HasteTime = -1;
  m.HasteStart = 0;
  RemoveCondition(User(), kConditionHasted);
  m.SlowTime = RoundHalfEven<int32_t>(60 * potency) * 1000;
  m.SlowStart = Now();
  RecalcMemberDerivedStats(User());
  PlaySound("spell_zpol", 0);
}

// The first book of a spell only makes it known; each further one raises its level by 1. The
// number check guards the index into the spell table, and a book that fails it is spent without
// effect.
void ReadSpellBook(const ItemType& book) {
  const int16_t spell = book.Param[0];
  if (!IsSpellNumber(spell)) return;
  SpellRecord& record = g.data.Spells[spell];
  if (record.Known == 0) {
    record.Known = -1;
  } else {
    AddWithin16Bits(record.Level, 1);
  }
}

// Leaves the inventory and casts the item's spell (the dispatch refuses the leaving while the use
// is pending; the spell animation takes the screen over).
void CastFromBelt(int16_t item) {
  CloseInventory();
  CastSpell(-1, item);
}

// Potency scales only some of the draughts; foods and scrolls ignore it. An item added to
// BeltUseOf needs its own case here unless it casts a spell, since whatever has no case falls
// through to CastFromBelt.
void Apply(int16_t item, float potency) {
  const int16_t m = User();
  PartyMember& member = UserMember();
  if (IsSpellBook(item)) return ReadSpellBook(g.data.Items[item]);
  switch (item) {
    case kItemSmallHealingDraught:
      return HealUnlessWhole(potency, 28, 50);
    case kItemScrollOfFarSight:
      g.party.MapRevealTime = 30000;
      g.party.MapRevealStart = Now();
      return SwitchGameScreen(kSideScreenAutomap);
    case kItemScrollOfBeastSense:
      g.party.MonsterSenseTime = 30000;
      g.party.MonsterSenseStart = Now();
      return SwitchGameScreen(kSideScreenAutomap);
    case kItemHealingDraught:
      return HealUnlessWhole(potency, 80, 200);
    case kItemElixirOfLife:
      member.Health = member.MaxHealth;
      return;
    case kItemBlackDraught:
      // The damage equals the member's whole current health and goes through the damage routine
      // instead of setting Health directly.
      return DamagePartyMember(m, member.Health, 0, kDamageDeath, 0);
    case kItemDraughtOfBlessing:
      return BlessMember(m, RoundHalfEven<int16_t>(30 * potency));
    case kItemFoulDraught:
      return PoisonMember(m, 8 * potency);
    case kItemAntidote:
      return TickMemberPoison(m, -1);
    case kItemManaDraught:
      return AddMana(ScaledDraw(potency, 30, 75));
    case kItemGlowDraught:
      g.party.LightEffectTime = RoundHalfEven<int32_t>(50 * potency) * 1000;
      g.party.LightEffectStart = Now();
      return BuildColourTable();
    case kItemClearingDraught:
      TickMemberEffectTimers(m, -1);
      return TickPartySpellTimers(-1);
    case kItemDraughtOfHaste:
      return Haste(potency);
    case kItemDraughtOfSloth:
      return Slow(potency);
    case kItemGarlicBulb:
      if (member.PoisonTime > -1) {
        // Half-even rounding decides odd times: 5 halves to 2.5 and becomes 2, while 7 gives 3.5
        // and becomes 4.
        member.PoisonTime = RoundHalfEven<int32_t>(member.PoisonTime / 2.0);
        member.PoisonStrength /= 2;
      }
      return AddHealth(4);
    case kItemCrustOfBread:
      return AddHealth(RandomRange(1, 5));
    case kItemHoneyCake:
      return StartFurtherEffect(kEffectHalvesManaCost, 120);
    case kItemFlaskOfAle:
      MakeMemberDrunk(m, 160);
      return AddHealth(RandomRange(1, 25));
    case kItemSpoiledMeat:
      return PoisonMember(m, 15);
    case kItemBundleOfHerbs:
      TickMemberPoison(m, -1);
      return StartFurtherEffect(kEffectBlocksCasting, 38);
    case kItemMoonBerries:
      member.Mana = member.MaxMana;
      return;
    case kItemDriedFish:
      return StartFurtherEffect(kEffectSteadied, 60);
    case kItemTrailRation:
      return StartFurtherEffect(kEffectQuickRecovery, 360);
    case kItemHeartyStew:
      // Only the maximum rises; current health stays as it was until something heals it.
      member.MaxHealth += 5;
      return;
    default:
      return CastFromBelt(item);  // the spell items: the scroll of hurt and the scrolls
  }
}

// The second call: the item's effect on its user, then the use ends.
void FinishUse(int16_t item, const ItemType& type, float potency) {
  const BeltUse* use = BeltUseOf(item);
  // A drink makes its user drunk by Param[0], whatever the potency, and then has its numbered
  // effect if the belt knows one. For a dead user neither happens.
  if (type.Class == kClassDrink) {
    if (IsAlive(UserMember())) {
      MakeMemberDrunk(User(), type.Param[0]);
      if (use != nullptr) Apply(item, potency);
    }
  } else if (use != nullptr && MayUse(*use) && (use->Test != AliveTest::AtApply || IsAlive(UserMember()))) {
    Apply(item, potency);
  }
  // Reached on every path, also after a refusal, so the belt never stays blocked by a use that had
  // no effect.
  EndUse();
}

// The used item's picture, fitted into 55 pixels, centred over its belt slot.
void DrawFadingItem(int16_t item, int16_t slot, uint8_t alpha) {
  const ItemType& type = g.data.Items[item];
  // Sheets count from 1, hence the index Sheet - 1 below. An item without a valid sheet is not
  // drawn, but its fade runs on and its effect still comes.
  if (type.Sheet < 1 || type.Sheet > static_cast<int16_t>(g.shell.ItemPackageImages.size())) return;
  int16_t w = 0;
  int16_t h = 0;
  FitItemPicture(type.Width, type.Height, 55, w, h);
  GraphicsDevice& gfx = *platform().Graphics;
  // Slots lie 58 pixels apart, the first centred on 350, 346. A picture 55 wide in slot 2 starts
  // at 350 - 27.5 + 116 = 438.5, which rounds to the even 438.
  gfx.DrawImageCellSized(g.shell.ItemPackageImages[type.Sheet - 1],
                         RoundHalfEven<int16_t>(350 - w / 2.0 + 58 * slot),
                         RoundHalfEven<int16_t>(346 - h / 2.0), w, h, type.SheetX, type.SheetY, type.Width,
                         type.Height, gfx.MakeColourFromAlpha(alpha));
}

bool IsReadable(const ItemType& type) {
  return (type.Class == kClassReadableWhenNumbered && type.Param[0] != 0) || type.Class == kClassReadable;
}

}  // namespace

// Any call while a use is pending counts as the second pass: it ignores Slot, takes the stored
// item and applies it at once, even if the fade is not over.
void UseQuickSlotItem(int16_t Slot) {
  SpellState& s = g.spells;
  const bool first = s.ItemUsePending == 0;
  int16_t backpackSlot = -1;
  int16_t item = s.ItemUseItem;
  if (first) {
    backpackSlot = static_cast<int16_t>(UserMember().BackpackScroll + Slot);
    // The belt window wraps around 15 backpack positions: scroll 13 with slot 3 gives 16, which
    // becomes 1. One subtraction is enough for any scroll up to 14, and the next line refuses what
    // is still out of range.
    if (backpackSlot > 14) backpackSlot = static_cast<int16_t>(backpackSlot - 15);
    if (backpackSlot < 0 || backpackSlot >= kBackpackSlots) return;
    item = UserMember().Backpack[backpackSlot];
    if (item == -1) return;
  }
  // An item outside the table is left where it is.
  if (item < 0 || static_cast<size_t>(item) >= g.data.Items.size()) {
    // A pending use must be closed here too, or every later call would take the same bad item
    // again.
    if (!first) EndUse();
    return;
  }
  const ItemType& type = g.data.Items[item];
  // One brewer anywhere in the party doubles the potency, whoever uses the item.
  const float potency = FindPartyMember(kFaceBrewer) >= 0 ? 2.0f : 1.0f;
  if (!first) return FinishUse(item, type, potency);

  // The class is asked before the item number, so a drink is spent with no test at all, even by a
  // dead member.
  if (type.Class == kClassDrink) return StartUse(Slot, backpackSlot, item, "gui_drink");
  if (IsReadable(type)) {
    if (!IsAlive(UserMember())) return Tell(kTextNotWhileDead);
    CloseInventory();
    // Reading neither spends the item nor starts a fade: a Param[0] of 7 opens dialog7 in this
    // same call.
    StartDialogue("dialog" + std::to_string(type.Param[0]), 0);
    return;
  }
  const BeltUse* use = BeltUseOf(item);
  if (use == nullptr || !MayUse(*use)) return;
  StartUse(Slot, backpackSlot, item, use->Sound);
}

void DrawItemUseAnimation() {
  SpellState& s = g.spells;
  const int16_t slot = s.ItemUseSlot;
  DrawFadingItem(s.ItemUseItem, slot, static_cast<uint8_t>(255 - s.ItemUseFade));
  // The fade goes from 0 in steps of 10, so the 26th call draws with alpha 5, reaches 260 and
  // applies the item. On entry the fade is at most 250, which keeps 255 minus the fade within a
  // byte.
  s.ItemUseFade = static_cast<int16_t>(s.ItemUseFade + 10);
  if (s.ItemUseFade >= 256) {
    UseQuickSlotItem(slot);
    s.SpellEffectValue = 0;
    return;
  }
  const int16_t item = s.ItemUseItem;
  if (!IsSpellBook(item)) return;
  // A spell book's spell rises out of it and grows.
  s.SpellEffectValue = static_cast<float>(s.SpellEffectValue + 0.3);
  const float v = s.SpellEffectValue;
  // The icons lie side by side in one row, so the spell's number times the icon size is the left
  // edge of its cell.
  const auto column = static_cast<int16_t>(kSpellIconSize * g.data.Items[item].Param[0]);
  GraphicsDevice& gfx = *platform().Graphics;
  gfx.DrawImageCellF(g.shell.GuiImages[kGuiSpellIcons], static_cast<float>(331 + 58 * slot) - v,
                     static_cast<float>(329 - v), static_cast<float>(v / 15.0 + 1),
                     static_cast<float>(v / 15.0 + 1), column, 0, kSpellIconSize, kSpellIconSize,
                     gfx.MakeColourFromAlpha(static_cast<uint8_t>(255 - s.ItemUseFade)));
}
