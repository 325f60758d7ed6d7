// What the rules and the spells below the story ask of it: a dialogue, the reaction of a pressure
// plate to the items on it and of a wall object to a click or a thrown item. Those below the story
// call these procedures and include only this header for them; the program (src/app) installs the
// story's own procedures at start-up as their answers (a test program installs them too), and each
// call runs at once, where and when it is made, as a direct call would.
#pragma once

#include <cstdint>
#include <string>

// The answers to every request below, one for each; all are set before the first request.
struct StoryRequests {
  void (*StartDialogue)(const std::string& Name, int16_t KeepMode) = nullptr;
  void (*UpdatePlateFromItems)(int16_t Cell, int16_t Threshold) = nullptr;
  void (*HandleWallObjectClick)(int16_t Cell, int16_t Side, int16_t Object) = nullptr;
};

// Makes Answers the answers to every request from now on.
void InstallStoryRequests(const StoryRequests& Answers);

// Runs the dialogue script Name; KeepMode -1 keeps the screen mode (the intro on black, the
// opening over party creation), 0 shows it over the view.
void StartDialogue(const std::string& Name, int16_t KeepMode);
// Presses the plate of Cell when at least Threshold items lie on its floor, else releases it.
void UpdatePlateFromItems(int16_t Cell, int16_t Threshold);
// Runs the level's reaction to wall object Object on side Side of Cell; a thrown item that stops at
// a side of kind 8 calls it with Object 0.
void HandleWallObjectClick(int16_t Cell, int16_t Side, int16_t Object);
