// The view covers' reset.
#include "world/view_covers.h"

void ViewCovers::ResetForNewGame() {
  NoticeShown = 0;
  NoticeText.clear();
}
