// The shop screen.
#pragma once

#include <cstdint>
#include <string>

#include "screens/screen.h"
#include "world/requests.h"

void DrawShopBackground();
void DrawShopButtons();
void DrawShopWares();
void DrawShopHoverFrame();

// -1 when the active member may try to steal the selected stock row, else 0.
int16_t ShopStealUsable();
// -1 when the selected item may be traded now: a backpack item is always sold; a stock row is bought
// only into a backpack with room and for gold the party has. Else 0.
int16_t ShopTradeUsable();

// The shop's buttons: steal or trade the selection (when usable), and leave with the button sound.
void StealSelectedShopItem();
void TradeSelectedShopItem();
void LeaveShop();
// Scrolls the stock list one row (Step -1 up, 1 down) while rows are hidden that way; the list's
// arrow buttons and the keys both scroll by it, and only the buttons sound.
void ScrollShopList(int16_t Step);
// One frame of the screen, drawn in its order.
void ShopFrame();

// The shop as the table of screen modes collects it.
extern const Screen kShopScreen;

// The screens' answers to the requests of the same names (world/requests.h), which the program installs.
namespace screens {
void OpenShop(const std::string& Name);
void CloseShop();
}  // namespace screens
