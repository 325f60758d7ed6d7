// The first-person view.
#pragma once

void DrawView();
