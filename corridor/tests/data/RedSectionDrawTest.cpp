// The drawing of a design section: its elements inside each section view of its sample line, scaled to
// the view (a copy is scaled, the stored points never move), and in its own section plane; the marker
// table filled on the way; the picture of both views.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "RedSectionDrawSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbSampleLine.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

using rvcrdraw::RedDrawingTest;

// The two-point polylines drawn with the selection marker, as drawn in the world.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> drawSegmentsOf(const RvGiDisplayList& list, int marker) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    if (p.traits.selectionMarker != marker) continue;
    segments.emplace_back(p.points[0], p.points[1]);
  }
  return segments;
}

// The stored bytes of every point of the design section, in order.
std::string drawPointBytes(const AcDbObjectId& sectionId) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  EXPECT_EQ(section.openStatus(), Acad::eOk);
  if (section.openStatus() != Acad::eOk) return {};
  AcArray<RvRsCorridorPoint*> points;
  section->appliedAssembly().getPoints(points);
  std::string bytes;
  for (const RvRsCorridorPoint* p : points) {
    const double values[] = {p->offset(), p->elevation(), p->station()};
    bytes.append(reinterpret_cast<const char*>(values), sizeof values);
  }
  return bytes;
}

// The marker table entries of the design section by marker.
std::map<int, RvDbRedSection::GsMarkerData> drawMarkers(const AcDbObjectId& sectionId, int upTo) {
  std::map<int, RvDbRedSection::GsMarkerData> markers;
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  EXPECT_EQ(section.openStatus(), Acad::eOk);
  for (int m = 0; m <= upTo; ++m) {
    RvDbRedSection::GsMarkerData data;
    if (section->getMarkerData(m, data) != 0) markers[m] = data;
  }
  return markers;
}

class RedSectionDraw : public RedDrawingTest {
protected:
  void SetUp() override {
    RedDrawingTest::SetUp();
    build();
    first = addView(AcGePoint3d(1000, 500, 0), 1.0, 5.0, 40.0);
    second = addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  }
  // The markers of link 1 (from point 1 (2, 0.5) to point 2 (-3, -0.5)) in the two views and in the plane.
  std::vector<int> linkOneMarkers() {
    std::vector<int> found;
    for (const auto& [marker, data] : drawMarkers(sectionId, 200)) {
      if (data.elementType == RvCr::kElementLink && data.elementNumber == 1) found.push_back(marker);
    }
    return found;
  }
  AcDbObjectId first, second;
};

TEST_F(RedSectionDraw, ElementsLieInEachViewScaledFromTheOrigin) {
  // Dragging draws the links as plain lines between their ends.
  const RvGiDisplayList list = drawSection(true);
  const std::vector<int> markers = linkOneMarkers();
  ASSERT_EQ(markers.size(), 3u);
  struct Case {
    AcGePoint3d start, end;
  };
  // Origin elevation 45: view 1 at (1000, 500), datum 40, scales 1 and 5; view 2 at (0, 0), scales 2.
  const Case cases[] = {{{1002, 527.5, 0}, {997, 522.5, 0}}, {{4, 11, 0}, {-6, 9, 0}}};
  for (int i = 0; i < 2; ++i) {
    const auto segments = drawSegmentsOf(list, markers[i]);
    ASSERT_EQ(segments.size(), 1u) << i;
    rvcrtest::expectPoint(segments[0].first, cases[i].start.x, cases[i].start.y);
    rvcrtest::expectPoint(segments[0].second, cases[i].end.x, cases[i].end.y);
  }
  // In the section plane of an alignment running north at (50, 80): offsets to the east, elevations up.
  const auto plane = drawSegmentsOf(list, markers[2]);
  ASSERT_EQ(plane.size(), 1u);
  rvcrtest::expectPoint(plane[0].first, 52, 80, 45.5);
  rvcrtest::expectPoint(plane[0].second, 47, 80, 44.5);
}

TEST_F(RedSectionDraw, StoredPointsStayBitIdenticalAndTheLastViewIsRecorded) {
  const std::string before = drawPointBytes(sectionId);
  ASSERT_FALSE(before.empty());
  for (bool dragging : {false, true}) drawSection(dragging);
  EXPECT_EQ(drawPointBytes(sectionId), before);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  // The insertion point of the last view drawn: (0, (45 - 40) x 2 + 0).
  EXPECT_EQ(section->insertionPoint(), AcGePoint2d(0, 10));
  EXPECT_EQ(section->appliedAssembly().ownerDbObject(), section.object());
}

TEST_F(RedSectionDraw, AViewOfNoScaleIsLeftOutAndMovesNothing) {
  const AcDbObjectId flat = addView(AcGePoint3d(500, 500, 0), 1.0, 1.0, 40.0, true);
  const std::string before = drawPointBytes(sectionId);
  drawSection(false);
  EXPECT_EQ(drawPointBytes(sectionId), before);
  int inFlat = 0, inViews = 0;
  for (const auto& [marker, data] : drawMarkers(sectionId, 200)) {
    if (data.sectionViewId == flat) ++inFlat;
    if (data.sectionViewId == first || data.sectionViewId == second) ++inViews;
  }
  EXPECT_EQ(inFlat, 0);
  EXPECT_EQ(inViews, 10);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  // The last view drawn is still the second one, with its scales.
  EXPECT_EQ(section->insertionPoint(), AcGePoint2d(0, 10));
  EXPECT_EQ(section->viewScales(), AcGePoint2d(2, 2));
}

TEST_F(RedSectionDraw, MarkersNumberEveryElementOfEachPass) {
  drawSection(false);
  const auto markers = drawMarkers(sectionId, 200);
  // Per pass: 1 shape (none here), 2 links, 3 points; three passes, each starting 2 past the last one.
  std::vector<int> expected;
  int last = 0;
  for (int pass = 0; pass < 3; ++pass) {
    for (int k = 0; k < 5; ++k) expected.push_back(last + 2 + k);
    last = expected.back();
  }
  std::vector<int> got;
  for (const auto& [marker, data] : markers) got.push_back(marker);
  EXPECT_EQ(got, expected);
  const AcDbObjectId views[] = {first, second, AcDbObjectId::kNull};
  for (int pass = 0; pass < 3; ++pass) {
    const int base = expected[pass * 5];
    const RvDbRedSection::GsMarkerData& link = markers.at(base);
    EXPECT_EQ(link.elementType, RvCr::kElementLink);
    EXPECT_EQ(link.elementNumber, 1);
    EXPECT_EQ(link.sectionViewId, views[pass]);
    EXPECT_EQ(link.subassemblyId, subassemblyId);
    const RvDbRedSection::GsMarkerData& point = markers.at(base + 4);
    EXPECT_EQ(point.elementType, RvCr::kElementPoint);
    EXPECT_EQ(point.elementNumber, 3);
    EXPECT_EQ(point.marker, base + 4);
  }
}

TEST_F(RedSectionDraw, TheAssemblyTitleStandsOverTheScaledPointsOfEachView) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    AcDbObjectPointer<RvDbCorridorAssemblyStyle> style(assembly->styleId(), AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    style->setTitleUseForRedSection(true);
    style->setTitleLocation(static_cast<RvSt::AnchorLocationType>(0));
    style->setTitleOffsetX(0.0);
    style->setTitleOffsetY(1.5);
  }
  const RvGiDisplayList list = drawSection(false);
  std::vector<AcGePoint3d> bottoms;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText || p.text != u"Конструкция") continue;
    const std::vector<AcGePoint3d> box = p.outline(0.01);
    bottoms.push_back(AcGePoint3d((box.front().x + box.back().x) / 2, std::min(box.front().y, box.back().y), 0));
  }
  // Anchor: the axis at the top of the points (0.5 scaled by 5 and by 2), then 1.5 up scaled likewise.
  ASSERT_EQ(bottoms.size(), 2u);
  rvcrtest::expectPoint(bottoms[0], 1000, 525 + 2.5 + 7.5, 0, 1e-6);
  rvcrtest::expectPoint(bottoms[1], 0, 10 + 1 + 3, 0, 1e-6);
}

TEST_F(RedSectionDraw, ASectionOfAnOlderDrawingWithoutPlaneIsDrawnInItsViewsOnly) {
  {
    // The plane normal is filed last: an older drawing's section has none until it is calculated.
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    std::string bytes = rvcrtest::recordBytes(*section.object(), db);
    const double zero[3] = {0.0, 0.0, 0.0};
    bytes.replace(bytes.size() - sizeof zero, sizeof zero, reinterpret_cast<const char*>(zero), sizeof zero);
    ASSERT_EQ(rvcrtest::readRecord(*section.object(), bytes, db), Acad::eOk);
    ASSERT_TRUE(section->planeNormal().isZeroLength());
  }
  const RvGiDisplayList list = drawSection(false);
  for (const RvGiPrimitive& p : list.primitives()) {
    for (const AcGePoint3d& at : p.outline(0.01))
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  }
  for (const auto& [marker, data] : drawMarkers(sectionId, 200)) EXPECT_FALSE(data.sectionViewId.isNull()) << marker;
  EXPECT_EQ(linkOneMarkers().size(), 2u);
}

TEST_F(RedSectionDraw, OutsidePlanOnlyTheSectionPlaneIsDrawn) {
  setViewDirection(AcGeVector3d(-1, -1, 1));
  drawSection(true);
  const std::vector<int> markers = linkOneMarkers();
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(drawMarkers(sectionId, 200).at(markers[0]).sectionViewId, AcDbObjectId::kNull);
}

TEST_F(RedSectionDraw, WithoutViewsOnlyThePlaneAndWithoutLineNothing) {
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->viewRemoveAll();
  }
  const RvGiDisplayList planeOnly = drawSection(true);
  EXPECT_EQ(linkOneMarkers().size(), 1u);
  EXPECT_FALSE(planeOnly.primitives().empty());
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->setSampleLineId(AcDbObjectId::kNull);
  }
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_FALSE(section->worldDraw(context.worldDraw()));
  EXPECT_TRUE(list.primitives().empty());
}

// The points of every two-point polyline of the picture, in pixels.
std::vector<std::pair<AcGePoint2d, AcGePoint2d>> drawSvgSegments(const std::string& svg) {
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> segments;
  const std::regex polyline("<polyline points=\"(-?[0-9.]+),(-?[0-9.]+) (-?[0-9.]+),(-?[0-9.]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    segments.emplace_back(AcGePoint2d(std::stod((*it)[1]), std::stod((*it)[2])),
                          AcGePoint2d(std::stod((*it)[3]), std::stod((*it)[4])));
  }
  return segments;
}

TEST_F(RedSectionDraw, PictureOfBothViewsShowsTheLinksWhereTheyLie) {
  setViewDirection(AcGeVector3d::kZAxis);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 1.0;
  const std::string svg = rvgiToSvg(drawSection(true), options);
  const auto segments = drawSvgSegments(svg);
  // At one pixel per unit, with y down the picture: a link of view 1 and the same link of view 2 are
  // (1002 - 4, -(527.5 - 11)) pixels apart at their starts, and each runs as the view scales it.
  const AcGeVector2d inFirst(-5, 5), inSecond(-10, 2), apart(998, -516.5);
  bool found = false;
  for (const auto& a : segments) {
    if (!(a.second - a.first).isEqualTo(inFirst)) continue;
    for (const auto& b : segments) {
      if ((b.second - b.first).isEqualTo(inSecond) && (a.first - b.first).isEqualTo(apart)) found = true;
    }
  }
  EXPECT_TRUE(found) << svg.substr(0, 2000);
}

}  // namespace
