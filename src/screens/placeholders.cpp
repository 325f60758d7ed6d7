// Do-nothing stand-ins for the screen procedures that are not built yet; each goes when its unit lands.
#include "screens/credits_text.h"
#include "screens/cursor_and_message_box.h"
#include "screens/diary_screen.h"
#include "screens/game_over_screen.h"
#include "screens/inventory_screen.h"
#include "screens/load_save_screens.h"
#include "screens/logo_screens.h"
#include "screens/magic_screen.h"
#include "screens/main_menu_screens.h"
#include "screens/map_screen.h"
#include "screens/menu_commands.h"
#include "screens/party_creation_screens.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "screens/screen_transitions.h"
#include "screens/shop_screen.h"

void DrawInventoryBackground() {}
void DrawInventoryButtons() {}
void DrawInventoryCharacterSheet() {}
void DrawInventorySlotShading() {}
void DrawAttributePlusButtons() {}
void DrawEquippedItems() {}
void DrawInventoryHoverFrame() {}
void RunScreenTransition() {}
void DrawMapOverlayDot() {}
void DrawAutomap() {}
void DrawMapBackground() {}
void DrawMapButtons() {}
void DrawMapTitle() {}
void DrawGameOverBackground() {}
void DrawGameOverButtons() {}
void DrawGameOverCaptions() {}
void DrawLoadSaveBackground() {}
void DrawSaveListScrollThumb() {}
void DrawSaveListScrollMarker() {}
void DrawLoadSaveButtons() {}
void DrawLoadSaveCaptions() {}
void DrawMouseCursor(int16_t&, int16_t&) {}
void DrawMessageBox() {}
void UpdateScreenShake() {}
void StartScreenShake() {}
void DrawCredits() {}
void InitCredits() {}
void ClearCredits() {}
void DrawVersionText() {}
void DrawShopBackground() {}
void DrawShopButtons() {}
void DrawShopWares() {}
void DrawShopHoverFrame() {}
void CloseShop() {}
void OpenShop(const std::string&) {}
void DrawSpellBookBackground() {}
void DrawSpellBookButtons() {}
void ShowSpellInfo() {}
void DrawSpellBook() {}
void DrawDiaryBackground() {}
void DrawDiaryButtons() {}
void DrawDiaryPageNumber() {}
void DrawDiaryText() {}
void AddDiaryEntry(const std::string&) {}
void DrawSaveList() {}
void DrawNameInput() {}
void StartScreenTransition(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, const std::string&, int16_t, int16_t,
                           float, int16_t) {}
void SwitchGameScreen(int16_t) {}
void UpdateAutomapMarkerRects() {}
void ShowAutomapLabel(int16_t) {}
void DeleteSelectedSave() {}
void NameInputBackspace() {}
void NameInputKey(int16_t) {}
void ResetSaveListState() {}
void SelectSaveEntry(int16_t) {}
void SpawnRuneSparks(int16_t) {}
