// The face grid laid along the faces: a few long faces that bridge a winding band (as a survey triangulated
// whole gives them) neither change a height found nor crowd the cells a look-up scans.
#include "../../src/surface/RvSurfaceGrid.h"
#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace rvtest;
using rv::engine::BasicFaceGrid;
using rv::engine::CellLayout;
using rv::engine::Tri3;
using rv::engine::TriangleList;

namespace {

double gridHills(double x, double y) { return 50.0 + 4.0 * std::sin(x / 9.0) * std::cos(y / 6.0); }

// A band 40 wide along legs of 400 turning to either side in turn, triangulated whole: the hull's faces
// bridge the bends, some of them hundreds of metres long. With `far`, four corners far off the band add
// faces longer still.
Tin gridBand(int n, bool far) {
  std::mt19937 random(23);
  std::uniform_real_distribution<double> along(0.0, 2400.0), across(-20.0, 20.0);
  std::vector<P3> pts;
  for (int i = 0; i < n; ++i) {
    const double s = along(random), o = across(random);
    const int leg = static_cast<int>(s / 400.0);
    const double heading = (leg % 2 == 0 ? 0.5 : -0.5), t = s - 400.0 * leg;
    const double x = 400.0 * leg * std::cos(0.5) + t * std::cos(heading) - o * std::sin(heading);
    const double y = (leg % 2 == 0 ? 0.0 : 400.0 * std::sin(0.5)) + t * std::sin(heading) + o * std::cos(heading);
    pts.push_back({x, y, gridHills(x, y)});
  }
  if (far)
    for (const auto& [x, y] : {std::pair{-3000.0, -3000.0}, {5000.0, -3000.0}, {5000.0, 3000.0}, {-3000.0, 3000.0}})
      pts.push_back({x, y, 0.0});
  return triangulate(pts);
}

std::vector<Tri3> gridTriangles(const Tin& t) {
  std::vector<Tri3> tris(static_cast<size_t>(t.faceCount()));
  for (int f = 0; f < t.faceCount(); ++f) {
    Tri3& tri = tris[static_cast<size_t>(f)];
    for (int k = 0; k < 3; ++k) {
      const P3& p = t.points[static_cast<size_t>(t.faces[3 * f + k] - 1)];
      tri.p[k] = {p.x, p.y, p.z};
    }
    tri.x0 = std::min({tri.p[0].x, tri.p[1].x, tri.p[2].x});
    tri.x1 = std::max({tri.p[0].x, tri.p[1].x, tri.p[2].x});
    tri.y0 = std::min({tri.p[0].y, tri.p[1].y, tri.p[2].y});
    tri.y1 = std::max({tri.p[0].y, tri.p[1].y, tri.p[2].y});
  }
  return tris;
}

// The band's faces and both grids of them.
struct BandGrids {
  explicit BandGrids(bool far)
      : band(gridBand(8000, far)),
        tris(gridTriangles(band)),
        along(TriangleList(tris), CellLayout::kAlongFaces),
        overBox(TriangleList(tris), CellLayout::kOverBox) {}
  Tin band;
  std::vector<Tri3> tris;
  BasicFaceGrid<TriangleList> along, overBox;
};

// The points a test looks up: scattered over the band's box (on the band, between its legs and off the
// surface), every face's centroid and the midpoints of its sides (on the edges two faces share).
std::vector<std::pair<double, double>> gridProbes(const std::vector<Tri3>& tris) {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const Tri3& t : tris)
    x0 = std::min(x0, t.x0), y0 = std::min(y0, t.y0), x1 = std::max(x1, t.x1), y1 = std::max(y1, t.y1);
  std::mt19937 random(29);
  std::uniform_real_distribution<double> ux(x0 - 10, x1 + 10), uy(y0 - 10, y1 + 10);
  std::vector<std::pair<double, double>> probes;
  for (int i = 0; i < 20000; ++i) probes.push_back({ux(random), uy(random)});
  for (const Tri3& t : tris) {
    probes.push_back({(t.p[0].x + t.p[1].x + t.p[2].x) / 3, (t.p[0].y + t.p[1].y + t.p[2].y) / 3});
    for (int k = 0; k < 3; ++k)
      probes.push_back({0.5 * (t.p[k].x + t.p[(k + 1) % 3].x), 0.5 * (t.p[k].y + t.p[(k + 1) % 3].y)});
  }
  return probes;
}

TEST(SurfaceGrid, AlongTheFacesEveryHeightIsThatOfTheGridOverTheBox) {
  for (const bool far : {false, true}) {
    SCOPED_TRACE(far ? "with far corners" : "the band alone");
    const BandGrids grids(far);
    ASSERT_EQ(grids.band.rc, 0);
    const std::vector<Tri3>& tris = grids.tris;
    const auto& along = grids.along;
    const auto& overBox = grids.overBox;
    int found = 0;
    for (const auto& [x, y] : gridProbes(tris)) {
      double za = 0, zb = 0;
      int fa = -1, fb = -1;
      const bool a = along.height(x, y, za, &fa), b = overBox.height(x, y, zb, &fb);
      ASSERT_EQ(a, b) << x << " " << y;
      if (!a) continue;
      ++found;
      ASSERT_EQ(fa, fb) << x << " " << y;
      ASSERT_EQ(std::memcmp(&za, &zb, sizeof za), 0) << x << " " << y;
      // The face holds the point, and the height is its plane's there.
      const Tri3& t = tris[static_cast<size_t>(fa)];
      const P3 p0{t.p[0].x, t.p[0].y, 0}, p1{t.p[1].x, t.p[1].y, 0}, p2{t.p[2].x, t.p[2].y, 0}, q{x, y, 0};
      const long double w0 = orientL(p1, p2, q), w1 = orientL(p2, p0, q), w2 = orientL(p0, p1, q);
      const long double s = w0 + w1 + w2, slack = 1e-9L * std::fabs(s);
      EXPECT_TRUE((w0 >= -slack && w1 >= -slack && w2 >= -slack) || (w0 <= slack && w1 <= slack && w2 <= slack));
      EXPECT_NEAR(za, static_cast<double>((w0 * t.p[0].z + w1 * t.p[1].z + w2 * t.p[2].z) / s), 1e-9);
    }
    EXPECT_GT(found, 8000);
  }
}

// The faces a look-up scans at a point of the band: those listed in its cell. Laid along the faces, a cell
// is about the typical face's size and holds a few faces, however long the faces bridging the bends are.
TEST(SurfaceGrid, LongFacesDoNotCrowdTheCellsOfTheBand) {
  for (const bool far : {false, true}) {
    SCOPED_TRACE(far ? "with far corners" : "the band alone");
    const Tin band = gridBand(8000, far);
    ASSERT_EQ(band.rc, 0);
    const std::vector<Tri3> tris = gridTriangles(band);
    // Some faces are far longer than the band is wide.
    int longFaces = 0;
    for (const Tri3& t : tris) longFaces += std::max(t.x1 - t.x0, t.y1 - t.y0) > 200.0;
    ASSERT_GT(longFaces, 5);
    const BasicFaceGrid<TriangleList> along(TriangleList(tris), CellLayout::kAlongFaces);
    long long listed = 0;
    int probes = 0;
    for (int f = 0; f < along.faceCount(); f += 7) {
      const Tri3& t = tris[static_cast<size_t>(f)];
      if (std::max(t.x1 - t.x0, t.y1 - t.y0) > 40.0) continue;
      const double x = (t.p[0].x + t.p[1].x + t.p[2].x) / 3, y = (t.p[0].y + t.p[1].y + t.p[2].y) / 3;
      listed += along.queryCount(x, y, x, y);
      ++probes;
    }
    ASSERT_GT(probes, 1000);
    // A cell of the median face's area meets on average that face and the few around it. The faces to
    // the far corners cover forty times the band's area, more cells than the grid lists faces in, so its
    // cells grow there, by a few times, not to the faces' boxes (listed by their boxes, a band point's
    // cell held 170 faces on average).
    EXPECT_LT(static_cast<double>(listed) / probes, far ? 40.0 : 8.0);
  }
}

// A long face bridging the band is listed in every cell of the band that its triangle meets: at points
// spread over each long face (its corners, where it meets the band, among them), a look-up there is given
// the face, as one over the box is.
TEST(SurfaceGrid, EveryPointOfALongFaceIsGivenItAlongTheFaces) {
  for (const bool far : {false, true}) {
    const BandGrids grids(far);
    ASSERT_EQ(grids.band.rc, 0) << far;
    int longFaces = 0;
    long long points = 0;
    for (int f = 0; f < grids.along.faceCount(); ++f) {
      const Tri3& t = grids.tris[static_cast<size_t>(f)];
      if (std::max(t.x1 - t.x0, t.y1 - t.y0) <= 200.0) continue;
      ++longFaces;
      // Points u, v, w of the face's corners in 64ths, its border included.
      constexpr int kSteps = 64;
      for (int u = 0; u <= kSteps; ++u)
        for (int v = 0; u + v <= kSteps; ++v) {
          const double a = double(u) / kSteps, b = double(v) / kSteps, c = 1.0 - a - b;
          const double x = a * t.p[0].x + b * t.p[1].x + c * t.p[2].x;
          const double y = a * t.p[0].y + b * t.p[1].y + c * t.p[2].y;
          bool inAlong = false, inOverBox = false;
          grids.along.query(x, y, x, y, [&](int g) { inAlong = inAlong || g == f; });
          grids.overBox.query(x, y, x, y, [&](int g) { inOverBox = inOverBox || g == f; });
          ASSERT_TRUE(inOverBox) << far << " " << f << " " << x << " " << y;
          ASSERT_TRUE(inAlong) << far << " " << f << " " << x << " " << y;
          ++points;
        }
    }
    EXPECT_GT(longFaces, 5) << far;
    EXPECT_GT(points, 10000) << far;
  }
}

}  // namespace
