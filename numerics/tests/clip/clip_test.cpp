// Clipping by contours and rectangles, point location and cartogram topology, against hand-worked
// geometry through the engine's own routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "RvMtMathematics.h"

namespace {

constexpr double kEps = 1e-9;

// Points are taken as given and the line is not closed; a caller who wants a closed contour
// repeats the first point.
AcGePolyline3d line3(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray a;
  for (const auto& p : points) a.append(p);
  return AcGePolyline3d(a);
}
AcGePolyline2d line2(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray a;
  for (const auto& p : points) a.append(p);
  return AcGePolyline2d(a);
}
AcArray<AcGePoint2d> pts2(std::initializer_list<AcGePoint2d> points) {
  AcArray<AcGePoint2d> a;
  for (const auto& p : points) a.append(p);
  return a;
}

// Owns the pieces a call returned.
template <class T>
struct Pieces {
  // The engine hands pieces back as untyped pointers, so T must be the type the called routine
  // really creates, or the delete goes wrong.
  AcArray<void*> raw;
  ~Pieces() { clear(); }
  // The length is set to zero after the deletes, so a later clear or the destructor does not free
  // the same pieces twice.
  void clear() {
    for (int i = 0; i < raw.length(); ++i) delete static_cast<T*>(raw[i]);
    raw.setLogicalLength(0);
  }
  const T& at(int i) const { return *static_cast<const T*>(raw[i]); }
  int size() const { return raw.length(); }
};

// The same 10 by 10 square in two forms: this one repeats its first point, the flat one below does
// not.
const AcGePolyline3d kSquare3 = line3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
const AcArray<AcGePoint2d> kSquare2 = pts2({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

TEST(RvMtMathematicsTest, ToleranceIsSetAndCopied) {
  RvMtMathematics a, b;
  EXPECT_EQ(a.tolerance, 0.0001);
  a.tolerance = 0.5;
  b = a;
  EXPECT_EQ(b.tolerance, 0.5);
}

TEST(RvMtMathematicsClipLineTest, SegmentsAgainstTheAnalyticResult) {
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  // cs and ce are the expected ends after clipping and are not read for a miss. The corner case
  // runs along x + y = 2, so it meets the left side at (0, 2) and the bottom at (2, 0).
  struct Case {
    AcGePoint3d s, e;
    bool inside;
    AcGePoint2d cs, ce;
  } cases[] = {
      {{-5, 5, 1}, {15, 5, 2}, true, {0, 5}, {10, 5}},
      {{-5, -5, 1}, {5, 5, 2}, true, {0, 0}, {5, 5}},
      {{2, 3, 1}, {4, 6, 2}, true, {2, 3}, {4, 6}},  // wholly inside: unchanged
      {{5, -10, 1}, {5, 20, 2}, true, {5, 0}, {5, 10}},
      {{-2, 4, 0}, {4, -2, 0}, true, {0, 2}, {2, 0}},  // cuts the corner
      {{20, 20, 1}, {30, 30, 2}, false, {}, {}},
      {{-5, 12, 1}, {15, 12, 2}, false, {}, {}},
  };
  for (const Case& c : cases) {
    // The routine moves the ends in place, so it works on copies and the originals stay for
    // comparison.
    AcGePoint3d s = c.s, e = c.e;
    ASSERT_EQ(RvMtMathematics::rvmtClipLine(box, s, e), c.inside);
    if (c.inside) {
      EXPECT_NEAR(s.x, c.cs.x, kEps);
      EXPECT_NEAR(s.y, c.cs.y, kEps);
      EXPECT_NEAR(e.x, c.ce.x, kEps);
      EXPECT_NEAR(e.y, c.ce.y, kEps);
    } else {
      EXPECT_TRUE(s.isEqualTo(c.s));
      EXPECT_TRUE(e.isEqualTo(c.e));
    }
    EXPECT_EQ(s.z, c.s.z);  // heights never change
    EXPECT_EQ(e.z, c.e.z);
  }
}

TEST(RvMtMathematicsClipPlinesTest, InsideAndOutsidePiecesOfALineThroughASquare) {
  const AcArray<AcGePoint2d> line = pts2({{-5, 5}, {15, 5}});
  Pieces<AcGePolyline2d> in, out;
  // The last argument picks the side: true keeps what lies inside the contour, false what lies
  // outside.
  ASSERT_TRUE(RvMtMathematics::rvmtClipPlines(kSquare2, line, in.raw, true));
  ASSERT_EQ(in.size(), 1);
  ASSERT_EQ(in.at(0).numFitPoints(), 2);
  EXPECT_TRUE(in.at(0).startPoint().isEqualTo(AcGePoint2d(0, 5)));
  EXPECT_TRUE(in.at(0).endPoint().isEqualTo(AcGePoint2d(10, 5)));

  ASSERT_TRUE(RvMtMathematics::rvmtClipPlines(kSquare2, line, out.raw, false));
  ASSERT_EQ(out.size(), 2);
  // The test does not rely on the order or direction of the pieces: each is stored as a smaller
  // and a larger x and the pairs are sorted, giving -5 to 0 and then 10 to 15.
  std::vector<std::pair<double, double>> ends;
  for (int i = 0; i < 2; ++i) {
    const double a = out.at(i).startPoint().x, b = out.at(i).endPoint().x;
    ends.push_back({std::min(a, b), std::max(a, b)});
    EXPECT_NEAR(out.at(i).startPoint().y, 5, kEps);
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_NEAR(ends[0].first, -5, kEps);
  EXPECT_NEAR(ends[0].second, 0, kEps);
  EXPECT_NEAR(ends[1].first, 10, kEps);
  EXPECT_NEAR(ends[1].second, 15, kEps);
}

TEST(RvMtMathematicsClipPlinesTest, ShortInputLeavesPiecesUntouched) {
  Pieces<AcGePolyline2d> pieces;
  int marker = 0;
  // A local variable's address serves as a mark that shows whether the array was touched. It was
  // not allocated with new, so it must be gone before Pieces deletes its contents.
  pieces.raw.append(&marker);
  // The three calls give a contour of two points, a subject of one point, and a two-point contour
  // through the polyline overload.
  EXPECT_FALSE(RvMtMathematics::rvmtClipPlines(pts2({{0, 0}, {1, 0}}), pts2({{0, 0}, {1, 1}}), pieces.raw, true));
  EXPECT_FALSE(RvMtMathematics::rvmtClipPlines(kSquare2, pts2({{0, 0}}), pieces.raw, true));
  EXPECT_FALSE(RvMtMathematics::rvmtClipPlines(line2({{0, 0}, {1, 0}}), line2({{0, 0}, {1, 1}}), pieces.raw, false));
  ASSERT_EQ(pieces.size(), 1);
  EXPECT_EQ(pieces.raw[0], &marker);
  // Drops the marker without deleting it.
  pieces.raw.setLogicalLength(0);
}

TEST(RvMtMathematicsClipPlinesTest, ClosedAndOpenContoursClipAlike) {
  const AcGePolyline2d line = line2({{5, -5}, {5, 5}, {20, 5}});
  const AcGePolyline2d open = line2({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const AcGePolyline2d closed = line2({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  for (const AcGePolyline2d* contour : {&open, &closed}) {
    Pieces<AcGePolyline2d> in;
    ASSERT_TRUE(RvMtMathematics::rvmtClipPlines(*contour, line, in.raw, true));
    ASSERT_EQ(in.size(), 1);
    const AcGePolyline2d& piece = in.at(0);
    // The line enters at (5, 0), keeps its own corner at (5, 5) and leaves at (10, 5), so the
    // piece has three points.
    ASSERT_EQ(piece.numFitPoints(), 3);
    EXPECT_TRUE(piece.fitPointAt(0).isEqualTo(AcGePoint2d(5, 0)));
    EXPECT_TRUE(piece.fitPointAt(1).isEqualTo(AcGePoint2d(5, 5)));
    EXPECT_TRUE(piece.fitPointAt(2).isEqualTo(AcGePoint2d(10, 5)));
  }
}

TEST(RvMtMathematicsClippingObjectTest, PieceInsideKeepsHeightsAlongTheSubject) {
  RvMtMathematics m;
  Pieces<AcGePolyline3d> pieces;
  // The subject climbs 20 over a run of 20, one unit per unit of x from height 0 at x = -5. It
  // therefore enters the square at height 5 and leaves it at 15.
  ASSERT_EQ(m.rvmtClippingObject(kSquare3, line3({{-5, 5, 0}, {15, 5, 20}}), pieces.raw), 0);
  ASSERT_EQ(pieces.size(), 1);
  const AcGePolyline3d& piece = pieces.at(0);
  ASSERT_EQ(piece.numFitPoints(), 2);
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint3d(0, 5, 5)));
  EXPECT_TRUE(piece.endPoint().isEqualTo(AcGePoint3d(10, 5, 15)));
}

TEST(RvMtMathematicsClippingObjectTest, ShortInputCodes) {
  RvMtMathematics m;
  Pieces<AcGePolyline3d> pieces;
  int marker = 0;
  pieces.raw.append(&marker);
  // Code 1 means the contour is too short and 2 the subject. Two points are too few for a subject
  // contour, while a subject line fails here with one.
  EXPECT_EQ(m.rvmtClippingObject(line3({{0, 0, 0}, {1, 0, 0}}), kSquare3, pieces.raw), 1);
  EXPECT_EQ(m.rvmtClippingObject(kSquare3, line3({{1, 1, 1}}), pieces.raw), 2);
  EXPECT_EQ(m.rvmtClippingContour(kSquare3, line3({{1, 1, 1}, {2, 2, 2}}), pieces.raw), 2);
  int location = 7;
  EXPECT_EQ(m.rvmtPointLocationContour(line3({{0, 0, 0}, {1, 0, 0}}), AcGePoint3d(0, 0, 0), location), 1);
  EXPECT_EQ(location, 7);
  ASSERT_EQ(pieces.size(), 1);
  // The marker has to go first, because the next call clears the array.
  pieces.raw.setLogicalLength(0);
  // A subject wholly outside: nothing left, pieces cleared.
  EXPECT_EQ(m.rvmtClippingObject(kSquare3, line3({{20, 0, 0}, {30, 0, 0}}), pieces.raw), 3);
  EXPECT_EQ(pieces.size(), 0);
}

// Shoelace sum over the plan coordinates. The modulo joins the last point to the first; if the
// loop already repeats its first point, that extra edge adds zero. The absolute value makes the
// direction of the loop irrelevant.
double planArea(const AcGePolyline3d& loop) {
  double a = 0;
  const int n = loop.numFitPoints();
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d p = loop.fitPointAt(i), q = loop.fitPointAt((i + 1) % n);
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) / 2;
}

TEST(RvMtMathematicsClippingContourTest, CommonPartOfTwoSquares) {
  RvMtMathematics m;
  Pieces<AcGePolyline3d> pieces;
  // The squares overlap from 5 to 10 in both directions, an area of 25. This one lies at height 3,
  // yet the common part is expected at height 0.
  const AcGePolyline3d other = line3({{5, 5, 3}, {15, 5, 3}, {15, 15, 3}, {5, 15, 3}, {5, 5, 3}});
  ASSERT_EQ(m.rvmtClippingContour(kSquare3, other, pieces.raw), 0);
  ASSERT_EQ(pieces.size(), 1);
  const AcGePolyline3d& loop = pieces.at(0);
  EXPECT_NEAR(planArea(loop), 25.0, 1e-9);
  for (int i = 0; i < loop.numFitPoints(); ++i) {
    const AcGePoint3d p = loop.fitPointAt(i);
    EXPECT_GE(p.x, 5 - kEps);
    EXPECT_LE(p.x, 10 + kEps);
    EXPECT_GE(p.y, 5 - kEps);
    EXPECT_LE(p.y, 10 + kEps);
    EXPECT_EQ(p.z, 0.0);
  }
}

TEST(RvMtMathematicsLocationTest, InsideOutsideAndBorder) {
  RvMtMathematics m;
  // Location 1 is inside, 0 outside and 2 on the border. The corner at height 9 still counts as
  // border, so height plays no part, and a point 0.001 outside the edge is already outside.
  struct Case {
    AcGePoint3d p;
    int location;
  } cases[] = {{{5, 5, 0}, 1}, {{20, 5, 0}, 0}, {{10, 5, 0}, 2}, {{0, 0, 9}, 2}, {{-0.001, 5, 0}, 0}};
  AcGePoint3dArray points;
  for (const Case& c : cases) {
    // Starts at a value that is no location, so a routine that wrote nothing would be noticed.
    int location = -7;
    ASSERT_EQ(m.rvmtPointLocationContour(kSquare3, c.p, location), 0);
    EXPECT_EQ(location, c.location) << c.p.x << "," << c.p.y;
    points.append(c.p);
  }
  // Many points at once: each as it is alone; a contour too short gives its code for every point.
  AcArray<int> codes, locations;
  m.rvmtPointLocationContour(kSquare3, points, codes, locations);
  ASSERT_EQ(codes.length(), points.length());
  ASSERT_EQ(locations.length(), points.length());
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_EQ(codes[i], 0);
    EXPECT_EQ(locations[i], cases[i].location) << i;
  }
  // The arrays still hold the earlier results; the length check shows that they are replaced and
  // not appended to.
  m.rvmtPointLocationContour(line3({{0, 0, 0}, {1, 0, 0}}), points, codes, locations);
  ASSERT_EQ(codes.length(), points.length());
  for (int i = 0; i < points.length(); ++i) EXPECT_EQ(codes[i], 1);
}

TEST(RvMtMathematicsTopologyTest, TwoSquaresShareAnEdge) {
  AcArray<AcGePolyline3d> polygons;
  polygons.append(line3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  // The first vertex differs from (1, 0, 0) in height alone and the last is 0.00001 off (1, 1, 0),
  // within the tolerance of 0.0001, so both reuse points of the first polygon.
  polygons.append(line3({{1, 0, 5}, {2, 0, 0}, {2, 1, 0}, {1.00001, 1, 0}}));
  polygons.append(AcGePolyline3d());
  AcArray<AcGePoint3d> points;
  AcArray<int> indexes;
  RvMtMathematics::rvmtGetCartogramPolygonsTopologyIndexes(polygons, points, indexes, 0.0001);
  // A shared point keeps the coordinates of its first appearance, so (1, 0) stays at height 0 and
  // not 5.
  const AcGePoint3d expectedPoints[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
  ASSERT_EQ(points.length(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(points[i].isEqualTo(expectedPoints[i])) << i;
  // INT_MIN closes each polygon, the empty one included: two runs of four indexes and a mark, plus
  // one lone mark, make 11.
  const int expected[] = {0, 1, 2, 3, INT_MIN, 1, 4, 5, 2, INT_MIN, INT_MIN};
  ASSERT_EQ(indexes.length(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(indexes[i], expected[i]) << i;
}

TEST(RvMtMathematicsTopologyTest, ScatteredVerticesAreFoundAgainInAnyOrder) {
  // A grid of points visited in a scrambled order, twice: the second pass reuses every index.
  AcGePoint3dArray first, second;
  for (int k = 0; k < 49; ++k) {
    // 17 shares no factor with 49, so j takes each value from 0 to 48 once; for k = 3 it is 51 %
    // 49 = 2, the point (2, 0).
    const int j = (k * 17) % 49;
    first.append(AcGePoint3d(j % 7, j / 7, 0));
  }
  for (int k = 0; k < 49; ++k) {
    const int j = (k * 31) % 49;
    // The shift is far below the tolerance of 0.001 and the grid step is 1, so each point can
    // match just one earlier point.
    second.append(AcGePoint3d(j % 7 + 1e-6, j / 7 - 1e-6, 0));
  }
  AcArray<AcGePolyline3d> polygons;
  polygons.append(AcGePolyline3d(first));
  polygons.append(AcGePolyline3d(second));
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(99, 99, 99));  // already there: indexes count after it
  AcArray<int> indexes;
  RvMtMathematics::rvmtGetCartogramPolygonsTopologyIndexes(polygons, points, indexes, 0.001);
  // One point was there before and the first pass adds 49; the second adds none. The indexes are
  // two runs of 49, each with its closing mark.
  ASSERT_EQ(points.length(), 50);
  ASSERT_EQ(indexes.length(), 100);
  for (int k = 0; k < 49; ++k) EXPECT_EQ(indexes[k], k + 1);
  for (int k = 0; k < 49; ++k) {
    // The second polygon starts at 50, after 49 indexes and one mark.
    const int at = indexes[50 + k];
    // Stops the test before a closing mark or the unrelated point at 0 is used as an index.
    ASSERT_GE(at, 1);
    EXPECT_NEAR(points[at].x, second[k].x, 0.001);
    EXPECT_NEAR(points[at].y, second[k].y, 0.001);
  }
}

}  // namespace
