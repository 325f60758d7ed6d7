// The credits: 21 lines scrolling up through a band of the screen, and the main menu's version text.
#include "screens/credits_text.h"

#include <array>
#include <cmath>
#include <string>

#include "core/numeric.h"
#include "platform/platform.h"
#include "screens/bitmap_text.h"
#include "world/world.h"

namespace {

// Where the lines become visible (bottom of the band) and where they are last drawn (top).
constexpr float kBandBottom = 350;
constexpr float kBandTop = 48;
// The list starts again once its last line has risen this far.
constexpr float kRestartY = 35;

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 6;
constexpr int kRevision = 145;

struct CreditSource {
  float x, y;
  uint8_t nameLine;
  const char* text;
};

// This game's own credits: every name is made up and belongs to no real person, and every address
// lies in a domain kept for examples and tests. Each text is as wide as its fixed left edge needs
// for the line to stand centred on the panel in the demo's font.
constexpr std::array<CreditSource, 21> kCredits = {{
    {230, 350, 0, "Story, pictures and the whole program"},
    {287, 390, 1, "Orrin Velk of Harrow"},
    {238, 430, 0, "The drawing and sound library was"},
    {246, 447, 0, "made for this very game alone by"},
    {282, 480, 1, "Tamsa of Morrowdale"},
    {330, 520, 0, "Minstrel"},
    {288, 560, 1, "Ilven Ashgrove-Mere"},
    {312, 600, 0, "Trials run by"},
    {282, 640, 1, "Bram Tullow of Keene"},
    {267, 680, 1, "Nessa of Quillfeather Down"},
    {269, 720, 1, "Dorric Haldane of Mereby"},
    {295, 760, 0, "Put into English by"},
    {292, 800, 1, "Ysolde Marrenburg"},
    {275, 840, 0, "Advice on the design by"},
    {303, 880, 1, "Kestrel Fanning"},
    {235, 920, 0, "Thanks to everyone who went before"},
    {280, 937, 0, "us down into the dark."},
    {279, 977, 0, "keeper@velm.example"},
    {300, 994, 0, "games.velm.test"},
    {305, 1011, 0, "maps.velm.test"},
    {315, 1051, 0, "Harrow 2026"},
}};

// A line at its fractional place, glyph after glyph, with the bitmap font.
void DrawCreditText(const CreditLine& line, int32_t colour) {
  float x = line.X;
  for (const char c : line.Text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32) continue;
    const FontGlyph& glyph = g.shell.FontGlyphs[code - 32];
    Gfx().DrawImageCellF(g.shell.GuiImages[kGuiFontMap], x, line.Y, 1, 1,
                         static_cast<int16_t>(glyph.SrcX + 1), glyph.SrcY, glyph.Width, glyph.Height, colour);
    x += static_cast<float>(glyph.Width);
  }
}

// Brightest half-way up the band, nothing at its edges.
int32_t CreditColour(const CreditLine& line) {
  const float phase = (kBandBottom - line.Y) / 95.0f;
  const auto a = RoundHalfEven<uint8_t>(std::fabs(std::sin(static_cast<double>(phase))) * 255);
  const auto half = RoundHalfEven<uint8_t>(a / 2.0);
  return line.NameLine != 0 ? Gfx().MakeColourArgb(a, 255, a, half) : Gfx().MakeColourArgb(a, half, a, 255);
}

}  // namespace

namespace screens {

void InitCredits() {
  for (size_t i = 0; i < kCredits.size(); ++i) {
    const CreditSource& source = kCredits[i];
    g.screens.CreditLines[i] = CreditLine{source.x, source.y, source.text, source.nameLine};
  }
}

}  // namespace screens

void ClearCredits() { g.screens.CreditLines.fill(CreditLine{}); }

void DrawCredits() {
  for (CreditLine& line : g.screens.CreditLines) {
    line.Y -= 0.5f;
    const int32_t colour = CreditColour(line);
    if (line.Y > kBandTop && line.Y < kBandBottom) DrawCreditText(line, colour);
  }
  if (g.screens.CreditLines.back().Y <= kRestartY) InitCredits();
}

void DrawVersionText() {
  const std::string text = "v" + std::to_string(kMajorVersion) + "." + std::to_string(kMinorVersion) +
                           " Build " + std::to_string(kRevision);
  int16_t x = 200;
  DrawText(text, x, 395, 155, 255, 255, 255);
}
