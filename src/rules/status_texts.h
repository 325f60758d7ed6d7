// Regeneration of health and mana, and the members' bars and hover texts.
#pragma once

#include <cstdint>
#include <string>

// One regeneration step of a living member: a point of health and of mana, each once its interval
// has passed since the last one.
void RegenerateMember(int16_t Member);

// 255 at full health down to 0: the tint of the member's portrait.
uint8_t HealthByteOfMember(int16_t Member);
// The length in pixels of a bar showing value out of maximum: 0 to 85, and longer for a value above
// its maximum. Throws OverflowError past 16 bits.
int16_t BarLength(float value, float maximum);
// The length of the health bar (Which -1) or of the mana bar.
int16_t MemberBarLength(int16_t Member, int16_t Which);

// "Health: h/H  Mana: m/M ", each value rounded up.
std::string MemberHealthManaText(int16_t Member);
// The name, three blanks and the member's skill points and condition words, or "Dead ".
std::string MemberStatusText(int16_t Member);
// Shows text Text of the string table on the notice line in member Member's colour for Duration ms.
void ShowMemberNotice(int Text, int16_t Member, int16_t Duration);
// The hover lines of a member's bars and portrait, in the member's colour; nothing while resting.
void ShowMemberHealthManaLine(int16_t Member);
void ShowMemberStatusLine(int16_t Member);
