// Segment counts and segments at a parameter of host and kernel curves: hand-worked polylines whose
// lengths are whole numbers or multiples of pi.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvgeGeometry.h"

namespace curvesegmentstest {
// Checks how rvgeGetCurveSegCount counts the straight and arc legs of a curve, and what
// rvgeGetCurveSegType reports for the leg at a parameter. A parameter's whole part picks the leg,
// and the end parameter of an open polyline falls on its last leg. Results pass through segmentOf
// into a Segment, which expectLine or expectArc compares in plan, while distances and elevations
// are checked in each test. Distances run along the curve from its start; they are measured in
// space for RvDb3dPolyline but in plan for AcDb3dPolyline and the line types.
constexpr double kSegPi = 3.141592653589793;

// Kind 0 is a line and 1 an arc; the default of -1 matches neither, so a kind that was never
// written shows up. Only the geometry member that fits the kind is compared.
struct Segment {
  bool ok = false;
  int kind = -1;
  AcGeLineSeg2d line;
  AcGeCircArc2d arc;
  double startDist = 0, endDist = 0, startElevation = 0, endElevation = 0;
};

// Starts from a fresh Segment on each call, so no value from an earlier query can make a later
// check pass.
Segment segmentOf(const AcDbCurve* curve, double param) {
  Segment s;
  s.ok = rvgeGetCurveSegType(curve, param, s.kind, s.line, s.arc, s.startDist, s.endDist, s.startElevation,
                             s.endElevation);
  return s;
}

// The square (0,0) (10,0) (10,10) (0,10) whose right side is a semicircle of radius 5 bulging out to
// x = 15 (bulge 1, counter-clockwise about (10,5)); its legs measure 10, 5 pi, 10 and 10.
std::unique_ptr<AcDbPolyline> squareWithArc(bool closed) {
  auto pline = std::make_unique<AcDbPolyline>();
  pline->addVertexAt(0, AcGePoint2d(0, 0));
  // The bulge sits on the vertex where its leg starts; 1 is tan(pi/4), a sweep of pi, so the chord
  // of 10 is a diameter.
  pline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
  pline->addVertexAt(2, AcGePoint2d(10, 10));
  pline->addVertexAt(3, AcGePoint2d(0, 10));
  pline->setClosed(closed);
  pline->setElevation(7.0);
  return pline;
}

// Start and end are compared in order, so a leg reported backwards fails.
void expectLine(const Segment& s, AcGePoint2d from, AcGePoint2d to) {
  EXPECT_EQ(s.kind, 0);
  EXPECT_TRUE(s.line.startPoint().isEqualTo(from)) << s.line.startPoint().x << "," << s.line.startPoint().y;
  EXPECT_TRUE(s.line.endPoint().isEqualTo(to)) << s.line.endPoint().x << "," << s.line.endPoint().y;
}

// Looks at centre and radius only; sweep and direction need checks of their own.
void expectArc(const Segment& s, AcGePoint2d centre, double radius) {
  EXPECT_EQ(s.kind, 1);
  EXPECT_TRUE(s.arc.center().isEqualTo(centre)) << s.arc.center().x << "," << s.arc.center().y;
  EXPECT_NEAR(s.arc.radius(), radius, 1e-9);
}
}  // namespace curvesegmentstest

using namespace curvesegmentstest;

TEST(CurveSegments, CountsByKind) {
  // Starting at -1 makes a counter that is never written visible, even where 0 is expected.
  int lines = -1, arcs = -1;
  const auto closed = squareWithArc(true);
  EXPECT_EQ(rvgeGetCurveSegCount(closed.get(), &lines, &arcs), 4);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(arcs, 1);
  // Opening the polyline removes the closing leg, which is straight: 4 legs become 3 and only the
  // line count drops.
  EXPECT_EQ(rvgeGetCurveSegCount(squareWithArc(false).get(), &lines, &arcs), 3);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(arcs, 1);

  RvDb3dPolyline kernel;
  kernel.addVertexAt(0, AcGePoint3d(0, 0, 0));
  kernel.addVertexAt(1, AcGePoint3d(10, 0, 0), 1.0);
  kernel.addVertexAt(2, AcGePoint3d(10, 10, 0));
  kernel.addVertexAt(3, AcGePoint3d(0, 10, 0));
  kernel.setClosed(true);
  EXPECT_EQ(rvgeGetCurveSegCount(&kernel, &lines, &arcs), 4);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(arcs, 1);

  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 0));
  vertices.append(AcGePoint3d(1, 0, 0));
  vertices.append(AcGePoint3d(1, 1, 0));
  AcDb3dPolyline open3d(AcDb::k3dSimplePoly, vertices, false);
  EXPECT_EQ(rvgeGetCurveSegCount(&open3d, &lines, &arcs), 2);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(arcs, 0);
  AcDb3dPolyline closed3d(AcDb::k3dSimplePoly, vertices, true);
  // Both counters can be left out. Closing three vertices adds a third leg.
  EXPECT_EQ(rvgeGetCurveSegCount(&closed3d), 3);

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(rvgeGetCurveSegCount(&line, &lines, &arcs), 1);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(arcs, 0);
  RvDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kSegPi);
  EXPECT_EQ(rvgeGetCurveSegCount(&arc, &lines, &arcs), 1);
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(arcs, 1);
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  // A full circle counts as no segment, and the counters are still written: arcs falls from the 1
  // left by the arc above to 0.
  EXPECT_EQ(rvgeGetCurveSegCount(&circle, &lines, &arcs), 0);
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(arcs, 0);
  EXPECT_EQ(rvgeGetCurveSegCount(nullptr), 0);
  const AcDbPolyline empty;
  EXPECT_EQ(rvgeGetCurveSegCount(&empty), 0);
}

TEST(CurveSegments, LightweightPolylineSegments) {
  const auto closed = squareWithArc(true);
  // Parameter 1.5 is halfway along leg 1, the semicircle from (10,0) to (10,10).
  const Segment arc = segmentOf(closed.get(), 1.5);
  ASSERT_TRUE(arc.ok);
  expectArc(arc, AcGePoint2d(10, 5), 5.0);
  EXPECT_NEAR(arc.startDist, 10.0, 1e-9);
  EXPECT_NEAR(arc.endDist, 10.0 + 5 * kSegPi, 1e-9);
  EXPECT_EQ(arc.startElevation, 7.0);
  EXPECT_EQ(arc.endElevation, 7.0);
  // The closing leg from (0,10) back to the start.
  const Segment closing = segmentOf(closed.get(), 3.2);
  ASSERT_TRUE(closing.ok);
  expectLine(closing, AcGePoint2d(0, 10), AcGePoint2d(0, 0));
  // Legs 0 to 2 lie before it: 10 + 5 pi + 10.
  EXPECT_NEAR(closing.startDist, 20.0 + 5 * kSegPi, 1e-9);
  EXPECT_NEAR(closing.endDist, 30.0 + 5 * kSegPi, 1e-9);
  // The last vertex of the open polyline belongs to its last leg; beyond it there is no segment.
  const auto open = squareWithArc(false);
  const Segment last = segmentOf(open.get(), 3.0);
  ASSERT_TRUE(last.ok);
  expectLine(last, AcGePoint2d(10, 10), AcGePoint2d(0, 10));
  EXPECT_NEAR(last.startDist, 10.0 + 5 * kSegPi, 1e-9);
  EXPECT_NEAR(last.endDist, 20.0 + 5 * kSegPi, 1e-9);
  EXPECT_FALSE(segmentOf(open.get(), 3.5).ok);
  EXPECT_FALSE(segmentOf(open.get(), -1.0).ok);
  // NaN makes every ordered comparison false, so a range check that only rejects values below or
  // above the limits would let it through.
  EXPECT_FALSE(segmentOf(open.get(), std::nan("")).ok);
}

TEST(CurveSegments, KernelPolylineSegments) {
  // The first leg rises 40 over a plan length of 30: 50 long in space; the semicircle of radius 5
  // that follows stays at 40.
  RvDb3dPolyline kernel;
  kernel.addVertexAt(0, AcGePoint3d(0, 0, 0));
  kernel.addVertexAt(1, AcGePoint3d(30, 0, 40), 1.0);
  kernel.addVertexAt(2, AcGePoint3d(30, 10, 40));
  // The plan segment is 30 long, but the distance is the spatial sqrt(30² + 40²) = 50.
  const Segment rise = segmentOf(&kernel, 0.5);
  ASSERT_TRUE(rise.ok);
  expectLine(rise, AcGePoint2d(0, 0), AcGePoint2d(30, 0));
  EXPECT_NEAR(rise.startDist, 0.0, 1e-9);
  EXPECT_NEAR(rise.endDist, 50.0, 1e-9);
  EXPECT_NEAR(rise.startElevation, 0.0, 1e-9);
  EXPECT_NEAR(rise.endElevation, 40.0, 1e-9);
  // Three vertices in an open polyline end at parameter 2, so this is the end of leg 1 and not the
  // start of a further leg.
  const Segment arc = segmentOf(&kernel, 2.0);
  ASSERT_TRUE(arc.ok);
  expectArc(arc, AcGePoint2d(30, 5), 5.0);
  EXPECT_NEAR(arc.startDist, 50.0, 1e-9);
  EXPECT_NEAR(arc.endDist, 50.0 + 5 * kSegPi, 1e-9);
  EXPECT_NEAR(arc.startElevation, 40.0, 1e-9);
  EXPECT_NEAR(arc.endElevation, 40.0, 1e-9);
  EXPECT_FALSE(segmentOf(&kernel, 2.5).ok);
}

TEST(CurveSegments, HostPolylineSegments) {
  // Plan legs of 5 (3-4-5) and 6; the closing leg from (3,10) back measures sqrt(109).
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 1));
  vertices.append(AcGePoint3d(3, 4, 2));
  vertices.append(AcGePoint3d(3, 10, 5));
  AcDb3dPolyline open(AcDb::k3dSimplePoly, vertices, false);
  // A leg owns its starting vertex, so 1.0 already gives the second leg; 2.0, the end of the
  // curve, stays on it.
  for (double param : {1.0, 1.7, 2.0}) {
    const Segment s = segmentOf(&open, param);
    ASSERT_TRUE(s.ok) << param;
    expectLine(s, AcGePoint2d(3, 4), AcGePoint2d(3, 10));
    EXPECT_NEAR(s.startDist, 5.0, 1e-9);
    EXPECT_NEAR(s.endDist, 11.0, 1e-9);
    EXPECT_EQ(s.startElevation, 2.0);
    EXPECT_EQ(s.endElevation, 5.0);
  }
  EXPECT_FALSE(segmentOf(&open, 2.5).ok);
  AcDb3dPolyline closed(AcDb::k3dSimplePoly, vertices, true);
  // Parameter 2.0, the end of the open polyline, here starts the closing leg.
  const Segment closing = segmentOf(&closed, 2.0);
  ASSERT_TRUE(closing.ok);
  expectLine(closing, AcGePoint2d(3, 10), AcGePoint2d(0, 0));
  EXPECT_NEAR(closing.endDist, 11.0 + std::sqrt(109.0), 1e-9);
  // The closing leg returns to the first vertex, so it ends at that vertex's elevation of 1.
  EXPECT_EQ(closing.endElevation, 1.0);
  // Unlike the open polyline's end at 2.0, the closed one's parameter 3.0 gives no segment.
  EXPECT_FALSE(segmentOf(&closed, 3.0).ok);
}

TEST(CurveSegments, LinesArcsAndOtherCurves) {
  AcDbLine hostLine(AcGePoint3d(1, 1, 2), AcGePoint3d(4, 5, 3));
  RvDbLine kernelLine(AcGePoint3d(1, 1, 2), AcGePoint3d(4, 5, 3));
  for (const AcDbCurve* curve :
       {static_cast<const AcDbCurve*>(&hostLine), static_cast<const AcDbCurve*>(&kernelLine)}) {
    const Segment s = segmentOf(curve, 0.0);
    ASSERT_TRUE(s.ok);
    expectLine(s, AcGePoint2d(1, 1), AcGePoint2d(4, 5));
    EXPECT_EQ(s.startDist, 0.0);
    // This is the plan length of legs 3 and 4; with the rise of 1 it would be sqrt(26), about
    // 5.099, which the tolerance tells apart.
    EXPECT_NEAR(s.endDist, 5.0, 1e-12);
    EXPECT_EQ(s.startElevation, 2.0);
    EXPECT_EQ(s.endElevation, 3.0);
  }
  // Quarter circles of radius 2 about (1,2) at elevation 3: length pi; the kernel arc is travelled
  // clockwise from (3,2) down to (1,0).
  AcDbArc hostArc(AcGePoint3d(1, 2, 3), 2.0, 0.0, kSegPi / 2);
  // The final flag makes the arc clockwise. Counter-clockwise between the same ends would be three
  // quarters of the circle, 3 pi long instead of pi.
  RvDbArc kernelArc(AcGePoint3d(3, 2, 3), AcGePoint3d(1, 2, 3), AcGePoint3d(1, 0, 3), true);
  for (const AcDbCurve* curve : {static_cast<const AcDbCurve*>(&hostArc), static_cast<const AcDbCurve*>(&kernelArc)}) {
    const Segment s = segmentOf(curve, 0.0);
    ASSERT_TRUE(s.ok);
    expectArc(s, AcGePoint2d(1, 2), 2.0);
    EXPECT_EQ(s.startDist, 0.0);
    EXPECT_NEAR(s.endDist, kSegPi, 1e-9);
    EXPECT_EQ(s.startElevation, 3.0);
    EXPECT_EQ(s.endElevation, 3.0);
  }
  // The ends are checked here because expectArc ignores them: the segment must keep the arc's own
  // direction of travel.
  const Segment clockwise = segmentOf(&kernelArc, 0.0);
  EXPECT_TRUE(clockwise.arc.startPoint().isEqualTo(AcGePoint2d(3, 2)));
  EXPECT_TRUE(clockwise.arc.endPoint().isEqualTo(AcGePoint2d(1, 0)));
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  // Agrees with the count of 0 for a circle: there is no segment to return, even at parameter 0.
  EXPECT_FALSE(segmentOf(&circle, 0.0).ok);
  EXPECT_FALSE(segmentOf(nullptr, 0.0).ok);
}
