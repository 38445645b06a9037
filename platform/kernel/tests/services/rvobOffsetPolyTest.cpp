#include <gtest/gtest.h>

#include <memory>

#include "RvDb3dPolyline.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {
std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<AcGePoint2d> points, bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  unsigned i = 0;
  for (const AcGePoint2d& p : points) pl->addVertexAt(i++, p);
  pl->setClosed(closed);
  return pl;
}

void expectVertices(const AcDbPolyline* pl, std::initializer_list<AcGePoint2d> expected) {
  ASSERT_NE(pl, nullptr);
  ASSERT_EQ(pl->numVerts(), expected.size());
  unsigned i = 0;
  for (const AcGePoint2d& e : expected) {
    AcGePoint2d p;
    pl->getPointAt(i++, p);
    EXPECT_NEAR(p.x, e.x, 1e-9) << "vertex " << i - 1;
    EXPECT_NEAR(p.y, e.y, 1e-9) << "vertex " << i - 1;
  }
}
}  // namespace

// A positive distance goes to the right of the direction of travel; corners are mitred.
TEST(rvobGetOffsetPoly, OpenPolylineGetsMitredCorners) {
  auto pl = polyline({{0, 0}, {10, 0}, {10, 10}}, false);
  std::unique_ptr<AcDbEntity> out(rvobGetOffsetPoly(pl.get(), 1.0));
  const AcDbPolyline* off = AcDbPolyline::cast(out.get());
  expectVertices(off, {{0, -1}, {11, -1}, {11, 10}});
  EXPECT_FALSE(off->isClosed());
  // The input is left as it was.
  expectVertices(pl.get(), {{0, 0}, {10, 0}, {10, 10}});
}

TEST(rvobGetOffsetPoly, ClosedCounterClockwiseSquareGrowsOutwards) {
  auto pl = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  std::unique_ptr<AcDbEntity> out(rvobGetOffsetPoly(pl.get(), 1.0));
  const AcDbPolyline* off = AcDbPolyline::cast(out.get());
  expectVertices(off, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
  EXPECT_TRUE(off->isClosed());
  double area = 0;
  off->getArea(area);
  EXPECT_NEAR(area, 144.0, 1e-9);
  EXPECT_EQ(pl->numVerts(), 4u);
}

TEST(rvobGetOffsetPoly, OtherEntitiesGiveNothing) {
  auto single = polyline({{0, 0}}, false);
  EXPECT_EQ(rvobGetOffsetPoly(single.get(), 1.0), nullptr);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(rvobGetOffsetPoly(&line, 1.0), nullptr);
  EXPECT_EQ(rvobGetOffsetPoly(nullptr, 1.0), nullptr);
}

TEST(rvobGetOffsetPoly, KernelPolylineKeepsItsElevations) {
  RvDb3dPolyline p(1.0, 0.0);
  p.addVertexAt(0, AcGePoint3d(0, 0, 5), 0);
  p.addVertexAt(1, AcGePoint3d(10, 0, 6), 0);
  p.addVertexAt(2, AcGePoint3d(10, 10, 7), 0);
  std::unique_ptr<AcDbEntity> out(rvobGetOffsetPoly(&p, -2.0));
  const RvDb3dPolyline* off = RvDb3dPolyline::cast(out.get());
  ASSERT_NE(off, nullptr);
  AcGePoint3d v;
  off->getPointAt(1, v);  // to the left: the inside corner
  EXPECT_NEAR(v.x, 8, 1e-9);
  EXPECT_NEAR(v.y, 2, 1e-9);
  EXPECT_EQ(v.z, 6);
}
