/*
 * Checks routines that cut segments, lines and contours against each other, and those that find
 * and remove loops, against hand-worked results. Points sit in one table of doubles, and chains
 * are lists of 1-based point numbers into it. A routine gets both as raw pointers with counts and
 * capacities, may append new points to the table, and reports the new counts through the same
 * pointers. The tests then cut the returned chain into pieces and compare coordinates. For loops
 * the order matters: crossings are first entered into the chain, then loops are removed from it.
 * That first step is also compared bit for bit with a slow search over all pairs of segments.
 */
#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace engine_clipping_tests {

// A point table of 3 values per point with room to grow, filled from the start.
struct PointTable {
  // Sized in full by the constructor, because routines write new points through the raw pointer
  // and cannot make the vector grow.
  std::vector<double> v;
  int count = 0, cap;
  // Values per point and the 1-based places of x, y and z within a point. They are variables
  // because the routines take their addresses.
  int per = 3, xa = 1, ya = 2, za = 3;

  explicit PointTable(int capacity = 200) : v(3 * static_cast<size_t>(capacity), 0.0), cap(capacity) {}
  // Returns the number of the new point, counted from 1. There is no check against cap, so the
  // caller must keep count below it.
  int add(double x, double y, double z = 0.0) {
    v[3 * count] = x;
    v[3 * count + 1] = y;
    v[3 * count + 2] = z;
    return ++count;
  }
  P3 at(int k) const { return {v[3 * (k - 1)], v[3 * (k - 1) + 1], v[3 * (k - 1) + 2]}; }
};

// Pieces of a chain (entries below 1 separate them).
std::vector<std::vector<P3>> pieces(const PointTable& t, const std::vector<int>& chain) {
  // Starts with one open piece and opens another only when the last has points, so runs of
  // separators collapse: 1, 2, 0, 0, 3, 0 gives {1, 2} and {3}. An empty chain gives no pieces.
  std::vector<std::vector<P3>> out(1);
  for (int k : chain) {
    if (k < 1) {
      if (!out.back().empty()) out.emplace_back();
      continue;
    }
    out.back().push_back(t.at(k));
  }
  // Just the last piece can be empty here, after a trailing separator or with no points at all.
  if (out.back().empty()) out.pop_back();
  return out;
}

void expectPoint(const P3& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(Clipping, SegmentToBoxMatchesTheAnalyticResult) {
  struct Case {
    double x1, y1, x2, y2;
    // Flags for the parts before, inside and after the box. A segment that misses the box counts
    // wholly as the part before: x from 11 to 20 never reaches 10, so the flags are 1, 0, 0.
    int before, inside, after;
    double ix1, iy1, ix2, iy2;
  } cases[] = {
      {-5, 5, 15, 5, 1, 1, 1, 0, 5, 10, 5},
      {-5, -5, 5, 15, 1, 1, 1, 0, 5, 2.5, 10},   // enters at t = 0.5, leaves at t = 0.75
      {2, 3, 4, 5, 0, 1, 0, 2, 3, 4, 5},         // wholly inside
      {11, 0, 20, 30, 1, 0, 0, 0, 0, 0, 0},      // misses the box
      {10, -3, 10, 13, 1, 1, 1, 10, 0, 10, 10},  // along the border
      {3, 3, 3, 3, 0, 1, 0, 3, 3, 3, 3},         // a point inside
  };
  for (const Case& c : cases) {
    double xmin = 0, ymin = 0, xmax = 10, ymax = 10, x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    // Starts at -1, which is neither flag value, so a flag left unwritten fails the comparison.
    int before = -1, inside = -1, after = -1;
    double b[4] = {}, in[4] = {}, a[4] = {};
    ASSERT_EQ(RV_J_CLP1(&xmin, &ymin, &xmax, &ymax, &x1, &y1, &x2, &y2, &before, &b[0], &b[1], &b[2], &b[3], &inside,
                        &in[0], &in[1], &in[2], &in[3], &after, &a[0], &a[1], &a[2], &a[3]),
              0);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(after, c.after);
    // The end points in the table mean something only when there is an inside part; the zeros of
    // the missing segment are fillers.
    if (inside == 1) {
      EXPECT_NEAR(in[0], c.ix1, 1e-12);
      EXPECT_NEAR(in[1], c.iy1, 1e-12);
      EXPECT_NEAR(in[2], c.ix2, 1e-12);
      EXPECT_NEAR(in[3], c.iy2, 1e-12);
    }
  }
  // A box with xmin 5 above xmax 1 must be refused. The outputs are not read, so they can all
  // share one variable.
  double xmin = 5, ymin = 0, xmax = 1, ymax = 10, v = 0;
  int f = 0;
  EXPECT_EQ(
      RV_J_CLP1(&xmin, &ymin, &xmax, &ymax, &v, &v, &v, &v, &f, &v, &v, &v, &v, &f, &v, &v, &v, &v, &f, &v, &v, &v, &v),
      -1);
}

TEST(Clipping, PolylineByContourInsideAndOutside) {
  PointTable t;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}}) t.add(x, y);
  // Closed by repeating the first number; the four corners are points 1 to 4 because they were
  // added first.
  std::vector<int> contour{1, 2, 3, 4, 1};
  const int a = t.add(-5, 5), b = t.add(15, 5), c = t.add(15, 8);
  std::vector<int> line{a, b, c};
  int cc = 5, lc = 3, zat = 0, inCount = 0, outCount = 0, cap = 50;
  std::vector<int> in(cap), out(cap);
  ASSERT_EQ(RV_J_CLP3(t.v.data(), &t.per, &t.xa, &t.ya, &zat, &t.count, &t.cap, contour.data(), &cc, line.data(), &lc,
                      in.data(), &inCount, &cap, out.data(), &outCount, &cap),
            0);
  // The output buffers are longer than the result, so just the first inCount entries are taken.
  const auto inside = pieces(t, {in.begin(), in.begin() + inCount});
  const auto outside = pieces(t, {out.begin(), out.begin() + outCount});
  ASSERT_EQ(inside.size(), 1u);
  ASSERT_EQ(inside[0].size(), 2u);
  expectPoint(inside[0][0], 0, 5);
  expectPoint(inside[0][1], 10, 5);
  // The line enters at (0, 5) and leaves at (10, 5), which leaves one outside piece before the
  // square and one after it that keeps the bend at (15, 5).
  ASSERT_EQ(outside.size(), 2u);
  expectPoint(outside[0][0], -5, 5);
  expectPoint(outside[0][1], 0, 5);
  ASSERT_EQ(outside[1].size(), 3u);
  expectPoint(outside[1][0], 10, 5);
  expectPoint(outside[1][2], 15, 8);
}

TEST(Clipping, SubjectKeepsItsElevationsAlongTheCut) {
  PointTable t;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}}) t.add(x, y, 100.0);
  std::vector<int> contour{1, 2, 3, 4, 1};
  // The result replaces the subject in place, so the buffer has room beyond its two points, and sc
  // carries the count both in and out.
  std::vector<int> subject(60, 0);
  subject[0] = t.add(-5, 5, 0.0);
  subject[1] = t.add(15, 5, 20.0);
  int cc = 5, sc = 2, scap = 60, ccap = 5;
  double tol = 0.0001;
  std::vector<char> work(200);
  ASSERT_EQ(RV_J_STRL(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, work.data(), &tol, contour.data(), &cc,
                      &ccap, subject.data(), &sc, &scap),
            0);
  const auto in = pieces(t, {subject.begin(), subject.begin() + sc});
  ASSERT_EQ(in.size(), 1u);
  ASSERT_EQ(in[0].size(), 2u);
  // The subject rises from 0 to 20 over x from -5 to 15, so z = x + 5: 5 at x = 0 and 15 at x =
  // 10. Taking z from the contour would give 100.
  EXPECT_NEAR(in[0][0].z, 5.0, 1e-12);
  EXPECT_NEAR(in[0][1].z, 15.0, 1e-12);
}

TEST(Clipping, PointLocationAgainstAConcaveContour) {
  PointTable t;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 4.}, {4., 4.}, {4., 10.}, {0., 10.}}) t.add(x, y);
  std::vector<int> chain{1, 2, 3, 4, 5, 6, 1};
  int n = 7, zat = 0;
  double tol = 0.0001;
  struct Case {
    double x, y;
    // Expected answer: 0 outside, 1 inside, 2 on the border within tol. (8, 8) lies in the notch,
    // and (4.00005, 6) is 0.00005 from the edge x = 4, inside the tolerance of 0.0001.
    int where;
  } cases[] = {{2, 2, 1}, {8, 8, 0}, {2, 8, 1}, {8, 2, 1}, {4, 7, 2}, {10, 2, 2}, {-1, 5, 0}, {4.00005, 6, 2}};
  for (const Case& c : cases) {
    double x = c.x, y = c.y;
    EXPECT_EQ(RV_MM_KKKA(chain.data(), &n, t.v.data(), &t.per, &t.xa, &t.ya, &x, &y, &tol), c.where)
        << c.x << "," << c.y;
    (void)zat;
  }
}

TEST(Clipping, CommonPartOfTwoContours) {
  PointTable t;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {5., 5.}, {15., 5.}, {15., 15.}, {5., 15.}})
    t.add(x, y);
  std::vector<int> a{1, 2, 3, 4, 1}, b{5, 6, 7, 8, 5};
  int ac = 5, bc = 5, rc = 0, cap = 50, pairCap = 50;
  double tol = 0.0001;
  // Two entries for each of the pairCap pairs.
  std::vector<int> result(cap), pairs(2 * pairCap);
  ASSERT_EQ(RV_JJ_CR1S(t.v.data(), &t.per, &t.xa, &t.ya, &t.count, &t.cap, a.data(), &ac, &cap, b.data(), &bc, &cap,
                       result.data(), &rc, &cap, &tol, pairs.data(), &pairCap),
            0);
  const auto loops = pieces(t, {result.begin(), result.begin() + rc});
  ASSERT_EQ(loops.size(), 1u);
  // The square (5,5)-(10,10): area 25, every corner on it.
  long double area = 0;
  // Sums over neighbouring entries alone, so the loop must repeat its first point at the end. From
  // (5, 5) counter-clockwise the terms are -25, 50, 50 and -25, half of which is 25; a clockwise
  // loop would give -25.
  for (size_t i = 1; i < loops[0].size(); ++i)
    area += static_cast<long double>(loops[0][i - 1].x) * loops[0][i].y -
            static_cast<long double>(loops[0][i].x) * loops[0][i - 1].y;
  EXPECT_NEAR(static_cast<double>(area / 2), 25.0, 1e-9);
  for (const P3& p : loops[0]) {
    EXPECT_GE(p.x, 5 - 1e-12);
    EXPECT_LE(p.x, 10 + 1e-12);
    EXPECT_GE(p.y, 5 - 1e-12);
    EXPECT_LE(p.y, 10 + 1e-12);
  }
  // Two new points were made at the crossings (10, 5) and (5, 10).
  EXPECT_EQ(t.count, 10);
}

TEST(Clipping, LoopsOfOpenAndClosedLinesAreRemoved) {
  // Open: the line crosses itself at (5, 0); the loop between the two passes goes.
  PointTable t;
  std::vector<int> chain(40, 0);
  int k = 0;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 5.}, {5., 5.}, {5., -5.}, {5., -10.}})
    chain[k++] = t.add(x, y);
  int count = k, cap = 40;
  double tol = 0.00001;
  ASSERT_EQ(RV_JJ_CRLI(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol), 0);
  // The crossing becomes point 7 and the chain reads 1, 7, 2, 3, 4, 7, 5, 6. Removing what lies
  // between the two 7s leaves 1, 7, 5, 6.
  EXPECT_EQ(count, 8);  // the crossing entered in both segments
  int cw = 0;
  ASSERT_EQ(RV_J_DLOO6(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &cw), 0);
  const auto open = pieces(t, {chain.begin(), chain.begin() + count});
  ASSERT_EQ(open.size(), 1u);
  ASSERT_EQ(open[0].size(), 4u);
  expectPoint(open[0][1], 5, 0);
  expectPoint(open[0][3], 5, -10);

  // Closed bow tie: the counter-clockwise lobe (flags 0 and 2) or the clockwise one (1), as asked.
  for (int clockWise : {0, 1, 2}) {
    // A fresh table and chain for each flag, since both routines change them in place.
    PointTable s;
    std::vector<int> c(40, 0);
    int m = 0;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 10.}, {10., 0.}, {0., 10.}}) c[m++] = s.add(x, y);
    c[m++] = 1;
    int n = m;
    ASSERT_EQ(RV_JJ_CRLI(s.v.data(), &s.per, &s.xa, &s.ya, &s.za, &s.count, &s.cap, c.data(), &n, &cap, &tol), 0);
    ASSERT_EQ(RV_J_DLOO6(s.v.data(), &s.per, &s.xa, &s.ya, &s.za, &s.count, &s.cap, c.data(), &n, &cap, &clockWise), 0);
    const auto loop = pieces(s, {c.begin(), c.begin() + n});
    ASSERT_EQ(loop.size(), 1u);
    ASSERT_EQ(loop[0].size(), 4u);
    // The fourth entry closes the loop, so the first three are the distinct corners wherever the
    // loop starts. The crossing is (5, 5), so x averages (5 + 0 + 0) / 3 on the left and (5 + 10 +
    // 10) / 3 on the right.
    const double sx = loop[0][0].x + loop[0][1].x + loop[0][2].x;
    // Lobe centroids: (5/3, 5) for the left, counter-clockwise one; (25/3, 5) for the right one.
    EXPECT_NEAR(sx / 3, clockWise == 1 ? 25.0 / 3 : 5.0 / 3, 1e-12) << clockWise;
  }
}

TEST(Clipping, InvalidChainsAndSmallBuffersAreRefused) {
  PointTable t;
  t.add(0, 0);
  t.add(1, 0);
  // Number 3 names a point the table does not have.
  std::vector<int> chain{1, 2, 3};
  int count = 3, cap = 3;
  double tol = 0.0;
  EXPECT_EQ(RV_JJ_CRLI(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol),
            -1);
  int per = 3, bad = 4;
  // Drops the bad number, so the next refusal comes from the x place alone: 4 in a point of 3
  // values.
  count = 2;
  EXPECT_EQ(RV_JJ_CRLI(t.v.data(), &per, &bad, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol), -1);
}

// Every crossing of a chain entered in both of its segments, found by trying every pair of segments: the
// reference for the loop preparation. Coordinates must be multiples of a power of two small enough that
// the orientations below are exact.
struct CrossedChain {
  // The input points first, then the crossings in the order they were found.
  std::vector<double> table;
  std::vector<int> chain;
};

CrossedChain allPairsCrossings(const PointTable& input, const std::vector<int>& chain, double tol) {
  CrossedChain r{{input.v.begin(), input.v.begin() + 3 * static_cast<size_t>(input.count)}, {}};
  // Returns a copy, which stays valid when a later insert moves the table's storage.
  auto pt = [&](int k) { return P3{r.table[3 * (k - 1)], r.table[3 * (k - 1) + 1], r.table[3 * (k - 1) + 2]}; };
  std::vector<int> c;
  for (size_t i = 0; i < chain.size(); ++i) {
    const int k = chain[i];
    // A point within tol of the last kept one in both x and y is dropped, and the earlier number
    // stays. If the dropped entry is the closing one, its number replaces the last kept one, so
    // the chain still ends with its first number.
    if (!c.empty() && std::fabs(pt(c.back()).x - pt(k).x) <= tol && std::fabs(pt(c.back()).y - pt(k).y) <= tol) {
      if (i + 1 == chain.size() && k == c.front() && c.size() > 1) c.back() = k;
      continue;
    }
    c.push_back(k);
  }
  // The number of segments; the test keeps the unsigned subtraction from wrapping on an empty
  // chain.
  const size_t m = c.size() < 2 ? 0 : c.size() - 1;
  const bool closed = c.size() > 2 && c.front() == c.back();
  // For each segment, the position of each crossing along it, from 0 to 1, with the crossing's
  // point number.
  std::vector<std::vector<std::pair<double, int>>> cuts(m);
  for (size_t i = 0; i < m; ++i)
    for (size_t j = i + 2; j < m; ++j) {
      // The first and last segments of a closed chain meet at the closing point, so they are
      // neighbours like any i and i + 1.
      if (closed && i == 0 && j == m - 1) continue;
      const P3 p = pt(c[i]), q = pt(c[i + 1]), a = pt(c[j]), b = pt(c[j + 1]);
      const long double o1 = orientL(p, q, a), o2 = orientL(p, q, b), o3 = orientL(a, b, p), o4 = orientL(a, b, q);
      // Counts a crossing only when each segment has its ends strictly on opposite sides of the
      // other. Touching and collinear segments give a zero and are skipped, which also rules out
      // parallel segments and thus a zero den below.
      if (o1 == 0 || o2 == 0 || o3 == 0 || o4 == 0 || (o1 > 0) == (o2 > 0) || (o3 > 0) == (o4 > 0)) continue;
      const double dx = q.x - p.x, dy = q.y - p.y, ex = b.x - a.x, ey = b.y - a.y;
      const double den = dx * ey - dy * ex;
      // Clamped because rounding could put the position slightly outside the segment. For the
      // figure eight, den is 200 and both s and u are 100 / 200 = 0.5, at (5, 5).
      const double s = std::clamp(((a.x - p.x) * ey - (a.y - p.y) * ex) / den, 0.0, 1.0);
      const double u = std::clamp(((a.x - p.x) * dy - (a.y - p.y) * dx) / den, 0.0, 1.0);
      // Interpolated along the earlier segment, elevation included: with z of 0 and 0.25 at its
      // ends the middle gets 0.125, whatever the later segment has there. The results are compared
      // bit for bit, so changing the form of this arithmetic can break the match.
      r.table.insert(r.table.end(), {p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.z + s * (q.z - p.z)});
      const int id = static_cast<int>(r.table.size() / 3);
      cuts[i].push_back({s, id});
      cuts[j].push_back({u, id});
    }
  for (size_t i = 0; i < m; ++i) {
    r.chain.push_back(c[i]);
    // Puts the crossings in the order they are met along the segment; equal positions fall back to
    // the lower number.
    std::sort(cuts[i].begin(), cuts[i].end());
    for (const auto& cut : cuts[i]) r.chain.push_back(cut.second);
  }
  // Each segment added just its start, so the end of the chain is still due. A chain reduced to
  // one point comes out as that point.
  if (!c.empty()) r.chain.push_back(c.back());
  return r;
}

// A point rounded to 1/256: sums and products of differences then stay exact in doubles.
double onGrid(double v) { return std::round(v * 256.0) / 256.0; }

// A closed wavy outline pushed out along its vertex normals far enough that its concave stretches fold
// over themselves, as the offset line of a slope does.
std::vector<std::pair<double, double>> randomOffsetLine(int vertices, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> wobble(-1.0, 1.0);
  std::vector<std::pair<double, double>> outline;
  for (int i = 0; i < vertices; ++i) {
    const double a = 2.0 * M_PI * i / vertices;
    // Seventeen waves of height 60 on a radius of 300. At the bottom of a wave the outline bends
    // with a radius of only a few units, far less than the offset of 40, so the pushed line folds
    // there.
    const double r = 300.0 + 60.0 * std::sin(17.0 * a) + 2.0 * wobble(random);
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  std::vector<std::pair<double, double>> offset;
  for (int i = 0; i < vertices; ++i) {
    const auto [px, py] = outline[(i + vertices - 1) % vertices];
    const auto [nx, ny] = outline[(i + 1) % vertices];
    // The direction between the two neighbours stands for the tangent. The outline runs
    // counter-clockwise, so (ty, -tx) points outward: at angle 0 the tangent is about (0, 1) and
    // the point moves towards +x.
    const double tx = nx - px, ty = ny - py, len = std::hypot(tx, ty);
    const double d = 40.0;
    offset.push_back({onGrid(outline[i].first + d * ty / len), onGrid(outline[i].second - d * tx / len)});
  }
  return offset;
}

TEST(Clipping, LoopPreparationMatchesEveryPairOfSegmentsTried) {
  using Line = std::vector<std::pair<double, double>>;
  struct Case {
    const char* name;
    Line points;
    bool closed;
    int crossings;  // counted by hand; -1 where only "some" is known
  };
  Line star;  // a seven-pointed star drawn in one stroke: loops inside loops, 7 x 2 crossings
  for (int i = 0; i < 7; ++i)
    star.push_back({onGrid(100 * std::cos(2 * M_PI * 3 * i / 7)), onGrid(100 * std::sin(2 * M_PI * 3 * i / 7))});
  // Five turns of 24 steps. The centre moves 72 per turn while a turn is 80 wide, so successive
  // turns overlap.
  Line coil;  // an open line that winds round several times, each turn crossing the last
  for (int i = 0; i <= 120; ++i) {
    const double a = 2 * M_PI * i / 24;
    coil.push_back({onGrid(3.0 * i + 40 * std::cos(a)), onGrid(40 * std::sin(a))});
  }
  Line longAmongShort;  // many short steps, then long segments back across them
  for (int i = 0; i <= 2000; ++i) longAmongShort.push_back({i * 0.5, (i % 2 == 0 ? -1.0 : 1.0) * (1 + i % 3)});
  longAmongShort.push_back({0.0, 200.0});
  longAmongShort.push_back({1000.0, -200.0});
  // x grows at every step, so no two segments can cross.
  Line zigzag;
  for (int i = 0; i < 50; ++i) zigzag.push_back({i * 2.0, i % 2 == 0 ? 0.0 : 3.0});
  const Case cases[] = {
      {"figure eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true, 1},
      {"star of nested loops", star, true, 14},
      {"coil", coil, false, -1},
      {"loop touching at a vertex", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {5, -10}}, false, 0},
      {"vertex met again", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 0}, {20, -5}}, false, 0},
      {"collinear overlapping segments", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}, {15, 0}, {15, -5}}, false, 0},
      {"repeated points", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {5, -5}, {5, -5}}, false, 1},
      {"no crossing", zigzag, false, 0},
      {"closed square with a loop at a corner",
       {{0, 0}, {10, 0}, {10, 12}, {8, 12}, {8, 9}, {12, 9}, {12, 10}, {0, 10}},
       true,
       3},
      {"long segments among short ones", longAmongShort, true, -1},
      {"random offset line, closed", randomOffsetLine(3000, 7), true, -1},
      {"random offset line, open", randomOffsetLine(3000, 11), false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double tol = 0.00001;
    const int n = static_cast<int>(c.points.size());
    PointTable t(40 * n + 100);
    std::vector<int> chain(static_cast<size_t>(t.cap), 0);
    // Elevations differ from point to point, so the final comparison also covers the interpolated
    // z of the crossings.
    for (int i = 0; i < n; ++i) chain[i] = t.add(c.points[i].first, c.points[i].second, 0.25 * i);
    int count = n;
    if (c.closed) chain[count++] = 1;
    // Worked out before the call below, which changes both the table and the chain.
    const CrossedChain expected = allPairsCrossings(t, {chain.begin(), chain.begin() + count}, tol);
    const int made = static_cast<int>(expected.table.size() / 3) - n;
    if (c.crossings >= 0) EXPECT_EQ(made, c.crossings);
    else EXPECT_GT(made, 0);
    int cap = t.cap;
    ASSERT_EQ(RV_JJ_CRLI(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol),
              0);
    // Compares the numbers too, so the routine must number its new points in the same order as the
    // search over pairs.
    ASSERT_EQ(std::vector<int>(chain.begin(), chain.begin() + count), expected.chain);
    ASSERT_EQ(3 * static_cast<size_t>(t.count), expected.table.size());
    for (size_t k = 0; k < expected.table.size(); ++k)
      ASSERT_EQ(t.v[k], expected.table[k]) << k;  // the same bits, made in the same order
  }
}

}  // namespace engine_clipping_tests
