// The spell animation screen: a spell's effect drawn over and under the frame.
#pragma once

void SpellAnimationFrame();
