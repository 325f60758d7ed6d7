// The table of screen modes, one row per value of GameMode in order.
#include "app/screen_modes.h"

#include <array>

#include "app/keyboard_input.h"
#include "app/mouse_input.h"
#include "screens/dialogue_screen.h"
#include "screens/diary_screen.h"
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

constexpr int16_t kNone = -1;

// clang-format off
constexpr std::array<ScreenMode, kLastMode - kFirstMode + 1> kScreens = {{
//  mode                     frame                    key            buttons: first, last                          marks  panel  left press         right press            move              release
    {kModeSecondLogo,         SecondLogoFrame,         SecondLogoKey, kNone,                kNone,                 false, false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeIntroDialogue,      IntroDialogueFrame,      nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeMainMenuFadeIn,     MainMenuFadeInFrame,     nullptr,       kNone,                kNone,                 false, false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeLogo,               LogoFrame,               LogoKey,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeIntroStart,         IntroStartFrame,         nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeCreationBackground, CreationBackgroundFrame, nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeMainMenu,           MainMenuFrame,           MainMenuKey,   kButtonNewGame,       kButtonBackToGame,     true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeLoadList,           LoadSaveFrame,           SaveListKey,   kButtonLoad,          kButtonSaveListDown,   true,  false, PressOnSaveList,   nullptr,               HoverOnSaveList,  EndSaveListDrag},
    {kModeSaveList,           LoadSaveFrame,           SaveListKey,   kButtonLoad,          kButtonSaveListDown,   true,  false, PressOnSaveScreen, nullptr,               HoverOnSaveList,  EndSaveListDrag},
    {kModeCredits,            CreditsFrame,            CreditsKey,    kButtonCreditsBack,   kButtonCreditsBack,    true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModePlay,               PlayFrame,               PlayKey,       kNone,                kNone,                 false, true,  PressInPlay,       RightPressInPlay,      nullptr,          nullptr},
    {kModeInventory,          InventoryFrame,          InventoryKey,  kButtonMagicBook,     kButtonBackpackOn,     true,  true,  PressInInventory,  RightPressInInventory, HoverInInventory, nullptr},
    {kModeMagicBook,          MagicBookFrame,          MagicBookKey,  kButtonMagicBookBack, kButtonMagicBookBack,  true,  true,  PressInMagicBook,  nullptr,               HoverInMagicBook, nullptr},
    {kModeMap,                MapFrame,                AutomapKey,    kButtonMapClose,      kButtonMapClose,       true,  true,  PressOnAutomap,    nullptr,               HoverOnAutomap,   EndAutomapDrag},
    {kModeDiary,              DiaryFrame,              DiaryKey,      kButtonDiaryClose,    kButtonDiaryPageOn,    true,  true,  nullptr,           nullptr,               nullptr,          nullptr},
    {kModeCreateLeader,       PartyCreationFrame,      nullptr,       kButtonNextCharacter, kButtonAcceptCharacter, true, false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeCreateCompanions,   PartyCreationFrame,      nullptr,       kButtonNextCharacter, kButtonAcceptCharacter, true, false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeDialogue,           DialogueFrame,           nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeGameOver,           GameOverFrame,           nullptr,       kButtonGameOverMenu,  kButtonGameOverLoad,   true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeShop,               ShopFrame,               ShopKey,       kButtonSteal,         kButtonShopBackpackOn, true,  false, PressInShop,       nullptr,               HoverInShop,      nullptr},
    {kModeScreenShake,        ScreenShakeFrame,        nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeSpellAnimation,     SpellAnimationFrame,     nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
    {kModeRest,               RestFrame,               nullptr,       kNone,                kNone,                 true,  false, nullptr,           nullptr,               nullptr,          nullptr},
}};
// clang-format on

}  // namespace

const ScreenMode* ScreenModeOf(int16_t mode) {
  if (mode < kFirstMode || mode > kLastMode) return nullptr;
  return &kScreens[static_cast<size_t>(mode - kFirstMode)];
}
