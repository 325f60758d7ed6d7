// The level's ambient and positional sounds.
#pragma once

void PlayAmbientSounds();
