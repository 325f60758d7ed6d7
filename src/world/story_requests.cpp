#include "world/story_requests.h"

namespace {

StoryRequests answers;

}  // namespace

void InstallStoryRequests(const StoryRequests& Answers) { answers = Answers; }

void StartDialogue(const std::string& Name, int16_t KeepMode) { answers.StartDialogue(Name, KeepMode); }
void UpdatePlateFromItems(int16_t Cell, int16_t Threshold) { answers.UpdatePlateFromItems(Cell, Threshold); }
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object) {
  answers.HandleWallObjectClick(Cell, Side, Object);
}
