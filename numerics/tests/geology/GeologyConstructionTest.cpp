// Construction and queries of geological sections against the recording engine: checks, capacities,
// buffer layouts, result rules; and one section computed through the whole stack by the real engine.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "GeologyFixture.h"

namespace {

using namespace geologytest;

// Fewer than two infos give -1, fewer than two numbers give -2, and the infos are judged first:
// {1, 1} is short in both and returns -1. The positions are empty throughout, yet {2, 1} still
// returns -2, so the numbers are judged before them.
TEST_F(GeologyTest, SiteDescriptionChecksComeFirst) {
  // Each output checked at the end is seeded with one entry, so a cleared or refilled array would
  // show in its length.
  AcArray<DescriptiveAdjectives> adj{DescriptiveAdjectives{9, 9, 9, 9, 9}};
  AcArray<AcGePoint3d> pts;
  AcArray<ContentsList> cols;
  AcArray<int> firsts{5}, seconds;
  struct Case {
    int infos, numbers, code;
  } cases[] = {{1, 2, -1}, {0, 5, -1}, {2, 1, -2}, {1, 1, -1}};
  for (const Case& c : cases) {
    AcArray<BoreholeElementInfo> infos;
    for (int i = 0; i < c.infos; ++i) infos.append(BoreholeElementInfo{1, 0, 1, 1.0});
    AcArray<int> numbers;
    for (int i = 0; i < c.numbers; ++i) numbers.append(i + 1);
    EXPECT_EQ(RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(infos, numbers, AcArray<AcGePoint3d>(), adj, pts,
                                                                    cols, firsts, seconds),
              c.code);
  }
  EXPECT_TRUE(recording::calls().empty());
  EXPECT_EQ(adj.length(), 1);
  EXPECT_EQ(firsts.length(), 1);
}

// The capacity multiplies infos by boreholes: 2 x 10 x 3 + 1000 = 1060, and the three output
// groups share it. The hook checks the flattened inputs, then answers with small fixed outputs
// that the wrapper must turn back into records.
TEST_F(GeologyTest, SiteDescriptionCapacityIsAProductAndOutputsComeBack) {
  AcArray<BoreholeElementInfo> infos;
  for (int i = 0; i < 10; ++i) infos.append(BoreholeElementInfo{i % 3 + 1, 7, i + 1, 0.5 * i});
  AcArray<int> numbers{1, 2, 3};
  AcArray<AcGePoint3d> positions{AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9)};
  recording::hook_IG_H1.fn = [](int* ints, double* thick, int* infoCount, int* nums, double* pos, int* numCount,
                                int* adj, double* pts, int* adjCount, int* cap1, int* cols, int* colCount, int* cap2,
                                int* pairs, int* pairCount, int* cap3) {
    EXPECT_EQ(*infoCount, 10);
    EXPECT_EQ(*numCount, 3);
    EXPECT_EQ(*cap1, 2 * 10 * 3 + 1000);
    EXPECT_EQ(*cap2, 1060);
    EXPECT_EQ(*cap3, 1060);
    // Three ints per info, the thickness apart in its own array. Info 4 was built from i = 4:
    // borehole 4 % 3 + 1 = 2, extra number 7, element 5, thickness 0.5 x 4 = 2.0.
    EXPECT_EQ(ints[3 * 4], 2);      // borehole of info 4
    EXPECT_EQ(ints[3 * 4 + 1], 7);  // extra number
    EXPECT_EQ(ints[3 * 4 + 2], 5);  // element
    EXPECT_DOUBLE_EQ(thick[4], 2.0);
    EXPECT_EQ(nums[2], 3);
    EXPECT_DOUBLE_EQ(pos[5], 6.0);
    EXPECT_EQ(adj[0], 0);  // outputs start zero-filled
    // The info buffer is as long as the capacity, not the input: the last int of record 1059
    // exists and is zero, though only ten records were filled.
    EXPECT_EQ(ints[3 * 1059 + 2], 0);
    // Two records of five ints each. The third int of the second record, 1002, comes back as
    // contactElements and is read as top 1, bottom 2.
    const int a[] = {1, 0, 1, 0, 0, 1, 1, 1002, 0, 0};
    std::copy(a, a + 10, adj);
    const double p[] = {1, 2, 3, 1, 2, 1};
    std::copy(p, p + 6, pts);
    *adjCount = 2;
    const int c[] = {1, 1, 2};
    std::copy(c, c + 3, cols);
    *colCount = 1;
    // The pairs lie interleaved and the count is in pairs, not ints: 1, 2, 3, 4 with count 2
    // becomes firsts {1, 3} and seconds {2, 4}.
    pairs[0] = 1;
    pairs[1] = 2;
    pairs[2] = 3;
    pairs[3] = 4;
    *pairCount = 2;
    return 0;
  };
  AcArray<DescriptiveAdjectives> adj;
  AcArray<AcGePoint3d> pts;
  AcArray<ContentsList> cols;
  AcArray<int> firsts, seconds;
  ASSERT_EQ(
      RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(infos, numbers, positions, adj, pts, cols, firsts, seconds),
      0);
  ASSERT_EQ(adj.length(), 2);
  EXPECT_EQ(adj[1].contactElements, 1002);
  EXPECT_EQ(rvgeTopElement(adj[1].contactElements), 1);
  EXPECT_EQ(rvgeBottomElement(adj[1].contactElements), 2);
  ASSERT_EQ(pts.length(), 2);
  EXPECT_EQ(pts[1], AcGePoint3d(1, 2, 1));
  ASSERT_EQ(cols.length(), 1);
  EXPECT_EQ(cols[0].last, 2);
  EXPECT_EQ(firsts, (AcArray<int>{1, 3}));
  EXPECT_EQ(seconds, (AcArray<int>{2, 4}));

  // A generic lambda takes the long parameter list without spelling it out. It returns 7 and
  // writes nothing, so the outputs must still hold the results of the successful call before.
  recording::hook_IG_H1.fn = [](auto...) { return 7; };
  EXPECT_EQ(
      RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(infos, numbers, positions, adj, pts, cols, firsts, seconds),
      7);
  EXPECT_EQ(adj.length(), 2);
  EXPECT_EQ(firsts, (AcArray<int>{1, 3}));
}

// The code is top x 1000 + bottom: 12003 splits into 12 and 3. A zero on either side is valid, as
// 5000 gives bottom 0 and 7 gives top 0.
TEST(ContactElements, ReadAsTopAndBottom) {
  struct Case {
    int code, top, bottom;
  } cases[] = {{12003, 12, 3}, {5000, 5, 0}, {7, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(rvgeTopElement(c.code), c.top);
    EXPECT_EQ(rvgeBottomElement(c.code), c.bottom);
  }
}

// A small site for the section tests: the first column covers site records 1 to 2, the second only
// record 3. The outputs are seeded with a default record or with nines, so that an untouched array
// can be told from a rebuilt one.
struct SectionDescription : GeologyTest {
  AcArray<DescriptiveAdjectives> site{DescriptiveAdjectives{1, 0, 1, 0, 0}, DescriptiveAdjectives{1, 1, 1000, 0, 0},
                                      DescriptiveAdjectives{2, 0, 1, 0, 0}};
  AcArray<AcGePoint3d> sitePoints{AcGePoint3d(0, 0, 10), AcGePoint3d(0, 0, 8), AcGePoint3d(3, 4, 10)};
  AcArray<ContentsList> siteColumns{ContentsList{1, 1, 2}, ContentsList{2, 3, 3}};
  AcArray<int> boreholes{1, -4};
  AcArray<int> correlation{2};
  AcArray<DescriptiveAdjectives> adj{DescriptiveAdjectives{}};
  AcArray<AcGePoint2d> points{AcGePoint2d(9, 9)};
  AcArray<ContentsList> columns{ContentsList{}};
  AcArray<int> starts{9}, ends{9}, tags{9};
  AcArray<AcGePoint2d> columnPoints{AcGePoint2d(9, 9)};

  // Installs a hook that checks the inputs, fills every output and only then returns the given
  // result. The data written is the same for success and failure, so any difference the tests see
  // comes from how the wrapper judges the result.
  int call(int result) {
    recording::hook_IG_G3GG.fn = [result](int* siteAdj, double* sitePts, int* siteCols, int* siteColCount, int* bh,
                                          int* bhCount, int* adjOut, double* ptsOut, int* adjCount, int* ptCount,
                                          int* cap1, int* colsOut, int* colCount, int* cap2, int* edges, int*,
                                          int* edgeCount, int* cap3, int* mode, double* colPts, int* tagOut, int*, int*,
                                          int* corr, int* corrCount) {
      // Three site adjectives and two boreholes: 2 x (3 + 2) + 1000 = 1010.
      EXPECT_EQ(*cap1, 2 * (3 + 2) + 1000);
      EXPECT_EQ(*cap2, *cap1);
      EXPECT_EQ(*cap3, *cap1);
      // Flat offsets into records: the third of five ints in the second adjective, then the y of
      // the third point, with three doubles per site point.
      EXPECT_EQ(siteAdj[5 + 2], 1000);
      EXPECT_DOUBLE_EQ(sitePts[3 * 2 + 1], 4.0);
      EXPECT_EQ(*siteColCount, 2);
      EXPECT_EQ(siteCols[3 + 1], 3);
      EXPECT_EQ(*bhCount, 2);
      EXPECT_EQ(bh[1], -4);  // the sign goes through
      EXPECT_EQ(*mode, 3);
      EXPECT_EQ(*corrCount, 1);
      EXPECT_EQ(corr[0], 2);
      const int a[] = {1, 0, 1, 1, 0, 1, 1, 1000, 1, 0};
      std::copy(a, a + 10, adjOut);
      *adjCount = 2;
      // Two doubles per section point, and three points for two adjectives: the two counts are
      // separate. The tags follow the point count, so the 42 at index 2 must survive.
      const double p[] = {0, 10, 0, 8, 5, 9};
      std::copy(p, p + 6, ptsOut);
      *ptCount = 3;
      tagOut[2] = 42;
      colsOut[0] = 1;
      colsOut[1] = 1;
      colsOut[2] = 2;
      *colCount = 1;
      colPts[0] = 0;
      colPts[1] = 10;
      // Start and end alternate, so the two edges are (-1, 2) and (1, 3). The negative start has
      // to come back with its sign.
      edges[0] = -1;
      edges[1] = 2;
      edges[2] = 1;
      edges[3] = 3;
      *edgeCount = 2;
      return result;
    };
    return RvGeGeology::math_CreateSectionDescriptiveAdjectives(site, sitePoints, siteColumns, boreholes, adj, points,
                                                                columns, starts, ends, columnPoints, tags, correlation,
                                                                3);
  }
};

// The outputs are replaced, not extended: adj starts with one seeded record and ends with two, not
// three. The single column point goes with the single column.
TEST_F(SectionDescription, MinusOneCountsAsSuccess) {
  for (int result : {0, -1}) {
    ASSERT_EQ(call(result), result);
    EXPECT_EQ(adj.length(), 2);
    EXPECT_EQ(points.length(), 3);
    EXPECT_EQ(tags.length(), 3);
    EXPECT_EQ(tags[2], 42);
    EXPECT_EQ(columns.length(), 1);
    EXPECT_EQ(columnPoints.length(), 1);
    EXPECT_EQ(starts, (AcArray<int>{-1, 1}));
    EXPECT_EQ(ends, (AcArray<int>{2, 3}));
  }
}

// The hook has filled its buffers by the time it returns -2 or 1, so seeds that survive show that
// the buffers are copied out only after the result has been accepted.
TEST_F(SectionDescription, OtherResultsLeaveEverything) {
  for (int result : {-2, 1}) {
    ASSERT_EQ(call(result), result);
    EXPECT_EQ(adj.length(), 1);
    EXPECT_EQ(points[0], AcGePoint2d(9, 9));
    EXPECT_EQ(starts, AcArray<int>{9});
    EXPECT_EQ(tags, AcArray<int>{9});
  }
}

// One site adjective is below the minimum. The routine itself can also return -2, as in the test
// above, so the empty call log is what shows that this code comes from the check.
TEST_F(SectionDescription, TooFewSiteAdjectives) {
  site.setLogicalLength(1);
  EXPECT_EQ(call(0), -2);
  EXPECT_TRUE(recording::calls().empty());
}

// A triangle with edges 1-2, 2-3 and 3-1. list, table, third and fourth are pure outputs seeded
// with sevens, while first, second and pairTags go in with one pair and come back with whatever
// the routine leaves there.
struct Polygon : GeologyTest {
  AcArray<DescriptiveAdjectives> adj{DescriptiveAdjectives{}, DescriptiveAdjectives{}};
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 2}};
  AcArray<int> starts{1, 2, 3}, ends{2, 3, 1}, recalc{5};
  AcArray<int> list{7}, third{7}, fourth{7};
  AcArray<ContentsList> table{ContentsList{7, 7, 7}};
  AcArray<AcGePoint2d> first{AcGePoint2d(1, 2)}, second{AcGePoint2d(3, 4)};
  AcArray<int> pairTags{6};

  int call(int result) {
    // Read before the call, because a successful call lengthens first. With one pair N is 2 x (1 +
    // 1 + 3 + 2) + 1000 = 1014; on the second round of a loop that succeeded there are two pairs
    // and N is 1016.
    const int pairCount = first.length();
    recording::hook_IG_L35Q.fn = [result, pairCount](int* a, double* p, int* c, int* cc, int* e, int* ec, int* cap1,
                                                     int* r, int* rc, int* cap2, int* l, int* lc, int* cap3, int* t,
                                                     int* tc, int* cap4, int* th, int* thc, int* cap5, int* fo,
                                                     int* foc, int* cap6, int* pc, double* pairs, int* pt) {
      // The points do not count: N = 2 x (pairs + values + edges + adjectives) + 1000.
      const int n = 2 * (pairCount + 1 + 3 + 2) + 1000;
      for (int* cap : {cap1, cap2, cap3, cap4, cap5, cap6}) EXPECT_EQ(*cap, n);
      EXPECT_EQ(*cc, 1);
      EXPECT_EQ(*ec, 3);
      EXPECT_EQ(e[4], 3);
      EXPECT_EQ(e[5], 1);
      EXPECT_EQ(*rc, 1);
      EXPECT_EQ(r[0], 5);
      EXPECT_DOUBLE_EQ(p[5], 1.0);
      EXPECT_EQ(c[2], 2);
      EXPECT_EQ(a[0], 0);
      EXPECT_EQ(*pc, pairCount);
      // A pair takes four doubles, first x, y and then second x, y, so index 3 is the y of the
      // second point of pair 0.
      EXPECT_DOUBLE_EQ(pairs[3], 4.0);
      EXPECT_EQ(pt[0], 6);
      // The zero that ends the ring is part of the list and of its count of 4. The table entry
      // written below covers only 1 to 3 and so leaves the zero out.
      const int ring[] = {1, 2, 3, 0};
      std::copy(ring, ring + 4, l);
      *lc = 4;
      t[0] = 2;
      t[1] = 1;
      t[2] = 3;
      *tc = 1;
      th[0] = 11;
      *thc = 1;
      *foc = 0;
      // The new pair goes behind the existing one, at doubles 4 to 7, and the count is set to the
      // total of 2, not to the number added.
      pairs[4] = 5;
      pairs[5] = 6;
      pairs[6] = 7;
      pairs[7] = 8;
      pt[1] = 9;
      *pc = 2;
      return result;
    };
    return RvGeGeology::math_CreatePolygon(adj, points, columns, starts, ends, recalc, list, table, third, fourth,
                                           first, second, pairTags);
  }
};

// fourth becomes empty because the routine reports a count of zero: the old seven may not remain.
// pairTags keeps the 6 that went in and gains the 9.
TEST_F(Polygon, ZeroAndOneRebuildEverything) {
  for (int result : {0, 1}) {
    ASSERT_EQ(call(result), result);
    EXPECT_EQ(list, (AcArray<int>{1, 2, 3, 0}));
    ASSERT_EQ(table.length(), 1);
    EXPECT_EQ(table[0].key, 2);
    EXPECT_EQ(third, AcArray<int>{11});
    EXPECT_EQ(fourth.length(), 0);
    ASSERT_EQ(first.length(), 2);
    EXPECT_EQ(first[1], AcGePoint2d(5, 6));
    EXPECT_EQ(second[1], AcGePoint2d(7, 8));
    EXPECT_EQ(pairTags, (AcArray<int>{6, 9}));
  }
}

// Results above 1 fail, and so do negative ones: a negative code is never a success.
TEST_F(Polygon, OtherResultsLeaveEverything) {
  // -1 is a failure here, whereas math_CreateSectionDescriptiveAdjectives accepts it. The success
  // rule belongs to each function and cannot be shared between them.
  for (int result : {2, -1, -3}) {
    ASSERT_EQ(call(result), result);
    EXPECT_EQ(list, AcArray<int>{7});
    EXPECT_EQ(table[0].key, 7);
    EXPECT_EQ(first.length(), 1);
    EXPECT_EQ(pairTags, AcArray<int>{6});
  }
}

// The pair buffer must have room even when no pair goes in, because the routine adds to it. The
// hook writes four doubles and one tag where the incoming count was zero.
TEST_F(Polygon, EmptyPairsStartAtZero) {
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  pairTags.setLogicalLength(0);
  recording::hook_IG_L35Q.fn = [](int*, double*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*,
                                  int*, int*, int*, int*, int*, int*, int*, int*, int* pc, double* pairs, int* pt) {
    EXPECT_EQ(*pc, 0);
    pairs[0] = 1;
    pairs[1] = 2;
    pairs[2] = 3;
    pairs[3] = 4;
    pt[0] = 5;
    *pc = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_CreatePolygon(adj, points, columns, starts, ends, recalc, list, table, third, fourth,
                                            first, second, pairTags),
            0);
  ASSERT_EQ(first.length(), 1);
  EXPECT_EQ(second[0], AcGePoint2d(3, 4));
  EXPECT_EQ(pairTags, AcArray<int>{5});
}

// Routines that get no point count would read past their buffers: such input never reaches them.
TEST_F(Polygon, NumbersOutsideTheirArraysAreRefused) {
  // One number is put out of range at a time and restored before the next, so each refusal has a
  // single cause. There are three points: an end of 9, a start of -4 and a column ending at 4 all
  // miss them.
  ends[1] = 9;
  EXPECT_EQ(call(0), RvGeGeology::kOutsideReference);
  ends[1] = 3;
  starts[0] = -4;
  EXPECT_EQ(call(0), RvGeGeology::kOutsideReference);
  starts[0] = 1;
  columns[0].last = 4;
  EXPECT_EQ(call(0), RvGeGeology::kOutsideReference);
  EXPECT_TRUE(recording::calls().empty());
  EXPECT_EQ(list, AcArray<int>{7});

  AcArray<AcGePoint2d> stations;
  // The second column ends at point 5 of three. Both counts are large enough, so only the range
  // check can refuse it.
  AcArray<ContentsList> beyond{ContentsList{1, 1, 2}, ContentsList{2, 3, 5}};
  EXPECT_EQ(RvGeGeology::math_SectionBoreholeStation(points, beyond, stations), RvGeGeology::kOutsideReference);
  // The limit of a table entry is the length of the list, not the number of points: entry 1 to 3
  // fails against a list of two values although there are three points.
  AcArray<ContentsList> pastList{ContentsList{1, 1, 3}};
  AcArray<int> results;
  int element = 0;
  AcGePoint2d at(0.5, 0.2);
  EXPECT_EQ(RvGeGeology::math_getElementByPoint(points, AcArray<int>{1, 2}, pastList, at, results, element),
            RvGeGeology::kOutsideReference);
  EXPECT_TRUE(recording::calls().empty());
}

TEST_F(GeologyTest, BorderRebuildsOnlyOnZero) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0)};
  AcArray<int> starts{1, 2}, ends{2, 1}, top{9}, bottom{9};
  // Here 1 is a failure too, unlike in math_CreatePolygon.
  for (int result : {0, -3, 1}) {
    recording::hook_IG_H6.fn = [result](double*, int* e, int* ec, int*, int* t, int* tc, int* cap1, int* b, int* bc,
                                        int* cap2) {
      EXPECT_EQ(*ec, 2);
      EXPECT_EQ(e[2], 2);
      // Two points and two edges: 2 x (2 + 2) + 1000 = 1008, the same for top and bottom.
      EXPECT_EQ(*cap1, 2 * (2 + 2) + 1000);
      EXPECT_EQ(*cap2, *cap1);
      t[0] = 1;
      t[1] = 0;
      t[2] = 2;
      *tc = 3;
      b[0] = 2;
      *bc = 1;
      return result;
    };
    // Seeded again each round, because the first one, with result 0, leaves {1, 0, 2} behind. The
    // zero inside that list is data and is kept.
    top = AcArray<int>{9};
    ASSERT_EQ(RvGeGeology::math_GetSectionBorder(points, starts, ends, top, bottom), result);
    if (result == 0) {
      EXPECT_EQ(top, (AcArray<int>{1, 0, 2}));
      EXPECT_EQ(bottom, AcArray<int>{2});
    } else {
      EXPECT_EQ(top, AcArray<int>{9});
    }
  }
  // One start against two ends is refused with -2.
  starts.setLogicalLength(1);
  EXPECT_EQ(RvGeGeology::math_GetSectionBorder(points, starts, ends, top, bottom), -2);
}

// The two overloads treat failure alike for single numbers: these are written back whatever the
// result, while the results array is filled only on success and keeps its 9 here.
TEST_F(GeologyTest, ElementByPointWritesTheNumberEvenWhenItFails) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0)};
  AcArray<int> list{1}, results{9};
  AcArray<ContentsList> table{ContentsList{3, 1, 1}};
  AcGePoint2d at(0.25, 0.5);
  recording::hook_IG_IG3.fn = [](double*, int*, int*, int* tc, double* x, double* y, int* out, int* count, int*,
                                 int* element) {
    EXPECT_EQ(*tc, 1);
    EXPECT_DOUBLE_EQ(*x, 0.25);
    EXPECT_DOUBLE_EQ(*y, 0.5);
    // The caller's element is -1, yet the routine sees 0: the starting value is not passed in.
    EXPECT_EQ(*element, 0);
    *element = 3;
    out[0] = 1;
    *count = 1;
    return 2;
  };
  int element = -1;
  EXPECT_EQ(RvGeGeology::math_getElementByPoint(points, list, table, at, results, element), 2);
  EXPECT_EQ(element, 3);
  EXPECT_EQ(results, AcArray<int>{9});

  recording::hook_IG_IG2.fn = [](double*, int*, int*, int*, double*, double*, int* first, int* second) {
    *first = 4;
    *second = 5;
    return 6;
  };
  int first = 0, second = 0;
  EXPECT_EQ(RvGeGeology::math_getElementByPoint(points, list, table, at, first, second), 6);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 5);
  // An empty list gives the second check's code, since the points are still complete.
  list.setLogicalLength(0);
  EXPECT_EQ(RvGeGeology::math_getElementByPoint(points, list, table, at, first, second), -2);
}

// The routine reports no output count, so the length comes from the edges: three edges give three
// values, although the table has two entries and the list four numbers.
TEST_F(GeologyTest, FragmentDescriptionHasOneValuePerEdge) {
  AcArray<int> list{1, 2, 3, 0}, starts{1, 2, 3}, ends{2, 3, 1}, description;
  AcArray<ContentsList> table{ContentsList{1, 1, 3}, ContentsList{2, 1, 3}};
  recording::hook_IG_L37.fn = [](int*, int*, int* tc, int*, int* ec, int* out) {
    EXPECT_EQ(*tc, 2);
    for (int i = 0; i < *ec; ++i) out[i] = 100 + i;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_getFragmentDescription(list, table, starts, ends, description), 0);
  EXPECT_EQ(description, (AcArray<int>{100, 101, 102}));
}

TEST_F(GeologyTest, AnAbortThatComesBackReturnsMinusTenAndWritesNothing) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 1}, ContentsList{2, 2, 2}};
  AcArray<AcGePoint2d> stations{AcGePoint2d(5, 5)};
  // The return type is written out because the body only throws; without it the lambda would be
  // deduced as void and would not fit a hook that returns int.
  recording::hook_IG_H8.fn = [](double*, int*, int*, double* out) -> int {
    // Written before the throw, so the buffer already differs when the call breaks off. The
    // unchanged station below shows that this value never reached the caller's array.
    out[0] = 1;
    throw std::runtime_error("inside");
  };
  EXPECT_EQ(RvGeGeology::math_SectionBoreholeStation(points, columns, stations), -10);
  // Asserted rather than expected, because the next line reads aborts[0].
  ASSERT_EQ(aborts.size(), 1u);
  EXPECT_NE(aborts[0].find(u"RvGeGeology.cpp"), std::u16string::npos);
  EXPECT_EQ(stations.length(), 1);
  EXPECT_EQ(stations[0], AcGePoint2d(5, 5));
}

// Through the whole stack: two boreholes with the same layers give rectangles between them.
TEST_F(GeologyTest, TwoIdenticalBoreholesGiveRectangles) {
  // Each borehole has element 1 with thickness 2 above element 2 with thickness 3. From a top at
  // 100 the levels are 100, 98 and 95 in both, and the boreholes stand 10 apart along y.
  AcArray<BoreholeElementInfo> infos{BoreholeElementInfo{1, 0, 1, 2.0}, BoreholeElementInfo{1, 0, 2, 3.0},
                                     BoreholeElementInfo{2, 0, 1, 2.0}, BoreholeElementInfo{2, 0, 2, 3.0}};
  AcArray<int> numbers{1, 2};
  AcArray<AcGePoint3d> positions{AcGePoint3d(0, 0, 100), AcGePoint3d(0, 10, 100)};
  AcArray<DescriptiveAdjectives> siteAdj;
  AcArray<AcGePoint3d> sitePts;
  AcArray<ContentsList> siteCols;
  AcArray<int> pairFirsts, pairSeconds;
  ASSERT_EQ(RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(infos, numbers, positions, siteAdj, sitePts, siteCols,
                                                                  pairFirsts, pairSeconds),
            0);
  AcArray<DescriptiveAdjectives> adj;
  AcArray<AcGePoint2d> points, columnPoints, first, second;
  AcArray<ContentsList> columns, table;
  AcArray<int> starts, ends, tags, list, third, fourth, recalc;
  // The outputs of one step are the inputs of the next: site records feed the section, and its
  // points and edges feed the polygons. Each step is asserted, since a failure would leave the
  // following one without data.
  ASSERT_EQ(RvGeGeology::math_CreateSectionDescriptiveAdjectives(siteAdj, sitePts, siteCols, AcArray<int>{1, 2}, adj,
                                                                 points, columns, starts, ends, columnPoints, tags,
                                                                 AcArray<int>(), 2),
            0);
  ASSERT_EQ(RvGeGeology::math_CreatePolygon(adj, points, columns, starts, ends, recalc, list, table, third, fourth,
                                            first, second, tags),
            0);
  ASSERT_EQ(table.length(), 2);
  std::map<int, double> areas = elementAreas(points, list, table);
  // Width times thickness: 10 x 2 = 20 for element 1 and 10 x 3 = 30 for element 2.
  EXPECT_NEAR(areas[1], 10.0 * 2.0, 1e-9);
  EXPECT_NEAR(areas[2], 10.0 * 3.0, 1e-9);

  AcArray<int> top, bottom;
  ASSERT_EQ(RvGeGeology::math_GetSectionBorder(points, starts, ends, top, bottom), 0);
  // Each borehole gives three points, one per level, so the top border joins point 1 with point 4,
  // the first of the second borehole.
  EXPECT_EQ(top, (AcArray<int>{1, 4}));
  AcArray<int> elements;
  int element = 0;
  // Section coordinates are distance and height: 5 is halfway between the boreholes, and 96 lies
  // between 98 and 95, inside element 2.
  AcGePoint2d inside(5.0, 96.0);
  ASSERT_EQ(RvGeGeology::math_getElementByPoint(points, list, table, inside, elements, element), 0);
  EXPECT_EQ(element, 2);
}

}  // namespace
