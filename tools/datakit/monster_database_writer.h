// The monster database (data\xdat\monsters.dat) from its readable source:
//   {"types": [{...}], "stored_name", "header"}
// Each type's keys are the snake-case names of its fields: "name", "sound_name", "picture_name",
// "frame_width", "frame_height", "draw_offset_y", "creature_class", "starts_active",
// "crosses_pits", "evades_missiles", "ghost", "destroys_armour", "frightenable", "slows",
// "poisons" with "poison_chance" and "poison_strength", "sees_invisible", "paralysis_immune",
// "enchantment_immune", "immune_to_spell17", "immune_to_spell11", "can_be_dazzled",
// "effect_immune", "casts_spells" with "spell_kind" and "spell_power", "ranged_attack" with
// "ranged_item" and "ammunition", "disarms" with "disarm_mode", "senses_by_distance" with
// "sense_distance", "regenerates" with "regeneration_amount", "damage_min", "damage_max",
// "damage_kind", "armour_class", "attack_rating", "resist_pierce", "resist_slash",
// "resist_blunt", "resist_death", "resist_chaos", "resist_nature", "resist_life", "health_min",
// "health_max", "target_rule", "forget_distance", "experience", "carried_items" [...],
// "has_hit_sound", "has_miss_sound", "has_hurt_sound", "random_sound_count".
// The fields that follow a flag are written only when the flag is -1 (true).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

std::vector<uint8_t> BuildMonsterDatabase(const nlohmann::json& source);

}  // namespace datakit
