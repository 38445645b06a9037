// The draping index: RV_JV_PRZZ answers alike with and without an index over its tables, the index's
// output bound holds what the routine writes, and calls with other tables ignore it.
#include "RvEngineDrapeIndex.h"
#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace rvtest;

namespace {

constexpr double kDrapeOpen = -999999.0, kDrapeClosed = -999998.0;

// Everything one RV_JV_PRZZ call answers.
struct DrapeAnswer {
  int code = 0;
  std::vector<double> draped, vertices, outside;

  // Bitwise equality of every value written.
  bool operator==(const DrapeAnswer& o) const {
    auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
      return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
    };
    return code == o.code && same(draped, o.draped) && same(vertices, o.vertices) && same(outside, o.outside);
  }
};

// A surface's tables as the routine takes them, and the routine called on them with output tables of
// `rows` rows.
struct DrapeTables {
  std::vector<double> points;
  std::vector<int> faces, links;
  int pointCount = 0, faceCount = 0;

  explicit DrapeTables(const Tin& t)
      : faces(t.faces), links(t.links), pointCount(static_cast<int>(t.points.size())), faceCount(t.faceCount()) {
    for (const P3& p : t.points) points.insert(points.end(), {p.x, p.y, p.z});
  }

  DrapeAnswer drape(std::vector<double> line, int rows) const {
    DrapeAnswer a;
    int per = 3, xa = 1, ya = 2, za = 3, fc = faceCount, pc = pointCount, cap = pointCount, bc = 0;
    int lc = static_cast<int>(line.size() / 3), n1 = 0, n2 = 0, n3 = 0, c1 = rows, c2 = rows, c3 = rows;
    std::vector<int> border(4), list1(pointCount), list2(pointCount);
    std::vector<double> values(20), o1(3 * rows), o2(3 * rows), o3(3 * rows);
    a.code = RV_JV_PRZZ(const_cast<int*>(faces.data()), const_cast<int*>(links.data()), &fc,
                        const_cast<double*>(points.data()), &per, &xa, &ya, &za, &pc, &cap, border.data(), &bc,
                        line.data(), &lc, list1.data(), list2.data(), values.data(), o1.data(), &n1, &c1, o2.data(),
                        &n2, &c2, o3.data(), &n3, &c3);
    a.draped.assign(o1.begin(), o1.begin() + 3 * n1);
    a.vertices.assign(o2.begin(), o2.begin() + 3 * n2);
    a.outside.assign(o3.begin(), o3.begin() + 3 * n3);
    return a;
  }

  rv::engine::DrapeIndex index() const {
    return rv::engine::DrapeIndex(points.data(), 3, 1, 2, 3, pointCount, faces.data(), faceCount);
  }
};

double drapeHills(double x, double y) { return 10.0 + 3.0 * std::sin(x / 7.0) * std::cos(y / 5.0); }

// Scattered points over [0, 100]^2 on the hills, with the corners so that the hull is the square.
Tin drapeGround(int n) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  std::vector<P3> pts{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  for (int i = 0; i < n; ++i) pts.push_back({u(random), u(random), 0});
  for (P3& p : pts) p.z = drapeHills(p.x, p.y);
  return triangulate(pts);
}

// Polyline tables: crossing many faces, leaving and entering the surface, wholly outside, along the
// border, through a vertex, closed by a marker and by repeating the first point, two polylines in one
// table, a single point.
std::vector<std::vector<double>> drapeLines(const Tin& t) {
  const P3 v = t.points[10], w = t.points[20];
  return {
      {3, 4, 0, 97, 91, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {-20, 50, 5, 120, 52, 5, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {-20, -20, 0, 130, -10, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {0, 0, 0, 100, 0, 0, 100, 100, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {v.x - 5, v.y - 3, 0, v.x, v.y, 0, w.x, w.y, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {20, 20, 1, 80, 25, 2, 60, 70, 3, kDrapeClosed, kDrapeClosed, kDrapeClosed},
      {30, 30, 1, 70, 30, 1, 50, 80, 1, 30, 30, 7},
      {10, 90, 0, 40, 60, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen, 95, 5, 0, 50, 45, 0, kDrapeOpen, kDrapeOpen,
       kDrapeOpen},
      {55.5, 44.5, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {0, 100, 0, 100, 0, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {10, -5, 0, 13, 105, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
      {-5, 10, 0, 105, 13, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen},
  };
}

// Long segments at every slope, between points of the surface (through its vertices) and at random.
std::vector<std::vector<double>> drapeLongLines(const Tin& t, int count) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> u(-10.0, 110.0);
  std::uniform_int_distribution<size_t> pick(0, t.points.size() - 1);
  std::vector<std::vector<double>> lines;
  for (int i = 0; i < count; ++i) {
    const P3 a = t.points[pick(random)], b = t.points[pick(random)];
    lines.push_back({a.x, a.y, 0, b.x, b.y, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen});
    lines.push_back({u(random), u(random), 0, u(random), u(random), 0, kDrapeOpen, kDrapeOpen, kDrapeOpen});
  }
  return lines;
}

// Each line laid without the index and with it (with output tables of the full capacity and of the
// index's bound): the same answer, within the bound.
void expectSameAnswersWithTheIndex(const DrapeTables& tables, const rv::engine::DrapeIndex& index,
                                   const std::vector<std::vector<double>>& lines) {
  const int full = 3 * (tables.faceCount + 2000);
  for (const auto& line : lines) {
    SCOPED_TRACE(::testing::Message() << line[0] << " " << line[1] << " " << line[3] << " " << line[4]);
    const DrapeAnswer before = tables.drape(line, full);
    ASSERT_EQ(before.code, 0);
    const int64_t bound = index.outputRows(line.data(), static_cast<int>(line.size() / 3));
    ASSERT_GT(bound, 0);
    EXPECT_LE(static_cast<int64_t>(before.draped.size() / 3), bound);
    EXPECT_LE(static_cast<int64_t>(before.vertices.size() / 3), bound);
    EXPECT_LE(static_cast<int64_t>(before.outside.size() / 3), bound);
    const rv::engine::DrapeIndex::Scope scope(index);
    EXPECT_TRUE(tables.drape(line, full) == before);
    EXPECT_TRUE(tables.drape(line, static_cast<int>(bound)) == before);
  }
}

TEST(DrapeIndex, SameAnswerAsWithoutAnIndex) {
  const Tin ground = drapeGround(3000);
  ASSERT_EQ(ground.rc, 0);
  const DrapeTables tables(ground);
  const rv::engine::DrapeIndex index = tables.index();
  ASSERT_TRUE(index.indexed());
  EXPECT_GT(tables.drape(drapeLines(ground)[0], 3 * (tables.faceCount + 2000)).draped.size(), 300u);
  std::vector<std::vector<double>> lines = drapeLines(ground);
  for (const auto& line : drapeLongLines(ground, 40)) lines.push_back(line);
  expectSameAnswersWithTheIndex(tables, index, lines);
}

// Points scattered over a band 30 wide along a zigzag 3000 long, whose index lays its cells along the
// faces rather than over the box that the hull faces of its triangulation span.
Tin drapeBand(int n) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> along(0.0, 3000.0), across(-15.0, 15.0);
  std::vector<P3> pts;
  for (int i = 0; i < n; ++i) {
    const double s = along(random), o = across(random);
    // Legs of 500 turning by 0.6 radians to either side in turn.
    const int leg = static_cast<int>(s / 500.0);
    const double heading = (leg % 2 == 0 ? 0.3 : -0.3), t = s - 500.0 * leg;
    const double x = 500.0 * leg * std::cos(0.3) + t * std::cos(heading) - o * std::sin(heading);
    const double y = (leg % 2 == 0 ? 0.0 : 500.0 * std::sin(0.3)) + t * std::sin(heading) + o * std::cos(heading);
    pts.push_back({x, y, drapeHills(x, y)});
  }
  return triangulate(pts);
}

TEST(DrapeIndex, ALongWindingBandAnswersAsWithoutAnIndex) {
  const Tin band = drapeBand(6000);
  ASSERT_EQ(band.rc, 0);
  const DrapeTables tables(band);
  const rv::engine::DrapeIndex index = tables.index();
  ASSERT_TRUE(index.indexed());
  std::mt19937 random(5);
  std::uniform_int_distribution<size_t> pick(0, band.points.size() - 1);
  std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
  std::vector<std::vector<double>> lines;
  for (int i = 0; i < 60; ++i) {
    // Across the band through a point of it, and from a point of it to another far along.
    const P3 a = band.points[pick(random)], b = band.points[pick(random)];
    const double t = turn(random);
    lines.push_back({a.x - 25 * std::cos(t), a.y - 25 * std::sin(t), 0, a.x + 25 * std::cos(t), a.y + 25 * std::sin(t),
                     0, kDrapeOpen, kDrapeOpen, kDrapeOpen});
    lines.push_back({a.x, a.y, 0, b.x, b.y, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen});
  }
  expectSameAnswersWithTheIndex(tables, index, lines);
}

TEST(DrapeIndex, OtherTablesAndRefusedTablesWorkAsWithout) {
  const Tin ground = drapeGround(500), other = drapeGround(200);
  const DrapeTables tables(ground), otherTables(other);
  const std::vector<double> line{3, 4, 0, 97, 91, 0, kDrapeOpen, kDrapeOpen, kDrapeOpen};
  const int full = 3 * (tables.faceCount + 2000);
  const DrapeAnswer before = otherTables.drape(line, full);
  {
    const rv::engine::DrapeIndex index = tables.index();
    const rv::engine::DrapeIndex::Scope scope(index);
    EXPECT_TRUE(otherTables.drape(line, full) == before);
    // Scopes nest: the inner one ends, the outer one is used again.
    const rv::engine::DrapeIndex otherIndex = otherTables.index();
    {
      const rv::engine::DrapeIndex::Scope inner(otherIndex);
      EXPECT_TRUE(otherTables.drape(line, full) == before);
    }
    EXPECT_TRUE(tables.drape(line, full) == DrapeTables(ground).drape(line, full));
  }
  // A face naming a point beyond the table: no index, and the routine refuses the tables as before.
  DrapeTables broken(ground);
  broken.faces[4] = broken.pointCount + 1;
  const rv::engine::DrapeIndex none = broken.index();
  EXPECT_FALSE(none.indexed());
  EXPECT_EQ(none.outputRows(line.data(), 3), 0);
  const rv::engine::DrapeIndex::Scope scope(none);
  EXPECT_EQ(broken.drape(line, full).code, -1);
  // Output tables too small are reported as before.
  const rv::engine::DrapeIndex index = tables.index();
  const rv::engine::DrapeIndex::Scope used(index);
  EXPECT_EQ(tables.drape(line, 2).code, -2);
}

// A point that is no number bars the index only where a face names it: one beside the faces leaves the
// index and the answers as they are, one at a face's corner gives no index and the routine refuses.
TEST(DrapeIndex, APointThatIsNoNumberBarsTheIndexOnlyWhereAFaceNamesIt) {
  const Tin ground = drapeGround(300);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto lines = drapeLines(ground);
  for (const int coordinate : {0, 1, 2}) {
    SCOPED_TRACE(coordinate);
    DrapeTables beside(ground);
    beside.points.insert(beside.points.end(), {50.0, 50.0, 10.0});
    beside.points[beside.points.size() - 3 + static_cast<size_t>(coordinate)] = nan;
    ++beside.pointCount;
    const rv::engine::DrapeIndex index = beside.index();
    ASSERT_TRUE(index.indexed());
    expectSameAnswersWithTheIndex(beside, index, lines);

    DrapeTables named(ground);
    named.points[3 * static_cast<size_t>(named.faces[7] - 1) + static_cast<size_t>(coordinate)] = nan;
    const rv::engine::DrapeIndex none = named.index();
    EXPECT_FALSE(none.indexed());
    const rv::engine::DrapeIndex::Scope scope(none);
    EXPECT_EQ(named.drape(lines[0], 3 * (named.faceCount + 2000)).code, -1);
  }
}

}  // namespace
