// Argument layouts of the remaining functions against the recording engine: what reaches the routine,
// in which order and with which capacity, and what comes back.
#include <gtest/gtest.h>

#include "GeologyFixture.h"

namespace {

using namespace geologytest;

// GoogleTest builds a new object of this fixture for each test, so a test may let the bridge
// shorten points or rewrite adj without the next test seeing it. Three points stand against two
// entries in the other arrays, which lets a hook tell the point count from the rest.
struct Marshalling : GeologyTest {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1)};
  // Fields are key, first and last, with 1-based inclusive ranges: column 1 owns points 1 to 2,
  // column 2 owns point 3 alone.
  AcArray<ContentsList> columns{ContentsList{1, 1, 2}, ContentsList{2, 3, 3}};
  // Parallel arrays of 1-based point numbers: edge i runs from starts[i] to ends[i], here 1 to 2
  // and 2 to 3.
  AcArray<int> starts{1, 2}, ends{2, 3};
  // The third field is contactElements, so 5 must turn up at index 2 of the flat array a routine
  // receives.
  AcArray<DescriptiveAdjectives> adj{DescriptiveAdjectives{1, 0, 5, 0, 0}, DescriptiveAdjectives{1, 1, 5000, 0, 0}};
};

TEST_F(Marshalling, LayoutModeRebuildsOnlyOnZero) {
  AcArray<int> numbers{5, 6}, list{9};
  AcArray<AcGePoint2d> second{AcGePoint2d(7, 7), AcGePoint2d(8, 8)};
  AcArray<ContentsList> table;
  for (int result : {0, -1, 1}) {
    // The lambda captures result by value, so each pass installs a hook that returns its own value
    // while writing the same output.
    recording::hook_IG_L36.fn = [result](int* n, double*, double* sp, int* sc, int* e, int* ec, int* l, int* lc,
                                         int* cap1, int* t, int* tc, int* cap2, int*, int* cap3, int*, int* cap4, int*,
                                         int* cap5) {
      // The four input arrays hold 2, 3, 2 and 2 entries, so each capacity must be 2 * 9 + 1000 =
      // 1018.
      const int expected = 2 * (2 + 3 + 2 + 2) + 1000;
      // Checks inside a hook have to be EXPECT_*: a fatal ASSERT_* expands to a bare return, which
      // does not compile in a lambda returning int.
      for (int* cap : {cap1, cap2, cap3, cap4, cap5}) EXPECT_EQ(*cap, expected);
      EXPECT_EQ(n[1], 6);
      EXPECT_EQ(*sc, 2);
      EXPECT_DOUBLE_EQ(sp[2], 8.0);
      EXPECT_EQ(*ec, 2);
      EXPECT_EQ(e[3], 3);
      // Point numbers are 1-based, so the closing 0 can only be a separator; the table range below
      // stops before it at 3.
      const int ring[] = {1, 2, 3, 0};
      std::copy(ring, ring + 4, l);
      *lc = 4;
      t[0] = 9;
      t[1] = 1;
      t[2] = 3;
      *tc = 1;
      return result;
    };
    // Without this reset the list stored by the pass for 0 would still be there for -1 and 1, and
    // the check for an untouched {9} would fail.
    list = AcArray<int>{9};
    EXPECT_EQ(RvGeGeology::math_CreatePolygonLayoutMode(numbers, points, second, starts, ends, list, table), result);
    EXPECT_EQ(list, result == 0 ? (AcArray<int>{1, 2, 3, 0}) : AcArray<int>{9});
  }
}

TEST_F(Marshalling, SectionWithColumnPassesTheThreeValuesInOrder) {
  AcArray<AcGePoint2d> newPoints;
  AcArray<int> tags, newStarts, newEnds;
  // The three doubles arrive as separate pointers of one type, so only their distinct values can
  // reveal a swap.
  recording::hook_IG_H5.fn = [](int* a, double*, int*, int* cc, int*, int* ec, double* d1, double* d2, double* d3,
                                double* np, int* nt, int* npc, int* cap1, int* ne, int* nec, int* cap2) {
    EXPECT_EQ(a[2], 5);
    EXPECT_EQ(*cc, 2);
    EXPECT_EQ(*ec, 2);
    EXPECT_DOUBLE_EQ(*d1, 1.5);
    EXPECT_DOUBLE_EQ(*d2, 2.5);
    EXPECT_DOUBLE_EQ(*d3, 3.5);
    // 2 * 7 + 1000 = 1014; points and edges get the same capacity.
    EXPECT_EQ(*cap1, 2 * (2 + 2 + 3) + 1000);
    EXPECT_EQ(*cap2, *cap1);
    np[0] = 4;
    np[1] = 5;
    // The tag shares the count of the new points, so a count of 1 must yield one point and one
    // tag.
    nt[0] = 6;
    *npc = 1;
    // The minus sign has to survive the way back: it must reach newStarts as -1 and not as a bare
    // point number.
    ne[0] = -1;
    ne[1] = 1;
    *nec = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_CreateSectionWithColumn(adj, points, columns, starts, ends, 1.5, 2.5, 3.5, newPoints,
                                                      tags, newStarts, newEnds),
            0);
  EXPECT_EQ(newPoints, AcArray<AcGePoint2d>{AcGePoint2d(4, 5)});
  EXPECT_EQ(tags, AcArray<int>{6});
  EXPECT_EQ(newStarts, AcArray<int>{-1});
  EXPECT_EQ(newEnds, AcArray<int>{1});
}

TEST_F(Marshalling, ContactPointsAndStations) {
  AcArray<int> contacts;
  recording::hook_IG_H9.fn = [](int* a, int* ac, int* c, int* cc, int* out, int* count) {
    EXPECT_EQ(*ac, 2);
    // Records are five ints wide, so 5 + 2 is the third field of the second adjective.
    EXPECT_EQ(a[5 + 2], 5000);
    EXPECT_EQ(*cc, 2);
    // Columns are three ints wide: index 4 is the first field of {2, 3, 3}.
    EXPECT_EQ(c[4], 3);
    out[0] = 2;
    *count = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_SectionContactPoint(adj, columns, contacts), 0);
  EXPECT_EQ(contacts, AcArray<int>{2});

  AcArray<AcGePoint2d> stations;
  recording::hook_IG_H8.fn = [](double*, int*, int* cc, double* out) {
    // Four doubles make two points, x before y, which is why a count of 2 must give (1, 2) and (3,
    // 4).
    out[0] = 1;
    out[1] = 2;
    out[2] = 3;
    out[3] = 4;
    *cc = 2;  // the count the routine leaves decides
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_SectionBoreholeStation(points, columns, stations), 0);
  EXPECT_EQ(stations, (AcArray<AcGePoint2d>{AcGePoint2d(1, 2), AcGePoint2d(3, 4)}));
}

TEST_F(Marshalling, AdmissiblePathOfAThinningPoint) {
  // The 9 in path and others is an old value that must be gone afterwards, which shows that the
  // results replace the arrays and are not appended.
  AcArray<int> description{1002, 2000}, path{9}, others{9};
  recording::hook_IG_R19.fn = [](double*, int* pc, int*, int* cc, int*, int* d, int* ec, double* x, double* y,
                                 double* tol, int* p, int* pcount, int* cap1, int* o, int* ocount, int* cap2,
                                 int* mode) {
    EXPECT_EQ(*pc, 3);
    EXPECT_EQ(*cc, 2);
    EXPECT_EQ(*ec, 2);
    EXPECT_EQ(d[1], 2000);
    // The point {1, 0} is passed as two scalars, so x and y are checked one by one.
    EXPECT_DOUBLE_EQ(*x, 1.0);
    EXPECT_DOUBLE_EQ(*y, 0.0);
    EXPECT_DOUBLE_EQ(*tol, 1.0);
    EXPECT_EQ(*mode, 2);
    EXPECT_EQ(*cap1, 2 * (2 + 2 + 2 + 3) + 1000);
    EXPECT_EQ(*cap2, *cap1);
    p[0] = 1;
    p[1] = -2;
    p[2] = 3;
    *pcount = 3;
    o[0] = 3;
    *ocount = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_getAdmissibleMovementPolyline(points, columns, starts, ends, description, {1, 0}, path,
                                                            others, 1.0, 2),
            0);
  EXPECT_EQ(path, (AcArray<int>{1, -2, 3}));
  EXPECT_EQ(others, AcArray<int>{3});
}

TEST_F(Marshalling, SplitThenNormalise) {
  // This hook leaves the counts alone, so the shrinking checked at the end can come only from the
  // second routine.
  recording::hook_IG_R16.fn = [](double*, int* pc, int* cap1, int*, int*, int*, int*, int* cap2, int* nodes,
                                 int* nodeCount, int* value, double* x, double* y) {
    EXPECT_EQ(*pc, 3);
    EXPECT_EQ(*cap1, 2 * (2 + 2 + 2 + 3) + 1000);
    EXPECT_EQ(*cap2, *cap1);
    EXPECT_EQ(*nodeCount, 2);
    EXPECT_EQ(nodes[1], 3);
    EXPECT_EQ(*value, 1);
    EXPECT_DOUBLE_EQ(*x, 0.5);
    EXPECT_DOUBLE_EQ(*y, 0.25);
    return 0;
  };
  // Lowering the counts from 3 to 2 points and from 2 to 1 edge must cut points and starts to
  // match, though the buffers themselves are not touched.
  recording::hook_IG_R24.fn = [](double*, int* pc, int*, int*, int*, int* ec) {
    *pc = 2;
    *ec = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_SplitNode(points, columns, starts, ends, AcArray<int>{2, 3}, 1, {0.5, 0.25}), 0);
  // The names are compared in call order, so normalising before the split would fail here as well.
  EXPECT_EQ(recording::calls(), (std::vector<std::string>{"RV_IG_R16", "RV_IG_R24"}));
  EXPECT_EQ(points.length(), 2);
  EXPECT_EQ(starts, AcArray<int>{1});
}

TEST_F(Marshalling, AutoPinchingOutSendsEveryPointAndReplacesTheLines) {
  // The old contents differ in length, 3 against 1, and must not be sent: the routine has to see
  // an edge count of 0. Afterwards both arrays hold the one returned edge.
  AcArray<int> outStarts{7, 7, 7}, outEnds{7};
  recording::hook_IG_R32.fn = [](int* a, double* p, int* pc, int* cap1, int*, int* cc, int* i1, int* i2, double* d,
                                 int* e, int* ec, int* cap2) {
    EXPECT_EQ(a[2], 5);
    EXPECT_EQ(*pc, 3);
    EXPECT_DOUBLE_EQ(p[5], 1.0);  // the point beyond the adjectives goes too
    EXPECT_EQ(*cc, 2);
    EXPECT_EQ(*i1, 4);
    EXPECT_EQ(*i2, 5);
    EXPECT_DOUBLE_EQ(*d, 0.25);
    EXPECT_EQ(*cap1, 2 * (3 + 2 + 2) + 1000);
    EXPECT_EQ(*cap2, *cap1);
    EXPECT_EQ(*ec, 0);
    e[0] = -1;
    e[1] = 2;
    *ec = 1;
    return 0;
  };
  ASSERT_EQ(RvGeGeology::math_AutoPinchingOut(adj, points, columns, outStarts, outEnds, 4, 5, 0.25), 0);
  EXPECT_EQ(outStarts, AcArray<int>{-1});
  EXPECT_EQ(outEnds, AcArray<int>{2});
  EXPECT_EQ(points.length(), 3);
}

TEST_F(Marshalling, RenameWithAdjectivesTakesTheRoutinesValue) {
  AcArray<int> list{1, 2, 3, 0}, result;
  AcArray<ContentsList> table{ContentsList{5, 1, 3}};
  AcArray<AcGePoint2d> first{AcGePoint2d(1, 1)}, second{AcGePoint2d(2, 2)};
  AcArray<int> tags{3};
  // value, count and pc are read back after the call: the routine gets 4 and leaves 8, and a pair
  // count of 0 must empty the point arrays.
  recording::hook_IG_R25Q.fn = [](int* a, double*, int*, int* cc, int* l, int* t, int* tc, double* x, double*,
                                  int* value, int* out, int* count, int*, int*, int* pc, double* pairs, int* pt,
                                  int* last) {
    EXPECT_EQ(*cc, 2);
    EXPECT_EQ(l[2], 3);
    EXPECT_EQ(t[0], 5);
    EXPECT_EQ(*tc, 1);
    EXPECT_DOUBLE_EQ(*x, 0.75);
    EXPECT_EQ(*value, 4);
    EXPECT_EQ(*pc, 1);
    // A pair takes four doubles, first point then second, so index 2 is the x of (2, 2).
    EXPECT_DOUBLE_EQ(pairs[2], 2.0);
    EXPECT_EQ(pt[0], 3);
    EXPECT_EQ(*last, 1);
    // The adjectives and the table are written in place, and both changes must return to the
    // caller's arrays: index 2 to contactElements of the first record, index 0 to the key.
    a[2] = 8;
    t[0] = 8;
    *value = 8;
    out[0] = 1;
    *count = 1;
    *pc = 0;
    return 0;
  };
  int resultValue = 0;
  ASSERT_EQ(RvGeGeology::math_RenameElementByPoint(adj, points, columns, list, table, {0.75, 0.25}, 4, resultValue,
                                                   result, first, second, tags, 1),
            0);
  EXPECT_EQ(resultValue, 8);
  EXPECT_EQ(adj.length(), 2);
  EXPECT_EQ(adj[0].contactElements, 8);
  EXPECT_EQ(table[0].key, 8);
  EXPECT_EQ(result, AcArray<int>{1});
  EXPECT_EQ(first.length(), 0);
}

}  // namespace
