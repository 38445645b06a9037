// Surface with surface, surface with polyline, loops, boundaries and elevations, on planes over a square.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"

namespace grade_surfaces {

// Builds planes over a 4 x 4 square from polylines, then intersects, outlines and grades them and
// checks the results against plane geometry. Polyline results come back as untyped pointers, which
// an owning wrapper deletes when the test ends. Heights are chosen so that each expected line or
// distance follows from one subtraction or product. Several tests finish with an empty or too
// short input to pin down which outputs are cleared and which are kept.
constexpr double kSurfacesEps = 1e-6;

// Owns the polylines behind the untyped pointers. The destructor deletes each entry as an
// AcGePolyline3d, so anything else put in the array must be taken out before the scope ends.
struct SurfacesOwned {
  AcArray<void*> raw;
  ~SurfacesOwned() {
    for (int i = 0; i < raw.length(); ++i) delete static_cast<AcGePolyline3d*>(raw[i]);
  }
  const AcGePolyline3d& at(int i) const { return *static_cast<const AcGePolyline3d*>(raw[i]); }
};

// The plane z = height(x, y) over [0, 4] x [0, 4], triangulated from a grid of short polylines.
void planeSurface(RvGeSurface& surface, const std::function<double(double, double)>& height) {
  SurfacesOwned lines;
  for (int j = 0; j <= 4; ++j) {
    AcGePoint3dArray row;
    for (int i = 0; i <= 4; ++i) row.append(AcGePoint3d(i, j, height(i, j)));
    lines.raw.append(new AcGePolyline3d(row));
  }
  // The ASSERT macros return without a value on failure, so this helper has to be void. The source
  // polylines are deleted when it returns.
  ASSERT_EQ(RvMt3dGrade::rvutCreateSurfaceFromPolylines(lines.raw, surface, -1, -1), 1);
  ASSERT_GT(surface.GetSurfaceFaces().GetCount(), 0);
}

TEST(RvMt3dGradeSurfacesTest, TwoPlanesMeetInAStraightLine) {
  // x = 2.3 runs through the faces, off the grid's edges; x = 2 runs exactly along grid edges and
  // through vertices, where both surfaces' faces share the meeting line as a border.
  for (const double offset : {2.3, 2.0}) {
    SCOPED_TRACE(offset);
    RvGeSurface flat(CString(_T("flat"))), tilted(CString(_T("tilted")));
    planeSurface(flat, [](double, double) { return 0.0; });
    planeSurface(tilted, [offset](double x, double) { return x - offset; });
    SurfacesOwned lines;
    int marker = 0;
    // The address of a local int may not stay in an owning array, so it is dropped again before
    // the call.
    lines.raw.append(&marker);
    lines.raw.setLogicalLength(0);
    ASSERT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithSurface(flat, tilted, lines.raw), 1);
    ASSERT_EQ(lines.raw.length(), 1);  // one line across the common square
    // Both limits start outside the square's range of 0 to 4 on the wrong side, so the first point
    // replaces them.
    double lowY = 10, highY = -10;
    for (int k = 0; k < lines.at(0).numFitPoints(); ++k) {
      const AcGePoint3d p = lines.at(0).fitPointAt(k);
      EXPECT_NEAR(p.x, offset, kSurfacesEps);  // x - offset = 0
      EXPECT_NEAR(p.z, 0.0, kSurfacesEps);
      lowY = std::min(lowY, p.y);
      highY = std::max(highY, p.y);
    }
    EXPECT_NEAR(lowY, 0.0, kSurfacesEps);
    EXPECT_NEAR(highY, 4.0, kSurfacesEps);
  }

  RvGeSurface flat(CString(_T("flat")));
  planeSurface(flat, [](double, double) { return 0.0; });
  int marker = 0;
  RvGeSurface empty(CString(_T("empty")));
  SurfacesOwned none;
  // This time the marker stays in for the call, which must empty the array even though it returns
  // 0.
  none.raw.append(&marker);
  EXPECT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithSurface(flat, empty, none.raw), 0);
  EXPECT_EQ(none.raw.length(), 0);  // emptied, the old pointer not deleted
}

TEST(RvMt3dGradeSurfacesTest, PolylineLaidOnAPlane) {
  RvGeSurface tilted(CString(_T("tilted")));
  planeSurface(tilted, [](double x, double) { return x - 2.0; });
  AcGePoint3dArray across;
  // The line starts and ends 1 outside the square at height 9. Only the part from x = 0 to 4 can
  // lie on the surface, and it takes the plane's height, for example 1 at x = 3.
  across.append(AcGePoint3d(-1, 2.5, 9));
  across.append(AcGePoint3d(5, 2.5, 9));
  const AcGePolyline3d line(across);
  SurfacesOwned draped, own;
  ASSERT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithPolyline(tilted, line, 0, draped.raw), 1);
  ASSERT_GE(draped.raw.length(), 1);
  for (int i = 0; i < draped.raw.length(); ++i)
    for (int k = 0; k < draped.at(i).numFitPoints(); ++k) {
      const AcGePoint3d p = draped.at(i).fitPointAt(k);
      EXPECT_NEAR(p.y, 2.5, kSurfacesEps);
      EXPECT_NEAR(p.z, p.x - 2.0, kSurfacesEps);  // heights from the surface
      EXPECT_GE(p.x, -kSurfacesEps);
      EXPECT_LE(p.x, 4 + kSurfacesEps);
    }
  ASSERT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithPolyline(tilted, line, 5, own.raw), 1);
  EXPECT_GE(own.raw.length(), 1);

  SurfacesOwned none;
  EXPECT_EQ(RvMt3dGrade::rvutSurfaceIntersectWithPolyline(tilted, AcGePolyline3d(), 0, none.raw), 0);
}

// Tells whether two segments properly cross in plan; z is ignored. Each segment's ends must lie on
// opposite sides of the other, which makes both products negative. For (0, 0)-(4, 0) and (3,
// 1)-(2, -1) the products are 4 * -4 = -16 and -5 * 3 = -15. The small negative limit keeps
// segments that merely touch from counting.
bool segmentsCross(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d) {
  auto side = [](const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r) {
    return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
  };
  return side(a, b, c) * side(a, b, d) < -1e-12 && side(c, d, a) * side(c, d, b) < -1e-12;
}

// The first and third segments cross at (2.5, 0), so the path has one loop through (4, 0) and (3,
// 1). Both ends of the line must survive its removal.
TEST(RvMt3dGradeSurfacesTest, RemoveLoopsLeavesNoCrossing) {
  AcGePoint3dArray points;
  for (const auto& p :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(3, 1, 0), AcGePoint3d(2, -1, 0), AcGePoint3d(6, -1, 0)})
    points.append(p);
  AcGePolyline3d line(points);
  ASSERT_EQ(RvMt3dGrade::rvutRemoveLoops(line, 0), 1);
  ASSERT_GE(line.numFitPoints(), 2);
  for (int i = 0; i + 1 < line.numFitPoints(); ++i)
    for (int j = i + 2; j + 1 < line.numFitPoints(); ++j)
      EXPECT_FALSE(
          segmentsCross(line.fitPointAt(i), line.fitPointAt(i + 1), line.fitPointAt(j), line.fitPointAt(j + 1)))
          << i << " " << j;
  EXPECT_TRUE(line.startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(line.endPoint().isEqualTo(AcGePoint3d(6, -1, 0)));

  AcGePoint3dArray single;
  single.append(AcGePoint3d(1, 2, 3));
  AcGePolyline3d one(single);
  EXPECT_EQ(RvMt3dGrade::rvutRemoveLoops(one, 0), 0);
  ASSERT_EQ(one.numFitPoints(), 1);
  EXPECT_TRUE(one.fitPointAt(0).isEqualTo(AcGePoint3d(1, 2, 3)));
}

// The inward slope line of a counter-clockwise pad 10 x 10, 3 inside each side: the lines of
// neighbouring sides cross, leaving a clockwise triangle at each corner around the counter-clockwise
// square 4 x 4. The direction 2 (counter-clockwise) keeps the square, 1 (clockwise) a corner triangle.
TEST(RvMt3dGradeSurfacesTest, RemoveLoopsKeepsTheLoopOfTheAskedDirection) {
  for (const int clockWise : {2, 1}) {
    SCOPED_TRACE(clockWise);
    AcGePoint3dArray points;
    for (const auto& p : {AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0), AcGePoint3d(7, 0, 0), AcGePoint3d(7, 10, 0),
                          AcGePoint3d(10, 7, 0), AcGePoint3d(0, 7, 0), AcGePoint3d(3, 10, 0), AcGePoint3d(3, 0, 0),
                          AcGePoint3d(0, 3, 0)})
      points.append(p);
    AcGePolyline3d line(points);
    ASSERT_EQ(RvMt3dGrade::rvutRemoveLoops(line, clockWise), 1);
    double twiceArea = 0;
    for (int i = 0; i + 1 < line.numFitPoints(); ++i) {
      const AcGePoint3d p = line.fitPointAt(i), q = line.fitPointAt(i + 1);
      // No wrap-around is needed because the line ends where it starts, which is checked below.
      // The sum is positive for counter-clockwise travel.
      twiceArea += p.x * q.y - q.x * p.y;
    }
    EXPECT_TRUE(line.startPoint().isEqualTo(line.endPoint()));
    if (clockWise == 2) {
      // Four corners plus the repeated start; the square runs from 3 to 7 both ways, so 4 * 4 =
      // 16.
      EXPECT_EQ(line.numFitPoints(), 5);
      EXPECT_NEAR(twiceArea / 2, 16.0, 1e-9);
    } else {
      // Three corners plus the repeated start. The corner triangle has legs of 3, so its area is 3
      // * 3 / 2 = 4.5, negative because it runs clockwise.
      EXPECT_EQ(line.numFitPoints(), 4);
      EXPECT_NEAR(twiceArea / 2, -4.5, 1e-9);
    }
  }
}

TEST(RvMt3dGradeSurfacesTest, BoundaryOfASquareSurface) {
  RvGeSurface flat(CString(_T("flat")));
  planeSurface(flat, [](double, double) { return 1.0; });
  SurfacesOwned boundaries;
  int marker = 0;
  boundaries.raw.append(&marker);
  ASSERT_EQ(RvMt3dGrade::rvutGetSurfaceBoundaries(flat, boundaries.raw), 1);
  ASSERT_EQ(boundaries.raw.length(), 2);  // appended after what was there
  EXPECT_EQ(boundaries.raw[0], &marker);
  // Index 0 is the marker, not a polyline, so the new loop is at 1.
  const AcGePolyline3d& loop = boundaries.at(1);
  double area = 0;
  for (int i = 0; i < loop.numFitPoints(); ++i) {
    // The modulo closes the loop; if the start is already repeated at the end, the extra step adds
    // no area.
    const AcGePoint3d p = loop.fitPointAt(i), q = loop.fitPointAt((i + 1) % loop.numFitPoints());
    EXPECT_TRUE(p.x == 0 || p.x == 4 || p.y == 0 || p.y == 4);
    area += p.x * q.y - q.x * p.y;
  }
  EXPECT_NEAR(std::fabs(area) / 2, 16.0, 1e-9);
  // The marker must leave before the destructor deletes the entries. The one real boundary stays
  // and is the count expected after the failed call below.
  boundaries.raw.removeAt(0);

  RvGeSurface empty(CString(_T("empty")));
  EXPECT_EQ(RvMt3dGrade::rvutGetSurfaceBoundaries(empty, boundaries.raw), 0);
  EXPECT_EQ(boundaries.raw.length(), 1);
}

TEST(RvMt3dGradeSurfacesTest, Elevations) {
  RvGeSurface s(CString(_T("s")));
  // A surface without points reports 0 for both limits.
  EXPECT_EQ(RvMt3dGrade::GetMaxElevation(s), 0.0);
  EXPECT_EQ(RvMt3dGrade::GetMinElevation(s), 0.0);
  s.GetSurfacePoints().Add(0, 0, 5);
  // The NaN height has to be passed over, leaving 5, 7 and -2.
  s.GetSurfacePoints().Add(1, 0, std::nan(""));
  s.GetSurfacePoints().Add(0, 1, 7);
  s.GetSurfacePoints().Add(1, 1, -2);
  EXPECT_EQ(RvMt3dGrade::GetMaxElevation(s), 7.0);
  EXPECT_EQ(RvMt3dGrade::GetMinElevation(s), -2.0);
}

}  // namespace grade_surfaces

namespace grade_surfaces {

// Four corners counter-clockwise from (lo, lo), with the first not repeated, so the footprint has
// three edges. All corners share the same height and slope values.
AcArray<FootprintData> squareFootprint(double lo, double hi, double z, double cut, double fill, double reach) {
  AcArray<FootprintData> f;
  for (const auto& xy : {std::pair<double, double>{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}) {
    FootprintData d;
    const double values[6] = {xy.first, xy.second, z, cut, fill, reach};
    std::copy(values, values + 6, d.values);
    f.append(d);
  }
  return f;
}

// Plan distance of a point outside or inside an axis-parallel square from its edges.
double offsetFromSquare(const AcGePoint3d& p, double lo, double hi) {
  // Takes the larger of the two axis distances from the centre and subtracts half the side. For
  // the square 0 to 10, (-2, -2) gives 7 - 5 = 2, so a mitred corner counts as 2 and not as its
  // diagonal distance of 2.83.
  const double c = (lo + hi) / 2, h = (hi - lo) / 2;
  return std::fabs(std::max(std::fabs(p.x - c), std::fabs(p.y - c)) - h);
}

// Polygons are numbered from 1 while their point indexes start at 0, and there is one flag per
// index.
void expectPolygonsInside(const AcArray<GradePolygonData>& polygons, int pointCount) {
  for (int i = 0; i < polygons.length(); ++i) {
    EXPECT_EQ(polygons[i].number, i + 1);
    EXPECT_EQ(polygons[i].pointIndexes.length(), polygons[i].vertexFlags.length());
    for (int k = 0; k < polygons[i].pointIndexes.length(); ++k) {
      EXPECT_GE(polygons[i].pointIndexes[k], 0);
      EXPECT_LT(polygons[i].pointIndexes[k], pointCount);
    }
  }
}

TEST(RvMt3dGradeGradingTest, GradeToAnElevationOffsetsTheFootprintByTheReach) {
  // Footprint at 0 graded to the elevation 2 with slopes of 1 run per unit rise and no reach limit:
  // daylight 2 away.
  AcArray<AcGePoint3d> points = AcArray<AcGePoint3d>({AcGePoint3d(9, 9, 9)});
  AcArray<FootprintTopology> topology;
  AcArray<GradePolygonData> first, second;
  ASSERT_EQ(RvMt3dGrade::math_CreateGradeElevation(squareFootprint(0, 10, 0, 1, 1, 0), 2.0, 0.0, points, topology,
                                                   first, second),
            1);
  // Four footprint corners and four daylight points; the (9, 9, 9) put in beforehand is gone.
  ASSERT_EQ(points.length(), 8);
  for (int i = 4; i < 8; ++i) {
    EXPECT_NEAR(points[i].z, 2.0, 1e-9) << i;
    EXPECT_NEAR(offsetFromSquare(points[i], 0, 10), 2.0, 1e-9) << i;
  }
  EXPECT_EQ(first.length(), 3);  // one slope face per footprint edge (the footprint runs open)
  expectPolygonsInside(first, 8);
  expectPolygonsInside(second, 8);
  for (int i = 0; i < first.length(); ++i) EXPECT_GE(first[i].pointIndexes.length(), 3);
  // The reach limit (second value) caps the daylight's distance: 1 away, at height 1.
  ASSERT_EQ(RvMt3dGrade::math_CreateGradeElevation(squareFootprint(0, 10, 0, 1, 1, 0), 2.0, 1.0, points, topology,
                                                   first, second),
            1);
  ASSERT_EQ(points.length(), 8);
  // With 1 run per unit rise, stopping 1 out means the slope has climbed only 1 of the 2.
  EXPECT_NEAR(points[5].z, 1.0, 1e-9);
  EXPECT_NEAR(offsetFromSquare(points[5], 0, 10), 1.0, 1e-9);

  // A second call replaces every output.
  AcArray<FootprintData> triangle = squareFootprint(0, 10, 0, 1, 1, 0);
  triangle.removeAt(3);
  ASSERT_EQ(RvMt3dGrade::math_CreateGradeElevation(triangle, 2.0, 0.0, points, topology, first, second), 1);
  // Three corners give 3 + 3 points and two edges, so nothing of the square's 8 points and 3 faces
  // remains.
  EXPECT_EQ(points.length(), 6);
  EXPECT_EQ(first.length(), 2);

  AcArray<FootprintData> one = triangle;
  one.setLogicalLength(1);
  EXPECT_EQ(RvMt3dGrade::math_CreateGradeElevation(one, 2.0, 0.0, points, topology, first, second), 0);
  // A single corner has no edge to grade from; the call returns 0 and the triangle's 6 points
  // stay.
  EXPECT_EQ(points.length(), 6);
}

// The footprint drops 1 to the ground at 0.5 run per unit, so 1 * 0.5 = 0.5 out. The daylight
// square from 0.5 to 3.5 still lies within the ground's 0 to 4.
TEST(RvMt3dGradeGradingTest, GradeAgainstGroundMeetsItWhereTheSlopeDoes) {
  RvGeSurface ground(CString(_T("ground")));
  planeSurface(ground, [](double, double) { return 0.0; });
  // Footprint 1 above the flat ground, fill reach 0.5 per unit: daylight 0.5 out, on the ground.
  AcArray<AcGePoint3d> points;
  AcArray<FootprintTopology> topology;
  AcArray<GradePolygonData> first, second;
  AcArray<int> list1, list2;
  ASSERT_EQ(RvMt3dGrade::math_CreateGradeSurface(ground, squareFootprint(1, 3, 1, 0.5, 0.5, 0.5), points, topology,
                                                 first, list1, second, list2),
            1);
  ASSERT_EQ(points.length(), 8);
  for (int i = 4; i < 8; ++i) {
    EXPECT_NEAR(points[i].z, 0.0, 1e-9) << i;
    EXPECT_NEAR(offsetFromSquare(points[i], 1, 3), 0.5, 1e-9) << i;
  }
  expectPolygonsInside(first, 8);
  expectPolygonsInside(second, 8);

  RvGeSurface empty(CString(_T("empty")));
  // A ground without faces gives nothing to meet, so the call returns 0 and this point has to
  // remain.
  AcArray<AcGePoint3d> kept = AcArray<AcGePoint3d>({AcGePoint3d(1, 1, 1)});
  EXPECT_EQ(RvMt3dGrade::math_CreateGradeSurface(empty, squareFootprint(1, 3, 1, 0.5, 0.5, 0.5), kept, topology, first,
                                                 list1, second, list2),
            0);
  EXPECT_EQ(kept.length(), 1);
}

}  // namespace grade_surfaces
