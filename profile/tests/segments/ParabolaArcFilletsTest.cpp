// Parabolas fitted between tangents and circular arcs: every solution is checked to touch its elements,
// measured on the circle itself (distance to the centre, grade −(x − cx)/(y − cy) of the circle there).
#include "RvGeParabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kArcTestPi = 3.141592653589793;
const AcGeLineSeg2d kArcTestRise(AcGePoint2d(0, 0), AcGePoint2d(100, 2));  // +2 %

// The point must not be level with the centre, where the tangent is vertical and the divisor zero.
double circleGradeAt(const AcGeCircArc2d& k, const AcGePoint2d& p) {
  return -(p.x - k.center().x) / (p.y - k.center().y);
}

::testing::AssertionResult touchesCircle(const RvGeParabola& p, const AcGeCircArc2d& k, bool atEnd) {
  // The flag picks the end that should touch: the end point when the circle comes second, the base
  // point when it comes first.
  const AcGePoint2d at = atEnd ? p.endPoint() : p.basePoint();
  const double grade = atEnd ? p.gradeOut() : p.gradeIn();
  // The distance is measured to the full circle, so this helper says nothing about the angular
  // limits of an arc.
  const double off = std::fabs(at.distanceTo(k.center()) - std::fabs(k.radius()));
  const double gradeGap = std::fabs(grade - circleGradeAt(k, at));
  // Touching needs both a shared point and a shared grade. A NaN in either gap fails these
  // comparisons and so ends in the failure message.
  if (off < 1e-6 && gradeGap < 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "off the circle by " << off << ", grade differs by " << gradeGap;
}

::testing::AssertionResult startsOnTangent(const RvGeParabola& p, const AcGeLineSeg2d& t) {
  // The unbounded line is used because a fillet may start on the extension of the segment, outside
  // stations 0 to 100.
  AcGeLine2d line;
  t.getLine(line);
  const AcGeVector2d d = t.endPoint() - t.startPoint();
  const double off = line.distanceTo(p.basePoint());
  // The grade is a quotient, so the tangent passed in must not be vertical.
  const double gradeGap = std::fabs(p.gradeIn() - d.y / d.x);
  if (off < 1e-6 && gradeGap < 1e-12) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "off the tangent by " << off << ", grade differs by " << gradeGap;
}

// Centre and radius of a full circle. With {200, -496, 500} the top is (200, 4), a point on the
// extended tangent; with {150, 30, 50} the tangent passes through the circle, at height 3 on the
// centre's vertical.
struct ArcTestCircle {
  double cx, cy, r;
};
// Crest and sag circles above and below the tangent, large and small.
const ArcTestCircle kArcTestCircles[] = {{200, -496, 500}, {200, 504, 500}, {150, 30, 50}, {150, -30, 50}};
}  // namespace

TEST(ParabolaArcFillets, TangentToArcSolutionsTouchBoth) {
  for (const auto& c : kArcTestCircles) {
    const AcGeCircArc2d k(AcGePoint2d(c.cx, c.cy), c.r);
    AcArray<RvGeParabola> byLength;
    // The loops below would pass on an empty result, so the return value is asserted first. The
    // centre is printed to tell which circle failed.
    ASSERT_EQ(RvGeParabola::fillet_TC_LenProj(kArcTestRise, k, 60, byLength, 1), 1) << c.cx << "," << c.cy;
    bool foundAgain = false;
    for (int i = 0; i < byLength.length(); ++i) {
      EXPECT_TRUE(startsOnTangent(byLength[i], kArcTestRise));
      EXPECT_TRUE(touchesCircle(byLength[i], k, true));
      EXPECT_NEAR(byLength[i].lengthProj(), 60, 1e-12);
      // The curve through a point of this solution: whatever is found passes the point and touches.
      AcArray<RvGeParabola> through;
      // The point lies a third of the way along the 60 units of projected length, away from both
      // ends.
      const AcGePoint2d q = byLength[i].pointAtLengthProj(20);
      // Finding no curve through this point is accepted for a single solution; the check after the
      // loop still demands one rediscovery for each circle.
      if (RvGeParabola::fillet_TC_PointOn(kArcTestRise, k, q, through, 1) == 0) continue;
      for (int j = 0; j < through.length(); ++j) {
        EXPECT_TRUE(touchesCircle(through[j], k, true));
        // pointAtLengthProj measures from the curve's own base point, so the station of q has to
        // be reduced by that base first.
        EXPECT_NEAR(through[j].pointAtLengthProj(q.x - through[j].basePoint().x).y, q.y, 1e-8);
        // A projected length of 60 again marks the curve that q was taken from, as opposed to
        // another curve through the same point.
        foundAgain = foundAgain || std::fabs(through[j].lengthProj() - 60) < 1e-4;
      }
      // And the curve from its start point.
      AcArray<RvGeParabola> fromStart;
      // This is the same 2 % line, drawn from station -1000 to 1000 so that start points beyond
      // the short segment lie on it as well.
      const AcGeLineSeg2d longRise(AcGePoint2d(-1000, -20), AcGePoint2d(1000, 20));
      ASSERT_EQ(RvGeParabola::fillet_TC_PointStart(longRise, k, byLength[i].basePoint(), fromStart), 1);
      for (int j = 0; j < fromStart.length(); ++j) EXPECT_TRUE(touchesCircle(fromStart[j], k, true));
    }
    EXPECT_TRUE(foundAgain) << c.cx << "," << c.cy;  // some solution is found again through its point
  }
}

TEST(ParabolaArcFillets, TangentToArcRefusals) {
  const AcGeCircArc2d k(AcGePoint2d(150, 30), 50);
  AcArray<RvGeParabola> out;
  // An element is put in beforehand so that the length check below can show that a refused call
  // empties the array.
  out.append(RvGeParabola());
  // At station 50 the tangent has height 1, so the point (50, 5) is 4 above it.
  EXPECT_EQ(RvGeParabola::fillet_TC_PointStart(kArcTestRise, k, AcGePoint2d(50, 5), out), 0);  // off T
  EXPECT_EQ(out.length(), 0);
  // A vertical tangent has no finite grade for a parabola to start with, so both calls must report
  // 0.
  const AcGeLineSeg2d vertical(AcGePoint2d(0, 0), AcGePoint2d(0, 10));
  EXPECT_EQ(RvGeParabola::fillet_TC_LenProj(vertical, k, 60, out, 1), 0);
  EXPECT_EQ(RvGeParabola::fillet_TC_PointOn(vertical, k, AcGePoint2d(50, 1), out, 1), 0);
}

TEST(ParabolaArcFillets, EndPointAndRadius) {
  // The angles are centred on 1.5π, the lowest point of the circle, which makes this a shallow sag
  // arc with its bottom at (200, 4).
  const AcGeCircArc2d k(AcGePoint2d(200, 504), 500, 1.5 * kArcTestPi - 0.4, 1.5 * kArcTestPi + 0.4);
  // At 0.2 rad past the bottom the end point is about (299.3, 14.0), well inside the arc's limit
  // of 0.4.
  const AcGePoint2d end = k.evalPoint(1.5 * kArcTestPi + 0.2);
  RvGeParabola p;
  // With its end point fixed the call delivers one parabola through a reference, not an array of
  // candidates.
  ASSERT_EQ(RvGeParabola::fillet_TC_PointEnd(kArcTestRise, k, end, p, 1), 1);
  EXPECT_TRUE(touchesCircle(p, k, true));
  EXPECT_TRUE(startsOnTangent(p, kArcTestRise));

  AcArray<RvGeParabola> out;
  const RvGeParabola kept(AcGePoint2d(1, 2), 0.1, 0.2, 3);
  out.append(kept);
  ASSERT_EQ(RvGeParabola::fillet_TC_Radius(kArcTestRise, k, 800, out, 1), 1);
  // More than one element means that something was added to the kept one. Without this the loop
  // from index 1 could run zero times and prove nothing.
  ASSERT_GT(out.length(), 1);
  EXPECT_EQ(out[0].basePoint(), kept.basePoint());  // appended after what the array held
  for (int i = 1; i < out.length(); ++i) {
    // The radius is compared with its sign. A positive one belongs to a crest, as in gradeIn >
    // gradeOut.
    EXPECT_NEAR(out[i].topRadius(), 800, 1e-3);
    EXPECT_TRUE(touchesCircle(out[i], k, true));
    EXPECT_TRUE(startsOnTangent(out[i], kArcTestRise));
  }
}

TEST(ParabolaArcFillets, ArcToTangentMirrorsTangentToArc) {
  const AcGeCircArc2d k(AcGePoint2d(150, 30), 50);
  // The mirror image in the vertical line through the circle's centre.
  const AcGeLineSeg2d fall(AcGePoint2d(300, 0), AcGePoint2d(200, 2));
  // Reflection at station 150 sends x to 300 - x. The rise from (0, 0) to (100, 2) thus becomes
  // the fall from (300, 0) to (200, 2), and the circle is mapped onto itself.
  const AcGeLineSeg2d rise(AcGePoint2d(0, 0), AcGePoint2d(100, 2));
  AcArray<RvGeParabola> forward, mirrored;
  ASSERT_EQ(RvGeParabola::fillet_TC_LenProj(rise, k, 60, forward, 1), 1);
  ASSERT_EQ(RvGeParabola::fillet_CT_LenProj(k, fall, 60, mirrored), 1);
  // Solutions are compared index by index, so both calls must return them in the same order and
  // number.
  ASSERT_EQ(mirrored.length(), forward.length());
  for (int i = 0; i < forward.length(); ++i) {
    // Under the reflection the start of one curve becomes the end of the other. The grades change
    // places and sign, so the outgoing grade at the circle returns as the negated incoming one.
    EXPECT_NEAR(mirrored[i].endPoint().x, 300 - forward[i].basePoint().x, 1e-9);
    EXPECT_NEAR(mirrored[i].endPoint().y, forward[i].basePoint().y, 1e-9);
    EXPECT_NEAR(mirrored[i].gradeIn(), -forward[i].gradeOut(), 1e-9);
    EXPECT_TRUE(touchesCircle(mirrored[i], k, false));
  }
  // A start that a solution already has is known to lead to a curve, so both point conditions
  // below can be asserted.
  const AcGePoint2d start = forward[0].basePoint();
  AcArray<RvGeParabola> byStart, byEnd;
  ASSERT_EQ(RvGeParabola::fillet_TC_PointStart(rise, k, start, byStart), 1);
  ASSERT_EQ(RvGeParabola::fillet_CT_PointEnd(k, fall, AcGePoint2d(300 - start.x, start.y), byEnd), 1);
  ASSERT_EQ(byEnd.length(), byStart.length());
  for (int i = 0; i < byStart.length(); ++i) {
    EXPECT_NEAR(byEnd[i].endPoint().x, 300 - start.x, 1e-9);
    EXPECT_NEAR(byEnd[i].basePoint().x, 300 - byStart[i].endPoint().x, 1e-9);
  }
}

TEST(ParabolaArcFillets, ArcToTangentRadiusMirrorsOnlyWhatItAppended) {
  const AcGeCircArc2d k(AcGePoint2d(200, 504), 500, 1.5 * kArcTestPi - 0.4, 1.5 * kArcTestPi + 0.4);
  const AcGeLineSeg2d fall(AcGePoint2d(400, 0), AcGePoint2d(100, 6));
  AcArray<RvGeParabola> out;
  const RvGeParabola kept(AcGePoint2d(1, 2), 0.1, 0.2, 3);
  out.append(kept);
  ASSERT_EQ(RvGeParabola::fillet_CT_Radius(k, fall, 800, out), 1);
  ASSERT_GT(out.length(), 1);
  // The element that was there first must come through untouched. Had the mirroring covered the
  // whole array, its grade in of 0.1 would have become -0.2.
  EXPECT_EQ(out[0].basePoint(), kept.basePoint());
  EXPECT_EQ(out[0].gradeIn(), kept.gradeIn());
  for (int i = 1; i < out.length(); ++i) {
    EXPECT_TRUE(touchesCircle(out[i], k, false));
    // The tangent falls 6 over 300 stations, which is a grade of -0.02 whichever way the segment
    // is drawn.
    EXPECT_NEAR(out[i].gradeOut(), -0.02, 1e-12);
  }
  // A radius that no curve between them has appends nothing and finds nothing.
  const int before = out.length();
  EXPECT_EQ(RvGeParabola::fillet_CT_Radius(k, fall, -800, out), 0);
  // A radius search that fails leaves the array as it found it, whereas a refused
  // fillet_TC_PointStart empties it.
  EXPECT_EQ(out.length(), before);
}

TEST(ParabolaArcFillets, ArcToArcByEveryCondition) {
  // A crest circle topping at (200, 4) and a sag circle bottoming at (400, 4).
  const AcGeCircArc2d crest(AcGePoint2d(200, -496), 500, 0.5 * kArcTestPi - 0.4, 0.5 * kArcTestPi + 0.4);
  const AcGeCircArc2d sag(AcGePoint2d(400, 504), 500, 1.5 * kArcTestPi - 0.4, 1.5 * kArcTestPi + 0.4);
  AcArray<RvGeParabola> byRadius;
  // Here the parabola leaves the first arc at its base point and reaches the second at its end, so
  // each solution is checked against a different circle at either end.
  ASSERT_EQ(RvGeParabola::fillet_CC_Radius(crest, sag, 1000, byRadius), 1);
  for (int i = 0; i < byRadius.length(); ++i) {
    // The magnitude is compared, so a solution may bend either way.
    EXPECT_NEAR(std::fabs(byRadius[i].topRadius()), 1000, 1e-3);
    EXPECT_TRUE(touchesCircle(byRadius[i], crest, false));
    EXPECT_TRUE(touchesCircle(byRadius[i], sag, true));
  }
  // This solution supplies the conditions for the calls that follow: its projected length, its
  // length, a point on it and its start. Each of those calls therefore has at least one curve to
  // find.
  const RvGeParabola first = byRadius[0];

  AcArray<RvGeParabola> out;
  // The array is handed from call to call without being cleared here. The loops check each element
  // in it, so leftovers would be measured against the new condition.
  ASSERT_EQ(RvGeParabola::fillet_CC_LenProj(crest, sag, first.lengthProj(), out), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(out[i].lengthProj(), first.lengthProj(), 1e-4);
    EXPECT_TRUE(touchesCircle(out[i], crest, false));
    EXPECT_TRUE(touchesCircle(out[i], sag, true));
  }
  ASSERT_EQ(RvGeParabola::fillet_CC_Length(crest, sag, first.length(), out), 1);
  for (int i = 0; i < out.length(); ++i) {
    EXPECT_NEAR(out[i].length(), first.length(), 1e-4);
    EXPECT_TRUE(touchesCircle(out[i], sag, true));
  }
  const AcGePoint2d q = first.pointAtLengthProj(100);
  ASSERT_EQ(RvGeParabola::fillet_CC_PointOn(crest, sag, q, out), 1);
  for (int i = 0; i < out.length(); ++i) {
    // The false flag keeps the distance to the bounded curve, so q must lie on the piece between
    // the arcs and not on its extension.
    EXPECT_LT(out[i].distanceTo(q, false), 1e-4);
    EXPECT_TRUE(touchesCircle(out[i], crest, false));
    EXPECT_TRUE(touchesCircle(out[i], sag, true));
  }
  ASSERT_EQ(RvGeParabola::fillet_CC_PointStart(crest, sag, first.basePoint(), out), 1);
  for (int i = 0; i < out.length(); ++i) EXPECT_TRUE(touchesCircle(out[i], sag, true));
  // A start off the first arc, and a projected length no curve has, find nothing.
  EXPECT_EQ(RvGeParabola::fillet_CC_PointStart(crest, sag, AcGePoint2d(200, 50), out), 0);
  EXPECT_EQ(RvGeParabola::fillet_CC_LenProj(crest, sag, 5, out), 0);
  EXPECT_EQ(out.length(), 0);
}

TEST(ParabolaArcFillets, ClosestCandidateChoice) {
  AcArray<RvGeParabola> none;
  // With no candidates the result is a parabola based at (-1e20, -1e20), and a caller has to
  // recognise that value as "nothing found".
  EXPECT_EQ(RvGeParabola::selectClosestParabolaTo(none, RvGeParabola::kLenProj, 10, 0).basePoint(),
            AcGePoint2d(-1e20, -1e20));
  AcArray<RvGeParabola> two;
  two.append(RvGeParabola(AcGePoint2d(0, 0), 0.1, -0.1, 30));
  two.append(RvGeParabola(AcGePoint2d(5, 0), 0.1, -0.1, 12));
  // The projected lengths 30 and 12 differ from 10 by 20 and 2, so the second curve wins.
  EXPECT_EQ(RvGeParabola::selectClosestParabolaTo(two, RvGeParabola::kLenProj, 10, 0).lengthProj(), 12);
  // The vertex radius is the projected length over the grade change: 30 / 0.2 = 150 and 12 / 0.2 =
  // 60. Measured from 140 the gaps are 10 and 80, so the first curve wins.
  EXPECT_EQ(RvGeParabola::selectClosestParabolaTo(two, RvGeParabola::kRadius, 140, 0).lengthProj(), 30);
  // The signs are ignored for this condition: a radius of 150 matches a request for -150 with no
  // difference.
  EXPECT_EQ(RvGeParabola::diffCalculate(two[0], RvGeParabola::kRadius, -150, 0), 0);
  // A condition outside the known ones yields 1e20, which keeps such a candidate from looking
  // close.
  EXPECT_EQ(RvGeParabola::diffCalculate(two[0], static_cast<RvGeParabola::Condition>(7), 0, 0), 1e20);
}
