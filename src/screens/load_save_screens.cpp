// The load and save list screens: their frame.
#include "screens/load_save_screens.h"

#include "screens/frame_parts.h"
#include "screens/save_name_input.h"
#include "screens/screen_transitions.h"

void LoadSaveFrame() {
  DrawFramePictureRgb(100, 100, 255);
  DrawLoadSaveBackground();
  DrawSaveListScrollThumb();
  DrawSaveListScrollMarker();
  DrawSaveList();
  DrawLoadSaveButtons();
  DrawLoadSaveCaptions();
  DrawNameInput();
  RunScreenTransition();
}
