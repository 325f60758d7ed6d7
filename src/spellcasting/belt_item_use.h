// Using items from a member's belt.
#pragma once

void DrawItemUseAnimation();
