// The fence's drawing: ticks, the plan line broken at the gates, posts and leaves in a plan view; wall
// panels with openings elsewhere and when shaded; widths while dragging; explode; and pictures of gates on
// a line and on an arc, checked against the same hand-worked numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "FenceTestSupport.h"
#include "RvCvObEditorReactor.h"
#include "gisvg.h"

namespace fencedrawtest {

using namespace rvcvfencetest;

using FenceDraw = rvcvtest::SitePlanDrawingTest;

RvGiDisplayList fenceDrawn(RvDb3dFence& fence, AcGiRegenType type = kAcGiStandardDisplay, bool dragging = false) {
  return recordedDraw(fence, type, dragging);
}

// Primitives drawn by the fence itself (ticks, posts, leaves) or through the line pieces it drew.
std::vector<const RvGiPrimitive*> fencePrimitives(const RvGiDisplayList& list, RvGiPrimitive::Kind kind, int nesting,
                                                  size_t points) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == kind && prim.nesting == nesting && (points == 0 || prim.points.size() == points))
      found.push_back(&prim);
  return found;
}

bool samePoints(const RvGiPrimitive& prim, std::initializer_list<AcGePoint3d> expected) {
  if (prim.points.size() != expected.size()) return false;
  size_t i = 0;
  for (const AcGePoint3d& p : expected)
    if (prim.points[i++].distanceTo(p) > 1e-9) return false;
  return true;
}

bool anyWithPoints(const std::vector<const RvGiPrimitive*>& prims, std::initializer_list<AcGePoint3d> expected) {
  return std::any_of(prims.begin(), prims.end(), [&](const RvGiPrimitive* p) { return samePoints(*p, expected); });
}

// Ticks start on the line and point left (+y for a fence along +x).
std::vector<double> tickStarts(const RvGiDisplayList& list) {
  std::vector<double> xs;
  for (const RvGiPrimitive* prim : fencePrimitives(list, RvGiPrimitive::kPolyline, 0, 2))
    if (std::fabs(prim->points[0].y) < 1e-12 && prim->points[1].y > 0.0) xs.push_back(prim->points[0].x);
  return xs;
}

// In plan, s = 1, d = 3: a fence of 10 has samples at 0, 5 and 10, the last without a tick.
TEST_F(FenceDraw, TicksStandAtTheSamplesOfEachSegment) {
  auto fence = fenceThrough({{0, 0, 0}, {10, 0, 0}});
  const RvGiDisplayList list = fenceDrawn(*fence);
  const auto ticks = tickStarts(list);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_DOUBLE_EQ(ticks[0], 0.0);
  EXPECT_DOUBLE_EQ(ticks[1], 5.0);
  for (const RvGiPrimitive* tick : fencePrimitives(list, RvGiPrimitive::kPolyline, 0, 2)) {
    EXPECT_DOUBLE_EQ(tick->points[1].y, 0.5);
    EXPECT_DOUBLE_EQ(tick->width, 0.1);
  }
  // Without gates the plan line is drawn whole, at the width of plan lines.
  const auto line = fencePrimitives(list, RvGiPrimitive::kPolyline, 1, 0);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_TRUE(samePoints(*line[0], {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)}));
  EXPECT_DOUBLE_EQ(line[0]->width, 0.1);
  // Scale 2 doubles the spacing and the length: 10 / 6 gives one sample, no tick.
  fence->setLinetypeScale(2.0);
  EXPECT_TRUE(tickStarts(fenceDrawn(*fence)).empty());
}

// A gate 2 wide at the middle of a fence of 20 (s 1, q 0.5, leaf 1): gap 8.5 .. 11.5, posts of 0.5 outside
// the opening at its edges 9 and 11, leaves 1 long there.
void expectGateOnTheLine(const RvGiDisplayList& list) {
  const auto pieces = fencePrimitives(list, RvGiPrimitive::kPolyline, 1, 0);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(samePoints(*pieces[0], {AcGePoint3d(0, 0, 0), AcGePoint3d(8.5, 0, 0)}));
  EXPECT_TRUE(samePoints(*pieces[1], {AcGePoint3d(11.5, 0, 0), AcGePoint3d(20, 0, 0)}));
  const auto posts = fencePrimitives(list, RvGiPrimitive::kPolyline, 0, 4);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_TRUE(anyWithPoints(posts, {AcGePoint3d(9, 0.25, 0), AcGePoint3d(8.5, 0.25, 0), AcGePoint3d(8.5, -0.25, 0),
                                    AcGePoint3d(9, -0.25, 0)}));
  EXPECT_TRUE(anyWithPoints(posts, {AcGePoint3d(11, 0.25, 0), AcGePoint3d(11.5, 0.25, 0), AcGePoint3d(11.5, -0.25, 0),
                                    AcGePoint3d(11, -0.25, 0)}));
  const auto twoPoint = fencePrimitives(list, RvGiPrimitive::kPolyline, 0, 2);
  EXPECT_TRUE(anyWithPoints(twoPoint, {AcGePoint3d(9, 0.5, 0), AcGePoint3d(9, -0.5, 0)}));
  EXPECT_TRUE(anyWithPoints(twoPoint, {AcGePoint3d(11, 0.5, 0), AcGePoint3d(11, -0.5, 0)}));
}

TEST_F(FenceDraw, APlanGateIsAGapWithTwoPostsAndTwoLeaves) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 2.0, flag), 1);
  const RvGiDisplayList list = fenceDrawn(*fence);
  expectGateOnTheLine(list);
  // d 3 over 20: samples every 4; the one at 8 lies 2 from the gate, outside its zone of 1 + 0.5.
  EXPECT_EQ(tickStarts(list), (std::vector<double>{0, 4, 8, 12, 16}));
  fence->setLinetypeScale(1.0);
  fence->setDistBetWeenLines(1.0);
  // Every 20 / 19: the ticks within 1.5 of the gate are left out.
  for (double x : tickStarts(fenceDrawn(*fence))) EXPECT_GT(std::fabs(x - 10.0), 1.5) << x;
}

TEST_F(FenceDraw, WhileDraggingEveryPlanLineHasNoWidth) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 2.0, flag), 1);
  const RvGiDisplayList list = fenceDrawn(*fence, kAcGiStandardDisplay, true);
  ASSERT_GT(list.size(), 0u);
  for (const RvGiPrimitive& prim : list.primitives()) EXPECT_EQ(prim.width, 0.0);
}

// Panels of s * h between the samples with an opening of w + 2q at each gate (q unscaled in 3D).
TEST_F(FenceDraw, ElsewhereAndShadedTheFenceIsWallPanelsWithOpenings) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 2.0, flag), 1);
  fence->setLinetypeScale(1.5);
  for (AcGiRegenType type : {kAcGiHideOrShadeCommand, kAcGiRenderCommand}) {
    const RvGiDisplayList list = fenceDrawn(*fence, type);
    const auto panels = fencePrimitives(list, RvGiPrimitive::kShell, 0, 4);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_TRUE(samePoints(
        *panels[0], {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3), AcGePoint3d(8.5, 0, 3), AcGePoint3d(8.5, 0, 0)}));
    EXPECT_TRUE(samePoints(
        *panels[1], {AcGePoint3d(11.5, 0, 0), AcGePoint3d(11.5, 0, 3), AcGePoint3d(20, 0, 3), AcGePoint3d(20, 0, 0)}));
    EXPECT_EQ(panels[0]->faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  }
  // A view along (1, 1, 1) noted at a TILEMODE switch is no plan view: panels in the standard display too.
  rvcvDocData().tileModeSwitched = 1;
  rvcvDocData().viewDirection = AcGeVector3d(1, 1, 1).normal();
  const RvGiDisplayList elsewhere = fenceDrawn(*fence);
  rvcvDocData().tileModeSwitched = 0;
  rvcvDocData().viewDirection = AcGeVector3d::kZAxis;
  EXPECT_EQ(fencePrimitives(elsewhere, RvGiPrimitive::kShell, 0, 4).size(), 2u);
  EXPECT_TRUE(fencePrimitives(elsewhere, RvGiPrimitive::kPolyline, 0, 0).empty());
}

TEST_F(FenceDraw, ASingleVertexDrawsNothingAndExtentsDrawNothing) {
  auto fence = fenceThrough({{3, 4, 0}});
  EXPECT_EQ(fenceDrawn(*fence).size(), 0u);
  auto longer = fenceThrough({{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(fenceDrawn(*longer, eAcGiRegenTypeInvalid).size(), 0u);
}

// With gates the closing segment of a closed fence is cut like any other.
TEST_F(FenceDraw, AClosedFenceIsCutAtAGateOnItsClosingSegment) {
  auto ring = fenceThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  const RvGiDisplayList whole = fenceDrawn(*ring);
  ASSERT_EQ(fencePrimitives(whole, RvGiPrimitive::kPolyline, 1, 0).size(), 1u);
  int flag = 0;
  ASSERT_EQ(ring->addGate(AcGePoint3d(0, 5, 0), 2.0, flag), 1);
  const RvGiDisplayList cut = fenceDrawn(*ring);
  const auto pieces = fencePrimitives(cut, RvGiPrimitive::kPolyline, 1, 0);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0]->points.front().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(pieces[0]->points.back().isEqualTo(AcGePoint3d(0, 6.5, 0)));
  EXPECT_TRUE(pieces[1]->points.front().isEqualTo(AcGePoint3d(0, 3.5, 0)));
  EXPECT_TRUE(pieces[1]->points.back().isEqualTo(AcGePoint3d(0, 0, 0)));
}

// A split point beyond the end (s 3: 1 + 1.5 past a gate 2 from the end) is taken at the end.
TEST_F(FenceDraw, PlanSplitPointsBeyondTheEndsAreTakenAtTheEnds) {
  auto fence = fenceThrough({{0, 0, 0}, {10, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(8.5, 0, 0), 1.0, flag), 1);
  fence->setLinetypeScale(3.0);
  const RvGiDisplayList list = fenceDrawn(*fence);
  const auto pieces = fencePrimitives(list, RvGiPrimitive::kPolyline, 1, 0);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(samePoints(*pieces[0], {AcGePoint3d(0, 0, 0), AcGePoint3d(6.5, 0, 0)}));
}

TEST_F(FenceDraw, ExplodeHandsOverTheDrawing) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 2.0, flag), 1);
  const size_t drawn = fenceDrawn(*fence).size();
  AcDbVoidPtrArray parts;
  ASSERT_EQ(fence->explode(parts), Acad::eOk);
  EXPECT_EQ(static_cast<size_t>(parts.length()), drawn);
  for (void* part : parts) delete static_cast<AcDbEntity*>(part);
}

// --- pictures ------------------------------------------------------------------------------------------

constexpr double kFencePictureScale = 20.0;

// Whether the picture holds a polyline through the drawing points (at the picture's scale and margin from
// the drawing's extents), within a tenth of a pixel.
bool pictureHolds(const std::string& svg, const RvGiDisplayList& list, std::initializer_list<AcGePoint3d> points) {
  AcGePoint3d lo, hi;
  if (!list.extents(lo, hi)) return false;
  const double margin = RvGiSvgOptions().margin;
  std::vector<std::pair<double, double>> pixels;
  for (const AcGePoint3d& p : points)
    pixels.emplace_back((p.x - lo.x) * kFencePictureScale + margin, (hi.y - p.y) * kFencePictureScale + margin);
  const std::regex polyline(R"re(<polyline points="([^"]*)")re");
  const std::regex pair(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1];
    size_t i = 0;
    bool same = true;
    for (auto p = std::sregex_iterator(text.begin(), text.end(), pair); p != std::sregex_iterator(); ++p, ++i)
      same = same && i < pixels.size() && std::fabs(std::stod((*p)[1]) - pixels[i].first) < 0.1 &&
             std::fabs(std::stod((*p)[2]) - pixels[i].second) < 0.1;
    if (same && i == pixels.size()) return true;
  }
  return false;
}

std::string fencePicture(const RvGiDisplayList& list, const char16_t* file) {
  RvGiSvgOptions options;
  options.pixelsPerUnit = kFencePictureScale;
  EXPECT_TRUE(rvgiWriteSvg(list, file, options));
  return rvgiToSvg(list, options);
}

TEST_F(FenceDraw, PictureOfAGateOnALine) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 2.0, flag), 1);
  const RvGiDisplayList list = fenceDrawn(*fence);
  const std::string svg = fencePicture(list, u"fence-gate-line.svg");
  EXPECT_TRUE(pictureHolds(svg, list, {AcGePoint3d(0, 0, 0), AcGePoint3d(8.5, 0, 0)}));
  EXPECT_TRUE(pictureHolds(svg, list, {AcGePoint3d(11.5, 0, 0), AcGePoint3d(20, 0, 0)}));
  EXPECT_TRUE(pictureHolds(svg, list, {AcGePoint3d(9, 0.5, 0), AcGePoint3d(9, -0.5, 0)}));
  EXPECT_TRUE(pictureHolds(
      svg, list,
      {AcGePoint3d(11, 0.25, 0), AcGePoint3d(11.5, 0.25, 0), AcGePoint3d(11.5, -0.25, 0), AcGePoint3d(11, -0.25, 0)}));
}

// The half circle of radius 5 about the origin with a gate 6 wide at (0, -5): the symbol stands on the
// chord y = -4 between (-3, -4) and (3, -4), both on the circle; the line stops at the points of the circle
// nearest (-3.5, -4) and (3.5, -4).
TEST_F(FenceDraw, PictureOfAGateOnAnArc) {
  auto fence = fenceThrough({{-5, 0, 1.0}, {5, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(0, -5, 0), 6.0, flag), 1);
  const RvGiDisplayList list = fenceDrawn(*fence);
  const std::string svg = fencePicture(list, u"fence-gate-arc.svg");
  EXPECT_TRUE(pictureHolds(svg, list, {AcGePoint3d(-3, -3.5, 0), AcGePoint3d(-3, -4.5, 0)}));
  EXPECT_TRUE(pictureHolds(svg, list, {AcGePoint3d(3, -3.5, 0), AcGePoint3d(3, -4.5, 0)}));
  EXPECT_TRUE(pictureHolds(svg, list,
                           {AcGePoint3d(-3, -3.75, 0), AcGePoint3d(-3.5, -3.75, 0), AcGePoint3d(-3.5, -4.25, 0),
                            AcGePoint3d(-3, -4.25, 0)}));
  const auto pieces = fencePrimitives(list, RvGiPrimitive::kPolyline, 1, 0);
  ASSERT_EQ(pieces.size(), 2u);
  const AcGeVector3d leftEnd = AcGeVector3d(-3.5, -4, 0).normal() * 5.0,
                     rightEnd = AcGeVector3d(3.5, -4, 0).normal() * 5.0;
  EXPECT_LT(pieces[0]->points.back().distanceTo(AcGePoint3d::kOrigin + leftEnd), 1e-9);
  EXPECT_LT(pieces[1]->points.front().distanceTo(AcGePoint3d::kOrigin + rightEnd), 1e-9);
  for (const RvGiPrimitive* piece : pieces)
    for (const AcGePoint3d& p : piece->points) EXPECT_NEAR(p.distanceTo(AcGePoint3d::kOrigin), 5.0, 1e-9);
}

}  // namespace fencedrawtest
