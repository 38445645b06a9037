// The table conventions against a recording engine: polyline selection and separators, capacities,
// accepted codes, numbering from 1 to 0, and chain decoding.
#include <gtest/gtest.h>

#include <vector>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "grade_recording.h"

namespace {

struct Owned {
  AcArray<void*> raw;
  ~Owned() {
    for (int i = 0; i < raw.length(); ++i) delete static_cast<AcGePolyline3d*>(raw[i]);
  }
};

AcGePolyline3d* line(int points, double x) {
  AcGePoint3dArray a;
  for (int i = 0; i < points; ++i) a.append(AcGePoint3d(x, i, 0));
  return new AcGePolyline3d(a);
}

class RvMt3dGradeConventionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    gradeTriangulation.fn = nullptr;
    gradeBoundary.fn = nullptr;
  }
  void TearDown() override { SetUp(); }
};

TEST_F(RvMt3dGradeConventionsTest, SelectionSeparatorsAndRebuild) {
  Owned lines;
  lines.raw.append(line(2, 0));  // P0: lead
  lines.raw.append(line(3, 1));  // P1: other
  lines.raw.append(nullptr);     // nothing, not even a separator
  lines.raw.append(line(4, 2));  // P3: second (the last)
  std::vector<int> counts;
  int capacity = 0;
  double lastOfLead = 0;
  int result = 0;
  gradeTriangulation.fn = [&](double* lead, int* leadCount, double*, int* secondCount, double*, int* otherCount,
                              double*, double* points, int* per, int* xAt, int* yAt, int* zAt, int* pointCount,
                              int* pointCap, int*, int*, int*, int*, int*, int*, int*, int*, int*, int* faces,
                              int* links, int* faceCount, int*, int*, int*, int*, int*) {
    counts = {*leadCount, *secondCount, *otherCount, *per, *xAt, *yAt, *zAt};
    capacity = *pointCap;
    lastOfLead = lead[3 * 2];  // the separator after the two points of the lead
    // Answer: three points and one face numbered from 1, no neighbours.
    const double p[] = {0, 0, 1, 1, 0, 2, 0, 1, 3};
    std::copy(std::begin(p), std::end(p), points);
    *pointCount = 3;
    faces[0] = 1, faces[1] = 2, faces[2] = 3;
    links[0] = links[1] = links[2] = 0;
    *faceCount = 1;
    return result;
  };
  RvGeSurface surface(CString(_T("s")));
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, -1, -1), 1);
  EXPECT_EQ(counts, (std::vector<int>{2 + 1, 4 + 1, 3 + 1, 3, 1, 2, 3}));
  EXPECT_EQ(capacity, 10 * (9 + 200));
  EXPECT_EQ(lastOfLead, -999999.0);
  ASSERT_EQ(surface.GetSurfaceFaces().GetCount(), 1);
  const RvGeFace& face = surface.GetSurfaceFaces().GetAt(0);
  EXPECT_EQ(face.GetIndex(0), 0);
  EXPECT_EQ(face.GetIndex(2), 2);
  EXPECT_EQ(face.GetLink(0), -1);
  EXPECT_EQ(surface.GetSurfacePoints()[2].z, 3.0);

  // -5 is taken by the first form, not by the listed form; other codes by neither.
  result = -5;
  RvGeSurface split(CString(_T("s")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, split, -1, -1), 1);
  RvGeSurface listed(CString(_T("s")));
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, listed, AcArray<int>({1}), -1), 0);
  EXPECT_EQ(listed.GetSurfaceFaces().GetCount(), 0);
  result = -2;
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, listed, -1, -1), 0);
  EXPECT_EQ(listed.GetSurfaceFaces().GetCount(), 0);

  // An answer naming a point past those it wrote is not taken.
  result = 0;
  gradeTriangulation.fn = [&](double*, int*, double*, int*, double*, int*, double*, double*, int*, int*, int*, int*,
                              int* pointCount, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int* faces,
                              int*, int* faceCount, int*, int*, int*, int*, int*) {
    *pointCount = 2;
    faces[0] = 1, faces[1] = 2, faces[2] = 3;
    *faceCount = 1;
    return 0;
  };
  EXPECT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, listed, -1, -1), 0);
  EXPECT_EQ(listed.GetSurfaceFaces().GetCount(), 0);
}

TEST_F(RvMt3dGradeConventionsTest, BoundaryChainRunsOfThreeOrMore) {
  RvGeSurface surface(CString(_T("s")));
  for (int i = 0; i < 6; ++i) surface.GetSurfacePoints().Add(i, 10 * i, 0);
  surface.GetSurfaceFaces().SetSize(1);
  RvGeFace f;
  f.Set(0, 1, 2, -1, -1, -1);
  surface.GetSurfaceFaces().SetAt(0, f);
  std::vector<int> faces, links;
  gradeBoundary.fn = [&](int* fa, int* li, int*, int* chain, int* count, int*, int*) {
    faces.assign(fa, fa + 3);
    links.assign(li, li + 3);
    const int c[] = {1, 2, 0, 3, 4, 5, 0};
    std::copy(std::begin(c), std::end(c), chain);
    *count = 7;
    return 0;
  };
  Owned boundaries;
  ASSERT_EQ(RvMt3dGrade::rvutGetSurfaceBoundaries(surface, boundaries.raw), 1);
  EXPECT_EQ(faces, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(links, (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(boundaries.raw.length(), 1);
  const auto* b = static_cast<const AcGePolyline3d*>(boundaries.raw[0]);
  ASSERT_EQ(b->numFitPoints(), 3);
  EXPECT_EQ(b->fitPointAt(0).x, 2.0);  // point number 3 is the surface's point 2
  EXPECT_EQ(b->fitPointAt(2).x, 4.0);

  gradeBoundary.fn = [](int*, int*, int*, int* chain, int* count, int*, int*) {
    chain[0] = 1, chain[1] = 2;
    *count = 2;
    return 0;
  };
  EXPECT_EQ(RvMt3dGrade::rvutGetSurfaceBoundaries(surface, boundaries.raw), 0);
  EXPECT_EQ(boundaries.raw.length(), 1);
}

}  // namespace
