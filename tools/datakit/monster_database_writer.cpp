// Writer of the monster database.
#include "datakit/monster_database_writer.h"

#include <initializer_list>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"

namespace datakit {

namespace {

// Writes a monster database: two keyed texts, the last index of the type list, then one
// variable-length record per type. PutType fixes the order of the fields, and the key lists it
// hands to PutNumbers are that order, each value taking 16 bits. PutFlag writes a flag and tells
// PutType whether its dependent fields follow, so records differ in length and can only be read
// from front to back. One KeySource serves all texts from the header to the last type.
void PutNumbers(BinaryWriter& out, const json& type, std::initializer_list<const char*> keys) {
  for (const char* key : keys) out.I16(FlagField(type, key));
}

// Writes the flag; true when the fields that depend on it follow.
bool PutFlag(BinaryWriter& out, const json& type, const char* key) {
  const int16_t flag = FlagField(type, key);
  out.I16(flag);
  return flag == -1;
}

void PutType(BinaryWriter& out, const json& t, KeySource& keys) {
  for (const char* key : {"name", "sound_name", "picture_name"}) {
    PutKeyedText(out, TextForm::Word, TextField(t, key), keys);
  }
  PutNumbers(out, t,
             {"frame_width", "frame_height", "draw_offset_y", "creature_class", "starts_active",
              "crosses_pits", "evades_missiles", "ghost", "destroys_armour", "frightenable", "slows"});
  // The dependent fields are written by hand here because the strength is a float, which
  // PutNumbers cannot write. With the flag at 0, the next bytes are already "sees_invisible".
  if (PutFlag(out, t, "poisons")) {
    out.I16(I16Field(t, "poison_chance"));
    out.F32(F32Field(t, "poison_strength"));
  }
  PutNumbers(out, t,
             {"sees_invisible", "paralysis_immune", "enchantment_immune", "immune_to_spell17",
              "immune_to_spell11", "can_be_dazzled", "effect_immune"});
  // Keys such as "spell_kind" have no effect in the source unless their flag is -1.
  if (PutFlag(out, t, "casts_spells")) PutNumbers(out, t, {"spell_kind", "spell_power"});
  if (PutFlag(out, t, "ranged_attack")) PutNumbers(out, t, {"ranged_item", "ammunition"});
  if (PutFlag(out, t, "disarms")) PutNumbers(out, t, {"disarm_mode"});
  if (PutFlag(out, t, "senses_by_distance")) PutNumbers(out, t, {"sense_distance"});
  if (PutFlag(out, t, "regenerates")) out.F32(F32Field(t, "regeneration_amount"));
  PutNumbers(out, t, {"damage_min", "damage_max", "damage_kind"});
  out.F32(F32Field(t, "armour_class"));
  out.F32(F32Field(t, "attack_rating"));
  PutNumbers(out, t,
             {"resist_pierce", "resist_slash", "resist_blunt", "resist_death", "resist_chaos",
              "resist_nature", "resist_life", "health_min", "health_max", "target_rule", "forget_distance"});
  out.I32(I32Field(t, "experience"));
  const json carried = t.value("carried_items", json::array());
  // The last index is stored, not the count: three items give 2, and an empty list gives -1 with
  // nothing after it.
  out.I16(static_cast<int16_t>(static_cast<int>(carried.size()) - 1));
  for (size_t i = 0; i < carried.size(); ++i) out.I16(I16At(carried, i));
  PutNumbers(out, t, {"has_hit_sound", "has_miss_sound", "has_hurt_sound", "random_sound_count"});
}

}  // namespace

std::vector<uint8_t> BuildMonsterDatabase(const json& source) {
  KeySource keys;
  BinaryWriter out;
  PutKeyedText(out, TextForm::Word, TextField(source, "stored_name", "monsters.dat"), keys);
  PutKeyedText(out, TextForm::Word,
               TextField(source, "header", "Monster Database for Velmorath -- J.O.V stuff"), keys);
  // Unlike the optional keys, "types" is required: at() throws when it is missing. An empty list
  // is accepted and stored as -1.
  const json& types = source.at("types");
  out.I16(static_cast<int16_t>(static_cast<int>(types.size()) - 1));
  for (const json& type : types) PutType(out, type, keys);
  return out.Data();
}

}  // namespace datakit
