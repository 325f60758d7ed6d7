// The level's step, which play and rest share.
#pragma once

// The world steps that play and rest share: monsters, doors waiting to close, animations and
// projectiles.
void AdvanceLevel();
