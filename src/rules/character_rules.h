// Character rules: the derived values of a member, experience and levels, skill points, the mana
// cost of the readied spell, the thievery roll and looking members up.
#pragma once

#include <cstdint>
#include <string>

#include "world/skills.h"

// Recomputes the member's attack rating, armour class and action delay.
void RecalcMemberDerivedStats(int16_t Member);

// Party creation: the threshold of the first level for the slot ActiveMember and, for every slot
// but the leader's, a random head start of 0 to 100 experience.
void InitMemberExperience();
// Gives Member its share of Amount and every other living member theirs, then raises the levels
// the living members have reached.
void GiveExperience(int16_t Member, int32_t Amount, int16_t NoShare);
// The experience the level after Level asks for, once Reached (what Level asked for) is reached.
// Throws OverflowError when it does not fit.
int32_t NextLevelExperienceAfter(int16_t Level, int32_t Reached);
// One more than the experience at which Level is reached; 0 for level 1.
int32_t ExperienceForLevel(int16_t Level, int16_t Race);

// Whether the character of that face can ever learn the skill.
bool CanLearnSkill(int16_t face, int16_t skill);
// Spends one skill point of the active member on skill Which.
void SpendSkillPoint(int16_t Which);
// Prices Spell for the active member into its ReadiedSpellCost, while it has a spell readied.
void ComputeSpellManaCost(int16_t Spell);
// Makes every spell known and one level stronger.
void LearnAllSpells();
// The active member's roll against a lock or trap: -1 success (with experience), 0 failure.
int16_t TryThieverySkill(int16_t Difficulty);

// The first slot whose member has this face, else -1.
int16_t FindPartyMember(int16_t Face);
// "female" or "male": the word that names the member's voice sounds.
std::string MemberVoice(int16_t Member);
