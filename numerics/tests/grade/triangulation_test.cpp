// Surfaces triangulated from polylines, checked by area, orientation, breakline edges and borders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"

namespace {

AcGePolyline3d* polyline(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray a;
  for (const auto& p : points) a.append(p);
  return new AcGePolyline3d(a);
}

struct Lines {
  AcArray<void*> raw;
  ~Lines() {
    for (int i = 0; i < raw.length(); ++i) delete static_cast<AcGePolyline3d*>(raw[i]);
  }
};

double planArea2(const RvGePoint3d& p, const RvGePoint3d& q, const RvGePoint3d& r) {
  return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
}

// Total plan area of the faces (each counter-clockwise), and whether the edge a-b is a face edge.
double surfaceArea(const RvGeSurface& s) {
  const RvGeSurfacePoints& pts = s.GetSurfacePoints();
  const RvGeSurfaceFaces& faces = s.GetSurfaceFaces();
  double total = 0;
  for (int j = 0; j < faces.GetCount(); ++j) {
    const RvGeFace& f = faces.GetAt(j);
    const double a2 = planArea2(pts[f.GetIndex(0)], pts[f.GetIndex(1)], pts[f.GetIndex(2)]);
    EXPECT_GT(a2, 0) << j;
    total += a2 / 2;
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(f.GetLink(k), -1);
      EXPECT_LT(f.GetLink(k), faces.GetCount());
    }
  }
  return total;
}

bool hasEdge(const RvGeSurface& s, AcGePoint3d a, AcGePoint3d b) {
  const RvGeSurfacePoints& pts = s.GetSurfacePoints();
  const RvGeSurfaceFaces& faces = s.GetSurfaceFaces();
  auto is = [](const RvGePoint3d& p, const AcGePoint3d& q) {
    return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9;
  };
  for (int j = 0; j < faces.GetCount(); ++j) {
    const RvGeFace& f = faces.GetAt(j);
    for (int k = 0; k < 3; ++k) {
      const RvGePoint3d& u = pts[f.GetIndex(k)];
      const RvGePoint3d& v = pts[f.GetIndex((k + 1) % 3)];
      if ((is(u, a) && is(v, b)) || (is(u, b) && is(v, a))) return true;
    }
  }
  return false;
}

TEST(RvMt3dGradeTriangulationTest, ConvexHullWithABreakline) {
  Lines lines;
  lines.raw.append(polyline({{0, 0, 0}, {4, 0, 0}}));
  lines.raw.append(polyline({{1, 3, 1}, {3, 1, 1}}));  // breakline across the square
  lines.raw.append(nullptr);
  lines.raw.append(polyline({{4, 4, 2}, {0, 4, 2}, {0.5, 2, 1}, {3.5, 2.5, 0}}));
  RvGeSurface surface(CString(_T("grade")));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, -1, -1), 1);
  EXPECT_GE(surface.GetSurfacePoints().GetCount(), 8);
  // The hull of the points is the square [0, 4] x [0, 4].
  EXPECT_NEAR(surfaceArea(surface), 16.0, 1e-9);
  EXPECT_TRUE(hasEdge(surface, AcGePoint3d(1, 3, 0), AcGePoint3d(3, 1, 0)) ||
              surface.GetSurfacePoints().GetCount() > 8);  // kept whole, or split where another line crosses it

  // The last line crosses the breakline, so the library splits them (-5): the listed form takes only a
  // clean triangulation and keeps the surface.
  RvGeSurface listed(CString(_T("grade")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, listed, AcArray<int>({3, 1, 99}), -1), 0);
  EXPECT_EQ(listed.GetSurfaceFaces().GetCount(), 0);
  Lines clean;
  clean.raw.append(polyline({{0, 0, 0}, {4, 0, 0}}));
  clean.raw.append(polyline({{1, 3, 1}, {3, 1, 1}}));
  clean.raw.append(polyline({{4, 4, 2}, {0, 4, 2}}));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(clean.raw, listed, AcArray<int>({2, 1, 1, 0, 99}), -1), 1);
  EXPECT_NEAR(surfaceArea(listed), 16.0, 1e-9);
  EXPECT_EQ(listed.GetSurfacePoints().GetCount(), 6);
  EXPECT_TRUE(hasEdge(listed, AcGePoint3d(1, 3, 0), AcGePoint3d(3, 1, 0)));
}

TEST(RvMt3dGradeTriangulationTest, TooFewPolylinesOrBadIndexesKeepTheSurface) {
  Lines lines;
  lines.raw.append(polyline({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}));
  RvGeSurface surface(CString(_T("grade")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, -1, -1), 0);
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, AcArray<int>(), -1), 0);
  lines.raw.append(polyline({{4, 4, 0}, {5, 5, 0}}));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, 5, -1), 0);
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, AcArray<int>(), 2), 0);
  EXPECT_EQ(surface.GetSurfacePoints().GetCount(), 0);
  EXPECT_EQ(surface.GetSurfaceFaces().GetCount(), 0);
}

// 3D area of the faces.
double surfaceArea3d(const RvGeSurface& s) {
  const RvGeSurfacePoints& pts = s.GetSurfacePoints();
  const RvGeSurfaceFaces& faces = s.GetSurfaceFaces();
  double total = 0;
  for (int j = 0; j < faces.GetCount(); ++j) {
    const RvGePoint3d& p = pts[faces.GetAt(j).GetIndex(0)];
    const RvGePoint3d& q = pts[faces.GetAt(j).GetIndex(1)];
    const RvGePoint3d& r = pts[faces.GetAt(j).GetIndex(2)];
    const AcGeVector3d u(q.x - p.x, q.y - p.y, q.z - p.z), v(r.x - p.x, r.y - p.y, r.z - p.z);
    total += u.crossProduct(v).length() / 2;
  }
  return total;
}

AcGePolyline3d* squareLine(double c, double a, double z) {
  return polyline({{c - a, c - a, z}, {c + a, c - a, z}, {c + a, c + a, z}, {c - a, c + a, z}, {c - a, c - a, z}});
}

// Two polylines alone give the strip between them (a footprint and its slope line): open lines joined at
// their ends, closed ones the ring between them.
TEST(RvMt3dGradeTriangulationTest, TwoPolylinesGiveTheStripBetweenThem) {
  Lines open;
  open.raw.append(polyline({{0, 0, 0}, {10, 0, 0}}));
  open.raw.append(polyline({{0, -3, -2}, {5, -3, -2}, {10, -3, -2}}));
  RvGeSurface strip(CString(_T("GRADE_SURFACE")));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(open.raw, strip, -1, -1), 1);
  EXPECT_NEAR(surfaceArea(strip), 30.0, 1e-9);
  // The slope rises 2 over a run of 3.
  EXPECT_NEAR(surfaceArea3d(strip), 10.0 * std::sqrt(13.0), 1e-9);

  Lines closed;
  closed.raw.append(squareLine(5, 5, 0));
  closed.raw.append(squareLine(5, 8, -3));
  RvGeSurface ring(CString(_T("GRADE_SURFACE")));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(closed.raw, ring, -1, -1), 1);
  EXPECT_NEAR(surfaceArea(ring), 256.0 - 100.0, 1e-9);
}

// The third overload triangulates the area between the base and the lines and returns its outlines.
TEST(RvMt3dGradeTriangulationTest, TheAreaBetweenTheBaseAndTheLinesAndItsBorders) {
  std::unique_ptr<AcGePolyline3d> base(polyline({{0, 0, 0}, {10, 0, 0}}));
  Lines lines;
  lines.raw.append(polyline({{0, -6, -4}, {5, -6, -4}, {10, -6, -4}}));
  Lines borders;
  int marker = 0;
  borders.raw.append(&marker);
  RvGeSurface surface(CString(_T("TEMP")));
  borders.raw.setLogicalLength(0);
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(base.get(), lines.raw, surface, borders.raw, 0.00001), 1);
  EXPECT_NEAR(surfaceArea(surface), 60.0, 1e-9);
  EXPECT_NEAR(surfaceArea3d(surface), 10.0 * std::sqrt(36.0 + 16.0), 1e-9);
  ASSERT_EQ(borders.raw.length(), 1);
  const auto* border = static_cast<const AcGePolyline3d*>(borders.raw[0]);
  EXPECT_TRUE(border->startPoint().isEqualTo(border->endPoint()));  // each border loop closed
  EXPECT_EQ(border->numFitPoints(), 6);

  // A closed base inside a closed line: the ring, outlined by two loops.
  std::unique_ptr<AcGePolyline3d> pad(squareLine(5, 5, 0));
  Lines daylight;
  daylight.raw.append(squareLine(5, 8, -3));
  Lines loops;
  RvGeSurface ring(CString(_T("TEMP")));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(pad.get(), daylight.raw, ring, loops.raw, 0.00001), 1);
  EXPECT_NEAR(surfaceArea(ring), 156.0, 1e-9);
  EXPECT_EQ(loops.raw.length(), 2);

  RvGeSurface untouched(CString(_T("TEMP")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(nullptr, lines.raw, untouched, borders.raw, 0.00001), 0);
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(base.get(), AcArray<void*>(), untouched, borders.raw, 0.00001),
            0);
  EXPECT_EQ(borders.raw.length(), 1);
}

}  // namespace
