// Transitions fitted between two tangents (arc, spiral-arc-spiral, biclothoid) against closed
// formulas, the polyline form of a plan and its way back, and the listing of the PIs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvMtAlignment.h"
#include "dbpl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

// Fits transitions into corners whose geometry can be computed by hand and compares points, radii
// and lengths with those values. The first tests call the static fitting functions on loose
// segments and records; the later ones take the whole way from polyline and vertex records to a
// plan, back to a polyline, and to the list of PIs. Vertex records have to be in place before
// setPolyline, which reads them to build the plan. The expected figures are written to about five
// decimals, which the common tolerance of 1e-4 allows for.
constexpr double kFilletTol = 1e-4;
constexpr double kFilletPi = 3.141592653589793;

// Sets the pointers to null, deletes what the fitting handed out.
struct FittedParts {
  RvRsPlanEntitySpiral* in = nullptr;
  RvRsPlanEntityCurve* arc = nullptr;
  RvRsPlanEntitySpiral* out = nullptr;
  // Deleting a null pointer does nothing, so parts that were not made need no check.
  ~FittedParts() {
    delete in;
    delete arc;
    delete out;
  }
};

void expectNear(const AcGePoint2d& actual, double x, double y, double tol = kFilletTol) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
}

// The textbook corner: tangents (0,0)-(100,0) and (100,0)-(150,86.60254), a left turn of 60 degrees.
const AcGePoint2d kCornerA(0, 0), kCornerPI(100, 0), kCornerC(150, 86.60254037844386);

// Makes a record for an arc alone: the spiral lengths stay at their defaults, and the fitting then
// hands out no spirals.
RvMtAlignment::VertexSmooth arcRecord(int vertex, double radius) {
  RvMtAlignment::VertexSmooth record;
  record.vertex = vertex;
  record.curveRadius = radius;
  record.useCurve = 1;
  return record;
}

TEST(MtAlignmentFillet, ArcOfRadiusFiftyMatchesTheTangentFormulas) {
  // The fitting trims these segments in place, so a test builds new ones for every fitting it
  // makes.
  AcGeLineSeg2d in(kCornerA, kCornerPI), out(kCornerPI, kCornerC);
  FittedParts parts;
  ASSERT_EQ(RvMtAlignment::filletVertex(in, out, arcRecord(1, 50), parts.in, parts.arc, parts.out), 1);
  ASSERT_NE(parts.arc, nullptr);
  EXPECT_EQ(parts.in, nullptr);
  EXPECT_EQ(parts.out, nullptr);
  const double t = 50 * std::tan(kFilletPi / 6);  // T = R tan(delta / 2)
  EXPECT_NEAR(t, 28.86751, 1e-5);
  expectNear(parts.arc->startPoint(), 100 - t, 0);
  // The second tangent runs in direction (0.5, 0.866), so going T = 28.86751 along it from the PI
  // gives (114.43376, 25).
  expectNear(parts.arc->endPoint(), 100 + t * 0.5, t * std::sqrt(3.0) / 2);
  expectNear(parts.arc->startPoint(), 71.13249, 0);
  expectNear(parts.arc->endPoint(), 114.43376, 25);
  // The turn is to the left, so the centre lies straight above the arc's start, 50 away.
  expectNear(parts.arc->centerPoint(), 71.13249, 50);
  // The size alone is compared, which leaves the sign of the radius open.
  EXPECT_NEAR(std::fabs(parts.arc->radius()), 50, kFilletTol);
  EXPECT_NEAR(parts.arc->length(), 50 * kFilletPi / 3, kFilletTol);
  // The segments are trimmed to the arc.
  expectNear(in.endPoint(), 71.13249, 0);
  expectNear(out.startPoint(), 114.43376, 25);
  // Only the end at the PI moves; the far end of the segment stays.
  expectNear(out.endPoint(), kCornerC.x, kCornerC.y);
}

TEST(MtAlignmentFillet, SpiralArcSpiralMatchesTheClothoidFormulas) {
  // Deflection 40 degrees, R 300, spirals of 60: shift p = L^2/24R - L^4/2688R^3, k = L/2 - L^3/240R^2,
  // Ts = (R + p) tan(delta/2) + k, arc = R (delta - L/R).
  const double delta = 40 * kFilletPi / 180, r = 300, l = 60;
  // With these numbers p = 0.5 - 0.00018 = 0.49982, and k = 30 - 0.01 = 29.99.
  const double p = l * l / (24 * r) - std::pow(l, 4) / (2688 * std::pow(r, 3));
  const double k = l / 2 - std::pow(l, 3) / (240 * r * r);
  const double ts = (r + p) * std::tan(delta / 2) + k;
  // Each spiral turns by L / 2R = 0.1, so the two take 0.2 of the 0.69813 radians and leave
  // 0.49813 for the arc: 300 * 0.49813 is about 149.44.
  const double arcLength = r * (delta - l / r);
  EXPECT_NEAR(p, 0.49982, 1e-5);
  EXPECT_NEAR(k, 29.99, 1e-5);
  EXPECT_NEAR(ts, 139.36299, 1e-5);
  EXPECT_NEAR(arcLength, 149.43951, 1e-5);

  // The tangents are 400 long, well over the 139.36 that the transition takes from each.
  const AcGePoint2d pi(0, 0), a(-400, 0), c(400 * std::cos(delta), 400 * std::sin(delta));
  AcGeLineSeg2d in(a, pi), out(pi, c);
  RvMtAlignment::VertexSmooth record = arcRecord(1, r);
  record.inSpiralLength = record.outSpiralLength = l;
  FittedParts parts;
  ASSERT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
  ASSERT_TRUE(parts.in && parts.arc && parts.out);
  expectNear(parts.in->startPoint(), -ts, 0);
  expectNear(parts.out->endPoint(), ts * std::cos(delta), ts * std::sin(delta));
  EXPECT_NEAR(parts.arc->length(), arcLength, kFilletTol);
  EXPECT_NEAR(parts.in->length(), l, kFilletTol);
  EXPECT_NEAR(parts.out->length(), l, kFilletTol);
  // The arc's centre lies R + p from the incoming tangent, k beyond the spiral's start.
  EXPECT_NEAR(std::fabs(parts.arc->centerPoint().y) - r, p, kFilletTol);
  EXPECT_NEAR(parts.arc->centerPoint().x - parts.in->startPoint().x, k, kFilletTol);
  // The incoming segment ends where the spiral starts, not where the arc does.
  expectNear(in.endPoint(), -ts, 0);
}

TEST(MtAlignmentFillet, BiclothoidMeetsWithoutArc) {
  const double delta = 30 * kFilletPi / 180;
  // The minus sign makes this a turn to the right, where the other corners turn left.
  const AcGePoint2d pi(0, 0), a(-300, 0), c(300 * std::cos(delta), -300 * std::sin(delta));
  AcGeLineSeg2d in(a, pi), out(pi, c);
  RvMtAlignment::VertexSmooth record;
  record.inSpiralLength = record.outSpiralLength = 80;
  // Two spiral lengths with the curve switched off ask for spirals that join directly.
  record.useCurve = 0;
  FittedParts parts;
  ASSERT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
  ASSERT_TRUE(parts.in && parts.out);
  EXPECT_EQ(parts.arc, nullptr);
  // Two equal clothoids share the turn: each turns by delta/2 = L / 2R, so R = L / delta.
  EXPECT_NEAR(std::fabs(parts.in->endRadius()), 80 / delta, 1e-3);
  EXPECT_TRUE(parts.in->endPoint().isEqualTo(parts.out->startPoint(), AcGeTol(1e-6, 1e-6)));
}

TEST(MtAlignmentFillet, UnfittableCornersGiveZeroAndLeaveTheSegments) {
  struct Case {
    const char* what;
    AcGePoint2d a, pi, c;
    double radius;
  };
  // A straight line has no corner, and a segment of length zero has no direction. Radius 1000
  // would need T = 577 on tangents 100 long.
  const Case cases[] = {
      {"collinear", {0, 0}, {100, 0}, {200, 0}, 50},
      {"zero-length segment", {100, 0}, {100, 0}, {150, 86.60254}, 50},
      {"radius zero", {0, 0}, {100, 0}, {150, 86.60254}, 0},
      {"arc longer than the tangents", {0, 0}, {100, 0}, {150, 86.60254}, 1000},
  };
  for (const Case& c : cases) {
    AcGeLineSeg2d in(c.a, c.pi), out(c.pi, c.c);
    FittedParts parts;
    EXPECT_EQ(RvMtAlignment::filletVertex(in, out, arcRecord(1, c.radius), parts.in, parts.arc, parts.out), 0)
        << c.what;
    EXPECT_EQ(parts.arc, nullptr) << c.what;
    // A refused corner must leave both segments as they were, so the caller can go on using them.
    EXPECT_TRUE(in.startPoint().isEqualTo(c.a) && in.endPoint().isEqualTo(c.pi)) << c.what;
  }
}

TEST(MtAlignmentFillet, ThroughPointChangesOfAnArc) {
  // Const segments: the functions taking a point change the record and leave the tangents alone.
  const AcGeLineSeg2d in(kCornerA, kCornerPI), out(kCornerPI, kCornerC);
  // Start at (80, 0): T = 20, so R = T / tan(30) = 34.64102.
  RvMtAlignment::VertexSmooth record = arcRecord(1, 50);
  ASSERT_EQ(RvMtAlignment::filletVertexByStartPoint(in, out, record, AcGePoint2d(80, 0)), 1);
  EXPECT_NEAR(std::fabs(record.curveRadius), 20 / std::tan(kFilletPi / 6), kFilletTol);
  // End 40 along the second tangent: R = 40 / tan(30).
  record = arcRecord(1, 50);
  const AcGePoint2d end = kCornerPI + (kCornerC - kCornerPI).normal() * 40;
  ASSERT_EQ(RvMtAlignment::filletVertexByEndPoint(in, out, record, end), 1);
  EXPECT_NEAR(std::fabs(record.curveRadius), 40 / std::tan(kFilletPi / 6), kFilletTol);
  // Through the midpoint of the R 50 arc: the arc's middle lies on the bisector, E = R (sec 30 - 1) from the PI.
  record = arcRecord(1, 10);
  // For R = 50 the middle of the arc lies 50 * (1.1547 - 1), about 7.735, from the PI.
  const double e = 50 * (1 / std::cos(kFilletPi / 6) - 1);
  // The direction (-0.5, 0.866) halves the angle between the way back along the first tangent and
  // the way on along the second, so it points to the inside of the turn.
  const AcGePoint2d middle = kCornerPI + AcGeVector2d(-0.5, std::sqrt(3.0) / 2) * e;
  ASSERT_EQ(RvMtAlignment::filletVertexByPoint(in, out, record, middle), 1);
  EXPECT_NEAR(std::fabs(record.curveRadius), 50, kFilletTol);
}

TEST(MtAlignmentFillet, ThroughPointRefusalsAndBiclothoidsStayUnchanged) {
  const AcGeLineSeg2d in(kCornerA, kCornerPI), out(kCornerPI, kCornerC);
  // The PI leaves no tangent length for an arc, and the far ends of the tangents are refused too.
  for (const AcGePoint2d& point : {kCornerPI, kCornerA, kCornerC}) {
    RvMtAlignment::VertexSmooth record = arcRecord(1, 50);
    EXPECT_EQ(RvMtAlignment::filletVertexByPoint(in, out, record, point), 0);
    EXPECT_EQ(RvMtAlignment::filletVertexByStartPoint(in, out, record, point), 0);
    EXPECT_EQ(RvMtAlignment::filletVertexByEndPoint(in, out, record, point), 0);
    // Compared exactly, since a refused change must not write to the record at all.
    EXPECT_EQ(record.curveRadius, 50);
  }
  RvMtAlignment::VertexSmooth biclothoid;
  biclothoid.inSpiralLength = 30;
  biclothoid.outSpiralLength = 40;
  const RvMtAlignment::VertexSmooth before = biclothoid;
  // A result of 1 does not mean that the record has changed: for a biclothoid the call succeeds
  // and both spiral lengths stay.
  EXPECT_EQ(RvMtAlignment::filletVertexByPoint(in, out, biclothoid, AcGePoint2d(90, 10)), 1);
  EXPECT_EQ(biclothoid.inSpiralLength, before.inSpiralLength);
  EXPECT_EQ(biclothoid.outSpiralLength, before.outSpiralLength);
}

TEST(MtAlignmentFillet, PIRecordFormFollowsTheRecordKind) {
  const double delta = 40 * kFilletPi / 180;
  const AcGePoint2d pi(0, 0), a(-400, 0), c(400 * std::cos(delta), 400 * std::sin(delta));
  RvRsAlignmentPlan::PIInfo record;
  record.piPoint = pi;
  record.arcRadius = 300;
  // Spiral-arc-spiral with no entry spiral: only the arc and the exit spiral are made.
  record.piType = RvSt::kPISpiralCurveSpiral;
  // The entry spiral length is left at its default, so no entry spiral is made and the incoming
  // tangent has to run straight into the arc.
  record.spiralOutLength = 60;
  {
    AcGeLineSeg2d in(a, pi), out(pi, c);
    FittedParts parts;
    ASSERT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
    EXPECT_EQ(parts.in, nullptr);
    ASSERT_NE(parts.arc, nullptr);
    ASSERT_NE(parts.out, nullptr);
    EXPECT_NEAR(parts.out->length(), 60, kFilletTol);
    EXPECT_TRUE(in.endPoint().isEqualTo(parts.arc->startPoint(), AcGeTol(1e-6, 1e-6)));
  }
  // Kinds that carry no transition create nothing and leave the segments.
  for (RvSt::PIType kind : {RvSt::kPITangents, RvSt::kPIBreak, RvSt::kPIChainEnd}) {
    record.piType = kind;
    AcGeLineSeg2d in(a, pi), out(pi, c);
    FittedParts parts;
    // Nothing to fit counts as success, unlike a corner that cannot be fitted. The radius of 300
    // and the spiral length of 60 are still in the record, and these kinds ignore them.
    EXPECT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
    EXPECT_TRUE(parts.in == nullptr && parts.arc == nullptr && parts.out == nullptr);
    EXPECT_TRUE(in.endPoint().isEqualTo(pi));
  }
  // A group of several elements is taken over elsewhere; one arc of a group is refitted as an arc.
  record.piType = RvSt::kPIOtherGroup;
  // First index 1 and last index 3 span several elements, for which the call succeeds without
  // making an arc. With both at 1 the group is a single element, and the arc is fitted from the
  // record's radius.
  record.firstIndex = 1;
  record.lastIndex = 3;
  {
    AcGeLineSeg2d in(a, pi), out(pi, c);
    FittedParts parts;
    EXPECT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
    EXPECT_EQ(parts.arc, nullptr);
  }
  record.lastIndex = 1;
  {
    AcGeLineSeg2d in(a, pi), out(pi, c);
    FittedParts parts;
    ASSERT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 1);
    ASSERT_NE(parts.arc, nullptr);
    EXPECT_NEAR(std::fabs(parts.arc->radius()), 300, kFilletTol);
  }
  // An arc record of radius 0 does not fit.
  record.piType = RvSt::kPICurve;
  record.arcRadius = 0;
  AcGeLineSeg2d in(a, pi), out(pi, c);
  FittedParts parts;
  EXPECT_EQ(RvMtAlignment::filletVertex(in, out, record, parts.in, parts.arc, parts.out), 0);
}

TEST(MtAlignmentFillet, PIRecordThroughPointChangesUseThePlansTangents) {
  // The R 50 corner as a plan: records with start and end records and joints.
  AcDbPolyline polyline;
  for (const AcGePoint2d& p : {kCornerA, kCornerPI, kCornerC}) polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  // Has to come before setPolyline; with no record the corner would stay a plain joint of two
  // tangents.
  mt.getVertexes().append(arcRecord(1, 50));
  ASSERT_EQ(mt.setPolyline(polyline), 1);
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  mt.plan().getTangentIntersectionPoints(records, 0, 1, 1);
  // The three records are the start of the plan, the corner and the end, so index 1 is the corner
  // used below.
  ASSERT_EQ(records.length(), 3);
  // A copy, because the calls write the new radius into the record while the original is needed
  // again for the next case.
  RvRsAlignmentPlan::PIInfo record = records[1];
  ASSERT_EQ(record.piType, RvSt::kPICurve);
  ASSERT_EQ(RvMtAlignment::filletVertexByStartPoint(mt.plan(), record, AcGePoint2d(80, 0)), 1);
  EXPECT_NEAR(std::fabs(record.arcRadius), 20 / std::tan(kFilletPi / 6), kFilletTol);
  record = records[1];
  const AcGePoint2d end = kCornerPI + (kCornerC - kCornerPI).normal() * 40;
  ASSERT_EQ(RvMtAlignment::filletVertexByEndPoint(mt.plan(), record, end), 1);
  EXPECT_NEAR(std::fabs(record.arcRadius), 40 / std::tan(kFilletPi / 6), kFilletTol);
  record = records[1];
  EXPECT_EQ(RvMtAlignment::filletVertexByPoint(mt.plan(), record, kCornerPI), 0);
  EXPECT_EQ(record.arcRadius, records[1].arcRadius);
  // The start record has no tangent before it.
  RvRsAlignmentPlan::PIInfo start = records[0];
  // The call needs the tangents on both sides of the PI, so a point lying on the first tangent
  // does not help here.
  EXPECT_EQ(RvMtAlignment::filletVertexByStartPoint(mt.plan(), start, AcGePoint2d(10, 0)), 0);
}

TEST(MtAlignmentFillet, SpiralArcSpiralThroughPointsRefitsToThePoint) {
  const double delta = 40 * kFilletPi / 180;
  const AcGePoint2d pi(0, 0), a(-400, 0), c(400 * std::cos(delta), 400 * std::sin(delta));
  const AcGeLineSeg2d in(a, pi), out(pi, c);
  RvMtAlignment::VertexSmooth base = arcRecord(1, 300);
  base.inSpiralLength = base.outSpiralLength = 60;
  // Starting at -160 on the incoming tangent: the refitted transition starts there.
  RvMtAlignment::VertexSmooth record = base;
  // The point lies 3 off the tangent. Its position along the tangent is what counts, so the
  // transition starts at (-160, 0).
  ASSERT_EQ(RvMtAlignment::filletVertexByStartPoint(in, out, record, AcGePoint2d(-160, 3)), 1);
  {
    AcGeLineSeg2d i2(a, pi), o2(pi, c);
    FittedParts parts;
    ASSERT_EQ(RvMtAlignment::filletVertex(i2, o2, record, parts.in, parts.arc, parts.out), 1);
    expectNear(parts.in->startPoint(), -160, 0);
    // With R = 300 the transition starts 139.36 before the PI; starting at 160 takes a larger
    // radius.
    EXPECT_GT(std::fabs(record.curveRadius), 300);
  }
  // Through a point beyond the arc's middle: the refitted arc passes through it.
  record = base;
  // The angle delta / 2 + 90 = 110 degrees is the bisector on the inside of the turn. The middle
  // of the R 300 arc lies about 19.8 from the PI, so a point at 25 is beyond it.
  const AcGePoint2d through =
      AcGePoint2d(0, 0) + AcGeVector2d(std::cos(delta / 2 + kFilletPi / 2), std::sin(delta / 2 + kFilletPi / 2)) * 25.0;
  ASSERT_EQ(RvMtAlignment::filletVertexByPoint(in, out, record, through), 1);
  // New segments, since those above are const and the fitting trims what it is given.
  AcGeLineSeg2d i3(a, pi), o3(pi, c);
  FittedParts parts;
  ASSERT_EQ(RvMtAlignment::filletVertex(i3, o3, record, parts.in, parts.arc, parts.out), 1);
  // A point on the arc's circle is one radius away from the centre.
  EXPECT_NEAR(parts.arc->centerPoint().distanceTo(through), std::fabs(parts.arc->radius()), 1e-3);
}

// ---- Polyline form --------------------------------------------------------------------------------

std::unique_ptr<AcDbPolyline> cornerPolyline() {
  auto polyline = std::make_unique<AcDbPolyline>();
  // Inserting at the current vertex count appends, which keeps the points in order.
  for (const AcGePoint2d& p : {kCornerA, kCornerPI, kCornerC}) polyline->addVertexAt(polyline->numVerts(), p);
  return polyline;
}

void expectFilletPlanKept(const RvRsAlignmentPlan& a, const RvRsAlignmentPlan& b) {
  // Checked first because the loop uses one index for both plans. A failure here leaves this
  // helper, not the test that called it.
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.at(i)->type(), b.at(i)->type()) << i;
    EXPECT_TRUE(a.at(i)->startPoint().isEqualTo(b.at(i)->startPoint(), AcGeTol(1e-6, 1e-6))) << i;
    EXPECT_TRUE(a.at(i)->endPoint().isEqualTo(b.at(i)->endPoint(), AcGeTol(1e-6, 1e-6))) << i;
    EXPECT_NEAR(a.at(i)->length(), b.at(i)->length(), 1e-6) << i;
  }
}

TEST(MtAlignmentPolyline, CornerWithArcRecordBuildsTangentArcTangent) {
  RvMtAlignment mt;
  mt.getVertexes().append(arcRecord(1, 50));
  ASSERT_EQ(mt.setPolyline(*cornerPolyline()), 1);
  const RvRsAlignmentPlan& plan = mt.plan();
  ASSERT_EQ(plan.count(), 3);
  EXPECT_EQ(plan.at(0)->type(), RvSt::kPlanEntityTangent);
  EXPECT_EQ(plan.at(1)->type(), RvSt::kPlanEntityCurve);
  EXPECT_EQ(plan.at(2)->type(), RvSt::kPlanEntityTangent);
  // Two tangents of 71.13249 and the arc of 52.35988 add up to the expected length.
  EXPECT_NEAR(plan.length(), 194.62485, 1e-4);
  expectNear(plan.endPoint(), kCornerC.x, kCornerC.y);
}

TEST(MtAlignmentPolyline, GetPolylineThenSetPolylineGivesTheSamePlan) {
  RvMtAlignment first;
  first.getVertexes().append(arcRecord(1, 50));
  ASSERT_EQ(first.setPolyline(*cornerPolyline()), 1);
  RvMtAlignment second(first.plan());
  AcDbPolyline* raw = nullptr;
  second.getPolyline(raw);
  // The polyline handed out belongs to the caller, so it is put under a smart pointer at once.
  std::unique_ptr<AcDbPolyline> polyline(raw);
  // The arc folds back into its PI: three vertices, not one for each end of the arc.
  ASSERT_EQ(polyline->numVerts(), 3u);
  AcGePoint2d pi;
  polyline->getPointAt(1, pi);
  expectNear(pi, 100, 0);
  ASSERT_EQ(second.getVertexes().length(), 1);
  EXPECT_EQ(second.getVertexes()[0].vertex, 1);
  // The index of the arc in the plan, between tangent 0 and tangent 2.
  EXPECT_EQ(second.getVertexes()[0].indexCurve, 1);
  EXPECT_NEAR(std::fabs(second.getVertexes()[0].curveRadius), 50, 1e-9);
  RvMtAlignment third;
  // The polyline holds just the PIs and the radius is in the records, so both are needed to
  // rebuild the plan.
  third.getVertexes() = second.getVertexes();
  ASSERT_EQ(third.setPolyline(*polyline), 1);
  expectFilletPlanKept(third.plan(), first.plan());
}

TEST(MtAlignmentPolyline, SpiralTransitionsAndBreaksSurviveTheRoundTrip) {
  // Four vertices: a spiral-arc-spiral at vertex 1, a break at vertex 2.
  auto polyline = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(500, 0), AcGePoint2d(800, 300), AcGePoint2d(800, 700)})
    polyline->addVertexAt(polyline->numVerts(), p);
  RvMtAlignment first;
  RvMtAlignment::VertexSmooth record = arcRecord(1, 300);
  record.inSpiralLength = record.outSpiralLength = 60;
  first.getVertexes().append(record);
  RvMtAlignment::VertexSmooth mark;
  mark.vertex = 2;
  // Marks the vertex as a break, which becomes an element of its own between the two tangents that
  // meet there.
  mark.bBreak = 1;
  first.getVertexes().append(mark);
  ASSERT_EQ(first.setPolyline(*polyline), 1);
  const RvRsAlignmentPlan& plan = first.plan();
  ASSERT_EQ(plan.count(), 7);
  const RvSt::PlanEntityType kinds[] = {RvSt::kPlanEntityTangent, RvSt::kPlanEntitySpiral,  RvSt::kPlanEntityCurve,
                                        RvSt::kPlanEntitySpiral,  RvSt::kPlanEntityTangent, RvSt::kPlanEntityBreak,
                                        RvSt::kPlanEntityTangent};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(plan.at(i)->type(), kinds[i]) << i;
  expectNear(plan.at(5)->startPoint(), 800, 300);

  RvMtAlignment second(plan);
  AcDbPolyline* raw = nullptr;
  second.getPolyline(raw);
  std::unique_ptr<AcDbPolyline> back(raw);
  // The two spirals, the arc and the break add no vertices, so the original four come back.
  ASSERT_EQ(back->numVerts(), 4u);
  RvMtAlignment third;
  third.getVertexes() = second.getVertexes();
  // The spirals are carried over beside the vertex records before the plan is rebuilt.
  third.getSpirals() = second.getSpirals();
  ASSERT_EQ(third.setPolyline(*back), 1);
  expectFilletPlanKept(third.plan(), plan);
}

TEST(MtAlignmentPolyline, FailedTransitionLeavesAnEmptyPlanAndOneVertexGivesNone) {
  RvMtAlignment mt;
  // Radius 5000 needs T = 2887 on tangents of 100, so the transition fails.
  mt.getVertexes().append(arcRecord(1, 5000));
  EXPECT_EQ(mt.setPolyline(*cornerPolyline()), 0);
  // After a failure no tangents are left behind in the plan.
  EXPECT_EQ(mt.plan().count(), 0);
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(1, 2));
  RvMtAlignment lone;
  // One vertex makes no element, yet this counts as success; the result alone does not tell
  // whether the plan has content.
  EXPECT_EQ(lone.setPolyline(single), 1);
  EXPECT_EQ(lone.plan().count(), 0);
}

TEST(MtAlignmentPIs, OneArcGivesItsPIAndTheTangentsAround) {
  RvMtAlignment mt;
  mt.getVertexes().append(arcRecord(1, 50));
  ASSERT_EQ(mt.setPolyline(*cornerPolyline()), 1);
  AcGePoint2dArray starts, pis, ends;
  AcArray<int> in, out;
  mt.getPIs(starts, pis, ends, &in, &out);
  ASSERT_EQ(pis.length(), 1);
  // Start and end are the points where the arc touches the tangents, while the PI is where the
  // tangents would meet.
  expectNear(starts[0], 71.13249, 0);
  expectNear(pis[0], 100, 0);
  expectNear(ends[0], 114.43376, 25);
  // The indexes name the plan elements before and after the arc, tangents 0 and 2.
  EXPECT_EQ(in[0], 0);
  EXPECT_EQ(out[0], 2);
}

TEST(MtAlignmentPIs, TwoTangentsMeetingGiveTheirJoint) {
  RvMtAlignment mt;
  ASSERT_EQ(mt.setPolyline(*cornerPolyline()), 1);
  // Without a vertex record nothing is fitted into the corner, so the two tangents meet at the
  // vertex.
  ASSERT_EQ(mt.plan().count(), 2);
  AcGePoint2dArray starts, pis, ends;
  // The index arrays are optional and are left out here.
  mt.getPIs(starts, pis, ends);
  ASSERT_EQ(pis.length(), 1);
  expectNear(pis[0], 100, 0);
  // With no arc between the tangents, the start point falls on the PI itself.
  expectNear(starts[0], 100, 0);
}

}  // namespace
