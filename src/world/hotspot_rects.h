// The hot-spot rectangles of the frame and the one rule every hit test follows.
#pragma once

#include <cstdint>
#include <span>

#include "world/screen_records.h"
#include "world/spell_record.h"

// The ids of the frame's buttons, the index of each in ButtonRects, ButtonHover and ButtonClickState.
// Each button belongs to one screen; a press performs the menu command of the same number.
// Main menu
constexpr int16_t kButtonNewGame = 0;
constexpr int16_t kButtonLoadList = 1;
constexpr int16_t kButtonSaveList = 2;  // only with a game running
constexpr int16_t kButtonIntroAgain = 3;
constexpr int16_t kButtonQuit = 4;
constexpr int16_t kButtonCredits = 5;
constexpr int16_t kButtonBackToGame = 6;  // only with a game running
// Load and save lists
constexpr int16_t kButtonLoad = 7;
constexpr int16_t kButtonSave = 8;
constexpr int16_t kButtonSaveListBack = 9;
constexpr int16_t kButtonSaveListUp = 10;
constexpr int16_t kButtonSaveListDown = 11;
// The dialogue box's answers, placed from the right: place p (1 to 4) has id kButtonFirstAnswer + p - 1.
constexpr int16_t kButtonFirstAnswer = 12;
constexpr int16_t kButtonLastAnswer = 15;
// Credits
constexpr int16_t kButtonCreditsBack = 16;
// Party creation
constexpr int16_t kButtonNextCharacter = 17;
constexpr int16_t kButtonRollAgain = 18;
constexpr int16_t kButtonAcceptCharacter = 19;
// Game over
constexpr int16_t kButtonGameOverMenu = 20;
constexpr int16_t kButtonGameOverLoad = 21;
// Automap
constexpr int16_t kButtonMapClose = 22;
// Inventory
constexpr int16_t kButtonMagicBook = 23;
constexpr int16_t kButtonInventoryClose = 24;
constexpr int16_t kButtonBackpackBack = 25;
constexpr int16_t kButtonBackpackOn = 26;
// Shop
constexpr int16_t kButtonSteal = 27;
constexpr int16_t kButtonTrade = 28;
constexpr int16_t kButtonLeaveShop = 29;
constexpr int16_t kButtonShopListUp = 30;
constexpr int16_t kButtonShopListDown = 31;
constexpr int16_t kButtonShopBackpackBack = 32;
constexpr int16_t kButtonShopBackpackOn = 33;
// Magic book
constexpr int16_t kButtonMagicBookBack = 34;
// Diary
constexpr int16_t kButtonDiaryClose = 35;
constexpr int16_t kButtonDiaryPageBack = 36;
constexpr int16_t kButtonDiaryPageOn = 37;
constexpr int16_t kButtonCount = 38;

// The magic book's entries: its four school runes, then one icon for each spell.
constexpr int16_t kSpellBookRunes = 4;
constexpr int16_t kSpellBookEntries = kSpellBookRunes + kSpellCount;

// A pointer position in whole frame pixels.
struct FramePoint {
  int16_t x = 0;
  int16_t y = 0;
};

// Fills every rectangle table but ButtonRects, MoveArrowRects, SideTabRects, SpellScreenRects and
// SmallButtonRects once at start-up; the button tables of the screens, the frame, the magic book and
// the inventory's skill buttons hold those.
void InitHotspotRects();

void SetRect(RECT& Rect, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
// Left and top edges are inside, right and bottom edges outside, so neighbours sharing an edge
// never both hold a point; an empty rectangle holds none.
bool PtInRect(const RECT& Rect, FramePoint Point);
// The lowest index whose rectangle holds the point, -1 when none does.
int16_t FirstHit(std::span<const RECT> Rects, FramePoint Point);
// The event's position rounded to whole pixels, halves to even.
FramePoint PointerPoint(float X, float Y);
