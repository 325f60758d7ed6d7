// Writer of saved games from their readable manifest.
#include "datakit/save_writer.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/binary_io.h"
#include "datakit/json_fields.h"
#include "datakit/keyed_writer.h"
#include "datakit/level_state_writer.h"
#include "datakit/shop_writer.h"

namespace datakit {

namespace {

// Turns a JSON manifest into the bytes of a saved game, written front to back in file order.
// BuildSaveFile makes one SaveOut and hands it to a function per section, each appending to the
// same stream, so the order of calls is the file's layout. SaveOut gives the values their widths
// and masks the keyed texts. All of those texts share one random draw, so moving one also changes
// the keys of those after it. Bad input ends in an exception, and no partial file is returned.
constexpr int kVersion = 9;
constexpr const char* kHeader = "Saved position for Velmorath -- J.O.V material";

// The range is tested on the 64-bit value before a caller narrows it: 300 for a Byte throws
// instead of wrapping to 44. A number written as 3.0 is refused too, because JSON reads it as a
// floating-point value.
int64_t Whole(const json& value, const std::string& what, int64_t lo, int64_t hi) {
  if (!value.is_number_integer()) throw std::invalid_argument(what + " must be a whole number");
  const int64_t v = value.get<int64_t>();
  if (v < lo || v > hi) throw std::out_of_range(what + " does not fit its field");
  return v;
}

// Returns a reference into the list, so the list must outlive its use. A missing element throws
// instead of taking a default; surplus elements go unnoticed here.
const json& Element(const json& list, size_t index, const std::string& what) {
  if (!list.is_array() || index >= list.size()) throw std::invalid_argument(what + " is too short");
  return list.at(index);
}

// The stream of one saved game, with the widths of the format.
class SaveOut {
 public:
  // Only a reference to the draw is kept, so the function must live as long as this object.
  explicit SaveOut(const UniformDraw& draw) : draw_(draw) {}

  void Byte(const json& o, const char* key, int64_t fallback = 0) {
    out_.U8(static_cast<uint8_t>(WholeField(o, key, fallback, 0, 255)));
  }
  void Integer(const json& o, const char* key, int64_t fallback = 0) {
    out_.I16(static_cast<int16_t>(WholeField(o, key, fallback, INT16_MIN, INT16_MAX)));
  }
  void Long(const json& o, const char* key, int64_t fallback = 0) {
    out_.I32(static_cast<int32_t>(WholeField(o, key, fallback, INT32_MIN, INT32_MAX)));
  }
  void Single(const json& o, const char* key, float fallback = 0) { out_.F32(F32Field(o, key, fallback)); }
  // A Byte holding the value plus one, so that -1 (none) fits.
  void BytePlusOne(const json& o, const char* key, int64_t fallback = -1) {
    // Stored values run from 0 for -1 to 255 for 254, which is why 255 itself is not accepted.
    out_.U8(static_cast<uint8_t>(WholeField(o, key, fallback, -1, 254) + 1));
  }
  // Elements of a list given in the manifest as an array.
  void ByteAt(const json& a, size_t i, const std::string& what) {
    out_.U8(static_cast<uint8_t>(Whole(Element(a, i, what), what, 0, 255)));
  }
  void IntegerAt(const json& a, size_t i, const std::string& what) {
    out_.I16(static_cast<int16_t>(Whole(Element(a, i, what), what, INT16_MIN, INT16_MAX)));
  }
  void LongAt(const json& a, size_t i, const std::string& what) {
    out_.I32(static_cast<int32_t>(Whole(Element(a, i, what), what, INT32_MIN, INT32_MAX)));
  }
  void RawByte(uint8_t v) { out_.U8(v); }
  void RawInteger(int16_t v) { out_.I16(v); }
  void RawLong(int32_t v) { out_.I32(v); }
  void RawDouble(double v) { out_.F64(v); }
  void RawSingle(float v) { out_.F32(v); }
  void RawBytes(const std::vector<uint8_t>& bytes) { out_.Bytes(bytes); }

  // A list's Byte count: the format holds at most 255 elements.
  void Count(const json& list, const char* what) {
    // The caller must write exactly list.size() records next, since a reader has only this count
    // to go by. An empty list is a single zero byte.
    if (!list.is_array()) throw std::invalid_argument(std::string(what) + " must be a list");
    if (list.size() > 255) throw std::out_of_range(std::string(what) + ": at most 255 entries");
    out_.U8(static_cast<uint8_t>(list.size()));
  }

  // Byte n; n Integer codes.
  void PlainCodeText(const std::string& text) {
    ByteLength(text);
    for (char c : text) out_.I16(Code(c));
  }
  // Byte n; per character a Byte key Int(random x 100) and the Integer code + key.
  void ByteKeyedText(const std::string& text) {
    ByteLength(text);
    for (char c : text) {
      // With a draw of 0.5 the key is 50, and 'A' (65) is stored as 50 and 115. The sum can reach
      // 255 + 99 = 354, too much for a Byte.
      const int key = Key(100);
      out_.U8(static_cast<uint8_t>(key));
      out_.I16(static_cast<int16_t>(Code(c) + key));
    }
  }
  // As above with the Integer code - key.
  void NegByteKeyedText(const std::string& text) {
    ByteLength(text);
    for (char c : text) {
      // With a draw of 0.5, 'A' is stored as 50 and 15. Larger keys make the second number
      // negative: 65 - 99 = -34.
      const int key = Key(100);
      out_.U8(static_cast<uint8_t>(key));
      out_.I16(static_cast<int16_t>(Code(c) - key));
    }
  }
  // Integer n; per character an Integer key Int(random x 2000) - 1000 and the Integer code - key.
  void WideKeyedText(const std::string& text) {
    IntegerLength(text);
    for (char c : text) {
      // Keys run from -1000 to 999. A draw of 0.25 gives 500 - 1000 = -500, and 'A' is then stored
      // as 65 + 500 = 565.
      const int key = Key(2000) - 1000;
      out_.I16(static_cast<int16_t>(key));
      out_.I16(static_cast<int16_t>(Code(c) - key));
    }
  }
  // Integer n; the n characters.
  void CountedString(const std::string& text) {
    // The characters go out unmasked, so this text uses up no draws.
    IntegerLength(text);
    out_.Text(text);
  }

  std::vector<uint8_t> Take() { return out_.Data(); }

 private:
  // Going through unsigned char keeps codes above 127 positive where char is signed.
  static int Code(char c) { return static_cast<unsigned char>(c); }
  // A draw in [0, 1) gives 0 to scale - 1. Each call uses up one draw, so it must be made once per
  // character.
  int Key(int scale) { return static_cast<int>(std::floor(static_cast<double>(draw_()) * scale)); }
  void ByteLength(const std::string& text) {
    // Tested before the length is written, because a longer text would wrap its one-byte count.
    if (text.size() > 255) throw std::length_error("a text longer than 255 characters: " + text);
    out_.U8(static_cast<uint8_t>(text.size()));
  }
  void IntegerLength(const std::string& text) {
    if (text.size() > 32767) throw std::length_error("a text longer than 32767 characters");
    out_.I16(static_cast<int16_t>(text.size()));
  }

  const UniformDraw& draw_;
  BinaryWriter out_;
};

// A missing key gives an empty array, so callers can go straight to their padding or write a zero
// count. A key that is present comes back as it stands, even if it is no array.
json ListField(const json& o, const char* key) { return o.value(key, json::array()); }

// One field of a record: how it is stored, its manifest key, and what a missing key stands for.
enum class Width { Byte, BytePlusOne, Integer, Long, Single };
struct Field {
  Width width;
  const char* key;
  // Whole numbers only; a Single's default is converted when it is written.
  int64_t fallback = 0;
};

// The fields of a record, in the file's order.
void Fields(SaveOut& out, const json& o, std::initializer_list<Field> fields) {
  // The order of the list is the byte layout: swapping two entries moves their bytes even though
  // the manifest keys stay the same.
  for (const Field& f : fields) {
    switch (f.width) {
      case Width::Byte:
        out.Byte(o, f.key, f.fallback);
        break;
      case Width::BytePlusOne:
        out.BytePlusOne(o, f.key, f.fallback);
        break;
      case Width::Integer:
        out.Integer(o, f.key, f.fallback);
        break;
      case Width::Long:
        out.Long(o, f.key, f.fallback);
        break;
      case Width::Single:
        out.Single(o, f.key, static_cast<float>(f.fallback));
        break;
    }
  }
}

// A [duration, start ago] pair; a missing pair is a timer that is not running.
void TimerPair(SaveOut& out, const json& pair, const std::string& what, int32_t noDuration = -1) {
  // Both branches write two Longs, so a missing timer takes the same 8 bytes as a given one and
  // later fields keep their place.
  if (pair.is_null()) {
    out.RawLong(noDuration);
    out.RawLong(0);
    return;
  }
  out.LongAt(pair, 0, what);
  out.LongAt(pair, 1, what);
}

// The date-time values of "YYYY-MM-DD HH:MM:SS": whole days since 30 December 1899, and the time
// of day as a fraction of a day.
void SavedAt(SaveOut& out, const json& source) {
  // Without "saved_at" the two numbers are written as given, in the same order as below: time
  // first, then date.
  if (!source.contains("saved_at")) {
    out.RawDouble(source.value("save_time", 0.0));
    out.RawDouble(source.value("save_date", 0.0));
    return;
  }
  const std::string text = source.at("saved_at").get<std::string>();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) {
    throw std::invalid_argument("saved_at must read YYYY-MM-DD HH:MM:SS: " + text);
  }
  using namespace std::chrono;
  // The type is spelled std::chrono::day because the variable `day` already hides the short name
  // inside its own initializer.
  const year_month_day day{year{y}, month{static_cast<unsigned>(mo)},
                           std::chrono::day{static_cast<unsigned>(d)}};
  // This must come before the conversion to sys_days, which would quietly turn 30 February into a
  // day in March.
  if (!day.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
    throw std::invalid_argument("saved_at is no moment of a calendar: " + text);
  }
  // Counting from this day makes 1 January 1900 day 2.
  const sys_days zero = year{1899} / December / 30;
  // 18:00:00 is 64800 / 86400 = 0.75. The largest time, 23:59:59, stays just below 1.
  out.RawDouble((h * 3600.0 + mi * 60.0 + s) / 86400.0);
  out.RawDouble(static_cast<double>((sys_days{day} - zero).count()));
}

// Writes one complete party slot whatever the manifest leaves out: absent fields take their
// defaults and short lists are padded. Party relies on this when it passes an empty object for a
// missing member.
void Member(SaveOut& out, const json& m) {
  out.NegByteKeyedText(TextField(m, "name"));
  // The upper bound of 254 keeps 255 free for the empty slot. Other faces are stored unshifted,
  // unlike a BytePlusOne field: face 3 stays 3.
  const int64_t face = WholeField(m, "face", -1, -1, 254);
  out.RawByte(static_cast<uint8_t>(face == -1 ? 255 : face));  // an empty slot's -1 as 255
  using enum Width;
  // These defaults also decide what an empty slot holds: level 1, poison timers at -1, no readied
  // spell (stored as 0) and zero elsewhere.
  Fields(out, m,
         {{Byte, "race"},
          {Long, "base_speed"},
          {Long, "action_delay"},
          {Byte, "strength"},
          {Byte, "dexterity"},
          {Byte, "wisdom"},
          {Byte, "combat"},
          {Byte, "magic"},
          {Byte, "thievery"},
          {Single, "attack_rating"},
          {Single, "armour_class"},
          {Single, "health"},
          {Single, "max_health"},
          {Single, "mana"},
          {Single, "max_mana"},
          {Integer, "resist_life"},
          {Integer, "resist_death"},
          {Integer, "resist_chaos"},
          {Integer, "resist_nature"},
          {Integer, "resist_pierce"},
          {Integer, "resist_slash"},
          {Integer, "resist_blunt"},
          {Long, "experience"},
          {Long, "next_level_experience"},
          {Byte, "level", 1},
          {Byte, "skill_points"},
          {Long, "health_regen_ago"},
          {Long, "mana_regen_ago"},
          {Single, "poison_strength"},
          {Long, "poison_duration", -1},
          {Long, "poison_start_ago", -1},
          {Long, "poison_last_tick_ago", -1},
          {Long, "last_action_ago"},
          {Long, "damage_taken_ago"},
          {Long, "damage_dealt_ago"},
          {Single, "damage_taken"},
          {Single, "damage_dealt"},
          {BytePlusOne, "readied_spell", -1},
          {Integer, "readied_spell_cost"}});
  // A missing key becomes a null value, which TimerPair writes as a timer that is not running.
  for (const char* key : {"haste", "slow", "drunk", "bless"}) TimerPair(out, m.value(key, json()), key);
  out.Integer(m, "extra_action_delay");
  const json effects = ListField(m, "item_effects");
  // Five pairs are written whatever the list's length: with two given, three idle timers follow,
  // and entries past the fifth are dropped.
  for (size_t i = 0; i < 5; ++i) TimerPair(out, i < effects.size() ? effects[i] : json(), "item effect");
  const json enchantments = ListField(m, "enchantments");
  for (size_t i = 0; i < 4; ++i) {
    // The filler has the shape of a real enchantment, a Long, three Integers and a Long, 14 bytes
    // in all. Both branches must change together.
    if (i >= enchantments.size()) {
      out.RawLong(-1);
      for (int k = 0; k < 3; ++k) out.RawInteger(0);
      out.RawLong(0);
      continue;
    }
    const json& e = enchantments[i];
    out.LongAt(e, 0, "enchantment time");
    for (size_t k = 1; k <= 3; ++k) out.IntegerAt(e, k, "enchantment");
    out.LongAt(e, 4, "enchantment start");
  }
  const json protections = ListField(m, "protections");
  for (size_t i = 0; i < 5; ++i) {
    // Same scheme as the enchantments with a single Integer in the middle, so 10 bytes per entry.
    if (i >= protections.size()) {
      out.RawLong(-1);
      out.RawInteger(0);
      out.RawLong(0);
      continue;
    }
    const json& p = protections[i];
    out.LongAt(p, 0, "protection time");
    out.IntegerAt(p, 1, "protection amount");
    out.LongAt(p, 2, "protection start");
  }
  out.Integer(m, "backpack_scroll");
  // The count comes from its own manifest key and is not derived from "status_effects", so a
  // manifest has to keep the two in step.
  out.Integer(m, "status_effect_count");
  const json codes = ListField(m, "status_effects");
  // No count precedes these codes in the stream as part of the list; the twelve places are fixed
  // and unused ones hold -1.
  for (size_t i = 0; i < 12; ++i) {
    if (i < codes.size()) {
      out.IntegerAt(codes, i, "status effect");
    } else {
      out.RawInteger(-1);
    }
  }
  for (const char* key : {"armour", "boots", "helm", "necklace", "ring1", "ring2", "shield", "weapon"})
    out.Integer(m, key, -1);
  const json backpack = ListField(m, "backpack");
  // Too many items are an error here, whereas surplus effects, enchantments and protections are
  // dropped.
  if (backpack.size() > 15) throw std::out_of_range("a backpack holds 15 items");
  for (size_t i = 0; i < 15; ++i) {
    if (i < backpack.size()) {
      out.IntegerAt(backpack, i, "backpack item");
    } else {
      out.RawInteger(-1);
    }
  }
}

// A monster's record varies in length: the fixed fields come first, then the loot with its own
// count, which may be 0.
void Monster(SaveOut& out, const json& m) {
  using enum Width;
  Fields(out, m,
         {{Integer, "cell"},
          {Byte, "facing"},
          {Byte, "view_facing"},
          {Integer, "mirrored"},
          {Integer, "picture"},
          {Long, "attack_ago", -1},
          {Long, "idle_ago"},
          {Integer, "idle_offset_x"},
          {Integer, "idle_offset_y"},
          {Integer, "idle_interval"},
          {Long, "hurt_flash_ago"},
          {Long, "hurt_ago"},
          {Integer, "splash_offset_x"},
          {Integer, "splash_offset_y"},
          {Single, "splash_angle"},
          {Single, "splash_scale"},
          {Byte, "type"},
          {Single, "health"},
          {Single, "max_health"},
          {Integer, "ammo"},
          {Long, "regen_tick"},
          {Long, "action_ago"},
          {BytePlusOne, "came_from", -1},
          {BytePlusOne, "wanted_direction", -1},
          {Integer, "hunting"},
          {Integer, "activated"},
          {Integer, "spellbound"},
          {Integer, "just_attacked"},
          {Long, "frightened_time", -1},
          {Long, "frightened_ago"},
          {Integer, "lost_attacks"},
          {Long, "paralysis_time", -1},
          {Long, "paralysis_ago"}});
  const json loot = ListField(m, "loot");
  out.Count(loot, "loot");
  for (size_t i = 0; i < loot.size(); ++i) out.IntegerAt(loot, i, "loot item");
}

// A projectile has no lists or texts, so its record is always 41 bytes: 14 Integers, one Long, two
// Singles and one Byte.
void ProjectileRecord(SaveOut& out, const json& p) {
  using enum Width;
  Fields(out, p,
         {{Integer, "owner"},
          {Integer, "item"},
          {Integer, "reserved"},
          {Single, "scale"},
          {Integer, "screen_x"},
          {Integer, "screen_y"},
          {Integer, "cell"},
          {Long, "last_step_ago"},
          {Integer, "offset_x"},
          {Integer, "offset_y"},
          {Byte, "kind"},
          {Integer, "landing_cell"},
          {Integer, "direction"},
          {Integer, "crossing"},
          {Integer, "relative_direction"},
          {Integer, "sprite_row"},
          {Single, "power"},
          {Integer, "damage_type"}});
}

// A list of fixed records given as arrays of numbers: 'I' an Integer, 'L' a Long.
void NumberRecords(SaveOut& out, const json& list, const char* what, const std::string& widths) {
  out.Count(list, what);
  for (const json& record : list) {
    // `widths` has one letter per number, so "ILLI" asks for four numbers and writes 2 + 4 + 4 + 2
    // = 12 bytes. The exact match also refuses a surplus number, which Element would let pass.
    if (record.size() != widths.size())
      throw std::invalid_argument(std::string(what) + ": a record of the wrong length");
    for (size_t i = 0; i < widths.size(); ++i) {
      if (widths[i] == 'L') {
        out.LongAt(record, i, what);
      } else {
        out.IntegerAt(record, i, what);
      }
    }
  }
}

// The first key found wins: "level_state", then "shop_state", then "bytes". With none of them the
// file is embedded empty, with length 0.
std::vector<uint8_t> EmbeddedBytes(const json& file) {
  if (file.contains("level_state")) return BuildLevelStateFile(file.at("level_state"));
  if (file.contains("shop_state")) return BuildShopStateFile(file.at("shop_state"));
  std::vector<uint8_t> bytes;
  for (const json& b : ListField(file, "bytes"))
    bytes.push_back(static_cast<uint8_t>(Whole(b, "a byte", 0, 255)));
  return bytes;
}

// Integer upper bound (-1 for none), then per file its name, its length and its bytes.
void EmbeddedFiles(SaveOut& out, const json& files) {
  if (files.size() > 32767) throw std::out_of_range("too many embedded files");
  // Three files are stored as 2 and none as -1. The size is made an int first, because subtracting
  // 1 from an unsigned zero would wrap.
  out.RawInteger(static_cast<int16_t>(static_cast<int>(files.size()) - 1));
  for (const json& file : files) {
    out.WideKeyedText(TextField(file, "name"));
    // The content is built in full before anything of it is written, since its length has to stand
    // in front of it.
    const std::vector<uint8_t> bytes = EmbeddedBytes(file);
    out.RawLong(static_cast<int32_t>(bytes.size()));
    out.RawBytes(bytes);
  }
}

// The party's fields are read from the top level of the manifest, the same object that LevelLists
// and Story read, not from an object of their own.
void Party(SaveOut& out, const json& s) {
  using enum Width;
  Fields(out, s,
         {{Integer, "party_x"},
          {Integer, "party_y"},
          {Byte, "facing"},
          {Byte, "right_direction", 1},
          {Byte, "left_direction", 3}});
  // The default applies only when the key is missing altogether; a list with fewer than four
  // numbers throws.
  const json quadrants = s.value("quadrants", json{0, 1, 2, 3});
  for (size_t i = 0; i < 4; ++i) out.IntegerAt(quadrants, i, "quadrants");
  out.Integer(s, "cell");
  const json members = ListField(s, "members");
  if (members.size() > 4) throw std::out_of_range("a party has four members");
  // Four slots are always written. There is no member count in the file, so leaving one out would
  // shift all that follows.
  for (size_t i = 0; i < 4; ++i) Member(out, i < members.size() ? members[i] : json::object());
  Fields(out, s,
         {{Integer, "hand_holds_item"}, {Integer, "hand_item"}, {Long, "gold"}, {Byte, "active_member"}});
  const json spells = ListField(s, "spells");
  if (spells.size() > 24) throw std::out_of_range("there are 24 spells");
  // Each spell takes 3 bytes, an Integer and a Byte, so the table is always 72 bytes. Spells past
  // the end of the list are written as not known at level 0.
  for (size_t i = 0; i < 24; ++i) {
    if (i < spells.size()) {
      out.IntegerAt(spells[i], 0, "spell known");
      out.ByteAt(spells[i], 1, "spell level");
    } else {
      out.RawInteger(0);
      out.RawByte(0);
    }
  }
  for (const char* key : {"invisibility", "map_reveal", "monster_sense", "light_effect"})
    TimerPair(out, s.value(key, json()), key);
  for (const char* key : {"awareness_item", "see_invisible", "reflect_missiles"}) out.Integer(s, key);
  const json tint = s.value("light_tint", json{1.0, 1.0, 1.0});
  // A tint needs all three numbers once it is given; a shorter list throws instead of being filled
  // with 1.
  for (size_t i = 0; i < 3; ++i) out.RawSingle(Element(tint, i, "light_tint").get<float>());
  out.ByteKeyedText(TextField(s, "level"));
}

// Each list here starts with its own Byte count, so an empty one costs a single byte. The two
// Longs between the spawn points and the projectiles belong to no list.
void LevelLists(SaveOut& out, const json& s) {
  const json monsters = ListField(s, "monsters");
  out.Count(monsters, "monsters");
  for (const json& m : monsters) Monster(out, m);
  NumberRecords(out, ListField(s, "spawn_points"), "spawn_points", "II");
  out.Long(s, "monster_interval");
  out.Long(s, "in_level_for");
  const json projectiles = ListField(s, "projectiles");
  out.Count(projectiles, "projectiles");
  for (const json& p : projectiles) ProjectileRecord(out, p);
  NumberRecords(out, ListField(s, "animations"), "animations", "IIILIII");
  NumberRecords(out, ListField(s, "door_closes"), "door_closes", "IIIIIII");
  NumberRecords(out, ListField(s, "timed_events"), "timed_events", "ILLI");
}

void FallenItems(SaveOut& out, const json& items) {
  if (items.size() > 32767) throw std::out_of_range("too many fallen items");
  // Stored as the highest index, like the embedded files and unlike the Byte counts in LevelLists:
  // no items give -1.
  out.RawInteger(static_cast<int16_t>(static_cast<int>(items.size()) - 1));
  for (const json& f : items) {
    for (size_t i = 0; i < 3; ++i) out.IntegerAt(f, i, "fallen item");
    // The text is converted before CountedString measures it, so the stored length is that of the
    // converted text.
    out.CountedString(GameText(Element(f, 3, "fallen item").get<std::string>()));
  }
}

void Story(SaveOut& out, const json& s) {
  out.Integer(s, "reserved");
  // The manifest names only the flags it sets, but the file holds all 256. Starting from zeros,
  // {"3": 1} gives 512 bytes in which only flag 3 is not zero.
  int16_t flags[256] = {};
  const json given = s.value("story_flags", json::object());
  for (const auto& [index, value] : given.items()) {
    // JSON object keys are strings, so "12" is parsed into a number first. The range test also
    // guards the array index below: "300" throws before it is used.
    const int64_t i = Whole(json::parse(index), "a story flag's number", 0, 255);
    flags[i] = static_cast<int16_t>(Whole(value, "story flag " + index, INT16_MIN, INT16_MAX));
  }
  for (int16_t flag : flags) out.RawInteger(flag);
  const json diary = ListField(s, "diary");
  out.Count(diary, "diary");
  for (const json& line : diary) out.CountedString(GameText(line.get<std::string>()));
  out.Integer(s, "diary_new_entry");
}

// Whole numbers up to 2^24 - 1 fit a float exactly and the factor is 2^-24, so nothing is rounded:
// 8388608 gives 0.5, and the largest number stays below 1, as Key needs.
float FixedSequenceDraw(KeySource& keys) {
  return static_cast<float>(keys.Next(0, 16777215)) * (1.0f / 16777216.0f);
}

}  // namespace

// The draw is used in this order: header, member names, level name, names of the level states,
// names of the shop stocks. The title and the other texts written here are unmasked and use none.
std::vector<uint8_t> BuildSaveFile(const json& source, const UniformDraw& draw) {
  SaveOut out(draw);
  out.PlainCodeText(TextField(source, "title"));
  SavedAt(out, source);
  // The manifest may override the version and the header, and neither is compared with the
  // constants, so a file with other values can be built.
  out.Byte(source, "version", kVersion);
  out.ByteKeyedText(TextField(source, "header", kHeader));
  Party(out, source);
  EmbeddedFiles(out, ListField(source, "level_states"));
  LevelLists(out, source);
  FallenItems(out, ListField(source, "fallen_items"));
  EmbeddedFiles(out, ListField(source, "shop_stocks"));
  Story(out, source);
  return out.Take();
}

std::vector<uint8_t> BuildSaveFile(const json& source) {
  KeySource keys;
  // The lambda is wrapped in a temporary UniformDraw that lives until the call returns, long
  // enough for the reference in SaveOut. Capturing `keys` by reference lets every draw advance the
  // one sequence.
  return BuildSaveFile(source, [&keys] { return FixedSequenceDraw(keys); });
}

}  // namespace datakit
