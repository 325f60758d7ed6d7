// Party member actions: the attack hand and the spell hand of each member, and the percent rolls
// that decide hits for members and monsters alike.
#pragma once

#include <cstdint>

// Code 0 to 7: member Code / 2; an even code attacks with the weapon hand, an odd one casts.
void PartyMemberAction(int16_t Code);
// -1 when 100 times a uniform draw is at most Percent, else 0.
int16_t RollPercent(float Percent);
// A percent roll against Rating; with IsSpell 0 certain faces and weapons of Member raise the
// chance against the class of monster Monster's type (with IsSpell non-zero neither is read).
int16_t RollMemberHit(float Rating, int16_t Member, int16_t Monster, int16_t IsSpell);
