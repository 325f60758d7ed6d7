// One of the 24 spells: what the spell database fixes and what the party has learnt of it.
#pragma once

#include <cstdint>

constexpr int kSpellCount = 24;

struct SpellRecord {
  int16_t Known = 0;  // -1 when the party knows the spell
  int16_t Level = 0;
  int16_t Difficulty = 0;
  int16_t ManaCost = 0;
  int16_t TargetsFront = 0;  // -1: cast into the cell ahead
};
