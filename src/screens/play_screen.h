// The play screen: the first-person view with the party around it, still or shaken.
#pragma once

// The world steps that play and rest share: monsters, doors waiting to close, animations and
// projectiles.
void AdvanceLevel();
void PlayFrame();
void ScreenShakeFrame();
