// Writer of the spell database.
#include "datakit/spell_database_writer.h"

#include <stdexcept>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

// Writes the stored name and the header as keyed texts, then three 16-bit values for each spell in
// source order.
std::vector<uint8_t> BuildSpellDatabase(const json& source) {
  KeySource keys;
  BinaryWriter out;
  PutKeyedText(out, TextForm::Word, TextField(source, "stored_name", "spells.dat"), keys);
  PutKeyedText(out, TextForm::Word,
               TextField(source, "header", "Spell Database for Velmorath -- J.O.V stuff"), keys);
  const json& spells = source.at("spells");
  // No count or spell number is written, so a record's position alone identifies its spell; the 24
  // records fill 144 bytes.
  if (spells.size() != 24) throw std::invalid_argument("the spell database holds exactly 24 spells");
  for (const json& spell : spells) {
    out.I16(I16Field(spell, "mana_cost"));
    out.I16(I16Field(spell, "difficulty"));
    out.I16(FlagField(spell, "targets_front"));
  }
  return out.Data();
}

}  // namespace datakit
