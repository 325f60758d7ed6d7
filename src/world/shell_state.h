// The game shell's shared state: settings, screen mode, frame pacing, world clock, pointer, music,
// the level model and the screen tables. Defaults are the values at start-up before the loaders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/inventory_slots.h"
#include "world/level_model.h"
#include "world/screen_records.h"
#include "world/skills.h"

// The screen images of GuiImages, in the order of the loader's table of files (which checks it).
enum GuiImage : uint8_t {
  kGuiFrame,  // the in-game frame
  kGuiMainMenu,
  kGuiMainMenuButtons,
  kGuiMainMenuText,
  kGuiMenuButtonMask,
  kGuiMenuButtonMaskSmall,
  kGuiButtonText,
  kGuiLoadSave,
  kGuiScrollPoint,
  kGuiScrollCur,
  kGuiFontMap,  // the bitmap-font atlas
  kGuiDot,      // one pixel, stretched to fill rectangles
  kGuiScrollPointM,
  kGuiCursor1,  // the default cursor
  kGuiCursor2,
  kGuiDialogBox,
  kGuiMenuButtonSmall,
  kGuiCredits,
  kGuiNewCharacter,
  kGuiAttackMask,
  kGuiLifeBottle,
  kGuiManaBottle,
  kGuiGo,  // the six movement buttons, in the order of the movement actions
  kGuiTurnLeft,
  kGuiTurnRight,
  kGuiGoBack,
  kGuiGoLeft,
  kGuiGoRight,
  kGuiBorderDiary,  // the four side buttons diary, map, rest and menu
  kGuiBorderMap,
  kGuiBorderSleep,
  kGuiBorderMenu,
  kGuiCompass,
  kGuiCompassBack,
  kGuiBlood,
  kGuiGameOver,
  kGuiMap,
  kGuiMapBack,
  kGuiMapMarks,
  kGuiInventory,
  kGuiInventoryLevel,
  kGuiNumbers,  // the digit atlas
  kGuiInventoryCursor,
  kGuiInventoryPlus,
  kGuiHand,
  kGuiShop,
  kGuiSplat,
  kGuiMagic,
  kGuiMagicBorder,
  kGuiMagicMask,
  kGuiSpellIcons,  // the spell icons, one square cell a spell
  kGuiDiary,
  kGuiImageCount
};

// A spell's icon is the cell at column spell * kSpellIconSize of kGuiSpellIcons.
constexpr int16_t kSpellIconSize = 34;

// The save list shows this many rows; a longer list scrolls with its thumb, whose top edge runs
// from the top to the bottom of its track.
constexpr int16_t kSaveListRows = 8;
constexpr int16_t kScrollThumbTop = 161;
constexpr int16_t kScrollThumbBottom = 273;

// What start-up reads, loads and measures once and every game keeps: the program folder, the
// settings, the hot-spot rectangles, the screen pictures, the device's colours and the font.
struct ShellResources {
  // The program folder without a trailing backslash; every game path is AppPath + "\...".
  std::string AppPath;

  // Settings, read once at start-up.
  int16_t HardwareGraphic = 0;
  int16_t ColorDepth = 0;
  int16_t SoundOn = 0;
  int16_t SoundDevice = 0;
  float Volume = 0;
  int16_t MusicOn = 0;
  float MusVolume = 0;
  int16_t Tick = 0;
  int16_t UseOldTick = 0;
  int16_t ShowFPS = 0;
  int16_t Axis = 0;
  int16_t FluentCrossing = 0;
  int16_t CrossingSpeed = 0;
  int16_t QuickDeath = 0;

  int64_t CounterFrequency = 0;

  // The hot-spot rectangles of the frame, all empty until start-up fills them. Only the thumb
  // moves later, with the save list's scroll position.
  std::array<RECT, kButtonCount> ButtonRects{};
  RECT SaveNameRect{};
  std::array<RECT, kSaveListRows> SaveLineRects{};
  RECT ScrollThumbRect{};
  std::array<RECT, 8> HandRects{};
  std::array<RECT, 4> PortraitBarRects{};
  std::array<RECT, 4> PortraitRects{};
  std::array<RECT, 7> MoveArrowRects{};
  std::array<RECT, 4> SideTabRects{};
  RECT ViewRect{};
  std::array<RECT, kInventorySlots> EquipmentRects{};
  std::array<RECT, kSkills> SmallButtonRects{};  // the skills' plus buttons
  std::array<RECT, 5> ViewZoneRects{};
  std::array<RECT, 8> SlotColumnRects{};
  std::array<RECT, kSpellBookEntries> SpellScreenRects{};

  // Screen images, loaded once at start-up.
  std::array<int16_t, kGuiImageCount> GuiImages{};
  std::array<int16_t, 16> FaceImages{};
  std::array<int16_t, 9> MagicImages{};
  std::array<int16_t, 8> ItemPackageImages{};
  int16_t ProjectileImage = 0;
  int16_t ItemSpriteImage = 0;
  int16_t StatusIconsImage = 0;

  // Colours are the graphics device's own values.
  int32_t ColourBlack = 0;
  int32_t ColourMagenta = 0;
  int32_t TooltipColour = 0;
  int32_t NeutralTint = 0;
  std::array<int32_t, 4> MemberColours{};

  std::array<FontGlyph, 224> FontGlyphs{};
};

// The shell's game state, beside its resources: what a new game and a level change reset.
struct ShellState : ShellResources {
  int16_t GameMode = kModeMainMenu;
  int16_t GameRunning = 0;
  int16_t Paused = 0;

  // Frame pacing and the frame-rate counter.
  int32_t LastFrameTick = 0;
  int64_t LastFrameCounter = 0;
  int16_t FrameCount = 0;
  int32_t FpsSecondStart = 0;
  int16_t FramesPerSecond = 0;
  int16_t HoveredBarMember = 0;

  // World clock: -1 while it runs.
  int32_t TimeFrozenSince = -1;
  int32_t TimeFrozenFor = -1;
  std::array<RandomEntry, 20> RandomTable{};

  int16_t MouseX = 0;
  int16_t MouseY = 0;
  // The mouse handlers' own drags: the thumb's top minus the pointer at the press, and the
  // automap's anchor (pointer minus offset) while MapDragging is -1.
  int16_t ScrollDragOffset = 0;
  int16_t MapDragAnchorX = 0;
  int16_t MapDragAnchorY = 0;
  int16_t MapDragging = 0;

  std::string CurrentMusic;
  std::string NextMusic;
  uint8_t MusicFadeState = 0;  // 0 none, 1 fading in, 2 fading out
  float MusicFadeLevel = 0;
  // The level's own music, played again when a scene's music ends.
  std::string LevelMusic;

  // The level in play. A fixed table of 1600 cells, kept on the heap.
  std::vector<MapCell> MapCells = std::vector<MapCell>(kMapCellCount);
  std::vector<int16_t> MarkerCells = {0};
  // The automap's marker squares, in map units, built from MarkerCells when the automap opens.
  std::vector<RECT> MarkerRects = std::vector<RECT>(1);
  std::vector<LevelSound> AmbientSounds;
  int16_t AmbientSoundsUpper = -1;
  std::vector<LevelSound> CellSounds;
  int16_t CellSoundsUpper = -1;
  std::vector<ImageCacheEntry> WallImageCache = std::vector<ImageCacheEntry>(1);
  std::vector<ImageCacheEntry> SceneryImageCache = std::vector<ImageCacheEntry>(1);
  std::vector<ImageCacheEntry> MonsterImageCache = std::vector<ImageCacheEntry>(1);

  // The view's light tint, by which the device's colours are multiplied.
  float LightTintRed = 1.0f;
  float LightTintGreen = 1.0f;
  float LightTintBlue = 1.0f;
  // The view's colour at each of nine brightness levels, the graphics device's values.
  std::array<int32_t, 9> ShadeColours{};

  // Back to the values a new game starts from; the level change empties the level's lists.
  void ResetForNewGame();
  void ClearLevel();
};
