// The saved-game file, written and read by one list of fields per block.
#include "saves/save_file.h"

#include <utility>

#include "core/byte_text.h"
#include "core/numeric.h"
#include "core/upper_list.h"
#include "saves/save_text_forms.h"
#include "saves/save_value_checks.h"

namespace {

// Which stored times are made relative: each field keeps its own rule.
enum class TimeRule { WhenPositive, WhenNotNegative, Always };

// A value outside the rule is a marker, such as 0 or -1 for a time that is not set, and has to
// pass through the file unchanged instead of being turned into a span.
bool Applies(TimeRule rule, int64_t v) {
  switch (rule) {
    case TimeRule::WhenPositive:
      return v > 0;
    case TimeRule::WhenNotNegative:
      return v >= 0;
    case TimeRule::Always:
      return true;
  }
  return true;
}

// Each form picks one pair of text functions, a Write in SaveWriter and the matching Read in
// SaveReader. A new form needs a case in both.
enum class TextForm { Plain, ByteKeyed, NegByteKeyed, WideKeyed, Counted };

// SaveWriter and SaveReader offer the same method names, so that each block template below
// describes the layout once and serves both directions. The order of calls in a template is the
// order of bytes in the file: moving, adding or dropping one changes the format for reading and
// writing alike. The writer takes its fields as const, the reader fills them.
class SaveWriter {
 public:
  // The clock is held by reference and must outlive the writer.
  explicit SaveWriter(const SaveClock& clock) : clock_(clock) {}
  static constexpr bool kReading = false;

  // The rules never hold a statistic, skill or level to a byte: one past its field is stored held to
  // the field's nearest end (255 above, 0 below), so every state of play can be saved, and it loads
  // back held.
  void Byte(const int16_t& v) { out_.U8(RoundHalfEvenClamped<uint8_t>(v)); }
  // For fields where -1 means none: -1 is stored as 0 and 7 as 8. Widening before the addition
  // keeps 32767 from overflowing 16 bits.
  void BytePlusOne(const int16_t& v) { out_.U8(RoundHalfEvenClamped<uint8_t>(int32_t{v} + 1)); }
  void Kind(const uint8_t& v) { out_.U8(v); }
  // A removed member's face -1 has no Byte form of its own: it is stored as 255.
  void Face(const int16_t& v) { out_.U8(v == -1 ? 255 : RoundHalfEven<uint8_t>(v)); }
  void Integer(const int16_t& v) { out_.I16(v); }
  void Long(const int32_t& v) { out_.I32(v); }
  void Single(const float& v) { out_.F32(v); }
  void Double(const double& v) { out_.F64(v); }
  // With Now 10000, FrozenFor 500 and t 7000, the value stored is 2500, the time that had passed
  // in the game.
  void Time(const int32_t& t, TimeRule rule) {
    if (!Applies(rule, t)) return out_.I32(t);
    // Game time passed since t: the frozen span does not count. The tick count goes on from the
    // smallest Long after the largest, so the span is taken modulo 2^32, as tick comparisons take it.
    out_.I32(WrapTo<int32_t>(int64_t{clock_.Now} - t - clock_.FrozenFor));
  }
  void Text(const std::string& text, TextForm form) {
    switch (form) {
      case TextForm::Plain:
        return WritePlainCodeText(out_, text);
      case TextForm::ByteKeyed:
        return WriteByteKeyedText(out_, text);
      case TextForm::NegByteKeyed:
        return WriteNegByteKeyedText(out_, text);
      case TextForm::WideKeyed:
        return WriteWideKeyedText(out_, text);
      case TextForm::Counted:
        return WriteCountedString(out_, text);
    }
  }
  // A list stored with a Byte count.
  template <class T>
  size_t ByteCount(const std::vector<T>& list) {
    // One byte holds the count, so such a list can have at most 255 elements. The caller writes
    // the elements after it.
    out_.U8(RoundHalfEven<uint8_t>(static_cast<double>(list.size())));
    return list.size();
  }
  // A list stored with its Integer upper bound.
  template <class T>
  size_t UpperBound(const std::vector<T>& list) {
    // The size is made a double before 1 is taken off, so an empty list gives -1 where the
    // unsigned size would wrap round. Three elements are stored as 2.
    out_.I16(RoundHalfEven<int16_t>(static_cast<double>(list.size()) - 1));
    return list.size();
  }
  // The length goes first because the bytes have no end mark; SaveReader::FileBytes relies on it.
  void FileBytes(const std::vector<uint8_t>& bytes) {
    out_.I32(RoundHalfEven<int32_t>(static_cast<double>(bytes.size())));
    out_.Bytes(bytes);
  }
  std::vector<uint8_t> Take() { return out_.Data(); }

 private:
  const SaveClock& clock_;
  BinaryWriter out_;
};

// The mirror of SaveWriter: each method must take exactly the bytes its namesake puts out, or each
// later field is read from the wrong place. It works on the caller's BinaryReader by reference, so
// the caller sees how far reading has come.
class SaveReader {
 public:
  SaveReader(BinaryReader& in, int32_t now) : in_(in), now_(now) {}
  static constexpr bool kReading = true;

  // The stored byte is unsigned, so the field comes back as 0 to 255.
  void Byte(int16_t& v) { v = in_.U8(); }
  void BytePlusOne(int16_t& v) { v = static_cast<int16_t>(in_.U8() - 1); }
  void Kind(uint8_t& v) { v = in_.U8(); }
  // 255 stands for the face -1 of a removed member, and the other values for themselves.
  void Face(int16_t& v) {
    const uint8_t stored = in_.U8();
    v = stored == 255 ? int16_t{-1} : int16_t{stored};
  }
  void Integer(int16_t& v) { v = in_.I16(); }
  void Long(int32_t& v) { v = in_.I32(); }
  void Single(float& v) { v = in_.F32(); }
  void Double(double& v) { v = in_.F64(); }
  // A stored span of 2500 read when now_ is 4000 gives 1500, so as much time has passed for the
  // loaded game as had for the saved one.
  void Time(int32_t& t, TimeRule rule) {
    const int32_t stored = in_.I32();
    if (!Applies(rule, stored)) {
      t = stored;
      return;
    }
    // Given back on this run's tick count modulo 2^32, as it was taken: the count may have passed
    // the largest Long between the time and now.
    t = WrapTo<int32_t>(int64_t{now_} - stored);
  }
  void Text(std::string& text, TextForm form) {
    switch (form) {
      case TextForm::Plain:
        text = ReadPlainCodeText(in_);
        return;
      case TextForm::ByteKeyed:
        text = ReadByteKeyedText(in_);
        return;
      case TextForm::NegByteKeyed:
        text = ReadNegByteKeyedText(in_);
        return;
      case TextForm::WideKeyed:
        text = ReadWideKeyedText(in_);
        return;
      case TextForm::Counted:
        text = ReadCountedString(in_);
        return;
    }
  }
  template <class T>
  size_t ByteCount(std::vector<T>& list) {
    // The old contents are dropped and default elements made, so that the same loop that writes a
    // list can fill it element by element.
    list.assign(in_.U8(), T{});
    return list.size();
  }
  template <class T>
  size_t UpperBound(std::vector<T>& list) {
    // The range allows -1 for an empty list and keeps the count, at most 32767, within 16 bits as
    // well.
    const int16_t upper = BinaryReader::Checked<int16_t>(in_.I16(), -1, 32766);
    list.assign(static_cast<size_t>(upper + 1), T{});
    return list.size();
  }
  void FileBytes(std::vector<uint8_t>& bytes) {
    // Without the check a negative length would become an enormous size in the cast below.
    const int32_t length = BinaryReader::Checked<int32_t>(in_.I32(), 0, INT32_MAX);
    bytes = in_.Bytes(static_cast<size_t>(length));
  }
  // ReadFallenItems needs the reader itself, to copy its position and to set it back.
  BinaryReader& Raw() { return in_; }

 private:
  BinaryReader& in_;
  int32_t now_;
};

// A timer: its duration as it stands, then its start, made relative while it runs.
template <class IO, class T>
void Timer(IO& io, T& duration, T& start) {
  // The duration is a span already and means the same in each run; the start is a tick count and
  // does not. A start of 0 or less is kept as it is.
  io.Long(duration);
  io.Time(start, TimeRule::WhenPositive);
}

// Member blocks: the file's order, which is not the record's.
template <class IO, class M>
void MemberBlock(IO& io, M& m) {
  // M is deduced as const when writing and as plain when reading, which lets one body serve both;
  // the pointer lists below use auto* for the same reason. Their order counts as much as that of
  // the single lines.
  io.Text(m.Name, TextForm::NegByteKeyed);
  io.Face(m.Face);
  io.Byte(m.Race);
  io.Long(m.BaseSpeed);
  io.Long(m.ActionDelay);
  for (auto* v : {&m.Strength, &m.Dexterity, &m.Wisdom, &m.Combat, &m.Magic, &m.Thievery}) io.Byte(*v);
  for (auto* v : {&m.AttackRating, &m.ArmourClass, &m.Health, &m.MaxHealth, &m.Mana, &m.MaxMana})
    io.Single(*v);
  for (auto* v : {&m.ResistLife, &m.ResistDeath, &m.ResistChaos, &m.ResistNature, &m.ResistPierce,
                  &m.ResistSlash, &m.ResistBlunt})
    io.Integer(*v);
  io.Long(m.Experience);
  io.Long(m.NextLevelExperience);
  io.Byte(m.Level);
  io.Byte(m.SkillPoints);
  // For the fields with WhenPositive, 0 means no time and stays 0.
  io.Time(m.HealthRegenTick, TimeRule::WhenPositive);
  io.Time(m.ManaRegenTick, TimeRule::WhenPositive);
  io.Single(m.PoisonStrength);
  io.Long(m.PoisonTime);
  // For the two poison ticks 0 is a time like others and is made relative; just a negative value
  // is kept as a marker.
  io.Time(m.PoisonStart, TimeRule::WhenNotNegative);
  io.Time(m.PoisonLastTick, TimeRule::WhenNotNegative);
  io.Time(m.ActionStartTick, TimeRule::WhenPositive);
  io.Time(m.LastDamageTick, TimeRule::WhenPositive);
  io.Time(m.LastHitTick, TimeRule::WhenPositive);
  io.Single(m.LastDamage);
  io.Single(m.LastHitDamage);
  // ReadiedSpell can be -1, which the plain Byte form would hold to 0 and so turn into spell 0.
  io.BytePlusOne(m.ReadiedSpell);
  io.Integer(m.ReadiedSpellCost);
  Timer(io, m.HasteTime, m.HasteStart);
  Timer(io, m.SlowTime, m.SlowStart);
  Timer(io, m.DrunkTime, m.DrunkStart);
  Timer(io, m.BlessTime, m.BlessStart);
  io.Integer(m.ParalysisDelay);
  // The times and starts are separate arrays in the record but alternate in the file, effect by
  // effect.
  for (int i = 0; i < kItemEffects; ++i) Timer(io, m.ItemEffectTime[i], m.ItemEffectStart[i]);
  for (auto& e : m.WeaponEnchantments) {
    io.Long(e.Time);
    io.Integer(e.MinDamage);
    io.Integer(e.MaxDamage);
    io.Integer(e.Kind);
    io.Time(e.Start, TimeRule::WhenPositive);
  }
  for (auto& p : m.MagicProtections) {
    io.Long(p.Time);
    io.Integer(p.Amount);
    io.Time(p.Start, TimeRule::WhenPositive);
  }
  io.Integer(m.BackpackScroll);
  io.Integer(m.StatusEffectCount);
  for (auto& code : m.StatusEffects) io.Integer(code);
  for (auto* v : {&m.Armour, &m.Boots, &m.Helm, &m.Necklace, &m.Ring1, &m.Ring2, &m.Shield, &m.Weapon})
    io.Integer(*v);
  for (auto& item : m.Backpack) io.Integer(item);
}

template <class IO, class M>
void MonsterBlock(IO& io, M& m) {
  io.Integer(m.Cell);
  io.Byte(m.Facing);
  io.Byte(m.ViewFacing);
  io.Integer(m.Mirrored);
  // Stored to keep its place in the layout; RestoreLevelLists replaces it after loading.
  io.Integer(m.PictureHandle);
  io.Time(m.AttackTick, TimeRule::WhenNotNegative);
  // With Always no value is a marker: zero and negative ticks are converted too.
  io.Time(m.IdleTick, TimeRule::Always);
  io.Integer(m.IdleOffsetX);
  io.Integer(m.IdleOffsetY);
  io.Integer(m.IdleInterval);
  io.Time(m.HurtFlashTick, TimeRule::WhenPositive);
  io.Time(m.HurtTick, TimeRule::WhenPositive);
  io.Integer(m.SplashOffsetX);
  io.Integer(m.SplashOffsetY);
  io.Single(m.SplashAngle);
  io.Single(m.SplashScale);
  io.Byte(m.Type);
  io.Single(m.Health);
  io.Single(m.MaxHealth);
  io.Integer(m.Ammo);
  // Unlike the other ticks of the monster this one is stored as it stands, not as a span.
  // RestoreLevelLists pulls it back to the current tick when it lies ahead of it.
  io.Long(m.RegenTick);
  io.Time(m.ActionTick, TimeRule::Always);
  io.BytePlusOne(m.CameFrom);
  io.BytePlusOne(m.PendingDir);
  io.Integer(m.Aware);
  io.Integer(m.Active);
  io.Integer(m.Spellbound);
  io.Integer(m.JustAttacked);
  Timer(io, m.FrightenedTime, m.FrightenedStart);
  io.Integer(m.LostAttacks);
  Timer(io, m.ParalysisTime, m.ParalysisStart);
  // ByteCount sizes the vector when reading but knows nothing of LootUpper, so ResizeUpperList
  // brings the bound in line with the count. The step is compiled for the reader alone, since the
  // writer's monster is const.
  const size_t n = io.ByteCount(m.Loot);
  if constexpr (IO::kReading) ResizeUpperList(m.Loot, m.LootUpper, n);
  for (auto& item : m.Loot) io.Integer(item);
}

// The tick inside each record block is made relative as the other game times are: a tick of
// another run of the program means nothing, and a timer must keep the time it had left.
template <class IO, class P>
void ProjectileRecord(IO& io, P& p) {
  io.Integer(p.Owner);
  io.Integer(p.Item);
  io.Integer(p.Reserved);
  io.Single(p.Scale);
  io.Integer(p.ScreenX);
  io.Integer(p.ScreenY);
  io.Integer(p.Cell);
  io.Time(p.LastStep, TimeRule::WhenPositive);
  io.Integer(p.OffsetX);
  io.Integer(p.OffsetY);
  io.Kind(p.Kind);
  io.Integer(p.LandingCell);
  io.Integer(p.Direction);
  io.Integer(p.Crossing);
  io.Integer(p.RelativeDirection);
  io.Integer(p.SpriteRow);
  io.Single(p.Power);
  io.Integer(p.DamageType);
}

template <class IO, class A>
void AnimationRecord(IO& io, A& a) {
  io.Integer(a.Cell);
  io.Integer(a.Side);
  io.Integer(a.ObjectIndex);
  io.Time(a.LastStepTick, TimeRule::WhenPositive);
  io.Integer(a.Mode);
  io.Integer(a.Kind);
  io.Integer(a.Tag);
}

template <class IO, class D>
void DoorCloseRecord(IO& io, D& d) {
  // These are all cell, side and object numbers with no tick among them, so they go through
  // unchanged.
  for (auto* v :
       {&d.Doorway, &d.DoorCell, &d.DoorSide, &d.DoorObject, &d.TwinCell, &d.TwinSide, &d.TwinObject})
    io.Integer(*v);
}

template <class IO, class E>
void TimedEventRecord(IO& io, E& e) {
  io.Integer(e.EventId);
  // Delay is a length of time and stays as it is, while StartTick is converted: an event of 5000
  // ms that began 2000 ms before saving still has 3000 ms to go after loading.
  io.Long(e.Delay);
  io.Time(e.StartTick, TimeRule::WhenPositive);
  io.Integer(e.KeepOnLevelChange);
}

template <class IO, class F>
void FallenItemRecord(IO& io, F& f) {
  io.Integer(f.Item);
  io.Integer(f.TargetCell);
  io.Integer(f.Spot);
  // ReadFallenItems judges from this text whether the records are there at all.
  io.Text(f.TargetMap, TextForm::Counted);
}

// Used for the level states and again for the shop stocks. Each file is its name, its length and
// its bytes, so the contents are carried without being interpreted here.
template <class IO, class L>
void EmbeddedFiles(IO& io, L& files) {
  io.UpperBound(files);
  for (auto& file : files) {
    io.Text(file.Name, TextForm::WideKeyed);
    io.FileBytes(file.Bytes);
  }
}

// When reading, the count creates the elements before the loop runs, so each is called on elements
// that exist in both directions. It takes its element as auto&, because that is const when
// writing.
template <class IO, class L, class Each>
void ByteCountedList(IO& io, L& list, Each each) {
  io.ByteCount(list);
  for (auto& element : list) each(io, element);
}

// Fields 6 to 25: the party, its spells and effects, and the level's name.
template <class IO, class S>
void PartyFields(IO& io, S& s) {
  io.Integer(s.PartyPosX);
  io.Integer(s.PartyPosY);
  io.Byte(s.PartyFacing);
  io.Byte(s.PartyRightDirection);
  io.Byte(s.PartyLeftDirection);
  for (auto& q : s.QuadrantMap) io.Integer(q);
  io.Integer(s.PartyCell);
  // The number of members is not stored: the loop runs over the whole Party array, as the ones for
  // the quadrants and spells do over theirs.
  for (auto& m : s.Party) MemberBlock(io, m);
  io.Integer(s.HandHoldsItem);
  io.Integer(s.HandItem);
  io.Long(s.PartyGold);
  io.Byte(s.ActiveMember);
  for (int i = 0; i < kSpellCount; ++i) {
    io.Integer(s.SpellKnown[i]);
    io.Byte(s.SpellLevel[i]);
  }
  auto& e = s.Effects;
  Timer(io, e.PartyInvisibleTime, e.PartyInvisibleStart);
  Timer(io, e.MapRevealTime, e.MapRevealStart);
  Timer(io, e.MonsterSenseTime, e.MonsterSenseStart);
  Timer(io, e.LightEffectTime, e.LightEffectStart);
  for (auto* v : {&e.AwarenessItemFlag, &e.SeeInvisible, &e.ReflectMissiles}) io.Integer(*v);
  for (auto* v : {&s.LightTintRed, &s.LightTintGreen, &s.LightTintBlue}) io.Single(*v);
  io.Text(s.LevelName, TextForm::ByteKeyed);
}

// Fields 27 to 40: the live lists of the level in play.
template <class IO, class S>
void LevelLists(IO& io, S& s) {
  ByteCountedList(io, s.Monsters, [](IO& o, auto& m) { MonsterBlock(o, m); });
  ByteCountedList(io, s.SpawnPoints, [](IO& o, auto& p) {
    o.Integer(p.MonsterType);
    o.Integer(p.Cell);
  });
  // The interval is a length of time and is stored as it is, but the entry tick next to it is a
  // point in time and has to be converted.
  io.Long(s.MapMonsterInterval);
  io.Time(s.LevelEntryTick, TimeRule::Always);
  ByteCountedList(io, s.Projectiles, [](IO& o, auto& p) { ProjectileRecord(o, p); });
  ByteCountedList(io, s.Animations, [](IO& o, auto& a) { AnimationRecord(o, a); });
  ByteCountedList(io, s.PendingDoorCloses, [](IO& o, auto& d) { DoorCloseRecord(o, d); });
  ByteCountedList(io, s.TimedEvents, [](IO& o, auto& e) { TimedEventRecord(o, e); });
}

template <class IO, class S>
void StoryFields(IO& io, S& s) {
  // Writes a 0 and, when reading, takes in the value and drops it, so that the story flags after
  // it are found at their place.
  int16_t reserved = 0;
  io.Integer(reserved);
  for (auto& flag : s.StoryFlags) io.Integer(flag);
  io.ByteCount(s.DiaryLines);
  for (auto& line : s.DiaryLines) io.Text(line, TextForm::Counted);
  io.Integer(s.DiaryNewEntry);
}

// The fallen items carry their own plausibility test: a first record whose level is not a "mapa"
// level means the records are not there, and reading goes on right after the bound.
void ReadFallenItems(SaveReader& io, std::vector<FallenItem>& items) {
  // A copy of the reader has its own position, so trying out the records leaves io where it was
  // until one of the assignments below moves it.
  BinaryReader probe = io.Raw();
  // The tick given here does not matter, as FallenItemRecord has no time field.
  SaveReader probing(probe, 0);
  probing.UpperBound(items);
  // Remembers the place right after the bound, to go back to if what follows turns out not to be
  // fallen items.
  const BinaryReader afterBound = probe;
  for (auto& f : items) FallenItemRecord(probing, f);
  // The first record decides for all of them, and upper or lower case makes no difference. An
  // empty list skips the test, having no record to look at.
  if (!items.empty() && !StartsWithNoCase(items[0].TargetMap, "mapa")) {
    items.clear();
    io.Raw() = afterBound;
    return;
  }
  // The records were real, so reading goes on behind the last one.
  io.Raw() = probe;
}

// The bound is written even when there are no items, as the reader expects it in each save.
void WriteFallenItems(SaveWriter& io, const std::vector<FallenItem>& items) {
  io.UpperBound(items);
  for (auto& f : items) FallenItemRecord(io, f);
}

}  // namespace

// The snapshot comes by value because afterParty may change it. That call falls between the party
// fields and the rest, so what it sets in the embedded files, level lists or story reaches the
// file, while a change to the party, title or times comes too late. An empty function is skipped.
std::vector<uint8_t> WriteSaveFile(SaveSnapshot game, const SaveClock& clock,
                                   const std::function<void(SaveSnapshot&)>& afterParty) {
  SaveWriter io(clock);
  io.Text(game.Title, TextForm::Plain);
  io.Double(game.SaveTime);
  io.Double(game.SaveDate);
  // The version stands before the header text, so that a reader can tell another version before it
  // reads anything that may depend on it.
  io.Kind(kSaveVersion);
  io.Text(kSaveHeader, TextForm::ByteKeyed);
  PartyFields(io, std::as_const(game));
  if (afterParty) afterParty(game);
  const SaveSnapshot& done = game;
  EmbeddedFiles(io, done.LevelStates);
  LevelLists(io, done);
  WriteFallenItems(io, done.FallenItems);
  EmbeddedFiles(io, done.ShopStocks);
  StoryFields(io, done);
  return io.Take();
}

// Reads the same three fields, in the same order, that WriteSaveFile puts first, and leaves the
// reader at the version byte. It needs no more than the head of a file, which is how LoadGame
// compares a title before reading the rest.
SaveFileHead ReadSaveFileHead(BinaryReader& in) {
  SaveFileHead head;
  head.Title = ReadPlainCodeText(in);
  head.SaveTime = in.F64();
  head.SaveDate = in.F64();
  return head;
}

// Follows WriteSaveFile step by step; a block moved in one must be moved in the other. The
// snapshot is built apart from the running game, so an exception on the way leaves that game
// untouched.
SaveSnapshot ReadSaveFile(BinaryReader& in, int32_t now, const SaveTables& tables) {
  SaveSnapshot s;
  const SaveFileHead head = ReadSaveFileHead(in);
  s.Title = head.Title;
  s.SaveTime = head.SaveTime;
  s.SaveDate = head.SaveDate;
  const uint8_t version = in.U8();
  // Has an error type of its own because LoadGame shows the number found, where a ReadError just
  // brings up the text for a damaged file.
  if (version != kSaveVersion) throw SaveVersionError(version);
  if (ReadByteKeyedText(in) != kSaveHeader) throw ReadError("not a saved game");
  SaveReader io(in, now);
  PartyFields(io, s);
  EmbeddedFiles(io, s.LevelStates);
  LevelLists(io, s);
  ReadFallenItems(io, s.FallenItems);
  EmbeddedFiles(io, s.ShopStocks);
  StoryFields(io, s);
  // Bytes left over mean that the file does not have this layout, even if each single read
  // succeeded.
  if (!in.AtEnd()) throw ReadError("trailing bytes");
  CheckSavedCodes(s, tables);
  return s;
}
