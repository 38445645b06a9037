// Laying polylines on a surface through the index kept with the surface: the answers equal the library's
// answer on freshly written tables, a brute-force reference (every face edge against every segment,
// ordered along the line) and the closed-form plane; a change of the surface after a query is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtSurface.h"
#include "RvNumericsEngine.h"

namespace grade_draping {

constexpr int kDrapingGrid = 8;  // points 0..8 in x and y, one metre apart
constexpr double kDrapingOpen = -999999.0, kDrapingClosed = -999998.0;

double drapingPlane(double x, double y) { return 0.5 * x - 0.25 * y + 3.0; }
double drapingOtherPlane(double x, double y) { return -x + 2.0 * y - 1.0; }

// A point grid over [0, 8]^2 at the plane's heights, every square split along its rising diagonal,
// without the squares of [3, 5]^2 (a hole), with the faces' links.
void drapingSurface(RvGeSurface& surface, double (*height)(double, double), bool hole = true) {
  for (int i = 0; i <= kDrapingGrid; ++i)
    for (int j = 0; j <= kDrapingGrid; ++j) surface.GetSurfacePoints().Add(i, j, height(i, j));
  auto at = [](int i, int j) { return i * (kDrapingGrid + 1) + j; };
  std::vector<std::array<int, 3>> faces;
  for (int i = 0; i < kDrapingGrid; ++i)
    for (int j = 0; j < kDrapingGrid; ++j) {
      if (hole && i >= 3 && i < 5 && j >= 3 && j < 5) continue;
      faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  // Link k of a face: the face across its edge from corner k to corner k + 1.
  std::map<std::pair<int, int>, int> byEdge;
  for (size_t f = 0; f < faces.size(); ++f)
    for (int k = 0; k < 3; ++k) byEdge[{faces[f][k], faces[f][(k + 1) % 3]}] = int(f);
  for (size_t f = 0; f < faces.size(); ++f) {
    int links[3];
    for (int k = 0; k < 3; ++k) {
      const auto it = byEdge.find({faces[f][(k + 1) % 3], faces[f][k]});
      links[k] = it == byEdge.end() ? -1 : it->second;
    }
    RvGeFace face;
    face.Set(faces[f][0], faces[f][1], faces[f][2], links[0], links[1], links[2]);
    surface.GetSurfaceFaces().Add(face);
  }
}

using DrapingRun = std::vector<AcGePoint3d>;

std::vector<DrapingRun> drapingRuns(const AcArray<void*>& lines) {
  std::vector<DrapingRun> runs;
  for (int i = 0; i < lines.length(); ++i) {
    const auto* l = static_cast<const AcGePolyline3d*>(lines[i]);
    DrapingRun run;
    for (int k = 0; k < l->numFitPoints(); ++k) run.push_back(l->fitPointAt(k));
    runs.push_back(run);
    delete l;
  }
  return runs;
}

std::vector<DrapingRun> drapedNow(const RvGeSurface& surface, const AcGePolyline3d& line, int mode, int* result) {
  AcArray<void*> lines;
  *result = RvMt3dGrade::rvutSurfaceIntersectWithPolyline(surface, line, mode, lines);
  return drapingRuns(lines);
}

// The library's answer on tables written afresh for this call alone, every table of the full capacity,
// read as the draping reads it (no index of the surface is in use).
std::vector<DrapingRun> drapedOnFreshTables(const RvGeSurface& surface, const AcGePolyline3d& polyline, int mode) {
  int n = surface.GetSurfacePoints().GetCount(), f = surface.GetSurfaceFaces().GetCount();
  const int p = polyline.numFitPoints();
  int c = std::max(3 * (f + p + 2000), n + 2000);
  const size_t rows = size_t(c);
  std::vector<double> points(3 * rows), line(3 * rows), values(rows);
  std::vector<int> faces(3 * rows), links(3 * rows), border(rows), order(rows), rank(rows);
  for (int i = 0; i < n; ++i) {
    const RvGePoint3d& q = surface.GetSurfacePoints()[i];
    points[3 * i] = q.x, points[3 * i + 1] = q.y, points[3 * i + 2] = q.z;
  }
  for (int j = 0; j < f; ++j)
    for (int k = 0; k < 3; ++k) {
      faces[3 * j + k] = surface.GetSurfaceFaces()[j].GetIndex(k) + 1;
      links[3 * j + k] = surface.GetSurfaceFaces()[j].GetLink(k) + 1;
    }
  for (int i = 0; i < p; ++i) {
    const AcGePoint3d q = polyline.fitPointAt(i);
    line[3 * i] = q.x, line[3 * i + 1] = q.y, line[3 * i + 2] = q.z;
  }
  int lineCount = p;
  const AcGePoint3d head = polyline.fitPointAt(0), tail = polyline.fitPointAt(p - 1);
  if (p > 1 && head.x == tail.x && head.y == tail.y)
    std::fill(line.begin() + 3 * (p - 1), line.begin() + 3 * p, kDrapingClosed);
  else
    std::fill(line.begin() + 3 * p, line.begin() + 3 * (p + 1), polyline.isClosed() ? kDrapingClosed : kDrapingOpen),
        ++lineCount;
  std::vector<double> o1(3 * rows), o2(3 * rows), o3(3 * rows);
  int per = 3, xa = 1, ya = 2, za = 3, bc = 0, n1 = 0, n2 = 0, n3 = 0, c1 = c, c2 = c, c3 = c;
  EXPECT_EQ(RV_JV_PRZZ(faces.data(), links.data(), &f, points.data(), &per, &xa, &ya, &za, &n, &c, border.data(), &bc,
                       line.data(), &lineCount, order.data(), rank.data(), values.data(), o1.data(), &n1, &c1,
                       o2.data(), &n2, &c2, o3.data(), &n3, &c3),
            0);
  const std::vector<double>& out = mode != 0 ? o2 : o1;
  std::vector<DrapingRun> runs(1);
  for (int i = 0; i < (mode != 0 ? n2 : n1); ++i) {
    if (out[3 * i] == kDrapingOpen && out[3 * i + 1] == kDrapingOpen && out[3 * i + 2] == kDrapingOpen)
      runs.emplace_back();
    else runs.back().push_back(AcGePoint3d(out[3 * i], out[3 * i + 1], out[3 * i + 2]));
  }
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const DrapingRun& r) { return r.size() < 2; }), runs.end());
  return runs;
}

// Brute force in plan, on lines whose coordinates are exact in binary: every edge of every face against
// every segment (a crossing strictly inside the segment, the edge met at any of its points), the
// crossings ordered along the segment; a piece between two crossings is on the surface when its middle
// lies in a face. The runs of pieces on the surface, across the polyline's vertices, each from its first
// point through the ends of its pieces.
std::vector<DrapingRun> drapedByBruteForce(const RvGeSurface& surface, const std::vector<AcGePoint3d>& vertices) {
  const RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  const RvGeSurfaceFaces& fs = surface.GetSurfaceFaces();
  auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
  auto inFace = [&](double x, double y) {
    for (int j = 0; j < fs.GetCount(); ++j) {
      double o[3];
      for (int k = 0; k < 3; ++k) {
        const RvGePoint3d& a = pts[fs[j].GetIndex((k + 1) % 3)];
        const RvGePoint3d& b = pts[fs[j].GetIndex((k + 2) % 3)];
        o[k] = cross(b.x - a.x, b.y - a.y, x - a.x, y - a.y);
      }
      if ((o[0] >= 0 && o[1] >= 0 && o[2] >= 0) || (o[0] <= 0 && o[1] <= 0 && o[2] <= 0)) return true;
    }
    return false;
  };
  std::vector<DrapingRun> runs;
  bool on = false;
  for (size_t v = 1; v < vertices.size(); ++v) {
    const AcGePoint3d p = vertices[v - 1], q = vertices[v];
    const double dx = q.x - p.x, dy = q.y - p.y;
    std::vector<double> ts{0.0, 1.0};
    for (int j = 0; j < fs.GetCount(); ++j)
      for (int k = 0; k < 3; ++k) {
        const RvGePoint3d& a = pts[fs[j].GetIndex(k)];
        const RvGePoint3d& b = pts[fs[j].GetIndex((k + 1) % 3)];
        const double ex = b.x - a.x, ey = b.y - a.y, den = cross(dx, dy, ex, ey);
        if (den == 0.0) continue;  // parallel: met at the vertices of the neighbouring edges
        const double s = cross(a.x - p.x, a.y - p.y, ex, ey) / den, u = cross(a.x - p.x, a.y - p.y, dx, dy) / den;
        if (s > 0.0 && s < 1.0 && u >= 0.0 && u <= 1.0) ts.push_back(s);
      }
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    for (size_t k = 1; k < ts.size(); ++k) {
      const double m = 0.5 * (ts[k - 1] + ts[k]);
      const bool inside = inFace(p.x + m * dx, p.y + m * dy);
      if (inside && !on) runs.push_back({AcGePoint3d(p.x + ts[k - 1] * dx, p.y + ts[k - 1] * dy, 0)});
      if (inside) runs.back().push_back(AcGePoint3d(p.x + ts[k] * dx, p.y + ts[k] * dy, 0));
      on = inside;
    }
  }
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const DrapingRun& r) { return r.size() < 2; }), runs.end());
  return runs;
}

bool drapingBitwiseEqual(const std::vector<DrapingRun>& a, const std::vector<DrapingRun>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (size_t k = 0; k < a[i].size(); ++k) {
      const double u[3] = {a[i][k].x, a[i][k].y, a[i][k].z}, v[3] = {b[i][k].x, b[i][k].y, b[i][k].z};
      if (std::memcmp(u, v, sizeof u) != 0) return false;
    }
  }
  return true;
}

struct DrapingCase {
  const char* name;
  std::vector<AcGePoint3d> vertices;
};

// Ends apart by less than the host's tolerance, exactly in binary: the polyline is reported closed.
constexpr double kDrapingNearly = 1.0 / (1024.0 * 1024.0 * 1024.0 * 1024.0);

const std::vector<DrapingCase>& drapingCases() {
  static const std::vector<DrapingCase> cases = {
      {"across many faces", {{0.25, 0.5, 9}, {7.75, 7.25, 9}}},
      {"along grid lines and the hole's border", {{0.5, 3, 0}, {7.5, 3, 0}}},
      {"along the diagonals through vertices", {{0.5, 0.5, 0}, {7.5, 7.5, 0}}},
      {"through vertices across the diagonals", {{0.5, 2.5, 0}, {2.5, 0.5, 0}}},
      {"starting and ending outside", {{-2, 1.5, 4}, {10, 1.75, 4}}},
      {"wholly outside", {{10, 10, 0}, {12, 11, 0}}},
      {"through the hole", {{1.5, 4.25, 0}, {6.5, 4.25, 0}}},
      {"turning at vertices inside and outside", {{-1, -1, 0}, {4.5, 1.5, 0}, {4.5, 7.5, 0}, {9, 8.5, 0}}},
      {"closed around the hole",
       {{2.25, 2.5, 0}, {5.5, 2.5, 0}, {5.5, 5.75, 0}, {2.25, 5.75, 0}, {2.25 + kDrapingNearly, 2.5, 0}}},
      {"ends sharing x and y", {{1.25, 1.5, 0}, {6.5, 1.5, 0}, {6.5, 6.75, 0}, {1.25, 1.5, 7}}},
  };
  return cases;
}

AcGePolyline3d drapingPolyline(const DrapingCase& c) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : c.vertices) a.append(p);
  return AcGePolyline3d(a);
}

// The vertices the draping walks: a polyline reported closed returns to its first point (one whose ends
// share x and y does so by its last point).
std::vector<AcGePoint3d> drapingWalk(const DrapingCase& c) {
  std::vector<AcGePoint3d> v = c.vertices;
  const AcGePoint3d head = v.front(), tail = v.back();
  if (drapingPolyline(c).isClosed() && !(head.x == tail.x && head.y == tail.y)) v.push_back(head);
  return v;
}

TEST(RvMt3dGradeDrapingTest, EqualToFreshTablesBruteForceAndThePlane) {
  RvGeSurface surface(CString(_T("ground")));
  drapingSurface(surface, drapingPlane);
  for (const DrapingCase& c : drapingCases()) {
    SCOPED_TRACE(c.name);
    const AcGePolyline3d line = drapingPolyline(c);
    for (const int mode : {0, 5}) {
      int result = 0;
      const std::vector<DrapingRun> now = drapedNow(surface, line, mode, &result);
      ASSERT_EQ(result, 1);
      EXPECT_TRUE(drapingBitwiseEqual(now, drapedOnFreshTables(surface, line, mode)));
      // Asked again, from the index kept with the surface.
      EXPECT_TRUE(drapingBitwiseEqual(now, drapedNow(surface, line, mode, &result)));
    }
    int result = 0;
    const std::vector<DrapingRun> draped = drapedNow(surface, line, 0, &result);
    const std::vector<DrapingRun> reference = drapedByBruteForce(surface, drapingWalk(c));
    ASSERT_EQ(draped.size(), reference.size());
    for (size_t i = 0; i < draped.size(); ++i) {
      ASSERT_EQ(draped[i].size(), reference[i].size()) << "run " << i;
      for (size_t k = 0; k < draped[i].size(); ++k) {
        EXPECT_EQ(draped[i][k].x, reference[i][k].x);
        EXPECT_EQ(draped[i][k].y, reference[i][k].y);
        EXPECT_NEAR(draped[i][k].z, drapingPlane(draped[i][k].x, draped[i][k].y), 1e-12);
      }
    }
  }
}

// The surface of drapingSurface with its points listed in another order (shuffled, with points that no
// face names before, among and after them, one far off and one at the very place of a corner, listed
// before it, at another height) and its faces naming the same corners: a survey's points come in any
// order, and may repeat a place.
void drapingSurfaceShuffled(RvGeSurface& surface, const RvGeSurface& inOrder) {
  const RvGeSurfacePoints& pts = inOrder.GetSurfacePoints();
  const int n = pts.GetCount();
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[size_t(i)] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(176));
  std::vector<int> placeOf(static_cast<size_t>(n));
  int placed = 0;
  auto unnamed = [&](double x, double y) {
    surface.GetSurfacePoints().Add(x, y, drapingOtherPlane(x, y));
    ++placed;
  };
  unnamed(4.0, 4.0);  // in the hole
  unnamed(-500.0, 800.0);
  for (int k = 0; k < n; ++k) {
    const RvGePoint3d& q = pts[order[size_t(k)]];
    if (k == n / 3) unnamed(q.x, q.y);
    surface.GetSurfacePoints().Add(q.x, q.y, q.z);
    placeOf[size_t(order[size_t(k)])] = placed++;
    if (k == n / 2) unnamed(2.5, 2.5);
  }
  unnamed(1e4, -1e4);
  const RvGeSurfaceFaces& fs = inOrder.GetSurfaceFaces();
  for (int j = 0; j < fs.GetCount(); ++j) {
    const RvGeFace& f = fs.GetAt(j);
    RvGeFace face;
    face.Set(placeOf[size_t(f.GetIndex(0))], placeOf[size_t(f.GetIndex(1))], placeOf[size_t(f.GetIndex(2))],
             f.GetLink(0), f.GetLink(1), f.GetLink(2));
    surface.GetSurfaceFaces().Add(face);
  }
}

// However the surface's points are listed, a line lies on it as on the surface listed in order, bit for
// bit, and at the plane's heights.
TEST(RvMt3dGradeDrapingTest, ThePointsOrderChangesNoAnswer) {
  RvGeSurface inOrder(CString(_T("ground")));
  drapingSurface(inOrder, drapingPlane);
  RvGeSurface shuffled(CString(_T("shuffled")));
  drapingSurfaceShuffled(shuffled, inOrder);
  ASSERT_EQ(shuffled.GetSurfacePoints().GetCount(), inOrder.GetSurfacePoints().GetCount() + 5);
  for (const DrapingCase& c : drapingCases()) {
    SCOPED_TRACE(c.name);
    const AcGePolyline3d line = drapingPolyline(c);
    for (const int mode : {0, 5}) {
      int expectedResult = 0, result = 0;
      const std::vector<DrapingRun> expected = drapedNow(inOrder, line, mode, &expectedResult);
      const std::vector<DrapingRun> now = drapedNow(shuffled, line, mode, &result);
      ASSERT_EQ(result, expectedResult);
      EXPECT_TRUE(drapingBitwiseEqual(now, expected));
      EXPECT_TRUE(drapingBitwiseEqual(now, drapedOnFreshTables(shuffled, line, mode)));
      if (mode != 0) continue;
      for (const DrapingRun& run : now)
        for (const AcGePoint3d& q : run) EXPECT_NEAR(q.z, drapingPlane(q.x, q.y), 1e-12);
    }
  }
}

TEST(RvMt3dGradeDrapingTest, AChangeOfTheSurfaceIsSeenByTheNextQuery) {
  const DrapingCase across = drapingCases()[0];
  const AcGePolyline3d line = drapingPolyline(across);
  RvGeSurface surface(CString(_T("ground")));
  drapingSurface(surface, drapingPlane);
  int result = 0;
  ASSERT_FALSE(drapedNow(surface, line, 0, &result).empty());

  // Heights moved through each way of changing a point.
  RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  for (int i = 0; i < pts.GetCount(); ++i) {
    const double z = drapingOtherPlane(pts.GetAt(i).x, pts.GetAt(i).y);
    if (i % 3 == 0) pts[i].z = z;
    else if (i % 3 == 1) pts.GetAt(i).z = z;
    else pts.SetAt(i, RvGePoint3d(pts.GetAt(i).x, pts.GetAt(i).y, z));
  }
  for (const DrapingRun& run : drapedNow(surface, line, 0, &result))
    for (const AcGePoint3d& p : run) EXPECT_NEAR(p.z, drapingOtherPlane(p.x, p.y), 1e-12);

  // The hole filled: faces replaced, the line crosses the middle without a break.
  RvGeSurface filled(CString(_T("filled")));
  drapingSurface(filled, drapingOtherPlane, false);
  const DrapingCase middle = drapingCases()[6];
  const AcGePolyline3d throughHole = drapingPolyline(middle);
  ASSERT_EQ(drapedNow(surface, throughHole, 0, &result).size(), 2u);
  surface.GetSurfaceFaces() = filled.GetSurfaceFaces();
  const std::vector<DrapingRun> whole = drapedNow(surface, throughHole, 0, &result);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_TRUE(drapingBitwiseEqual(whole, drapedNow(filled, throughHole, 0, &result)));
  EXPECT_TRUE(drapingBitwiseEqual(whole, drapedOnFreshTables(surface, throughHole, 0)));

  // One face taken away (its neighbours' links to it cleared), then the whole surface emptied.
  RvGeSurfaceFaces& faces = surface.GetSurfaceFaces();
  faces.RemoveLast();
  for (int j = 0; j < faces.GetCount(); ++j) faces[j].SetLinkNone(faces.GetCount());
  EXPECT_TRUE(drapingBitwiseEqual(drapedNow(surface, line, 0, &result), drapedOnFreshTables(surface, line, 0)));
  surface.GetSurfaceFaces().RemoveAll();
  EXPECT_TRUE(drapedNow(surface, line, 0, &result).empty());
  EXPECT_EQ(result, 0);
}

// A ditch along a straight road at an angle to the axes, three rows of points across it (at stations
// 20, 40 and 60, offsets -5, -2, 2 and 5, the bottom 2 below the edges), each quad split along the
// diagonal from its lower station and offset; the ground rises 0.5 % along the road. Its height is
// z = 100 + 0.005 s - drop(o), linear in the offset between the rows of points: every quad is one plane.
constexpr double kDitchOffsets[] = {-5.0, -2.0, 2.0, 5.0};
constexpr double kDitchDrops[] = {0.0, 2.0, 2.0, 0.0};
constexpr double kDitchStations[] = {20.0, 40.0, 60.0};
constexpr double kDitchPi = 3.14159265358979323846;

struct DitchFrame {
  double angle;  // of the road, from the x axis
  AcGePoint3d at(double station, double offset, double z) const {
    const double ax = std::cos(angle), ay = std::sin(angle);
    return AcGePoint3d(1000.0 + ax * station - ay * offset, 2000.0 + ay * station + ax * offset, z);
  }
  // Station and offset of a plan point.
  std::pair<double, double> stationOffset(const AcGePoint3d& p) const {
    const double dx = p.x - 1000.0, dy = p.y - 2000.0, ax = std::cos(angle), ay = std::sin(angle);
    return {ax * dx + ay * dy, -ay * dx + ax * dy};
  }
};

double ditchDrop(double offset) {
  for (int i = 0; i + 1 < 4; ++i)
    if (offset <= kDitchOffsets[i + 1])
      return kDitchDrops[i] + (offset - kDitchOffsets[i]) * (kDitchDrops[i + 1] - kDitchDrops[i]) /
                                  (kDitchOffsets[i + 1] - kDitchOffsets[i]);
  return kDitchDrops[3];
}

double ditchHeight(double station, double offset) { return 100.0 + 0.005 * station - ditchDrop(offset); }

void ditchSurface(RvGeSurface& surface, const DitchFrame& frame) {
  for (double s : kDitchStations)
    for (int i = 0; i < 4; ++i) {
      const AcGePoint3d p = frame.at(s, kDitchOffsets[i], 100.0 + 0.005 * s - kDitchDrops[i]);
      surface.GetSurfacePoints().Add(p.x, p.y, p.z);
    }
  auto id = [](int row, int i) { return 4 * row + i; };
  for (int row = 0; row + 1 < 3; ++row)
    for (int i = 0; i + 1 < 4; ++i) {
      RvGeFace lower, upper;
      lower.SetIndexes(id(row, i), id(row + 1, i), id(row + 1, i + 1));
      upper.SetIndexes(id(row, i), id(row + 1, i + 1), id(row, i + 1));
      surface.GetSurfaceFaces().Add(lower);
      surface.GetSurfaceFaces().Add(upper);
    }
}

// Where a line across the road at the station, with a vertex on the road, meets the faces' edges: the
// edges along the road at every offset of the rows and, between rows, the diagonals; and its vertex.
std::vector<double> ditchCrossingOffsets(double station) {
  std::vector<double> offsets{0.0};
  const double row = station - kDitchStations[0];
  const double share = std::fmod(row, 20.0) / 20.0;
  for (int i = 0; i < 4; ++i) {
    offsets.push_back(kDitchOffsets[i]);
    if (i + 1 < 4 && share != 0.0)
      offsets.push_back(kDitchOffsets[i] + share * (kDitchOffsets[i + 1] - kDitchOffsets[i]));
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  return offsets;
}

// Checks that every point of the run lies on the line across the road at the station, at the ditch's
// height there, each once and in order along the line; answers how many of the expected offsets were met
// in turn.
size_t ditchPointsChecked(const DrapingRun& run, const DitchFrame& frame, double station,
                          const std::vector<double>& expected) {
  size_t found = 0;
  double before = -1e300;
  for (size_t k = 0; k < run.size(); ++k) {
    const auto [s, o] = frame.stationOffset(run[k]);
    EXPECT_NEAR(s, station, 1e-9) << k;
    EXPECT_NEAR(run[k].z, ditchHeight(station, o), 1e-9) << k;
    EXPECT_GT(o, before + 1e-9) << k;
    before = o;
    if (found < expected.size() && std::fabs(o - expected[found]) <= 1e-9) ++found;
  }
  return found;
}

TEST(RvMt3dGradeDrapingTest, LineAcrossASlantingDitchTakesEachFacesHeightOnce) {
  for (const double degrees : {0.0, 30.0, 150.0, 245.0}) {
    const DitchFrame frame{degrees * kDitchPi / 180.0};
    RvGeSurface surface(CString(_T("ditch")));
    ditchSurface(surface, frame);
    for (const double station : {25.0, 30.0, 40.0, 50.0, 55.0}) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees, station " << station);
      // The sample line from offset -20 to 20 through the road's point.
      AcGePoint3dArray vertices;
      for (const double offset : {-20.0, 0.0, 20.0}) vertices.append(frame.at(station, offset, 0.0));
      for (const int mode : {0, 5}) {
        int result = 0;
        const std::vector<DrapingRun> runs = drapedNow(surface, AcGePolyline3d(vertices), mode, &result);
        ASSERT_EQ(result, 1);
        ASSERT_EQ(runs.size(), 1u);
        // Every point on the line at the surface's height there, each once, in order along the line; every
        // crossing among them (a line through vertices may also meet an edge along it: a point more on the
        // line, at its height).
        const std::vector<double> expected =
            mode == 0 ? ditchCrossingOffsets(station) : std::vector<double>{-5.0, 0.0, 5.0};
        if (mode != 0) { ASSERT_EQ(runs[0].size(), expected.size()); }
        EXPECT_EQ(ditchPointsChecked(runs[0], frame, station, expected), expected.size());
        EXPECT_NEAR(frame.stationOffset(runs[0].front()).second, -5.0, 1e-9);
        EXPECT_NEAR(frame.stationOffset(runs[0].back()).second, 5.0, 1e-9);
      }
    }
  }
}

// The ditch's edge at offset -5 between stations 20 and 40 with a point in its middle a rounding inside
// the edge, as a triangulation of points in line along the road leaves it: a face of the three points in
// line along the edge, thinner than rounding can tell apart from a line, and three faces inside. Lines
// across it take the heights of the edge's plane.
TEST(RvMt3dGradeDrapingTest, LineAcrossASliverFaceAlongTheBorderTakesTheEdgesHeight) {
  for (const double degrees : {30.0, 150.0, 245.0}) {
    const DitchFrame frame{degrees * kDitchPi / 180.0};
    RvGeSurface surface(CString(_T("edge")));
    RvGeSurfacePoints& pts = surface.GetSurfacePoints();
    auto add = [&](double station, double offset) {
      const AcGePoint3d p = frame.at(station, offset, ditchHeight(station, offset));
      pts.Add(p.x, p.y, p.z);
      return pts.GetCount() - 1;
    };
    const int a5 = add(20, -5), a2 = add(20, -2), b5 = add(40, -5), b2 = add(40, -2), m = add(30, -5 + 1e-12);
    for (const auto& corners : {std::array<int, 3>{a5, b5, m}, {a5, m, a2}, {m, b5, b2}, {m, b2, a2}}) {
      RvGeFace face;
      face.SetIndexes(corners[0], corners[1], corners[2]);
      surface.GetSurfaceFaces().Add(face);
    }
    for (const double station : {21.0, 25.0, 28.5, 33.0, 37.5}) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees, station " << station);
      AcGePoint3dArray vertices;
      for (const double offset : {-20.0, 20.0}) vertices.append(frame.at(station, offset, 0.0));
      int result = 0;
      const std::vector<DrapingRun> runs = drapedNow(surface, AcGePolyline3d(vertices), 0, &result);
      ASSERT_EQ(result, 1);
      ASSERT_EQ(runs.size(), 1u);
      ditchPointsChecked(runs[0], frame, station, {});
      EXPECT_NEAR(frame.stationOffset(runs[0].front()).second, -5.0, 1e-9);
      EXPECT_NEAR(frame.stationOffset(runs[0].back()).second, -2.0, 1e-9);
    }
  }
}

// The ditch's points at stations 0 to 200, every 20 m, triangulated as the surface builder triangulates
// loose points. Off the axes the points of an end row stand in line only within rounding. Lines laid
// from beyond an end row across it into the ditch, or across an edge along the road, meet the surface on
// that row or edge and take the ditch's heights there and everywhere on the way: every point at the
// closed-form height of its station and offset.
TEST(RvMt3dGradeDrapingTest, LinesAcrossTheEndRowsOfATriangulatedDitchTakeItsHeights) {
  constexpr double kFirst = 0.0, kLast = 200.0;
  for (const double degrees : {0.0, 30.0, 150.0, 245.0}) {
    const DitchFrame frame{degrees * kDitchPi / 180.0};
    AcArray<AcGePoint3d> scattered;
    for (double s = kFirst; s <= kLast; s += 20.0)
      for (int i = 0; i < 4; ++i) scattered.append(frame.at(s, kDitchOffsets[i], ditchHeight(s, kDitchOffsets[i])));
    AcArray<AcGePolyline3d*> none;
    AcArray<AcGePoint3d> points;
    AcArray<int> a, b, c, la, lb, lc;
    ASSERT_EQ(RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc), 1);
    RvGeSurface surface(CString(_T("ditch")));
    for (int i = 0; i < points.length(); ++i) surface.GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
    for (int k = 0; k < a.length(); ++k) {
      RvGeFace face;
      face.SetIndexes(a[k], b[k], c[k]);
      face.SetLinks(la[k], lb[k], lc[k]);
      surface.GetSurfaceFaces().Add(face);
    }
    std::mt19937 gen(152);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 120; ++trial) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees, line " << trial);
      // Thirds of the lines: from beyond the first row, from beyond the last, from beside the ditch.
      const int from = trial % 3;
      const double inside = 2.0 + 30.0 * unit(gen), beyond = 1.0 + 5.0 * unit(gen);
      AcGePoint3dArray vertices;
      double border = 0.0;  // the station of the row, or the offset of the edge, met first
      if (from < 2) {
        border = from == 0 ? kFirst : kLast;
        const double out = from == 0 ? -1.0 : 1.0;
        vertices.append(frame.at(border + out * beyond, -4.5 + 9.0 * unit(gen), 0.0));
        vertices.append(frame.at(border - out * inside, -4.5 + 9.0 * unit(gen), 0.0));
      } else {
        border = unit(gen) < 0.5 ? -5.0 : 5.0;
        const double station = 20.0 + 160.0 * unit(gen);
        vertices.append(frame.at(station, border + (border < 0 ? -beyond : beyond), 0.0));
        vertices.append(frame.at(station + 10.0 * unit(gen), -border * unit(gen), 0.0));
      }
      int result = 0;
      const std::vector<DrapingRun> runs = drapedNow(surface, AcGePolyline3d(vertices), 0, &result);
      ASSERT_EQ(result, 1);
      ASSERT_EQ(runs.size(), 1u);
      const auto [firstStation, firstOffset] = frame.stationOffset(runs[0].front());
      EXPECT_NEAR(from < 2 ? firstStation : firstOffset, border, 1e-9);
      for (size_t k = 0; k < runs[0].size(); ++k) {
        const auto [s, o] = frame.stationOffset(runs[0][k]);
        EXPECT_NEAR(runs[0][k].z, ditchHeight(s, o), 1e-9) << k << ": station " << s << ", offset " << o;
      }
    }
  }
}

}  // namespace grade_draping
