// The shop screen.
#pragma once

#include <string>

// Opens the shop Name over play with the world clock frozen.
void OpenShop(const std::string& Name);
void DrawShopBackground();
void DrawShopButtons();
void DrawShopWares();
void DrawShopHoverFrame();
// Saves the open shop's stock, markup and vigilance under its name, lets it go and returns to play.
void CloseShop();
void ShopFrame();
