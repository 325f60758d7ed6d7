// The shop screen.
#pragma once

void DrawShopBackground();
void DrawShopButtons();
void DrawShopWares();
void DrawShopHoverFrame();
// Saves the open shop's stock, markup and vigilance under its name, lets it go and returns to play.
void CloseShop();
