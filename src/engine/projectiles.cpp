// Launching, removing and turning projectiles.
#include "engine/projectiles.h"

#include <initializer_list>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "engine/directions.h"
#include "engine/record_lookup.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "world/faces.h"
#include "world/item_numbers.h"
#include "world/random_helpers.h"
#include "world/world.h"

namespace {

// Keeps the list g.engine.Projectiles, whose last used index is ProjectilesUpper. LaunchProjectile
// copies a request into a new Projectile, lets helpers fill in the start edge, picture, launch
// sound, power and landing cell, and appends it. The helpers read fields set before them, so the
// order of the steps in LaunchProjectile matters. Numbers that name no item, monster or member
// fall back to plain values instead of failing.
bool OneOf(int16_t value, std::initializer_list<int16_t> set) {
  for (int16_t v : set) {
    if (v == value) return true;
  }
  return false;
}

// A member flying from its own cell starts on the edge it flies towards, so its first step takes
// it into the next cell; the level's own projectiles cross their whole first cell.
void PlaceOnStartEdge(Projectile& p) {
  // Monsters have negative owners, so they start on the far edge like members. Y grows southward:
  // a member's shot north starts at OffsetY 0, the level's at a full cell. The offset on the other
  // axis is not touched.
  const bool fromEdge = p.Owner < kLevelOwner;
  switch (p.Direction) {
    case kNorth:
      p.OffsetY = fromEdge ? 0 : kUnitsPerCell;
      break;
    case kSouth:
      p.OffsetY = fromEdge ? kUnitsPerCell : 0;
      break;
    case kEast:
      p.OffsetX = fromEdge ? kUnitsPerCell : 0;
      break;
    default:
      p.OffsetX = fromEdge ? 0 : kUnitsPerCell;
      break;
  }
}

void SoundAtCell(int16_t cell, const char* name) { PlaySoundAtCell(cell, name, -1, -1, 0, 0); }

// Each rule that holds sets the row and plays its sound, so a later rule's row wins.
void ChooseSprite(Projectile& p) {
  // A kShot carrying a dagger plays both the knife and the bow sound and ends with row 180. When
  // no rule holds, the row keeps its default and nothing plays. Spell missiles use PlaySound, so
  // they are heard centred wherever they start.
  const ItemType* type = FindItemType(p.Item);
  const int16_t itemClass = type != nullptr ? type->Class : int16_t{-1};
  if (itemClass == kClassThrowingStar) {
    p.SpriteRow = 0;
    SoundAtCell(p.Cell, "throw_shur");
  }
  if (itemClass == kClassThrowingBolt) {
    p.SpriteRow = 60;
    SoundAtCell(p.Cell, "throw_bolt");
  }
  if (itemClass == kClassDagger) {
    p.SpriteRow = 120;
    SoundAtCell(p.Cell, "throw_knife");
  }
  if (p.Kind == kShot) {
    p.SpriteRow = 180;
    SoundAtCell(p.Cell, "gui_bow_shoot");
  }
  if (p.Kind == kMissile18) {
    p.SpriteRow = 240;
    PlaySound("spell18a", 0);
  }
  if (p.Kind == kPartyMissile) {
    p.SpriteRow = 300;
    PlaySound("spell8a", 0);
  }
  if (p.Kind == kParalysingMissile) {
    p.SpriteRow = 360;
    PlaySound("spell20a", 0);
  }
}

bool IsThrower(const PartyMember* m) { return m != nullptr && m->Face == kFaceThrower; }

// Flat power by class, with no roll: weapons and armour give 2, or 3 from a thrower; small items
// such as rings and keys give 0; whatever is left gives 1, or 2 from a thrower.
float ThrownObjectPower(const Projectile& p, int16_t itemClass) {
  const PartyMember* member = MemberOwner(p.Owner);
  if (OneOf(itemClass, {kClassSword, kClassAxe, kClassHammer, kClassStaff, kClassAxeOther, kClassBow,
                        kClassArmour, kClassShield, kClassHelm})) {
    return IsThrower(member) ? 3.0f : 2.0f;
  }
  if (OneOf(itemClass,
            {kClassRing, kClassNecklace, kClassSpellBook, kClassTrinket, kClassKey,
             kClassReadableWhenNumbered, kClassArmourForAll, kClassHelmForAllOther, kClassTrinketOther})) {
    return 0.0f;
  }
  // The bonus leaves out the member in slot 0, as the game always did.
  return p.Owner >= 1 && IsThrower(member) ? 2.0f : 1.0f;
}

// An item number outside the table rolls nothing.
float DamageRoll(const ItemType* type) {
  return type != nullptr ? RandomRange(type->Param[1], type->Param[2]) : 0.0f;
}

float ThrownWeaponPower(const Projectile& p, const ItemType* type) {
  float v = DamageRoll(type);
  // Strength 15 leaves the roll as it is. A roll of 10 with strength 18 gives 12, and the thrower
  // face raises that to 15.6. Without a member as owner the bare roll stands.
  if (const PartyMember* m = MemberOwner(p.Owner)) {
    v = v * static_cast<float>(m->Strength) / 15.0f;
    if (m->Face == kFaceThrower) v = v * 1.3f;
  }
  return v;
}

float ShotPower(const Projectile& p, const ItemType* type) {
  if (const PartyMember* m = MemberOwner(p.Owner)) {
    float v = DamageRoll(type) * static_cast<float>(m->Dexterity) / 15.0f;
    if (m->Face == kFaceThrower) v = v * 1.3f;
    return v;
  }
  if (p.Owner == kLevelOwner) return platform().Rng->Rnd() * 3.0f + 2.0f;
  // Undoes the owner code -(m + 1): owner -3 is monster 2.
  const MonsterInstance* monster = FindMonster(static_cast<int16_t>(-(p.Owner + 1)));
  const MonsterType* monsterType = monster != nullptr ? FindMonsterType(monster->Type) : nullptr;
  // Monsters that shoot hold a negative RangedItem, and half its size is the base. With -8, h is 4
  // and the power runs from 4 up to 8. A monster or type that is not found gives 0.
  const float h = monsterType != nullptr ? static_cast<float>(-monsterType->RangedItem) / 2.0f : 0.0f;
  return platform().Rng->Rnd() * h + h;
}

float PowerByKind(const Projectile& p) {
  const ItemType* type = FindItemType(p.Item);
  switch (p.Kind) {
    case kThrownObject:
      return ThrownObjectPower(p, type != nullptr ? type->Class : int16_t{-1});
    case kThrownWeapon:
      return ThrownWeaponPower(p, type);
    case kShot:
      return ShotPower(p, type);
    default:
      // A spell missile's caller gives its power.
      return 0.0f;
  }
}

// A member's throw comes down after half its strength in cells at the latest.
void SetThrowRange(Projectile& p) {
  const PartyMember* m = MemberOwner(p.Owner);
  if (m == nullptr || p.Kind > kThrownWeapon) return;
  // Strength 15 gives 7 cells. The step table follows the direction numbers north, south, east,
  // west, and the mask keeps the index within it.
  const int n = Floor<int>(m->Strength / 2.0);
  static constexpr int kStep[4] = {-kMapColumns, kMapColumns, 1, -1};
  p.LandingCell = WrapTo<int16_t>(p.Cell + kStep[p.Direction & 3] * n);
}

}  // namespace

bool IsThrownKind(uint8_t kind) { return kind == kThrownObject || kind == kThrownWeapon; }

// The kind picks the power formula when a caller launches with it: a dagger rolls its damage
// scaled by strength, while a sword gets the flat value of ThrownObjectPower. An unknown item
// flies as an object.
ThrownFlight ThrownFlightOf(int16_t item) {
  const ItemType* type = FindItemType(item);
  const int16_t itemClass = type != nullptr ? type->Class : int16_t{-1};
  if (itemClass == kClassDagger || itemClass == kClassThrowingBolt) return {kThrownWeapon, 0};
  if (itemClass == kClassThrowingStar) return {kThrownWeapon, 1};
  return {kThrownObject, 2};
}

void LaunchProjectile(const ProjectileLaunchRequest& Request) {
  EngineState& e = g.engine;
  // The upper index is one less than the count, so the list stops at 255 entries. A refused launch
  // plays no sound and draws no random number, and the caller is not told.
  if (e.ProjectilesUpper + 1 >= kMostProjectiles) return;
  Projectile p;
  p.Direction = Request.Direction;
  p.Owner = Request.Owner;
  PlaceOnStartEdge(p);
  // Cell, Item and Kind must be set before ChooseSprite, which plays the launch sound at p.Cell.
  p.Cell = Request.Cell;
  p.Reserved = Request.Reserved;
  p.Item = Request.Item;
  p.Kind = static_cast<uint8_t>(Request.Kind);
  p.RelativeDirection = Request.RelativeDirection;
  p.DamageType = Request.DamageType;
  ChooseSprite(p);
  // Never overlaps with SetThrowRange, which handles only members' thrown objects and weapons. A
  // member's kShot gets neither and keeps the default landing cell.
  if (p.Owner == kLevelOwner || p.Owner < 0 || p.Kind > kShot) p.LandingCell = 200;
  // Zero or less asks for the computed power; for a spell missile that is 0, so its caller has to
  // pass one.
  p.Power = Request.Power > 0 ? Request.Power : PowerByKind(p);
  SetThrowRange(p);
  AppendToUpperList(e.Projectiles, e.ProjectilesUpper, p);
}

// A loop that removes while counting up must look at Index again, since another projectile now
// sits there.
void RemoveProjectile(int16_t Index) {
  RemoveFromUpperList(g.engine.Projectiles, g.engine.ProjectilesUpper, Index);
}

void RotateProjectiles(int16_t Delta) {
  EngineState& e = g.engine;
  for (int i = 0; i <= e.ProjectilesUpper; ++i) {
    int16_t& d = e.Projectiles[i].RelativeDirection;
    d = static_cast<int16_t>(d + Delta);
    // The ends jump to the opposite end, which suits single quarter turns: 3 + 1 becomes 0 and 0 -
    // 1 becomes 3. A larger Delta does not carry its remainder over.
    if (d > 3) d = 0;
    if (d < 0) d = 3;
  }
}
