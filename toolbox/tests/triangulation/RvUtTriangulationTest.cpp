// Triangulated polygons: face counts (n - 2 for a simple polygon), the area they cover, their height,
// and the inner edges hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rvutTriangulation.h"

namespace {

// Builds closed polylines, triangulates them with rvutTriangByPolyline and checks the faces it
// puts in the array. The faces are heap objects that the tests own, so each run ends in release,
// after areaOf has summed them. The polyline stays with its unique_ptr.
std::unique_ptr<AcDbPolyline> polygon(std::initializer_list<AcGePoint2d> pts) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : pts) pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

// Taking the absolute value makes the winding of a face irrelevant; the triangle case gives 0.5 *
// 12 = 6.
double areaOf(const AcArray<AcDbFace*>& faces) {
  double sum = 0;
  for (int i = 0; i < faces.length(); ++i) {
    AcGePoint3d a, b, c;
    faces[i]->getVertexAt(0, a);
    faces[i]->getVertexAt(1, b);
    faces[i]->getVertexAt(2, c);
    sum += 0.5 * std::fabs((b - a).crossProduct(c - a).z);
  }
  return sum;
}

// Emptying the array as well leaves no dangling pointers and lets the caller use it again.
void release(AcArray<AcDbFace*>& faces) {
  for (int i = 0; i < faces.length(); ++i) delete faces[i];
  faces.setLogicalLength(0);
}

struct PolygonCase {
  const char* name;
  std::initializer_list<AcGePoint2d> pts;
  int faces;
  double area;
};

// The concave shapes show that notches stay uncovered: the U is 9 - 2 = 7, with 8 - 2 = 6 faces.
TEST(RvUtTriangByPolyline, FaceCountsAndAreas) {
  const PolygonCase cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 1.0},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3.0},
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 1, 6.0},
      {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 6, 7.0},
  };
  for (const PolygonCase& c : cases) {
    auto pl = polygon(c.pts);
    AcArray<AcDbFace*> faces;
    ASSERT_EQ(rvutTriangByPolyline(pl.get(), faces, 0), 1) << c.name;
    EXPECT_EQ(faces.length(), c.faces) << c.name;
    EXPECT_NEAR(areaOf(faces), c.area, 1e-9) << c.name;
    release(faces);
  }
}

TEST(RvUtTriangByPolyline, HeightAndHiddenInnerEdges) {
  auto sq = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  sq->setElevation(2);
  sq->setThickness(0.5);
  AcArray<AcDbFace*> faces;
  ASSERT_EQ(rvutTriangByPolyline(sq.get(), faces, 1), 1);
  ASSERT_EQ(faces.length(), 2);
  for (int i = 0; i < 2; ++i) {
    int visible = 0, hiddenDiagonals = 0;
    for (Adesk::UInt16 k = 0; k < 3; ++k) {
      AcGePoint3d a, b;
      faces[i]->getVertexAt(k, a);
      faces[i]->getVertexAt(Adesk::UInt16((k + 1) % 3), b);
      // Faces lie at elevation plus thickness, 2 + 0.5.
      EXPECT_EQ(a.z, 2.5);
      Adesk::Boolean v = false;
      faces[i]->isEdgeVisibleAt(k, v);
      // Sides are 1 long and the diagonal is the root of 2, so length alone tells the inner edge.
      const bool diagonal = std::fabs(a.distanceTo(b) - std::sqrt(2.0)) < 1e-12;
      if (v) ++visible;
      if (diagonal && !v) ++hiddenDiagonals;
      EXPECT_EQ(bool(v), !diagonal) << i << " " << k;
    }
    EXPECT_EQ(visible, 2);
    EXPECT_EQ(hiddenDiagonals, 1);
  }
  release(faces);
  // A null polyline gives 0 and adds nothing to the emptied array.
  EXPECT_EQ(rvutTriangByPolyline(nullptr, faces, 0), 0);
  EXPECT_EQ(faces.length(), 0);
}

}  // namespace
