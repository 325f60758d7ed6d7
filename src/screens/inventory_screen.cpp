// The inventory: the active member's sheet with body slots, belt window, level bar and numbers, the
// shading of the slots the held item may go to, the skill-point buttons and the hovered slot.
#include "screens/inventory_screen.h"

#include <array>
#include <span>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "datafiles/screen_images.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/hand_and_backpack.h"
#include "screens/bitmap_text.h"
#include "screens/button_faces.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/magic_screen.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/screen_buttons.h"
#include "screens/slot_parts.h"
#include "spellcasting/belt_item_use.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/inventory_slots.h"
#include "world/world.h"

namespace {

// Shows and changes the active member's belongings and skills, looking the member up afresh at
// each use, so a change of member shows on the next frame. One slot numbering links drawing,
// hovering and pressing: the low numbers are the belt, a window that turns over the backpack, and
// the rest are body slots. Pointer handlers search rectangles in the shell state, so
// SetSkillPlusRects must run before the skill buttons can be hit. A pending item use of -1 keeps
// the player from closing the screen or opening the book.
constexpr int16_t kLevelBarWidth = 190;

// Items are drawn with the boots before the rings.
constexpr std::array<int16_t, kInventorySlots> kDrawOrder = {
    0,           1,           2,           3,          kSlotHelm,  kSlotNecklace,
    kSlotArmour, kSlotWeapon, kSlotShield, kSlotBoots, kSlotRing1, kSlotRing2};

struct Colour3 {
  uint8_t red, green, blue;
};
// The colour goes by the member's place in the party, 0 to 3, and not by the face.
constexpr std::array<Colour3, 4> kNameStripColours = {
    {{120, 120, 255}, {255, 255, 120}, {120, 255, 120}, {255, 120, 120}}};

int16_t ActiveIndex() { return g.rules.ActiveMember; }
PartyMember& Active() { return g.party.Party[ActiveIndex()]; }

// A belt slot is only a position in the window, so it is translated to a backpack slot first; body
// slots are read directly. An empty slot reads -1.
int16_t SlotItem(int16_t slot) {
  PartyMember& m = Active();
  if (slot < kBeltSlots) return m.Backpack[BackpackSlotOfWindow(ActiveIndex(), slot)];
  return BodySlot(m, slot);
}

constexpr int16_t kPlusButtonSize = 25;

// A skill's plus button: a square from its corner, its plus drawn there.
constexpr ScreenButton SkillPlus(int16_t skill, FramePoint corner) {
  // The skill number serves as the button's id and so as its index in SmallButtonRects, which lets
  // a hit go straight to SpendSkillPoint. The corner {573, 231} gives a square ending at 598, 256,
  // just clear of the next one at 258.
  return {.id = skill,
          .hit = {corner.x, corner.y, corner.x + kPlusButtonSize, corner.y + kPlusButtonSize},
          .face = ButtonFace::SkillPlus,
          .at = corner,
          .glow = 0};
}

}  // namespace

const std::array<ScreenButton, kSkills> kSkillPlusButtons = {{
    SkillPlus(kSkillCombat, {573, 231}),
    SkillPlus(kSkillMagic, {573, 258}),
    SkillPlus(kSkillThievery, {573, 285}),
}};

void SetSkillPlusRects() {
  for (const ScreenButton& b : kSkillPlusButtons) g.shell.SmallButtonRects[static_cast<size_t>(b.id)] = b.hit;
}

namespace {

// Only a member who uses magic opens the book.
bool MagicBookUsable() { return MemberUsesMagic(ActiveIndex()) == -1; }

// The order of the rows matters: DrawInventoryButtons takes the first two as captioned buttons and
// the last two as belt arrows. The arrows list no keys because InventoryKey handles those.
constexpr std::array<ScreenButton, 4> kInventoryButtons = {{
    {.id = kButtonMagicBook,
     .hit = {321, 382, 420, 412},
     .face = ButtonFace::Small,
     .at = {321, 382},
     .glow = 0,
     .captionRow = 220,
     .caption = {321, 389},
     .tooltip = 27,
     .keys = {kM},
     .usable = MagicBookUsable},
    {.id = kButtonInventoryClose,
     .hit = {455, 382, 554, 412},
     .face = ButtonFace::Small,
     .at = {455, 382},
     .glow = 1,
     .captionRow = 20,
     .caption = {455, 389},
     .tooltip = 28,
     .keys = {kEsc, kI}},
    {.id = kButtonBackpackBack,
     .hit = {299, 319, 326, 379},
     .face = ButtonFace::PointerBack,
     .at = {309, 340},
     .glow = 2},
    {.id = kButtonBackpackOn,
     .hit = {554, 319, 576, 379},
     .face = ButtonFace::PointerOn,
     .at = {567, 340},
     .glow = 3},
}};

void DrawNameStrip(const PartyMember& m) {
  // Faces below kFirstFace get no name strip.
  if (m.Face < kFirstFace) return;
  const Colour3& c = kNameStripColours[static_cast<size_t>(ActiveIndex())];
  Gfx().DrawImageCell(g.shell.FaceImages[kFaceNamesImage], 314, 55, 0.9f, 0.9f, 0,
                      static_cast<int16_t>(25 * m.Face), 326, 25,
                      Gfx().MakeColourArgb(195, c.red, c.green, c.blue));
}

// The share of the way from this level's least experience to the next level's, 0 to 1; a member
// with no way to go (the two equal) shows an empty bar.
float LevelProgress(const PartyMember& m) {
  const int32_t least = ExperienceForLevel(m.Level, m.Race);
  // Widened to 64 bits before subtracting, so that far-apart experience values cannot overflow.
  const int64_t span = int64_t{m.NextLevelExperience} - least;
  if (span == 0) return 0;
  const float q = static_cast<float>(int64_t{m.Experience} - least) / static_cast<float>(span);
  // Experience outside the level's range is clamped, so the bar never gets a negative width or
  // grows past its full one.
  return q < 0 ? 0 : (q > 1 ? 1 : q);
}

void DrawLevelBar(const PartyMember& m) {
  // With 1000 as the least, 3000 as the next level's and 1500 reached, the share is 0.25 and 47.5
  // pixels round to 48.
  const float w = kLevelBarWidth * LevelProgress(m);
  Gfx().DrawImageCell(g.shell.GuiImages[kGuiInventoryLevel], 370, 109, 1, 1, 0, 0, RoundHalfEven<int16_t>(w),
                      5, g.shell.NeutralTint);
}

// Ratings are shown rounded up: 12.1 reads 13.
int32_t RoundedUp(float v) { return -Floor<int32_t>(-static_cast<double>(v)); }

void DrawSheetNumbers(const PartyMember& m) {
  DrawNumber(m.Level, 568, 141, 255, 255, 180);
  DrawNumber(RoundedUp(m.AttackRating), 568, 170, 255, 255, 180);
  DrawNumber(RoundedUp(m.ArmourClass), 568, 196, 255, 255, 180);
  DrawNumber(m.Combat, 568, 233, 255, 100, 100);
  DrawNumber(m.Magic, 568, 260, 100, 100, 255);
  DrawNumber(m.Thievery, 568, 289, 100, 255, 100);
}

void ShadeSlot(int16_t slot, int32_t colour) {
  const InventorySlotPlace& s = kInventorySlotPlaces[static_cast<size_t>(slot)];
  Gfx().DrawImage(g.shell.GuiImages[kGuiDot], s.x, s.y, s.size, s.size, colour);
}

}  // namespace

void DrawInventoryBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiInventory], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

void DrawInventoryButtons() {
  // The two small buttons with their captions, then the belt arrows.
  const ButtonTable buttons = kInventoryButtons;
  AnimateScreenButtons(buttons);
  DrawButtonFaces(buttons.first(2));
  DrawButtonCaptions(buttons.first(2));
  DrawButtonFaces(buttons.last(2));
}

void DrawInventoryCharacterSheet() {
  const PartyMember& m = Active();
  DrawNameStrip(m);
  DrawLevelBar(m);
  DrawSheetNumbers(m);
  // Gold belongs to the whole party, so this number stays the same whichever member is shown.
  DrawCentredText(std::to_string(g.rules.PartyGold), 145, 350, 255, 255, 180);
}

// The belt is shaded before the item's type is looked up, so it is marked even for an item of
// unknown type. A body slot must both take the item's class and not be refused to this member's
// face.
void DrawInventorySlotShading() {
  const RulesState& r = g.rules;
  if (r.HandHoldsItem == 0) return;
  const int32_t colour = Gfx().MakeColourArgb(85, 40, 90, 40);
  for (int16_t belt = 0; belt < kBeltSlots; ++belt) ShadeSlot(belt, colour);
  const ItemType* held = FindItemType(r.HandItem);
  if (held == nullptr) return;
  for (int16_t slot = kFirstBodySlot; slot < kInventorySlots; ++slot) {
    if (SlotTakesClass(slot, held->Class) && !FaceRefusesClass(slot, held->Class, Active().Face))
      ShadeSlot(slot, colour);
  }
}

void DrawAttributePlusButtons() {
  const PartyMember& m = Active();
  if (m.SkillPoints == 0) return;
  // The button's id is the skill itself, so a skill that this face cannot learn gets no plus.
  for (const ScreenButton& b : kSkillPlusButtons) {
    if (CanLearnSkill(m.Face, b.id)) DrawButtonFace(b);
  }
}

void DrawEquippedItems() {
  // Later slots are painted over earlier ones where their pictures overlap, which is why the order
  // comes from kDrawOrder and not from the slot numbers.
  for (const int16_t slot : kDrawOrder) {
    const int16_t item = SlotItem(slot);
    if (item == -1) continue;
    const InventorySlotPlace& s = kInventorySlotPlaces[static_cast<size_t>(slot)];
    DrawItemImage(s.centreX, s.centreY, item, 0, 0);
    // A two-handed weapon fills the shield hand as well, shown faintly there.
    const ItemType* type = FindItemType(item);
    // This is only a second picture of the weapon slot's item; nothing is stored in the shield
    // slot.
    if (slot == kSlotWeapon && type != nullptr && type->Param[6] == 1) {
      const InventorySlotPlace& shield = kInventorySlotPlaces[kSlotShield];
      DrawItemImage(shield.centreX, shield.centreY, item, 0, -1);
    }
  }
}

void DrawInventoryHoverFrame() {
  const int16_t slot = g.screens.HoveredSlot;
  // The shop shares the hovered slot; only the inventory's own numbers are slots here.
  if (slot < 0 || slot >= kInventorySlots) return;
  // A slot without a known item type shows no name, but its frame is still drawn below.
  if (const ItemType* type = FindItemType(SlotItem(slot)))
    ShowNotice(type->Name + " ", g.shell.TooltipColour, 0);
  const InventorySlotPlace& s = kInventorySlotPlaces[static_cast<size_t>(slot)];
  DrawSlotHoverFrame(s.x, s.y, s.size);
}

// Yes is -1 and no is 0, so callers compare with -1. The face kFaceShaDoBuota gives 0 whatever its
// Magic value.
int16_t MemberUsesMagic(int16_t Member) {
  const PartyMember& m = g.party.Party[Member];
  return m.Face != kFaceShaDoBuota && m.Magic != 0 ? -1 : 0;
}

void CloseInventoryScreen() {
  // While this is -1 the request is dropped without a sound, and the mode and the clock stay as
  // they are.
  if (g.spells.ItemUsePending == -1) return;
  PlaySound("gui_invback", 0);
  g.shell.GameMode = kModePlay;
  ResumeGameClock();
}

// The window's start wraps round the backpack: one step back from 0 gives the last slot, and one
// step on from the last gives 0. A larger step past an end also lands on the opposite end, with
// the excess not carried over.
void TurnBackpackWindow(int16_t Step) {
  int16_t& scroll = Active().BackpackScroll;
  scroll = static_cast<int16_t>(scroll + Step);
  if (scroll < 0) scroll = kBackpackSlots - 1;
  if (scroll > kBackpackSlots - 1) scroll = 0;
}

// The order makes the layers. Slot shading comes before the items so that it tints the slots and
// not their pictures, the hover frame comes after them, and an item use is animated over
// everything else.
void InventoryFrame() {
  DrawFramePicture();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawInventoryBackground();
  DrawInventoryButtons();
  DrawInventoryCharacterSheet();
  DrawInventorySlotShading();
  DrawAttributePlusButtons();
  DrawEquippedItems();
  DrawInventoryHoverFrame();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  if (g.spells.ItemUsePending != 0) DrawItemUseAnimation();
}

namespace {

// The keys turn the belt without a sound; the page sound belongs to the buttons' path,
// TurnBeltByButton.
void InventoryKey(int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kLeft:
    case kNum4:
      return TurnBackpackWindow(-1);
    case kRight:
    case kNum6:
      return TurnBackpackWindow(1);
    default:
      return;
  }
}

// The skill buttons are tried first, and only with points to spend. A hit there returns at once,
// so one press cannot also act on a slot.
void PressInInventory(FramePoint p) {
  const ShellState& s = g.shell;
  if (Active().SkillPoints > 0) {
    if (const int16_t button = FirstHit(s.SmallButtonRects, p); button >= 0) return SpendSkillPoint(button);
  }
  if (const int16_t slot = FirstHit(s.EquipmentRects, p); slot >= 0) ClickCharacterSlot(slot);
}

void RightPressInInventory(FramePoint p) {
  // Only the belt's rectangles are searched, so a right press on a body slot does nothing. They
  // come first in the array, which makes the index found the belt slot's number.
  const int16_t slot = FirstHit(std::span(g.shell.EquipmentRects).first(kBeltSlots), p);
  if (slot >= 0) UseQuickSlotItem(slot);
}

bool HoverInInventory(FramePoint p) {
  const ShellState& s = g.shell;
  bool hovered = false;
  // Written on every move, hit or not, so the hover frame goes away when the pointer leaves the
  // slots. The result reports only a skill button, not a slot.
  g.screens.HoveredSlot = FirstHit(s.EquipmentRects, p);
  if (Active().SkillPoints > 0) {
    if (const int16_t button = FirstHit(s.SmallButtonRects, p); button >= 0) {
      ShowSkillPointHint(button);
      hovered = true;
    }
  }
  return hovered;
}

// The book opens for a member who uses magic, and not while a belt item is being used.
void OpenMagicBook() {
  if (MemberUsesMagic(g.rules.ActiveMember) != -1 || g.spells.ItemUsePending == -1) return;
  ScreenState& s = g.screens;
  // Old sparks and the zoomed spell are cleared before the mode changes, so the book's first frame
  // does not show them.
  ClearUpperList(s.MagicScreenSparks, s.MagicScreenSparksUpper);
  s.SpellZoom = -1;
  g.shell.GameMode = kModeMagicBook;
  Click();
}

// The default case is the arrow that turns the belt on, so a new button needs its own case above
// it.
CommandEnding InventoryCommand(int16_t Command) {
  switch (Command) {
    case kButtonMagicBook:
      OpenMagicBook();
      return CommandEnding::Common;
    case kButtonInventoryClose:
      CloseInventoryScreen();
      return CommandEnding::Common;
    case kButtonBackpackBack:
      return TurnBeltByButton(-1);
    default:
      return TurnBeltByButton(1);
  }
}

}  // namespace

// Goes through the same turn as the keys, so both wrap alike, and adds the sound.
CommandEnding TurnBeltByButton(int16_t Step) {
  TurnBackpackWindow(Step);
  PlaySound("gui_sips", 0);
  return CommandEnding::Common;
}

const Screen kInventoryScreen = {
    .frame = InventoryFrame,
    .key = InventoryKey,
    .buttons = kInventoryButtons,
    .partyPanel = true,
    .leftPress = PressInInventory,
    .rightPress = RightPressInInventory,
    .move = HoverInInventory,
    .command = InventoryCommand,
};
