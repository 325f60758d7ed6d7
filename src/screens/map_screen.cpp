// The map screen: the explored plan of the level with the party's and sensed monsters' arrows, the
// twinkling dust of the map and diary pages, the level's title and the button back to play.
#include "screens/map_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numeric.h"
#include "engine/view.h"
#include "engine/world_clock.h"
#include "platform/platform.h"
#include "screens/automap.h"
#include "screens/bitmap_text.h"
#include "screens/button_widgets.h"
#include "screens/frame_buttons.h"
#include "screens/frame_parts.h"
#include "screens/key_codes.h"
#include "screens/party_panel.h"
#include "screens/screen_buttons.h"
#include "world/game_modes.h"
#include "world/hotspot_rects.h"
#include "world/level_kinds.h"
#include "world/world.h"

namespace {

constexpr int16_t kArrowSymbol = 180;
constexpr int16_t kFloorSymbol = 0;

int16_t Dot() { return g.shell.GuiImages[kGuiDot]; }
double Seconds() { return platform().Time->SecondsSinceMidnight(); }

// |sin(t) x scale| rounded: the pulse of the arrows and the twinkle of the dust.
uint8_t Pulse(double t, double scale) { return RoundHalfEven<uint8_t>(std::fabs(std::sin(t) * scale)); }

bool Shown(const MapCell& c) { return c.Exists == -1 && (c.Explored == -1 || g.party.MapRevealTime >= 0); }

// The plan shows only through the window of the map picture, the dust's area with a pixel to
// spare: beyond it the frame picture and the map picture, both drawn after the plan, cover it
// opaquely. A cell drawn wholly beyond it would only be covered, so it is skipped; every other
// draw keeps its place in the order, and the screen's pixels are the same.
constexpr int kWindowLeft = 133, kWindowTop = 61, kWindowRight = 581, kWindowBottom = 379;
// All that a cell draws, its tile, strokes, symbols and arrows, covers pixels from 3 before its
// corner to 18 after it, each way (the arrow turned east reaches furthest right, the one mirrored
// south furthest down).
constexpr int kReachBefore = 3, kReachAfter = 19;

bool ReachesWindow(int x, int y) {
  return x + kReachAfter > kWindowLeft && x - kReachBefore < kWindowRight && y + kReachAfter > kWindowTop &&
         y - kReachBefore < kWindowBottom;
}

// The strokes of a cell's four sides: north and south along the top and bottom edge, east and west
// along the right and left edge.
void DrawSideStroke(int16_t side, int16_t x, int16_t y, int32_t colour) {
  switch (side) {
    case 0:
      Gfx().DrawImage(Dot(), x, static_cast<int16_t>(y - 1), 15, 2, colour);
      return;
    case 1:
      Gfx().DrawImage(Dot(), x, static_cast<int16_t>(y + 15), 15, 2, colour);
      return;
    case 2:
      Gfx().DrawImage(Dot(), static_cast<int16_t>(x + 15), y, 2, 15, colour);
      return;
    default:
      Gfx().DrawImage(Dot(), static_cast<int16_t>(x - 1), y, 2, 15, colour);
      return;
  }
}

struct LevelColours {
  int32_t floor;   // the tiles, a little translucent
  int32_t wall;    // walls at half the level's brightness
  int32_t opaque;  // passable sides that look like walls, lighter and translucent
};

LevelColours MakeLevelColours() {
  const DataState& d = g.data;
  const auto half = [](uint8_t c) { return RoundHalfEven<uint8_t>(c / 2.0); };
  const auto lighter = [](uint8_t c) { return RoundHalfEven<uint8_t>(c / 1.55); };
  return {Gfx().MakeColourArgb(200, d.MapColourRed, d.MapColourGreen, d.MapColourBlue),
          Gfx().MakeColourRgb(half(d.MapColourRed), half(d.MapColourGreen), half(d.MapColourBlue)),
          Gfx().MakeColourArgb(180, lighter(d.MapColourRed), lighter(d.MapColourGreen),
                               lighter(d.MapColourBlue))};
}

void DrawCell(int16_t cell, const LevelColours& colours) {
  const MapCell& c = g.shell.MapCells[cell];
  const auto x = static_cast<int16_t>(c.X + g.screens.AutomapOffsetX);
  const auto y = static_cast<int16_t>(c.Y + g.screens.AutomapOffsetY);
  DrawAutomapSymbolOnSide(kFloorSymbol, x, y, 0, colours.floor);
  for (int16_t side = 0; side < 4; ++side) {
    if (c.Sides[side].Wall == -1) DrawSideStroke(side, x, y, colours.wall);
  }
  for (int16_t side = 0; side < 4; ++side) {
    if (c.Sides[side].Kind == kSideOpaque) DrawSideStroke(side, x, y, colours.opaque);
  }
  if (c.Kind > 0) DrawAutomapCellMarks(cell);
  for (int16_t side = 0; side < 4; ++side) {
    if (c.Sides[side].Kind > 0) DrawAutomapCellWalls(cell, side);
  }
  if (c.MonsterIndex >= 0 && c.MonsterIndex <= g.level.MonstersUpper && g.party.MonsterSenseTime >= 0) {
    const int32_t blue = Gfx().MakeColourRgb(0, 0, Pulse(Seconds(), 100));
    DrawAutomapSymbolOnSide(kArrowSymbol, x, y, g.level.Monsters[c.MonsterIndex].Facing, blue);
  }
}

void DrawPartyArrow() {
  const EngineState& e = g.engine;
  if (!OnGrid(e.PartyCell)) return;
  const MapCell& c = g.shell.MapCells[e.PartyCell];
  const int32_t red = Gfx().MakeColourRgb(Pulse(Seconds(), 100), 0, 0);
  DrawAutomapSymbolOnSide(kArrowSymbol, static_cast<int16_t>(c.X + g.screens.AutomapOffsetX),
                          static_cast<int16_t>(c.Y + g.screens.AutomapOffsetY), e.PartyFacing, red);
}

}  // namespace

void DrawAutomap() {
  const LevelColours colours = MakeLevelColours();
  for (int16_t cell = 0; cell < kMapCellCount; ++cell) {
    const MapCell& c = g.shell.MapCells[cell];
    if (Shown(c) && ReachesWindow(c.X + g.screens.AutomapOffsetX, c.Y + g.screens.AutomapOffsetY)) {
      DrawCell(cell, colours);
    }
  }
  DrawPartyArrow();
}

void DrawMapOverlayDot() {
  for (const GlowDot& dot : g.screens.GlowDots) {
    // The time is read anew for each channel, as the twinkle always was.
    const uint8_t red = Pulse(Seconds() + dot.Phase, 255);
    const uint8_t green = Pulse(Seconds() + dot.Phase, 210);
    const uint8_t blue = Pulse(Seconds() + dot.Phase, 120);
    Gfx().DrawImage(Dot(), dot.X, dot.Y, 1, 1, Gfx().MakeColourRgb(red, green, blue));
  }
}

void DrawMapBackground() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMap], kViewArea.X, kViewArea.Y, 1, 1, g.shell.NeutralTint);
}

namespace {

constexpr std::array<ScreenButton, 1> kMapButtons = {{
    {.id = kButtonMapClose,
     .hit = {306, 383, 405, 413},
     .face = ButtonFace::Small,
     .at = {306, 383},
     .glow = 0,
     .captionRow = 20,
     .caption = {306, 390},
     .tooltip = 26,
     .keys = {kEsc, kNum5, kM, kTab}},
}};

}  // namespace

void DrawMapButtons() {
  AnimateScreenButtons(kMapButtons);
  DrawScreenButtons(kMapButtons);
}

void DrawMapTitle() {
  const DataState& d = g.data;
  int16_t x = 140;
  DrawText(d.MapTitle, x, 63, 255, d.MapColourRed, d.MapColourGreen, d.MapColourBlue);
}

void MapFrame() {
  Gfx().DrawImage(g.shell.GuiImages[kGuiMapBack], 133, 61, 1, 1, g.shell.NeutralTint);
  DrawMapOverlayDot();
  DrawAutomap();
  DrawFramePicture();
  DrawPartyPanel();
  DrawSideButtons();
  DrawActiveMemberFrame();
  DrawCompass();
  DrawMoveButtonsIdle();
  DrawMapBackground();
  DrawMapButtons();
  DrawMapTitle();
}

namespace {

constexpr int16_t kAutomapStep = 15;
// The automap drag stops following the pointer in a direction whose offset has got this far.
constexpr int16_t kAutomapDragLimit = 10000;

// The offsets have no bound of their own; they stop at the ends of their 16-bit range.
void MoveAutomap(int16_t& offset, int16_t step) {
  offset = static_cast<int16_t>(std::clamp(offset + step, -32768, 32767));
  UpdateAutomapMarkerRects();
}

void AutomapKey(int16_t KeyCode, int16_t /*Shift*/) {
  ScreenState& s = g.screens;
  switch (KeyCode) {
    case kUp:
    case kNum8:
      return MoveAutomap(s.AutomapOffsetY, kAutomapStep);
    case kDown:
    case kNum2:
      return MoveAutomap(s.AutomapOffsetY, -kAutomapStep);
    case kLeft:
    case kNum4:
      return MoveAutomap(s.AutomapOffsetX, kAutomapStep);
    case kRight:
    case kNum6:
      return MoveAutomap(s.AutomapOffsetX, -kAutomapStep);
    default:
      return;
  }
}

void PressOnAutomap(FramePoint p) {
  ShellState& s = g.shell;
  if (!PtInRect(s.ViewRect, p)) return;
  s.MapDragAnchorX = static_cast<int16_t>(p.x - g.screens.AutomapOffsetX);
  s.MapDragAnchorY = static_cast<int16_t>(p.y - g.screens.AutomapOffsetY);
  s.MapDragging = -1;
}

bool HoverOnMarker(FramePoint p) {
  const ScreenState& sc = g.screens;
  for (size_t i = 0; i < g.shell.MarkerRects.size() && i < sc.MarkerScreenRects.size(); ++i) {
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

bool HoverOnAutomap(FramePoint p) {
  const bool marker = HoverOnMarker(p);
  DragAutomap(p);
  return marker;
}

void EndAutomapDrag() {
  g.shell.MapDragging = 0;
  g.shell.MapDragAnchorX = 0;
  g.shell.MapDragAnchorY = 0;
}

// The map's back button: play again with the world clock running.
CommandEnding MapCommand(int16_t /*Command*/) {
  g.shell.GameMode = kModePlay;
  g.screens.GlowDots.clear();
  Click();
  ResumeGameClock();
  return CommandEnding::Common;
}

}  // namespace

const Screen kMapScreen = {
    .frame = MapFrame,
    .key = AutomapKey,
    .buttons = kMapButtons,
    .partyPanel = true,
    .leftPress = PressOnAutomap,
    .move = HoverOnAutomap,
    .release = EndAutomapDrag,
    .command = MapCommand,
};
