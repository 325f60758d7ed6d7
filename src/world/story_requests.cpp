/*
 * Each request takes its pointer from one shared table at the moment of the call, passes it
 * through Installed with the request's name, and forwards its arguments unchanged.
 */
#include "world/story_requests.h"

#include "world/request_answer.h"

namespace {

StoryRequests answers;

}  // namespace

// Replaces the whole table, so a member left null also overwrites an earlier answer.
void InstallStoryRequests(const StoryRequests& Answers) { answers = Answers; }

void StartDialogue(const std::string& Name, int16_t KeepMode) {
  Installed(answers.StartDialogue, "StartDialogue")(Name, KeepMode);
}
void UpdatePlateFromItems(int16_t Cell, int16_t Threshold) {
  Installed(answers.UpdatePlateFromItems, "UpdatePlateFromItems")(Cell, Threshold);
}
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object) {
  Installed(answers.HandleWallObjectClick, "HandleWallObjectClick")(Cell, Side, Object);
}
