// Do-nothing stand-ins for the screen procedures that are not built yet; each goes when its unit lands.
#include "screens/credits_text.h"
#include "screens/diary_screen.h"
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
#include "screens/shop_screen.h"

void SwitchGameScreen(int16_t) {}
