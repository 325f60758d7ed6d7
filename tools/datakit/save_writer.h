// Saved games (data\save\saveNNN.qxs) from a readable manifest, written from the tool's own reading
// of the format (not by the game's writer), so that a test can hold the two against each other:
//   {"title", "saved_at" "YYYY-MM-DD HH:MM:SS" (or "save_time" and "save_date" as date-time values),
//    "version" (9), "header" (the game's own; other values make foreign or damaged fixtures),
//    "party_x", "party_y", "facing", "right_direction", "left_direction", "quadrants" [4], "cell",
//    "members" [up to 4 member objects; a missing one is an empty slot],
//    "hand_holds_item", "hand_item", "gold", "active_member", "spells" [[known, level], ... up to 24],
//    "invisibility", "map_reveal", "monster_sense", "light_effect"   [duration, start ago],
//    "awareness_item", "see_invisible", "reflect_missiles", "light_tint" [r, g, b] (1, 1, 1),
//    "level", "level_states" [files], "monsters" [monster objects], "spawn_points" [[type, cell]],
//    "monster_interval", "in_level_for", "projectiles" [projectile objects],
//    "animations" [[cell, side, object, last frame ago, mode, kind, tag]],
//    "door_closes" [[doorway, door cell, side, object, twin cell, twin side, twin object]],
//    "timed_events" [[event, delay, started ago, keep on level change]],
//    "fallen_items" [[item, target cell, spot, target level]], "shop_stocks" [files], "reserved",
//    "story_flags" {"index": value}, "diary" [lines], "diary_new_entry"}
// A member: "name", "face" (-1 an empty slot, stored as 255), "race", "base_speed", "action_delay",
//    "strength", "dexterity", "wisdom", "combat", "magic", "thievery", "attack_rating", "armour_class",
//    "health", "max_health", "mana", "max_mana", "resist_life", "resist_death", "resist_chaos",
//    "resist_nature", "resist_pierce", "resist_slash", "resist_blunt", "experience",
//    "next_level_experience", "level" (1), "skill_points", "health_regen_ago", "mana_regen_ago",
//    "poison_strength", "poison_duration" (-1), "poison_start_ago" (-1), "poison_last_tick_ago" (-1),
//    "last_action_ago", "damage_taken_ago", "damage_dealt_ago", "damage_taken", "damage_dealt",
//    "readied_spell" (-1), "readied_spell_cost", "haste", "slow", "drunk", "bless"
//    [duration (-1 none), start ago], "extra_action_delay", "item_effects" [[duration, start ago] x5],
//    "enchantments" [[time, min damage, max damage, kind, start ago] x4],
//    "protections" [[time, amount, start ago] x5], "backpack_scroll", "status_effect_count",
//    "status_effects" [12] (-1), "armour", "boots", "helm", "necklace", "ring1", "ring2", "shield",
//    "weapon" (-1 each), "backpack" [15] (-1).
// A monster: "cell", "facing", "view_facing", "mirrored", "picture", "attack_ago" (-1),
//    "idle_ago", "idle_offset_x", "idle_offset_y", "idle_interval", "hurt_flash_ago", "hurt_ago",
//    "splash_offset_x", "splash_offset_y", "splash_angle", "splash_scale", "type", "health",
//    "max_health", "ammo", "regen_tick", "action_ago", "came_from" (-1), "wanted_direction" (-1),
//    "hunting", "activated", "spellbound", "just_attacked", "frightened_time" (-1), "frightened_ago",
//    "lost_attacks", "paralysis_time" (-1), "paralysis_ago", "loot" [items].
// A projectile: "owner", "item", "reserved", "scale", "screen_x", "screen_y", "cell",
//    "last_step_ago", "offset_x", "offset_y", "kind", "landing_cell", "direction", "crossing",
//    "relative_direction", "sprite_row", "power", "damage_type".
// A file of the temp folder: "name" and one of "level_state" {level state source},
//    "shop_state" {shop state source} or "bytes" [...].
// Every time ("..._ago", "in_level_for", the second of each [duration, start ago] pair) is given as
// the file stores it: the game time passed since the moment, or the value of a timer that is not
// running (0, or -1 where the game uses -1), which the file keeps unchanged. Missing numbers are 0
// unless the list above gives another default.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace datakit {

// A uniform draw in [0, 1) for the masking keys, one per masked character in file order.
using UniformDraw = std::function<float()>;

// Keys from the tool's fixed sequence, so the same manifest always gives the same file.
std::vector<uint8_t> BuildSaveFile(const nlohmann::json& source);
std::vector<uint8_t> BuildSaveFile(const nlohmann::json& source, const UniformDraw& draw);

}  // namespace datakit
