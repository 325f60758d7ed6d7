// What stands over the play view and holds the world back while it is up: the notice line, the
// screen transition and the dialogue box. The screens draw them; the monsters wait on the transition,
// the story opens and closes the box and puts up notices.
#pragma once

#include <cstdint>
#include <string>

struct ViewCovers {
  std::string NoticeText;
  int16_t NoticeShown = 0;
  int16_t NoticeDuration = 0;  // 0: a hover hint shown until replaced
  int32_t NoticeStart = 0;
  int32_t NoticeColour = 0;

  // The transition over the view: -1 while it runs. Kind 0 fades out and then performs
  // TransitionAction, 1 and 2 fade in, 3 a falling party's curtain, 4 the fatal curtain.
  int16_t TransitionActive = 0;
  uint8_t TransitionKind = 0;
  uint8_t TransitionRed = 0;
  uint8_t TransitionGreen = 0;
  uint8_t TransitionBlue = 0;
  uint8_t TransitionAlpha = 0;
  uint8_t TransitionAction = 0;
  std::string TransitionText;  // a level's or a dialogue's name
  int16_t TransitionTargetCell = 0;
  int16_t TransitionFacing = 0;  // -1 keeps the facing
  float TransitionValue = 0;     // fall damage per member
  int16_t DialogueBoxShown = 0;

  // A new game starts with no notice up.
  void ResetForNewGame();
};
