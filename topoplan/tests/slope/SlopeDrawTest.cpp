// What a slope draws: its hachures, crest and toe in plan (and in the picture at the stations worked out by
// hand), a red rectangle over a slope whose lines cross, the outlines of its regions in other views, its two
// lines while dragged, the style's components and the fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"
#include "aced.h"
#include "acedads.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvedinput.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

constexpr double kDrawTol = 1e-6;

class SlopeDraw : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }
  RvGiDisplayList drawn(RvDbSlope2d& slope, const RvGiRecordingOptions& options = {}) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list, options);
    context.draw(&slope);
    return list;
  }
  void setViewDirection(double x, double y, double z) {
    resbuf rb{};
    rb.restype = RT3DPOINT;
    rb.resval.rpoint[0] = x;
    rb.resval.rpoint[1] = y;
    rb.resval.rpoint[2] = z;
    ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
  }
  void TearDown() override { setViewDirection(0, 0, 1); }
  WorkingDrawing drawing;
};

// Two-point polylines of the list that run down from y = 0 (hachures), as (x, length).
std::vector<std::pair<double, double>> hachuresDrawn(const RvGiDisplayList& list) {
  std::vector<std::pair<double, double>> out;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    if (std::fabs(p.points[0].x - p.points[1].x) > kDrawTol || std::fabs(p.points[0].y) > kDrawTol) continue;
    out.emplace_back(p.points[0].x, p.points[0].distanceTo(p.points[1]));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The expected hachures of the hand-worked band of type 0: full lines at 0 and 25, long ones of 10 at 4,
// 8, .., 24, short ones of 1.5 at 2, 6, .., 22.
std::vector<std::pair<double, double>> bandHachures() {
  std::vector<std::pair<double, double>> out{{0, 10}, {25, 10}};
  for (double x = 2; x <= 24; x += 2) out.emplace_back(x, std::fmod(x, 4) == 0 ? 10.0 : 1.5);
  std::sort(out.begin(), out.end());
  return out;
}

void expectPairs(const std::vector<std::pair<double, double>>& got,
                 const std::vector<std::pair<double, double>>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 1e-3) << i;
    EXPECT_NEAR(got[i].second, want[i].second, 1e-3) << i;
  }
}

// The picture at 10 pixels a unit: the vertical strokes from the crest are the hachures at the stations
// worked out by hand, the crest and the toe are drawn piece by piece.
TEST_F(SlopeDraw, ThePlanPictureShowsTheHachuresAtTheStations) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  const RvGiDisplayList list = drawn(*slope);
  expectPairs(hachuresDrawn(list), bandHachures());
  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  const std::string svg = rvgiToSvg(list, options);
  const std::regex pattern(R"re(<polyline points="([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+)")re");
  std::vector<std::array<double, 4>> lines;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
    lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  ASSERT_FALSE(lines.empty()) << svg;
  double left = 1e300, top = 1e300;
  for (const auto& l : lines) {
    left = std::min({left, l[0], l[2]});
    top = std::min({top, l[1], l[3]});
  }
  // The crest is the top of the picture and its start the left edge.
  std::vector<std::pair<double, double>> strokes;
  for (const auto& l : lines)
    if (std::fabs(l[0] - l[2]) < 1e-3 && std::fabs(std::min(l[1], l[3]) - top) < 1e-3)
      strokes.emplace_back((l[0] - left) / 10.0, std::fabs(l[3] - l[1]) / 10.0);
  std::sort(strokes.begin(), strokes.end());
  expectPairs(strokes, bandHachures());
}

// The pieces of the crest carry the markers 1, 2, .., those of the toe crest vertex count + i, and every
// hachure the marker after the last piece of the toe.
TEST_F(SlopeDraw, PiecesAndHachuresCarryTheirSelectionMarkers) {
  auto slope = makeSlope({{0, 0}, {10, 0}, {20, 0}}, {{0, -10}, {20, -10}});
  ASSERT_EQ(slope->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  ASSERT_EQ(slope->setSlopeType(RvDbSlope2d::kSlopeLongShort), Acad::eOk);
  slope->calculateModelShade();
  const RvGiDisplayList list = drawn(*slope);
  std::vector<Adesk::LongPtr> pieces;
  int hachures = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline) continue;
    if (std::fabs(p.points.front().x - p.points.back().x) < kDrawTol) {
      EXPECT_EQ(p.traits.selectionMarker, 3 + 2 - 1);
      ++hachures;
    } else {
      pieces.push_back(p.traits.selectionMarker);
    }
  }
  EXPECT_GT(hachures, 0);
  // The thinned crest has one piece (the middle vertex lies on the straight run): marker 1; the toe's
  // one piece: 3 + 0.
  EXPECT_EQ(pieces, (std::vector<Adesk::LongPtr>{1, 3}));
}

// Crest and toe crossing: a red filled rectangle over the extents of both at elevation 0, and the two
// lines; no hachure.
TEST_F(SlopeDraw, ACrossingShowsARedRectangleOverTheExtents) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  const RvDb3dPolyline toe = kernelLine({{0, -10}, {12, 6}, {25, -10}});
  slope->SetPolyline(&toe, false);
  PrintCapture quiet;
  slope->calculateModelShade();
  const RvGiDisplayList list = drawn(*slope);
  int polygons = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolygon) continue;
    ++polygons;
    EXPECT_EQ(p.traits.colorIndex, 1);
    EXPECT_EQ(p.traits.fillType, kAcGiFillAlways);
    ASSERT_EQ(p.points.size(), 4u);
    EXPECT_TRUE(p.points[0].isEqualTo(AcGePoint3d(0, -10, 0)));
    EXPECT_TRUE(p.points[1].isEqualTo(AcGePoint3d(0, 6, 0)));
    EXPECT_TRUE(p.points[2].isEqualTo(AcGePoint3d(25, 6, 0)));
    EXPECT_TRUE(p.points[3].isEqualTo(AcGePoint3d(25, -10, 0)));
  }
  EXPECT_EQ(polygons, 1);
  EXPECT_TRUE(hachuresDrawn(list).empty());
  // The crest's one piece and the toe's two, after the rectangle.
  EXPECT_EQ(list.size(), 1u + 1u + 2u);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("fill=\"#ff0000\""), std::string::npos) << svg;
}

// In a view from the side, and in a hide regeneration in plan, only the outlines of the fill regions.
TEST_F(SlopeDraw, OtherViewsShowTheRegionOutlines) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  ASSERT_EQ(slope->fillRegionCount(), 1);
  const std::vector<AcGePoint2d> outline = verticesOf(*slope->fillRegionAt(0));
  auto expectOutlines = [&](const RvGiDisplayList& list) {
    ASSERT_EQ(list.size(), 1u);
    const RvGiPrimitive& p = list[0];
    EXPECT_EQ(p.kind, RvGiPrimitive::kPolyline);
    ASSERT_EQ(p.points.size(), outline.size());
    for (size_t i = 0; i < outline.size(); ++i)
      EXPECT_TRUE(p.points[i].isEqualTo(AcGePoint3d(outline[i].x, outline[i].y, 0)));
  };
  RvGiRecordingOptions hide;
  hide.regenType = kAcGiHideOrShadeCommand;
  expectOutlines(drawn(*slope, hide));
  setViewDirection(-1, -1, 1);
  const RvGiDisplayList side = drawn(*slope);
  expectOutlines(side);
  RvGiSvgOptions options;
  options.viewDirection = AcGeVector3d(-1, -1, 1);
  EXPECT_NE(rvgiToSvg(side, options).find("<polyline"), std::string::npos);
}

TEST_F(SlopeDraw, WhileDraggedOnlyTheTwoLines) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  RvGiRecordingOptions dragging;
  dragging.dragging = true;
  const RvGiDisplayList list = drawn(*slope, dragging);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].points.front().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(list[1].points.front().isEqualTo(AcGePoint3d(0, -10, 0)));
}

// A style whose long hachures are switched off: the short ones and both lines are drawn, the long ones not.
TEST_F(SlopeDraw, AStyleComponentSwitchedOffIsNotDrawn) {
  auto* style = new RvDbSlope2dStyle;
  ASSERT_EQ(style->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  ASSERT_EQ(style->setSlopeType(RvDbSlope2d::kSlopeLongShort), Acad::eOk);
  ASSERT_EQ(style->setLengthShort(1.5), Acad::eOk);
  ASSERT_EQ(style->setLengthLong(1e10), Acad::eOk);
  style->setBackgroundFill(0);
  style->display2dLongTouches()->setVisible(false);
  const AcDbObjectId styleId = addSlopeStyle(db(), u"Без длинных", style);
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->setDatabaseDefaults(db());
  slope->setStyleId(styleId);
  ASSERT_EQ(slope->evaluateSlope(), 1);
  std::vector<std::pair<double, double>> shorts;
  for (const auto& h : bandHachures())
    if (h.second < 5) shorts.push_back(h);
  const RvGiDisplayList list = drawn(*slope);
  expectPairs(hachuresDrawn(list), shorts);
  EXPECT_EQ(list.size(), shorts.size() + 2u);
}

// With the fill on: a shell of each region, white on a plot and the model background on screen; a
// lineweight of Default draws with the slope's own lineweight.
TEST_F(SlopeDraw, TheFillTakesThePlotOrTheBackgroundColour) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->setBackgroundFill(1);
  slope->setLineWeight(AcDb::kLnWt070);
  ASSERT_EQ(slope->setLineWeightShort(AcDb::kLnWtByLwDefault), Acad::eOk);
  slope->calculateModelShade();
  AcColorSettings colors{};
  ASSERT_TRUE(acedGetCurrentColors(&colors));
  AcColorSettings changed = colors;
  changed.dwGfxModelBkColor = 0x00302010;
  ASSERT_TRUE(acedSetCurrentColors(&changed));
  auto shellColour = [&](bool plot) {
    RvGiRecordingOptions options;
    options.plotGeneration = plot;
    const RvGiDisplayList list = drawn(*slope, options);
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == RvGiPrimitive::kShell) {
        EXPECT_EQ(p.traits.fillType, kAcGiFillAlways);
        EXPECT_TRUE(p.traits.hasTrueColor);
        return p.traits.trueColor;
      }
    ADD_FAILURE() << "no shell";
    return AcCmEntityColor();
  };
  const AcCmEntityColor plotted = shellColour(true), shown = shellColour(false);
  EXPECT_EQ(plotted.red(), 255);
  EXPECT_EQ(plotted.blue(), 255);
  EXPECT_EQ(shown.red(), 0x10);
  EXPECT_EQ(shown.green(), 0x20);
  EXPECT_EQ(shown.blue(), 0x30);
  acedSetCurrentColors(&colors);
  const RvGiDisplayList list = drawn(*slope);
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.points[0].distanceTo(p.points[1]) < 2.0) {
      EXPECT_EQ(p.traits.lineWeight, AcDb::kLnWt070);
    }
  }
}

// Explode gives a wipeout for the region when the fill is on.
TEST_F(SlopeDraw, ExplodeMasksTheRegionsWithTheFillOn) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->setBackgroundFill(1);
  slope->calculateModelShade();
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(slope->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1 + 8 + 6 + 2);
  const auto* wipeout = AcDbPolyline::cast(static_cast<AcRxObject*>(pieces[0]));
  ASSERT_NE(wipeout, nullptr);
  EXPECT_TRUE(wipeout->isClosed());
  RvDbSlope2d::CleanArray(pieces);
}

}  // namespace
