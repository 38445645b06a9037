// Count checks of every function: each input at exactly its minimum proceeds to the routine; one record
// fewer in any checked input returns that check's code without calling anything or changing an output.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GeologyFixture.h"

namespace {

using namespace geologytest;

// Takes the array by value, so the shortening acts on a copy and the shared inputs keep their full
// length for the next call. The array must hold at least one record when shorten is true, since
// the new length is length() - 1: two points become one, a list of one becomes empty.
template <class T>
AcArray<T> cut(AcArray<T> a, bool shorten) {
  if (shorten) a.setLogicalLength(a.length() - 1);
  return a;
}

// Each array has the smallest length its check accepts, so dropping a single record is enough to
// fail. The numbers inside count from 1 and stay within the arrays: columns {1,1,1} and {2,2,2}
// name points 1 and 2, and the edges run 1 to 2 and 2 to 1. At full length the calls therefore
// pass the range checks as well.
struct Inputs {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(1, 0)};
  AcArray<ContentsList> columns{ContentsList{1, 1, 1}, ContentsList{2, 2, 2}};
  AcArray<int> starts{1, 2}, ends{2, 1};
  AcArray<int> list{1, 2};
  AcArray<ContentsList> table{ContentsList{1, 1, 2}, ContentsList{2, 1, 2}};
  AcArray<DescriptiveAdjectives> adjectives{DescriptiveAdjectives{}, DescriptiveAdjectives{}};
  AcArray<int> one{1};
  AcArray<ContentsList> oneEntry{ContentsList{1, 1, 1}};
};

// One function: its check codes in check order and a call in which input k (or none, -1) is one short.
struct GeologyCheckCase {
  const char* name;
  std::vector<int> codes;
  std::function<int(int)> call;
};

// The returned lambdas outlive this function, so the arrays they use are static; [=] does not copy
// statics, it copies only the small helpers pts, cols and starts. All cases share the output
// arrays, which may therefore hold what an earlier case wrote.
std::vector<GeologyCheckCase> geologyCheckCases() {
  static Inputs in;
  static AcArray<int> outInts{42};
  static AcArray<ContentsList> outTable{ContentsList{4, 4, 4}};
  static AcArray<AcGePoint2d> outPoints{AcGePoint2d(4, 2)};
  static AcArray<DescriptiveAdjectives> outAdj;
  static AcArray<AcGePoint3d> out3d;
  static int value = 0;
  // s is the input to shorten in this call and k the place of this argument in the check order.
  // With s = 1, pts(1, 1) gives one point while pts(1, 0) gives both; s = -1 matches no k and
  // leaves everything whole.
  auto pts = [](int s, int k) { return cut(in.points, s == k); };
  auto cols = [](int s, int k) { return cut(in.columns, s == k); };
  auto starts = [](int s, int k) { return cut(in.starts, s == k); };
  return {
      {"SectionWithColumn",
       {-1, -2, -3},
       [=](int s) {
         // Only starts is shortened for the third check; ends keeps its two values. The same
         // outInts stands in for three outputs, which is enough here because the case looks at the
         // code and the recorded calls, not at the contents.
         return RvGeGeology::math_CreateSectionWithColumn(in.adjectives, pts(s, 0), cols(s, 1), starts(s, 2), in.ends,
                                                          1, 2, 3, outPoints, outInts, outInts, outInts);
       }},
      {"SectionBoreholeStation",
       {-1, -2},
       [=](int s) { return RvGeGeology::math_SectionBoreholeStation(pts(s, 0), cols(s, 1), outPoints); }},
      {"SectionContactPoint",
       {-1, -2},
       [=](int s) { return RvGeGeology::math_SectionContactPoint(cut(in.adjectives, s == 0), cols(s, 1), outInts); }},
      {"LayoutMode",
       {-1, -2, -3, -4},
       [=](int s) {
         // The function takes two point arrays with a check for each, so pts appears twice with
         // different places, 1 and 2, and each can be short while the other is full.
         return RvGeGeology::math_CreatePolygonLayoutMode(cut(in.list, s == 0), pts(s, 1), pts(s, 2), starts(s, 3),
                                                          in.ends, outInts, outTable);
       }},
      {"FragmentDescription",
       {-1, -2, -3},
       [=](int s) {
         // With the list cut to one value, the table entries still run to position 2. The expected
         // code is nevertheless that of the list's count.
         return RvGeGeology::math_getFragmentDescription(cut(in.list, s == 0), cut(in.table, s == 1), starts(s, 2),
                                                         in.ends, outInts);
       }},
      {"ElementByPoint",
       {-1, -2, -3},
       [=](int s) {
         // The list and the table each need just one record, so for s = 1 or s = 2 the array that
         // arrives is empty.
         AcGePoint2d at(0.5, 0.5);
         int first = 0, second = 0;
         return RvGeGeology::math_getElementByPoint(pts(s, 0), cut(in.one, s == 1), cut(in.oneEntry, s == 2), at, first,
                                                    second);
       }},
      {"InsertFragment",
       {-1, -2, -3},
       [=](int s) {
         // The points and edges are passed as named local copies because the function may change
         // them in place. The shared inputs stay at their minimum whatever the routine does.
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<int> st = starts(s, 2), en = in.ends;
         return RvGeGeology::math_InsertFragment(p, cols(s, 1), {0, 0}, {1, 1}, st, en);
       }},
      {"DeleteFragmentList",
       {-1, -2, -3},
       [=](int s) {
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<int> l = cut(in.list, s == 2);
         return RvGeGeology::math_DeleteFragment(p, cols(s, 1), {0, 0}, l, outTable);
       }},
      {"MoveFourPoints",
       {-11, -12, -13},
       [=](int s) {
         // The codes here start at -11, which is why each case spells out its codes instead of
         // deriving them from k.
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<int> st = starts(s, 2), en = in.ends;
         AcGePoint2d a, b, c, d;
         return RvGeGeology::math_MoveSectionPoint(p, cols(s, 1), st, en, a, b, c, d, 0.0);
       }},
      {"GetAdmissible",
       {-1, -2, -3},
       [=](int s) {
         return RvGeGeology::math_GetAdmissibleMovementPolyline(pts(s, 0), cols(s, 1), starts(s, 2), in.ends, {0, 0},
                                                                {1, 0}, outInts, value);
       }},
      {"getAdmissible",
       {-1, -2, -3, -4},
       [=](int s) {
         // Not the function of the case before: the names differ only in the case of the first
         // letter. This one also takes a list and checks it fourth.
         return RvGeGeology::math_getAdmissibleMovementPolyline(pts(s, 0), cols(s, 1), starts(s, 2), in.ends,
                                                                cut(in.list, s == 3), {0, 0}, outInts, outInts, 1.0, 1);
       }},
      {"SplitNode",
       {-1, -2, -3, -4},
       [=](int s) {
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<int> st = starts(s, 2), en = in.ends;
         return RvGeGeology::math_SplitNode(p, cols(s, 1), st, en, cut(in.list, s == 3), 0, {0, 0});
       }},
      {"SlideNode",
       {-1, -2, -3, -4, -5},
       [=](int s) {
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<int> st = starts(s, 2), en = in.ends;
         return RvGeGeology::math_SlideNode(p, cols(s, 1), st, en, cut(in.list, s == 3), cut(in.one, s == 4), {0, 0});
       }},
      {"AutoPinchingOut",
       {-1, -2, -3},
       [=](int s) {
         // The adjectives are checked first here, so the points move to place 1 and the columns to
         // place 2. The edges go in empty and have no code of their own.
         AcArray<AcGePoint2d> p = pts(s, 1);
         AcArray<int> st, en;
         return RvGeGeology::math_AutoPinchingOut(cut(in.adjectives, s == 0), p, cols(s, 2), st, en, 0, 0, 0.5);
       }},
      {"ExtrapolateSection",
       {-1},
       [=](int s) {
         // Only the points have a minimum: columns, starts and ends are all empty, and the full
         // call must still reach the routine.
         AcArray<AcGePoint2d> p = pts(s, 0);
         AcArray<ContentsList> none;
         AcArray<int> st, en;
         return RvGeGeology::math_ExtrapolateSection(p, none, st, en, 0.5, 0.5, 2);
       }},
      {"correctPolygon",
       {-1, -2, -3, -4, -5, -6},
       [=](int s) {
         // The table is a local copy since it is passed as a changeable argument. Two separate
         // point arrays are checked, at places 1 and 3; the list and the table at 4 and 5 become
         // empty when cut.
         AcArray<ContentsList> t = cut(in.oneEntry, s == 5);
         return RvGeGeology::math_correctPolygon(cut(in.adjectives, s == 0), pts(s, 1), cols(s, 2), pts(s, 3),
                                                 cut(in.one, s == 4), t);
       }},
      {"RenameWithAdjectives",
       {-1, -2, -3, -4, -5},
       [=](int s) {
         AcArray<DescriptiveAdjectives> a = cut(in.adjectives, s == 0);
         AcArray<ContentsList> t = cut(in.oneEntry, s == 4);
         int result = 0;
         return RvGeGeology::math_RenameElementByPoint(a, pts(s, 1), cols(s, 2), cut(in.one, s == 3), t, {0, 0}, 1,
                                                       result, outInts, outPoints, outPoints, outInts, 0);
       }},
      {"RenameWithoutAdjectives",
       {-1, -2, -3, -4},
       [=](int s) {
         // Without the adjectives every other input moves up one place: the points are 0 here and
         // 1 in the overload above. The query point also comes before the table instead of after
         // it.
         AcArray<ContentsList> t = cut(in.oneEntry, s == 3);
         int result = 0;
         return RvGeGeology::math_RenameElementByPoint(pts(s, 0), cols(s, 1), cut(in.one, s == 2), {0, 0}, t, 1, result,
                                                       outPoints, outPoints, outInts);
       }},
  };
}

// Expectations rather than assertions are used, so one wrong code does not hide the rest, and the
// trace adds the function's name to each failure.
TEST_F(GeologyTest, EveryCheckInItsOrder) {
  for (const GeologyCheckCase& c : geologyCheckCases()) {
    SCOPED_TRACE(c.name);
    for (size_t k = 0; k < c.codes.size(); ++k) {
      // Reset before each call, so that an empty or filled call log speaks for this call alone.
      recording::reset();
      EXPECT_EQ(c.call(static_cast<int>(k)), c.codes[k]) << "input " << k;
      EXPECT_TRUE(recording::calls().empty());
    }
    recording::reset();
    // The result is not compared here: what counts is that at least one routine was recorded.
    c.call(-1);
    EXPECT_FALSE(recording::calls().empty());  // at the minimum the routine runs
  }
}

}  // namespace
