// What the game below the screens asks of the screens and of the program: a notice, a transition, a
// screen shake or switch, a shop, a diary entry, the credits, leaving the inventory, a whole play
// frame, a button's command, a message box and the program's end. Everything below the program calls
// these procedures and includes only this header for them; the program (src/app) installs at start-up the
// screens' and its own answers (a test program installs them too), and each call runs at once, where
// and when it is made, as a direct call would.
#pragma once

#include <cstdint>
#include <string>

// A transition over the view and what follows it; callers name the fields they set.
struct ScreenTransitionRequest {
  uint8_t Kind = 0;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  uint8_t AfterAction = 0;
  std::string Text{};  // the level or dialogue the after-action opens
  int16_t TargetCell = 0;
  int16_t Facing = 0;
  float Value = 0;    // a fall's damage
  int16_t Alpha = 0;  // where the fade starts
};

// The screens that play's side tabs open, in the tabs' order.
constexpr int16_t kSideScreenDiary = 0;
constexpr int16_t kSideScreenAutomap = 1;
constexpr int16_t kSideScreenRest = 2;
constexpr int16_t kSideScreenMainMenu = 3;

// The caption of the window and of every message box.
inline constexpr const char* kProgramTitle = "J.O.V Velmorath";

// The answers to every request below, one for each; all are set before the first request.
struct ProgramRequests {
  void (*ShowNotice)(const std::string& Text, int32_t Colour, int16_t Duration) = nullptr;
  void (*StartScreenShake)() = nullptr;
  void (*StartScreenTransition)(const ScreenTransitionRequest& Request) = nullptr;
  void (*SwitchGameScreen)(int16_t Which) = nullptr;
  void (*RenderGameFrame)(int16_t ShowCursor) = nullptr;
  void (*OpenShop)(const std::string& Name) = nullptr;
  void (*CloseShop)() = nullptr;
  void (*AddDiaryEntry)(const std::string& Text) = nullptr;
  void (*InitCredits)() = nullptr;
  void (*RestartIntroTimer)() = nullptr;
  void (*ClearButtonStates)() = nullptr;
  void (*ExecuteMenuCommand)(int16_t Command) = nullptr;
  void (*CloseInventory)() = nullptr;
  void (*ShowMessage)(const std::string& text) = nullptr;
  // These two do not return.
  void (*EndWithMessage)(const std::string& text) = nullptr;
  void (*Form1_Unload)(int16_t Cancel) = nullptr;
};

// Makes Answers the answers to every request from now on.
void InstallProgramRequests(const ProgramRequests& Answers);

// ---- asked of the screens ----

// Shows Text on the notice line in Colour for Duration ms; Duration 0 shows it until replaced, and
// is ignored while a timed notice is up.
void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration);

// Shakes the screen for a moment (screen mode 14) with the clock frozen.
void StartScreenShake();
// Arms a transition over the view: kind 0 fades to the colour and then performs AfterAction, kind
// 1 fades in from it.
void StartScreenTransition(const ScreenTransitionRequest& Request);

// From play, opens side screen Which.
void SwitchGameScreen(int16_t Which);

// One whole play frame without advancing the world; ShowCursor -1 draws the cursor too.
void RenderGameFrame(int16_t ShowCursor);

// Opens the shop called Name over play, its stock loaded and the world clock stopped.
void OpenShop(const std::string& Name);
// Saves the open shop's stock under its name, lets the shop go and returns to play; a shop opened
// from a dialogue also gives back the dialogue's frame tint, scene sound and ambient sounds.
void CloseShop();

// Appends an entry, shows it next and makes the diary button pulse.
void AddDiaryEntry(const std::string& Text);

// Puts the 21 credit lines at their starting places below the band they scroll through.
void InitCredits();
// Starts the logo timer now and clears the skip flag.
void RestartIntroTimer();

// Cancels every press and glow in progress.
void ClearButtonStates();
// Performs the command of button Command once its press animation has finished.
void ExecuteMenuCommand(int16_t Command);
// Leaves the inventory for play as its back button's command does, the notice and every press
// cleared; while a belt item is being used the inventory stays.
void CloseInventory();

// ---- asked of the program ----

// Shows a message box with the program's title and an OK button.
void ShowMessage(const std::string& text);
// Shows the message, then runs the window's unload steps and ends the game with a non-zero exit
// status: the end was a fault, not the player's choice.
[[noreturn]] void EndWithMessage(const std::string& text);
// The window's unload: closes the devices, writes the volumes back, removes the working folders,
// unregisters the libraries and ends the program with status 0 (throws ProgramEnd). Cancel is
// ignored.
[[noreturn]] void Form1_Unload(int16_t Cancel = 0);
