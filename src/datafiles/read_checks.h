// Checks on the values a data file gives: each throws ReadError, so the loader's damaged-file rule
// applies, when a value could make the game index outside a table or name a path outside data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/binary_io.h"
#include "datafiles/keyed_text.h"

// A stored file name or header must equal the expected text exactly, letter case included.
void ExpectText(BinaryReader& in, KeyedForm form, std::string_view expected);

// A 16-bit last index: -1 for an empty list, never below.
int16_t CheckedUpper(int16_t upper);

// An index into a table of count entries.
int16_t CheckedIndex(int count, int16_t index);

// An item number must name an entry of the item table.
int16_t CheckedItem(int16_t item, size_t itemCount);

// A cell index of the 40 by 40 grid.
int16_t CheckedCell(int16_t cell);

// A facing, side or floor quarter: 0 to 3.
int16_t CheckedQuarter(int16_t value);

// A file name to be used under a data folder: empty, or a plain name without folders.
std::string ReadOptionalName(BinaryReader& in, KeyedForm form);
