#include "world/requests.h"

#include <cstdlib>

namespace {

ProgramRequests answers;

}  // namespace

void InstallProgramRequests(const ProgramRequests& Answers) { answers = Answers; }

void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration) {
  answers.ShowNotice(Text, Colour, Duration);
}
void StartScreenShake() { answers.StartScreenShake(); }
void StartScreenTransition(const ScreenTransitionRequest& Request) { answers.StartScreenTransition(Request); }
void SwitchGameScreen(int16_t Which) { answers.SwitchGameScreen(Which); }
void RenderGameFrame(int16_t ShowCursor) { answers.RenderGameFrame(ShowCursor); }
void OpenShop(const std::string& Name) { answers.OpenShop(Name); }
void CloseShop() { answers.CloseShop(); }
void AddDiaryEntry(const std::string& Text) { answers.AddDiaryEntry(Text); }
void InitCredits() { answers.InitCredits(); }
void RestartIntroTimer() { answers.RestartIntroTimer(); }
void ClearButtonStates() { answers.ClearButtonStates(); }
void ExecuteMenuCommand(int16_t Command) { answers.ExecuteMenuCommand(Command); }
void CloseInventory() { answers.CloseInventory(); }
void ShowMessage(const std::string& text) { answers.ShowMessage(text); }

// The program's answers to these two end the game by throwing; they never come back here.
void EndWithMessage(const std::string& text) {
  answers.EndWithMessage(text);
  std::abort();
}
void Form1_Unload(int16_t Cancel) {
  answers.Form1_Unload(Cancel);
  std::abort();
}
