// The column style kinds of the borehole column view: the aquifer levels, the consistency runs (also in the
// preview viewer), the sample signs, and a picture of a view with all five kinds.
#include "ColumnKindsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "RvGsViewer.h"
#include "afxdisp.h"
#include "gisvg.h"

namespace {

using rvgocolumntest::ColumnDrawing;
using rvgocolumntest::ColumnRecord;
using rvgocolumntest::ColumnStyleKindsTest;
using rvgocolumntest::expectColumnPoint;
using rvgocolumntest::expectSegment;

// ---- aquifers ----

TEST_F(ColumnStyleKindsTest, AquiferLevelLineSignAndValues) {
  const AcDbObjectId e = element(u"1");
  const AcDbObjectId b = borehole({{e, 10.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  {
    // The inner scope closes the borehole before the drawing starts. While it is open for write,
    // it cannot be opened for reading.
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    bh->aquiferAppend(aquifer, 3.5);
  }
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer);
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnAquifer, style, d);
  ASSERT_EQ(d.starts.length(), 1);
  // Depth 3.5 at 5 drawing units per metre gives y = -17.5, and the line runs over the full column
  // width of 15.
  expectSegment(d, 0, 0, -17.5, 15, -17.5);
  const auto shells = d.of(RvGiPrimitive::kShell);
  ASSERT_EQ(shells.size(), 1u);
  ASSERT_EQ(shells[0]->points.size(), 3u);
  // The tip of the triangle stands 0.5 above the level at x = 1.5. The other two corners lie 1.5
  // higher, one unit to either side, so the sign points down at its line.
  expectColumnPoint(shells[0]->points[0], 1.5, -17.0);
  expectColumnPoint(shells[0]->points[1], 0.5, -15.5);
  expectColumnPoint(shells[0]->points[2], 2.5, -15.5);
  // A shell's face list starts each face with its vertex count: 3, then the vertices 0, 1 and 2,
  // which makes one triangle.
  EXPECT_EQ(shells[0]->faceList, (std::vector<Adesk::Int32>{3, 0, 1, 2}));
  EXPECT_EQ(shells[0]->traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(shells[0]->traits.selectionMarker, 1) << "the sign keeps the marker of the line before it";
  // The label over the column's centre, 0.5 above the level.
  const auto texts = d.of(RvGiPrimitive::kText);
  ASSERT_FALSE(texts.empty());
  // Only the whole part of 96.5 is looked for, so the check does not depend on the decimal
  // separator or the number of digits.
  EXPECT_NE(std::u16string(texts[0]->text).find(u"96"), std::u16string::npos);

  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Aquifer = RvDbGeologyBoreholeViewColumnStyleAquifer;
  // The context is filled by hand to call the callbacks without drawing: the aquifer entry, then x
  // at the left, centre and right of the column, then the level's y. The initializer is
  // positional, so it depends on the member order of LayoutData.
  const Aquifer::LayoutData level{bh->aquiferAt(0), 0.0, 7.5, 15.0, -17.5};
  const Aquifer::LayoutData* context = &level;
  COleVariant value;
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(context, u"Отметка абсолютная", value, nullptr), 1);
  // The mouth lies at 100, so depth 3.5 is 100 - 3.5 = 96.5 absolute. The relative mark below is
  // counted from the mouth and is negative downwards.
  EXPECT_DOUBLE_EQ(value.dblVal, 96.5);
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(context, u"Отметка относительная", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, -3.5);
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(context, u"Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Горизонт I"));
  // An unknown field name is answered with 0, where a field that was found gives 1.
  EXPECT_EQ(Aquifer::layout_FeatureGetValue(context, u"Нет такого", value, nullptr), 0);
  AcGePoint2d at;
  // This location is the column's centre on the level line, taken straight from the 7.5 and -17.5
  // of the context.
  ASSERT_EQ(Aquifer::layout_FeatureGetLocation(context, 21, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(7.5, -17.5));
  EXPECT_EQ(Aquifer::layout_FeatureGetLocation(context, 23, at, nullptr), 0);
}

TEST_F(ColumnStyleKindsTest, AquiferAtTheMouthAndBelowTheBottom) {
  const AcDbObjectId e = element(u"1");
  const AcDbObjectId b = borehole({{e, 10.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт");
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer);
  struct Case {
    double depth;
    int segments;
  };
  // Two limits of a borehole 10 deep: an aquifer exactly at the mouth is still drawn, at y = 0,
  // while one at 12 lies below the bottom and draws nothing.
  for (const Case c : {Case{0.0, 1}, Case{12.0, 0}}) {
    {
      AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
      // Both cases share one borehole. Without the removal the aquifer at the mouth would still be
      // there in the second case and would draw its line.
      bh->aquiferRemoveAll();
      bh->aquiferAppend(aquifer, c.depth);
    }
    ColumnDrawing d;
    drawColumn(b, ColumnRecord::kColumnAquifer, style, d);
    ASSERT_EQ(d.starts.length(), c.segments) << c.depth;
    if (c.segments == 1) {
      expectSegment(d, 0, 0, 0, 15, 0);
    } else {
      // The whole list has to be empty, not just the segments, so neither the sign nor the label
      // may be left without its line.
      EXPECT_EQ(d.list.size(), 0u);
    }
  }
}

// ---- consistency ----

TEST_F(ColumnStyleKindsTest, ConsistencyRunsHatchAndFrame) {
  using C = RvGo::ConsistencyType;
  const AcDbObjectId stiff = element(u"2", C::kConsistencyStiffPlastic);
  const AcDbObjectId none = element(u"-", C::kConsistencyNone);
  const AcDbObjectId soft = element(u"4", C::kConsistencySoftPlastic);
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency);
  // Kinds 2, 2, -1, 2, 4, one metre each: runs 0 to -10, -10 to -15, -15 to -20, -20 to -25.
  const AcDbObjectId b = borehole({{stiff, 1}, {stiff, 1}, {none, 1}, {stiff, 1}, {soft, 1}});
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnConsistency, style, d);
  // Four runs with four border segments each. Only neighbours of the same kind merge: the first
  // two layers make one run, but the third layer of that kind starts its own because a layer
  // without consistency lies between. That layer is framed too.
  ASSERT_EQ(d.starts.length(), 16);
  const double runs[4][2] = {{0, -10}, {-10, -15}, {-15, -20}, {-20, -25}};
  // Each frame is drawn as bottom, left, right, top. Segment 9, for example, is 4 * 2 + 1, the
  // left side of the third run, from (0, -20) to (0, -15).
  for (int r = 0; r < 4; ++r) {
    expectSegment(d, 4 * r, 0, runs[r][1], 15, runs[r][1]);
    expectSegment(d, 4 * r + 1, 0, runs[r][1], 0, runs[r][0]);
    expectSegment(d, 4 * r + 2, 15, runs[r][1], 15, runs[r][0]);
    expectSegment(d, 4 * r + 3, 0, runs[r][0], 15, runs[r][0]);
  }
  // Three SOLID hatches filled over their runs; the run without a consistency has none.
  std::vector<std::pair<double, double>> filled;
  for (const RvGiPrimitive* prim : d.hatched()) {
    ASSERT_EQ(prim->traits.fillType, kAcGiFillAlways);
    // The start values lie far outside the drawing, so the first point replaces both. The hatch is
    // thus reduced to the heights it covers, whatever its number or order of vertices.
    double low = 1e9, high = -1e9;
    for (const AcGePoint3d& p : prim->points) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
    filled.emplace_back(high, low);
  }
  // Compared without a tolerance and in drawing order, from the top down. The missing pair from
  // -10 to -15 is the run without a consistency.
  EXPECT_EQ(filled, (std::vector<std::pair<double, double>>{{0, -10}, {-15, -20}, {-20, -25}}));

  // One kind throughout: one hatch over the whole height.
  ColumnDrawing whole;
  // Two layers of 2 and 3 metres with the same kind merge into one run of 5 metres, which ends at
  // y = -25.
  drawColumn(borehole({{soft, 2}, {soft, 3}}), ColumnRecord::kColumnConsistency, style, whole);
  EXPECT_EQ(whole.starts.length(), 4);
  ASSERT_EQ(whole.hatched().size(), 1u);
  expectSegment(whole, 1, 0, -25, 0, 0);

  // The hatches hidden: no runs at all, the frame and title of the column stay.
  {
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleConsistency> s(style, AcDb::kForWrite);
    s->displayHatch()->setVisible(false);
    // The column's own border was not among the 16 segments above. It is switched on here so that
    // its four segments prove the column was drawn; an empty drawing could also mean that drawing
    // never got that far.
    s->displayColumnBorder()->setVisible(true);
  }
  ColumnDrawing hidden;
  drawColumn(b, ColumnRecord::kColumnConsistency, style, hidden);
  EXPECT_EQ(hidden.starts.length(), 4) << "the column's frame only";
  EXPECT_TRUE(hidden.hatched().empty());
}

// Each consistency run is hatched by its kind's pattern: the solid kind in ANSI37 (lines at 45 and at
// 135 degrees), the plastic kind in ANSI31 (at 45 degrees only), both at half size, 3.175 / 2 apart
// across them, each family cut to its run's box 15 wide (0 to -10 the solid run, -10 to -20 the plastic
// one).
TEST_F(ColumnStyleKindsTest, ConsistencyRunsAreHatchedByTheirKindsPatterns) {
  auto* consistency = new RvDbGeologyBoreholeViewColumnStyleConsistency;
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnConsistency, consistency);
  {
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleConsistency> s(style, AcDb::kForWrite);
    const std::pair<RvRsDisplayHatchStyle*, const ACHAR*> kinds[] = {{s->displayHatchSolid(), u"ANSI37"},
                                                                     {s->displayHatchPlastic(), u"ANSI31"}};
    for (const auto& [hatch, pattern] : kinds) {
      // The test stops here instead of dereferencing null if the style has no hatch for a kind.
      ASSERT_NE(hatch, nullptr);
      hatch->setHatchName(pattern);
      hatch->setScale(0.5);
    }
  }
  const AcDbObjectId solid = element(u"1", RvGo::kConsistencySolid);
  const AcDbObjectId plastic = element(u"2", RvGo::kConsistencyPlastic);
  ColumnDrawing d;
  drawColumn(borehole({{solid, 2}, {plastic, 2}}), ColumnRecord::kColumnConsistency, style, d);
  const double spacing = 3.175 * 0.5, root2 = std::sqrt(2.0);
  // The lines of a family whose middles lie in the run from `top` to `bottom`.
  const auto inRun = [&](double degrees, double top, double bottom) {
    const double angle = degrees * 3.14159265358979323846 / 180.0;
    std::vector<double> across;
    for (const RvGiPrimitive* prim : d.hatched()) {
      // A hatch line is recorded as a polyline of two points; other primitives among the hatched
      // ones are not counted.
      if (prim->kind != RvGiPrimitive::kPolyline || prim->points.size() != 2) continue;
      // The middle decides which run a line belongs to. An end point may lie on the border at y =
      // -10 that both runs share, but the middle of a clipped line lies inside its own box.
      const AcGePoint3d middle = prim->points[0] + (prim->points[1] - prim->points[0]) * 0.5;
      const AcGeVector3d segment = prim->points[1] - prim->points[0];
      if (middle.y > top || middle.y < bottom || segment.length() < 1e-9) continue;
      // The cross product of the segment with the family's direction is zero for parallel lines,
      // whichever way they were drawn. Scaling the tolerance by the length treats short corner
      // pieces like long lines.
      if (std::fabs(segment.x * std::sin(angle) - segment.y * std::cos(angle)) > 1e-9 * segment.length()) continue;
      // The signed distance from the origin along the family's normal. At 45 degrees it is (y - x)
      // / sqrt 2, so the corner (15, -10) gives -25 / sqrt 2, about -17.68.
      across.push_back(-middle.x * std::sin(angle) + middle.y * std::cos(angle));
    }
    std::sort(across.begin(), across.end());
    return across;
  };
  // The expected counts come from the projection of the run's box onto the normal. The solid run
  // is 25 / sqrt 2 wide across the 45-degree lines, about 11.1 spacings of 1.5875. The last row
  // expects none, so crossing lines in the plastic run fail the test.
  const struct {
    double degrees, top, bottom;
    int lines;
  } families[] = {
      // Across 45-degree lines ((y - x) / sqrt 2) the solid run spans -25 / sqrt 2 to 0, the plastic one
      // -35 / sqrt 2 to -10 / sqrt 2; across 135-degree lines (-(x + y) / sqrt 2) the solid run spans
      // -15 / sqrt 2 to 10 / sqrt 2.
      {45, 0, -10, rvgocolumntest::hatchLinesWithin(-25 / root2, 0, spacing)},
      {135, 0, -10, rvgocolumntest::hatchLinesWithin(-15 / root2, 10 / root2, spacing)},
      {45, -10, -20, rvgocolumntest::hatchLinesWithin(-35 / root2, -10 / root2, spacing)},
      {135, -10, -20, 0},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(testing::Message() << family.degrees << " " << family.top);
    const std::vector<double> across = inRun(family.degrees, family.top, family.bottom);
    EXPECT_EQ(static_cast<int>(across.size()), family.lines);
    // Equal gaps catch a line that is missing in the middle or drawn twice. The loop starts at 1,
    // so a family with no lines is checked by its count alone.
    for (size_t i = 1; i < across.size(); ++i) EXPECT_NEAR(across[i] - across[i - 1], spacing, 1e-9);
  }
  // The named patterns have to arrive as lines; a solid fill over the run would be a different
  // hatch.
  for (const RvGiPrimitive* prim : d.hatched()) EXPECT_NE(prim->traits.fillType, kAcGiFillAlways) << "not filled";
}

// The product's preview viewer drawing for as long as the scope lives.
struct ColumnPreviewScope : RvGsViewer {
  // The constructor and destructor keep the preview count balanced. Since the destructor also runs
  // when an ASSERT leaves the test early, the preview mode cannot leak into later tests.
  ColumnPreviewScope() { incDrawPreviewCount(); }
  ~ColumnPreviewScope() { decDrawPreviewCount(); }
};

TEST_F(ColumnStyleKindsTest, PreviewDrawsTheHatchesIntoTheContext) {
  const AcDbObjectId soft = element(u"4", RvGo::kConsistencySoftPlastic);
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency);
  const AcDbObjectId b = borehole({{soft, 2}});
  ColumnDrawing d;
  {
    ColumnPreviewScope preview;
    // Confirms that the mode is on before anything is drawn; otherwise the checks below would be
    // judging an ordinary drawing.
    ASSERT_TRUE(rvbsIsDrawPreview());
    drawColumn(b, ColumnRecord::kColumnConsistency, style, d);
  }
  // In the preview the run does not arrive as a hatch. Its fill is found among the ordinary
  // primitives instead, exactly once for the single run.
  EXPECT_TRUE(d.hatched().empty());
  int filled = 0;
  for (const RvGiPrimitive& prim : d.list.primitives())
    if (prim.traits.fillType == kAcGiFillAlways) ++filled;
  EXPECT_EQ(filled, 1);
}

// ---- samples ----

TEST_F(ColumnStyleKindsTest, SampleSignsByKind) {
  const AcDbObjectId b = borehole({{element(u"1"), 10.0}});
  {
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    // The loop runs through the three sample kinds by number and places them at depths 2, 4 and 6,
    // so their levels lie at y = -10, -20 and -30.
    for (int kind = 0; kind < 3; ++kind) {
      auto* probe = new RvRsGeologyBoreholeProbe;
      probe->setDepth(2.0 * (kind + 1));
      probe->setProbeType(static_cast<RvGo::ProbeType>(kind));
      probe->setNumber(-1);
      bh->probeAppend(probe);
    }
  }
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnProbe, new RvDbGeologyBoreholeViewColumnStyleProbe);
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnProbe, style, d);
  ASSERT_EQ(d.starts.length(), 3);
  // Each sample draws one level line, in the order of the samples. Index 1 is therefore the second
  // sample, at depth 4.
  expectSegment(d, 1, 0, -20, 15, -20);
  const auto shells = d.of(RvGiPrimitive::kShell);
  ASSERT_EQ(shells.size(), 2u);
  const double y0 = -10, y1 = -20, y2 = -30;
  // All three signs fill the same unit box, from x = 1.5 to 2.5 and from 0.5 to 1.5 above their
  // level. The first kind is a triangle with its tip up, the second a four-cornered shape, the
  // third a disc of radius 0.5 about the box's centre.
  ASSERT_EQ(shells[0]->points.size(), 3u);
  expectColumnPoint(shells[0]->points[0], 1.5, y0 + 0.5);
  expectColumnPoint(shells[0]->points[1], 2.0, y0 + 1.5);
  expectColumnPoint(shells[0]->points[2], 2.5, y0 + 0.5);
  ASSERT_EQ(shells[1]->points.size(), 4u);
  // Two opposite corners are enough to fix the box of the second sign.
  expectColumnPoint(shells[1]->points[0], 1.5, y1 + 0.5);
  expectColumnPoint(shells[1]->points[2], 2.5, y1 + 1.5);
  for (const RvGiPrimitive* shell : shells) {
    EXPECT_EQ(shell->traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(shell->traits.trueColor.colorIndex(), 1);
  }
  const auto circles = d.of(RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  expectColumnPoint(circles[0]->center, 2.0, y2 + 1.0);
  EXPECT_DOUBLE_EQ(circles[0]->radius, 0.5);
  EXPECT_EQ(circles[0]->traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(d.of(RvGiPrimitive::kText).size(), 3u);

  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Probe = RvDbGeologyBoreholeViewColumnStyleProbe;
  // The first sample with the column's left, centre and right and its level, in the order the
  // structure declares them. Its depth of 2 below the mouth at 100 gives the 98.0 expected below.
  const Probe::LayoutData sample{bh->probeAt(0), 0, 7.5, 15, y0};
  COleVariant value;
  ASSERT_EQ(Probe::layout_FeatureGetValue(&sample, u"Номер", value, nullptr), 1);
  EXPECT_EQ(value.lVal, -1);
  ASSERT_EQ(Probe::layout_FeatureGetValue(&sample, u"Отметка абсолютная", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 98.0);
  // The field name has to match in full: this one begins with the answered name but is still
  // unknown.
  EXPECT_EQ(Probe::layout_FeatureGetValue(&sample, u"Номер пробы", value, nullptr), 0);
}

TEST_F(ColumnStyleKindsTest, SignOffsetsMoveTheirOwnKindOnly) {
  // The style is neither in a drawing nor given createDefault, so the offsets of 1.5 and the three
  // layouts come from its constructor.
  RvDbGeologyBoreholeViewColumnStyleProbe style;
  style.setSignGroundBrokenOffsetX(4.0);
  EXPECT_DOUBLE_EQ(style.signGroundBrokenOffsetX(), 4.0);
  EXPECT_DOUBLE_EQ(style.signGroundNormalOffsetX(), 1.5);
  EXPECT_DOUBLE_EQ(style.signWaterOffsetX(), 1.5);
  ASSERT_EQ(style.layoutCount(), 3);
  // The layout list is ordered broken ground, normal ground, water, and it hands out the member
  // objects themselves rather than copies.
  EXPECT_EQ(style.layoutObjectAt(1), &style.layoutGroundNormal());
  EXPECT_EQ(style.layoutNameAt(2), CString(u"Проба воды"));
  EXPECT_EQ(style.displayStyle2dAt(5)->name(), CString(u"Проба грунта с нарушенной структурой - Подпись"));
  // The copy's list has to point at the copy's own layouts. Pointers taken over from `style` would
  // give the same count of three, so the address is compared too.
  const RvDbGeologyBoreholeViewColumnStyleProbe copy(style);
  EXPECT_EQ(copy.layoutCount(), 3);
  EXPECT_EQ(copy.layoutObjectAt(0), &const_cast<RvDbGeologyBoreholeViewColumnStyleProbe&>(copy).layoutGroundBroken());
}


// A picture point of a drawing point: the picture is the display list's extents at the scale, with the
// margin around them, Y pointing down.

TEST_F(ColumnStyleKindsTest, PictureOfAViewWithAllFiveKinds) {
  const AcDbObjectId stiff = element(u"ИГЭ-1", RvGo::kConsistencyStiffPlastic);
  const AcDbObjectId soft = element(u"ИГЭ-2", RvGo::kConsistencySoftPlastic);
  // Layers of 4 and 6 metres at 5 units per metre put the border of the two runs at y = -20 and
  // the bottom at -50.
  const AcDbObjectId b = borehole({{stiff, 4.0}, {soft, 6.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    bh->aquiferAppend(aquifer, 3.5);
    // The frontal curve uses the first argument as depth and the third as value. With bounds 2 and
    // 13 over a width of 15, 3.0 lands at 90 + 15 / 11, about 91.36, and 12.3 at 90 + 15 * 10.3 /
    // 11, about 104.05.
    bh->addResistancelData(1.0, 5.0, 3.0);
    bh->addResistancelData(5.0, 8.0, 12.3);
    bh->probeAppend(6.0, RvGo::kProbeWater);
  }
  // The columns stand side by side in this order, so the x values expected below depend on it.
  // Moving a column or changing the width of one shifts each column to its right.
  const AcDbObjectId view = addView(
      b, {{ColumnRecord::kColumnAquifer,
           addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer, false)},
          {ColumnRecord::kColumnConsistency, addStyle(RvGo::kStyleBoreholeViewColumnConsistency,
                                                      new RvDbGeologyBoreholeViewColumnStyleConsistency, false)},
          {ColumnRecord::kColumnElement,
           addStyle(RvGo::kStyleBoreholeViewColumnElement, new RvDbGeologyBoreholeViewColumnStyleElement, false)},
          {ColumnRecord::kColumnGraph,
           addStyle(RvGo::kStyleBoreholeViewColumnGraph, new RvDbGeologyBoreholeViewColumnStyleGraph, false)},
          {ColumnRecord::kColumnProbe,
           addStyle(RvGo::kStyleBoreholeViewColumnProbe, new RvDbGeologyBoreholeViewColumnStyleProbe, false)}});
  RvGiDisplayList list;
  {
    // The recording context and the opened view live only in this scope; the list outlives them
    // and is read afterwards.
    RvGiRecordingContext context(list);
    AcDbObjectPointer<RvDbGeologyBoreholeView> v(view, AcDb::kForRead);
    ASSERT_EQ(v.openStatus(), Acad::eOk);
    context.draw(v.object());
  }
  RvGiSvgOptions options;
  options.pixelsPerUnit = 4.0;
  // Scale and margin are taken from the same options as the picture. The corners are still empty
  // here and get their values from extents, which has to run before the first frame.at.
  rvgotest::PictureFrame frame{{}, {}, options.pixelsPerUnit, options.margin};
  ASSERT_TRUE(list.extents(frame.lo, frame.hi));
  const std::string svg = rvgiToSvg(list, options);
  // The search is for exact text, so the expected coordinates must be formatted just as the
  // picture writes them. The piece is printed on failure.
  const auto expectIn = [&](const std::string& piece, const char* what) {
    EXPECT_NE(svg.find(piece), std::string::npos) << what << ": " << piece;
  };
  // The aquifer column at x 0-15: its level line at -17.5 and its filled sign.
  expectIn("points=\"" + frame.at(0, -17.5) + ' ' + frame.at(15, -17.5) + '"', "aquifer line");
  // The search text stops after the fill attribute's name: the sign must be filled and have no
  // outline, while its colour is left open.
  expectIn("points=\"" + frame.at(1.5, -17.0) + ' ' + frame.at(0.5, -15.5) + ' ' + frame.at(2.5, -15.5) +
               "\" stroke=\"none\" fill=",
           "aquifer sign, filled");
  // The graph column at x 90-105: frontal 3 at depth 1 and 12.3 at depth 5 (lower bound 2, upper 13).
  expectIn("points=\"" + frame.at(90 + 15.0 / 11, -5) + ' ' + frame.at(90 + 15.0 * 10.3 / 11, -25) + '"',
           "frontal curve");
  // The sample column at x 105-120: the water sample at depth 6 as a disc about (107, -29).
  const std::string disc =
      "<circle cx=\"" + rvgotest::PictureFrame::number(frame.margin + (107 - frame.lo.x) * frame.scale) + "\" cy=\"" +
      rvgotest::PictureFrame::number(frame.margin + (frame.hi.y + 29) * frame.scale) + '"';
  // The centre is the sign's box centre, 2 to the right of x = 105 and 1 above the level at -30. Y
  // is turned over by measuring down from the top of the extents, hence hi.y + 29. The radius is
  // not compared.
  expectIn(disc, "water sample");
  // The consistency column at x 15-30: its two runs framed, 0 to -20 and -20 to -50.
  expectIn("points=\"" + frame.at(15, -20) + ' ' + frame.at(30, -20) + '"', "run border");
  // The left side of the lower run, from its bottom up to the shared border, in the direction in
  // which the frame is drawn.
  expectIn("points=\"" + frame.at(15, -50) + ' ' + frame.at(15, -20) + '"', "run side");
}

}  // namespace
