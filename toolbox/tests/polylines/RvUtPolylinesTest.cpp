// Polyline conversion and access: working lists of the three polyline kinds, weeding and densifying
// against hand-worked cases, vertex access of 3D polylines and curves sampled into polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dbelipse.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "rvutPolylines.h"

namespace {

constexpr double kPolylinesPi = 3.141592653589793;

std::unique_ptr<AcDbPolyline> lightweight(std::initializer_list<AcGePoint2d> pts, bool closed = false,
                                          std::initializer_list<double> bulges = {}) {
  auto pl = std::make_unique<AcDbPolyline>();
  auto b = bulges.begin();
  for (const AcGePoint2d& p : pts) pl->addVertexAt(pl->numVerts(), p, b != bulges.end() ? *b++ : 0.0);
  pl->setClosed(closed);
  return pl;
}

struct Converted {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  int count = -1, removed = -1, added = -1;
};

Converted convert(const AcDbEntity* e, double L, double A, double S, double K, int wl, int wa, int dl, int da) {
  Converted c;
  rvutConvertPoly(e, c.points, c.bulges, L, A, S, K, c.count, c.removed, c.added, wl, wa, dl, da);
  return c;
}

TEST(RvUtConvertPoly, ClosedSquareWithoutSwitchesGivesItsVertices) {
  auto sq = lightweight({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
  const Converted c = convert(sq.get(), 1, 0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(c.count, 4);
  ASSERT_EQ(c.points.length(), 4);  // the repeated first point is added and removed again
  ASSERT_EQ(c.bulges.length(), 4);
  EXPECT_TRUE(c.points[2].isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(c.removed, 0);
  EXPECT_EQ(c.added, 0);

  // Two coincident vertices are not closed again.
  auto two = lightweight({{3, 3}, {3, 3}}, true);
  const Converted d = convert(two.get(), 1, 0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(d.points.length(), 2);
}

TEST(RvUtConvertPoly, InvalidLimitsTouchNothing) {
  auto pl = lightweight({{0, 0}, {10, 0}});
  const double limits[][4] = {{0, 0, 1, 1}, {1, -1, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, -2}};
  for (const auto& l : limits) {
    const Converted c = convert(pl.get(), l[0], l[1], l[2], l[3], 1, 1, 1, 1);
    EXPECT_EQ(c.points.length(), 0);
    EXPECT_EQ(c.count, -1);
    EXPECT_EQ(c.removed, -1);
    EXPECT_EQ(c.added, -1);
  }
}

TEST(RvUtConvertPoly, WeedingByAngleAndLength) {
  auto straight = lightweight({{0, 0}, {1, 0}, {2, 0}});
  Converted c = convert(straight.get(), 1, 0, 1, 1, 0, 1, 0, 0);
  EXPECT_EQ(c.removed, 1);
  ASSERT_EQ(c.points.length(), 2);
  EXPECT_TRUE(c.points[1].isEqualTo(AcGePoint3d(2, 0, 0)));

  // A turn of 90 degrees survives an angle limit of 45 but not one of 90.
  auto corner = lightweight({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(convert(corner.get(), 1, 45, 1, 1, 0, 1, 0, 0).removed, 0);
  EXPECT_EQ(convert(corner.get(), 1, 90, 1, 1, 0, 1, 0, 0).removed, 1);
  // Two legs of 1 together are 2 long: dropped by a length limit of 2, kept by 1.9.
  EXPECT_EQ(convert(corner.get(), 2, 0, 1, 1, 1, 0, 0, 0).removed, 1);
  EXPECT_EQ(convert(corner.get(), 1.9, 0, 1, 1, 1, 0, 0, 0).removed, 0);
  // A duplicate point is dropped whatever the limits.
  auto dup = lightweight({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
  c = convert(dup.get(), 0.1, 0, 1, 1, 1, 0, 0, 0);
  EXPECT_EQ(c.removed, 1);
  EXPECT_EQ(c.points.length(), 3);
}

TEST(RvUtConvertPoly, DensifyingStraightSegmentsAndArcs) {
  auto line = lightweight({{0, 0}, {10, 0}});
  Converted c = convert(line.get(), 1, 0, 3, 1, 0, 0, 1, 0);
  EXPECT_EQ(c.added, 3);  // ceil(10 / 3) - 1
  ASSERT_EQ(c.points.length(), 5);
  EXPECT_TRUE(c.points[1].isEqualTo(AcGePoint3d(2.5, 0, 0)));

  // A half circle of radius 1 with chords of at most 0.5: ceil(pi / (2 asin(0.25))) = 7 chords.
  auto half = lightweight({{0, 0}, {2, 0}}, false, {1.0, 0.0});
  c = convert(half.get(), 1, 0, 1, 0.5, 0, 0, 0, 1);
  EXPECT_EQ(c.added, 6);
  ASSERT_EQ(c.points.length(), 8);
  EXPECT_EQ(c.bulges[0], 0.0);
  for (int i = 1; i < 7; ++i) {
    EXPECT_NEAR(c.points[i].distanceTo(AcGePoint3d(1, 0, 0)), 1.0, 1e-12) << i;
    EXPECT_LT(c.points[i].y, 0.0);  // counter-clockwise from (0, 0) to (2, 0) runs below
  }
  // Arcs are not densified as straight segments, and a chord beyond the diameter leaves the arc.
  c = convert(half.get(), 1, 0, 0.1, 0.5, 0, 0, 1, 0);
  EXPECT_EQ(c.added, 0);
  EXPECT_EQ(c.bulges[0], 1.0);
  c = convert(half.get(), 1, 0, 1, 3, 0, 0, 0, 1);
  EXPECT_EQ(c.added, 0);

  // Two arcs one after the other: each start bulge becomes 0, the others keep their values.
  auto twoArcs = lightweight({{0, 0}, {2, 0}, {4, 0}, {5, 0}}, false, {1.0, -1.0, 0.0, 0.0});
  c = convert(twoArcs.get(), 1, 0, 10, 0.5, 0, 0, 0, 1);
  EXPECT_EQ(c.added, 12);
  ASSERT_EQ(c.bulges.length(), 16);
  for (int i = 0; i < c.bulges.length(); ++i) EXPECT_EQ(c.bulges[i], 0.0) << i;
}

TEST(RvUtConvertPoly, ThreeAndTwoDimensionalPolylinesTakeTheirPlainVertices) {
  AcGePoint3dArray vs;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 2), AcGePoint3d(2, 0, 3), AcGePoint3d(2, 2, 4)})
    vs.append(p);
  AcDb3dPolyline p3(AcDb::k3dSimplePoly, vs, false);
  {
    std::unique_ptr<AcDbObjectIterator> it(p3.vertexIterator());
    it->start();
    it->step();
    AcDb3dPolylineVertex::cast(it->entity())->setVertexType(AcDb::k3dControlVertex);
  }
  Converted c = convert(&p3, 1, 0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(c.count, 3);
  ASSERT_EQ(c.points.length(), 3);
  EXPECT_TRUE(c.points[1].isEqualTo(AcGePoint3d(2, 0, 3)));
  AcGePoint3dArray loaded;
  rvutLoadPoly(&p3, loaded);
  EXPECT_EQ(loaded.length(), 3);

  AcGeDoubleArray bulges;
  for (double b : {0.0, 1.0, 0.0, 0.0}) bulges.append(b);
  AcDb2dPolyline p2(AcDb::k2dSimplePoly, vs, 0.0, false, 0, 0, &bulges);
  c = convert(&p2, 1, 0, 1, 0.4, 0, 0, 0, 1);
  EXPECT_EQ(c.count, 4);
  // The half circle of radius 0.5 from (1, 0) to (2, 0), length pi / 2, in chords of at most 0.4:
  // ceil((pi / 2) / asin(0.4)) = ceil(3.82) = 4 chords, 3 inner points.
  EXPECT_EQ(c.added, 3);
}

TEST(RvUtLoadPoly, LightweightReplacesOthersAppend) {
  auto pl = lightweight({{1, 2}, {3, 4}});
  pl->setElevation(5);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(9, 9, 9));
  pts.append(AcGePoint3d(9, 9, 9));
  pts.append(AcGePoint3d(9, 9, 9));
  rvutLoadPoly(pl.get(), pts);
  ASSERT_EQ(pts.length(), 2);
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint3d(3, 4, 5)));
  rvutLoadPoly(nullptr, pts);
  EXPECT_EQ(pts.length(), 2);
}

TEST(RvUtPolyline3d, VertexAccessAndConversion) {
  AcDbDatabase db;
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcGePoint3dArray vs;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 2), AcGePoint3d(2, 1, 3)}) vs.append(p);
  auto* p3 = new AcDb3dPolyline(AcDb::k3dSimplePoly, vs, true);
  {
    std::unique_ptr<AcDbObjectIterator> it(p3->vertexIterator());
    it->start();
    AcDb3dPolylineVertex::cast(it->entity())->setVertexType(AcDb::k3dControlVertex);
  }
  AcDbObjectId id;
  ASSERT_EQ(ms->appendAcDbEntity(id, p3), Acad::eOk);
  p3->close();
  ms->close();
  AcDb3dPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(rvutAcDb3dPolylineGetAt(pl, 1).isEqualTo(AcGePoint3d(1, 0, 2)));
  EXPECT_TRUE(rvutAcDb3dPolylineGetAt(pl, 3).isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_TRUE(rvutAcDb3dPolylineSetAt(pl, 2, AcGePoint3d(7, 7, 7)).isEqualTo(AcGePoint3d(7, 7, 7)));
  EXPECT_TRUE(rvutAcDb3dPolylineGetAt(pl, 2).isEqualTo(AcGePoint3d(7, 7, 7)));
  std::unique_ptr<AcDbPolyline> flat(rvutAcDb3dPolylineConvertTo2d(pl));
  pl->close();
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->numVerts(), 2u);  // the control vertex is skipped
  EXPECT_TRUE(flat->isClosed());
  EXPECT_EQ(flat->elevation(), 0.0);
  AcGePoint2d p;
  flat->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(7, 7)));

  AcDb3dPolyline empty;
  EXPECT_EQ(rvutAcDb3dPolylineConvertTo2d(&empty), nullptr);
}

TEST(RvUtObjectWeeding, ArcsCirclesEllipsesAndSplines) {
  // An arc of length 10 (radius 10 / pi, half a circle) sampled every 3: at 0, 3, 6, 9 and the end.
  const double r = 10 / kPolylinesPi;
  AcDbArc arc(AcGePoint3d(0, 0, 2), r, 0, kPolylinesPi);
  AcDbEntity* out = nullptr;
  ASSERT_EQ(rvutObjectWeeding(&arc, out, 3, 0), 1);
  std::unique_ptr<AcDbEntity> owned(out);
  auto* pl = AcDbPolyline::cast(out);
  ASSERT_NE(pl, nullptr);
  ASSERT_EQ(pl->numVerts(), 5u);
  EXPECT_EQ(pl->elevation(), 2.0);
  AcGePoint2d p;
  pl->getPointAt(3, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(r * std::cos(9 / r), r * std::sin(9 / r))));
  // Even: the step becomes 10 / 3; samples at 0, 10/3, 20/3 and the end.
  ASSERT_EQ(rvutObjectWeeding(&arc, out, 3, 1), 1);
  owned.reset(out);
  pl = AcDbPolyline::cast(out);
  ASSERT_EQ(pl->numVerts(), 4u);
  pl->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(r * std::cos(kPolylinesPi / 3), r * std::sin(kPolylinesPi / 3))));

  // A circle of circumference 8 every 2: 0, 2, 4, 6 and the start again.
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 4 / kPolylinesPi);
  ASSERT_EQ(rvutObjectWeeding(&circle, out, 2, 0), 1);
  owned.reset(out);
  EXPECT_EQ(AcDbPolyline::cast(out)->numVerts(), 5u);

  // A quarter of a circle as an ellipse (ratio 1, radius 2, length pi) every 1: 0, 1, 2, 3, end.
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 1.0, 0, kPolylinesPi / 2);
  ASSERT_EQ(rvutObjectWeeding(&ellipse, out, 1, 0), 1);
  owned.reset(out);
  pl = AcDbPolyline::cast(out);
  ASSERT_EQ(pl->numVerts(), 5u);
  pl->getPointAt(2, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(2 * std::cos(1.0), 2 * std::sin(1.0)), AcGeTol(1e-9, 1e-9)));

  // A fit spline along a line through (0,0,0), (4,0,0), (10,0,1)... in space: a 3D polyline through
  // the fit points and the samples between them.
  AcGePoint3dArray fit;
  for (const AcGePoint3d& q : {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(10, 0, 0)}) fit.append(q);
  AcDbSpline spline(fit);
  ASSERT_EQ(rvutObjectWeeding(&spline, out, 3, 0), 1);
  owned.reset(out);
  pl = AcDbPolyline::cast(out);
  ASSERT_NE(pl, nullptr);
  // 0, 3, then the fit point 4, then 7, then 10.
  ASSERT_EQ(pl->numVerts(), 5u);
  const double xs[] = {0, 3, 4, 7, 10};
  for (unsigned i = 0; i < 5; ++i) {
    pl->getPointAt(i, p);
    EXPECT_NEAR(p.x, xs[i], 1e-9) << i;
  }
  AcGePoint3dArray fit3d;
  for (const AcGePoint3d& q : {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 5)}) fit3d.append(q);
  AcDbSpline rising(fit3d);
  ASSERT_EQ(rvutObjectWeeding(&rising, out, 2, 0), 1);
  owned.reset(out);
  ASSERT_NE(AcDb3dPolyline::cast(out), nullptr);
  EXPECT_EQ(AcDb3dPolyline::cast(out)->numVerts(), 4);  // 0, 2, 4, then the end 5

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  out = nullptr;
  EXPECT_EQ(rvutObjectWeeding(&line, out, 1, 0), 0);
  EXPECT_EQ(rvutObjectWeeding(&arc, out, 0, 0), 0);
  EXPECT_EQ(rvutObjectWeeding(&arc, out, -1, 1), 0);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
