// Every program of the game starts with the screens' and the program's own procedures installed as
// the answers to what the game below them asks (world/requests.h), and the story's as the answers to
// what the rules and the spells ask of it (world/story_requests.h): the build links this unit into
// each of them whole, so the answers are in place before main runs and before any request.
#include "app/menu_commands.h"
#include "app/startup.h"
#include "screens/button_widgets.h"
#include "screens/credits_text.h"
#include "screens/diary_screen.h"
#include "screens/logo_screens.h"
#include "screens/notice_line.h"
#include "screens/play_screen.h"
#include "screens/screen_switching.h"
#include "screens/shop_screen.h"
#include "story/dialogues.h"
#include "story/pressure_plates.h"
#include "story/wall_object_clicks.h"
#include "world/requests.h"
#include "world/story_requests.h"

namespace {

bool InstallRequestAnswers() {
  InstallProgramRequests({
      .ShowNotice = screens::ShowNotice,
      .StartScreenShake = screens::StartScreenShake,
      .StartScreenTransition = screens::StartScreenTransition,
      .SwitchGameScreen = screens::SwitchGameScreen,
      .RenderGameFrame = screens::RenderGameFrame,
      .OpenShop = screens::OpenShop,
      .CloseShop = screens::CloseShop,
      .AddDiaryEntry = screens::AddDiaryEntry,
      .InitCredits = screens::InitCredits,
      .RestartIntroTimer = screens::RestartIntroTimer,
      .ClearButtonStates = screens::ClearButtonStates,
      .ExecuteMenuCommand = app::ExecuteMenuCommand,
      .CloseInventory = app::CloseInventory,
      .ShowMessage = app::ShowMessage,
      .EndWithMessage = app::EndWithMessage,
      .Form1_Unload = app::Form1_Unload,
  });
  InstallStoryRequests({
      .StartDialogue = story::StartDialogue,
      .UpdatePlateFromItems = story::UpdatePlateFromItems,
      .HandleWallObjectClick = story::HandleWallObjectClick,
  });
  return true;
}

[[maybe_unused]] const bool kInstalled = InstallRequestAnswers();

}  // namespace
