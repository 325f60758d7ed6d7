// Colours, screen images and glyph metrics.
#include "datafiles/screen_images.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/binary_io.h"
#include "core/file_size_caps.h"
#include "core/files.h"
#include "core/numeric.h"
#include "datafiles/damaged_file.h"
#include "platform/platform.h"
#include "world/game_modes.h"
#include "world/requests.h"
#include "world/shade_colours.h"
#include "world/world.h"

namespace {

// Fills g.shell with the colours, screen pictures and glyph metrics the game draws with, and frees
// the pictures of a level. BuildColourTable must run before LoadImages, because KeyColour takes
// the key colours from g.shell when a picture is loaded. Screen pictures pass through Load, which
// stores no failed handle but ends the game with a message; damaged glyph metrics end it the same
// way. FreeLevelImages deals with the level's caches and single pictures and leaves the screen
// pictures alone.
enum class Key { None, Black, Magenta };

struct ImageFile {
  const char* path;
  Key key;
};

struct GuiImageFile {
  GuiImage image;
  const char* path;
  Key key;
};

// LoadGui uses a GuiImage value as the row number, so the rows must stand in the order of the
// enum. The paths start with a backslash because they are appended to AppPath.
constexpr std::array<GuiImageFile, kGuiImageCount> kGuiImageFiles = {{
    {kGuiFrame, "\\data\\obr\\gui\\maingui.plx", Key::Magenta},
    {kGuiMainMenu, "\\data\\obr\\gui\\gui-mainmenu.plx", Key::None},
    {kGuiMainMenuButtons, "\\data\\obr\\gui\\gui-mainmenubuttons.plx", Key::Magenta},
    {kGuiMainMenuText, "\\data\\obr\\gui\\gui-mainmenutext.plx", Key::Black},
    {kGuiMenuButtonMask, "\\data\\obr\\gui\\gui-menubuttonmask.plx", Key::Magenta},
    {kGuiMenuButtonMaskSmall, "\\data\\obr\\gui\\gui-menubuttonmasksmall.plx", Key::Magenta},
    {kGuiButtonText, "\\data\\obr\\gui\\gui-buttontext.plx", Key::Black},
    {kGuiLoadSave, "\\data\\obr\\gui\\gui-loadsave.plx", Key::None},
    {kGuiScrollPoint, "\\data\\obr\\gui\\gui-scrollpoint.plx", Key::Black},
    {kGuiScrollCur, "\\data\\obr\\gui\\gui-scrollcur.plx", Key::Magenta},
    {kGuiFontMap, "\\data\\font\\fontmap.plx", Key::Black},
    {kGuiDot, "\\data\\obr\\gui\\gui-dot.plx", Key::Magenta},
    {kGuiScrollPointM, "\\data\\obr\\gui\\gui-scrollpointM.plx", Key::Black},
    {kGuiCursor1, "\\data\\obr\\gui\\gui-cursor1.plx", Key::Black},
    {kGuiCursor2, "\\data\\obr\\gui\\gui-cursor2.plx", Key::Black},
    {kGuiDialogBox, "\\data\\obr\\gui\\gui-dialogbox.plx", Key::Black},
    {kGuiMenuButtonSmall, "\\data\\obr\\gui\\gui-menubuttonsmall.plx", Key::None},
    {kGuiCredits, "\\data\\obr\\gui\\gui-credits.plx", Key::None},
    {kGuiNewCharacter, "\\data\\obr\\gui\\gui-newch.plx", Key::None},
    {kGuiAttackMask, "\\data\\obr\\gui\\gui-attackmask.plx", Key::Magenta},
    {kGuiLifeBottle, "\\data\\obr\\gui\\gui-lifebott.plx", Key::Magenta},
    {kGuiManaBottle, "\\data\\obr\\gui\\gui-manabott.plx", Key::Magenta},
    {kGuiGo, "\\data\\obr\\gui\\gui-sgo.plx", Key::Magenta},
    {kGuiTurnLeft, "\\data\\obr\\gui\\gui-sturnleft.plx", Key::Magenta},
    {kGuiTurnRight, "\\data\\obr\\gui\\gui-sturnright.plx", Key::Magenta},
    {kGuiGoBack, "\\data\\obr\\gui\\gui-sgoback.plx", Key::Magenta},
    {kGuiGoLeft, "\\data\\obr\\gui\\gui-sgoleft.plx", Key::Magenta},
    {kGuiGoRight, "\\data\\obr\\gui\\gui-sgoright.plx", Key::Magenta},
    {kGuiBorderDiary, "\\data\\obr\\gui\\gui-borderdiary.plx", Key::Magenta},
    {kGuiBorderMap, "\\data\\obr\\gui\\gui-bordermap.plx", Key::Magenta},
    {kGuiBorderSleep, "\\data\\obr\\gui\\gui-bordersleep.plx", Key::Magenta},
    {kGuiBorderMenu, "\\data\\obr\\gui\\gui-bordermenu.plx", Key::Magenta},
    {kGuiCompass, "\\data\\obr\\gui\\gui-compas.plx", Key::Black},
    {kGuiCompassBack, "\\data\\obr\\gui\\gui-compasback.plx", Key::Black},
    {kGuiBlood, "\\data\\obr\\gui\\gui-blood1.plx", Key::Black},
    {kGuiGameOver, "\\data\\obr\\gui\\gui-gameover.plx", Key::Black},
    {kGuiMap, "\\data\\obr\\gui\\gui-map.plx", Key::Magenta},
    {kGuiMapBack, "\\data\\obr\\gui\\gui-mapb.plx", Key::None},
    {kGuiMapMarks, "\\data\\obr\\other\\marksg.plx", Key::Magenta},
    {kGuiInventory, "\\data\\obr\\gui\\gui-inventory.plx", Key::None},
    {kGuiInventoryLevel, "\\data\\obr\\gui\\gui-invlev.plx", Key::Magenta},
    {kGuiNumbers, "\\data\\font\\numbers.plx", Key::Black},
    {kGuiInventoryCursor, "\\data\\obr\\gui\\gui-invcur.plx", Key::Magenta},
    {kGuiInventoryPlus, "\\data\\obr\\gui\\gui-invplus.plx", Key::Black},
    {kGuiHand, "\\data\\obr\\other\\hand.plx", Key::Magenta},
    {kGuiShop, "\\data\\obr\\gui\\gui-shop.plx", Key::None},
    {kGuiSplat, "\\data\\obr\\gui\\gui-splat.plx", Key::Magenta},
    {kGuiMagic, "\\data\\obr\\gui\\gui-magic.plx", Key::None},
    {kGuiMagicBorder, "\\data\\obr\\gui\\gui-magicborder.plx", Key::Magenta},
    {kGuiMagicMask, "\\data\\obr\\gui\\gui-magicmask.plx", Key::Magenta},
    {kGuiSpellIcons, "\\data\\obr\\magic\\icons.plx", Key::Magenta},
    {kGuiDiary, "\\data\\obr\\gui\\gui-diary.plx", Key::None},
}};

// Each row names the entry of GuiImages it fills, so a row added, dropped or moved shows here.
constexpr bool RowsInEnumOrder() {
  // A forgotten row is caught too: the array then ends in a zeroed row, whose image value 0 does
  // not equal its position.
  for (size_t i = 0; i < kGuiImageFiles.size(); ++i) {
    if (kGuiImageFiles[i].image != i) return false;
  }
  return true;
}
// The test runs while compiling, so a misplaced row stops the build instead of putting a picture
// in the wrong slot.
static_assert(RowsInEnumOrder());

// The position in this list is the slot in MagicImages, and it does not follow the file numbers:
// the two lightning pictures take slots 6 and 7, and magic7 takes slot 8.
constexpr std::array<ImageFile, 9> kMagicImageFiles = {{
    {"\\data\\obr\\magic\\magic1.plx", Key::Black},
    {"\\data\\obr\\magic\\magic2.plx", Key::Black},
    {"\\data\\obr\\magic\\magic3.plx", Key::Black},
    {"\\data\\obr\\magic\\magic4.plx", Key::None},
    {"\\data\\obr\\magic\\magic5.plx", Key::Black},
    {"\\data\\obr\\magic\\magic6.plx", Key::None},
    {"\\data\\obr\\magic\\lightning1.plx", Key::None},
    {"\\data\\obr\\magic\\lightning2.plx", Key::None},
    {"\\data\\obr\\magic\\magic7.plx", Key::None},
}};

// The two colours are device values made by BuildColourTable; a picture loaded before that would
// get whatever the fields held. A picture without a key colour passes 0.
int32_t KeyColour(Key key) {
  switch (key) {
    case Key::Black:
      return g.shell.ColourBlack;
    case Key::Magenta:
      return g.shell.ColourMagenta;
    case Key::None:
      break;
  }
  return 0;
}

// A picture under a program folder so deep that the system refuses the picture's path is not to
// blame: the folder is.
std::string CannotLoadText(const std::string& file) {
  if (PathTooLong(GamePath(g.shell.AppPath + file))) {
    return "The program folder's path is too long (" + std::to_string(g.shell.AppPath.size()) +
           " characters): the path of " + ShownPath(file) + " in it is longer than the system allows.";
  }
  return "The picture " + ShownPath(file) + " cannot be loaded.";
}

// A picture the screens cannot do without: when it cannot be loaded the game ends here.
int16_t Load(const std::string& file, Key key) {
  const int16_t handle = platform().Graphics->LoadImage(g.shell.AppPath + file, KeyColour(key));
  // A negative handle means failure. The text is put together only then, since finding the cause
  // takes a test of the full path.
  if (handle < 0) EndWithMessage(CannotLoadText(file));
  return handle;
}

void LoadGui(GuiImage image) {
  g.shell.GuiImages[image] = Load(kGuiImageFiles[image].path, kGuiImageFiles[image].key);
}

// Both ends are included, and the range follows the enum's order. An entry added to the enum
// between first and last is therefore loaded by the existing call, at that point of the sequence.
void LoadGuiRange(GuiImage first, GuiImage last) {
  for (int i = first; i <= last; ++i) LoadGui(static_cast<GuiImage>(i));
}

void LoadFaces() {
  ShellState& s = g.shell;
  // File numbers run one ahead of the slots: slot 0 holds face1 and slot 13 holds face14.
  for (int i = 0; i <= 13; ++i)
    s.FaceImages[i] = Load("\\data\\obr\\faces\\face" + std::to_string(i + 1) + ".plx", Key::Magenta);
  s.FaceImages[kFaceNamesImage] = Load("\\data\\obr\\gui\\gui-newchnames.plx", Key::Black);
  // The file of slot 13 is loaded a second time, so slot 15 has a picture of its own request
  // rather than a copied handle.
  s.FaceImages[15] = Load("\\data\\obr\\faces\\face14.plx", Key::Magenta);
}

void LoadItemPictures() {
  ShellState& s = g.shell;
  s.ProjectileImage = Load("\\data\\obr\\items\\g_hurl.plx", Key::Magenta);
  s.ItemSpriteImage = Load("\\data\\obr\\items\\g_items.plx", Key::Magenta);
  // Slots 0 to 7 take package1 to package8.
  for (int i = 0; i <= 7; ++i) {
    s.ItemPackageImages[i] =
        Load("\\data\\obr\\items\\package" + std::to_string(i + 1) + ".plx", Key::Magenta);
  }
}

// Entries without a name are passed over, as they hold no picture to free. The entries themselves
// stay in the list with handles that are no longer good, so the caller must reset the cache
// afterwards.
void FreeCache(std::vector<ImageCacheEntry>& cache) {
  for (const ImageCacheEntry& entry : cache) {
    if (!entry.Name.empty()) platform().Graphics->FreeImage(entry.Handle);
  }
}

// The variable is set to -1 through the reference, which makes a second call for the same picture
// do nothing.
void FreeSingle(int16_t& image) {
  if (image < 0) return;
  platform().Graphics->FreeImage(image);
  image = -1;
}

}  // namespace

void BuildColourTable() {
  ShellState& s = g.shell;
  GraphicsDevice& gfx = *platform().Graphics;
  // Black and magenta double as the key colours handed to LoadImage, so they have to exist before
  // the first picture is loaded.
  s.ColourBlack = gfx.MakeColourRgb(0, 0, 0);
  s.ColourMagenta = gfx.MakeColourRgb(255, 0, 255);
  s.TooltipColour = gfx.MakeColourRgb(255, 255, 180);
  s.NeutralTint = gfx.MakeColourFromAlpha(255);
  s.MemberColours[0] = gfx.MakeColourRgb(120, 120, 255);
  s.MemberColours[1] = gfx.MakeColourRgb(255, 255, 120);
  s.MemberColours[2] = gfx.MakeColourRgb(120, 255, 120);
  s.MemberColours[3] = gfx.MakeColourRgb(255, 120, 120);

  ComputeShadeColours(1.0f, 1.0f, 1.0f);
}

void LoadImages() {
  ShellState& s = g.shell;
  // The order is the one the device sees, so handles come out the same on every start.
  LoadGuiRange(kGuiFrame, kGuiScrollPoint);
  // These nine are named one by one because their loading order differs from the enum's. Together
  // with the ranges and single calls around them they cover every row of kGuiImageFiles once; a
  // new entry that falls outside the ranges needs a call of its own.
  for (GuiImage image : {kGuiScrollPointM, kGuiScrollCur, kGuiCredits, kGuiFontMap, kGuiDot, kGuiDialogBox,
                         kGuiMenuButtonSmall, kGuiCursor1, kGuiCursor2})
    LoadGui(image);
  // The logo goes to the scene picture, not to a GuiImages slot, and is loaded only when the game
  // starts in logo mode.
  if (s.GameMode == kModeLogo) g.data.SceneImage = Load("\\data\\obr\\scenes\\logo.plx", Key::None);
  LoadGui(kGuiNewCharacter);
  LoadFaces();
  LoadGuiRange(kGuiAttackMask, kGuiBlood);
  LoadGui(kGuiSplat);
  LoadGui(kGuiGameOver);
  s.StatusIconsImage = Load("\\data\\obr\\other\\icons.plx", Key::Black);
  LoadGuiRange(kGuiMap, kGuiShop);
  LoadGuiRange(kGuiMagic, kGuiMagicMask);
  LoadItemPictures();
  LoadGui(kGuiDiary);
  LoadGui(kGuiSpellIcons);
  for (size_t i = 0; i < kMagicImageFiles.size(); ++i) {
    s.MagicImages[i] = Load(kMagicImageFiles[i].path, kMagicImageFiles[i].key);
  }
}

namespace {

// A glyph lies inside a font sheet of at most kMaxFontSheetSide pixels a side and is at most
// kMaxGlyphSide wide and high: a negative size or a source past the sheet would have the text
// drawing read outside its picture or run its positions past their 16 bits.
bool GlyphFits(const FontGlyph& glyph) {
  constexpr int kMaxFontSheetSide = 4096;
  constexpr int kMaxGlyphSide = 255;
  // The sum is worked out as int, so two large 16-bit values cannot wrap round and pass. A start
  // of 4000 with a size of 96 reaches exactly 4096 and fits; 97 does not. A size of 0 is accepted.
  const auto fits = [](int16_t start, int16_t size) {
    return start >= 0 && size >= 0 && size <= kMaxGlyphSide && start + size <= kMaxFontSheetSide;
  };
  return fits(glyph.SrcX, glyph.Width) && fits(glyph.SrcY, glyph.Height);
}

}  // namespace

void LoadFontMetrics() {
  const std::string file = "\\data\\font\\fontm.bin";
  const auto bytes = ReadWholeFile(GamePath(g.shell.AppPath + file), kGlyphMetricsCap);
  // A glyph takes four 16-bit values, hence 8 bytes. The size is tested only when the file could
  // be read, and bytes beyond the last glyph are ignored.
  bool whole = bytes && bytes->size() >= g.shell.FontGlyphs.size() * 8;
  if (whole) {
    BinaryReader reader(*bytes);
    for (FontGlyph& glyph : g.shell.FontGlyphs) {
      glyph.SrcX = reader.I16();
      glyph.SrcY = reader.I16();
      glyph.Width = reader.I16();
      glyph.Height = reader.I16();
      // One bad glyph keeps the flag false for good; the loop still runs to its end, and the game
      // is stopped below.
      whole = whole && GlyphFits(glyph);
    }
  }
  // A missing file, a short one and a glyph out of range all end here with the same message.
  if (!whole) EndWithMessage("The glyph metrics " + ShownPath(file) + " are missing or damaged.");
}

void FreeLevelImages() {
  ShellState& s = g.shell;
  // The pictures must be freed while the caches still hold their handles, so the lists are reset
  // further down.
  FreeCache(s.WallImageCache);
  FreeCache(s.SceneryImageCache);
  FreeCache(s.MonsterImageCache);
  FreeSingle(g.level.SceneryOverlay1Image);
  FreeSingle(g.level.SceneryOverlay2Image);
  FreeSingle(g.level.BackdropImage);
  // A cache starts again with one blank entry, not empty, so positions handed out for new pictures
  // begin after slot 0 if they are appended.
  s.WallImageCache.assign(1, ImageCacheEntry{});
  s.SceneryImageCache.assign(1, ImageCacheEntry{});
  s.MonsterImageCache.assign(1, ImageCacheEntry{});
  // A type's handle names a picture just freed; the next level must load its own, not draw a stale one.
  for (MonsterType& type : g.data.MonsterTypes) type.PictureHandle = -1;
}
