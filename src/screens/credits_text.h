// The credits' scrolling lines and the version text.
#pragma once

void DrawCredits();
void DrawVersionText();
