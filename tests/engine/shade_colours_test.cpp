// The view's light colours: the divisors of the spell glows, the light effect and the tint.
#include "world/shade_colours.h"
#include "engine_fixture.h"

namespace {

// Checks the nine light colours that ComputeShadeColours makes from three channel divisors, the
// light effect and the tint. The tests read the requests recorded by the fake graphics device,
// which pile up until cleared, so the record is emptied before a second computation is read.
class ShadeColoursTest : public EngineTest {
 protected:
  std::vector<std::string> Made() const { return fake.graphics.Lines("MakeColourRgb"); }
};

TEST_F(ShadeColoursTest, EachChannelIsDividedByItsOwnDivisor) {
  ComputeShadeColours(1, 1, 1);
  EXPECT_EQ(Made(), (std::vector<std::string>{"MakeColourRgb(255, 255, 255)", "MakeColourRgb(160, 160, 160)",
                                              "MakeColourRgb(180, 180, 180)", "MakeColourRgb(120, 120, 120)",
                                              "MakeColourRgb(200, 200, 200)", "MakeColourRgb(100, 100, 100)",
                                              "MakeColourRgb(90, 90, 90)", "MakeColourRgb(75, 75, 75)",
                                              "MakeColourRgb(50, 50, 50)"}));
  fake.graphics.Clear();
  ComputeShadeColours(1, 2, 2);
  EXPECT_EQ(Made().front(), "MakeColourRgb(255, 128, 128)");  // 127.5 to the even 128
  EXPECT_EQ(Made().back(), "MakeColourRgb(50, 25, 25)");
  fake.graphics.Clear();
  ComputeShadeColours(1.3f, 1.3f, 1);
  EXPECT_EQ(Made().front(), "MakeColourRgb(196, 196, 255)");
  // 255 / 1.3 = 196.15 becomes 196, or C4. The colour is stored as a signed number with full alpha
  // on top, hence the cast.
  EXPECT_EQ(g.shell.ShadeColours[0], static_cast<int32_t>(0xFFC4C4FF));
}

TEST_F(ShadeColoursTest, TheLightEffectHalvesTheTintAndATintOfZeroStaysDark) {
  // An effect time of 0 counts as running and -1 as none.
  g.party.LightEffectTime = 0;
  ComputeShadeColours(1, 1, 1);
  EXPECT_EQ(Made()[0], "MakeColourRgb(128, 128, 128)");
  EXPECT_EQ(Made()[7], "MakeColourRgb(38, 38, 38)");  // 37.5 to the even 38
  g.party.LightEffectTime = -1;
  g.shell.LightTintGreen = 0;
  g.shell.LightTintBlue = 0;
  fake.graphics.Clear();
  ComputeShadeColours(1, 0.5f, 3);
  EXPECT_EQ(Made()[4], "MakeColourRgb(200, 0, 0)");
}

TEST_F(ShadeColoursTest, AChannelAboveFullBrightnessIsLimited) {
  // 160 / 0.5 = 320 is cut to 255 in red alone, while 50 / 0.5 = 100 passes unchanged.
  ComputeShadeColours(0.5f, 1, 1);
  EXPECT_EQ(Made()[0], "MakeColourRgb(255, 255, 255)");
  EXPECT_EQ(Made()[1], "MakeColourRgb(255, 160, 160)");
  EXPECT_EQ(Made()[8], "MakeColourRgb(100, 50, 50)");
}

}  // namespace
