// The checks of a saved game read whole, before anything of the game in play changes. The first
// holds every count, cell, direction, item and monster type, name and embedded file to what the
// game's tables and levels have; the second holds each remaining value to what the rules'
// arithmetic and the conversions that read it can take, so a game that loads never ends in its
// first frames on a value that does not fit. Each refusal is a ReadError naming the field.
#pragma once

#include "saves/save_file.h"

// Throws ReadError for a code outside the tables, a name that is not plain, an embedded level state
// or shop stock that its reader would refuse or whose level cannot be read.
void CheckSavedCodes(const SaveSnapshot& s, const SaveTables& t);

// Throws ReadError for a Single or Double that is not a finite number, a position, direction,
// index or code outside what reads it, or a time or statistic past what the rules can compute with.
void CheckSavedValues(const SaveSnapshot& s, const SaveTables& t);
