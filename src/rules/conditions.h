// Conditions and timed effects: the condition list of a member, poison, drunkenness and bless, the
// end of every timed effect, and resting with its waking.
#pragma once

#include <cstdint>

// The codes a member carries in StatusEffects; the party panel draws code c as icon c.
enum ConditionCode : int16_t {
  kConditionSpeaker = 0,  // the member who speaks in a dialogue
  kConditionSkillPoints = 1,
  kConditionPoisoned = 2,
  kConditionHasted = 3,
  kConditionAsleep = 4,
  kConditionEnchantment = 5,  // + school 0 to 3
  kConditionSlowed = 9,
  kConditionProtection = 10,  // + protection 0 to 4
  kConditionInvisible = 15,
  kConditionDrunk = 16,
  kConditionBlessed = 17,
  kConditionItemEffects = 18,
};

// Appends Code to the member's list; a full list (12 codes) takes nothing.
void AddCondition(int16_t Member, int16_t Code);
// Takes the first Code out of the member's list and closes the gap; nothing when it is absent.
void RemoveCondition(int16_t Member, int16_t Code);

// Poisons the member unless it already carries a stronger poison.
void PoisonMember(int16_t Member, float Strength);
// Ends the member's poison at once: its time, start and last tick -1, its strength 0, the condition
// gone. Every cure, a death and the poison's own end come here.
void EndPoison(int16_t Member);
// Halves the member's attributes (face 1 grows stronger) for Seconds.
void MakeMemberDrunk(int16_t Member, int16_t Seconds);
// Blesses the member for Seconds; face 8 is passed over.
void BlessMember(int16_t Member, int16_t Seconds);

// Ends the member's slowness: its condition goes, its time stops, its speed comes back; unless
// ForceEnd is -1 the end sounds.
void EndSlow(int16_t Member, int16_t ForceEnd);
// One poison step: a damage tick when its interval has passed, and the end of the poison when its
// time is up or Cure is -1.
void TickMemberPoison(int16_t Member, int16_t Cure);
// Ends the member's timed effects whose time is up; ForceEnd -1 ends every running one.
void TickMemberEffectTimers(int16_t Member, int16_t ForceEnd);
// Ends the party-wide timed effects whose time is up (all of them with ForceEnd -1).
void TickPartySpellTimers(int16_t ForceEnd);

// True while the party rests (screen mode 16).
bool PartyRests();
// One step of resting.
void RestTick();
// Ends the rest; Interrupted -1 when a monster or a missile woke the party.
void WakeParty(int16_t Interrupted);
