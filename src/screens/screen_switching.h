// Switching between play and its sub-screens, and the screen shake.
#pragma once

void UpdateScreenShake();
