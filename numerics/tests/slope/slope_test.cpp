// Slope regions and hachure strokes between two edges, against hand-worked bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "RvMtSlope.h"
#include "slope_recording.h"

namespace {

// Absolute tolerance for a single coordinate in expectSegments; return codes, counts and z values
// are compared exactly instead.
constexpr double kSlopeEps = 1e-9;

// The caller owns the returned polyline and must delete it. Passing numVerts() as the index
// appends, so the vertices keep the order of the list, which sets the direction of the edge.
AcDbPolyline* edge(std::initializer_list<AcGePoint2d> points) {
  auto* p = new AcDbPolyline();
  for (const auto& q : points) p->addVertexAt(p->numVerts(), q);
  return p;
}

// Holds the raw pointers that the slope routines hand out and deletes them at the end of the
// scope. The flag must match what the array receives, lines for strokes and polylines for regions,
// because a void pointer has to be cast back to its real type before it is deleted.
struct OwnedSlope {
  AcArray<void*> raw;
  bool lines = true;
  explicit OwnedSlope(bool lineObjects) : lines(lineObjects) {}
  ~OwnedSlope() {
    for (int i = 0; i < raw.length(); ++i) {
      if (lines) delete static_cast<AcDbLine*>(raw[i]);
      else delete static_cast<AcDbPolyline*>(raw[i]);
    }
  }
  // Lines as (x1, y1, x2, y2), z checked to be 0.
  std::vector<std::tuple<double, double, double, double>> segments() const {
    std::vector<std::tuple<double, double, double, double>> out;
    for (int i = 0; i < raw.length(); ++i) {
      const auto* l = static_cast<const AcDbLine*>(raw[i]);
      // EXPECT rather than ASSERT, because a function that returns a value cannot contain ASSERT,
      // which expands to a plain return.
      EXPECT_EQ(l->startPoint().z, 0.0);
      EXPECT_EQ(l->endPoint().z, 0.0);
      out.emplace_back(l->startPoint().x, l->startPoint().y, l->endPoint().x, l->endPoint().y);
    }
    return out;
  }
};

// Compares by position, so the order in which strokes are delivered is part of what is tested. The
// size check comes first because the loop indexes both vectors with the same i; when it fails it
// leaves only this helper, and the calling test goes on.
void expectSegments(const OwnedSlope& lines, std::vector<std::tuple<double, double, double, double>> expected) {
  const auto got = lines.segments();
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(std::get<0>(got[i]), std::get<0>(expected[i]), kSlopeEps) << i;
    EXPECT_NEAR(std::get<1>(got[i]), std::get<1>(expected[i]), kSlopeEps) << i;
    EXPECT_NEAR(std::get<2>(got[i]), std::get<2>(expected[i]), kSlopeEps) << i;
    EXPECT_NEAR(std::get<3>(got[i]), std::get<3>(expected[i]), kSlopeEps) << i;
  }
}

class RvMtSlopeTest : public ::testing::Test {
protected:
  // The hooks are globals shared by all tests, so each test starts with both empty and sees the
  // real routines unless it sets fn itself.
  void SetUp() override {
    slopeDivision.fn = nullptr;
    slopeStrokes.fn = nullptr;
    // A band 10 long and 5 wide: the first edge on y = 0, the second on y = 5.
    first = edge({{0, 0}, {10, 0}});
    second = edge({{0, 5}, {10, 5}});
  }
  // Runs even after a failed ASSERT has left the test early. The lambdas put into fn capture
  // locals of the test body by reference, so they must be dropped before another test can reach
  // them.
  void TearDown() override {
    slopeDivision.fn = nullptr;
    slopeStrokes.fn = nullptr;
    delete first;
    delete second;
  }
  // Calls calculate on the fixture's band and returns its code. The default short length of 2 is
  // why short strokes end at y = 2 in the expected values, or at y = 3 when they start from the
  // edge on y = 5.
  int run(double step, int mode, OwnedSlope& longs, OwnedSlope& shorts, OwnedSlope& regions, int& division,
          double lengthShort = 2.0, AcArray<int> flags = AcArray<int>()) {
    return RvMtSlope::calculate(first, second, step, longs.raw, shorts.raw, regions.raw, division, flags, mode, 0.0, 0,
                                lengthShort, 0, 0, 1.0, 0);
  }
  AcDbPolyline* first = nullptr;
  AcDbPolyline* second = nullptr;
};

TEST_F(RvMtSlopeTest, RegionOutlineRunsAlongTheFirstEdgeAndBackAlongTheSecond) {
  OwnedSlope regions(false);
  AcArray<int> flags;
  // Starts at 7, a value that no successful call here yields, so the 0 below proves that the
  // routine wrote it.
  int division = 7;
  ASSERT_EQ(RvMtSlope::buildRegions(first, second, flags, division, regions.raw), 1);
  EXPECT_EQ(division, 0);
  ASSERT_EQ(regions.raw.length(), 1);
  const auto* outline = static_cast<const AcDbPolyline*>(regions.raw[0]);
  const AcGePoint2d expected[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
  ASSERT_EQ(outline->numVerts(), 5u);
  for (unsigned i = 0; i < 5; ++i) {
    AcGePoint2d p;
    outline->getPointAt(i, p);
    EXPECT_TRUE(p.isEqualTo(expected[i])) << i;
  }
  // The outline closes by repeating its first vertex as the fifth one, not by the closed flag.
  EXPECT_FALSE(outline->isClosed());

  // A second edge drawn the other way round: the division answers -1, still a success.
  AcDbPolyline* reversed = edge({{10, 5}, {0, 5}});
  OwnedSlope again(false);
  ASSERT_EQ(RvMtSlope::buildRegions(first, reversed, flags, division, again.raw), 1);
  // The return value stays 1 for both directions; only this output tells them apart, 0 for the
  // same direction and 1 for the opposite one.
  EXPECT_EQ(division, 1);
  EXPECT_EQ(again.raw.length(), 1);
  delete reversed;
}

TEST_F(RvMtSlopeTest, ShortEdgesTouchNothing) {
  AcDbPolyline* one = edge({{0, 0}});
  OwnedSlope longs(true), shorts(true), regions(false);
  int marker = 0;
  // The address only serves as an entry whose survival shows that the arrays were neither cleared
  // nor extended.
  regions.raw.append(&marker);
  longs.raw.append(&marker);
  AcArray<int> flags;
  int division = 7;
  EXPECT_EQ(RvMtSlope::buildRegions(one, second, flags, division, regions.raw), 0);
  EXPECT_EQ(RvMtSlope::buildRegions(first, one, flags, division, regions.raw), 0);
  // calculate tells which edge is too short, 1 for the first and 2 for the second, while
  // buildRegions answers 0 for either.
  EXPECT_EQ(
      RvMtSlope::calculate(one, second, 2, longs.raw, shorts.raw, regions.raw, division, flags, 2, 0, 0, 0, 0, 0, 1, 0),
      1);
  EXPECT_EQ(
      RvMtSlope::calculate(first, one, 2, longs.raw, shorts.raw, regions.raw, division, flags, 2, 0, 0, 0, 0, 0, 1, 0),
      2);
  EXPECT_EQ(division, 7);
  EXPECT_EQ(regions.raw.length(), 1);
  EXPECT_EQ(longs.raw.length(), 1);
  // Both arrays must be emptied before the destructors run, or they would delete the address of a
  // local int as a polyline and as a line.
  regions.raw.setLogicalLength(0);
  longs.raw.setLogicalLength(0);
  delete one;
}

TEST_F(RvMtSlopeTest, LongAndShortStrokesCrossTheBandAtTheSpacing) {
  OwnedSlope longs(true), shorts(true), regions(false);
  int division = 7;
  ASSERT_EQ(run(2.0, 2, longs, shorts, regions, division), 0);
  EXPECT_EQ(division, 0);
  EXPECT_EQ(regions.raw.length(), 1);
  // The two end links, then every other stroke across the full width, starting on the first edge.
  expectSegments(longs, {{0, 0, 0, 5}, {10, 0, 10, 5}, {0, 0, 0, 5}, {4, 0, 4, 5}, {8, 0, 8, 5}});
  // Spacing 2 on a length of 10 gives strokes at x = 0, 2, 4, 6, 8 and 10. Those at 0, 4 and 8 are
  // long, and those at 2, 6 and 10 are short and stop at y = 2.
  expectSegments(shorts, {{2, 0, 2, 2}, {6, 0, 6, 2}, {10, 0, 10, 2}});
}

TEST_F(RvMtSlopeTest, ModesRouteTheStrokes) {
  {  // mode 1: everything in the long lines, short strokes as long as the long ones
    OwnedSlope longs(true), shorts(true), regions(false);
    int division = 0;
    ASSERT_EQ(run(2.0, 1, longs, shorts, regions, division), 0);
    // Order matters: two links, the three long strokes, then the three that mode 2 puts into the
    // short lines, now 5 long instead of 2.
    expectSegments(longs, {{0, 0, 0, 5},
                           {10, 0, 10, 5},
                           {0, 0, 0, 5},
                           {4, 0, 4, 5},
                           {8, 0, 8, 5},
                           {2, 0, 2, 5},
                           {6, 0, 6, 5},
                           {10, 0, 10, 5}});
    EXPECT_EQ(shorts.raw.length(), 0);
  }
  for (int mode : {0, 4}) {  // outlines and links only
    OwnedSlope longs(true), shorts(true), regions(false);
    int division = 0, calls = 0;
    slopeStrokes.fn = [&](auto... args) {
      ++calls;
      return slopeStrokes.real(args...);
    };
    ASSERT_EQ(run(2.0, mode, longs, shorts, regions, division), 0);
    // The stroke routine is still called once in these modes, although none of its strokes are
    // delivered.
    EXPECT_EQ(calls, 1);
    expectSegments(longs, {{0, 0, 0, 5}, {10, 0, 10, 5}});
    EXPECT_EQ(shorts.raw.length(), 0);
    EXPECT_EQ(regions.raw.length(), 1);
    // The lambda refers to calls, which ends with this pass of the loop.
    slopeStrokes.fn = nullptr;
  }
  {  // mode -2: strokes start on the second edge
    OwnedSlope longs(true), shorts(true), regions(false);
    int division = 0;
    ASSERT_EQ(run(5.0, -2, longs, shorts, regions, division), 0);
    // The links still run from the first edge to the second. Spacing 5 gives strokes at x = 0, 5
    // and 10; the outer two are long and run from y = 5 down to 0, and the middle one is short and
    // stops at 5 - 2 = 3.
    expectSegments(longs, {{0, 0, 0, 5}, {10, 0, 10, 5}, {0, 5, 0, 0}, {10, 5, 10, 0}});
    expectSegments(shorts, {{5, 5, 5, 3}});
  }
}

TEST_F(RvMtSlopeTest, ZeroSpacingIsTwo) {
  OwnedSlope a(true), b(true), ra(false), c(true), d(true), rc(false);
  int division = 0;
  double seen = -1;
  slopeStrokes.fn = [&](double* points, int* per, int* xAt, int* yAt, int* count, int* cap, double* spacing,
                        auto... rest) {
    // The spacing arrives by pointer, so it is read before the real routine gets the same pointer.
    seen = *spacing;
    return slopeStrokes.real(points, per, xAt, yAt, count, cap, spacing, rest...);
  };
  ASSERT_EQ(run(0.0, 2, a, b, ra, division), 0);
  EXPECT_EQ(seen, 2.0);
  ASSERT_EQ(run(2.0, 2, c, d, rc, division), 0);
  // Exact comparison is right here, because equal spacings must lead to the same arithmetic.
  EXPECT_EQ(a.segments(), c.segments());
  EXPECT_EQ(b.segments(), d.segments());
}

TEST_F(RvMtSlopeTest, RefusedSpacingAndFlags) {
  OwnedSlope longs(true), shorts(true), regions(false);
  int division = 7;
  EXPECT_EQ(run(-1.0, 2, longs, shorts, regions, division), -12);
  EXPECT_EQ(run(1e-12, 2, longs, shorts, regions, division), -12);  // more strokes than can be held
  // NaN compares false with everything, so a test such as step < 0 alone would let it through.
  EXPECT_EQ(run(std::nan(""), 2, longs, shorts, regions, division), -12);
  AcArray<int> flags;
  for (int i = 0; i < 100000; ++i) flags.append(0);
  EXPECT_EQ(run(2.0, 2, longs, shorts, regions, division, 2.0, flags), -12);
  EXPECT_EQ(RvMtSlope::buildRegions(first, second, flags, division, regions.raw), 0);
  // A refusal comes before the outputs are touched, so division still holds its starting value.
  EXPECT_EQ(division, 7);
  EXPECT_EQ(longs.raw.length(), 0);
}

TEST_F(RvMtSlopeTest, FlagsReachTheDivisionAsLowBytes) {
  std::vector<int> seen;
  slopeDivision.fn = [&](auto... args) {
    const char* flags = std::get<26>(std::tuple<decltype(args)...>(args...));
    // The cast to signed char makes -9 read back as -9 whether plain char is signed or not.
    for (int i = 0; i < 3; ++i) seen.push_back(static_cast<signed char>(flags[i]));
    return slopeDivision.real(args...);
  };
  OwnedSlope regions(false);
  AcArray<int> flags = AcArray<int>({-9, 300, 5});
  int division = 0;
  ASSERT_EQ(RvMtSlope::buildRegions(first, second, flags, division, regions.raw), 1);
  // 300 is 256 + 44, so its low byte is 44; -9 and 5 fit into a byte and come through unchanged.
  EXPECT_EQ(seen, (std::vector<int>{-9, 44, 5}));
}

TEST_F(RvMtSlopeTest, AFailedRegionIsReportedEvenWhenALaterOneSucceeds) {
  // The division is made to answer two copies of the band's region; the strokes of the first fail.
  slopeDivision.fn = [&](auto... args) {
    auto all = std::tuple<decltype(args)...>(args...);
    const int result = slopeDivision.real(args...);
    int* aux1 = std::get<4>(all);
    int* aux1Count = std::get<5>(all);
    int* bounds = std::get<20>(all);
    int* regionCount = std::get<21>(all);
    // The real routine has already filled the first pair of bounds, so this must follow the call;
    // the copied pair describes the second region.
    bounds[2] = bounds[0];
    bounds[3] = bounds[1];
    aux1[1] = aux1[0];
    *aux1Count = 2;
    *regionCount = 2;
    return result;
  };
  slopeStrokes.fn = [&](auto... args) {
    auto all = std::tuple<decltype(args)...>(args...);
    if (*std::get<18>(all) == 1) return -3;
    return slopeStrokes.real(args...);
  };
  OwnedSlope longs(true), shorts(true), regions(false);
  int division = 0;
  // The code of the failed first region is kept although the second one succeeds after it.
  EXPECT_EQ(run(2.0, 2, longs, shorts, regions, division), -3);
  EXPECT_EQ(regions.raw.length(), 2);
  // The second region's strokes are still delivered after the links.
  EXPECT_EQ(longs.raw.length(), 2 + 3);
  EXPECT_EQ(shorts.raw.length(), 3);
}

TEST_F(RvMtSlopeTest, FailedDivisionLeavesClearedOutputs) {
  slopeDivision.fn = [](auto...) { return -3; };
  OwnedSlope longs(true), shorts(true), regions(false);
  int division = 7;
  // A division failure is answered with -10 whatever the -3 was, whereas a stroke failure passes
  // its own code on.
  EXPECT_EQ(run(2.0, 2, longs, shorts, regions, division), -10);
  // Unlike a refused spacing, which leaves 7, a failed division finds this output already reset to
  // 0.
  EXPECT_EQ(division, 0);
  EXPECT_EQ(longs.raw.length() + shorts.raw.length() + regions.raw.length(), 0);
  AcArray<int> flags;
  EXPECT_EQ(RvMtSlope::buildRegions(first, second, flags, division, regions.raw), 0);
}

}  // namespace
