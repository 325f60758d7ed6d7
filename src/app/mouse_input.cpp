// The window's mouse events: presses by hit test and screen mode, hovers on every move, and the
// end of the list and automap drags on release.
#include "app/mouse_input.h"

#include <algorithm>
#include <span>

#include "app/screen_modes.h"
#include "engine/party_movement.h"
#include "engine/sound_effects.h"
#include "rules/character_rules.h"
#include "rules/conditions.h"
#include "rules/floor_items.h"
#include "rules/hand_and_backpack.h"
#include "rules/member_actions.h"
#include "rules/status_texts.h"
#include "screens/magic_screen.h"
#include "screens/map_screen.h"
#include "screens/notice_line.h"
#include "screens/save_name_input.h"
#include "screens/screen_switching.h"
#include "spellcasting/belt_item_use.h"
#include "spellcasting/casting.h"
#include "story/wall_object_clicks.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/inventory_slots.h"
#include "world/world.h"
#include "world/world_clock.h"

namespace {

constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int16_t kFirstSpellEntry = 4;
// The automap drag stops following the pointer in a direction whose offset has got this far.
constexpr int16_t kAutomapDragLimit = 10000;

int16_t Mode() { return g.shell.GameMode; }
PartyMember& ActiveMember() { return g.rules.Party[g.rules.ActiveMember]; }

// ---- Presses ----

// Every button of every screen under the point is marked; only the shown screen performs its own.
void MarkButtonsUnderPoint(FramePoint p) {
  for (size_t id = 0; id < g.shell.ButtonRects.size(); ++id) {
    if (PtInRect(g.shell.ButtonRects[id], p)) g.screens.ButtonClickState[id] = 1;
  }
}

void OpenInventoryOf(int16_t member) {
  // In the inventory the clock is stopped already; from play it stops now.
  if (Mode() == kModePlay) FreezeGameClock();
  g.rules.ActiveMember = member;
  g.shell.GameMode = kModeInventory;
  CompactBackpack(member);
  PlaySound("gui_inv", -1);
}

// True when the press is handled; a target chosen for a waiting spell lets the handling go on.
bool PressOnPortrait(int16_t member) {
  SpellState& sp = g.spells;
  if (sp.SpellTargetMember == -1) {
    if (!(Mode() == kModeInventory && member == g.rules.ActiveMember)) OpenInventoryOf(member);
    return true;
  }
  if (RejectSpellTarget(member) != 0) return true;
  sp.SpellTargetMember = member;
  CastSpell(sp.PendingCastSource, sp.PendingCastSpell);
  return false;
}

bool PressOnPartyPanel(FramePoint p) {
  const ShellState& s = g.shell;
  for (int16_t m = 0; m < 4; ++m) {
    if (PtInRect(s.PortraitRects[m], p) && PressOnPortrait(m)) return true;
    if (PtInRect(s.SideTabRects[m], p)) {
      SwitchGameScreen(m);
      return true;
    }
  }
  return false;
}

// The object drawn last lies on top, so it is tested first; hidden objects are never hit.
bool PressOnWallObject(FramePoint p) {
  const EngineState& e = g.engine;
  const CellSide& side = g.shell.MapCells[e.PartyCell].Sides[e.PartyFacing];
  const int last = std::min<int>(side.WallObjectLast, static_cast<int>(side.WallObjects.size()) - 1);
  for (int i = last; i >= 0; --i) {
    if (side.WallObjects[i].Visible != -1 || i >= static_cast<int>(e.WallHotspots.size())) continue;
    if (PtInRect(e.WallHotspots[i], p)) {
      HandleWallObjectClick(e.PartyCell, e.PartyFacing, static_cast<int16_t>(i));
      return true;
    }
  }
  return false;
}

void ToggleReadiedSpell(int16_t entry) {
  PartyMember& member = ActiveMember();
  const auto spell = static_cast<int16_t>(entry - kFirstSpellEntry);
  if (spell != member.ReadiedSpell) {
    SpawnRuneSparks(entry);
    member.ReadiedSpell = spell;
    g.screens.SpellZoom = 0;
    ComputeSpellManaCost(spell);
    PlaySound("gui_spell", 0);
    return;
  }
  member.ReadiedSpell = -1;
  g.screens.SpellZoom = -1;
  member.ReadiedSpellCost = 0;
  PlaySound("gui_wrong", 0);
}

// ---- Pointer moves ----

// Sets the hover flag of each id from first to last by the point; true when one is hovered.
bool HoverButtons(int16_t first, int16_t last, FramePoint p) {
  bool hovered = false;
  for (int16_t id = first; id <= last; ++id) {
    const bool over = PtInRect(g.shell.ButtonRects[id], p);
    g.screens.ButtonHover[id] = over ? -1 : 0;
    hovered = hovered || over;
  }
  return hovered;
}

// The first of bar, portrait and side button of members 0 to 3 under the point ends the search.
bool HoverOnPartyPanel(FramePoint p) {
  ShellState& s = g.shell;
  g.screens.SideButtonHover = 0;
  for (int16_t m = 0; m < 4; ++m) {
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

bool HoverOnMarker(FramePoint p) {
  const ScreenState& sc = g.screens;
  for (size_t i = 0; i < sc.MarkerRects.size() && i < sc.MarkerScreenRects.size(); ++i) {
    if (PtInRect(sc.MarkerScreenRects[i], p)) {
      ShowAutomapLabel(static_cast<int16_t>(i));
      return true;
    }
  }
  return false;
}

// A move outside the view during a drag leaves the map where it is until the pointer returns.
void DragAutomap(FramePoint p) {
  const ShellState& s = g.shell;
  ScreenState& sc = g.screens;
  if (s.MapDragging != -1 || !PtInRect(s.ViewRect, p)) return;
  if (sc.AutomapOffsetX < kAutomapDragLimit) sc.AutomapOffsetX = static_cast<int16_t>(p.x - s.MapDragAnchorX);
  if (sc.AutomapOffsetY < kAutomapDragLimit) sc.AutomapOffsetY = static_cast<int16_t>(p.y - s.MapDragAnchorY);
  UpdateAutomapMarkerRects();
}

// A hover hint without a time of its own lasts only while something is hovered.
void ClearHoverNotice() {
  ScreenState& sc = g.screens;
  if (sc.NoticeDuration != 0) return;
  sc.NoticeShown = 0;
  sc.NoticeText.clear();
  sc.NoticeStart = 0;
}

}  // namespace

void PressOnSaveList(FramePoint p) {
  const ShellState& s = g.shell;
  const int16_t row = FirstHit(s.SaveLineRects, p);
  if (row >= 0) return SelectSaveEntry(row);
  // With eight saves or fewer the list does not scroll.
  if (PtInRect(s.ScrollThumbRect, p) && g.saves.SaveListUpper > 7) {
    g.screens.ScrollDragState = 2;
    g.shell.ScrollDragOffset = static_cast<int16_t>(s.ScrollThumbRect.top - p.y);
  }
}

// The name field of the save list starts the typing of a name.
void PressOnSaveScreen(FramePoint p) {
  if (PtInRect(g.shell.SaveNameRect, p)) {
    g.screens.TypingSaveName = -1;
    return;
  }
  PressOnSaveList(p);
}

void PressInPlay(FramePoint p) {
  const ShellState& s = g.shell;
  // A click that chose no target gives the waiting spell up.
  if (g.spells.SpellTargetMember != -1) g.spells.SpellTargetMember = -1;
  if (const int16_t hand = FirstHit(s.HandRects, p); hand >= 0) return PartyMemberAction(hand);
  if (PressOnWallObject(p)) return;
  if (const int16_t zone = FirstHit(s.ViewZoneRects, p); zone >= 0) return ClickViewSpot(zone);
  const int16_t arrow = FirstHit(std::span(s.MoveArrowRects).first(6), p);
  if (arrow >= 0) MoveParty(arrow);
}

void RightPressInPlay(FramePoint p) {
  const int16_t m = FirstHit(g.shell.PortraitRects, p);
  // A spell waits for the member who cast it: choosing another member, or clicking elsewhere,
  // gives the request up.
  if (m != g.rules.ActiveMember) g.spells.SpellTargetMember = -1;
  if (m >= 0) g.rules.ActiveMember = m;
}

void PressInInventory(FramePoint p) {
  const ShellState& s = g.shell;
  if (ActiveMember().SkillPoints > 0) {
    if (const int16_t button = FirstHit(s.SmallButtonRects, p); button >= 0) return SpendSkillPoint(button);
  }
  if (const int16_t slot = FirstHit(s.EquipmentRects, p); slot >= 0) ClickCharacterSlot(slot);
}

void RightPressInInventory(FramePoint p) {
  const int16_t slot = FirstHit(std::span(g.shell.EquipmentRects).first(kBeltSlots), p);
  if (slot >= 0) UseQuickSlotItem(slot);
}

// Unknown spells are passed over and the search goes on; the runes do not react to presses.
void PressInMagicBook(FramePoint p) {
  const ShellState& s = g.shell;
  for (size_t entry = kFirstSpellEntry; entry < s.SpellScreenRects.size(); ++entry) {
    if (g.data.Spells[entry - kFirstSpellEntry].Known != -1) continue;
    if (PtInRect(s.SpellScreenRects[entry], p)) return ToggleReadiedSpell(static_cast<int16_t>(entry));
  }
}

void PressOnAutomap(FramePoint p) {
  ShellState& s = g.shell;
  if (!PtInRect(s.ViewRect, p)) return;
  s.MapDragAnchorX = static_cast<int16_t>(p.x - g.screens.AutomapOffsetX);
  s.MapDragAnchorY = static_cast<int16_t>(p.y - g.screens.AutomapOffsetY);
  s.MapDragging = -1;
}

void PressInShop(FramePoint p) {
  const ShellState& s = g.shell;
  if (const int16_t m = FirstHit(s.PortraitRects, p); m >= 0) {
    g.rules.ActiveMember = m;
    CompactBackpack(m);
    g.data.ShopSelection = -1;
    g.rules.TradePrice = -1;
    g.screens.ShopListHover = 0;
    PlaySound("gui_inv", -1);
    return;
  }
  if (const int16_t slot = FirstHit(s.SlotColumnRects, p); slot >= 0) SelectTradeSlot(slot);
}

bool HoverOnSaveList(FramePoint p) {
  ShellState& s = g.shell;
  ScreenState& sc = g.screens;
  sc.SelectedSaveRow = -1;
  for (int16_t row = 0; row < static_cast<int16_t>(s.SaveLineRects.size()); ++row) {
    if (PtInRect(s.SaveLineRects[row], p)) sc.SelectedSaveRow = row;
  }
  sc.ScrollThumbHover = PtInRect(s.ScrollThumbRect, p) ? -1 : 0;
  // The list screen keeps the thumb within its track.
  if (sc.ScrollDragState == 2) sc.ScrollThumbY = static_cast<int16_t>(p.y + s.ScrollDragOffset);
  return false;
}

bool HoverInInventory(FramePoint p) {
  const ShellState& s = g.shell;
  bool hovered = false;
  g.screens.HoveredSlot = FirstHit(s.EquipmentRects, p);
  if (ActiveMember().SkillPoints > 0) {
    if (const int16_t button = FirstHit(s.SmallButtonRects, p); button >= 0) {
      ShowSkillPointHint(button);
      hovered = true;
    }
  }
  return hovered;
}

bool HoverInMagicBook(FramePoint p) {
  g.screens.HoveredSpellRect = FirstHit(g.shell.SpellScreenRects, p);
  return g.screens.HoveredSpellRect >= 0;
}

bool HoverOnAutomap(FramePoint p) {
  const bool marker = HoverOnMarker(p);
  DragAutomap(p);
  return marker;
}

bool HoverInShop(FramePoint p) {
  const ShellState& s = g.shell;
  g.screens.HoveredSlot = FirstHit(s.SlotColumnRects, p);
  if (g.screens.HoveredSlot >= 0) g.screens.ShopListHover = g.screens.HoveredSlot >= 4 ? 1 : 0;
  if (const int16_t m = FirstHit(s.PortraitRects, p); m >= 0) {
    ShowMemberStatusLine(m);
    return true;
  }
  return false;
}

void EndSaveListDrag() { g.screens.ScrollDragState = 3; }

void EndAutomapDrag() {
  g.shell.MapDragging = 0;
  g.shell.MapDragAnchorX = 0;
  g.shell.MapDragAnchorY = 0;
}

namespace {

const ScreenMode* Screen() { return ScreenModeOf(Mode()); }

void LeftPress(FramePoint p) {
  const ScreenMode* screen = Screen();
  if (screen == nullptr) return;
  if (screen->pressMarksButtons) MarkButtonsUnderPoint(p);
  if (screen->partyPanel) {
    if (PressOnPartyPanel(p)) return;
    // A cast completed from a portrait may have left the screen already.
    screen = Screen();
    if (screen == nullptr || !screen->partyPanel) return;
  }
  if (screen->leftPress != nullptr) screen->leftPress(p);
}

void RightPress(FramePoint p) {
  const ScreenMode* screen = Screen();
  if (screen != nullptr && screen->rightPress != nullptr) screen->rightPress(p);
}

// The party panel first, then the screen's buttons, then the rest of the screen.
bool HoverOnScreen(FramePoint p) {
  const ScreenMode* screen = Screen();
  if (screen == nullptr) return false;
  const bool panel = screen->partyPanel && HoverOnPartyPanel(p);
  const bool buttons = screen->firstButton >= 0 && HoverButtons(screen->firstButton, screen->lastButton, p);
  const bool rest = screen->move != nullptr && screen->move(p);
  return panel || buttons || rest;
}

}  // namespace

// The original injected a second, synthetic press here so that a quick second click would not be
// paired into a double-click and lost; the platform delivers every physical press as a press, so
// nothing is injected.
void Form1_MouseDown(int16_t Button, int16_t /*Shift*/, float X, float Y) {
  if (g.screens.TypingSaveName == -1 || g.screens.TransitionActive == -1 || g.spells.ItemUsePending == -1)
    return;
  if (Mode() == kModeRest) {
    WakeParty(0);
    return;
  }
  if (g.shell.Paused == -1) return;
  const FramePoint p = PointerPoint(X, Y);
  if (Button == kLeftButton) LeftPress(p);
  if (Button == kRightButton) RightPress(p);
}

void Form1_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
  // While a name is typed the pointer stays where it was; the typing puts it back there at its end.
  if (g.screens.TypingSaveName == -1) return;
  const FramePoint p = PointerPoint(X, Y);
  g.shell.MouseX = p.x;
  g.shell.MouseY = p.y;
  if (g.shell.Paused == -1 || g.screens.TransitionActive == -1 || g.spells.ItemUsePending == -1) return;
  g.shell.HoveredBarMember = -1;
  g.screens.HoveredSpellRect = -1;
  bool hovered = HoverOnScreen(p);
  if (g.screens.DialogueBoxShown == -1)
    hovered = HoverButtons(kButtonFirstAnswer, kButtonLastAnswer, p) || hovered;
  if (!hovered) ClearHoverNotice();
}

void Form1_MouseUp(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
  const ScreenMode* screen = Screen();
  if (screen != nullptr && screen->release != nullptr) screen->release();
}
