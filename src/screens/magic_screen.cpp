// The magic book: the 24 spell icons in four schools, their names and levels under the pointer, the
// zoom of a newly readied spell and the sparks that burst from it.
#include "screens/magic_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "core/numeric.h"
#include "core/upper_list.h"
#include "engine/sound_effects.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "rules/character_rules.h"
#include "rules/hand_and_backpack.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/inventory_screen.h"
#include "screens/key_codes.h"
#include "screens/notice_line.h"
#include "screens/party_panel.h"
#include "screens/screen_buttons.h"
#include "spellcasting/spell_rows.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/world.h"

namespace {

constexpr int16_t kFirstSpellEntry = kSpellBookRunes;
constexpr int16_t kSparksPerBurst = 25;

struct School {
  const char* name;
  uint8_t red, green, blue;
};

// By school: life, death, chaos, nature.
constexpr std::array<School, 4> kSchools = {{
    {"of Life ", 255, 255, 0},
    {"of Death ", 200, 200, 200},
    {"of Chaos ", 255, 0, 0},
    {"of Nature ", 0, 255, 0},
}};
// The school of each rune, in the order of the runes' rectangles.
constexpr std::array<int16_t, kSpellBookRunes> kRuneSchools = {0, 3, 2, 1};

constexpr int16_t kRuneWidth = 56, kRuneHeight = 39, kSpellEntrySize = 35;

// A row of the book's entries: its rectangle of the given size from its corner, drawn from the corner.
constexpr ScreenButton BookEntryRow(int16_t entry, FramePoint corner, int16_t width, int16_t height) {
  return {.id = entry,
          .hit = {corner.x, corner.y, corner.x + width, corner.y + height},
          .face = ButtonFace::BookEntry,
          .at = corner,
          .glow = 0};
}
constexpr ScreenButton Rune(int16_t rune, FramePoint corner) {
  return BookEntryRow(rune, corner, kRuneWidth, kRuneHeight);
}
constexpr ScreenButton SpellIcon(int16_t spell, FramePoint corner) {
  return BookEntryRow(static_cast<int16_t>(kFirstSpellEntry + spell), corner, kSpellEntrySize,
                      kSpellEntrySize);
}

// The runes' places are the book picture's; each spell's is its row's.
std::array<ScreenButton, kSpellBookEntries> BookEntries() {
  std::array<ScreenButton, kSpellBookEntries> entries = {{
      Rune(0, {217, 101}),
      Rune(1, {440, 143}),
      Rune(2, {237, 240}),
      Rune(3, {428, 281}),
  }};
  for (int16_t spell = 0; spell < kSpellCount; ++spell)
    entries[static_cast<size_t>(kFirstSpellEntry + spell)] =
        SpellIcon(spell, SpellRowOf(spell).Identity.BookPlace);
  return entries;
}

}  // namespace

const std::array<ScreenButton, kSpellBookEntries> kSpellBookEntryButtons = BookEntries();

namespace {

int16_t Border() { return g.shell.GuiImages[kGuiMagicBorder]; }

const ScreenButton& SpellEntry(int16_t spell) {
  return kSpellBookEntryButtons[static_cast<size_t>(kFirstSpellEntry + spell)];
}
int16_t ReadiedSpell() { return g.party.Party[g.rules.ActiveMember].ReadiedSpell; }

int32_t SchoolColour(int16_t school) {
  const School& s = kSchools[static_cast<size_t>(school)];
  return Gfx().MakeColourRgb(s.red, s.green, s.blue);
}

void DrawBorder(const ScreenButton& entry, int32_t colour) {
  Gfx().DrawImage(Border(), entry.at.x, entry.at.y, 1, 1, colour);
}

// The six frames of a rune's school pulse together, over known and unknown spells alike.
void ShowRuneInfo(int16_t rune) {
  const int16_t school = kRuneSchools[static_cast<size_t>(rune)];
  const double t = platform().Time->SecondsSinceMidnight();
  const auto alpha = RoundHalfEven<uint8_t>(std::fabs(std::sin(2 * t)) * 255);
  const int32_t colour = Gfx().MakeColourArgb(alpha, 200, 200, 120);
  for (int16_t spell = 0; spell < kSpellCount; ++spell) {
    if (SpellRowOf(spell).Identity.School == school) DrawBorder(SpellEntry(spell), colour);
  }
  ShowNotice(std::string("Magic ") + kSchools[static_cast<size_t>(school)].name, SchoolColour(school), 0);
}

std::string LevelSuffix(int shown) {
  switch (shown) {
    case 1:
      return "st level ";
    case 2:
      return "nd level ";
    case 3:
      return "rd level ";
    default:
      return "th level ";
  }
}

std::string SpellText(int16_t spell) {
  const int shown = g.data.Spells[static_cast<size_t>(spell)].Level + 1;
  const std::string name = SpellRowOf(spell).Identity.Name;
  if (shown >= 4) return name + " of " + std::to_string(shown) + "th level ";
  return name + std::to_string(shown) + LevelSuffix(shown);
}

// A known spell is named in its school's colour and framed in blue unless it is the readied one;
// an unknown spell blanks the notice line.
void ShowSpellEntryInfo(int16_t spell) {
  if (g.data.Spells[static_cast<size_t>(spell)].Known != -1) {
    ShowNotice("", 0, 0);
    return;
  }
  if (spell != ReadiedSpell()) DrawBorder(SpellEntry(spell), Gfx().MakeColourRgb(0, 0, 255));
  ShowNotice(SpellText(spell), SchoolColour(SpellRowOf(spell).Identity.School), 0);
}

// The readied spell's icon grows by 1/15 of its size per zoom unit while it fades.
void DrawZoom(int16_t spell) {
  float& zoom = g.screens.SpellZoom;
  zoom += 0.1f;
  const int a = RoundHalfEven<int>(50 * zoom);
  if (zoom > 5 || a > 255) zoom = -1;
  const FramePoint at = SpellEntry(spell).at;
  const float scale = zoom / 15 + 1;
  const auto alpha = static_cast<uint8_t>(a > 255 ? 0 : 255 - a);
  Gfx().DrawImageCellF(g.shell.GuiImages[kGuiSpellIcons], static_cast<float>(at.x) - zoom,
                       static_cast<float>(at.y) - zoom, scale, scale,
                       static_cast<int16_t>(kSpellIconSize * spell), 0, kSpellIconSize, kSpellIconSize,
                       Gfx().MakeColourFromAlpha(alpha));
}

bool SparkGone(const Particle& p) { return p.X < 0 || p.X > 800 || p.Y < 0 || p.Y > 600 || p.Alpha > 255; }

// Sparks fly on, age and fade; a dead one gives its place to the last spark, which moves in the
// same frame.
void DrawSparks() {
  ScreenState& s = g.screens;
  int16_t i = 0;
  while (i <= s.MagicScreenSparksUpper) {
    Particle& p = s.MagicScreenSparks[static_cast<size_t>(i)];
    p.X += p.SpeedX;
    p.Y += p.SpeedY;
    p.Alpha = static_cast<int16_t>(p.Alpha + 3);
    if (SparkGone(p)) {
      RemoveFromUpperList(s.MagicScreenSparks, s.MagicScreenSparksUpper, i);
      continue;
    }
    Gfx().DrawImageF(g.shell.GuiImages[kGuiDot], p.X, p.Y, 2, 2,
                     Gfx().MakeColourArgb(static_cast<uint8_t>(255 - p.Alpha), 255, 230, 0));
    ++i;
  }
}

}  // namespace

void SetSpellBookRects() {
  for (const ScreenButton& b : kSpellBookEntryButtons)
    g.shell.SpellScreenRects[static_cast<size_t>(b.id)] = b.hit;
}

void DrawSpellBookBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMagic], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

namespace {

constexpr std::array<ScreenButton, 1> kMagicBookButtons = {{
    {.id = kButtonMagicBookBack,
     .hit = {310, 382, 408, 412},
     .face = ButtonFace::Small,
     .at = {310, 382},
     .glow = 0,
     .captionRow = 20,
     .caption = {310, 389},
     .tooltip = 32,
     .keys = {kEsc, kM}},
}};

}  // namespace

void DrawSpellBookButtons() {
  AnimateScreenButtons(kMagicBookButtons);
  DrawScreenButtons(kMagicBookButtons);
}

void ShowSpellInfo() {
  const int16_t entry = g.screens.HoveredSpellRect;
  if (entry < 0 || entry >= static_cast<int16_t>(g.shell.SpellScreenRects.size())) return;
  if (entry < kSpellBookRunes) return ShowRuneInfo(entry);
  ShowSpellEntryInfo(static_cast<int16_t>(entry - kFirstSpellEntry));
}

void DrawSpellBook() {
  for (int16_t k = 0; k < kSpellCount; ++k) {
    if (g.data.Spells[static_cast<size_t>(k)].Known == 0) {
      const FramePoint at = SpellEntry(k).at;
      Gfx().DrawImage(g.shell.GuiImages[kGuiMagicMask], at.x, at.y, 1, 1, g.shell.NeutralTint);
    }
  }
  const int16_t readied = ReadiedSpell();
  if (IsSpellNumber(readied)) {
    DrawBorder(SpellEntry(readied), Gfx().MakeColourRgb(255, 230, 0));
    if (g.screens.SpellZoom > -1) DrawZoom(readied);
  }
  DrawSparks();
}

void SpawnRuneSparks(int16_t Entry) {
  if (Entry < 0 || Entry >= static_cast<int16_t>(kSpellBookEntryButtons.size())) return;
  const FramePoint at = kSpellBookEntryButtons[static_cast<size_t>(Entry)].at;
  ScreenState& s = g.screens;
  for (int16_t n = 0; n < kSparksPerBurst; ++n) {
    Particle p;
    p.X = static_cast<float>(at.x + 17);
    p.Y = static_cast<float>(at.y + 17);
    p.SpeedX = 6 * platform().Rng->Rnd() - 3;
    p.SpeedY = 6 * platform().Rng->Rnd() - 3;
    AppendToUpperList(s.MagicScreenSparks, s.MagicScreenSparksUpper, p);
  }
}

void MagicBookFrame() {
  DrawFramePicture();
  DrawSpellBookBackground();
  DrawSpellBookButtons();
  ShowSpellInfo();
  DrawSpellBook();
  DrawMoveButtonsIdle();
  DrawSideButtons();
  DrawPartyPanel();
  DrawActiveMemberFrame();
  DrawCompass();
}

namespace {

void ToggleReadiedSpell(int16_t entry) {
  PartyMember& member = g.party.Party[g.rules.ActiveMember];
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

// Unknown spells are passed over and the search goes on; the runes do not react to presses.
void PressInMagicBook(FramePoint p) {
  const ShellState& s = g.shell;
  for (size_t entry = kFirstSpellEntry; entry < s.SpellScreenRects.size(); ++entry) {
    if (g.data.Spells[entry - kFirstSpellEntry].Known != -1) continue;
    if (PtInRect(s.SpellScreenRects[entry], p)) return ToggleReadiedSpell(static_cast<int16_t>(entry));
  }
}

bool HoverInMagicBook(FramePoint p) {
  g.screens.HoveredSpellRect = FirstHit(g.shell.SpellScreenRects, p);
  return g.screens.HoveredSpellRect >= 0;
}

// The book's back button: the inventory again, its backpack packed.
CommandEnding MagicBookCommand(int16_t /*Command*/) {
  g.shell.GameMode = kModeInventory;
  CompactBackpack(g.rules.ActiveMember);
  Click();
  return CommandEnding::Common;
}

}  // namespace

const Screen kMagicBookScreen = {
    .frame = MagicBookFrame,
    .buttons = kMagicBookButtons,
    .partyPanel = true,
    .leftPress = PressInMagicBook,
    .move = HoverInMagicBook,
    .command = MagicBookCommand,
};
