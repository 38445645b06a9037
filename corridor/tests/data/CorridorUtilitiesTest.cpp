// Corridor utilities without design sections: the y of a polyline at an x, rays and segments against a
// polyline, layer lookup, help pages of subassembly kinds, comparisons for sorting doubles, zoom to an
// entity, sample lines and design sections in station order, the section-to-drawing matrix at a station
// and points interpolated along an alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "CorridorUtilitiesSupport.h"
#include "RvCrUtilities.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbents.h"
#include "dbsymtb.h"

namespace {

constexpr double kUtilTestTol = 1e-9;

AcGePolyline2d utilTestPolyline(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : points) vertices.append(p);
  return AcGePolyline2d(vertices);
}

// A tent (0,0)-(10,10)-(20,0).
const AcGePolyline2d& utilTent() {
  static const AcGePolyline2d tent = utilTestPolyline({{0, 0}, {10, 10}, {20, 0}});
  return tent;
}

// The square (0,0)-(10,0)-(10,10)-(0,10)-(0,0), walked counter-clockwise.
const AcGePolyline2d& utilSquare() {
  static const AcGePolyline2d square = utilTestPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  return square;
}

TEST(CorridorUtilitiesPolyline, ElevationAtTheVerticesBetweenThemAndOutside) {
  struct Case {
    double x, y;
  };
  const Case cases[] = {{0, 0}, {2.5, 2.5}, {10, 10}, {15, 5}, {20, 0}, {-0.001, 1e20}, {20.001, 1e20}};
  for (const Case& c : cases) EXPECT_NEAR(RvCrUtilities::getPolyElevationAt(utilTent(), c.x), c.y, kUtilTestTol) << c.x;
  EXPECT_EQ(RvCrUtilities::getPolyElevationAt(utilTestPolyline({{5, 5}}), 5.0), 1e20);
  EXPECT_EQ(RvCrUtilities::getPolyElevationAt(AcGePolyline2d(), 0.0), 1e20);
  EXPECT_EQ(RvCrUtilities::kNoPolyElevation, 1e20);
}

TEST(CorridorUtilitiesPolyline, RayTakesTheNearestCrossingAndListsThemAll) {
  AcGePoint2d found(-7, -7);
  // From the left of the square along +x: the left side (0, 5) is nearer than the right side (10, 5).
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyRay(utilSquare(), AcGePoint2d(-5, 5), AcGeVector2d(1, 0), found), 1);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(0, 5)));
  // From inside along +y: only the top.
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyRay(utilSquare(), AcGePoint2d(3, 4), AcGeVector2d(0, 1), found), 1);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(3, 10)));
  // Pointing away: nothing, the output stays.
  found.set(-7, -7);
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyRay(utilSquare(), AcGePoint2d(-5, 5), AcGeVector2d(-1, 0), found), 0);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(-7, -7)));

  AcArray<AcGePoint2d> all;
  all.append(AcGePoint2d(1, 1));
  EXPECT_EQ(RvCrUtilities::getIntersPointsPolyRay(utilSquare(), AcGePoint2d(-5, 5), AcGeVector2d(1, 0), all), 1);
  ASSERT_EQ(all.length(), 2);  // segment order: the right side, then the left
  EXPECT_TRUE(all[0].isEqualTo(AcGePoint2d(10, 5)));
  EXPECT_TRUE(all[1].isEqualTo(AcGePoint2d(0, 5)));
  EXPECT_EQ(RvCrUtilities::getIntersPointsPolyRay(utilSquare(), AcGePoint2d(-5, 5), AcGeVector2d(0, 1), all), 0);
  EXPECT_TRUE(all.isEmpty());
}

TEST(CorridorUtilitiesPolyline, SegmentCountsOnlyACrossingOnIt) {
  AcGePoint2d found;
  // The ray through the short segment meets the right side at (10, 5), beyond the segment's end.
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyLineSeg(utilSquare(), AcGePoint2d(5, 5), AcGePoint2d(8, 5), found), 0);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(10, 5)));
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyLineSeg(utilSquare(), AcGePoint2d(5, 5), AcGePoint2d(12, 5), found), 1);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(10, 5)));
  // Exactly at the segment's end counts.
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyLineSeg(utilSquare(), AcGePoint2d(5, 5), AcGePoint2d(10, 5), found), 1);
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyLineSeg(utilSquare(), AcGePoint2d(5, 5), AcGePoint2d(5, 20), found), 1);
  EXPECT_TRUE(found.isEqualTo(AcGePoint2d(5, 10)));
  EXPECT_EQ(RvCrUtilities::getIntersPointPolyLineSeg(utilTent(), AcGePoint2d(0, 20), AcGePoint2d(20, 20), found), 0);
}

TEST(CorridorUtilitiesServices, HelpPagesByExactKindName) {
  struct Case {
    const char16_t* kind;
    const char16_t* page;
  };
  const Case cases[] = {
      {u"LinkSlopeToSurface", u"zv2.htm"},
      {u"LinkWidthAndSlope", u"zv1.htm"},
      {u"Daylight standart", u"zv4a.htm"},
      {u"ConditionalHorizontalTarget", u"zv7.htm"},
      {u"SimpleSidewalk2", u"trotuar2.htm"},
      {u"SuperShoulderOutside", u"oboch_ushirenie.htm"},
      {u"simpleroad", u"el_konstr.htm"},  // letter case counts
      {u"", u"el_konstr.htm"},
      {u"Lane", u"el_konstr.htm"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RvCrUtilities::getSubassemblyHelpTheme(c.kind), CString(c.page)) << rv::toUtf8(c.kind);
}

TEST(CorridorUtilitiesServices, DoublesCompareForSortingWithNotANumberLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double a, b;
    int expected;
  };
  const Case cases[] = {{1, 2, -1}, {2, 1, 1}, {3, 3, 0}, {-0.0, 0.0, 0}, {nan, 1, 1}, {1, nan, -1}, {nan, nan, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RvCrUtilities::compareDbl(&c.a, &c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(RvCrUtilities::rvcrDblCmp(&c.a, &c.b), c.expected) << c.a << " " << c.b;
  }
  double values[] = {3, nan, -1, 2, nan, 0};
  std::qsort(values, 6, sizeof(double), &RvCrUtilities::compareDbl);
  EXPECT_EQ(values[0], -1);
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(values[2], 2);
  EXPECT_EQ(values[3], 3);
  EXPECT_TRUE(std::isnan(values[4]) && std::isnan(values[5]));
}

class CorridorUtilitiesDrawing : public rvcrtest::CorridorDocumentTest {
protected:
  AcDbObjectId straight() { return rvcrutil::addAlignment(*db, {{0, 0}, {200, 0}}); }
};

TEST_F(CorridorUtilitiesDrawing, LayerFoundCreatedOrNot) {
  EXPECT_TRUE(RvCrUtilities::getLayerId(u"Коридор", false, db).isNull());
  const AcDbObjectId made = RvCrUtilities::getLayerId(u"Коридор", true, db);
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(RvCrUtilities::getLayerId(u"Коридор", false, db), made);
  EXPECT_EQ(RvCrUtilities::getLayerId(u"Коридор", true, db), made);
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId zero;
  EXPECT_EQ(table->getAt(u"0", zero), Acad::eOk);
  table->close();  // the utilities closed it: a second open for read works and so does this close
  EXPECT_EQ(RvCrUtilities::getLayerId(u"0", false, db), zero);
  EXPECT_TRUE(RvCrUtilities::getLayerId(u"Коридор", true, nullptr).isNull());
}

class CorridorUtilitiesZoom : public CorridorUtilitiesDrawing {
protected:
  static constexpr int kZoomVarCount = 3;
  static constexpr const ACHAR* kZoomVars[kZoomVarCount] = {u"SCREENSIZE", u"VIEWSIZE", u"VIEWCTR"};
  void SetUp() override {
    CorridorUtilitiesDrawing::SetUp();
    for (int i = 0; i < kZoomVarCount; ++i) ASSERT_EQ(acedGetVar(kZoomVars[i], &saved[i]), RTNORM);
    resbuf screen{};
    screen.restype = RTPOINT;
    screen.resval.rpoint[0] = 1024;
    screen.resval.rpoint[1] = 768;
    ASSERT_EQ(acedSetVar(u"SCREENSIZE", &screen), RTNORM);
  }
  void TearDown() override {
    // The view variables belong to the process: later tests see the ones they started with.
    for (int i = kZoomVarCount - 1; i >= 0; --i) acedSetVar(kZoomVars[i], &saved[i]);
    CorridorUtilitiesDrawing::TearDown();
  }
  static resbuf var(const ACHAR* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb;
  }
  resbuf saved[kZoomVarCount]{};
};

TEST_F(CorridorUtilitiesZoom, WindowGrownByATenthOnEachSide) {
  const AcDbObjectId line = rvcrtest::appendEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 10, 0)));
  RvCrUtilities::zoomObject(line);
  // The window (-4, -1)-(44, 11): 48 wide and 12 high on a 4:3 screen, so the width decides: 48 / (4/3).
  EXPECT_NEAR(var(u"VIEWSIZE").resval.rreal, 36.0, kUtilTestTol);
  EXPECT_NEAR(var(u"VIEWCTR").resval.rpoint[0], 20.0, kUtilTestTol);
  EXPECT_NEAR(var(u"VIEWCTR").resval.rpoint[1], 5.0, kUtilTestTol);
  // A tall line: the height decides, 30 + 2 x 3.
  const AcDbObjectId tall = rvcrtest::appendEntity(*db, new AcDbLine(AcGePoint3d(100, 0, 0), AcGePoint3d(101, 30, 0)));
  RvCrUtilities::zoomObject(tall);
  EXPECT_NEAR(var(u"VIEWSIZE").resval.rreal, 36.0, kUtilTestTol);
  EXPECT_NEAR(var(u"VIEWCTR").resval.rpoint[0], 100.5, kUtilTestTol);
  EXPECT_NEAR(var(u"VIEWCTR").resval.rpoint[1], 15.0, kUtilTestTol);

  // A point has no window, and an id that does not open changes nothing either.
  const AcDbObjectId point = rvcrtest::appendEntity(*db, new AcDbPoint(AcGePoint3d(500, 500, 0)));
  RvCrUtilities::zoomObject(point);
  RvCrUtilities::zoomObject(AcDbObjectId::kNull);
  EXPECT_NEAR(var(u"VIEWCTR").resval.rpoint[0], 100.5, kUtilTestTol);
  EXPECT_NEAR(var(u"VIEWSIZE").resval.rreal, 36.0, kUtilTestTol);
}

TEST_F(CorridorUtilitiesDrawing, SampleLinesAndDesignSectionsInStationOrder) {
  const AcDbObjectId axis = straight();
  const AcDbObjectId at30 = rvcrutil::addSampleLine(*db, axis, 30);
  const AcDbObjectId at10 = rvcrutil::addSampleLine(*db, axis, 10);
  const AcDbObjectId at20 = rvcrutil::addSampleLine(*db, axis, 20);
  const AcDbObjectId also10 = rvcrutil::addSampleLine(*db, axis, 10);
  const AcDbObjectId notALine = rvcrtest::appendLine(*db);

  AcArray<AcDbObjectId> ids;
  for (const AcDbObjectId& id : {at30, notALine, at10, at20, also10}) ids.append(id);
  AcArray<AcDbObjectId> lines = ids;
  RvCrUtilities::sortSampleLines(lines);
  // A line at a station already listed goes before the ones there; what does not open is dropped.
  ASSERT_EQ(lines.length(), 4);
  EXPECT_EQ(lines[0], also10);
  EXPECT_EQ(lines[1], at10);
  EXPECT_EQ(lines[2], at20);
  EXPECT_EQ(lines[3], at30);

  // Design sections stand in as plain entities: only their ids are listed. The line at 20 has none.
  const AcDbObjectId red30 = rvcrtest::appendLine(*db), red10 = rvcrtest::appendLine(*db),
                     red10b = rvcrtest::appendLine(*db);
  for (const auto& [line, red] : {std::pair{at30, red30}, std::pair{at10, red10}, std::pair{also10, red10b}}) {
    AcDbObjectPointer<RvDbSampleLine> opened(line, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    opened->setRedSectionId(red);
  }
  AcArray<AcDbObjectId> reds;
  reds.append(notALine);
  RvCrUtilities::getSortedRedSections(ids, reds);
  ASSERT_EQ(reds.length(), 3);
  EXPECT_EQ(reds[0], red10b);
  EXPECT_EQ(reds[1], red10);
  EXPECT_EQ(reds[2], red30);
}

TEST_F(CorridorUtilitiesDrawing, SectionToDrawingMatrixAtAStation) {
  // Heading +y: the right of the alignment is +x.
  const AcDbObjectId axis = rvcrutil::addAlignment(*db, {{50, 0}, {50, 200}});
  AcGeMatrix3d matrix;
  ASSERT_TRUE(RvCrUtilities::getTransformMatrix(matrix, axis, 80.0, AcGePoint3d(50, 80, 12)));
  rvcrtest::expectPoint(AcGePoint3d(3, 2, 0).transformBy(matrix), 53, 80, 14);
  rvcrtest::expectPoint(AcGePoint3d(-4, 0, 1).transformBy(matrix), 46, 81, 12);
  // Along an alignment heading -x the right is +y.
  const AcDbObjectId back = rvcrutil::addAlignment(*db, {{100, 0}, {0, 0}});
  ASSERT_TRUE(RvCrUtilities::getTransformMatrix(matrix, back, 30.0, AcGePoint3d(70, 0, 5)));
  rvcrtest::expectPoint(AcGePoint3d(2, -1, 0).transformBy(matrix), 70, 2, 4);

  AcGeMatrix3d untouched;
  EXPECT_FALSE(RvCrUtilities::getTransformMatrix(untouched, AcDbObjectId::kNull, 0.0, AcGePoint3d::kOrigin));
  EXPECT_FALSE(RvCrUtilities::getTransformMatrix(untouched, rvcrtest::appendLine(*db), 0.0, AcGePoint3d::kOrigin));
  EXPECT_TRUE(untouched.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST_F(CorridorUtilitiesDrawing, InterpolationAlongTheAlignment) {
  const AcDbObjectId axis = straight();
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(30, 2, 10));
  points.append(AcGePoint3d(10, -2, 5));
  AcArray<double> stations;
  // 20.0005 lies within 0.001 of 20, 40 and 5 outside the pair, 10 and 30 on its ends.
  for (double s : {10.0, 15.0, 20.0, 20.0005, 25.0, 30.0, 40.0, 5.0}) stations.append(s);
  AcArray<AcGePoint3d> line = RvCrUtilities::interpolate(axis, points, stations);
  ASSERT_EQ(line.length(), 5);
  rvcrtest::expectPoint(line[0], 10, -2, 5);
  rvcrtest::expectPoint(line[1], 15, -1, 6.25);
  rvcrtest::expectPoint(line[2], 20, 0, 7.5);
  rvcrtest::expectPoint(line[3], 25, 1, 8.75);
  rvcrtest::expectPoint(line[4], 30, 2, 10);

  // A station going back is measured from the last one used and gives nothing; the points between
  // two projected points come sorted by station.
  AcArray<double> unordered;
  for (double s : {25.0, 15.0}) unordered.append(s);
  line = RvCrUtilities::interpolate(axis, points, unordered);
  ASSERT_EQ(line.length(), 3);
  rvcrtest::expectPoint(line[1], 25, 1, 8.75);

  AcArray<AcGePoint3d> one;
  one.append(AcGePoint3d(60, 3, 7));
  line = RvCrUtilities::interpolate(axis, one, stations);
  ASSERT_EQ(line.length(), 1);
  rvcrtest::expectPoint(line[0], 60, 3, 7);
  EXPECT_TRUE(RvCrUtilities::interpolate(axis, AcArray<AcGePoint3d>(), stations).isEmpty());
  EXPECT_TRUE(RvCrUtilities::interpolate(rvcrtest::appendLine(*db), points, stations).isEmpty());
}

TEST_F(CorridorUtilitiesDrawing, PointsWithoutProjectionAreDropped) {
  const AcDbObjectId axis = straight();
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(-50, 0, 1));  // before the start: no projection on the tangent
  points.append(AcGePoint3d(100, -4, 2));
  const AcArray<AcGePoint3d> line = RvCrUtilities::interpolate(axis, points, AcArray<double>());
  ASSERT_EQ(line.length(), 1);
  rvcrtest::expectPoint(line[0], 100, -4, 2);
}

}  // namespace
