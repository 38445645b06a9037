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

TEST(RvMt3dGradeTriangulationTest, BoundaryGivesSurfaceInsideAndItsBorder) {
  std::unique_ptr<AcGePolyline3d> boundary(polyline({{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}}));
  Lines lines;
  lines.raw.append(polyline({{1, 1, 1}, {5, 5, 1}}));
  Lines borders;
  int marker = 0;
  borders.raw.append(&marker);
  RvGeSurface surface(CString(_T("grade")));
  borders.raw.setLogicalLength(0);
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(boundary.get(), lines.raw, surface, borders.raw, 0.00001), 1);
  EXPECT_NEAR(surfaceArea(surface), 36.0, 1e-9);
  EXPECT_TRUE(hasEdge(surface, AcGePoint3d(1, 1, 0), AcGePoint3d(5, 5, 0)));
  ASSERT_EQ(borders.raw.length(), 1);
  const auto* border = static_cast<const AcGePolyline3d*>(borders.raw[0]);
  EXPECT_TRUE(border->startPoint().isEqualTo(border->endPoint()));  // each border loop closed
  EXPECT_EQ(border->numFitPoints(), 5);

  RvGeSurface untouched(CString(_T("grade")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(nullptr, lines.raw, untouched, borders.raw, 0.00001), 0);
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(boundary.get(), AcArray<void*>(), untouched, borders.raw,
                                                        0.00001),
            0);
  EXPECT_EQ(borders.raw.length(), 1);
}

}  // namespace
