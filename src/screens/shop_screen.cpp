// The shop screen's frame.
#include "screens/shop_screen.h"

#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/party_panel.h"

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
