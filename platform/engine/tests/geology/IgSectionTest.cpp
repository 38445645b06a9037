// Geological sections computed by the engine, checked against sections worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace engine_ig_section_test {

// Capacity in rows, not in ints or doubles: buffers are sized as kCap times the numbers per row.
// Functions receive it by pointer, so each caller copies it into a local or member first.
constexpr int kCap = 1000;

// One layer of one borehole. The borehole number is 1-based and refers to the position in the
// holes list handed to site(). Layers of a hole are given from the top down, as their thicknesses
// are stacked below its top.
struct Layer {
  int borehole;
  int element;
  double thickness;
};

// Plan position and top elevation. A borehole has no number of its own: the first one in the list
// becomes 1, the next 2.
struct Borehole {
  double x, y, top;
};

// A section built the way the geology module builds one: site columns, then the section description.
struct Built {
  // Five ints per point. The third one packs the contact as 1000 times the element above plus the
  // element below, so 1002 is element 1 over element 2, and 0 stands for no element on that side.
  std::vector<int> adjectives = std::vector<int>(5 * kCap, 0);
  // Two doubles per point: station along the section, then elevation. Point numbers are 1-based,
  // so point n starts at index 2 * (n - 1).
  std::vector<double> points = std::vector<double>(2 * kCap, 0.0);
  // Three ints per column, the last two being the first and last point number of that column, both
  // inclusive.
  std::vector<int> columns = std::vector<int>(3 * kCap, 0);
  // Two point numbers per line. A negative start marks a line that runs down a column, so take its
  // absolute value before using it as a point number.
  std::vector<int> edges = std::vector<int>(2 * kCap, 0);
  std::vector<double> columnPoints = std::vector<double>(2 * kCap, 0.0);
  std::vector<int> tags = std::vector<int>(kCap, 0);
  int adjectiveCount = 0, pointCount = 0, columnCount = 0, edgeCount = 0;
  int code = 0;
};

// Differs from Built in its points, which hold three doubles each with the elevation last, since
// the boreholes are not yet projected onto a section.
struct Site {
  std::vector<int> adjectives = std::vector<int>(5 * kCap, 0);
  std::vector<double> points = std::vector<double>(3 * kCap, 0.0);
  std::vector<int> columns = std::vector<int>(3 * kCap, 0);
  std::vector<int> pairs = std::vector<int>(2 * kCap, 0);
  int adjectiveCount = 0, columnCount = 0, pairCount = 0;
  int code = 0;
};

// Flattens the layers and holes into the parallel arrays RV_IG_H1 takes. The return code is stored
// and not asserted, so a test can also feed it input that must be refused.
Site site(const std::vector<Layer>& layers, const std::vector<Borehole>& holes) {
  std::vector<int> ints;
  std::vector<double> thick;
  for (const Layer& l : layers) {
    // Triples that run parallel to the thicknesses: row i here belongs to thick[i], so both must
    // be filled in the same order.
    ints.insert(ints.end(), {l.borehole, 0, l.element});
    thick.push_back(l.thickness);
  }
  std::vector<int> numbers;
  std::vector<double> pos;
  for (size_t i = 0; i < holes.size(); ++i) {
    // Numbers follow list order from 1, which is what Layer::borehole and the borehole lists given
    // to section() refer to.
    numbers.push_back(static_cast<int>(i) + 1);
    pos.insert(pos.end(), {holes[i].x, holes[i].y, holes[i].top});
  }
  Site s;
  int infoCount = static_cast<int>(layers.size());
  int holeCount = static_cast<int>(holes.size());
  int cap = kCap;
  s.code = RV_IG_H1(ints.data(), thick.data(), &infoCount, numbers.data(), pos.data(), &holeCount, s.adjectives.data(),
                    s.points.data(), &s.adjectiveCount, &cap, s.columns.data(), &s.columnCount, &cap, s.pairs.data(),
                    &s.pairCount, &cap);
  return s;
}

// Builds a section through the listed boreholes, in list order. Mode 3 correlates only the
// elements in the correlation list, while the default mode 2 is used without one. The vectors come
// by value because the call takes non-const pointers and the list is extended below.
Built section(Site& st, std::vector<int> boreholes, int mode = 2, std::vector<int> correlation = {}) {
  Built b;
  int cap = kCap;
  int count = static_cast<int>(boreholes.size());
  int corrCount = static_cast<int>(correlation.size());
  // Must follow the reading of corrCount. The extra zero keeps data() from being null for an empty
  // list, and the count passed on leaves it out.
  correlation.push_back(0);
  // One scratch buffer serves several arguments of the call below. Its contents are not read
  // afterwards.
  std::vector<int> work(4 * kCap, 0);
  b.code = RV_IG_G3GG(st.adjectives.data(), st.points.data(), st.columns.data(), &st.columnCount, boreholes.data(),
                      &count, b.adjectives.data(), b.points.data(), &b.adjectiveCount, &b.pointCount, &cap,
                      b.columns.data(), &b.columnCount, &cap, b.edges.data(), work.data(), &b.edgeCount, &cap, &mode,
                      b.columnPoints.data(), b.tags.data(), work.data(), work.data(), correlation.data(), &corrCount);
  return b;
}

struct Polygons {
  // Rings of point numbers, one after another. A ring does not repeat its first point at the end.
  std::vector<int> list = std::vector<int>(kCap, 0);
  // Three ints per polygon: element, then the first and last position of its ring in the list.
  // Positions are 1-based and inclusive.
  std::vector<int> table = std::vector<int>(3 * kCap, 0);
  int listCount = 0, tableCount = 0;
  int code = 0;
};

// Derives the polygons from the current lines of the section, so it has to be called again after
// an edit. The extra lists and counts exist only to satisfy the call and are dropped; the code is
// left for the caller to check.
Polygons polygons(Built& b) {
  Polygons p;
  int cap = kCap;
  std::vector<int> third(kCap), fourth(kCap), recalc(kCap);
  int thirdCount = 0, fourthCount = 0, recalcCount = 0, pairCount = 0;
  std::vector<double> pairs(4 * kCap);
  std::vector<int> pairTags(kCap);
  p.code = RV_IG_L35Q(b.adjectives.data(), b.points.data(), b.columns.data(), &b.columnCount, b.edges.data(),
                      &b.edgeCount, &cap, recalc.data(), &recalcCount, &cap, p.list.data(), &p.listCount, &cap,
                      p.table.data(), &p.tableCount, &cap, third.data(), &thirdCount, &cap, fourth.data(), &fourthCount,
                      &cap, &pairCount, pairs.data(), pairTags.data());
  return p;
}

// Signed area of polygon k by the shoelace formula, positive for a counterclockwise ring. For
// (0,100), (0,98), (10,98), (10,100) the terms are 0, -980, 20 and 1000, which halve to 20.
// Comparing with positive areas therefore checks the ring direction too.
double area(const Built& b, const Polygons& p, int k) {
  const int first = p.table[3 * k + 1];
  const int last = p.table[3 * k + 2];
  double twice = 0.0;
  for (int i = first; i <= last; ++i) {
    const int u = p.list[i - 1];
    // The last point pairs with the first to close the ring. The outer -1 turns the 1-based list
    // position into an index.
    const int v = p.list[(i == last ? first : i + 1) - 1];
    twice += b.points[2 * (u - 1)] * b.points[2 * (v - 1) + 1] - b.points[2 * (v - 1)] * b.points[2 * (u - 1) + 1];
  }
  return twice / 2.0;
}

// One entry per polygon, not per element: an element split into two polygons appears twice.
// Sorting by element and then area makes the comparisons independent of the order in which
// polygons are found.
std::vector<std::pair<int, double>> elementAreas(const Built& b, const Polygons& p) {
  std::vector<std::pair<int, double>> out;
  for (int k = 0; k < p.tableCount; ++k) out.push_back({p.table[3 * k], area(b, p, k)});
  std::sort(out.begin(), out.end());
  return out;
}

// Two boreholes 10 apart (plan distance 6-8-10), both with element 1 (2 m) over element 2 (3 m).
struct TwoIdentical : ::testing::Test {
  // Must stay declared before b, which is initialised from it. The section then has points 1 to 3
  // down the first column at 100, 98 and 95, and 4 to 6 down the second, which the tests below
  // refer to by number.
  Site st = site({{1, 1, 2.0}, {1, 2, 3.0}, {2, 1, 2.0}, {2, 2, 3.0}}, {{0, 0, 100}, {6, 8, 100}});
  Built b = section(st, {1, -2});
};

TEST_F(TwoIdentical, SiteColumnsHoldTheLayerBoundaries) {
  // The counts are asserted before the arrays are read, since the buffers are zero-filled and a
  // short result would otherwise show up as confusing zeros.
  ASSERT_EQ(st.code, 0);
  ASSERT_EQ(st.adjectiveCount, 6);
  ASSERT_EQ(st.columnCount, 2);
  const double z[] = {100, 98, 95};
  // Top of the hole: nothing over element 1, so 1. Then 1 over 2, so 1002. At the bottom 2 over
  // nothing, so 2000.
  const int contact[] = {1, 1002, 2000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(st.points[3 * i + 2], z[i]);
    EXPECT_EQ(st.adjectives[5 * i + 2], contact[i]);
    EXPECT_EQ(st.adjectives[5 * i], 1);
  }
  // Second column row: number 2, with points 4 to 6.
  EXPECT_EQ(st.columns[3], 2);
  EXPECT_EQ(st.columns[4], 4);
  EXPECT_EQ(st.columns[5], 6);
  EXPECT_EQ(st.pairCount, 4);
}

TEST_F(TwoIdentical, LayersGiveRectanglesBetweenTheBoreholes) {
  ASSERT_EQ(b.code, 0);
  EXPECT_EQ(b.pointCount, 6);  // no free points: every layer continues
  // Station of point 4. The holes lie at (0,0) and (6,8), so it is the root of 36 + 64.
  EXPECT_DOUBLE_EQ(b.points[2 * 3], 10.0);
  EXPECT_EQ(b.adjectives[5 * 3 + 3], 0);  // second borehole without depth extrapolation
  EXPECT_EQ(b.adjectives[3], 1);
  Polygons p = polygons(b);
  ASSERT_EQ(p.code, 0);
  // 10 wide times 2 m and 3 m thick.
  const std::vector<std::pair<int, double>> expected{{1, 20.0}, {2, 30.0}};
  const auto got = elementAreas(b, p);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].first, expected[i].first);
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9);
  }
}

TEST_F(TwoIdentical, BordersAndFragmentDescription) {
  int cap = kCap;
  std::vector<int> work(2 * kCap), top(kCap), bottom(kCap);
  int topCount = 0, bottomCount = 0;
  ASSERT_EQ(RV_IG_H6(b.points.data(), b.edges.data(), &b.edgeCount, work.data(), top.data(), &topCount, &cap,
                     bottom.data(), &bottomCount, &cap),
            0);
  // The borders come back as point numbers from left to right: the ground through 1 and 4, the
  // base through 3 and 6.
  EXPECT_EQ(std::vector<int>(top.begin(), top.begin() + topCount), (std::vector<int>{1, 4}));
  EXPECT_EQ(std::vector<int>(bottom.begin(), bottom.begin() + bottomCount), (std::vector<int>{3, 6}));

  Polygons p = polygons(b);
  std::vector<int> description(kCap);
  ASSERT_EQ(RV_IG_L37(p.list.data(), p.table.data(), &p.tableCount, b.edges.data(), &b.edgeCount, description.data()),
            0);
  // The description packs the two sides of each line as 1000 times the element on its left plus
  // the element on its right, seen along the line's direction. For a line running east, left is
  // above.
  for (int i = 0; i < b.edgeCount; ++i) {
    const int s = b.edges[2 * i];
    const int e = b.edges[2 * i + 1];
    // Lines not named below keep -1 and are not compared.
    int expected = -1;
    if (s == 1 && e == 4) expected = 1;      // ground: nothing above, element 1 below
    if (s == 2 && e == 5) expected = 1002;   // contact of 1 over 2
    if (s == 3 && e == 6) expected = 2000;   // bottom
    if (s == -1 && e == 2) expected = 1000;  // first column, going down: the section lies to its left (east)
    if (s == -5 && e == 6) expected = 2;     // second column: the section lies to its right (west)
    if (expected >= 0) { EXPECT_EQ(description[i], expected) << s << "->" << e; }
  }
}

TEST_F(TwoIdentical, ElementUnderAPoint) {
  Polygons p = polygons(b);
  struct Case {
    double x, y;
    // One point in each layer, then one beyond the second column and one below the base, where
    // element 0 is expected.
    int element;
  } cases[] = {{5, 99, 1}, {5, 96, 2}, {20, 99, 0}, {5, 90, 0}};
  for (const Case& c : cases) {
    double x = c.x, y = c.y;
    // The -5 start values are no valid answer, so an expected 0 for a point outside proves that
    // the call wrote it.
    int element = -5, polygon = -5, count = 0;
    std::vector<int> list(kCap), work(kCap);
    ASSERT_EQ(RV_IG_IG2(b.points.data(), p.list.data(), p.table.data(), &p.tableCount, &x, &y, &element, &polygon), 0);
    EXPECT_EQ(element, c.element);
    int element3 = -5;
    ASSERT_EQ(RV_IG_IG3(b.points.data(), p.list.data(), p.table.data(), &p.tableCount, &x, &y, list.data(), &count,
                        work.data(), &element3),
              0);
    EXPECT_EQ(element3, c.element);
    // The list variant reports how many polygons contain the point, none outside the section and
    // one inside a layer.
    EXPECT_EQ(count, c.element == 0 ? 0 : 1);
  }
}

TEST_F(TwoIdentical, ExtrapolationWidensEveryLayerAndReplacesAnEarlierOne) {
  int cap = kCap;
  // Widths added at each end: the section grows from 10 to 2 + 10 + 3 = 15.
  double left = 2.0, right = 3.0;
  int mode = 2;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(RV_IG_H4(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, b.edges.data(),
                       &b.edgeCount, &cap, &left, &right, &mode),
              0);
    // Three new points at each end on top of the original six. The second round must give 12 again
    // and not 18, which shows that the earlier extension was dropped first.
    EXPECT_EQ(b.pointCount, 12);
  }
  Polygons p = polygons(b);
  ASSERT_EQ(p.code, 0);
  double one = 0.0, two = 0.0;
  // An element may consist of several polygons after the extension, so areas are summed by element
  // before comparing.
  for (const auto& [element, a] : elementAreas(b, p)) (element == 1 ? one : two) += a;
  EXPECT_NEAR(one, 15.0 * 2.0, 1e-9);
  EXPECT_NEAR(two, 15.0 * 3.0, 1e-9);
}

TEST_F(TwoIdentical, RecalculationMovesColumnsAndFitsTheGround) {
  int cap = kCap;
  // One pair per column: its new station and the new elevation of its top. The first column rises
  // from 100 to 101 and the second moves from station 10 to 12.
  std::vector<double> columnPoints{0.0, 101.0, 12.0, 100.0};
  std::vector<double> profile{0.0, 101.0, 6.0, 103.0, 12.0, 100.0};
  int profileCount = 3;
  double tolerance = 1.0;
  std::vector<int> work(2 * kCap), values(kCap);
  int valueCount = 0;
  ASSERT_EQ(RV_IG_H7Q(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, b.edges.data(),
                      &b.edgeCount, &cap, columnPoints.data(), profile.data(), &profileCount, &tolerance, work.data(),
                      &cap, work.data(), &cap, work.data(), &cap, values.data(), &valueCount, &cap),
            0);
  EXPECT_DOUBLE_EQ(b.points[1], 101.0);  // first column lifted by 1
  // The contact moves with its column, from 98 to 99, so thicknesses are kept.
  EXPECT_DOUBLE_EQ(b.points[3], 99.0);
  EXPECT_DOUBLE_EQ(b.points[6], 12.0);  // second column at its true station
  ASSERT_EQ(valueCount, 1);
  // The middle profile point lies on no column, so it is added to the ground as point 7, whose
  // coordinates start at index 12.
  EXPECT_EQ(values[0], 7);
  EXPECT_DOUBLE_EQ(b.points[12], 6.0);
  EXPECT_DOUBLE_EQ(b.points[13], 103.0);
  // Element 1 now spans a triangle more: trapezoid 12 x 2 (mean of 2 and 2) plus the ground's bulge.
  Polygons p = polygons(b);
  double one = 0.0;
  for (const auto& [element, a] : elementAreas(b, p)) {
    if (element == 1) one += a;
  }
  // Ground (0,101)-(6,103)-(12,100) over contact (0,99)-(12,98): trapezoid areas by hand.
  const double expected = (2.0 + (103.0 - 98.5)) / 2.0 * 6.0 + ((103.0 - 98.5) + 2.0) / 2.0 * 6.0;
  EXPECT_NEAR(one, expected, 1e-9);
}

// A layer found in one borehole only pinches out halfway between the two.
TEST(IgSection, PinchedOutLayerEndsInAWedgeHalfwayBetweenTheBoreholes) {
  // Element 2 is missing from the second hole, where element 1 takes the full 5 m. The points are
  // 1 to 3 at 100, 98 and 95, then 4 and 5 at 100 and 95, and the tip is 6.
  Site st = site({{1, 1, 2.0}, {1, 2, 3.0}, {2, 1, 5.0}}, {{0, 0, 100}, {10, 0, 100}});
  Built b = section(st, {1, 2});
  ASSERT_EQ(b.code, 0);
  ASSERT_EQ(b.pointCount, 6);  // five column points and the wedge's tip
  EXPECT_DOUBLE_EQ(b.points[10], 5.0);
  // The middle of the layer in the first hole is 96.5 and the matching contact in the second is
  // 95, so halfway between them the tip lies at 95.75.
  EXPECT_DOUBLE_EQ(b.points[11], ((98.0 + 95.0) / 2.0 + 95.0) / 2.0);
  Polygons p = polygons(b);
  ASSERT_EQ(p.code, 0);
  const auto got = elementAreas(b, p);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, 1);
  // Element 1 is 2 thick at the first hole, 100 - 95.75 = 4.25 at the tip and 5 at the second
  // hole: two trapezoids of width 5, 15.625 + 23.125 = 38.75.
  EXPECT_NEAR(got[0].second, (2.0 + 4.25) / 2.0 * 5.0 + (4.25 + 5.0) / 2.0 * 5.0, 1e-9);
  EXPECT_EQ(got[1].first, 2);
  EXPECT_NEAR(got[1].second, 3.0 * 5.0 / 2.0, 1e-9);

  // The tip is a thinning point: three lines meet there, and it slides along the contact through it.
  int cap = kCap;
  double x = 5.0, y = b.points[11], tol = 1.0;
  int mode = 1;
  std::vector<int> description(kCap, 0), path(kCap), others(kCap);
  int pathCount = 0, otherCount = 0;
  ASSERT_EQ(
      RV_IG_R19(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, b.edges.data(), description.data(),
                &b.edgeCount, &x, &y, &tol, path.data(), &pathCount, &cap, others.data(), &otherCount, &cap, &mode),
      0);
  // The path runs along the contact from point 2 through the tip to point 5, with the tip marked
  // by a negative number. Point 3, the far end of the third line at the tip, goes to the other
  // list.
  ASSERT_EQ(pathCount, 3);
  EXPECT_EQ(path[0], 2);
  EXPECT_EQ(path[1], -6);
  EXPECT_EQ(path[2], 5);
  ASSERT_EQ(otherCount, 1);
  EXPECT_EQ(others[0], 3);
  // Midway between the tip (5, 95.75) and point 5 (10, 95), so it lies exactly on the path. Path
  // and others come from the call above and must describe the same tip.
  double nx = 7.5, ny = (b.points[11] + 95.0) / 2.0;
  ASSERT_EQ(RV_IG_R18(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, b.edges.data(),
                      &b.edgeCount, &cap, path.data(), &pathCount, others.data(), &otherCount, &nx, &ny),
            0);
  EXPECT_DOUBLE_EQ(b.points[10], 7.5);
  // A point off the path is refused and changes nothing.
  double fx = 7.5, fy = 50.0;
  EXPECT_EQ(RV_IG_R18(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, b.edges.data(),
                      &b.edgeCount, &cap, path.data(), &pathCount, others.data(), &otherCount, &fx, &fy),
            1);
  EXPECT_DOUBLE_EQ(b.points[10], 7.5);
}

TEST(IgSection, OnlyListedElementsCorrelateInTheListedMode) {
  Site st = site({{1, 1, 2.0}, {1, 2, 3.0}, {2, 1, 2.0}, {2, 2, 3.0}}, {{0, 0, 100}, {10, 0, 100}});
  Built all = section(st, {1, 2}, 2);
  // Same site and boreholes as above; only the mode and the list differ, so the extra point comes
  // from these alone.
  Built listed = section(st, {1, 2}, 3, {2});
  EXPECT_EQ(all.pointCount, 6);
  // Element 1 is not listed: it pinches out from both sides into one tip.
  EXPECT_EQ(listed.pointCount, 7);
}

// Borehole 7 does not exist in the site. A result of -1 still leaves a usable section of the two
// known holes, while 1 means that none of the listed holes was found.
TEST(IgSection, UnknownBoreholeIsSkippedWithMinusOne) {
  Site st = site({{1, 1, 2.0}, {2, 1, 2.0}}, {{0, 0, 100}, {10, 0, 100}});
  Built b = section(st, {1, 7, 2});
  EXPECT_EQ(b.code, -1);
  EXPECT_EQ(b.columnCount, 2);
  Built none = section(st, {7});
  EXPECT_EQ(none.code, 1);
}

TEST(IgSection, SiteRefusesNegativeThickness) {
  Site st = site({{1, 1, -2.0}, {2, 1, 2.0}}, {{0, 0, 100}, {10, 0, 100}});
  EXPECT_NE(st.code, 0);
}

// Adds editing calls that work on the section of the fixture in place. Coordinates are passed by
// value so that tests can use literals although the engine takes pointers. Both helpers return the
// engine's code, where 0 means the edit was done.
struct Editing : TwoIdentical {
  int cap = kCap;
  int insert(double x1, double y1, double x2, double y2) {
    return RV_IG_R21(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, &x1, &y1, &x2, &y2,
                     b.edges.data(), &b.edgeCount, &cap);
  }
  // The first pair of coordinates picks the point to move, the second is its new place.
  int move(double x1, double y1, double x2, double y2) {
    return RV_IG_R23S(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, &x1, &y1, &x2, &y2,
                      b.edges.data(), &b.edgeCount, &cap);
  }
};

TEST_F(Editing, InsertedFragmentSplitsALayerAndDeletionRestoresIt) {
  ASSERT_EQ(insert(4, 100, 4, 98), 0);  // splits the ground and the contact: two new points
  EXPECT_EQ(b.pointCount, 8);
  Polygons p = polygons(b);
  EXPECT_EQ(p.tableCount, 3);
  const auto got = elementAreas(b, p);
  // Sorting puts both parts of element 1 first. They are 4 and 6 wide and 2 thick, so 8 + 12 = 20.
  EXPECT_NEAR(got[0].second + got[1].second, 20.0, 1e-9);
  // A point halfway down the inserted line, which selects it for deletion.
  double x = 4.0, y = 99.0;
  ASSERT_EQ(
      RV_IG_R22(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, &x, &y, b.edges.data(), &b.edgeCount),
      0);
  ASSERT_EQ(RV_IG_R24(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, b.edges.data(), &b.edgeCount),
            0);
  EXPECT_EQ(polygons(b).tableCount, 2);
}

TEST_F(Editing, CrossingFragmentsAndColumnPointsAreRefused) {
  // Kept to show that refused insertions add no lines.
  const int edges = b.edgeCount;
  EXPECT_EQ(insert(4, 101, 4, 96), 2);  // would cross the ground and the contact
  EXPECT_EQ(insert(4, 99, 4, 99), 1);   // no length
  EXPECT_EQ(b.edgeCount, edges);
  EXPECT_EQ(move(0, 100, 1, 100), 2);      // column point
  EXPECT_EQ(move(3, 3, 1, 1), 1);          // no point there
  ASSERT_EQ(insert(4, 99.5, 6, 99.5), 0);  // a lens line inside element 1
  // The steps build on each other: this move succeeds and leaves the point at 99.0, which is where
  // the next call has to look for it.
  EXPECT_EQ(move(4, 99.5, 4, 99.0), 0);
  EXPECT_EQ(move(4, 99.0, 4, 97.0), 2);  // would cross the contact
  // The lens line added points 7 and 8. Point 7 stays at 99.0, so the refused move left it in
  // place.
  EXPECT_DOUBLE_EQ(b.points[2 * 6 + 1], 99.0);
}

TEST(IgSection, ProfileLinesCrossInPlan) {
  // Three doubles per point, x, y and elevation. In plan this line runs along y = 0 and the second
  // along x = 5, so they meet at (5, 0).
  std::vector<double> first{0, 0, 0, 10, 0, 10};
  std::vector<double> second{5, -5, 3, 5, 5, 3};
  int n1 = 2, n2 = 2, count = 0, cap = 10;
  // Five doubles per crossing, times the capacity of 10.
  std::vector<double> records(50);
  ASSERT_EQ(RV_IG_PR1(first.data(), &n1, second.data(), &n2, records.data(), &count, &cap), 0);
  ASSERT_EQ(count, 1);
  // Elevation of the second line less that of the first at the crossing: 3 - 5.
  EXPECT_DOUBLE_EQ(records[0], -2.0);
  EXPECT_DOUBLE_EQ(records[1], 5.0);
  EXPECT_DOUBLE_EQ(records[2], 0.0);
  EXPECT_DOUBLE_EQ(records[3], 5.0);
  EXPECT_DOUBLE_EQ(records[4], 5.0);
}

TEST(IgSection, PolygonsBetweenTwoProfileLines) {
  std::vector<double> first{0, 0, 0, 10, 0, 0};
  // In plan this line starts south of the first, rises to y = 1 and falls back, so it crosses y =
  // 0 at x = 1 and x = 9.
  std::vector<double> second{0, -1, 5, 2, 1, 5, 8, 1, 5, 10, -1, 5};
  int n1 = 2, n2 = 4, count = 0, cap = 100;
  std::vector<double> records(500);
  ASSERT_EQ(RV_IG_PR1(first.data(), &n1, second.data(), &n2, records.data(), &count, &cap), 0);
  ASSERT_EQ(count, 2);
  std::vector<double> section(300);
  // Three values per section point, with x, y and z in 1-based positions 1 to 3. The count goes in
  // as the 2 + 4 points of both lines and comes back with each of the two crossings added to both
  // lines.
  int per = 3, x = 1, y = 2, z = 3, sectionCount = 6;
  std::vector<int> left(100), right(100), pairs(200);
  int leftCount = 0, rightCount = 0, pairCount = 0;
  ASSERT_EQ(RV_IG_PR2(section.data(), &per, &x, &y, &z, &sectionCount, &cap, first.data(), &n1, second.data(), &n2,
                      records.data(), &count, left.data(), &leftCount, &cap, right.data(), &rightCount, &cap,
                      pairs.data(), &pairCount, &cap),
            0);
  // First line 1..4 with the crossings at x = 1 and 9; second line 5..10 with them at 6 and 9.
  EXPECT_EQ(sectionCount, 10);
  EXPECT_DOUBLE_EQ(section[3 * 1], 1.0);
  // The crossing is stored once per line with that line's own elevation: point 6 belongs to the
  // second line and keeps 5.
  EXPECT_DOUBLE_EQ(section[3 * 5 + 2], 5.0);
  // Ring between the crossings: along the first line from 2 to 3, then back along the second
  // through 8 and 7. A 0 ends the ring. The stretches outside the crossings close no polygon, so
  // the right list stays empty.
  EXPECT_EQ(std::vector<int>(left.begin(), left.begin() + leftCount), (std::vector<int>{2, 3, 8, 7, 0}));
  EXPECT_EQ(rightCount, 0);
  // Each pair names one crossing by its number in the first line and in the second.
  EXPECT_EQ(std::vector<int>(pairs.begin(), pairs.begin() + 2 * pairCount), (std::vector<int>{2, 6, 3, 9}));
}

TEST(IgSection, RenamingChangesTheTableAndTheColumnContacts) {
  // Rows of element, first and last position. Rows one and three carry element 1 and are both
  // renamed.
  std::vector<int> table{1, 1, 4, 2, 6, 9, 1, 11, 14};
  int count = 3, from = 1, to = 7;
  EXPECT_EQ(RV_IG_R26(nullptr, nullptr, nullptr, nullptr, table.data(), &count, &from, &to, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(table[0], 7);
  EXPECT_EQ(table[3], 2);
  EXPECT_EQ(table[6], 7);
  // The first call left no element 1 in the table, so the same request now finds nothing and
  // returns 1.
  EXPECT_EQ(RV_IG_R26(nullptr, nullptr, nullptr, nullptr, table.data(), &count, &from, &to, nullptr, nullptr, nullptr),
            1);
}

}  // namespace engine_ig_section_test

namespace engine_ig_section_test {

TEST_F(TwoIdentical, ColumnStationsAndContacts) {
  std::vector<double> stations(2 * kCap);
  ASSERT_EQ(RV_IG_H8(b.points.data(), b.columns.data(), &b.columnCount, stations.data()), 0);
  // One pair per column: station and elevation of its top.
  EXPECT_EQ(std::vector<double>(stations.begin(), stations.begin() + 4), (std::vector<double>{0, 100, 10, 100}));
  std::vector<int> contacts(kCap);
  int count = 0;
  ASSERT_EQ(RV_IG_H9(b.adjectives.data(), &b.adjectiveCount, b.columns.data(), &b.columnCount, contacts.data(), &count),
            0);
  // Only points between two elements count as contacts, so the tops 1 and 4 and the bottoms 3 and
  // 6 are left out.
  EXPECT_EQ(std::vector<int>(contacts.begin(), contacts.begin() + count), (std::vector<int>{2, 5}));
}

TEST_F(TwoIdentical, VerticalCutSplitsEveryLayer) {
  double station = 4.0, top = 100.0, bottom = 95.0;
  int cap = kCap;
  // The copy supplies columns and adjectives for the later calls, while its points and lines are
  // overwritten by the cut. The call reads its input from b, which stays separate.
  Built cut = b;
  std::vector<int> tags(kCap);
  ASSERT_EQ(RV_IG_H5(b.adjectives.data(), b.points.data(), b.columns.data(), &b.columnCount, b.edges.data(),
                     &b.edgeCount, &station, &top, &bottom, cut.points.data(), tags.data(), &cut.pointCount, &cap,
                     cut.edges.data(), &cut.edgeCount, &cap),
            0);
  EXPECT_EQ(cut.pointCount, 9);
  // Original points carry 0. The new ones are numbered down the cut, at the ground, the contact
  // and the base.
  EXPECT_EQ(std::vector<int>(tags.begin(), tags.begin() + 9), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 2, 3}));
  // Seven lines before the cut, three more because ground, contact and base are each split, and
  // two pieces of the cut itself.
  EXPECT_EQ(cut.edgeCount, 12);
  Polygons p = polygons(cut);
  const auto got = elementAreas(cut, p);
  // Widths 4 and 6 times thicknesses 2 and 3.
  const std::vector<std::pair<int, double>> expected{{1, 8.0}, {1, 12.0}, {2, 12.0}, {2, 18.0}};
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].first, expected[i].first);
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9);
  }

  // Renaming by point: one polygon, or every polygon of its element.
  std::vector<int> result(kCap), work(kCap);
  std::vector<double> pairs(4);
  // With whole set to 1 the new element 5 goes to both halves of element 1, although the point
  // lies in the left one only.
  int resultCount = 0, pairCount = 0, value = 5, whole = 1;
  double x = 2.0, y = 99.0;
  ASSERT_EQ(RV_IG_R25Q(cut.adjectives.data(), cut.points.data(), cut.columns.data(), &cut.columnCount, p.list.data(),
                       p.table.data(), &p.tableCount, &x, &y, &value, result.data(), &resultCount, work.data(),
                       work.data(), &pairCount, pairs.data(), work.data(), &whole),
            0);
  EXPECT_EQ(resultCount, 2);
  EXPECT_EQ(cut.adjectives[2], 5);         // top of the first column: element 5 below
  EXPECT_EQ(cut.adjectives[5 + 2], 5002);  // its contact: 5 above, 2 below
  x = 8.0;
  y = 96.0;
  value = 6;
  // This call renames only the polygon under the point, the right half of element 2, so its left
  // half keeps 2 and the count of sixes is one.
  ASSERT_EQ(RV_IG_R27(cut.points.data(), cut.columns.data(), &cut.columnCount, p.list.data(), p.table.data(),
                      &p.tableCount, &x, &y, &value, &pairCount, pairs.data(), work.data()),
            0);
  int sixes = 0, fives = 0;
  for (int k = 0; k < p.tableCount; ++k) {
    sixes += p.table[3 * k] == 6 ? 1 : 0;
    fives += p.table[3 * k] == 5 ? 1 : 0;
  }
  EXPECT_EQ(sixes, 1);
  EXPECT_EQ(fives, 2);
}

TEST_F(TwoIdentical, PolygonListAndLinesConvertBothWays) {
  Polygons p = polygons(b);
  int cap = kCap, edgeCount = 0;
  std::vector<int> edges(2 * kCap);
  ASSERT_EQ(RV_IG_L21(p.list.data(), &p.listCount, edges.data(), &edgeCount, &cap), 0);
  // Two rings of four sides make eight, less the contact they have in common.
  EXPECT_EQ(edgeCount, 7);  // the shared contact once
  Polygons back;
  std::vector<int> work(kCap);
  ASSERT_EQ(RV_IG_L22(b.points.data(), edges.data(), &edgeCount, back.list.data(), &back.listCount, &cap, work.data(),
                      &cap, back.table.data(), &back.tableCount, &cap),
            0);
  EXPECT_EQ(back.tableCount, 2);
  // 20 + 30. The sum holds only if both rebuilt rings run counterclockwise, as the areas are
  // signed.
  EXPECT_NEAR(area(b, back, 0) + area(b, back, 1), 50.0, 1e-9);

  // Layout polygons take the element of their top left point.
  std::vector<int> numbers{7, 8, 9, 7, 8, 9};
  int pointCount = b.pointCount;
  Polygons layout;
  ASSERT_EQ(RV_IG_L36(numbers.data(), b.points.data(), b.points.data(), &pointCount, b.edges.data(), &b.edgeCount,
                      layout.list.data(), &layout.listCount, &cap, layout.table.data(), &layout.tableCount, &cap,
                      work.data(), &cap, work.data(), &cap, work.data(), &cap),
            0);
  ASSERT_EQ(layout.tableCount, 2);
  EXPECT_EQ(layout.table[0], 7);
  EXPECT_EQ(layout.table[3], 8);
}

TEST_F(TwoIdentical, PathsAlongTheLines) {
  double x1 = 0, y1 = 100, x2 = 10, y2 = 95;
  int cap = kCap, count = 0, value = 0;
  std::vector<int> path(kCap);
  ASSERT_EQ(RV_IG_R15(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, b.edges.data(), &b.edgeCount,
                      &x1, &y1, &x2, &y2, path.data(), &count, &cap, &value),
            0);
  // Three routes from point 1 to point 6 have four points: 1-2-3-6, 1-2-5-6 and 1-4-5-6. The
  // checks therefore name only the two ends.
  ASSERT_EQ(count, 4);
  EXPECT_EQ(path[0], 1);
  EXPECT_EQ(path[3], 6);
  EXPECT_EQ(value, 3);
  // The value is both input and output: 0 went in and 3 came back. With 2 going in, the same
  // search ends with code 2.
  value = 2;
  EXPECT_EQ(RV_IG_R15(b.points.data(), &b.pointCount, b.columns.data(), &b.columnCount, b.edges.data(), &b.edgeCount,
                      &x1, &y1, &x2, &y2, path.data(), &count, &cap, &value),
            2);
}

TEST_F(TwoIdentical, AutomaticPinchingOutOutsideTheColumnRange) {
  // Zero for both ends of the column range means no restriction, so the first call gives the same
  // six points and seven lines as the original section.
  int cap = kCap, all = 0, first = 2, last = 2;
  double fraction = 0.25;
  Built rebuilt = b;
  ASSERT_EQ(
      RV_IG_R32(rebuilt.adjectives.data(), rebuilt.points.data(), &rebuilt.pointCount, &cap, rebuilt.columns.data(),
                &rebuilt.columnCount, &all, &all, &fraction, rebuilt.edges.data(), &rebuilt.edgeCount, &cap),
      0);
  EXPECT_EQ(rebuilt.pointCount, 6);
  EXPECT_EQ(rebuilt.edgeCount, 7);
  // The only gap lies outside columns 2..2: nothing correlates, every layer ends in one tip at a quarter.
  ASSERT_EQ(
      RV_IG_R32(rebuilt.adjectives.data(), rebuilt.points.data(), &rebuilt.pointCount, &cap, rebuilt.columns.data(),
                &rebuilt.columnCount, &first, &last, &fraction, rebuilt.edges.data(), &rebuilt.edgeCount, &cap),
      0);
  // The second call works on the result of the first and replaces its lines. Its one tip is point
  // 7, at a quarter of the 10 between the columns.
  ASSERT_EQ(rebuilt.pointCount, 7);
  EXPECT_DOUBLE_EQ(rebuilt.points[12], 2.5);
  Polygons p = polygons(rebuilt);
  EXPECT_EQ(p.tableCount, 4);  // two wedges from each column
}

TEST(IgSection, SplitAndSnappedMoveOfATip) {
  Site st = site({{1, 1, 2.0}, {1, 2, 3.0}, {2, 1, 5.0}}, {{0, 0, 100}, {10, 0, 100}});
  Built b = section(st, {1, 2});
  int cap = kCap;
  // The snapped move works on a copy, so the tip in b is still at (5, 95.75) for the split below.
  Built moved = b;
  double x1 = 5, y1 = b.points[11], x2 = 5.3, y2 = 95.72, x3 = 0, y3 = 0, x4 = 0, y4 = 0, snap = 0.5;
  ASSERT_EQ(RV_IG_R13(moved.points.data(), &moved.pointCount, &cap, moved.columns.data(), &moved.columnCount,
                      moved.edges.data(), &moved.edgeCount, &cap, &x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &snap),
            0);
  // The target is rounded to multiples of 0.5 before the move: 5.3 becomes 5.5 and 95.72 becomes
  // 95.5. The third pair returns this snapped target, the fourth the place the point came from.
  EXPECT_DOUBLE_EQ(x3, 5.5);
  EXPECT_DOUBLE_EQ(y3, 95.5);
  EXPECT_DOUBLE_EQ(x4, 5.0);
  EXPECT_DOUBLE_EQ(moved.points[10], 5.5);

  // Split the tip: a new point takes over its line to the bottom of the first column.
  std::vector<int> nodes{6, 3};
  int nodeCount = 2, join = 1;
  double x = 4.0, y = 95.5;
  ASSERT_EQ(RV_IG_R16(b.points.data(), &b.pointCount, &cap, b.columns.data(), &b.columnCount, b.edges.data(),
                      &b.edgeCount, &cap, nodes.data(), &nodeCount, &join, &x, &y),
            0);
  EXPECT_EQ(b.pointCount, 7);
  bool tipToColumn = false, newToColumn = false, joined = false;
  for (int i = 0; i < b.edgeCount; ++i) {
    // A line may be stored in either direction and its start may be negative, so the sign is
    // dropped and both orders are compared.
    const int s = std::abs(b.edges[2 * i]), e = b.edges[2 * i + 1];
    tipToColumn = tipToColumn || (s == 3 && e == 6) || (s == 6 && e == 3);
    newToColumn = newToColumn || (s == 3 && e == 7) || (s == 7 && e == 3);
    joined = joined || (s == 7 && e == 6) || (s == 6 && e == 7);
  }
  EXPECT_FALSE(tipToColumn);
  EXPECT_TRUE(newToColumn);
  EXPECT_TRUE(joined);
}

TEST(IgSection, BorderGapsBetweenUnconnectedLines) {
  std::vector<double> points{0, 0, 1, 0, 2, 0, 3, 0};
  // Two separate lines, 1-2 and 3-4, with nothing between stations 1 and 2.
  std::vector<int> edges{1, 2, 3, 4}, work(8), top(8), bottom(8);
  int edgeCount = 2, topCount = 0, bottomCount = 0, cap = 8;
  ASSERT_EQ(RV_IG_H6(points.data(), edges.data(), &edgeCount, work.data(), top.data(), &topCount, &cap, bottom.data(),
                     &bottomCount, &cap),
            0);
  // A 0 separates the pieces of a border that is interrupted. It takes a place in the list, so
  // five entries are needed here and a capacity of 4 gives code 3.
  EXPECT_EQ(std::vector<int>(top.begin(), top.begin() + topCount), (std::vector<int>{1, 2, 0, 3, 4}));
  cap = 4;
  EXPECT_EQ(RV_IG_H6(points.data(), edges.data(), &edgeCount, work.data(), top.data(), &topCount, &cap, bottom.data(),
                     &bottomCount, &cap),
            3);
}

}  // namespace engine_ig_section_test
