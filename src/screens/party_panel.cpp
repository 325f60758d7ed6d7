// The party panel right of the view: portraits, bars, conditions, hands and the damage and hit
// numbers; the members' per-frame timers run here while the world clock runs.
#include "screens/party_panel.h"

#include <string>

#include "core/numeric.h"
#include "engine/sound_effects.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "rules/conditions.h"
#include "rules/hand_and_backpack.h"
#include "rules/status_texts.h"
#include "screens/bitmap_text.h"
#include "spellcasting/casting.h"
#include "world/faces.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/item_picture_size.h"
#include "world/requests.h"
#include "world/world.h"

namespace {

// Draws the party column, one row of 103 pixels per member, and answers presses and hovers on it.
// Drawing also moves the game on: DrawPartyPanel runs regeneration, poison and effect timers,
// frees busy hands and ends the damage and hit numbers, so how often it is called matters. The
// regeneration, poison, effect and hand timers stand still while the clock is frozen. Presses
// either open an inventory or give the spell waiting in g.spells its target. Several flags here
// use -1 for yes, and TimeFrozenSince is -1 while the clock runs.
bool ClockRuns() { return g.shell.TimeFrozenSince == -1; }
bool DialogueOrShop() { return g.covers.DialogueBoxShown == -1 || g.shell.GameMode == kModeShop; }

int16_t Round(double v) { return RoundHalfEven<int16_t>(v); }

void HandMask(int16_t x, int16_t y, uint8_t alpha) {
  Gfx().DrawImage(g.shell.GuiImages[kGuiAttackMask], x, y, 1, 1, Gfx().MakeColourArgb(alpha, 150, 150, 150));
}

void Portrait(int16_t face, int16_t y0, int32_t colour) {
  // A face without a picture in the list draws nothing.
  if (face < 0 || face >= static_cast<int16_t>(g.shell.FaceImages.size())) return;
  Gfx().DrawImage(g.shell.FaceImages[face], 704, static_cast<int16_t>(y0 + 19), 1, 1, colour);
}

void DeadMember(const PartyMember& m, int16_t y0) {
  HandMask(616, static_cast<int16_t>(y0 + 23), 255);
  HandMask(616, static_cast<int16_t>(y0 + 66), 255);
  // A dialogue or shop shows who the member was.
  if (DialogueOrShop()) {
    Portrait(m.Face, y0, Gfx().MakeColourRgb(255, 255, 255));
  } else {
    // Outside dialogues and shops, face picture 15 takes the place of the dead member's own.
    Portrait(15, y0, g.shell.NeutralTint);
  }
}

// The length is the height cut from the bottle picture, so a lower value gives a shorter bar and
// not a squashed one.
void Bar(int16_t image, int16_t x, int16_t y0, float scaleX, int16_t length) {
  // The negative height grows the bar upwards from the row's foot.
  Gfx().DrawImageCell(image, x, static_cast<int16_t>(y0 + 110), scaleX, -1, 0, 0, 12, length,
                      g.shell.NeutralTint);
}

void ConditionIcons(const PartyMember& m, int16_t y0) {
  for (int k = 0; k < kStatusEffectSlots; ++k) {
    const int16_t code = m.StatusEffects[k];
    // The first -1 ends the list, so the effects must be packed from slot 0; one behind a gap
    // would not be drawn.
    if (code == -1) break;
    // Three icons to a row, 22 pixels apart: slot 4 lands at x 733 and y0 + 45. The code picks a
    // column 16 pixels wide.
    Gfx().DrawImageCell(g.shell.StatusIconsImage, static_cast<int16_t>(711 + 22 * (k % 3)),
                        static_cast<int16_t>(y0 + 23 + 22 * (k / 3)), 1, 1, static_cast<int16_t>(16 * code),
                        0, 16, 16, g.shell.NeutralTint);
  }
}

void WeaponHand(const PartyMember& m, int16_t y0) {
  const ShellState& s = g.shell;
  const std::vector<ItemType>& items = g.data.Items;
  if (m.Weapon == -1) {
    // An empty hand is drawn twice: a translucent one at full size, then a smaller one at 0.8
    // scale on top, moved 4 right and 5 down.
    Gfx().DrawImage(s.GuiImages[kGuiHand], 623, static_cast<int16_t>(y0 + 26), 1, 1,
                    Gfx().MakeColourFromAlpha(155));
    Gfx().DrawImage(s.GuiImages[kGuiHand], 627, static_cast<int16_t>(y0 + 31), 0.8f, 0.8f, s.NeutralTint);
    return;
  }
  if (m.Weapon < 0 || static_cast<size_t>(m.Weapon) >= items.size()) return;
  const ItemType& type = items[static_cast<size_t>(m.Weapon)];
  // Sheets are numbered from 1: sheet 1 is entry 0 of ItemPackageImages, and an item without a
  // valid sheet is not drawn.
  if (type.Sheet < 1 || type.Sheet > static_cast<int16_t>(s.ItemPackageImages.size())) return;
  int16_t w = 0;
  int16_t h = 0;
  FitItemPicture(type.Width, type.Height, 35, w, h);
  const int16_t sheet = s.ItemPackageImages[type.Sheet - 1];
  // Centres the fitted picture on a point and draws it 3 pixels smaller each way. With w = 35
  // around x 644 the left edge is 626.5, which half-even rounding makes 626, and the width is 32.
  const auto drawAt = [&](double cx, double cy, int32_t colour) {
    Gfx().DrawImageCellSized(sheet, Round(cx - w / 2.0), Round(cy - h / 2.0), static_cast<int16_t>(w - 3),
                             static_cast<int16_t>(h - 3), type.SheetX, type.SheetY, type.Width, type.Height,
                             colour);
  };
  // Drawn first and 2 pixels further right and down, so that the item covers all but its edge.
  drawAt(646, y0 + 51, s.ColourBlack);  // the shadow
  drawAt(644, y0 + 49, s.NeutralTint);
}

void SpellHand(const PartyMember& m, int16_t y0) {
  // Character 4 never casts.
  if (m.Magic != 0 && m.Face != kFaceShaDoBuota && m.ReadiedSpell != -1) {
    // The icons are 34 pixels wide, so spell 3 is cut from x 102.
    Gfx().DrawImageCell(g.shell.GuiImages[kGuiSpellIcons], 626, static_cast<int16_t>(y0 + 72), 1, 1,
                        static_cast<int16_t>(34 * m.ReadiedSpell), 0, 34, 34, g.shell.NeutralTint);
    // Too little mana only dims the icon, where a hand that cannot cast gets the mask at full
    // alpha.
    if (m.Mana < static_cast<float>(m.ReadiedSpellCost)) HandMask(616, static_cast<int16_t>(y0 + 66), 155);
  } else {
    HandMask(616, static_cast<int16_t>(y0 + 66), 255);
  }
}

void LivingMember(int16_t index, int16_t y0) {
  // A reference, not a copy: the timers below change this member, and the bars and the IsAlive
  // check must see the new values.
  const PartyMember& m = g.party.Party[index];
  if (ClockRuns()) {
    RegenerateMember(index);
    TickMemberPoison(index, 0);
    TickMemberEffectTimers(index, 0);
  }
  const uint8_t h = DialogueOrShop() ? uint8_t{255} : HealthByteOfMember(index);
  // A byte below 255 takes out green and blue alike, which turns the portrait red.
  Portrait(m.Face, y0, Gfx().MakeColourRgb(255, h, h));
  // The second argument of MemberBarLength chooses the bar: -1 for life, 0 for mana.
  Bar(g.shell.GuiImages[kGuiLifeBottle], 665, y0, 1, MemberBarLength(index, -1));
  Bar(g.shell.GuiImages[kGuiManaBottle], 677, y0, 1.02f, MemberBarLength(index, 0));
  ConditionIcons(m, y0);
  // A member that its own poison step just killed keeps this frame's portrait but has no hands.
  if (!IsAlive(m)) return;
  WeaponHand(m, y0);
  SpellHand(m, y0);
}

void BusyHands(PartyMember& m, int16_t y0) {
  // Resting masks both hands of living and dead alike and returns before the timer, so
  // ActionStartTick is not cleared here during a rest.
  if (g.shell.GameMode == kModeRest) {
    HandMask(617, static_cast<int16_t>(y0 + 23), 150);
    HandMask(617, static_cast<int16_t>(y0 + 66), 150);
    return;
  }
  // An ActionStartTick of 0 means that the hands are free.
  if (!IsAlive(m) || m.ActionStartTick <= 0) return;
  HandMask(617, static_cast<int16_t>(y0 + 23), 150);
  if (m.Mana > 0) HandMask(617, static_cast<int16_t>(y0 + 66), 150);
  // The hands are freed only on the running clock, so a frozen screen keeps them busy.
  if (ClockRuns() &&
      int64_t{TickDiff(Now(), m.ActionStartTick)} >= int64_t{m.ActionDelay} + m.ParalysisDelay) {
    // With an ActionDelay of 800 and a ParalysisDelay of 200 the hands come free after 1000 ticks.
    // The paralysis is used up with this one action.
    m.ActionStartTick = 0;
    m.ParalysisDelay = 0;
  }
}

// An amount over a splash of blood, shown for 700 ms; the x shifts left for wider numbers.
struct SplashColour {
  uint8_t red, green, blue;
};

// The tick is taken by reference because it is cleared here once the time is up; 0 means that
// there is nothing to show.
void ShownAmount(int32_t& tick, float amount, int16_t splashX, int16_t splashY, SplashColour splash,
                 int16_t textX, int16_t textY) {
  if (tick <= 0) return;
  Gfx().DrawImage(g.shell.GuiImages[kGuiBlood], splashX, splashY, 1, 1,
                  Gfx().MakeColourRgb(splash.red, splash.green, splash.blue));
  // The limits fit the rounding up below: 9.5 is shown as 10 and is already above 9, so it gets
  // the shift for two digits.
  int16_t x = static_cast<int16_t>(amount > 99 ? textX - 8 : amount > 9 ? textX - 4 : textX);
  // Negating around Floor rounds up: 12.2 becomes 13, and a damage of 0.3 still shows as 1 instead
  // of 0.
  DrawText(std::to_string(-Floor<int64_t>(-static_cast<double>(amount))) + " ", x, textY, 255, 255, 255, 150);
  if (TickDiff(Now(), tick) >= 700) tick = 0;
}

}  // namespace

void DrawPartyPanel() {
  for (int16_t index = 0; index < kPartySize; ++index) {
    PartyMember& m = g.party.Party[index];
    if (m.Face == kFaceNone) continue;
    const auto y0 = static_cast<int16_t>(103 * index);
    if (!IsAlive(m)) {
      DeadMember(m, y0);
    } else {
      LivingMember(index, y0);
    }
    // Comes after the hands so that its masks lie over them; the amounts follow and stay readable
    // on top. All of this runs for dead members too, so a killing blow still shows its number.
    BusyHands(m, y0);
    ShownAmount(m.LastDamageTick, m.LastDamage, 720, static_cast<int16_t>(y0 + 76), {255, 0, 0}, 740,
                static_cast<int16_t>(y0 + 85));
    ShownAmount(m.LastHitTick, m.LastHitDamage, 618, static_cast<int16_t>(y0 + 27), {0, 200, 0}, 638,
                static_cast<int16_t>(y0 + 36));
  }
}

namespace {

// Also serves to change members while the inventory is open: the mode stays as it is and the other
// member's backpack is compacted.
void OpenInventoryOf(int16_t member) {
  // In the inventory the clock is stopped already; from play it stops now.
  if (g.shell.GameMode == kModePlay) FreezeGameClock();
  g.rules.ActiveMember = member;
  g.shell.GameMode = kModeInventory;
  CompactBackpack(member);
  PlaySound("gui_inv", -1);
}

// True when the press is handled; a target chosen for a waiting spell lets the handling go on.
bool PressOnPortrait(int16_t member) {
  SpellState& sp = g.spells;
  if (sp.SpellTargetMember == -1) {
    // Pressing the portrait whose inventory is already open changes nothing, yet counts as
    // handled.
    if (!(g.shell.GameMode == kModeInventory && member == g.rules.ActiveMember)) OpenInventoryOf(member);
    return true;
  }
  // A refused target ends the press here: no target is stored and nothing is cast.
  if (RejectSpellTarget(member) != 0) return true;
  // CastSpell is not handed the target, so it has to be stored before the call.
  sp.SpellTargetMember = member;
  CastSpell(sp.PendingCastSource, sp.PendingCastSpell);
  return false;
}

}  // namespace

bool PressOnPartyPanel(FramePoint p) {
  const ShellState& s = g.shell;
  for (int16_t m = 0; m < 4; ++m) {
    // After a cast PressOnPortrait returns false, so the search goes on with the side tabs and the
    // members after this one.
    if (PtInRect(s.PortraitRects[m], p) && PressOnPortrait(m)) return true;
    if (PtInRect(s.SideTabRects[m], p)) {
      SwitchGameScreen(m);
      return true;
    }
  }
  return false;
}

bool HoverOnPartyPanel(FramePoint p) {
  ShellState& s = g.shell;
  // Cleared first, so the highlight goes as soon as the point leaves the tabs. 0 means none and
  // tab m is stored as m + 1.
  g.screens.SideButtonHover = 0;
  for (int16_t m = 0; m < 4; ++m) {
    // Tested before the portrait, so where the two overlap the bar wins.
    if (PtInRect(s.PortraitBarRects[m], p)) {
      s.HoveredBarMember = m;
      return true;
    }
    if (PtInRect(s.PortraitRects[m], p)) {
      ShowMemberStatusLine(m);
      return true;
    }
    if (PtInRect(s.SideTabRects[m], p)) {
      g.screens.SideButtonHover = static_cast<int16_t>(m + 1);
      return true;
    }
  }
  return false;
}
