/*
 * Checks the kernel's line and arc entities against values worked out by hand, from single curve
 * queries to crossing, splitting, offsetting and a save and reload. Most cases build the curves on
 * the stack without a drawing. The reload case instead appends them to a database, which then owns
 * them, writes it to memory and looks the entities up by handle in a second database. Curves
 * returned by splitting and offsetting belong to the test, which casts and deletes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvDbArc.h"
#include "RvDbLine.h"
#include "../KernelTestDrawing.h"
#include "rvobServices.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

struct KernelCurves : ::testing::Test {
  // Runs before each test, so within one process this call is repeated and has to tolerate that.
  void SetUp() override { rvobInitKernelClasses(); }

  static AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) { return appendToModelSpace(db, entity); }

  // A fatal ASSERT compiles only in functions returning void, so a failed write is recorded with
  // EXPECT and the bytes are returned anyway.
  static std::vector<Adesk::UInt8> save(AcDbDatabase& db) {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    return bytes;
  }
};

// The tolerance applies to each coordinate, not to the distance. A tolerance of 0 asks for equal
// values, as EXPECT_NEAR accepts a difference equal to its limit.
void expectPoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(KernelCurves, LineAnswersTheCurveProtocol) {
  RvDbLine line(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));  // a 3-4-5 line
  double start = -1, end = -1, dist = 0;
  ASSERT_EQ(line.getStartParam(start), Acad::eOk);
  ASSERT_EQ(line.getEndParam(end), Acad::eOk);
  EXPECT_NEAR(start, 0.0, 1e-12);
  // The line's parameter is the length travelled, so it ends at 5 and not at 1.
  EXPECT_NEAR(end, 5.0, 1e-12);
  AcGePoint3d p;
  ASSERT_EQ(line.getPointAtDist(2.5, p), Acad::eOk);
  expectPoint(p, AcGePoint3d(2.5, 4, 0));
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 2, 0), p), Acad::eOk);
  // Foot of the perpendicular from (5,2): t = ((4,0).(3,4))/25 = 12/25 of the way.
  expectPoint(p, AcGePoint3d(1 + 3 * 0.48, 2 + 4 * 0.48, 0));
  ASSERT_EQ(line.getDistAtPoint(AcGePoint3d(4, 6, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, 5.0, 1e-12);
  EXPECT_EQ(line.entityType(), static_cast<RvSt::EntityType>(500));
  EXPECT_TRUE(line.isKindOf(RvDbCurve::desc()));
  EXPECT_TRUE(line.isKindOf(AcDbCurve::desc()));
}

TEST_F(KernelCurves, ArcAgreesWithTheAnalyticArc) {
  const AcGePoint3d centre(10, 20, 3);
  const double r = 5;
  struct Case {
    bool clockwise;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    // From angle 0 to angle pi/2 counter-clockwise (or from pi/2 back to 0 clockwise).
    const AcGePoint3d a0(centre.x + r, centre.y, centre.z), a1(centre.x, centre.y + r, centre.z);
    RvDbArc arc(c.clockwise ? a1 : a0, centre, c.clockwise ? a0 : a1, c.clockwise);
    EXPECT_NEAR(arc.radius(), r, 1e-12);
    EXPECT_NEAR(arc.totalAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(arc.length(), r * kPi / 2, 1e-12);
    expectPoint(arc.startPoint(), c.clockwise ? a1 : a0);
    expectPoint(arc.endPoint(), c.clockwise ? a0 : a1);
    expectPoint(arc.middlePoint(), AcGePoint3d(centre.x + r / std::sqrt(2.0), centre.y + r / std::sqrt(2.0), 3));
    double s = 0, e = 0, d = 0;
    ASSERT_EQ(arc.getStartParam(s), Acad::eOk);
    ASSERT_EQ(arc.getEndParam(e), Acad::eOk);
    EXPECT_NEAR(e - s, kPi / 2, 1e-12);
    ASSERT_EQ(arc.getDistAtParam(e, d), Acad::eOk);
    EXPECT_NEAR(d, r * kPi / 2, 1e-9);
    AcGePoint3d p;
    // Both cases expect the point at 30 degrees, about (14.33, 22.5). The clockwise arc has its
    // startPoint() at 90 degrees, so the parameter grows counter-clockwise from the smaller angle
    // whatever the direction of travel.
    ASSERT_EQ(arc.getPointAtParam(s + kPi / 6, p), Acad::eOk);
    expectPoint(p, AcGePoint3d(centre.x + r * std::cos(kPi / 6), centre.y + r * std::sin(kPi / 6), 3));
    // The closest point to an outside point on the bisector lies on the bisector at the radius.
    ASSERT_EQ(arc.getClosestPointTo(AcGePoint3d(centre.x + 20, centre.y + 20, 3), p), Acad::eOk);
    expectPoint(p, arc.middlePoint());
    EXPECT_EQ(arc.isClockWise(), c.clockwise);
  }
}

TEST_F(KernelCurves, ArcThroughThreePointsHasTheCircleAndIncludedAngle) {
  // Points on the circle of radius 2 about the origin: at 0, 90 and 180 degrees, travelled clockwise
  // from 180 through 90 to 0.
  RvDbArc arc(AcGePoint3d(-2, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(2, 0, 0));
  expectPoint(arc.center(), AcGePoint3d(0, 0, 0));
  EXPECT_NEAR(arc.radius(), 2, 1e-12);
  EXPECT_NEAR(arc.totalAngle(), kPi, 1e-12);
  // No direction is passed to this constructor; it follows from the order of the points. The steps
  // (2,2) and (4,0) from the first point have the cross product 2 * 0 - 2 * 4 = -8, and negative
  // means clockwise.
  EXPECT_TRUE(arc.isClockWise());
  expectPoint(arc.startPoint(), AcGePoint3d(-2, 0, 0));
}

TEST_F(KernelCurves, LinesAndArcsSurviveSaveAndReload) {
  AcDbDatabase db;
  auto* line = new RvDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 6.25));
  line->setColorIndex(3);
  const AcDbObjectId lineId = append(db, line);
  auto* arc = new RvDbArc(AcGePoint3d(0, 5, 1), AcGePoint3d(0, 0, 1), AcGePoint3d(5, 0, 1), true);
  const AcDbObjectId arcId = append(db, arc);
  const std::vector<Adesk::UInt8> bytes = save(db);

  // The first argument leaves out the default drawing contents, as a database about to be read
  // into requires.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  // Handles are saved with the drawing while object ids hold for one session only, so the handle
  // is the link between the two databases.
  ASSERT_EQ(back.getAcDbObjectId(id, false, lineId.handle()), Acad::eOk);
  RvDbLine* l = nullptr;
  ASSERT_EQ(acdbOpenObject(l, id, AcDb::kForRead), Acad::eOk);
  expectPoint(l->startPoint(), AcGePoint3d(1, 2, 3), 0);
  expectPoint(l->endPoint(), AcGePoint3d(-4, 5.5, 6.25), 0);
  EXPECT_EQ(l->colorIndex(), 3);
  l->close();
  ASSERT_EQ(back.getAcDbObjectId(id, false, arcId.handle()), Acad::eOk);
  RvDbArc* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
  expectPoint(a->center(), AcGePoint3d(0, 0, 1), 0);
  EXPECT_EQ(a->radius(), 5);
  // The angles stay in counter-clockwise order, 0 to pi/2, although the arc was built from 90
  // degrees down to 0; only the clockwise flag makes startPoint() answer the end at pi/2.
  EXPECT_NEAR(a->startAngle(), 0, 1e-12);
  EXPECT_NEAR(a->endAngle(), kPi / 2, 1e-12);
  EXPECT_TRUE(a->isClockWise());
  expectPoint(a->startPoint(), AcGePoint3d(0, 5, 1), 1e-12);
  a->close();
}

TEST_F(KernelCurves, KernelCurvesCrossEachOther) {
  RvDbLine line(AcGePoint3d(-10, 1, 0), AcGePoint3d(10, 1, 0));
  RvDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, kPi);
  AcGePoint3dArray points;
  // Neither curve is extended in this mode. The arc is the upper half circle and the line reaches
  // from -10 to 10, so both crossings lie on both curves.
  ASSERT_EQ(line.intersectWith(&arc, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  // y = 1 on the circle of radius 2: x = +-sqrt(3).
  const double x0 = std::min(points[0].x, points[1].x), x1 = std::max(points[0].x, points[1].x);
  EXPECT_NEAR(x0, -std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(x1, std::sqrt(3.0), 1e-9);
}

TEST_F(KernelCurves, PiecesAndOffsetsOfKernelCurvesAreKernelCurves) {
  RvDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  line.setColorIndex(4);
  AcGeDoubleArray at;
  // Split positions are parameters, which for a line are lengths: 4.0 cuts at x = 4.
  at.append(4.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line.getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  auto* first = RvDbLine::cast(static_cast<AcRxObject*>(pieces[0]));
  auto* second = RvDbLine::cast(static_cast<AcRxObject*>(pieces[1]));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  expectPoint(first->endPoint(), AcGePoint3d(4, 0, 0));
  expectPoint(second->startPoint(), AcGePoint3d(4, 0, 0));
  EXPECT_EQ(first->colorIndex(), 4);
  // The pieces were never added to a database, so nothing else frees them.
  delete first;
  delete second;

  RvDbArc arc(AcGePoint3d(0, 0, 0), 5, 0, kPi / 2);
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(arc.getOffsetCurves(1.0, offsets), Acad::eOk);  // outwards for arcs
  ASSERT_EQ(offsets.length(), 1);
  auto* bigger = RvDbArc::cast(static_cast<AcRxObject*>(offsets[0]));
  ASSERT_NE(bigger, nullptr);
  EXPECT_NEAR(bigger->radius(), 6, 1e-12);
  delete bigger;
}
