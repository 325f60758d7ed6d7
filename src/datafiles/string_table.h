// The string table: every notice, message and caption of the game by number, read at start-up
// from its packed file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds the table from the plain form: lines of a number, a blank and the text. Entry 0 always
// exists; entries that no line sets are empty.
std::vector<std::string> ParseStringTable(std::string_view plain);

void LoadStringTable();

// Text n of the table; empty when the table has no such entry.
const std::string& GameText(int n);

// The texts that more than one part of the game shows: that a data file is damaged, that a magic
// item would strike the wall ahead, and that a member's blow did no harm.
constexpr int kTextDamagedFile = 0;
constexpr int kTextMagicStrikesWall = 55;
constexpr int kTextBlowDoesNoHarm = 56;
