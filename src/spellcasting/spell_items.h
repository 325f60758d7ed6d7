// The item classes and item numbers that casting and belt use single out.
#pragma once

#include <cstdint>

// ItemType.Class
constexpr int16_t kClassReadable = 20;
constexpr int16_t kClassReadableWhenNumbered = 22;  // readable when its Param(0) names a dialogue
constexpr int16_t kClassOneUseMagic = 30;           // spent by the cast it makes from the weapon hand
constexpr int16_t kClassDrink = 32;

// Worn or held items that change casting
constexpr int16_t kItemBarsChaosProtection = 101;  // held, its wielder cannot be protected from chaos
constexpr int16_t kItemLifeStaff = 103;            // held, life spells succeed more often
constexpr int16_t kItemCastingStaff = 113;         // held, every spell succeeds more often
constexpr int16_t kItemChaosStaff = 116;           // held, chaos spells succeed more often
constexpr int16_t kItemHurtingWeapon = 118;        // its blows and item casts hurt the monster ahead
constexpr int16_t kItemInvisibilityRing = 133;     // doubles the party's invisibility
constexpr int16_t kItemClumsyHelm = 150;           // casts fail more often
constexpr int16_t kItemCastingArmour = 157;
constexpr int16_t kItemSpellImmuneArmour = 163;  // spells cast on its wearer do nothing
constexpr int16_t kItemCastingHelm = 249;

// Scrolls: each casts one spell at a fixed power
constexpr int16_t kItemScrollOfHurt = 171;
constexpr int16_t kItemScrollOfFireball = 212;
constexpr int16_t kItemScrollOfStorm = 213;
constexpr int16_t kItemScrollOfDeathProtection = 214;
constexpr int16_t kItemScrollOfChaosStrike = 215;
constexpr int16_t kItemScrollOfDeathTouch = 216;
constexpr int16_t kItemScrollOfResurrection = 224;
constexpr int16_t kItemGreatScrollOfFireball = 266;
constexpr int16_t kItemScrollOfIceBlast = 267;
