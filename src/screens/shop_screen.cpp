// The shop: opening and closing it, and its trading table of stock and backpack columns, buttons,
// price and gold.
#include "screens/shop_screen.h"

#include <array>
#include <string>

#include "core/upper_list.h"
#include "datafiles/shops.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "rules/hand_and_backpack.h"
#include "rules/shop_trade.h"
#include "rules/status_texts.h"
#include "screens/bitmap_text.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/inventory_screen.h"
#include "screens/key_codes.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/screen_buttons.h"
#include "screens/slot_parts.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/shop_stock.h"
#include "world/world.h"

namespace {

// Runs trading between the active member's backpack and the shop's stock, each seen through a
// window of four rows. One number, ShopSelection, covers both sides: values from
// FirstStockSelection up are stock rows, lower ones backpack places, and -1 is nothing. Presses
// set the selection, and the trade and steal checks read it together with TradePrice to decide
// what the buttons may do. Commands run from the button animation inside ShopFrame. OpenShop and
// CloseShop must pair up, since they freeze and resume the clock and load and save the stock.
constexpr int16_t kRows = 4;
// A slot is 56 pixels high, which leaves 2 between rows.
constexpr int16_t kRowStep = 58;
constexpr int16_t kBackpackColumn = 502;
constexpr int16_t kStockColumn = 154;
// Numbers are centred under the middle of the table.
constexpr int16_t kNumberCentre = 285;

// The public checks answer with -1 and 0, while a button's rule needs a bool.
bool StealUsable() { return ShopStealUsable() == -1; }
bool TradeUsable() { return ShopTradeUsable() == -1; }

// The ids from the leave button to the last arrow must have no gaps, as DrawShopButtons counts
// through them and ButtonRow throws on a missing one. Each row has its own glow slot, so the press
// animations do not mix.
constexpr std::array<ScreenButton, 7> kShopButtons = {{
    {.id = kButtonSteal,
     .hit = {368, 269, 466, 298},
     .face = ButtonFace::Small,
     .at = {369, 269},
     .glow = 0,
     .captionRow = 240,
     .caption = {368, 277},
     .tooltip = 30,
     .usable = StealUsable},
    {.id = kButtonTrade,
     .hit = {368, 318, 466, 347},
     .face = ButtonFace::Small,
     .at = {369, 318},
     .glow = 1,
     .captionRow = 120,
     .caption = {368, 325},
     .tooltip = 31,
     .usable = TradeUsable},
    {.id = kButtonLeaveShop,
     .hit = {368, 366, 466, 395},
     .face = ButtonFace::Small,
     .at = {369, 366},
     .glow = 2,
     .captionRow = 100,
     .caption = {368, 373},
     .tooltip = 29,
     .keys = {kEsc}},
    {.id = kButtonShopListUp,
     .hit = {153, 86, 206, 109},
     .face = ButtonFace::PointerUp,
     .at = {180, 95},
     .glow = 3},
    {.id = kButtonShopListDown,
     .hit = {153, 343, 206, 366},
     .face = ButtonFace::PointerDown,
     .at = {178, 345},
     .glow = 4},
    {.id = kButtonShopBackpackBack,
     .hit = {502, 86, 557, 109},
     .face = ButtonFace::PointerUp,
     .at = {528, 95},
     .glow = 5},
    {.id = kButtonShopBackpackOn,
     .hit = {502, 343, 557, 366},
     .face = ButtonFace::PointerDown,
     .at = {526, 345},
     .glow = 6},
}};

// Looked up on each call, so it follows a change of the active member at once; do not keep the
// reference across one.
PartyMember& Active() { return g.party.Party[g.rules.ActiveMember]; }

int16_t RowTop(int16_t row) { return static_cast<int16_t>(111 + kRowStep * row); }
// Row 2 has its top at 227 and its centre at 255, 28 lower, which is half a slot.
int16_t RowCentre(int16_t row) { return static_cast<int16_t>(139 + kRowStep * row); }

int16_t BackpackPlace(int16_t row) { return BackpackSlotOfWindow(g.rules.ActiveMember, row); }

// The item of a backpack place or stock row; -1 for an empty place or a row past the stock.
int16_t BackpackItem(int16_t place) {
  // The range check lets callers pass a selection of -1 or a place past the end of the backpack.
  return place >= 0 && place < kBackpackSlots ? Active().Backpack[place] : int16_t{-1};
}
int16_t StockItem(int16_t row) {
  const DataState& d = g.data;
  // ShopStockUpper is the last valid index, hence the <=.
  return row >= 0 && row <= d.ShopStockUpper ? d.ShopStock[static_cast<size_t>(row)].Item : int16_t{-1};
}
// With ShopScroll at 3, the third row on screen is stock row 5.
int16_t StockRowShown(int16_t row) { return static_cast<int16_t>(g.data.ShopScroll + row); }

void DrawCentredNumber(int32_t value, int16_t y, uint8_t red, uint8_t green, uint8_t blue) {
  // Ten characters hold every non-negative 32-bit value, the largest being 2147483647.
  DrawCentredText(std::to_string(value).substr(0, 10), kNumberCentre, y, red, green, blue);
}

void DrawSelectionHighlight() {
  const int16_t selection = g.data.ShopSelection;
  const int32_t colour = Gfx().MakeColourArgb(185, 40, 90, 40);
  // The selection is compared with what each row shows now, so it moves with scrolling and has no
  // highlight while scrolled out of sight.
  for (int16_t k = 0; k < kRows; ++k) {
    int16_t x = -1;
    if (selection >= FirstStockSelection && selection == StockRowShown(k) + FirstStockSelection)
      x = kStockColumn;
    // Both tests look at the side first, because a backpack place and a stock row may have the
    // same number before the offset is added.
    if (selection < FirstStockSelection && selection == BackpackPlace(k)) x = kBackpackColumn;
    if (x >= 0) {
      Gfx().DrawImage(g.shell.GuiImages[kGuiDot], x, RowTop(k), 56, 56, colour);
      return;
    }
  }
}

// The price of the selection, recomputed every frame, as the member or the markup may change.
void DrawSelectionPrice() {
  const int16_t selection = g.data.ShopSelection;
  const bool buying = selection >= FirstStockSelection;
  const ItemType* item = FindItemType(
      buying ? StockItem(static_cast<int16_t>(selection - FirstStockSelection)) : BackpackItem(selection));
  // An empty place or a row past the stock has no item type, and then no price is drawn.
  if (item == nullptr) return;
  const int32_t price = ShopPrice(item->Param[9], buying ? 1 : 0);
  DrawCentredNumber(price, 319, 255, 255, 180);
}

}  // namespace

namespace screens {

void OpenShop(const std::string& Name) {
  // Loading comes before the mode changes, so the shop's frame does not meet the stock of another
  // shop.
  LoadShop(Name);
  g.shell.GameMode = kModeShop;
  FreezeGameClock();
  // 0 means the backpack side, so the arrow keys turn the backpack window until the pointer
  // reaches a stock slot.
  g.screens.ShopListHover = 0;
  // The inventory's slot numbers mean nothing here; the first pointer move sets a shop slot.
  g.screens.HoveredSlot = -1;
  CompactBackpack(g.rules.ActiveMember);
  PlaySound("gui_shop", 0);
}

void CloseShop() {
  DataState& d = g.data;
  // Must come before the stock is cleared below, or the shop would be saved empty.
  SaveShopState(d.ShopName);
  if (d.ShopImage >= 0) platform().Graphics->FreeImage(d.ShopImage);
  ClearUpperList(d.ShopStock, d.ShopStockUpper);
  // The handle is reset once freed, so neither a second close nor the background drawing uses it
  // again.
  d.ShopImage = -1;
  d.ShopAlertness = 0;
  d.ShopSelection = -1;
  d.ShopScroll = 0;
  // -1 stands for no price, which makes both trade checks refuse.
  g.rules.TradePrice = -1;
  StoryState& st = g.story;
  // Only a shop opened from a scene over play has a tint and a scene sound to undo.
  if (st.SceneOverPlay == -1) {
    st.FrameTint = ColourBytes{255, 255, 255};
    if (st.SceneSound >= 0) {
      platform().Audio->StopSound(st.SceneSound);
      platform().Audio->FreeSound(st.SceneSound);
    }
    st.SceneSound = -1;
    // Ambient sounds start again only if the dialogue stopped them; otherwise they were left
    // running.
    if (st.DialogueStoppedSounds == -1) RestartAmbientSounds();
  }
  // Reset outside the branch and after it, since the branch depends on the old value.
  st.SceneOverPlay = 0;
  ResumeGameClock();
  g.shell.GameMode = kModePlay;
}

}  // namespace screens

void DrawShopBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiShop], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
  // The shop's own picture is optional; a negative handle leaves the plain background.
  if (g.data.ShopImage >= 0) Gfx().DrawImage(g.data.ShopImage, 225, 51, 1, 1, g.shell.NeutralTint);
}

void DrawShopButtons() {
  // A finished press runs its command here, before the wares are drawn, so they already show the
  // new scroll, selection and gold in the same frame.
  AnimateScreenButtons(kShopButtons);
  // The leave button and the arrows first, then the trade buttons over them.
  for (int16_t id = kButtonLeaveShop; id <= kButtonShopBackpackOn; ++id)
    DrawScreenButton(ButtonRow(kShopButtons, id));
  DrawScreenButton(ButtonRow(kShopButtons, kButtonSteal));
  DrawScreenButton(ButtonRow(kShopButtons, kButtonTrade));
}

void DrawShopWares() {
  // The highlight is drawn before the items, so it lies behind the picture of the selected one.
  if (g.data.ShopSelection >= 0) {
    DrawSelectionHighlight();
    DrawSelectionPrice();
  }
  DrawCentredNumber(g.rules.PartyGold, 354, 255, 255, 0);
  for (int16_t k = 0; k < kRows; ++k) {
    const int16_t item = BackpackItem(BackpackPlace(k));
    // Items are placed by the row's centre, while the highlight and the hover frame use its top.
    if (item >= 0) DrawItemImage(530, RowCentre(k), item, 0, 0);
  }
  for (int16_t k = 0; k < kRows; ++k) {
    const int16_t item = StockItem(StockRowShown(k));
    if (item >= 0) DrawItemImage(182, RowCentre(k), item, 0, 0);
  }
}

void DrawShopHoverFrame() {
  const int16_t slot = g.screens.HoveredSlot;
  // The inventory shares the hovered slot; its numbers above 7 are no slot of the shop.
  if (slot < 0 || slot > 7) return;
  const bool backpack = slot < kRows;
  // Slots 0 to 3 are the backpack column and 4 to 7 the stock, so slot 6 is stock row 2.
  const auto row = static_cast<int16_t>(backpack ? slot : slot - kRows);
  const int16_t item = backpack ? BackpackItem(BackpackPlace(row)) : StockItem(StockRowShown(row));
  // An empty slot still gets its frame below, only without a name on the notice line.
  if (const ItemType* type = FindItemType(item)) ShowNotice(type->Name + " ", g.shell.TooltipColour, 0);
  DrawSlotHoverFrame(backpack ? kBackpackColumn : kStockColumn, RowTop(row), 56);
}

int16_t ShopStealUsable() {
  const bool usable =
      Active().Thievery != 0 && g.rules.TradePrice != -1 && g.data.ShopSelection >= FirstStockSelection;
  return usable ? -1 : 0;
}

int16_t ShopTradeUsable() {
  const RulesState& r = g.rules;
  if (r.TradePrice == -1) return 0;
  const bool selling = g.data.ShopSelection < FirstStockSelection;
  // Buying needs a free place and enough gold, and a price equal to the gold is enough.
  const bool canBuy = IsBackpackFull(r.ActiveMember) != -1 && r.TradePrice <= r.PartyGold;
  // Selling needs only a price, so a full backpack or an empty purse does not block it.
  return selling || canBuy ? -1 : 0;
}

void StealSelectedShopItem() {
  // Asked again because a press can reach the command of a button that is drawn as unusable.
  if (ShopStealUsable() != -1) return;
  TryStealFromShop();
  Click();
}

void TradeSelectedShopItem() {
  if (ShopTradeUsable() != -1) return;
  ShopTransferItem();
  PlaySound("gui_money", 0);
  // The backpack is compacted again here, as it is when the shop opens and when another member is
  // chosen.
  CompactBackpack(g.rules.ActiveMember);
}

void LeaveShop() {
  CloseShop();
  Click();
}

void ScrollShopList(int16_t Step) {
  DataState& d = g.data;
  if (Step < 0 && d.ShopScroll > 0) --d.ShopScroll;
  // Scrolling stops once the last ware is in the fourth row: with six wares the upper index is 5,
  // and 2 + 3 is not below 5, so the scroll ends at 2. Four wares or fewer never scroll. Only the
  // sign of Step counts, one row per call.
  if (Step > 0 && d.ShopScroll + 3 < d.ShopStockUpper) ++d.ShopScroll;
}

// The order is the stacking: the background lies under the buttons and wares, the hover frame goes
// over the wares, and the shade around the view comes last.
void ShopFrame() {
  DrawFramePictureInFrameTint();
  DrawMoveButtonsIdle();
  DrawShopBackground();
  DrawShopButtons();
  DrawShopWares();
  DrawSideButtons();
  DrawShopHoverFrame();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
  ShadeAroundView();
}

namespace {

// Over the shop's list the arrows scroll the stock; elsewhere the member's backpack window.
void ShopScrollKey(int16_t step) {
  if (g.screens.ShopListHover == 0) return TurnBackpackWindow(step);
  ScrollShopList(step);
}

// Esc is missing here because the leave button's row names it.
void ShopKey(int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kUp:
    case kNum8:
      return ShopScrollKey(-1);
    case kDown:
    case kNum2:
      return ShopScrollKey(1);
    default:
      return;
  }
}

void PressInShop(FramePoint p) {
  const ShellState& s = g.shell;
  if (const int16_t m = FirstHit(s.PortraitRects, p); m >= 0) {
    g.rules.ActiveMember = m;
    CompactBackpack(m);
    // A selected backpack place belongs to the member before, and the price may differ for the new
    // one, so both are dropped and an item has to be chosen again.
    g.data.ShopSelection = -1;
    g.rules.TradePrice = -1;
    g.screens.ShopListHover = 0;
    PlaySound("gui_inv", -1);
    return;
  }
  if (const int16_t slot = FirstHit(s.SlotColumnRects, p); slot >= 0) SelectTradeSlot(slot);
}

bool HoverInShop(FramePoint p) {
  const ShellState& s = g.shell;
  g.screens.HoveredSlot = FirstHit(s.SlotColumnRects, p);
  // Off the slots the last side is kept, so the arrow keys go on scrolling the list the pointer
  // was over.
  if (g.screens.HoveredSlot >= 0) g.screens.ShopListHover = g.screens.HoveredSlot >= 4 ? 1 : 0;
  if (const int16_t m = FirstHit(s.PortraitRects, p); m >= 0) {
    ShowMemberStatusLine(m);
    return true;
  }
  // Hovering a slot also returns false; its name and frame come from DrawShopHoverFrame, which
  // reads HoveredSlot.
  return false;
}

CommandEnding ScrollShopByButton(int16_t step) {
  ScrollShopList(step);
  PlaySound("gui_sips", 0);
  return CommandEnding::Common;
}

CommandEnding ShopCommand(int16_t Command) {
  switch (Command) {
    case kButtonSteal:
      // A try that fails keeps the shopkeeper's words on the notice line.
      StealSelectedShopItem();
      // Returned after a success as well, so the result of any theft stays readable.
      return CommandEnding::KeepNotice;
    case kButtonTrade:
      // Without a price nothing is selected, and the press leaves the notice and the buttons as
      // they are.
      if (g.rules.TradePrice == -1) return CommandEnding::None;
      TradeSelectedShopItem();
      return CommandEnding::Common;
    case kButtonLeaveShop:
      LeaveShop();
      return CommandEnding::Common;
    case kButtonShopListUp:
      return ScrollShopByButton(-1);
    case kButtonShopListDown:
      return ScrollShopByButton(1);
    case kButtonShopBackpackBack:
      return TurnBeltByButton(-1);
    default:
      // The one button of the table left for this case is kButtonShopBackpackOn.
      return TurnBeltByButton(1);
  }
}

}  // namespace

// The party panel's own handling stays off here, so portrait presses and hovers are left to
// PressInShop and HoverInShop.
const Screen kShopScreen = {
    .frame = ShopFrame,
    .key = ShopKey,
    .buttons = kShopButtons,
    .leftPress = PressInShop,
    .move = HoverInShop,
    .command = ShopCommand,
};
