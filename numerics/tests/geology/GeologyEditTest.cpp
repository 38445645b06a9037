// Editing of geological sections against the recording engine: staged failure offsets, what is written
// back, checks and capacities; and edits computed by the real engine through the bridge.
#include <gtest/gtest.h>

#include <stdexcept>

#include "GeologyFixture.h"

namespace {

using namespace geologytest;

// Points and edges are numbered from one: edge i runs from point |starts[i]| to point ends[i]. The
// edges -1 to 2 and -3 to 4 follow the two columns and carry a negative start; 1 to 3 and 2 to 4
// are the lines between the columns. The Before copies must stay below the arrays they copy,
// because members are initialised in declaration order.
struct EdgeEdit : GeologyTest {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(0, -1), AcGePoint2d(10, 0), AcGePoint2d(10, -1)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 2}, ContentsList{2, 3, 4}};
  AcArray<int> starts{-1, -3, 1, 2}, ends{2, 4, 3, 4};
  const AcArray<AcGePoint2d> pointsBefore = points;
  const AcArray<int> startsBefore = starts;
  const AcArray<int> endsBefore = ends;

  // Compares points and edges with the copies taken at construction; the columns are not covered.
  void unchanged() const {
    EXPECT_EQ(points, pointsBefore);
    EXPECT_EQ(starts, startsBefore);
    EXPECT_EQ(ends, endsBefore);
  }
  // The normalisation answers `code`; on success it keeps the first point and the first edge only.
  void normaliseWith(int code) {
    // Both counts are cut to one for failing codes too, so a caller that copied the buffers back
    // before looking at the result would be caught by unchanged(). The code is captured by value
    // because the hook outlives this call.
    recording::hook_IG_R24.fn = [code](double*, int* pc, int*, int* cc, int*, int* ec) {
      EXPECT_EQ(*cc, 2);
      *pc = 1;
      *ec = 1;
      return code;
    };
  }
  int insert() { return RvGeGeology::math_InsertFragment(points, columns, {5, 0}, {5, -1}, starts, ends); }
};

TEST_F(EdgeEdit, InsertPassesThePointsAndTheCapacity) {
  recording::hook_IG_R21.fn = [](double* p, int* pc, int* cap1, int* c, int* cc, double* x1, double* y1, double* x2,
                                 double* y2, int* e, int* ec, int* cap2) {
    EXPECT_EQ(*pc, 4);
    // Room is twice the sum of 2 columns, 4 points and 4 edges, plus 1000, which makes 1020 here;
    // both capacity arguments carry the same number.
    EXPECT_EQ(*cap1, 2 * (2 + 4 + 4) + 1000);
    EXPECT_EQ(*cap2, *cap1);
    EXPECT_EQ(*cc, 2);
    // Columns are flattened to three ints each, so index 4 is the middle number of the second
    // column, its first point 3.
    EXPECT_EQ(c[4], 3);
    // Points travel as x, y pairs, so index 4 is the x of the third point.
    EXPECT_DOUBLE_EQ(p[4], 10.0);
    EXPECT_EQ(*x1, 5.0);
    EXPECT_EQ(*y1, 0.0);
    EXPECT_EQ(*x2, 5.0);
    EXPECT_EQ(*y2, -1.0);
    EXPECT_EQ(*ec, 4);
    // Edges travel as start, end pairs in one array with the sign kept; index 7 is the end of the
    // fourth edge.
    EXPECT_EQ(e[0], -1);
    EXPECT_EQ(e[7], 4);
    return 0;
  };
  normaliseWith(0);
  ASSERT_EQ(insert(), 0);
  EXPECT_EQ(recording::calls(), (std::vector<std::string>{"RV_IG_R21", "RV_IG_R24"}));
  // The edit hook leaves its buffers alone, so a section of one point and one edge can only come
  // from the normalisation.
  EXPECT_EQ(points, AcArray<AcGePoint2d>{AcGePoint2d(0, 0)});
  EXPECT_EQ(starts, AcArray<int>{-1});
  EXPECT_EQ(ends, AcArray<int>{2});
}

// A failing stage returns its offset minus the engine's code, with -20 for the edit and -30 for
// the normalisation: 3 becomes -23, -1 becomes -19, 2 becomes -32 and -4 becomes -26. Negative
// codes count as failures just like positive ones.
TEST_F(EdgeEdit, StagedOffsetsOfInsertAndMove) {
  struct Case {
    int edit, normalise, expected;
  } cases[] = {{3, 0, -23}, {-1, 0, -19}, {0, 2, -32}, {0, -4, -26}};
  for (const Case& c : cases) {
    recording::reset();
    // Insertion runs through R21 and the move through R23S; scripting both with the same code
    // shows that they share the offsets.
    recording::hook_IG_R21.fn = [&](auto...) { return c.edit; };
    recording::hook_IG_R23S.fn = [&](auto...) { return c.edit; };
    normaliseWith(c.normalise);
    EXPECT_EQ(insert(), c.expected);
    unchanged();
    EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, {0, 0}, {1, 1}, starts, ends), c.expected);
    unchanged();
  }
}

// A deletion that fails is reported by its stage and changes nothing; the normalisation does not run.
TEST_F(EdgeEdit, FailedDeletionLeavesTheSection) {
  recording::hook_IG_R22.fn = [](auto...) { return 2; };
  normaliseWith(0);
  // The edit offset again: -20 minus the engine's 2.
  EXPECT_EQ(RvGeGeology::math_DeleteFragment(points, columns, {5, 0}, starts, ends), -22);
  unchanged();
  EXPECT_EQ(recording::calls(), std::vector<std::string>{"RV_IG_R22"});

  recording::hook_IG_R22.fn = [](auto...) { return 0; };
  normaliseWith(5);
  // After a deletion the code of the normalisation comes back bare, 5 here, where an insertion
  // would answer -35.
  EXPECT_EQ(RvGeGeology::math_DeleteFragment(points, columns, {5, 0}, starts, ends), 5);
  unchanged();
}

// Each case leaves one array with a single entry and the other two with two, so the answer names
// the array that is too short: -1 points, -2 columns, -3 starts. Insertion and node splitting
// share these codes.
TEST_F(EdgeEdit, ChecksComeBeforeAnyCall) {
  struct Case {
    int points, columns, starts, expected;
  } cases[] = {{1, 2, 2, -1}, {2, 1, 2, -2}, {2, 2, 1, -3}};
  for (const Case& c : cases) {
    // Fresh copies for each case, since cutting the length changes the array; ends keeps its four
    // entries throughout.
    AcArray<AcGePoint2d> p = points;
    AcArray<ContentsList> k = columns;
    AcArray<int> s = starts;
    p.setLogicalLength(c.points);
    k.setLogicalLength(c.columns);
    s.setLogicalLength(c.starts);
    EXPECT_EQ(RvGeGeology::math_InsertFragment(p, k, {5, 0}, {5, -1}, s, ends), c.expected);
    EXPECT_EQ(RvGeGeology::math_SplitNode(p, k, s, ends, AcArray<int>{1, 2}, 0, {1, 1}), c.expected);
  }
  EXPECT_TRUE(recording::calls().empty());
}

// An exception from inside a stage does not reach the caller. It becomes -10 minus the number of
// stages already passed, so -11 says that the edit went through and the normalisation threw, and
// the fixture's abort list gains one entry.
TEST_F(EdgeEdit, AbortOfTheSecondStageReturnsMinusEleven) {
  recording::hook_IG_R21.fn = [](auto...) { return 0; };
  recording::hook_IG_R24.fn = [](auto...) -> int { throw std::runtime_error("inside"); };
  EXPECT_EQ(insert(), -11);
  EXPECT_EQ(aborts.size(), 1u);
  unchanged();
}

// Here the engine's code is handed on without an offset, and the caller's points are written back
// even though the code is not zero, while the section itself stays as it was.
TEST_F(EdgeEdit, MoveWithFourPointsWritesTheCallersPoints) {
  AcGePoint2d p1(0, 0), p2(1, 1), p3(2, 2), p4(3, 3);
  recording::hook_IG_R13.fn = [](double*, int*, int* cap1, int*, int*, int*, int*, int* cap2, double* x1, double*,
                                 double*, double*, double* x3, double* y3, double*, double*, double* value) {
    EXPECT_EQ(*cap1, 1020);
    EXPECT_EQ(*cap2, 1020);
    EXPECT_DOUBLE_EQ(*x1, 0.0);
    EXPECT_DOUBLE_EQ(*value, 0.5);
    *x3 = 7;
    *y3 = 8;
    return 4;
  };
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, starts, ends, p1, p2, p3, p4, 0.5), 4);
  EXPECT_EQ(p3, AcGePoint2d(7, 8));
  unchanged();
  AcArray<AcGePoint2d> one{AcGePoint2d(0, 0)};
  // In this overload -11 to -13 are the checks of points, columns and starts. The same -11 means
  // an aborted second stage in the insertion, so a code can only be read together with the
  // function that returned it.
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(one, columns, starts, ends, p1, p2, p3, p4, 0.5), -11);
  AcArray<ContentsList> oneColumn{ContentsList{}};
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, oneColumn, starts, ends, p1, p2, p3, p4, 0.5), -12);
  AcArray<int> oneStart{1};
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, oneStart, ends, p1, p2, p3, p4, 0.5), -13);
}

TEST_F(EdgeEdit, SlideNeedsOneEntryOfTheSecondList) {
  recording::hook_IG_R18.fn = [](double*, int*, int* cap1, int*, int*, int*, int*, int*, int* path, int* pathCount,
                                 int* second, int* secondCount, double* x, double*) {
    // The sum now also counts both lists: 3 path entries and 1 of the second list beside 4 points,
    // 2 columns and 4 edges, giving 1028.
    EXPECT_EQ(*cap1, 2 * (3 + 1 + 4 + 2 + 4) + 1000);
    EXPECT_EQ(*pathCount, 3);
    // The sign of a path entry has to survive the bridge.
    EXPECT_EQ(path[1], -2);
    EXPECT_EQ(*secondCount, 1);
    EXPECT_EQ(second[0], 4);
    EXPECT_DOUBLE_EQ(*x, 6.0);
    return 0;
  };
  EXPECT_EQ(RvGeGeology::math_SlideNode(points, columns, starts, ends, AcArray<int>{1, -2, 3}, AcArray<int>{4}, {6, 0}),
            0);
  // An empty second list gives -5, and a path of a single entry gives -4.
  EXPECT_EQ(RvGeGeology::math_SlideNode(points, columns, starts, ends, AcArray<int>{1, -2, 3}, AcArray<int>(), {6, 0}),
            -5);
  EXPECT_EQ(RvGeGeology::math_SlideNode(points, columns, starts, ends, AcArray<int>{1}, AcArray<int>{4}, {6, 0}), -4);
}

// The int argument goes both ways: the engine receives the caller's 3 and its 1 comes back. Path
// and value are replaced together, and only on code 0.
TEST_F(EdgeEdit, AdmissiblePathIsHandedOutOnlyWhenFound) {
  AcArray<int> path{9};
  int value = 3;
  recording::hook_IG_R15.fn = [](double*, int*, int*, int*, int*, int*, double*, double*, double*, double*, int* out,
                                 int* count, int*, int* v) {
    EXPECT_EQ(*v, 3);
    out[0] = 1;
    out[1] = 2;
    *count = 2;
    *v = 1;
    return 0;
  };
  // This script would shrink the section to one point, which makes the later unchanged() a real
  // test that no edited buffer is copied back.
  normaliseWith(0);
  ASSERT_EQ(
      RvGeGeology::math_GetAdmissibleMovementPolyline(points, columns, starts, ends, {0, 0}, {0, -1}, path, value), 0);
  EXPECT_EQ(path, (AcArray<int>{1, 2}));
  EXPECT_EQ(value, 1);
  unchanged();  // the section is an input only

  // The engine fills its outputs and still fails; path and value must keep the results of the
  // successful call above.
  recording::hook_IG_R15.fn = [](double*, int*, int*, int*, int*, int*, double*, double*, double*, double*, int*,
                                 int* count, int*, int* v) {
    *count = 1;
    *v = 7;
    return 2;
  };
  EXPECT_EQ(
      RvGeGeology::math_GetAdmissibleMovementPolyline(points, columns, starts, ends, {0, 0}, {0, -1}, path, value), 2);
  EXPECT_EQ(path, (AcArray<int>{1, 2}));
  EXPECT_EQ(value, 1);
}

// No columns and no edges are valid input for these two functions; the engine then gets counts of
// zero. Too few points are still refused, as the last call shows.
TEST_F(EdgeEdit, ExtrapolationAndRecalculationAcceptAnEmptyTopology) {
  AcArray<ContentsList> noColumns;
  AcArray<int> noStarts, noEnds, values{9};
  recording::hook_IG_H4.fn = [](double*, int* pc, int* cap1, int*, int* cc, int*, int* ec, int*, double* l, double* r,
                                int* mode) {
    EXPECT_EQ(*pc, 4);
    EXPECT_EQ(*cc, 0);
    EXPECT_EQ(*ec, 0);
    EXPECT_EQ(*cap1, 2 * 4 + 1000);
    EXPECT_DOUBLE_EQ(*l, 0.5);
    EXPECT_DOUBLE_EQ(*r, 0.0);
    EXPECT_EQ(*mode, 2);
    return 0;
  };
  EXPECT_EQ(RvGeGeology::math_ExtrapolateSection(points, noColumns, noStarts, noEnds, 0.5, 0.0, 2), 0);
  recording::hook_IG_H7Q.fn = [](double*, int*, int* cap1, int*, int*, int*, int*, int*, double* colPts,
                                 double* profile, int* profileCount, double* tol, int*, int*, int*, int*, int*, int*,
                                 int* out, int* outCount, int*) {
    // 3 profile points, 1 column point, no columns, no edges and 4 section points give 2 * 8 +
    // 1000 = 1016.
    EXPECT_EQ(*cap1, 2 * (3 + 1 + 0 + 0 + 4) + 1000);
    EXPECT_DOUBLE_EQ(colPts[0], 1.0);
    EXPECT_EQ(*profileCount, 3);
    // Index 5 is the y of the third profile point.
    EXPECT_DOUBLE_EQ(profile[5], 6.0);
    EXPECT_DOUBLE_EQ(*tol, 1.0);
    out[0] = 12;
    *outCount = 1;
    return 0;
  };
  EXPECT_EQ(RvGeGeology::math_RecalculateSectionByProfile(
                points, noColumns, noStarts, noEnds, values, AcArray<AcGePoint2d>{AcGePoint2d(1, 2)},
                AcArray<AcGePoint2d>{AcGePoint2d(1, 2), AcGePoint2d(3, 4), AcGePoint2d(5, 6)}, 1.0),
            0);
  // The old entry 9 is replaced, not appended to.
  EXPECT_EQ(values, AcArray<int>{12});
  AcArray<AcGePoint2d> one{AcGePoint2d(0, 0)};
  EXPECT_EQ(RvGeGeology::math_ExtrapolateSection(one, noColumns, noStarts, noEnds, 0.5, 0.0, 2), -1);
}

// The same section with its topology given as polygons: list holds point numbers closed by a zero,
// and the table entry {5, 1, 4} says that element 5 takes list positions 1 to 4.
struct ListEdit : EdgeEdit {
  AcArray<int> list{1, 2, 4, 3, 0};
  AcArray<ContentsList> table{ContentsList{5, 1, 4}};
  const AcArray<int> listBefore = list;

  // Scripts the three stages as a chain in which each hook checks what the one before it wrote.
  // L21 turns the list into a single edge 1 to 2, R21 sees that edge and sets the first x to 50
  // and the count to 5, and L22 sees the 50 and answers with list {7} and a table entry of key 8.
  void script(int first, int edit, int last) {
    recording::hook_IG_L21.fn = [first](int* l, int* lc, int* e, int* ec, int* cap) {
      EXPECT_EQ(*lc, 5);
      EXPECT_EQ(l[2], 4);
      // 2 columns, 5 list entries and 4 points give 1022.
      EXPECT_EQ(*cap, 2 * (2 + 5 + 4) + 1000);
      e[0] = 1;
      e[1] = 2;
      *ec = 1;
      return first;
    };
    recording::hook_IG_R21.fn = [edit](double* p, int* pc, int*, int*, int*, double*, double*, double*, double*, int* e,
                                       int* ec, int*) {
      EXPECT_EQ(*ec, 1);
      EXPECT_EQ(e[1], 2);
      p[0] = 50;
      *pc = 5;
      return edit;
    };
    recording::hook_IG_L22.fn = [last](double* p, int*, int* ec, int* l, int* lc, int*, int*, int*, int* t, int* tc,
                                       int*) {
      EXPECT_DOUBLE_EQ(p[0], 50.0);
      EXPECT_EQ(*ec, 1);
      l[0] = 7;
      *lc = 1;
      t[0] = 8;
      *tc = 1;
      return last;
    };
  }
  int insertList() { return RvGeGeology::math_InsertFragment(points, columns, {5, 0}, {5, -1}, list, table); }
};

// With the conversion in front, the edit moves to the second place and its offset from -20 to -30:
// the same R21 code 2 that gives -22 for edges gives -32 here. The last stage uses -40, so 1
// becomes -41 and -3 becomes -37.
TEST_F(ListEdit, StagedOffsetsAndNothingWrittenOnFailure) {
  struct Case {
    int first, edit, last, expected;
  } cases[] = {{1, 0, 0, -21}, {0, 2, 0, -32}, {0, 0, 1, -41}, {0, 0, -3, -37}};
  for (const Case& c : cases) {
    script(c.first, c.edit, c.last);
    EXPECT_EQ(insertList(), c.expected);
    EXPECT_EQ(list, listBefore);
    EXPECT_EQ(table[0].key, 5);
    // R21 has already changed its buffer by then, so the points may be copied back only after L22
    // has succeeded.
    EXPECT_EQ(points, pointsBefore);  // also when only the last stage failed
  }
}

TEST_F(ListEdit, SuccessWritesPointsListAndTable) {
  script(0, 0, 0);
  ASSERT_EQ(insertList(), 0);
  EXPECT_EQ(points.length(), 5);
  // Only the x was overwritten; the y of 0 is the input value that passed through all stages.
  EXPECT_EQ(points[0], AcGePoint2d(50, 0));
  EXPECT_EQ(list, AcArray<int>{7});
  // Stops here on a wrong length, because the next line indexes the table.
  ASSERT_EQ(table.length(), 1);
  EXPECT_EQ(table[0].key, 8);
  EXPECT_EQ(recording::calls(), (std::vector<std::string>{"RV_IG_L21", "RV_IG_R21", "RV_IG_L22"}));
}

TEST_F(ListEdit, AbortsTellTheStage) {
  script(0, 0, 0);
  recording::hook_IG_L22.fn = [](auto...) -> int { throw std::runtime_error("inside"); };
  EXPECT_EQ(insertList(), -12);
  // The throwing L22 hook is still in place but is not reached, since R21 now aborts first: -11
  // instead of -12.
  recording::hook_IG_R21.fn = [](auto...) -> int { throw std::runtime_error("inside"); };
  EXPECT_EQ(insertList(), -11);
  recording::hook_IG_R23S.fn = [](auto...) -> int { throw std::runtime_error("inside"); };
  // In the list form of the move an abort of R23S is reported as -10, while R21 in the list
  // insertion gives -11.
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, {0, 0}, {1, 1}, list, table), -10);
  EXPECT_EQ(aborts.size(), 3u);
  EXPECT_EQ(points, pointsBefore);
  EXPECT_EQ(list, listBefore);
}

// The list 1, 2, 3, 0 is one triangle, owned by element 1, and the point (0.2, -0.2) used below
// lies inside it. The third number of an adjective packs the contact as 1000 times the element
// above plus the element below: 1 is element 1 below, 1000 is element 1 above.
struct Rename : GeologyTest {
  AcArray<DescriptiveAdjectives> adj{DescriptiveAdjectives{1, 0, 1, 0, 0}, DescriptiveAdjectives{1, 1, 1000, 0, 0},
                                     DescriptiveAdjectives{2, 0, 1, 0, 0}};
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(0, -1), AcGePoint2d(1, 0)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 2}, ContentsList{2, 3, 3}};
  AcArray<int> list{1, 2, 3, 0};
  AcArray<ContentsList> table{ContentsList{1, 1, 3}};
  AcArray<AcGePoint2d> first{AcGePoint2d(1, 1)}, second{AcGePoint2d(2, 2)};
  AcArray<int> tags{3};
};

// The hook fills the table, the result and a point count of zero before it fails with 4. The bare
// code comes back, and none of these outputs may show in the caller's variables.
TEST_F(Rename, FailedRenameWithoutAdjectivesWritesNothing) {
  recording::hook_IG_R27.fn = [](double*, int*, int*, int*, int* t, int* tc, double*, double*, int* value, int* pc,
                                 double*, int*) {
    t[0] = 9;
    *tc = 1;
    *value = 9;
    *pc = 0;
    return 4;
  };
  int result = -1;
  EXPECT_EQ(
      RvGeGeology::math_RenameElementByPoint(points, columns, list, {0.2, -0.2}, table, 9, result, first, second, tags),
      4);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(table[0].key, 1);
  EXPECT_EQ(first.length(), 1);
}

// An empty table is refused with -1 although everything else is filled; in turn, one table entry
// is enough when all other arrays are empty. No hook is set here, so the renaming is done by the
// real routine.
TEST_F(Rename, RenameElementChecksOnlyTheTable) {
  AcArray<AcGePoint2d> noPoints;
  AcArray<ContentsList> noColumns, noTable;
  AcArray<int> noList;
  AcArray<AcGePoint2d> noFirst, noSecond;
  AcArray<int> noTags;
  EXPECT_EQ(RvGeGeology::math_RenameElement(points, columns, list, noTable, 1, 2, first, second, tags), -1);
  EXPECT_TRUE(recording::calls().empty());
  AcArray<ContentsList> oneEntry{ContentsList{1, 1, 1}};
  EXPECT_EQ(RvGeGeology::math_RenameElement(noPoints, noColumns, noList, oneEntry, 1, 2, noFirst, noSecond, noTags), 0);
  EXPECT_EQ(oneEntry[0].key, 2);  // the real routine renamed it
  // Element 1 no longer exists after the first renaming, so the engine answers 1 and the table
  // keeps its 2.
  EXPECT_EQ(RvGeGeology::math_RenameElement(noPoints, noColumns, noList, oneEntry, 1, 3, noFirst, noSecond, noTags), 1);
  EXPECT_EQ(oneEntry[0].key, 2);
}

TEST_F(Rename, RenameWithAdjectivesKeepsTheirCountAndUpdatesContacts) {
  int result = 0;
  AcArray<int> renamed;
  ASSERT_EQ(RvGeGeology::math_RenameElementByPoint(adj, points, columns, list, table, {0.2, -0.2}, 4, result, renamed,
                                                   first, second, tags, 0),
            0);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(adj.length(), 3);
  EXPECT_EQ(adj[0].contactElements, 4);     // nothing above, element 4 below
  EXPECT_EQ(adj[1].contactElements, 4000);  // element 4 above
  EXPECT_EQ(table[0].key, 4);
  EXPECT_EQ(renamed, AcArray<int>{1});
  EXPECT_EQ(first, AcArray<AcGePoint2d>{AcGePoint2d(1, 1)});
  // One adjective for three points fails the check.
  adj.setLogicalLength(1);
  EXPECT_EQ(RvGeGeology::math_RenameElementByPoint(adj, points, columns, list, table, {0.2, -0.2}, 4, result, renamed,
                                                   first, second, tags, 0),
            -1);
}

// A negative and a positive code are both tried, since either must keep the 6 written by the hook
// out of the table.
TEST_F(Rename, CorrectPolygonRebuildsOnlyOnZero) {
  AcArray<AcGePoint2d> secondPoints{AcGePoint2d(0, 0), AcGePoint2d(1, 1)};
  for (int code : {-2, 1}) {
    recording::hook_IG_L38.fn = [code](int*, double*, int*, int*, double*, int*, int* t, int* tc) {
      t[0] = 6;
      *tc = 1;
      return code;
    };
    EXPECT_EQ(RvGeGeology::math_correctPolygon(adj, points, columns, secondPoints, list, table), code);
    EXPECT_EQ(table[0].key, 1);
  }
  recording::hook_IG_L38.fn = nullptr;  // the real engine reads the element from the column segment
  // Cleared so that the 1 expected below has to come from the engine and not from the fixture.
  table[0].key = 0;
  EXPECT_EQ(RvGeGeology::math_correctPolygon(adj, points, columns, secondPoints, list, table), 0);
  EXPECT_EQ(table[0].key, 1);
  EXPECT_EQ(RvGeGeology::math_correctPolygon(adj, points, columns, secondPoints, AcArray<int>(), table), -5);
}

// The real engine through the bridge: a lens line is inserted, a crossing move refused by its stage.
TEST_F(GeologyTest, RealEngineInsertsAndRefusesCrossings) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 100), AcGePoint2d(0, 98), AcGePoint2d(10, 100), AcGePoint2d(10, 98)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 2}, ContentsList{2, 3, 4}};
  AcArray<int> starts{-1, -3, 1, 2}, ends{2, 4, 3, 4};
  // Asserted because points[4] is read below and exists only after the insertion. The new line
  // brings two points and one edge, appended behind the existing ones.
  ASSERT_EQ(RvGeGeology::math_InsertFragment(points, columns, {4, 99.5}, {6, 99.5}, starts, ends), 0);
  EXPECT_EQ(points.length(), 6);
  EXPECT_EQ(starts.length(), 5);
  // The lower boundary lies at y = 98, so a line from (4, 97) to (6, 99.5) would cross it. The
  // engine refuses with 2 in the edit stage, hence -22, and the point stays.
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, {4, 99.5}, {4, 97}, starts, ends), -22);
  EXPECT_EQ(points[4], AcGePoint2d(4, 99.5));
  EXPECT_EQ(RvGeGeology::math_MoveSectionPoint(points, columns, {4, 99.5}, {4, 99}, starts, ends), 0);
  EXPECT_EQ(points[4], AcGePoint2d(4, 99));
  // The line now runs from (4, 99) to (6, 99.5) and passes x = 5 at 99.25, so the given point need
  // only lie near the fragment, not on it.
  EXPECT_EQ(RvGeGeology::math_DeleteFragment(points, columns, {5, 99.2}, starts, ends), 0);
  EXPECT_EQ(points.length(), 4);  // the lens points went with their line
  EXPECT_EQ(starts.length(), 4);
}

}  // namespace
