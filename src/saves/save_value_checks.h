// The values of a saved game that the game can run with. The reader has already checked every
// count, cell, type and item number; these checks hold each remaining value to what the rules'
// arithmetic and the conversions that read it can take, so a game that loads never ends in its
// first frames on a value that does not fit.
#pragma once

#include "saves/save_file.h"

// Throws ReadError for a Single or Double that is not a finite number, a position, direction,
// index or code outside what reads it, or a time or statistic past what the rules can compute with.
void CheckSavedValues(const SaveSnapshot& s, const SaveTables& t);
