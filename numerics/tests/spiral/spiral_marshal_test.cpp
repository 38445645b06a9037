// What RvGeSpiral hands to the clothoid routines and does with their answers, against the recording
// stand-in.
#include <gtest/gtest.h>

#include <cmath>

#include "RvGeSpiral.h"
#include "rxregsvc.h"
#include "spiral_standin.h"

namespace {

// A spiral whose fields the tests can reach.
class OpenSpiral : public RvGeSpiral {
public:
  using RvGeSpiral::m_baseLength;
  using RvGeSpiral::m_basePoint;
  using RvGeSpiral::m_endRadius;
  using RvGeSpiral::m_offset;
  using RvGeSpiral::m_startDirection;
  using RvGeSpiral::m_startRadius;
  using RvGeSpiral::rvDoubleToStr;
  using RvGeSpiral::RvGeSpiral;
  using RvGeSpiral::rvRound;
  using RvGeSpiral::rvTrimDouble;
};

// The radii, length, point and offset all differ, so a swapped argument shows up. The default
// offset of 0.5 makes the length depend on a routine call; tests that want the length without one
// pass 0.0.
OpenSpiral sample(double offset = 0.5) {
  return OpenSpiral(AcGePoint2d(1, 2), AcGeVector2d(0, 1), 300.0, 120.0, 80.0, offset);
}

// The eight values in the routines' order.
void expectEight(const StandInCall& call, const OpenSpiral& s, size_t at = 0) {
  // Exact comparison, since the fields should reach the routine without any arithmetic. The tests
  // read v() after the call has returned and use d(), n() and the buffers only inside the
  // responder, while the arguments are still alive.
  EXPECT_EQ(call.v(at + 0), s.m_startRadius);
  EXPECT_EQ(call.v(at + 1), s.m_endRadius);
  EXPECT_EQ(call.v(at + 2), s.m_baseLength);
  EXPECT_EQ(call.v(at + 3), s.m_basePoint.x);
  EXPECT_EQ(call.v(at + 4), s.m_basePoint.y);
  EXPECT_EQ(call.v(at + 5), s.m_startDirection.x);
  EXPECT_EQ(call.v(at + 6), s.m_startDirection.y);
  EXPECT_EQ(call.v(at + 7), s.m_offset);
}

// Records acrx_abort messages instead of ending the process.
class AbortRecorder {
public:
  // The handler is shared by the whole process and the lambda holds this, so the recorder has to
  // stay in place for as long as it is installed.
  AbortRecorder() {
    previous_ = acrxSetAbortHandler([this](const ACHAR* message) { messages.emplace_back(message); });
  }
  // Puts the earlier handler back, since the installed one would otherwise point to a destroyed
  // object.
  ~AbortRecorder() { acrxSetAbortHandler(previous_); }
  std::vector<std::u16string> messages;

private:
  AcRxAbortHandler previous_;
};

TEST(SpiralFields, ConstructorsAndSetters) {
  RvGeSpiral d;
  EXPECT_EQ(d.basePoint().x, 0.0);
  EXPECT_EQ(d.startDirection().x, 1.0);
  EXPECT_EQ(d.startRadius(), 1e20);
  EXPECT_EQ(d.endRadius(), 1.0);
  EXPECT_EQ(d.baseLength(), 1.0);
  EXPECT_EQ(d.offset(), 0.0);
  RvGeSpiral s(AcGePoint2d(1, 2), AcGeVector2d(0, 1), 1e20, -5, 10, 0);
  // The constructor stores the size of the end radius without its sign, while setEndRadius below
  // keeps the sign.
  EXPECT_EQ(s.endRadius(), 5.0);
  s.setEndRadius(-5);
  EXPECT_EQ(s.endRadius(), -5.0);
  s.setStartDirection(AcGeVector2d(3, 4));  // stored unchanged
  EXPECT_EQ(s.startDirection().x, 3.0);
  double angle = std::atan(1.0);
  // The overload with a double takes an angle in radians: atan(1) is a quarter of pi, so both
  // components become the root of one half.
  s.setStartDirection(angle);
  EXPECT_NEAR(s.startDirection().x, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(s.startDirection().y, std::sqrt(0.5), 1e-15);
  RvGeSpiral copy(s);
  RvGeSpiral assigned;
  assigned = s;
  for (const RvGeSpiral* c : {&copy, &assigned}) {
    EXPECT_EQ(c->endRadius(), -5.0);
    EXPECT_EQ(c->baseLength(), 10.0);
    EXPECT_EQ(c->startDirection().y, s.startDirection().y);
  }
}

TEST(SpiralLength, OffsetZeroNeedsNoRoutine) {
  ScopedStandIn script(-7);
  for (double base : {25.0, 0.0, -3.0}) {
    OpenSpiral s = sample(0.0);
    s.m_baseLength = base;
    double length = 99;
    EXPECT_EQ(s.math_getLength(length), 0);
    EXPECT_EQ(length, base);
  }
  EXPECT_TRUE(script->calls.empty());
  OpenSpiral s = sample(0.5);
  double length = 99;
  // With an offset the length comes from the routine and its code is passed on unchanged.
  EXPECT_EQ(s.math_getLength(length), -7);
  ASSERT_EQ(script->calls.size(), 1u);
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_F12");
  expectEight(script->calls[0], s);
  // length() cannot return a code, so a failure becomes the marker -1e20.
  EXPECT_EQ(s.length(), -1e20);
}

TEST(SpiralCodes, ResultUnchangedAndAbortGivesMinusTen) {
  {
    ScopedStandIn script(-5);
    OpenSpiral s = sample();
    AcGePoint2d p;
    EXPECT_EQ(s.math_getPointAtDist(3.0, p), -5);
  }
  // Must exist before the first throwing call, because that call reports through the abort
  // handler.
  AbortRecorder aborts;
  ScopedStandIn script;
  script->throwing = true;
  OpenSpiral s = sample();
  AcGePoint2d p(7, 8);
  EXPECT_EQ(s.math_getPointAtDist(3.0, p), -10);
  EXPECT_EQ(s.math_isValid(), -10);
  // One message for each of the two calls above.
  ASSERT_EQ(aborts.messages.size(), 2u);
  EXPECT_NE(aborts.messages[0].find(u"RvGeSpiral.cpp"), std::u16string::npos);
  EXPECT_NE(aborts.messages[0].find(u"Произошла непредвиденная ошибка!"), std::u16string::npos);
  // After an abort nothing more is written.
  AcGePoint2d centre(7, 8);
  double radius = 4;
  EXPECT_EQ(s.math_getRadiusCenterAtDist(1.0, radius, centre), -10);
  // The centre keeps its 7 because copying the results out is skipped after an abort, in contrast
  // to an ordinary error code, where they are copied.
  EXPECT_EQ(centre.x, 7.0);
  RvGeSpiral full(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 5, 6, 7, 8);
  EXPECT_EQ(s.math_getFullSpiral(full), -10);
  EXPECT_EQ(full.startRadius(), 5.0);
}

TEST(SpiralPoint, RadiiGoAsCopiesOtherFieldsByAddress) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    c.d(0) = 11;  // the radii: copies
    c.d(1) = 12;
    c.d(2) = 13;  // the base length: the field itself
    c.d(9) = 4.5;
    c.d(10) = 5.5;
    return 0;
  });
  OpenSpiral s = sample();
  // Taken before the call, since the responder is about to write through the pointers.
  OpenSpiral before = s;
  AcGePoint2d p;
  ASSERT_EQ(s.math_getPointAtDist(3.25, p), 0);
  const StandInCall& c = script->calls[0];
  EXPECT_EQ(c.routine, "RV_JCL_F3");
  EXPECT_EQ(c.v(8), 3.25);
  EXPECT_EQ(p.x, 4.5);
  EXPECT_EQ(p.y, 5.5);
  // The writes of 11 and 12 went to copies and are lost, while the 13 written to the base length
  // stays in the object. A routine that changes its inputs can therefore change the spiral here.
  EXPECT_EQ(s.m_startRadius, before.m_startRadius);
  EXPECT_EQ(s.m_endRadius, before.m_endRadius);
  EXPECT_EQ(s.m_baseLength, 13.0);
}

TEST(SpiralReverse, FieldsAfterEachResult) {
  // Arguments 8 to 15 receive the reversed spiral in the usual order of the eight values, so field
  // i becomes 100 + i. Argument 0 is here the start radius field itself, not a copy.
  auto writeEight = [](const StandInCall& c) {
    for (int i = 0; i < 8; ++i) c.d(8 + i) = 100 + i;
    c.d(0) = -1;  // the routine changes a field before it answers
  };
  {
    ScopedStandIn script(0, [&](const StandInCall& c) {
      writeEight(c);
      return 0;
    });
    OpenSpiral s = sample();
    s.reverseParam();
    EXPECT_EQ(s.m_startRadius, 100.0);
    EXPECT_EQ(s.m_basePoint.y, 104.0);
    EXPECT_EQ(s.m_startDirection.y, 106.0);
    // Value 7 is the offset, 107, and reverseParam asks for it to be negated; math_reverseParam(0)
    // below keeps the sign.
    EXPECT_EQ(s.m_offset, -107.0);
    OpenSpiral t = sample();
    EXPECT_EQ(t.math_reverseParam(0), 0);
    EXPECT_EQ(t.m_offset, 107.0);
  }
  {
    ScopedStandIn script(0, [&](const StandInCall& c) {
      writeEight(c);
      return -2;
    });
    OpenSpiral s = sample();
    OpenSpiral before = s;
    // A negative result makes reverseParam restore the fields, so the -1 that the routine left in
    // the start radius disappears.
    s.reverseParam();
    EXPECT_EQ(s.m_startRadius, before.m_startRadius);  // put back
    EXPECT_EQ(s.m_offset, before.m_offset);
  }
  {
    ScopedStandIn script(0, [&](const StandInCall& c) {
      writeEight(c);
      return 2;
    });
    OpenSpiral s = sample();
    s.reverseParam();
    EXPECT_EQ(s.m_startRadius, -1.0);  // as the routine left it
    // A positive result other than 0 neither copies the eight outputs nor restores the fields: the
    // base length is still 80, not 102.
    EXPECT_EQ(s.m_baseLength, 80.0);
  }
}

// reverseParam goes through the virtual table: a derived reversal that spoils the fields and fails is
// undone.
class FailingReversal : public OpenSpiral {
public:
  using OpenSpiral::OpenSpiral;
  // Records its argument, damages a field and fails, so the test can see both that the override
  // was reached and that the caller cleans up after it.
  int math_reverseParam(int negateOffset) override {
    calledWith = negateOffset;
    m_baseLength = -1;
    return -4;
  }
  int calledWith = 0;
};

TEST(SpiralReverse, ThroughTheVirtualTable) {
  FailingReversal s(AcGePoint2d(1, 2), AcGeVector2d(0, 1), 300.0, 120.0, 80.0, 0.5);
  RvGeSpiral& base = s;
  // Called through the base class, it must return the same object so that calls can be chained.
  EXPECT_EQ(&base.reverseParam(), &base);
  EXPECT_EQ(s.calledWith, 1);
  // The -1 written by the override has been replaced by the value from before the call.
  EXPECT_EQ(s.m_baseLength, 80.0);
}

TEST(SpiralRadius, DroppedOutputsAndCentre) {
  ScopedStandIn script(-3, [](const StandInCall& c) {
    // The length routine has to succeed, or radiusAtParam would stop before it reaches the radius
    // routine whose failure is tested.
    if (c.routine == "RV_JCL_F12") {
      c.d(8) = 80.0;
      return 0;
    }
    c.d(9) = 1;
    c.d(10) = 2;
    c.d(11) = 250;
    if (c.routine == "RV_JCL_F5A") {
      c.d(12) = 30;
      c.d(13) = 40;
    }
    return -3;
  });
  OpenSpiral s = sample();
  double radius = 0;
  AcGePoint2d centre;
  EXPECT_EQ(s.math_getRadiusCenterAtDist(6.0, radius, centre), -3);
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_F5A");
  EXPECT_EQ(script->calls[0].v(8), 6.0);
  EXPECT_EQ(radius, 250.0);
  EXPECT_EQ(centre.x, 30.0);  // copied whatever the result
  EXPECT_EQ(centre.y, 40.0);
  int code = 0;
  // The offset is 0.5, so the length is fetched first and gives 80; parameter 0.5 then becomes the
  // distance 80 x 0.5 = 40 checked below.
  EXPECT_EQ(s.radiusAtParam(0.5, &code), -1e20);
  EXPECT_EQ(code, -3);
  ASSERT_EQ(script->calls.size(), 3u);  // the length, then the radius
  EXPECT_EQ(script->calls[2].routine, "RV_JCL_F5");
  EXPECT_EQ(script->calls[2].v(8), 40.0);
}

TEST(SpiralTangent, NormalisedWheneverTheRoutineReturned) {
  ScopedStandIn script(-1, [](const StandInCall& c) {
    c.d(13) = 3;
    c.d(14) = 4;
    return -1;
  });
  OpenSpiral s = sample(0.0);
  AcGeVector2d t;
  EXPECT_EQ(s.math_getTangentAtDist(2.0, t), -1);
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_F6");
  // (3, 4) has length 5, so it becomes (0.6, 0.8) even though the code is -1. A caller must check
  // the code, not the vector.
  EXPECT_NEAR(t.x, 0.6, 1e-15);
  EXPECT_NEAR(t.y, 0.8, 1e-15);
  // tangent() does look at the code and answers the marker in both components.
  AcGeVector2d v = s.tangent(0.5);
  EXPECT_EQ(v.x, -1e20);
  EXPECT_EQ(v.y, -1e20);
}

TEST(SpiralPoints, NormalAndTangentPointsAppend) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    double* buffer = c.buffer(10);
    // Pairs of x and y: (1, 2), (3, 4) and (5, 6). The result 3 is the number of points.
    for (int i = 0; i < 6; ++i) buffer[i] = i + 1;
    return 3;
  });
  OpenSpiral s = sample();
  AcArray<AcGePoint2d> points;
  points.append(AcGePoint2d(-1, -1));
  EXPECT_EQ(s.math_getNormalPoint(AcGePoint2d(5, 6), points), 3);
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_F16");
  EXPECT_EQ(script->calls[0].v(8), 5.0);
  EXPECT_EQ(script->calls[0].v(9), 6.0);
  // The point already there is kept and three are added, 1 + 3 = 4; the next call brings 7. The
  // intersection methods clear the array instead.
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[3].x, 5.0);
  EXPECT_EQ(points[3].y, 6.0);
  EXPECT_EQ(s.math_getTangentPoints(AcGePoint2d(5, 6), points), 3);
  EXPECT_EQ(script->calls[1].routine, "RV_JCL_F14");
  EXPECT_EQ(points.length(), 7);
  EXPECT_TRUE(s.getNormalPoints(AcGePoint2d(0, 0), points));
}

// One answer of the segment routine with the points that must remain from it. Code 3 delivers two
// points, codes 1 and 2 deliver one, and the other codes used here deliver none, so the code is
// not a count.
struct SegmentCase {
  int code;
  // Each flag marks its point as lying on the segment; a nonzero extend keeps the point even when
  // the flag is 0.
  int flag1, flag2, extend;
  int expected;  // points appended
};

TEST(SpiralSegment, FlagsAndCodes) {
  const SegmentCase cases[] = {
      {0, 1, 1, 1, 0}, {1, 1, 1, 0, 1}, {1, 0, 1, 0, 0}, {1, 0, 0, 1, 1},  {2, 1, 0, 0, 1}, {3, 1, 1, 0, 2},
      {3, 0, 1, 0, 1}, {3, 0, 0, 0, 0}, {3, 0, 0, 1, 2}, {-4, 1, 1, 1, 0}, {4, 1, 1, 1, 0},
  };
  for (const SegmentCase& k : cases) {
    ScopedStandIn script(0, [&](const StandInCall& c) {
      EXPECT_EQ(c.d(12), 0.0);  // both points and flags start at 0
      EXPECT_EQ(c.n(14), 0);
      c.d(12) = 1;
      c.d(13) = 2;
      c.n(14) = k.flag1;
      c.d(15) = 3;
      c.d(16) = 4;
      c.n(17) = k.flag2;
      return k.code;
    });
    OpenSpiral s = sample();
    AcArray<AcGePoint2d> points;
    // This point must be gone afterwards, also in the cases that find nothing, which shows that
    // the array is cleared first.
    points.append(AcGePoint2d(9, 9));
    EXPECT_EQ(s.math_getPointIntersection(AcGeLineSeg2d(AcGePoint2d(10, 20), AcGePoint2d(30, 40)), points, k.extend),
              k.code);
    const StandInCall& c = script->calls[0];
    EXPECT_EQ(c.routine, "RV_JCL_F9");
    EXPECT_EQ(c.v(8), 10.0);
    EXPECT_EQ(c.v(11), 40.0);
    ASSERT_EQ(points.length(), k.expected) << k.code << " " << k.flag1 << k.flag2 << k.extend;
    // Of the two points of code 3, a first one that is off the segment is dropped and the second,
    // with x = 3, moves to the front.
    if (k.expected >= 1) { EXPECT_EQ(points[0].x, (k.code == 3 && k.flag1 == 0 && k.extend == 0) ? 3.0 : 1.0); }
  }
}

TEST(SpiralSegment, InfiniteLinesCountEveryPoint) {
  ScopedStandIn script(1, [](const StandInCall& c) {
    c.d(12) = 1;
    c.d(13) = 2;
    c.n(14) = 0;  // off the segment built from the line
    return 1;
  });
  OpenSpiral s = sample();
  AcArray<AcGePoint2d> points;
  EXPECT_TRUE(s.intersectWith(AcGeLine2d(AcGePoint2d(1, 1), AcGeVector2d(2, 0)), points));
  EXPECT_EQ(points.length(), 1);
  EXPECT_EQ(script->calls[0].v(10), 3.0);  // the point at parameter 1
  // Still true with no point kept: the return value follows the routine's code, not the number of
  // points that pass the flags.
  EXPECT_TRUE(s.intersectWith(AcGeLineSeg2d(AcGePoint2d(1, 1), AcGePoint2d(3, 1)), points));
  EXPECT_EQ(points.length(), 0);
}

TEST(SpiralArc, KeptPointsAndArcSense) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    // Three doubles for each point, of which only x and y are handed on. The 99 in the third place
    // must not shift the next point.
    double* records = c.buffer(15);
    int* flags = c.ints(16);
    for (int i = 0; i < 3; ++i) {
      records[3 * i] = i;
      records[3 * i + 1] = 10 + i;
      records[3 * i + 2] = 99;
    }
    // Only the middle point is marked as on the arc. The other flags are not written, so they have
    // to arrive as 0.
    flags[1] = 1;
    return 3;
  });
  OpenSpiral s = sample();
  AcArray<AcGePoint2d> points;
  points.append(AcGePoint2d(9, 9));
  AcGeCircArc2d arc(AcGePoint2d(5, 5), 2.0, 0.0, 1.5);
  // The result is the routine's count of 3, although only one point is kept.
  EXPECT_EQ(s.math_getPointIntersection(arc, points, 0), 3);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0].y, 11.0);
  const StandInCall& c = script->calls[0];
  EXPECT_EQ(c.v(8), 5.0);
  EXPECT_EQ(c.v(10), 2.0);
  EXPECT_NEAR(c.v(11), arc.startPoint().x, 1e-15);
  EXPECT_NEAR(c.v(14), arc.endPoint().y, 1e-15);
  // With extend set the flags no longer matter and all three points stay.
  EXPECT_EQ(s.math_getPointIntersection(arc, points, 1), 3);
  EXPECT_EQ(points.length(), 3);
  // A clockwise arc is passed counter-clockwise: its end point first.
  AcGeCircArc2d cw(AcGePoint2d(5, 5), 2.0, 0.0, 1.5, AcGeVector2d::kXAxis, true);
  s.math_getPointIntersection(cw, points, 0);
  EXPECT_NEAR(script->calls[2].v(11), cw.endPoint().x, 1e-15);
  EXPECT_NEAR(script->calls[2].v(13), cw.startPoint().x, 1e-15);
  // A full circle keeps every point.
  AcGeCircArc2d circle(AcGePoint2d(5, 5), 2.0);
  EXPECT_TRUE(s.intersectWith(circle, points));
  EXPECT_EQ(points.length(), 3);
}

TEST(SpiralSpirals, ClearsThenAppendsTheCount) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    // The buffer's capacity in records goes along with it, so the routine knows where to stop.
    EXPECT_EQ(c.n(17), 1000);
    double* records = c.buffer(16);
    records[0] = 1;
    records[1] = 2;
    records[3] = 3;
    records[4] = 4;
    c.d(8) = 777;  // the other spiral's values are copies
    return 2;
  });
  OpenSpiral s = sample();
  OpenSpiral other(AcGePoint2d(7, 8), AcGeVector2d(1, 0), -50, 60, 70, -1.5);
  AcArray<AcGePoint2d> points;
  points.append(AcGePoint2d(9, 9));
  EXPECT_EQ(s.math_getPointIntersection(other, points), 2);
  // The earlier point is cleared and two are added, read at a stride of three doubles like the arc
  // records.
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[1].y, 4.0);
  expectEight(script->calls[0], s);
  EXPECT_EQ(other.m_startRadius, -50.0);
  // The second spiral follows as arguments 8 to 15 in the same order, so its offset is the last of
  // them.
  EXPECT_EQ(script->calls[0].v(15), -1.5);
}

TEST(SpiralPolyline, CapacityCountAndCodes) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    // The room grows with length over step: 80 / 3 x 10 + 1000 is about 1266.7, cut to 1266.
    EXPECT_EQ(c.n(11), static_cast<int>(80.0 / 3.0 * 10 + 1000));
    double* records = c.buffer(9);
    for (int i = 0; i < 9; ++i) records[i] = i;
    // Here the count comes back through an argument and the return value is only a code.
    c.n(10) = 3;
    return 0;
  });
  OpenSpiral s = sample(0.0);
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(9, 9, 9));
  EXPECT_EQ(s.math_getPolyline(3.0, points), 0);
  // The polyline is appended to what the array holds, 1 + 3 = 4, and the last record is (6, 7, 8).
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[3].z, 8.0);
  EXPECT_EQ(script->calls[0].v(8), 3.0);
}

TEST(SpiralPolyline, FewPointsBadStepUnknownLength) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    c.n(10) = 1;
    return 0;
  });
  OpenSpiral s = sample(0.0);
  AcArray<AcGePoint3d> points;
  // One point makes no polyline, so a routine result of 0 still becomes -10 and nothing is
  // appended.
  EXPECT_EQ(s.math_getPolyline(3.0, points), -10);
  EXPECT_EQ(points.length(), 0);
  script->calls.clear();
  // The last step is positive but asks for about 8e301 pieces, far beyond what an int capacity can
  // hold.
  for (double step : {0.0, -2.0, double(NAN), 1e-300}) EXPECT_LT(s.math_getPolyline(step, points), 0);
  EXPECT_TRUE(script->calls.empty());  // refused before any buffer or call
  script->result = -6;
  script->respond = nullptr;
  OpenSpiral offset = sample(1.0);  // length from the routine, which fails
  EXPECT_LT(offset.math_getPolyline(3.0, points), 0);
  EXPECT_EQ(script->calls.size(), 1u);  // only the length call
  ScopedStandIn failing(4);
  EXPECT_EQ(s.math_getPolyline(3.0, points), 4);
}

TEST(SpiralConstruct, StartEndPassesAbsoluteRadiiAndSense) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    // Seven outputs, from the start radius to the y of the direction, become 10 to 16. The offset
    // is not among them, so this constructor leaves it at 0.
    for (int i = 0; i < 7; ++i) c.d(13 + i) = 10 + i;
    return 0;
  });
  RvGeSpiral s(AcGePoint2d(1, 2), -300.0, AcGePoint2d(3, 4), -100.0, 0.25, 7);
  const StandInCall& c = script->calls[0];
  EXPECT_EQ(c.routine, "RV_JCL_A9");
  EXPECT_EQ(c.v(0), 300.0);
  EXPECT_EQ(c.v(1), 1.0);
  EXPECT_EQ(c.v(3), 100.0);
  EXPECT_EQ(c.v(5), 4.0);
  // The sense is reduced to two values: nonzero, here 7, is passed as 1, and zero as 2, as the
  // second call shows.
  EXPECT_EQ(c.v(6), 1.0);
  EXPECT_EQ(c.v(7), 0.25);
  EXPECT_EQ(s.startRadius(), 10.0);
  EXPECT_EQ(s.baseLength(), 12.0);
  EXPECT_EQ(s.startDirection().y, 16.0);
  EXPECT_EQ(s.offset(), 0.0);
  OpenSpiral t;
  t.m_offset = 3;
  EXPECT_EQ(t.math_fix_getSpiralByStartEndPoint(AcGePoint2d(1, 2), 5, AcGePoint2d(3, 4), 6, 0, 0), 0);
  EXPECT_EQ(script->calls[1].routine, "RV_JCS_A9");
  EXPECT_EQ(script->calls[1].v(6), 2.0);
  // The method sets only the seven solved fields, so an offset set earlier survives.
  EXPECT_EQ(t.m_offset, 3.0);  // untouched
}

TEST(SpiralConstruct, FailedConstructionClearsEverything) {
  ScopedStandIn script(-2, [](const StandInCall& c) {
    c.d(c.routine == "RV_JCL_R12" ? 8 : 15) = 55;  // the length written before failing
    return -2;
  });
  // A constructor has no code to return, so failure shows as every field being 0, even the 55 that
  // the routine had already written.
  RvGeSpiral a(AcGePoint2d(1, 2), AcGeVector2d(1, 0), AcGePoint2d(3, 4));
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_R12");
  RvGeSpiral b(AcGePoint2d(1, 2), 300.0, AcGePoint2d(3, 4), 100.0, 0.0, 0);
  for (const RvGeSpiral* s : {&a, &b}) {
    EXPECT_EQ(s->startRadius(), 0.0);
    EXPECT_EQ(s->endRadius(), 0.0);
    EXPECT_EQ(s->baseLength(), 0.0);
    EXPECT_EQ(s->basePoint().x, 0.0);
    EXPECT_EQ(s->startDirection().x, 0.0);
    EXPECT_EQ(s->offset(), 0.0);
  }
}

TEST(SpiralConstruct, PointRadiusArgumentOrder) {
  ScopedStandIn script(0);
  OpenSpiral s;
  s.m_offset = 2;
  EXPECT_EQ(s.math_getSpiralByPointRadius(AcGePoint2d(1, 2), -250, AcGePoint2d(3, 4), AcGeVector2d(0, 1)), 0);
  EXPECT_EQ(s.math_fix_getSpiralByPointRadius(AcGePoint2d(1, 2), -250, AcGePoint2d(3, 4), AcGeVector2d(0, 1)), 0);
  const StandInCall& c = script->calls[0];
  EXPECT_EQ(c.routine, "RV_JCL_A11");
  EXPECT_EQ(script->calls[1].routine, "RV_JCS_A11");
  // Both points come first, then the direction and last the radius, which keeps its sign here,
  // unlike the radii of the start and end point construction.
  const double expected[] = {1, 2, 3, 4, 0, 1, -250};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c.v(i), expected[i]) << i;
  // The outputs are the addresses of the object's own fields, arguments 7 to 13, so whatever the
  // routine writes lands in the spiral directly.
  EXPECT_EQ(c.args[7], static_cast<void*>(&s.m_startRadius));
  EXPECT_EQ(c.args[13], static_cast<void*>(&s.m_startDirection.y));
}

TEST(SpiralFull, CopiedWhateverTheResultOffsetKept) {
  ScopedStandIn script(-2, [](const StandInCall& c) {
    EXPECT_EQ(c.d(12), 1.0);  // direction preset to the X axis
    EXPECT_EQ(c.d(13), 0.0);
    c.d(7) = 1e20;
    c.d(9) = 42;
    return -2;
  });
  OpenSpiral s = sample();
  OpenSpiral full(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 5, 6, 7, 8);
  EXPECT_EQ(s.math_getFullSpiral(full), -2);
  EXPECT_EQ(script->calls[0].routine, "RV_JCL_F50");
  EXPECT_EQ(full.m_startRadius, 1e20);
  EXPECT_EQ(full.m_baseLength, 42.0);
  // The responder does not write the direction, so the preset X axis is what gets copied, in place
  // of the (0, 1) that full had.
  EXPECT_EQ(full.m_startDirection.x, 1.0);
  EXPECT_EQ(full.m_offset, 8.0);
  ScopedStandIn rebuilt(-3);
  EXPECT_EQ(s.math_getSpiralByReconstructedLength(12.5, full), -3);
  EXPECT_EQ(rebuilt->calls[0].routine, "RV_JCL_F48");
  EXPECT_EQ(rebuilt->calls[0].v(7), 12.5);
  // Nothing was written this time and the presets were copied despite the failure: 0 replaces the
  // 1e20 from the call before, and the direction is again the X axis.
  EXPECT_EQ(full.m_startRadius, 0.0);
  EXPECT_EQ(full.m_startDirection.x, 1.0);
  EXPECT_EQ(full.m_offset, 8.0);
  double a = 0, b = 0;
  EXPECT_EQ(s.math_getMaxLength(a, b), -3);
  // The caller's variable is handed over directly, after the seven values of the spiral.
  EXPECT_EQ(rebuilt->calls[1].args[7], static_cast<void*>(&a));
}

TEST(SpiralCurve, MarkersOnFailure) {
  ScopedStandIn script(-1);
  // Offset 0 gives the length without a routine, so each failure below comes from the routine
  // behind the method itself.
  OpenSpiral s = sample(0.0);
  EXPECT_EQ(s.evalPoint(0.5).x, -1e20);
  EXPECT_EQ(s.startPoint().y, -1e20);
  EXPECT_EQ(s.endPoint().x, -1e20);
  EXPECT_EQ(s.paramOf(AcGePoint2d(1, 1)), -1e20);
  EXPECT_EQ(s.paramAtRadius(100), -1e20);
  EXPECT_EQ(s.closestPointTo(AcGePoint2d(1, 1)).x, -1e20);
  EXPECT_FALSE(s.isOn(AcGePoint2d(1, 1)));
  // distanceTo does not check for the marker, so it measures to (-1e20, -1e20). Doubles of that
  // size are 16384 apart, hence the wide tolerance.
  EXPECT_NEAR(s.distanceTo(AcGePoint2d(0, 0)), std::sqrt(2.0) * 1e20, 1e6);
  EXPECT_FALSE(s.isValid());
  EXPECT_EQ(s.lengthAtAzimuth(1.0), -1e20);
  AcArray<AcGePoint2d> points;
  EXPECT_FALSE(s.getNormalPoints(AcGePoint2d(0, 0), points));
  EXPECT_FALSE(s.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1)), points));
  // Parameters follow the base length for offset 0.
  EXPECT_EQ(s.paramOf(20.0), 0.25);
  // The order of the two parameters does not matter: the difference of 0.5 times 80 gives 40.
  EXPECT_EQ(s.length(0.75, 0.25, 0.0), 40.0);
  EXPECT_EQ(s.length(0.25, 0.0), 20.0);
}

TEST(SpiralCurve, TangentLinePassesThroughThePoint) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    // The first routine turns the point into the distance 40, and the tangent routine must then be
    // asked at exactly that distance.
    if (c.routine == "RV_JCL_F4") c.d(10) = 40.0;
    if (c.routine == "RV_JCL_F6") {
      EXPECT_EQ(c.d(8), 40.0);
      c.d(13) = 0.0;
      c.d(14) = 2.0;
    }
    return 0;
  });
  OpenSpiral s = sample(0.0);
  AcGeLine2d line;
  EXPECT_TRUE(s.tangent(AcGePoint2d(5, 6), line));
  EXPECT_EQ(line.pointOnLine().x, 5.0);
  EXPECT_EQ(line.pointOnLine().y, 6.0);
  // The routine's (0, 2) has been normalised to length 1.
  EXPECT_EQ(line.direction().y, 1.0);
}

TEST(SpiralSampling, ByIndexWithBothEnds) {
  ScopedStandIn script(0, [](const StandInCall& c) {
    c.d(9) = c.d(8);  // x = distance
    c.d(10) = 0;
    return 0;
  });
  OpenSpiral s(AcGePoint2d(0, 0), AcGeVector2d(1, 0), 1e20, 50, 100, 0);
  AcArray<AcGePoint2d> points;
  // A count of 2 yields no points, while 4 yields five, since n pieces have n + 1 ends.
  s.getSamplePoints(2, points);
  EXPECT_EQ(points.length(), 0);
  s.getSamplePoints(4, points);
  ASSERT_EQ(points.length(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(points[i].x, 25.0 * i, 1e-12);
  AcArray<double> params;
  points.setLogicalLength(0);
  // The bounds come in falling order and are sorted, and the negative step is still accepted; the
  // parameters rise from 0.2 to 0.8.
  s.getSamplePoints(0.8, 0.2, -1, points, params);
  ASSERT_EQ(params.length(), 4);  // 0.2, 0.4, 0.6 and the end 0.8
  EXPECT_EQ(params[0], 0.2);
  EXPECT_NEAR(params[2], 0.6, 1e-15);
  // The ends are compared exactly because they are the given bounds, while the inner values may
  // carry rounding.
  EXPECT_EQ(params[3], 0.8);
  params.setLogicalLength(0);
  // Length 100 at a step of 25 makes four pieces, so five parameters. Only params is emptied
  // between these calls; points keeps growing and is not checked.
  s.getSamplePoints(0, 1, 25, points, params);  // n = 4
  ASSERT_EQ(params.length(), 5);
  EXPECT_EQ(params[4], 1.0);
  params.setLogicalLength(0);
  s.getSamplePoints(0.5, 0.5, 1, points, params);  // equal bounds: one sample
  EXPECT_EQ(params.length(), 1);
}

TEST(SpiralRounding, HalvesAwayFromZero) {
  EXPECT_EQ(OpenSpiral::rvRound(2.5, 10), 3.0);
  EXPECT_EQ(OpenSpiral::rvRound(-2.5, 10), -3.0);
  EXPECT_EQ(OpenSpiral::rvRound(2.49, 10), 2.0);
  EXPECT_EQ(OpenSpiral::rvRound(3.99999999999, 10), 4.0);  // trimmed to 4.0000000000 first
  // The second argument is the number of decimals kept, so 1.23456 becomes 1.23.
  EXPECT_EQ(OpenSpiral::rvTrimDouble(1.23456, 2), 1.23);
  EXPECT_EQ(std::u16string(OpenSpiral::rvDoubleToStr(1.5, 3).GetString()), u"1.500");
}

TEST(SpiralBulge, ShorterLongerAndDegenerate) {
  AcGePoint2d a(0, 0), b(2, 0);
  // Radius 1 over a chord of 2: half a circle, bulge 1.
  EXPECT_NEAR(RvGeSpiral::bulgeFromRadius(a, b, 1.0), 1.0, 1e-12);
  // Radius sqrt(2) over a chord of 2: a quarter circle, bulge tan(pi/8); the longer arc tan(3pi/8).
  EXPECT_NEAR(RvGeSpiral::bulgeFromRadius(a, b, std::sqrt(2.0)), std::tan(std::atan(1.0) / 2), 1e-12);
  // A negative radius selects the longer arc. It turns by 270 degrees instead of 90, and the bulge
  // is the tangent of a quarter of that, about 2.414 against 0.414.
  EXPECT_NEAR(RvGeSpiral::bulgeFromRadius(a, b, -std::sqrt(2.0)), std::tan(3 * std::atan(1.0) / 2), 1e-12);
  EXPECT_EQ(RvGeSpiral::bulgeFromRadius(a, b, 0.5), 0.0);  // chord longer than the diameter
  // Equal points have a chord of length 0 and no direction, so the answer is 0 rather than the
  // result of a division by zero.
  EXPECT_EQ(RvGeSpiral::bulgeFromRadius(a, a, 5.0), 0.0);
  // For a nearly straight arc the bulge is about chord / (4R), here 5e-21. Rounding may reduce it
  // to 0 but must not make it negative, which would turn the arc the other way.
  EXPECT_LT(RvGeSpiral::bulgeFromRadius(a, b, 1e20), 1e-19);
  EXPECT_GE(RvGeSpiral::bulgeFromRadius(a, b, 1e20), 0.0);
}

}  // namespace
