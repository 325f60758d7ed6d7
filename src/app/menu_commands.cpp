// The commands that screen buttons stand for: each is performed by the screen that owns the button,
// whatever screen is shown, when the button's press animation ends.
#include "app/menu_commands.h"

#include "app/screen_modes.h"
#include "screens/button_widgets.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

void ClearNotice() {
  g.covers.NoticeShown = 0;
  g.covers.NoticeText.clear();
}

// The first row whose screen owns the button performs its command; a button no screen owns ends
// as most commands do.
CommandEnding Perform(int16_t Command) {
  for (int16_t mode = kFirstMode; mode <= kLastMode; ++mode) {
    const ScreenMode& row = *ScreenModeOf(mode);
    if (row.command != nullptr && OwnsButton(row.buttons, Command)) {
      return row.command(Command);
    }
  }
  return CommandEnding::Common;
}

}  // namespace

namespace app {

void ExecuteMenuCommand(int16_t Command) {
  const CommandEnding ending = Perform(Command);
  if (ending == CommandEnding::None) return;
  if (ending != CommandEnding::KeepNotice) ClearNotice();
  ClearButtonStates();
}

void CloseInventory() { ExecuteMenuCommand(kButtonInventoryClose); }

}  // namespace app
