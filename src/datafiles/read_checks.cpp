// Range and name checks shared by the data file readers.
#include "datafiles/read_checks.h"

#include "core/files.h"
#include "world/level_model.h"

// Turns bad values from a data file into ReadError. The item, cell and quarter checks go through
// CheckedIndex, which hands the value back unchanged, so a check can wrap the read itself.
void ExpectText(BinaryReader& in, KeyedForm form, std::string_view expected) {
  if (ReadKeyedText(in, form) != expected) throw ReadError("stored name or header does not match");
}

int16_t CheckedUpper(int16_t upper) { return BinaryReader::Checked<int16_t>(upper, -1, INT16_MAX); }

// A count of 0 refuses every index, so an empty table needs no separate test.
int16_t CheckedIndex(int count, int16_t index) {
  if (index < 0 || index >= count) throw ReadError("index out of range");
  return index;
}

int16_t CheckedItem(int16_t item, size_t itemCount) {
  return CheckedIndex(static_cast<int>(itemCount), item);
}

int16_t CheckedCell(int16_t cell) { return CheckedIndex(kMapCellCount, cell); }

int16_t CheckedQuarter(int16_t value) { return CheckedIndex(4, value); }

std::string ReadOptionalName(BinaryReader& in, KeyedForm form) {
  std::string name = ReadKeyedText(in, form);
  if (!name.empty() && !IsPlainName(name)) throw ReadError("a file name with a folder in it");
  return name;
}
