// Setting the grading object up from a drawing object: each source kind gives its footprint (an arc its
// own side even across the zero angle, a circle a closed footprint of two half circles), duplicates go, a
// repeated closing vertex closes the footprint, and the per-footprint records follow. The polyline
// helpers: duplicate removal, reversal and the conversions to and from host polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../TerrainTestSupport.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

constexpr double kInitPi = 3.14159265358979323846;
double initRadians(double degrees) { return degrees * kInitPi / 180.0; }

class GradeNewInit : public rvsftest::TerrainDrawingTest {};

double bulgeAt(const RvDb3dPolyline& polyline, int index) {
  double bulge = 0.0;
  polyline.getBulgeAt(index, bulge);
  return bulge;
}

AcGePoint3d pointAt(const RvDb3dPolyline& polyline, int index) {
  AcGePoint3d p;
  polyline.getPointAt(index, p);
  return p;
}

double areaOf(const RvDb3dPolyline& polyline) {
  double area = 0.0;
  EXPECT_EQ(polyline.getArea(area), Acad::eOk);
  return area;
}

// The arc from 350° to 10° runs 20° counter-clockwise across the zero angle: one segment of bulge
// tan(20° / 4) and length 10 · 20° in radians; seen from below it runs clockwise in plan.
TEST_F(GradeNewInit, AnArcAcrossTheZeroAngleKeepsItsSide) {
  for (const double normalZ : {1.0, -1.0}) {
    SCOPED_TRACE(normalZ);
    const AcDbArc arc(AcGePoint3d(100, 50, 7), AcGeVector3d(0, 0, normalZ), 10.0, initRadians(350), initRadians(10));
    RvDbGradeNew g;
    ASSERT_EQ(g.init(&arc, AcDbObjectId::kNull), Acad::eOk);
    const RvDb3dPolyline& f = *g.footprint();
    ASSERT_EQ(f.numVerts(), 2);
    EXPECT_FALSE(f.isClosed());
    EXPECT_NEAR(bulgeAt(f, 0), normalZ * 0.0874887, 1e-7);
    EXPECT_NEAR(bulgeAt(f, 0), normalZ * std::tan(initRadians(5)), 1e-15);
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    EXPECT_TRUE(pointAt(f, 0).isEqualTo(start));
    EXPECT_TRUE(pointAt(f, 1).isEqualTo(end));
    EXPECT_NEAR(f.length(), 10.0 * initRadians(20), 1e-9);
  }
}

// A circle, or an arc of a full turn, becomes two half circles: closed, bulge 1 (-1 seen from below),
// the area of the circle.
TEST_F(GradeNewInit, ACircleGivesAClosedFootprintOfTwoHalfCircles) {
  for (const double normalZ : {1.0, -1.0}) {
    SCOPED_TRACE(normalZ);
    const AcDbCircle circle(AcGePoint3d(3, 4, 2), AcGeVector3d(0, 0, normalZ), 5.0);
    const AcDbArc fullArc(AcGePoint3d(3, 4, 2), AcGeVector3d(0, 0, normalZ), 5.0, 1.0, 1.0);
    RvDbGradeNew fromCircle, fromArc;
    ASSERT_EQ(fromCircle.init(&circle, AcDbObjectId::kNull), Acad::eOk);
    ASSERT_EQ(fromArc.init(&fullArc, AcDbObjectId::kNull), Acad::eOk);
    for (RvDbGradeNew* g : {&fromCircle, &fromArc}) {
      const RvDb3dPolyline& f = *g->footprint();
      ASSERT_EQ(f.numVerts(), 2);
      EXPECT_TRUE(f.isClosed());
      EXPECT_EQ(bulgeAt(f, 0), normalZ);
      EXPECT_EQ(bulgeAt(f, 1), normalZ);
      EXPECT_NEAR(areaOf(f), 78.539816, 1e-6);
      EXPECT_NEAR(f.length(), 2 * kInitPi * 5, 1e-9);
      EXPECT_EQ(pointAt(f, 0).z, 2.0);
      // The two vertices lie opposite on the circle.
      EXPECT_NEAR(pointAt(f, 0).distanceTo(pointAt(f, 1)), 10.0, 1e-12);
      EXPECT_EQ(g->convexTypes().length(), 2);
    }
  }
}

TEST_F(GradeNewInit, ALineGivesItsTwoEnds) {
  const AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 5));
  RvDbGradeNew g;
  const AcDbObjectId id = rvsftest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ASSERT_EQ(g.init(&line, id), Acad::eOk);
  ASSERT_EQ(g.footprint()->numVerts(), 2);
  EXPECT_EQ(pointAt(*g.footprint(), 1), AcGePoint3d(4, 6, 5));
  EXPECT_EQ(bulgeAt(*g.footprint(), 0), 0.0);
  EXPECT_EQ(g.footprintObjectId(), id);
  ASSERT_EQ(g.targetRegions().length(), 1);
  EXPECT_EQ(g.targetRegions()[0].endParam, 1.0);
  EXPECT_EQ(g.slopeTags().length(), 2);
}

// The host polylines repeat their first vertex at the end, once or more: the footprint is closed without
// the repeats. The polyline's own closing segment keeps its bulge.
TEST_F(GradeNewInit, ARepeatedClosingVertexClosesTheFootprint) {
  AcDbPolyline plan;
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}};
  for (unsigned i = 0; i < std::size(corners); ++i) plan.addVertexAt(i, corners[i], i == 3 ? 0.5 : 0.0);
  plan.setElevation(4.0);
  AcGePoint3dArray points;
  for (const AcGePoint2d& p : corners) points.append(AcGePoint3d(p.x, p.y, 4.0));
  AcDb3dPolyline space(AcDb::k3dSimplePoly, points);
  AcDb2dPolyline flat(AcDb::k2dSimplePoly, points, 4.0);
  RvDbGradeNew fromPlan, fromSpace, fromFlat;
  ASSERT_EQ(fromPlan.init(&plan, AcDbObjectId::kNull), Acad::eOk);
  ASSERT_EQ(fromSpace.init(&space, AcDbObjectId::kNull), Acad::eOk);
  ASSERT_EQ(fromFlat.init(&flat, AcDbObjectId::kNull), Acad::eOk);
  for (RvDbGradeNew* g : {&fromPlan, &fromSpace, &fromFlat}) {
    EXPECT_EQ(g->footprint()->numVerts(), 4);
    EXPECT_TRUE(g->footprint()->isClosed());
    EXPECT_EQ(pointAt(*g->footprint(), 2), AcGePoint3d(10, 10, 4));
    EXPECT_EQ(g->convexTypes().length(), 4);
  }
  EXPECT_EQ(bulgeAt(*fromPlan.footprint(), 3), 0.5);
  EXPECT_NEAR(areaOf(*fromSpace.footprint()), 100.0, 1e-9);
}

// The base module's own polyline is copied with its approximation values; its duplicates go.
TEST_F(GradeNewInit, TheBaseModulePolylineIsCopiedWithItsApproximation) {
  RvDb3dPolyline own(2.0, 0.1);
  own.addVertexAt(0, AcGePoint3d(0, 0, 1), 0.25);
  own.addVertexAt(1, AcGePoint3d(5, 0, 2), 0.0);
  own.addVertexAt(2, AcGePoint3d(5, 0, 3), 0.0);  // a duplicate in plan
  own.addVertexAt(3, AcGePoint3d(5, 5, 4), 0.0);
  RvDbGradeNew g;
  rvsftest::fillGrade(g, AcDbObjectId::kNull, AcDbObjectId::kNull);
  ASSERT_EQ(g.init(&own, AcDbObjectId::kNull), Acad::eOk);
  const RvDb3dPolyline& f = *g.footprint();
  EXPECT_EQ(f.approximate(), 2.0);
  EXPECT_EQ(f.approximateArc(), 0.1);
  ASSERT_EQ(f.numVerts(), 3);
  EXPECT_EQ(pointAt(f, 1), AcGePoint3d(5, 0, 2));
  EXPECT_EQ(bulgeAt(f, 0), 0.25);
  // The computed geometry is gone, the records follow the new footprint.
  EXPECT_TRUE(g.cutDaylights().empty());
  EXPECT_EQ(g.footprintSurface().points.length(), 0);
  EXPECT_EQ(g.targetRegions().length(), 1);
  EXPECT_EQ(g.convexTypes().length(), 3);
  EXPECT_TRUE(g.footprintObjectId().isNull());
}

TEST_F(GradeNewInit, RefusedSourcesChangeNothing) {
  RvDbGradeNew g;
  rvsftest::fillGrade(g, AcDbObjectId::kNull, AcDbObjectId::kNull);
  const AcDbLine* noLine = nullptr;
  EXPECT_EQ(g.init(noLine, AcDbObjectId::kNull), Acad::eNullEntityPointer);
  // A 2D polyline in a tilted plane has no plan form of its own.
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 0, 0));
  AcDb2dPolyline tilted(AcDb::k2dSimplePoly, points);
  tilted.setNormal(AcGeVector3d(0, 1, 1));
  EXPECT_EQ(g.init(&tilted, AcDbObjectId::kNull), Acad::eInvalidInput);
  EXPECT_EQ(g.footprint()->numVerts(), 4);
  EXPECT_EQ(g.cutDaylights().size(), 1u);
}

// Each vertex equal in plan to the one before goes, and the vertex before takes the bulge of the segment
// that remains; a closed polyline also loses a last vertex equal to its first.
TEST_F(GradeNewInit, DuplicateVerticesGo) {
  RvDb3dPolyline p(1.0, 0.0);
  const struct {
    double x, y, z, bulge;
  } vertices[] = {{0, 0, 0, 0.0}, {0, 0, 9, 0.3}, {4, 0, 1, 0.0}, {4, 4, 2, 0.0}, {4, 4, 3, -0.2}, {0, 0, 5, 0.0}};
  for (const auto& v : vertices) p.addVertexAt(p.numVerts(), AcGePoint3d(v.x, v.y, v.z), v.bulge);
  p.setClosed(true);
  EXPECT_EQ(RvDbGradeNew::deleteDublicatePoint(&p), 1);
  ASSERT_EQ(p.numVerts(), 3);
  EXPECT_EQ(pointAt(p, 0), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(bulgeAt(p, 0), 0.3);
  EXPECT_EQ(pointAt(p, 2), AcGePoint3d(4, 4, 2));
  EXPECT_EQ(bulgeAt(p, 2), -0.2);
  EXPECT_TRUE(p.isClosed());
  EXPECT_EQ(RvDbGradeNew::deleteDublicatePoint(nullptr), 0);
}

// Reversal: vertex order turned, each bulge on the mirrored segment with its sign changed; the closing
// segment of a closed polyline stays the closing one. The arc of a segment is the same arc after.
TEST_F(GradeNewInit, ReversePolyMirrorsTheBulges) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    RvDb3dPolyline p(1.0, 0.0);
    p.addVertexAt(0, AcGePoint3d(0, 0, 1), 0.5);
    p.addVertexAt(1, AcGePoint3d(10, 0, 2), -0.25);
    p.addVertexAt(2, AcGePoint3d(10, 10, 3), closed ? 0.75 : 0.0);
    p.setClosed(closed);
    double area = 0.0, length = p.length();
    p.getArea(area);
    RvDbGradeNew::reversePoly(&p);
    ASSERT_EQ(p.numVerts(), 3);
    EXPECT_EQ(pointAt(p, 0), AcGePoint3d(10, 10, 3));
    EXPECT_EQ(pointAt(p, 2), AcGePoint3d(0, 0, 1));
    EXPECT_EQ(bulgeAt(p, 0), 0.25);
    EXPECT_EQ(bulgeAt(p, 1), -0.5);
    EXPECT_EQ(bulgeAt(p, 2), closed ? -0.75 : 0.0);
    EXPECT_NEAR(p.length(), length, 1e-9);
    EXPECT_NEAR(areaOf(p), area, 1e-9);
  }
}

TEST_F(GradeNewInit, ConversionsToAndFromHostPolylines) {
  RvDb3dPolyline p(1.0, 0.0);
  p.addVertexAt(0, AcGePoint3d(0, 0, 1), 0.5);
  p.addVertexAt(1, AcGePoint3d(3, 0, 2), 0.0);
  p.addVertexAt(2, AcGePoint3d(3, 4, 3), 0.0);
  p.setClosed(true);
  const std::unique_ptr<AcGePolyline3d> ge(RvDbGradeNew::convertDbToGePolyline(&p));
  ASSERT_EQ(ge->numFitPoints(), 4);
  EXPECT_EQ(ge->fitPointAt(2), AcGePoint3d(3, 4, 3));
  EXPECT_EQ(ge->fitPointAt(3), AcGePoint3d(0, 0, 1));
  // Back: the repeated first point closes it, every segment straight.
  RvDb3dPolyline back(1.0, 0.0);
  back.addVertexAt(0, AcGePoint3d(9, 9, 9), 0.0);
  RvDbGradeNew::convertGeToDbPolyline(*ge, &back);
  ASSERT_EQ(back.numVerts(), 3);
  EXPECT_TRUE(back.isClosed());
  EXPECT_EQ(bulgeAt(back, 0), 0.0);
  EXPECT_NEAR(areaOf(back), 6.0, 1e-12);
  AcGePoint3dArray open;
  open.append(AcGePoint3d(0, 0, 0));
  open.append(AcGePoint3d(1, 1, 1));
  RvDbGradeNew::convertGeToDbPolyline(AcGePolyline3d(open), &back);
  EXPECT_EQ(back.numVerts(), 2);
  EXPECT_FALSE(back.isClosed());
  // The point lists append.
  AcGePoint3dArray points;
  points.append(AcGePoint3d(7, 7, 7));
  EXPECT_EQ(RvDbGradeNew::getPolylinePoints(&p, points), 1);
  EXPECT_EQ(RvDbGradeNew::getPolylinePoints(*ge, points), 1);
  EXPECT_EQ(points.length(), 1 + 3 + 4);
  EXPECT_EQ(points[3], AcGePoint3d(3, 4, 3));
}

}  // namespace
