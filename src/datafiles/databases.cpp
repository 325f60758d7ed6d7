// Readers of the item, monster and spell databases.
#include "datafiles/databases.h"

#include "core/file_size_caps.h"
#include "core/upper_list.h"
#include "datafiles/damaged_file.h"
#include "datafiles/keyed_text.h"
#include "datafiles/read_checks.h"
#include "world/world.h"

namespace {

// Turns the three database files into the tables under g.data. Each loader opens its file inside
// UnderDamagedFileRule and hands the reader to a parser, which checks the stored file name and
// header and then takes the records strictly in file order. A table is assigned only once its
// parser has returned, so a fault ends the program with no half-read table in place. Items must be
// loaded before monsters, because the monster parser checks carried item numbers against the size
// of g.data.Items.
constexpr const char* kItemHeader = "Item Database for Velmorath -- J.O.V stuff";
constexpr const char* kMonsterHeader = "Monster Database for Velmorath -- J.O.V stuff";
constexpr const char* kSpellHeader = "Spell Database for Velmorath -- J.O.V stuff";

// The statements follow the record's byte layout. Swapping two of them, or dropping a read whose
// value is not needed, shifts every field after it.
ItemType ReadItem(BinaryReader& in) {
  ItemType item;
  item.Name = ReadKeyedText(in, KeyedForm::Byte);
  ReadKeyedText(in, KeyedForm::Byte);  // a second text the game never uses
  item.Class = in.U8();
  item.Price = in.I16();
  item.Width = in.I16();
  item.Height = in.I16();
  item.ViewSpriteX = in.I16();
  item.ViewSpriteY = in.I16();
  // Sheets count from 1, so a stored 0 or 9 is refused here.
  item.Sheet = BinaryReader::Checked<int16_t>(in.U8(), 1, 8);
  item.SheetX = in.U8();
  item.SheetY = in.U8();
  for (int16_t& p : item.Param) p = in.I16();
  return item;
}

// A flag of the monster record; the fields behind it are present only when it holds -1.
bool ReadOptionFlag(BinaryReader& in, int16_t& flag) {
  // The raw value is kept in the record even when it is not -1; a stored 1, for instance, counts
  // as off here.
  flag = in.I16();
  return flag == -1;
}

// The record's length depends on its flags. Poisons takes 2 bytes when off and 8 when it is -1
// (flag, 16-bit chance, 32-bit strength), so reading the extra fields unconditionally would
// misplace the rest. Fields passed over keep the values a new MonsterType has.
void ReadMonsterOptions(BinaryReader& in, MonsterType& m) {
  if (ReadOptionFlag(in, m.Poisons)) {
    m.PoisonChance = in.I16();
    m.PoisonStrength = in.F32();
  }
  // These flags have no fields behind them, so they are read whatever they hold. The order of the
  // list is the order in the file.
  for (int16_t* f : {&m.SeesInvisible, &m.ParalysisImmune, &m.EnchantmentImmune, &m.ImmuneToSpell17,
                     &m.ImmuneToSpell11, &m.CanBeDazzled, &m.EffectImmune}) {
    *f = in.I16();
  }
  if (ReadOptionFlag(in, m.CastsSpells)) {
    m.SpellKind = in.I16();
    m.SpellPower = in.I16();
  }
  if (ReadOptionFlag(in, m.RangedAttack)) {
    m.RangedItem = in.I16();
    m.Ammunition = in.I16();
  }
  if (ReadOptionFlag(in, m.Disarms)) m.DisarmMode = in.I16();
  if (ReadOptionFlag(in, m.SensesByDistance)) m.SenseDistance = in.I16();
  if (ReadOptionFlag(in, m.Regenerates)) m.RegenerationAmount = in.F32();
}

MonsterType ReadMonster(BinaryReader& in, size_t itemCount) {
  MonsterType m;
  m.Name = ReadKeyedText(in, KeyedForm::Word);
  m.SoundName = ReadOptionalName(in, KeyedForm::Word);
  m.PictureName = ReadOptionalName(in, KeyedForm::Word);
  // Each pointer takes the next 16-bit value, so a new field belongs at its place in the file and
  // not at the end of the list.
  for (int16_t* f :
       {&m.FrameWidth, &m.FrameHeight, &m.DrawOffsetY, &m.CreatureClass, &m.StartsActive, &m.CrossesPits,
        &m.EvadesMissiles, &m.Ghost, &m.DestroysArmour, &m.Frightenable, &m.Slows}) {
    *f = in.I16();
  }
  ReadMonsterOptions(in, m);
  for (int16_t* f : {&m.DamageMin, &m.DamageMax, &m.DamageKind}) *f = in.I16();
  m.ArmourClass = in.F32();
  m.AttackRating = in.F32();
  for (int16_t* f :
       {&m.ResistPierce, &m.ResistSlash, &m.ResistBlunt, &m.ResistDeath, &m.ResistChaos, &m.ResistNature,
        &m.ResistLife, &m.HealthMin, &m.HealthMax, &m.TargetRule, &m.ForgetDistance}) {
    *f = in.I16();
  }
  m.Experience = in.I32();
  // The file stores the last index and not the count: a stored 4 means five carried items.
  ResizeUpperList(m.CarriedItems, m.CarriedItemsUpper, static_cast<size_t>(CheckedUpper(in.I16()) + 1));
  for (int16_t& item : m.CarriedItems) item = CheckedItem(in.I16(), itemCount);
  for (int16_t* f : {&m.HasHitSound, &m.HasMissSound, &m.HasHurtSound, &m.RandomSoundCount}) *f = in.I16();
  return m;
}

}  // namespace

std::vector<ItemType> ReadItemDatabase(BinaryReader& in) {
  ExpectText(in, KeyedForm::Byte, "items.dat");
  ExpectText(in, KeyedForm::Byte, kItemHeader);
  // As with carried items, the stored number is the last index, hence the + 1.
  std::vector<ItemType> items(static_cast<size_t>(CheckedUpper(in.I16()) + 1));
  for (ItemType& item : items) item = ReadItem(in);
  return items;
}

std::vector<MonsterType> ReadMonsterDatabase(BinaryReader& in, size_t itemCount) {
  ExpectText(in, KeyedForm::Word, "monsters.dat");
  ExpectText(in, KeyedForm::Word, kMonsterHeader);
  std::vector<MonsterType> types(static_cast<size_t>(CheckedUpper(in.I16()) + 1));
  for (MonsterType& type : types) type = ReadMonster(in, itemCount);
  return types;
}

std::array<SpellRecord, kSpellCount> ReadSpellDatabase(BinaryReader& in) {
  ExpectText(in, KeyedForm::Word, "spells.dat");
  ExpectText(in, KeyedForm::Word, kSpellHeader);
  // The file holds no count for spells. Exactly kSpellCount records are read, so a change of that
  // constant needs a matching file.
  std::array<SpellRecord, kSpellCount> spells{};
  for (SpellRecord& spell : spells) {
    spell.ManaCost = in.I16();
    spell.Difficulty = in.I16();
    // Any non-zero value becomes -1, so a stored 1 and a stored -1 give the same flag.
    spell.TargetsFront = in.I16() != 0 ? -1 : 0;
  }
  return spells;
}

void LoadItemDatabase() {
  constexpr std::string_view kFile = "\\data\\xdat\\items.dat";
  // Opening happens inside the rule too, so a missing file ends the program the same way as a
  // damaged one.
  UnderDamagedFileRule(kFile, [kFile] {
    BinaryReader in = OpenDataFile(kFile, kDatabaseCap);
    g.data.Items = ReadItemDatabase(in);
  });
}

void LoadMonsterDatabase() {
  constexpr std::string_view kFile = "\\data\\xdat\\monsters.dat";
  UnderDamagedFileRule(kFile, [kFile] {
    BinaryReader in = OpenDataFile(kFile, kDatabaseCap);
    // With an empty item table no carried item number could be valid, hence the need for
    // LoadItemDatabase first.
    AssignUpperList(g.data.MonsterTypes, g.data.MonsterTypesUpper,
                    ReadMonsterDatabase(in, g.data.Items.size()));
  });
}

void LoadSpellDatabase() {
  constexpr std::string_view kFile = "\\data\\xdat\\spells.dat";
  UnderDamagedFileRule(kFile, [kFile] {
    BinaryReader in = OpenDataFile(kFile, kDatabaseCap);
    g.data.Spells = ReadSpellDatabase(in);
  });
}
