// The shop screen.
#pragma once

void DrawShopBackground();
void DrawShopButtons();
void DrawShopWares();
void DrawShopHoverFrame();
