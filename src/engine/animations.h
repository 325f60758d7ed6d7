// Scenery and wall animations.
#pragma once

void TickAnimations();
