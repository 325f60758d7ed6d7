// The item classes and item numbers that the rules single out. Item numbers index the item table;
// a class is ItemType.Class. Names say what the rules make of the item.
#pragma once

#include <cstdint>

// ItemType.Class. The weapon hand's classes are named by the sounds their blows and throws make.
constexpr int16_t kClassSword = 0;
constexpr int16_t kClassAxe = 1;
constexpr int16_t kClassDagger = 2;  // flies as a weapon when thrown
constexpr int16_t kClassHammer = 3;
constexpr int16_t kClassStaff = 4;
constexpr int16_t kClassAxeOther = 5;  // sounds as an axe; no character's axe bonus counts for it
constexpr int16_t kClassBow = 6;
constexpr int16_t kClassBowOther = 7;
constexpr int16_t kClassThrowingBolt = 8;  // throwing weapons: each flies as a weapon
constexpr int16_t kClassThrowingStar = 9;
constexpr int16_t kClassRing = 10;
constexpr int16_t kClassNecklace = 11;
constexpr int16_t kClassArmour = 12;  // some characters refuse it
constexpr int16_t kClassBoots = 13;
constexpr int16_t kClassShield = 14;
constexpr int16_t kClassHelm = 15;  // some characters refuse it
constexpr int16_t kClassSpellBook = 16;
constexpr int16_t kClassTrinket = 17;  // thrown, it falls without force
constexpr int16_t kClassKey = 18;
constexpr int16_t kClassReadable = 20;
constexpr int16_t kClassVariant = 21;  // stands for one of its variants, picked when it is placed
constexpr int16_t kClassReadableWhenNumbered = 22;  // readable when its Param(0) names a dialogue
constexpr int16_t kClassHelmForAll = 26;            // a helm every character may wear
constexpr int16_t kClassArmourForAll = 27;          // armour every character may wear
constexpr int16_t kClassHelmForAllOther = 28;
constexpr int16_t kClassTrinketOther = 29;
constexpr int16_t kClassOneUseMagic = 30;  // spent by the cast it makes from the weapon hand
constexpr int16_t kClassCoins = 31;        // turns into gold when picked up
constexpr int16_t kClassDrink = 32;
constexpr int16_t kClassRandomGroup = 33;  // stands for a random member of its group

// Items 26 to 31 and 32 to 37 stand for variants (class kClassVariant), each for one of four items
// picked when it is placed: the first window on floors, in alcoves and with monsters made in play, the
// second with the monsters a level file places and with items found.
constexpr int16_t kFirstPlacedVariant = 26;
constexpr int16_t kFirstCarriedVariant = 32;
constexpr int16_t kVariantsPerWindow = 6;

// Items
constexpr int16_t kItemLockPick = 1;         // opens locks with a thievery roll; never used up
constexpr int16_t kItemAnvil = 78;           // too heavy to lay anywhere from the hand through the view
constexpr int16_t kItemHeavyWarHammer = 84;  // wielded only from combat 10
constexpr int16_t kItemBlessedSword = 85;    // from combat 11; heals its wielder, smites creatures of class 4
constexpr int16_t kItemMillstone = 91;       // too heavy to lay anywhere from the hand through the view
constexpr int16_t kItemStaffOfSparks = 93;   // wielded only from magic 10; raises mana and magic
constexpr int16_t kItemBarsChaosProtection = 101;  // held, its wielder cannot be protected from chaos
constexpr int16_t kItemBloodBlade = 102;           // costs its wielder life at each blow and reddens the view
constexpr int16_t kItemLifeStaff = 103;            // held, life spells succeed more often
constexpr int16_t kItemResistanceBreaker = 104;    // its blows ignore every resistance
constexpr int16_t kItemGuardingBlade = 106;        // raises its wielder's armour
constexpr int16_t kItemDazzlingMace = 108;         // its blows make the monster's next attack miss
constexpr int16_t kItemParalysingBlade = 109;      // its blows may paralyse the monster
constexpr int16_t kItemGhostBane = 110;            // translucent monsters lose their blunt resistance
constexpr int16_t kItemManaDrinker = 111;          // each blow gives its wielder a point of mana
constexpr int16_t kItemCastingStaff = 113;         // held, every spell succeeds more often
constexpr int16_t kItemChaosStaff = 116;           // held, chaos spells succeed more often
constexpr int16_t kItemHurtingWeapon = 118;        // its blows and item casts hurt the monster ahead
constexpr int16_t kItemStoryHalberd = 119;         // from combat 10; its first pick-up wakes a story event
constexpr int16_t kItemThornBow = 121;             // its shots add nature damage
constexpr int16_t kItemMarksmansBow = 122;         // its shots hit more often
constexpr int16_t kItemBlessedBow = 123;           // its shots add life damage while its wielder is blessed
constexpr int16_t kItemChaosDart = 125;            // thrown, it adds chaos damage to its hit
constexpr int16_t kItemStunningDart = 127;         // thrown, it stuns a member or dazzles a monster
constexpr int16_t kItemSpellThrower = 128;         // thrown, it casts its spell
constexpr int16_t kItemRingAgainstSlowing = 130;
constexpr int16_t kItemRingAgainstPoison = 131;
constexpr int16_t kItemInvisibilityRing = 133;    // doubles the party's invisibility
constexpr int16_t kItemChaosAmulet = 134;         // scales chaos resistance while worn
constexpr int16_t kItemAmuletOfLife = 135;        // raises life resistance and lowers nature resistance
constexpr int16_t kItemNatureRing = 136;          // its resistance counts only on the levels that allow it
constexpr int16_t kItemAmuletOfWarding = 140;     // raises its wearer's armour
constexpr int16_t kItemSagesAmulet = 141;         // worn only from wisdom 15
constexpr int16_t kItemAmuletOfChaosBlows = 144;  // its wearer's blows add chaos damage
constexpr int16_t kItemClearSightHelm = 147;  // spares the blood blade's wielder its price and its red view
constexpr int16_t kItemPoisonHelm = 148;      // blocks some poisons and doubles the others
constexpr int16_t kItemHelmOfBlessing = 149;  // doubles the time of a blessing
constexpr int16_t kItemClumsyHelm = 150;      // casts fail more often
constexpr int16_t kItemHelmOfLearning = 151;  // raises the experience its wearer earns
constexpr int16_t kItemHelmOfVigour = 153;    // scales its wearer's health
constexpr int16_t kItemManaArmour = 156;      // its wearer's mana returns sooner
constexpr int16_t kItemCastingArmour = 157;
constexpr int16_t kItemWildwoodArmour = 158;     // more armour on the levels of the wild
constexpr int16_t kItemStoutArmour = 159;        // scales its wearer's armour
constexpr int16_t kItemBurstWardA = 160;         // wielded, a bursting missile passes its wielder by
constexpr int16_t kItemBurstWardB = 162;         // wielded, a bursting missile passes its wielder by
constexpr int16_t kItemArmourOfNature = 161;     // paralysing missiles pass it by
constexpr int16_t kItemSpellImmuneArmour = 163;  // spells cast on its wearer do nothing
constexpr int16_t kItemTowerShield = 165;        // more armour, a weaker attack
constexpr int16_t kItemBootsAgainstSlowing = 166;
constexpr int16_t kItemFeatherBoots = 167;  // its wearer takes no damage from a fall
constexpr int16_t kItemCastingHelm = 249;
constexpr int16_t kItemFirstRelic = 290;  // given by a wall object of kind kObjectGivesFirstRelic
constexpr int16_t kItemSecondRelic = 291;
constexpr int16_t kItemThievesHood = 250;  // its wearer steals more surely

// Belt items: scrolls that show the automap, drinks and food
constexpr int16_t kItemSmallHealingDraught = 83;
constexpr int16_t kItemScrollOfFarSight = 169;    // the automap shows the whole level for a while
constexpr int16_t kItemScrollOfBeastSense = 170;  // the automap shows the monsters for a while
constexpr int16_t kItemHealingDraught = 172;
constexpr int16_t kItemElixirOfLife = 173;       // whole health, even for the dead
constexpr int16_t kItemBlackDraught = 174;       // kills its drinker
constexpr int16_t kItemDraughtOfBlessing = 175;  // blesses its drinker; thrown, it burns creatures of class 4
constexpr int16_t kItemFoulDraught = 176;        // poisons its drinker
constexpr int16_t kItemAntidote = 177;
constexpr int16_t kItemManaDraught = 178;
constexpr int16_t kItemGlowDraught = 179;      // lights the view for a while
constexpr int16_t kItemClearingDraught = 180;  // ends the drinker's and the party's timed spells
constexpr int16_t kItemDraughtOfHaste = 181;
constexpr int16_t kItemDraughtOfSloth = 182;
constexpr int16_t kItemGarlicBulb = 183;    // halves a poison and heals a little
constexpr int16_t kItemCrustOfBread = 184;  // food even for the dead
constexpr int16_t kItemHoneyCake = 185;
constexpr int16_t kItemFlaskOfAle = 186;   // heals and makes its drinker drunk
constexpr int16_t kItemSpoiledMeat = 187;  // poisons its eater
constexpr int16_t kItemBundleOfHerbs = 188;
constexpr int16_t kItemMoonBerries = 189;  // whole mana
constexpr int16_t kItemDriedFish = 190;
constexpr int16_t kItemTrailRation = 191;
constexpr int16_t kItemHeartyStew = 192;  // raises the eater's greatest health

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
