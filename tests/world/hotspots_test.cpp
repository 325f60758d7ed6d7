// Hot-spot tables and the hit rule: edges, rounding of the pointer and tiling.
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "support/world_fixture.h"
#include "world/hotspot_rects.h"

namespace {

// Checks the rectangles that InitHotspotRects writes into the shared g.shell, and the rule that
// picks one for a point. The fixture fills the tables after its base has reset g, so each test
// starts from fresh ones. Pointer positions go through PointerPoint, which rounds them to whole
// pixels before PtInRect compares them.
class HotspotsTest : public WorldTest {
 protected:
  HotspotsTest() { InitHotspotRects(); }

  static std::vector<int> ZonesHolding(float x, float y) {
    std::vector<int> zones;
    for (int z = 0; z < 5; ++z) {
      // Collects each zone that holds the point instead of stopping at the first, so an overlap
      // shows up as two entries.
      if (PtInRect(g.shell.ViewZoneRects[z], PointerPoint(x, y))) zones.push_back(z);
    }
    return zones;
  }
  static bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
};

TEST_F(HotspotsTest, EveryTableIsEmptyBeforeStartUpFillsIt) {
  // Undoes the constructor's fill. Zone 0 would otherwise hold (300, 100) and the answer would be
  // 0.
  g = World{};
  EXPECT_EQ(FirstHit(g.shell.ViewZoneRects, {300, 100}), -1);
}

TEST_F(HotspotsTest, LeftAndTopEdgesBelongToTheRectangleRightAndBottomDoNot) {
  struct Case {
    float x, y;
    std::vector<int> zones;
  };
  const Case cases[] = {
      {355, 292, {2}},    {354, 291, {0}},    {608, 300, {}},     {102, 32, {0}}, {101, 32, {}},
      {607, 417, {4}},    {607, 418, {}},     {354.5f, 300, {1}},  // 354.5 rounds to the even 354
      {354.6f, 300, {2}}, {291, 291.5f, {1}},                      // 291.5 rounds up to the even 292
      {102, 31.5f, {0}},  {102, 30.5f, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ZonesHolding(c.x, c.y), c.zones) << c.x << ", " << c.y;
}

TEST_F(HotspotsTest, ViewZonesTileTheViewWithoutGapOrOverlap) {
  for (int16_t y = 32; y < 418; ++y) {
    for (int16_t x = 102; x < 608; ++x) {
      int holders = 0;
      // Counting tells both faults apart: 0 is a gap and 2 an overlap, which FirstHit would hide.
      for (const RECT& zone : g.shell.ViewZoneRects) holders += PtInRect(zone, {x, y}) ? 1 : 0;
      ASSERT_EQ(holders, 1) << x << ", " << y;
    }
  }
}

TEST_F(HotspotsTest, RepeatedRowsFollowTheirSteps) {
  const ShellState& s = g.shell;
  // Hand slots step 104 pixels a member, portraits and bars 103.
  EXPECT_EQ(s.HandRects[7].top, 66 + 3 * 104);
  // Slots 6 and 7 both take three steps, so each member has two.
  EXPECT_EQ(s.HandRects[6].bottom, 62 + 3 * 104);
  EXPECT_EQ(s.PortraitRects[3].top, 19 + 3 * 103);
  EXPECT_EQ(s.PortraitBarRects[3].bottom, 110 + 3 * 103);
  EXPECT_EQ(s.SaveLineRects[7].top, 139 + 7 * 23);
  EXPECT_EQ(s.EquipmentRects[3].left, 497);
  EXPECT_EQ(s.EquipmentRects[3].right, 553);
  EXPECT_EQ(s.SlotColumnRects[7].top, 285);
  EXPECT_EQ(s.SlotColumnRects[7].left, 154);
  EXPECT_EQ(s.SlotColumnRects[3].left, 502);
}

TEST_F(HotspotsTest, FirstHitTakesTheLowestIndex) {
  std::vector<RECT> rects(3);
  // rects[0] is left unset and must never be hit.
  SetRect(rects[1], 0, 0, 10, 10);
  SetRect(rects[2], 0, 0, 20, 20);
  EXPECT_EQ(FirstHit(rects, {5, 5}), 1);
  EXPECT_EQ(FirstHit(rects, {15, 5}), 2);
  EXPECT_EQ(FirstHit(rects, {25, 5}), -1);
}

}  // namespace
