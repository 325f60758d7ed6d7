// The in-game party panel right of the view.
#pragma once

void DrawPartyPanel();
