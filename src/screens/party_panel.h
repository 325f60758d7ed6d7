// The in-game party panel right of the view.
#pragma once

#include "world/hotspot_rects.h"

void DrawPartyPanel();
// A left press on the panel: a portrait opens that member's inventory or takes a waiting spell's
// target, a side tab switches screens. True when the press is handled.
bool PressOnPartyPanel(FramePoint p);
// The first of bar, portrait and side button of members 0 to 3 under the point ends the search;
// true when one is hovered.
bool HoverOnPartyPanel(FramePoint p);
