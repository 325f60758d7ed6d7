// The table of screen modes, one row per value of GameMode in order.
#include "app/screen_modes.h"

#include <array>

#include "screens/credits_screen.h"
#include "screens/dialogue_screen.h"
#include "screens/diary_screen.h"
#include "screens/frame_buttons.h"
#include "screens/game_over_screen.h"
#include "screens/inventory_screen.h"
#include "screens/load_save_screens.h"
#include "screens/logo_screens.h"
#include "screens/magic_screen.h"
#include "screens/main_menu_screens.h"
#include "screens/map_screen.h"
#include "screens/party_creation_screens.h"
#include "screens/play_screen.h"
#include "screens/rest_screen.h"
#include "screens/shop_screen.h"
#include "screens/spell_animation_screen.h"
#include "world/game_modes.h"

namespace {

// The screens' records are constant-initialised, so they are complete before this table is built.
const std::array<ScreenMode, kLastMode - kFirstMode + 1> kScreens = {{
    {kSecondLogoScreen, kModeSecondLogo},
    {kIntroDialogueScreen, kModeIntroDialogue},
    {kMainMenuFadeInScreen, kModeMainMenuFadeIn},
    {kLogoScreen, kModeLogo},
    {kIntroStartScreen, kModeIntroStart},
    {kCreationBackgroundScreen, kModeCreationBackground},
    {kMainMenuScreen, kModeMainMenu},
    {kLoadListScreen, kModeLoadList},
    {kSaveListScreen, kModeSaveList},
    {kCreditsScreen, kModeCredits},
    {kPlayScreen, kModePlay},
    {kInventoryScreen, kModeInventory},
    {kMagicBookScreen, kModeMagicBook},
    {kMapScreen, kModeMap},
    {kDiaryScreen, kModeDiary},
    {kPartyCreationScreen, kModeCreateLeader},
    {kPartyCreationScreen, kModeCreateCompanions},
    {kDialogueScreen, kModeDialogue},
    {kGameOverScreen, kModeGameOver},
    {kShopScreen, kModeShop},
    {kScreenShakeScreen, kModeScreenShake},
    {kSpellAnimationScreen, kModeSpellAnimation},
    {kRestScreen, kModeRest},
}};

}  // namespace

// The row's place is the mode's distance from kFirstMode: kFirstMode gives row 0 and kLastMode the
// last row. Nothing here compares the row's own mode field with the one asked for, so a row put
// out of order would silently hand back another screen.
const ScreenMode* ScreenModeOf(int16_t mode) {
  // Both bounds are checked before the subtraction, since a mode below kFirstMode would turn into
  // a huge index in the cast to size_t.
  if (mode < kFirstMode || mode > kLastMode) return nullptr;
  return &kScreens[static_cast<size_t>(mode - kFirstMode)];
}

void SetScreenButtonRects() {
  // Going through the table means that a screen given a row also gets its rectangles. The party
  // creation record stands in two rows, so its buttons are simply written twice from the same
  // record.
  for (const ScreenMode& screen : kScreens) SetButtonRects(screen.buttons);
  // These three sets are written by functions of their own, apart from the rows' buttons.
  SetFrameButtonRects();
  SetSpellBookRects();
  SetSkillPlusRects();
}
