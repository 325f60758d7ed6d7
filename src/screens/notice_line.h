// The notice line, the skill-point hints and the debug line.
#pragma once

#include <cstdint>
#include <string>

#include "world/requests.h"

// The notice text word-wrapped below the view.
void DrawNotice();
// The number of lines the notice line takes to show Text, as ShowNotice hands it to DrawNotice.
int16_t NoticeLineCount(const std::string& Text);
// Takes a timed notice down once its time is up; once a frame, after the notice is drawn.
void ExpireNotice();
// The position line: level, cell, facing and the item in the hand.
void DrawDebugLine();
// The last whole second's frame count in the top left corner.
void DrawFramesPerSecond();
// The hover hint of skill-point button Kind: 0 combat, 1 magic, 2 thievery.
void ShowSkillPointHint(int16_t Kind);

// The screens' answer to the request of the same name (world/requests.h), which the program installs.
namespace screens {
void ShowNotice(const std::string& Text, int32_t Colour, int16_t Duration);
}  // namespace screens
