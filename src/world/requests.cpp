/*
 * Forwards each request through one file-local table of function pointers, so callers depend on no
 * screen code. InstallProgramRequests fills the table; each wrapper then passes its pointer and
 * name through Installed, which ends the program on null, and calls the result with its own
 * arguments.
 */
#include "world/requests.h"

#include <cstdlib>

#include "world/request_answer.h"

namespace {

// Every pointer starts null, which is how Installed recognises a request made too early.
ProgramRequests answers;

}  // namespace

// Replaces the whole table: a field left null in Answers drops the earlier answer too.
void InstallProgramRequests(const ProgramRequests& Answers) { answers = Answers; }

void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration) {
  Installed(answers.ShowNotice, "ShowNotice")(Text, Colour, Duration);
}
void StartScreenShake() { Installed(answers.StartScreenShake, "StartScreenShake")(); }
void StartScreenTransition(const ScreenTransitionRequest& Request) {
  Installed(answers.StartScreenTransition, "StartScreenTransition")(Request);
}
void SwitchGameScreen(int16_t Which) { Installed(answers.SwitchGameScreen, "SwitchGameScreen")(Which); }
void RenderGameFrame(int16_t ShowCursor) {
  Installed(answers.RenderGameFrame, "RenderGameFrame")(ShowCursor);
}
void OpenShop(const std::string& Name) { Installed(answers.OpenShop, "OpenShop")(Name); }
void CloseShop() { Installed(answers.CloseShop, "CloseShop")(); }
void AddDiaryEntry(const std::string& Text) { Installed(answers.AddDiaryEntry, "AddDiaryEntry")(Text); }
void InitCredits() { Installed(answers.InitCredits, "InitCredits")(); }
void RestartIntroTimer() { Installed(answers.RestartIntroTimer, "RestartIntroTimer")(); }
void ClearButtonStates() { Installed(answers.ClearButtonStates, "ClearButtonStates")(); }
void ExecuteMenuCommand(int16_t Command) {
  Installed(answers.ExecuteMenuCommand, "ExecuteMenuCommand")(Command);
}
void CloseInventory() { Installed(answers.CloseInventory, "CloseInventory")(); }
void ShowMessage(const std::string& text) { Installed(answers.ShowMessage, "ShowMessage")(text); }

// The program's answers to these two end the game by throwing; they never come back here.
void EndWithMessage(const std::string& text) {
  Installed(answers.EndWithMessage, "EndWithMessage")(text);
  // Keeps the [[noreturn]] promise: should an answer return, the process stops here instead of
  // running into undefined behaviour.
  std::abort();
}
void Form1_Unload(int16_t Cancel) {
  Installed(answers.Form1_Unload, "Form1_Unload")(Cancel);
  std::abort();
}
