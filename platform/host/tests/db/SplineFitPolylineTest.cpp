// Spline-fit polylines: their kind, their spline and its crossings with a line, and the kind's filing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FilingDamage.h"
#include "dbents.h"
#include "geplane.h"
#include "dbspline.h"
#include "dbsymtb.h"

namespace spline_fit_polyline_test {
AcGePoint3dArray splineFitFrame(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray frame;
  for (const AcGePoint3d& p : points) frame.append(p);
  return frame;
}

// The crossings of a spline with the line segment (x, -100, 0)-(x, 100, 0).
AcGePoint3dArray splineCrossingsAtX(const AcDbSpline& spline, double x) {
  AcDbLine line(AcGePoint3d(x, -100, 0), AcGePoint3d(x, 100, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(spline.intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  return points;
}
}  // namespace spline_fit_polyline_test

TEST(SplineFitPolyline, CubicFrameIsABezierCurve) {
  using namespace spline_fit_polyline_test;
  // Four control points with evenly spaced x: x = 30 t and y = 30 t (1 - t) (1 - 2 t).
  AcGePoint3dArray frame = splineFitFrame({{0, 0, 0}, {10, 10, 0}, {20, -10, 0}, {30, 0, 0}});
  AcDb3dPolyline pl(AcDb::k3dCubicSplinePoly, frame);
  EXPECT_EQ(pl.polyType(), AcDb::k3dCubicSplinePoly);
  AcDbSpline* raw = nullptr;
  ASSERT_EQ(pl.getSpline(raw), Acad::eOk);
  std::unique_ptr<AcDbSpline> spline(raw);
  EXPECT_EQ(spline->degree(), 3);
  EXPECT_EQ(spline->numControlPoints(), 4);
  for (const double t : {1.0 / 6, 0.5, 0.8}) {
    SCOPED_TRACE(t);
    const AcGePoint3dArray hits = splineCrossingsAtX(*spline, 30 * t);
    ASSERT_EQ(hits.length(), 1);
    // Splines are crossed on their chord path (a fixed number of chords per knot span): exact in x,
    // within the chords' sag in y.
    EXPECT_NEAR(hits[0].x, 30 * t, 1e-9);
    EXPECT_NEAR(hits[0].y, 30 * t * (1 - t) * (1 - 2 * t), 0.1);
  }
  // A simple polyline has no spline; too few vertices give none either.
  ASSERT_EQ(pl.convertToPolyType(AcDb::k3dSimplePoly), Acad::eOk);
  EXPECT_EQ(pl.getSpline(raw), Acad::eInvalidInput);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(pl.convertToPolyType(AcDb::Poly3dType(7)), Acad::eInvalidInput);
  AcGePoint3dArray two = splineFitFrame({{0, 0, 0}, {1, 0, 0}});
  AcDb3dPolyline shortOne(AcDb::k3dQuadSplinePoly, two);
  EXPECT_EQ(shortOne.getSpline(raw), Acad::eInvalidInput);
}

TEST(SplineFitPolyline, QuadraticTwoDimensionalFrameAtItsElevation) {
  using namespace spline_fit_polyline_test;
  // Three control points: x = 20 t, y = 20 t (1 - t), at the elevation 4.
  AcGePoint3dArray frame = splineFitFrame({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}});
  AcDb2dPolyline pl(AcDb::k2dQuadSplinePoly, frame, 4.0);
  AcDbSpline* raw = nullptr;
  ASSERT_EQ(pl.getSpline(raw), Acad::eOk);
  std::unique_ptr<AcDbSpline> spline(raw);
  EXPECT_EQ(spline->degree(), 2);
  AcGePoint3d start;
  ASSERT_EQ(spline->getStartPoint(start), Acad::eOk);
  EXPECT_NEAR(start.z, 4, 1e-12);
  AcDbLine line(AcGePoint3d(10, -100, 0), AcGePoint3d(10, 100, 0));
  AcGePoint3dArray hits;
  ASSERT_EQ(
      spline->intersectWith(&line, AcDb::kOnBothOperands, AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis), hits),
      Acad::eOk);
  ASSERT_EQ(hits.length(), 1);
  EXPECT_NEAR(hits[0].y, 5, 1e-6);
  // Simple and curve-fit polylines have none.
  ASSERT_EQ(pl.convertToPolyType(AcDb::k2dFitCurvePoly), Acad::eOk);
  EXPECT_EQ(pl.getSpline(raw), Acad::eInvalidInput);
}

TEST(SplineFitPolyline, KindSurvivesSaveAndReopen) {
  using namespace spline_fit_polyline_test;
  AcDbDatabase db;
  AcGePoint3dArray frame = splineFitFrame({{0, 0, 0}, {10, 10, 0}, {20, -10, 0}, {30, 0, 0}});
  auto* p3 = new AcDb3dPolyline(AcDb::k3dQuadSplinePoly, frame);
  auto* p2 = new AcDb2dPolyline(AcDb::k2dCubicSplinePoly, frame);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id3, id2;
  ASSERT_EQ(ms->appendAcDbEntity(id3, p3), Acad::eOk);
  ASSERT_EQ(ms->appendAcDbEntity(id2, p2), Acad::eOk);
  p3->close();
  p2->close();
  ms->close();
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId back3, back2;
  ASSERT_EQ(back.getAcDbObjectId(back3, false, id3.handle()), Acad::eOk);
  ASSERT_EQ(back.getAcDbObjectId(back2, false, id2.handle()), Acad::eOk);
  AcDb3dPolyline* r3 = nullptr;
  AcDb2dPolyline* r2 = nullptr;
  ASSERT_EQ(acdbOpenObject(r3, back3, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(r2, back2, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(r3->polyType(), AcDb::k3dQuadSplinePoly);
  EXPECT_EQ(r2->polyType(), AcDb::k2dCubicSplinePoly);
  EXPECT_EQ(r3->numVerts(), 4);
  EXPECT_EQ(r2->numVerts(), 4);
  r3->close();
  r2->close();
  // Damaged fields: every prefix refused, changed bytes refused or harmless.
  rvCheckDamagedFields<AcDb3dPolyline>(back3, [](AcDb3dPolyline& p) {
    AcDbSpline* spline = nullptr;
    if (p.getSpline(spline) == Acad::eOk) delete spline;
  });
  rvCheckDamagedFields<AcDb2dPolyline>(back2, [](AcDb2dPolyline& p) {
    AcDbSpline* spline = nullptr;
    if (p.getSpline(spline) == Acad::eOk) delete spline;
  });
}
