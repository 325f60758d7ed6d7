// Creation rolls of a new party.
#include "rules/creation_rolls.h"

#include "core/numeric.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "world/faces.h"
#include "world/world.h"

namespace {

// A draw times a whole number is a Single product, as the game takes it.

int16_t AttributeRoll() { return RoundHalfEven<int16_t>(Rnd() * 14.0f + 4.0f); }

}  // namespace

void RollLeaderAttributes() {
  PartyMember& leader = g.party.Party[0];
  leader.Strength = AttributeRoll();
  leader.Wisdom = AttributeRoll();
  leader.Dexterity = AttributeRoll();
}

void RollPartyHealthAndMana() {
  for (PartyMember& m : g.party.Party) {
    float t = Rnd() * 5.0f + 10.0f;
    if (m.Race == kRaceHardy) t = static_cast<float>(t * 1.3);
    m.MaxHealth = static_cast<float>((m.Strength / 15.0) * t);
    m.Health = m.MaxHealth;
    float mana = static_cast<float>(m.Magic * 10);
    if (m.Race == kRaceGifted) mana = static_cast<float>(mana * 1.3);
    m.MaxMana = static_cast<float>((m.Wisdom / 15.0) * mana);
    m.Mana = m.MaxMana;
  }
}

void RollStartingGold() {
  for (int16_t slot = 0; slot < kPartySize; ++slot) {
    // Face 10 is the trader and brings a real purse; every other slot, an empty one too, a little.
    const float purse = g.party.Party[slot].Face == kFaceTrader ? Rnd() * 70.0f + 20.0f : Rnd() * 10.0f;
    g.rules.PartyGold = RoundHalfEven<int32_t>(g.rules.PartyGold + double{purse});
    RecalcMemberDerivedStats(slot);
  }
}
