// One of the 24 spells: what the spell database fixes and what the party has learnt of it.
#pragma once

#include <cstdint>

// The files fix the number: the spell database holds exactly this many records with no count of
// its own, and a saved game as many spells' knowledge; the magic book's hotspots follow. The table
// of the spells, above this layer, is held to it when it compiles, so the two cannot part.
constexpr int kSpellCount = 24;

struct SpellRecord {
  int16_t Known = 0;  // -1 when the party knows the spell
  int16_t Level = 0;
  int16_t Difficulty = 0;
  int16_t ManaCost = 0;
  int16_t TargetsFront = 0;  // -1: cast into the cell ahead
};
