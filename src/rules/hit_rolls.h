// The percent rolls that decide hits for members and monsters alike.
#pragma once

#include <cstdint>

// -1 when 100 times a uniform draw is at most Percent, else 0.
int16_t RollPercent(float Percent);
// A percent roll against Rating; with IsSpell 0 certain faces and weapons of Member raise the
// chance against the class of monster Monster's type (with IsSpell non-zero neither is read).
int16_t RollMemberHit(float Rating, int16_t Member, int16_t Monster, int16_t IsSpell);
