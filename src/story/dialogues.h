// Starting and ending dialogues, and the character files that party creation offers.
#pragma once

#include <cstdint>
#include <string>

#include "world/story_requests.h"

namespace story {
// The answer to StartDialogue (world/story_requests.h).
void StartDialogue(const std::string& Name, int16_t KeepMode);
}  // namespace story

// The player chose answer Answer (0 to 5): runs the section it leads to, or ends the dialogue.
void ChooseDialogueAnswer(int16_t Answer);
// Closes the script, restores play and applies the story consequence of the dialogue's name.
void EndDialogue();
// Ends the dialogue as its closing answer does; the intro then goes on to the second logo.
void CloseDialogueAsAnswered();

// Frees the picture shown above the dialogue box, if one is shown.
void FreeSceneImage();

// Opens character file N and reads its next character into slot ActiveMember.
void OpenCharacterScript(int16_t N);
void CloseCharacterScript();
