// Alignment assembly services against the recording engine (layouts, capacities, local work) and, with
// the library's own routines, against cases worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "RecordingEngine.h"
#include "RvGeAlignment.h"
#include "rxregsvc.h"

namespace {

// Fixture that starts and ends each test with empty hooks, collects the abort messages and frees
// the polylines handed to it.
class Alignment : public ::testing::Test {
protected:
  void SetUp() override {
    recording::resetAlignment();
    // The handler captures this fixture, so it must not outlive it; the previous handler is kept
    // for TearDown.
    mPrevious = acrxSetAbortHandler([this](const ACHAR* m) { aborts.emplace_back(m); });
  }
  void TearDown() override {
    // Restored first, so that nothing after this point can reach the fixture's handler.
    acrxSetAbortHandler(std::move(mPrevious));
    recording::resetAlignment();
    // The cast is needed because deleting through void* would not run the polyline's destructor.
    // Null elements are harmless to delete, which lets tests register arrays that contain them.
    for (int i = 0; i < owned.length(); ++i) delete static_cast<AcGePolyline2d*>(owned[i]);
  }
  // The result is a raw allocation: the test has to pass it to own() or to code that takes it
  // over.
  AcGePolyline2d* fragment(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray fit;
    for (const AcGePoint2d& p : points) fit.append(p);
    return new AcGePolyline2d(fit);
  }
  // Copies the pointers, not the polylines. Register each pointer once only, or TearDown deletes
  // it twice.
  void own(const AcArray<void*>& fragments) {
    for (int i = 0; i < fragments.length(); ++i) owned.append(fragments[i]);
  }

  std::vector<std::u16string> aborts;
  AcArray<void*> owned;

private:
  AcRxAbortHandler mPrevious;
};

// Two kinds against one element are refused before any routine is called, and the preset -5 shows
// that the output is not touched. Shortening kinds to one makes the same input valid: from (0, 0)
// to (3, 4) is 5.
TEST_F(Alignment, LengthNeedsArraysOfOneLength) {
  AcArray<AcGePoint2d> first{AcGePoint2d(0, 0)}, second{AcGePoint2d(3, 4)}, third{AcGePoint2d(9, 9)};
  AcArray<int> kinds{0, 1};
  double length = -5.0;
  EXPECT_EQ(RvGeAlignment::service_getAlignmentLength(first, second, third, kinds, length, 0.0), 0);
  EXPECT_EQ(length, -5.0);
  EXPECT_TRUE(recording::calls().empty());
  kinds.setLogicalLength(1);
  ASSERT_EQ(RvGeAlignment::service_getAlignmentLength(first, second, third, kinds, length, 10.0), 1);
  EXPECT_DOUBLE_EQ(length, 15.0);  // start station 10 plus the tangent of 5
}

// With n = 0 the capacity is 2000 records of 6 doubles, so index 6 * 1999 + 5 = 11999 is the last
// element; reading it checks both size and zero filling. The start value 2.5 goes in through
// value, and the returned 0.125 becomes the length without anything being added.
TEST_F(Alignment, LengthOfNoElementsCallsTheRoutine) {
  recording::hook_SS_PRFC.fn = [](double* records, int* kinds, int* count, double* value) {
    EXPECT_EQ(*count, 0);
    EXPECT_EQ(records[6 * 1999 + 5], 0.0);  // capacity 3n + 2000, zero-filled
    EXPECT_EQ(kinds[1999], 0);
    EXPECT_DOUBLE_EQ(*value, 2.5);
    return 0.125;
  };
  AcArray<AcGePoint2d> none;
  AcArray<int> noKinds;
  double length = 0.0;
  EXPECT_EQ(RvGeAlignment::service_getAlignmentLength(none, none, none, noKinds, length, 2.5), 1);
  EXPECT_EQ(length, 0.125);
}

// Shared data for the sorting tests. The outputs start with -1 entries so that a test can tell
// emptied or rewritten arrays from untouched ones.
struct Sorting : Alignment {
  AcArray<AcGePoint2d> points{AcGePoint2d(1, 1), AcGePoint2d(2, 2), AcGePoint2d(3, 3)};
  AcArray<int> tags{5, 7, 9};
  AcArray<AcGePoint2d> first{AcGePoint2d(-1, -1)}, second;
  AcArray<int> outTags{-1}, marks{-1};

  // Installs both replacements, which first check their input and then hand back the given code
  // lists and return codes. The lambdas capture by value because they run after this function has
  // returned.
  void script(std::vector<int> codes1, std::vector<int> codes2, int sortCode = 0, int anchorCode = 0) {
    recording::hook_NJ_SORT.fn = [=](double* r, int* t, int* count, double* bx, double*, double* d1, double* d3,
                                     int* codes, int* m, int* cap) {
      // The capacity is twice the three points plus 1000, that is 1006.
      EXPECT_EQ(*cap, 2 * 3 + 1000);
      EXPECT_EQ(*count, 3);
      // Records are four doubles wide, so r[4] is the x of the second point and r[6] its still
      // empty third value.
      EXPECT_DOUBLE_EQ(r[4], 2.0);
      EXPECT_DOUBLE_EQ(r[6], 0.0);
      EXPECT_EQ(t[1], 7);
      EXPECT_DOUBLE_EQ(*bx, 10.0);
      EXPECT_DOUBLE_EQ(*d1, 0.1);
      EXPECT_DOUBLE_EQ(*d3, 0.3);
      // Written into the first record; they must come out as second[0] = (4, 6).
      r[2] = 4;  // the routine's third and fourth values
      r[3] = 6;
      // A negative tag left by the routine must still appear as 9 in outTags.
      t[2] = -9;
      std::copy(codes1.begin(), codes1.end(), codes);
      *m = static_cast<int>(codes1.size());
      return sortCode;
    };
    recording::hook_NJ_ANCR.fn = [=](double*, int*, int* count, double* d2, int* codes, int* m, int*) {
      EXPECT_EQ(*count, 3);
      EXPECT_DOUBLE_EQ(*d2, 0.2);
      std::copy(codes2.begin(), codes2.end(), codes);
      *m = static_cast<int>(codes2.size());
      return anchorCode;
    };
  }
  int sort() {
    return RvGeAlignment::sortAlignmentPoints(points, tags, AcGePoint3d(10, 20, 30), first, second, outTags, marks, 0.1,
                                              0.2, 0.3);
  }
};

// Tag 5 is in neither list and gets 0, tag 7 is found through -7 and gets 1, and tag 9 gets 1 from
// the sort and then 2 from the anchors.
TEST_F(Sorting, MarksByTheAbsoluteTagAndAnchorsWin) {
  script({-7, 4, 9}, {9});
  ASSERT_EQ(sort(), 1);
  EXPECT_EQ(outTags, (AcArray<int>{5, 7, 9}));
  EXPECT_EQ(marks, (AcArray<int>{0, 1, 2}));  // 4 matches nothing; 9 is in both lists
  EXPECT_EQ(first[0], AcGePoint2d(1, 1));
  EXPECT_EQ(second[0], AcGePoint2d(4, 6));
}

// A nonzero code from either routine makes the service return 0, but the outputs differ with the
// moment of failure: 5 stays unmarked because the anchor list is not applied after code 2. Empty
// input is refused earlier still, before the outputs are cleared, so keep holds its point.
TEST_F(Sorting, FailuresAndEmptyInput) {
  script({7}, {}, 3);
  EXPECT_EQ(sort(), 0);
  EXPECT_EQ(first.length(), 0);  // emptied before the call
  script({7}, {5}, 0, 2);
  EXPECT_EQ(sort(), 0);
  EXPECT_EQ(marks, (AcArray<int>{0, 1, 0}));  // what the first routine gave stays
  AcArray<AcGePoint2d> none;
  AcArray<AcGePoint2d> keep{AcGePoint2d(1, 2)};
  EXPECT_EQ(RvGeAlignment::sortAlignmentPoints(none, tags, AcGePoint3d(), keep, second, outTags, marks, 0, 0, 0), 0);
  EXPECT_EQ(keep.length(), 1);
}

// A count of 0 after the sort is a success with empty output, and the call list proves that the
// anchor routine was not reached.
TEST_F(Sorting, NothingLeftSkipsTheAnchors) {
  recording::hook_NJ_SORT.fn = [](double*, int*, int* count, auto...) {
    *count = 0;
    return 0;
  };
  EXPECT_EQ(sort(), 1);
  EXPECT_EQ(first.length(), 0);
  EXPECT_EQ(recording::calls(), std::vector<std::string>{"RV_NJ_SORT"});
}

TEST_F(Alignment, FragmentsFromAPolyline) {
  AcGePolyline2d line(AcGePoint2dArray{AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 0)});
  // The pair's numbers are cut towards zero, not rounded: 3.9 arrives as 3 and -2.7 as -2.
  AcArray<AcGePoint2d> pairs{AcGePoint2d(3.9, -2.7)};
  recording::hook_NJ_CLO.fn = [](double* fit, int* size, int* xAt, int* yAt, int* n, int* pairs, int* np, int*,
                                 int* cap1, double*, int*, int*, int* cap2, double* value, double* out, int* count,
                                 int* cap3) {
    EXPECT_EQ(*size, 2);
    EXPECT_EQ(*xAt, 1);
    EXPECT_EQ(*yAt, 2);
    EXPECT_EQ(*n, 3);
    EXPECT_DOUBLE_EQ(fit[3], 1.0);
    EXPECT_EQ(*np, 1);
    EXPECT_EQ(pairs[0], 3);
    EXPECT_EQ(pairs[1], -2);
    // One pair plus three points plus 100 gives 104.
    EXPECT_EQ(*cap1, 1 + 3 + 100);
    EXPECT_EQ(*cap2, 104);
    EXPECT_EQ(*cap3, 104);
    EXPECT_DOUBLE_EQ(*value, 0.5);
    // One output record is six doubles, the x and y of three points.
    const double r[] = {0, 0, 1, 1, 2, 0};
    std::copy(r, r + 6, out);
    *count = 1;
    return 0;
  };
  // The array starts with one null element, so a length of 1 afterwards shows that the results
  // replace the content instead of being appended.
  AcArray<void*> fragments{nullptr};
  ASSERT_EQ(RvGeAlignment::getSpiralAlignment(line, pairs, fragments, 0.5), 1);
  own(fragments);
  ASSERT_EQ(fragments.length(), 1);
  const auto* f = static_cast<AcGePolyline2d*>(fragments[0]);
  ASSERT_EQ(f->numFitPoints(), 3);
  EXPECT_EQ(f->fitPointAt(1), AcGePoint2d(1, 1));

  // A line of one point is refused and the earlier fragments stay in the array.
  AcGePolyline2d single(AcGePoint2dArray{AcGePoint2d(0, 0)});
  EXPECT_EQ(RvGeAlignment::getSpiralAlignment(single, pairs, fragments, 0.5), 0);
  EXPECT_EQ(fragments.length(), 1);
}

// For a right angle and radius 2 the tangent is 2 * tan 45° = 2, so the arc touches (8, 0) and
// (10, 2) around (8, 2), and its length is 2 * pi / 2 = pi.
TEST_F(Alignment, ArcBetweenTangents) {
  AcGeCircArc2d arc;
  double c = 0.0, d = 0.0;
  ASSERT_EQ(RvGeAlignment::filletTangentAlignment(AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), 2.0, 0.0,
                                                  arc, c, d, 0.0, 0.0, 0.0),
            0);
  EXPECT_NEAR(arc.center().x, 8.0, 1e-9);
  EXPECT_NEAR(arc.center().y, 2.0, 1e-9);
  EXPECT_NEAR(arc.radius(), 2.0, 1e-9);
  EXPECT_NEAR(c, 2.0, 1e-12);
  EXPECT_NEAR(d, std::numbers::pi, 1e-12);

  // Three points on one line leave no corner to round: the code is 1 and the arc keeps its earlier
  // value.
  const AcGePoint2d centre = arc.center();
  EXPECT_EQ(RvGeAlignment::filletTangentAlignment(AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 0), 2.0, 0.0,
                                                  arc, c, d, 0.0, 0.0, 0.0),
            1);
  EXPECT_EQ(arc.center(), centre);

  // Code 2 still delivers an arc. Bulge 1 is the tangent of a quarter of the angle, so the angle
  // is 180° and the chord from (0, 0) to (2, 0) is the diameter: centre x 1, radius 1.
  recording::hook_NJ_BI.fn = [](double*, double*, double*, double*, double*, double*, double*, double*, double*,
                                double*, double* q1x, double* q1y, double* q2x, double* q2y, double* w, double*,
                                double*, double*) {
    *q1x = 0;
    *q1y = 0;
    *q2x = 2;
    *q2y = 0;
    *w = 1.0;  // a half circle, counter-clockwise
    return 2;
  };
  EXPECT_EQ(
      RvGeAlignment::filletTangentAlignment(AcGePoint2d(), AcGePoint2d(), AcGePoint2d(), 1, 0, arc, c, d, 0, 0, 0), 2);
  EXPECT_NEAR(arc.center().x, 1.0, 1e-9);
  EXPECT_NEAR(arc.radius(), 1.0, 1e-9);
}

// Each refusal must leave triples and fragments at their one element and call no routine. The
// second part passes enough points but a fragment of four fit points where three are required.
TEST_F(Alignment, ChainNeedsTwoPointsAndFragmentsOfThreePoints) {
  AcArray<AcGePoint2d> one{AcGePoint2d(0, 0)}, none;
  AcArray<void*> noFragments, fragments{nullptr};
  AcArray<AcGePoint3d> triples{AcGePoint3d(1, 2, 3)};
  EXPECT_EQ(
      RvGeAlignment::createPreviouslyAlignment(one, none, none, noFragments, none, noFragments, triples, fragments, 0),
      RvGeAlignment::kTooFewPoints);
  EXPECT_EQ(RvGeAlignment::attachmentFragmentsPreviouslyAlignment(one, triples, fragments, 0),
            RvGeAlignment::kTooFewPoints);
  EXPECT_EQ(triples.length(), 1);
  EXPECT_EQ(fragments.length(), 1);

  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(10, 0)};
  AcArray<void*> four{fragment({AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(2, 0), AcGePoint2d(3, 0)})};
  own(four);
  EXPECT_EQ(RvGeAlignment::createPreviouslyAlignment(points, none, AcArray<AcGePoint2d>{AcGePoint2d(1, 2)}, four, none,
                                                     noFragments, triples, fragments, 0),
            RvGeAlignment::kBadFragment);
  EXPECT_EQ(triples.length(), 1);
  EXPECT_TRUE(recording::calls().empty());
}

// The routines read points by the numbers of the pairs and triples: numbers outside the points are refused.
TEST_F(Alignment, PairsAndTriplesNameExistingPoints) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(10, 0)}, none;
  AcArray<void*> noFragments, out;
  AcArray<AcGePoint3d> triples{AcGePoint3d(1, 1, 2)};
  // Numbers start at 1, so with two points the 3 is too high.
  EXPECT_EQ(RvGeAlignment::createPreviouslyAlignment(points, AcArray<AcGePoint2d>{AcGePoint2d(1, 3)}, none, noFragments,
                                                     none, noFragments, triples, out, 0),
            RvGeAlignment::kBadPair);
  // Cut to a whole number, 0.5 becomes 0, which is below the first point.
  EXPECT_EQ(
      RvGeAlignment::createPreviouslyAlignment(points, none, none, noFragments,
                                               AcArray<AcGePoint2d>{AcGePoint2d(0.5, 1)}, noFragments, triples, out, 0),
      RvGeAlignment::kBadPair);
  EXPECT_EQ(triples.length(), 1);
  AcArray<AcGePoint3d> farTriples{AcGePoint3d(1, 1, 1e6)};
  EXPECT_EQ(RvGeAlignment::attachmentFragmentsPreviouslyAlignment(points, farTriples, out, 0), RvGeAlignment::kBadPair);
  EXPECT_TRUE(recording::calls().empty());
}

// The null element is skipped, so the one pair in c goes with the second element of d.
TEST_F(Alignment, NullFragmentsTakeNoRecord) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 0)};
  AcArray<void*> d{nullptr, fragment({AcGePoint2d(10, 0), AcGePoint2d(15, 1), AcGePoint2d(20, 0)})};
  own(d);
  AcArray<AcGePoint2d> b{AcGePoint2d(1.7, 2.2)}, c{AcGePoint2d(2, 3)}, none;
  AcArray<void*> noFragments;
  AcArray<AcGePoint3d> triples;
  AcArray<void*> out;
  recording::hook_NJ_LTS.fn = [](double* pts, int* size, int*, int*, int* tangents, int* nb, int* cp, double* dRec,
                                 int* countD, int*, double*, int* countF, int*, double*, int*, int* cap, double*) {
    EXPECT_EQ(*size, 2);
    EXPECT_DOUBLE_EQ(pts[2], 10.0);
    EXPECT_EQ(*nb, 1);
    EXPECT_EQ(tangents[0], 1);
    EXPECT_EQ(tangents[1], 2);
    EXPECT_EQ(cp[1], 3);
    EXPECT_EQ(*countD, 1);
    // Index 3 is the y of the record's middle point, here (15, 1).
    EXPECT_DOUBLE_EQ(dRec[3], 1.0);  // the first record holds the second fragment
    EXPECT_EQ(*countF, 0);
    // Three points, one tangent pair, one used fragment, none of the third kind, plus 100: 105.
    EXPECT_EQ(*cap, 3 + 1 + 1 + 0 + 100);
    return 0;
  };
  ASSERT_EQ(RvGeAlignment::createPreviouslyAlignment(points, b, c, d, none, noFragments, triples, out, 0), 0);

  recording::resetAlignment();  // the library's own chain: tangent 1-2, then the fragment 2-3
  ASSERT_EQ(RvGeAlignment::createPreviouslyAlignment(points, b, c, d, none, noFragments, triples, out, 0), 0);
  own(out);
  ASSERT_EQ(triples.length(), 2);
  // The first number tells the list a link came from, 1 for the tangents and 2 for the first
  // fragment list; the other two are its end points.
  EXPECT_EQ(triples[0], AcGePoint3d(1, 1, 2));
  EXPECT_EQ(triples[1], AcGePoint3d(2, 2, 3));
  ASSERT_EQ(out.length(), 2);
  EXPECT_EQ(static_cast<AcGePolyline2d*>(out[1])->fitPointAt(1), AcGePoint2d(15, 1));
}

// The triple's 1.9 and 2.2 are cut to points 1 and 2, and the fragment's start moves from (0.1, 0)
// onto point 1 at (0, 0).
TEST_F(Alignment, ReattachmentReplacesTheFragments) {
  AcArray<AcGePoint2d> points{AcGePoint2d(0, 0), AcGePoint2d(10, 0)};
  AcArray<AcGePoint3d> triples{AcGePoint3d(2, 1.9, 2.2)};
  AcArray<void*> fragments{fragment({AcGePoint2d(0.1, 0), AcGePoint2d(5, 1), AcGePoint2d(9.9, 0)})};
  ASSERT_EQ(RvGeAlignment::attachmentFragmentsPreviouslyAlignment(points, triples, fragments, 0.5), 0);
  own(fragments);
  ASSERT_EQ(fragments.length(), 1);
  EXPECT_EQ(static_cast<AcGePolyline2d*>(fragments[0])->fitPointAt(0), AcGePoint2d(0, 0));
  EXPECT_EQ(triples, AcArray<AcGePoint3d>{AcGePoint3d(2, 1, 2)});

  recording::hook_NJ_CL1.fn = [](auto...) { return 1; };
  // Copies the pointers, so the comparison below shows that a failed call leaves the same objects
  // in place; TearDown still has to delete them.
  AcArray<void*> before = fragments;
  EXPECT_EQ(RvGeAlignment::attachmentFragmentsPreviouslyAlignment(points, triples, fragments, 0.5), 1);
  EXPECT_EQ(fragments, before);
}

TEST_F(Alignment, AbortsGiveTheFailureValues) {
  // The return type must be written out, since a lambda that only throws would be deduced as void
  // and would not fit the hook.
  recording::hook_NJ_BI.fn = [](auto...) -> int { throw std::runtime_error("inside"); };
  AcGeCircArc2d arc;
  double c = 0, d = 0;
  EXPECT_EQ(
      RvGeAlignment::filletTangentAlignment(AcGePoint2d(), AcGePoint2d(), AcGePoint2d(), 1, 0, arc, c, d, 0, 0, 0),
      -10);
  recording::hook_SS_PRFC.fn = [](auto...) -> double { throw std::runtime_error("inside"); };
  double length = 3.0;
  AcArray<AcGePoint2d> none;
  EXPECT_EQ(RvGeAlignment::service_getAlignmentLength(none, none, none, AcArray<int>(), length, 0), 0);
  EXPECT_EQ(length, 3.0);
  // One message for each throw; the handler returns, which is why the services get to deliver
  // their failure values.
  EXPECT_EQ(aborts.size(), 2u);
}

}  // namespace
