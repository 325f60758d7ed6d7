// The view's light colours.
#include "world/shade_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/numeric.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

// Not sorted: entry 2 is brighter than 1, and entry 4 brighter than both.
constexpr std::array<int, 9> kLevels = {255, 160, 180, 120, 200, 100, 90, 75, 50};

uint8_t Channel(int level, float tint, float divisor) {
  // The product is limited in double before it is rounded to a byte, so a tint above 1 cannot wrap
  // round. Level 50 at tint 0.5 and divisor 2 gives 12.5, which goes to the even 12.
  return RoundHalfEven<uint8_t>(std::clamp(level * static_cast<double>(tint) / divisor, 0.0, 255.0));
}

}  // namespace

void ComputeShadeColours(float RedDiv, float GreenDiv, float BlueDiv) {
  const ShellState& s = g.shell;
  float r = s.LightTintRed, gr = s.LightTintGreen, b = s.LightTintBlue;
  // Zero still counts as running. The halving works on local copies, so repeated calls do not
  // darken the stored tint further.
  if (g.party.LightEffectTime >= 0) {
    r /= 2;
    gr /= 2;
    b /= 2;
  }
  GraphicsDevice& gfx = *platform().Graphics;
  for (size_t k = 0; k < kLevels.size(); ++k) {
    g.shell.ShadeColours[k] = gfx.MakeColourRgb(
        Channel(kLevels[k], r, RedDiv), Channel(kLevels[k], gr, GreenDiv), Channel(kLevels[k], b, BlueDiv));
  }
}
