// The spell numbers, each school's spells one after another (life, death, chaos, nature); the
// animation kind of a spell is its number. What each spell is and does, its school and its place in
// it included, is its row (spellcasting/spell_rows.h).
#pragma once

#include <cstdint>

constexpr int16_t kSpellHealingTouch = 0;
constexpr int16_t kSpellProtectionFromLife = 1;
constexpr int16_t kSpellCurePoison = 2;
constexpr int16_t kSpellStrikeOfLife = 3;
constexpr int16_t kSpellRejuvenation = 4;
constexpr int16_t kSpellResurrection = 5;
constexpr int16_t kSpellHurt = 6;
constexpr int16_t kSpellProtectionFromDeath = 7;
constexpr int16_t kSpellFireball = 8;
constexpr int16_t kSpellStrikeOfDeath = 9;
constexpr int16_t kSpellIceBlast = 10;
constexpr int16_t kSpellDeathTouch = 11;
constexpr int16_t kSpellHaste = 12;
constexpr int16_t kSpellProtectionFromChaos = 13;
constexpr int16_t kSpellInvisibility = 14;
constexpr int16_t kSpellStrikeOfChaos = 15;
constexpr int16_t kSpellParalyse = 16;
constexpr int16_t kSpellNegate = 17;
constexpr int16_t kSpellMagicMissile = 18;
constexpr int16_t kSpellProtectionFromNature = 19;
constexpr int16_t kSpellLightning = 20;
constexpr int16_t kSpellStrikeOfNature = 21;
constexpr int16_t kSpellProtectionFromMagic = 22;
constexpr int16_t kSpellStorm = 23;
