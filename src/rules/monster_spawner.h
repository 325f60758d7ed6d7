// The level's spawner: now and then a new monster on one of the level's spawn points.
#pragma once

// One attempt, when the level's interval has passed since entering it or since the last spawn.
void RunMonsterSpawner();
