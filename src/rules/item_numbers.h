// The item classes and item numbers that the rules single out. Item numbers index the item table;
// a class is ItemType.Class. Names say what the rules make of the item.
#pragma once

#include <cstdint>

// ItemType.Class
constexpr int16_t kClassKey = 18;
constexpr int16_t kClassReadable = 20;
constexpr int16_t kClassVariant = 21;  // stands for one of its variants, picked when it is placed
constexpr int16_t kClassReadableWhenNumbered = 22;  // readable when its Param(0) names a dialogue
constexpr int16_t kClassOneUseMagic = 30;           // spent by the cast it makes from the weapon hand
constexpr int16_t kClassCoins = 31;                 // turns into gold when picked up
constexpr int16_t kClassDrink = 32;
constexpr int16_t kClassRandomGroup = 33;  // stands for a random member of its group

// Items
constexpr int16_t kItemLockPick = 1;               // opens locks with a thievery roll; never used up
constexpr int16_t kItemBarsChaosProtection = 101;  // held, its wielder cannot be protected from chaos
constexpr int16_t kItemLifeStaff = 103;            // held, life spells succeed more often
constexpr int16_t kItemResistanceBreaker = 104;    // its blows ignore every resistance
constexpr int16_t kItemGhostBane = 110;            // translucent monsters lose their blunt resistance
constexpr int16_t kItemCastingStaff = 113;         // held, every spell succeeds more often
constexpr int16_t kItemChaosStaff = 116;           // held, chaos spells succeed more often
constexpr int16_t kItemHurtingWeapon = 118;        // its blows and item casts hurt the monster ahead
constexpr int16_t kItemSpellThrower = 128;         // thrown, it casts its spell
constexpr int16_t kItemRingAgainstSlowing = 130;
constexpr int16_t kItemRingAgainstPoison = 131;
constexpr int16_t kItemInvisibilityRing = 133;  // doubles the party's invisibility
constexpr int16_t kItemChaosAmulet = 134;       // scales chaos resistance while worn
constexpr int16_t kItemNatureRing = 136;        // its resistance counts only on the levels that allow it
constexpr int16_t kItemPoisonHelm = 148;        // blocks some poisons and doubles the others
constexpr int16_t kItemHelmOfBlessing = 149;    // doubles the time of a blessing
constexpr int16_t kItemClumsyHelm = 150;        // casts fail more often
constexpr int16_t kItemHelmOfLearning = 151;    // raises the experience its wearer earns
constexpr int16_t kItemCastingArmour = 157;
constexpr int16_t kItemArmourOfNature = 161;     // paralysing missiles pass it by
constexpr int16_t kItemSpellImmuneArmour = 163;  // spells cast on its wearer do nothing
constexpr int16_t kItemBootsAgainstSlowing = 166;
constexpr int16_t kItemFeatherBoots = 167;  // its wearer takes no damage from a fall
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
