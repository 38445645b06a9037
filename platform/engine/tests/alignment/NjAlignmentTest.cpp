// Alignment assembly routines checked against cases worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "RvNumericsEngine.h"

namespace engine_nj_alignment_test {

// Calls the exported alignment routines with small geometries whose lengths, points and angles can
// be worked out by hand. Arguments go in by pointer, and several routines write results back into
// the arrays and counts they were given, so a later call in the same test sees what an earlier one
// left unless the test resets it. Results are checked on two levels: the integer return code, then
// the contents of the output arrays. Point numbers and the x and y positions passed to the
// routines count from one.
constexpr double kPi = std::numbers::pi;

TEST(NjAlignment, LengthAddsTangentsAndArcsToTheStartStation) {
  // Six numbers per record, read differently by kind. The kind 0 tangent ends at slots 2 and 3, so
  // the 99s must not count: (0,0) to (3,4) gives 5. The unknown kind 9 ends at slots 4 and 5 and
  // skips the middle point (7,7): (0,0) to (6,8) gives 10. Kinds 2 and 3 share the same numbers
  // and differ only in direction.
  std::vector<double> records{0, 0, 3, 4, 99, 99,  // tangent 5
                              1, 0, 0, 1, -1, 0,   // three-point arc: half circle
                              1, 0, 0, 0, 0,  1,   // counter-clockwise quarter about the origin
                              1, 0, 0, 0, 0,  1,   // clockwise: three quarters
                              0, 0, 7, 7, 6,  8};  // unknown kind: chord 10
  std::vector<int> kinds{0, 1, 2, 3, 9};
  int count = 5;
  double start = 100.0;
  EXPECT_NEAR(RV_SS_PRFC(records.data(), kinds.data(), &count, &start),
              100.0 + 5.0 + kPi + kPi / 2.0 + 3.0 * kPi / 2.0 + 10.0, 1e-12);
  // With no records the result is the start station itself.
  int none = 0;
  EXPECT_DOUBLE_EQ(RV_SS_PRFC(records.data(), kinds.data(), &none, &start), 100.0);
}

TEST(NjAlignment, TangentArcBetweenPerpendicularTangents) {
  double p[] = {0, 0, 10, 0, 10, 10};
  double radius = 2.0, reduce = 0.0, share1 = 0.0, share2 = 0.0, q[4] = {}, bulge = 0, t = 0, len = 0, g = 0;
  ASSERT_EQ(RV_NJ_BI(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &radius, &reduce, &share1, &share2, &q[0], &q[1], &q[2],
                     &q[3], &bulge, &t, &len, &g),
            0);
  // The tangents turn by 90 degrees, so the tangent length is 2 * tan(45°) = 2: the arc leaves at
  // (8,0) and ends at (10,2).
  EXPECT_NEAR(q[0], 8.0, 1e-12);
  EXPECT_NEAR(q[1], 0.0, 1e-12);
  EXPECT_NEAR(q[2], 10.0, 1e-12);
  EXPECT_NEAR(q[3], 2.0, 1e-12);
  // The bulge is the tangent of a quarter of the turn, here 90° / 4 = pi / 8.
  EXPECT_NEAR(bulge, std::tan(kPi / 8.0), 1e-12);
  EXPECT_NEAR(t, 2.0, 1e-12);
  EXPECT_NEAR(len, kPi, 1e-12);

  radius = 20.0;  // tangent length 20 does not fit on tangents of 10
  EXPECT_EQ(RV_NJ_BI(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &radius, &reduce, &share1, &share2, &q[0], &q[1], &q[2],
                     &q[3], &bulge, &t, &len, &g),
            1);
  // With reduction on, the same radius of 20 yields an arc and code 2. Its length of 5 pi belongs
  // to radius 10, the largest whose tangent length fits on tangents of 10.
  reduce = 1.0;
  EXPECT_EQ(RV_NJ_BI(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &radius, &reduce, &share1, &share2, &q[0], &q[1], &q[2],
                     &q[3], &bulge, &t, &len, &g),
            2);
  EXPECT_NEAR(len, 10.0 * kPi / 2.0, 1e-12);

  // Collinear points have no corner to round, so the code is 1 even though reduce is still 1.
  double straight[] = {0, 0, 10, 0, 20, 0};
  EXPECT_EQ(RV_NJ_BI(&straight[0], &straight[1], &straight[2], &straight[3], &straight[4], &straight[5], &radius,
                     &reduce, &share1, &share2, &q[0], &q[1], &q[2], &q[3], &bulge, &t, &len, &g),
            1);
}

TEST(NjAlignment, SortChainsFromTheBasePointMergesAndMarksGaps) {
  std::vector<double> records{5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2.001, 0, 0, 0, 10, 0, 0, 0};
  std::vector<int> tags{5, 1, 2, 9, 10};
  std::vector<int> codes(10);
  int count = 5, codeCount = 0, cap = 10;
  double bx = 0, by = 0, merge = 0.01, gap = 4.0;
  ASSERT_EQ(RV_NJ_SORT(records.data(), tags.data(), &count, &bx, &by, &merge, &gap, codes.data(), &codeCount, &cap), 0);
  ASSERT_EQ(count, 4);
  const int expectedTags[] = {1, 2, 5, 10};
  // Columns are x, y, distance from the previous point and running distance. The running distance
  // starts at the first sorted point, not at the base point: 0, 1, 1 + 3 = 4, 4 + 5 = 9. The point
  // at 2.001 lies within 0.01 of the one at 2 and is merged into it, so tag 9 disappears.
  const double expected[][4] = {{1, 0, 0, 0}, {2, 0, 1, 1}, {5, 0, 3, 4}, {10, 0, 5, 9}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tags[i], expectedTags[i]);
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(records[4 * i + j], expected[i][j]);
  }
  ASSERT_EQ(codeCount, 1);
  // Only the leg of 5 from x = 5 to x = 10 exceeds the gap of 4; it is reported by the tag of the
  // point at its far end.
  EXPECT_EQ(codes[0], 10);

  double angle = 0.5;
  std::vector<double> bent{0, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 3, 2, 0, 0};
  std::vector<int> bentTags{1, 2, 3, 4};
  int bentCount = 4;
  ASSERT_EQ(RV_NJ_ANCR(bent.data(), bentTags.data(), &bentCount, &angle, codes.data(), &codeCount, &cap), 0);
  ASSERT_EQ(codeCount, 1);  // 45 degrees at the second point, straight at the third
  EXPECT_EQ(codes[0], 2);
}

TEST(NjAlignment, ChainOfTangentsAndFragments) {
  std::vector<double> points{0, 0, 10, 0, 20, 0, 30, 5};
  int size = 2, xAt = 1, yAt = 2;
  // The first tangent is given as 2 to 1, against the direction of the chain, and must come out as
  // 1 to 2.
  std::vector<int> tangents{2, 1, 3, 4};
  int tangentCount = 2;
  std::vector<int> second{2, 3};
  std::vector<double> fragments{10, 0, 15, 1, 20, 0};
  int secondCount = 1, thirdCount = 0, count = 0, cap = 10;
  std::vector<int> third(2), triples(30);
  std::vector<double> none(6), records(60);
  double value = 0.0;
  ASSERT_EQ(RV_NJ_LTS(points.data(), &size, &xAt, &yAt, tangents.data(), &tangentCount, second.data(), fragments.data(),
                      &secondCount, third.data(), none.data(), &thirdCount, triples.data(), records.data(), &count,
                      &cap, &value),
            0);
  ASSERT_EQ(count, 3);
  // Each triple is kind, from point, to point: kind 1 for a tangent, 2 for a fragment of the
  // second list.
  const int expectedTriples[] = {1, 1, 2, 2, 2, 3, 1, 3, 4};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(triples[i], expectedTriples[i]);
  // Each record is start, middle, end. A tangent gets its midpoint, as (25, 2.5) between (20,0)
  // and (30,5), while the fragment keeps its own middle (15,1).
  const double expectedRecords[] = {0, 0, 5, 0, 10, 0, 10, 0, 15, 1, 20, 0, 20, 0, 25, 2.5, 30, 5};
  for (int i = 0; i < 18; ++i) EXPECT_DOUBLE_EQ(records[i], expectedRecords[i]);

  // Point 1 belongs to three tangents, so no single chain exists. The zero thirdCount also stands
  // in for the second count here, leaving the tangents alone to decide the result.
  std::vector<int> branching{1, 2, 1, 3, 1, 4};
  int three = 3;
  EXPECT_EQ(RV_NJ_LTS(points.data(), &size, &xAt, &yAt, branching.data(), &three, second.data(), fragments.data(),
                      &thirdCount, third.data(), none.data(), &thirdCount, triples.data(), records.data(), &count, &cap,
                      &value),
            2);
}

TEST(NjAlignment, FragmentsSnapBackToTheirPoints) {
  std::vector<double> points{0, 0, 10, 0, 20, 0};
  int size = 2, xAt = 1, yAt = 2, count = 1;
  std::vector<int> triples{2, 1, 3};
  // The start is about 0.14 from point 1 and the end 0.1 from point 3, both within the tolerance
  // of 0.5.
  std::vector<double> records{0.1, 0.1, 5, 1, 19.9, 0};
  double tolerance = 0.5;
  ASSERT_EQ(RV_NJ_CL1(points.data(), &size, &xAt, &yAt, triples.data(), records.data(), &count, &tolerance), 0);
  EXPECT_EQ(triples[1], 1);
  EXPECT_EQ(triples[2], 3);
  EXPECT_DOUBLE_EQ(records[0], 0.0);
  EXPECT_DOUBLE_EQ(records[4], 20.0);
  // The start (3,3) is now about 4.24 from point 1, its nearest, so nothing lies within tolerance.
  records = {3, 3, 5, 1, 19.9, 0};
  EXPECT_EQ(RV_NJ_CL1(points.data(), &size, &xAt, &yAt, triples.data(), records.data(), &count, &tolerance), 1);
}

TEST(NjAlignment, FragmentsFromFitPoints) {
  std::vector<double> fit{0, 0, 1, 1, 2, 0, 3, -1, 4, 0};
  int size = 2, xAt = 1, yAt = 2, n = 5, pairCount = 0, count = 0, cap = 10;
  std::vector<int> pairs(2), work(40);
  std::vector<double> work3(30), out(60);
  double value = 0;
  ASSERT_EQ(RV_NJ_CLO(fit.data(), &size, &xAt, &yAt, &n, pairs.data(), &pairCount, work.data(), &cap, work3.data(),
                      work.data(), work.data(), &cap, &value, out.data(), &count, &cap),
            0);
  ASSERT_EQ(count, 2);
  // Without pairs the fit points are taken in threes, neighbours sharing an end: 1-2-3, then
  // 3-4-5.
  const double expected[] = {0, 0, 1, 1, 2, 0, 2, 0, 3, -1, 4, 0};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(out[i], expected[i]);
  pairs = {1, 5};
  pairCount = 1;
  ASSERT_EQ(RV_NJ_CLO(fit.data(), &size, &xAt, &yAt, &n, pairs.data(), &pairCount, work.data(), &cap, work3.data(),
                      work.data(), work.data(), &cap, &value, out.data(), &count, &cap),
            0);
  ASSERT_EQ(count, 1);
  EXPECT_DOUBLE_EQ(out[2], 2.0);  // point 3 is the middle of 1..5
}

TEST(NjAlignment, PolylineOrderFromAnOrigin) {
  // Records are x, y and a slot that receives the running distance. The second and third coincide
  // at (1,0), so one is dropped and code 10 survives.
  std::vector<double> table{3, 0, 0, 1, 0, 0, 1, 0, 0, 6, 4, 0};
  std::vector<int> codes{30, 10, 11, 64};
  int count = 4;
  double ox = 0, oy = 0, tolerance = 1e-9;
  ASSERT_EQ(RV_NJ_SRTL(table.data(), codes.data(), &count, &ox, &oy, &tolerance), 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(codes[0], 10);
  EXPECT_EQ(codes[1], 30);
  EXPECT_EQ(codes[2], 64);
  EXPECT_DOUBLE_EQ(table[5], 2.0);
  // Running distance 2 from (1,0) to (3,0), plus 5 for the step of 3 and 4 to (6,4).
  EXPECT_DOUBLE_EQ(table[8], 7.0);
}

TEST(NjAlignment, RoutinesWithoutAMeaningFail) {
  double d = 0;
  int n = 0;
  EXPECT_EQ(RV_NJ_LC(&d, &n), -1);
  EXPECT_EQ(RV_NJ_OSJ(&d, &n), -1);
  EXPECT_EQ(RV_NJ_MC(&d, &n), -1);
  EXPECT_EQ(RV_NJ_MC1(&d, &n), -1);
  EXPECT_EQ(RV_NJ_PRF2(&d, &n), -1);
}

}  // namespace engine_nj_alignment_test
