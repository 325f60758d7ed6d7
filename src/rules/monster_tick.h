// The monsters' behaviour tick.
#pragma once

void UpdateMonsters();
