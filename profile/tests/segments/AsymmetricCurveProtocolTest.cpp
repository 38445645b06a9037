// The asymmetric curve as a host curve in a view that maps station s and elevation e to the drawing
// point (s/2, 5·e): parameters, distances, derivatives, closest points, splits, extends,
// intersections, extents and moves.
//
// The curve of most cases starts at (100, 10) with grades 0.2, −0.2 and −0.1 over 20 and 20:
// y1(t) = 10 + 0.2t − 0.01t², the shift point (120, 10), y2(u) = 10 − 0.2u + 0.0025u², the end (140, 7).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"
#include "dbents.h"
#include "gemat3d.h"
#include "geplane.h"

namespace rvpfasymtest {
// The definition is in AsymmetricCurveTest.cpp, so both sources have to be linked into one test
// program. Repeated calls are harmless because a function-local static runs the registration once.
void registerAsymmetricClass();
}  // namespace rvpfasymtest

namespace {

using Asym = RvDbProfileEntityCurveAsymmetric;

// Expected points are written in stations and elevations and mapped here; (120, 10) becomes (60,
// 50).
AcGePoint3d asymDrawn(double station, double elevation) { return AcGePoint3d(station / 2, 5 * elevation, 0); }

// The quadratic factor is the grade change over twice the half's length: (−0.2 − 0.2)/(2·20) =
// −0.01.
double asymY1(double t) { return 10 + 0.2 * t - 0.01 * t * t; }
// Here u counts from the shift station 120, not from the curve's start: asymY2(20) = 10 − 4 + 1 =
// 7. Values of u above 20 follow the same parabola past the end, which the extend test uses.
double asymY2(double u) { return 10 - 0.2 * u + 0.0025 * u * u; }

// ∫ √(1 + (a + b·t)²) dt over [0, t] for the grade a + b·t.
double asymArcLength(double a, double b, double t) {
  // Antiderivative of √(1 + u²). Substituting u = a + b·t brings in the division by b, so b must
  // not be zero and a straight half can't be measured this way.
  auto primitive = [](double u) { return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 2; };
  return (primitive(a + b * t) - primitive(a)) / b;
}
const double kAsymS1 = asymArcLength(0.2, -0.02, 20);
const double kAsymS2 = asymArcLength(-0.2, 0.005, 20);

// The tolerance applies in drawing units, so it allows a station error of 2·tol but an elevation
// error of only tol/5.
void expectDrawnAt(const AcGePoint3d& p, double station, double elevation, double tol = 1e-9) {
  EXPECT_NEAR(p.x, station / 2, tol);
  EXPECT_NEAR(p.y, 5 * elevation, tol);
}

class AsymmetricCurveProtocolTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // Registration also covers the other segment classes and has to come before the tests, which
  // rely on runtime casts and on opening the curve by its id.
  static void SetUpTestSuite() { rvpfasymtest::registerAsymmetricClass(); }
  // Opens the curve, appended to the view, for the test's scope.
  Asym* opened(Asym* c) {
    const AcDbObjectId id = addSegment(c);
    Asym* open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    // Holding the pointer keeps the curve open until TearDown; a second call within one test would
    // close the curve opened before.
    mOpened.reset(open);
    return open;
  }
  Asym* standard() { return opened(new Asym(AcGePoint2d(100, 10), 0.2, -0.2, -0.1, 20, 20)); }
  void TearDown() override {
    // The curve is closed before the base class tears down. Left to the member's destructor, the
    // close would come only after TearDown had finished.
    mOpened.reset();
    rvpfsegtest::SegmentDrawingTest::TearDown();
  }
  // An object that lives in a database is closed rather than deleted, since the database owns it.
  struct Closer {
    void operator()(Asym* c) const { c->close(); }
  };
  std::unique_ptr<Asym, Closer> mOpened;
};

TEST_F(AsymmetricCurveProtocolTest, ParamsRunOverBothHalves) {
  Asym* c = standard();
  double param = -1;
  ASSERT_EQ(c->getStartParam(param), Acad::eOk);
  EXPECT_EQ(param, 0);
  ASSERT_EQ(c->getEndParam(param), Acad::eOk);
  EXPECT_EQ(param, 40);
  struct Case {
    double t, station, elevation;
  };
  // A parameter is the station distance from the start, so the second half runs from 20 to 40.
  // Parameter 30 is u = 10, elevation 10 − 2 + 0.25 = 8.25; parameter 20 is the shift point shared
  // by both halves.
  for (const Case& k :
       {Case{0, 100, 10}, Case{10, 110, asymY1(10)}, Case{20, 120, 10}, Case{30, 130, asymY2(10)}, Case{40, 140, 7}}) {
    AcGePoint3d p;
    ASSERT_EQ(c->getPointAtParam(k.t, p), Acad::eOk) << k.t;
    expectDrawnAt(p, k.station, k.elevation);
    ASSERT_EQ(c->getParamAtPoint(asymDrawn(k.station, k.elevation), param), Acad::eOk) << k.t;
    EXPECT_NEAR(param, k.t, 1e-7);
  }
  // The odd start value shows that a refused parameter leaves the caller's point unwritten.
  AcGePoint3d untouched(1, 2, 3);
  EXPECT_EQ(c->getPointAtParam(40.001, untouched), Acad::eInvalidInput);
  EXPECT_EQ(c->getPointAtParam(-0.001, untouched), Acad::eInvalidInput);
  EXPECT_EQ(untouched, AcGePoint3d(1, 2, 3));
  // A point off both halves has no parameter.
  EXPECT_EQ(c->getParamAtPoint(asymDrawn(130, 9), param), Acad::eInvalidInput);
  AcGePoint3d p;
  ASSERT_EQ(c->getStartPoint(p), Acad::eOk);
  expectDrawnAt(p, 100, 10);
  ASSERT_EQ(c->getEndPoint(p), Acad::eOk);
  expectDrawnAt(p, 140, 7);
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  ASSERT_EQ(c->getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  EXPECT_TRUE(c->isPlanar());
  EXPECT_FALSE(c->isClosed());
  EXPECT_FALSE(c->isPeriodic());
}

TEST_F(AsymmetricCurveProtocolTest, DistancesAddTheFirstHalfsLength) {
  Asym* c = standard();
  EXPECT_NEAR(c->lengthFull(), kAsymS1 + kAsymS2, 1e-6);
  double dist = 0;
  ASSERT_EQ(c->getDistAtParam(40, dist), Acad::eOk);
  EXPECT_NEAR(dist, c->lengthFull(), 1e-9);
  ASSERT_EQ(c->getDistAtParam(30, dist), Acad::eOk);
  // Parameter 30 counts the whole first half plus the arc over the first 10 stations of the
  // second.
  EXPECT_NEAR(dist, kAsymS1 + asymArcLength(-0.2, 0.005, 10), 1e-6);
  EXPECT_EQ(c->getDistAtParam(41, dist), Acad::eInvalidInput);
  double param = 0;
  ASSERT_EQ(c->getParamAtDist(c->lengthFull(), param), Acad::eOk);
  EXPECT_NEAR(param, 40, 1e-6);
  ASSERT_EQ(c->getParamAtDist(kAsymS1 / 2, param), Acad::eOk);
  // The parameter is checked by measuring the arc up to it. The first half is symmetric about its
  // vertex, so half its length falls at parameter 10.
  EXPECT_NEAR(asymArcLength(0.2, -0.02, param), kAsymS1 / 2, 1e-6);
  AcGePoint3d p(1, 2, 3);
  EXPECT_EQ(c->getPointAtDist(c->lengthFull() + 1, p), Acad::eInvalidInput);
  EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
  ASSERT_EQ(c->getPointAtDist(c->lengthFull(), p), Acad::eOk);
  expectDrawnAt(p, 140, 7, 1e-6);
  ASSERT_EQ(c->getPointAtDist(kAsymS1 + asymArcLength(-0.2, 0.005, 10), p), Acad::eOk);
  expectDrawnAt(p, 130, asymY2(10), 1e-6);
  // Only the station of the given point counts.
  ASSERT_EQ(c->getDistAtPoint(asymDrawn(120, 20), dist), Acad::eOk);
  // The point lies 10 above the curve, yet its station 120 alone gives the first half's length.
  // getParamAtPoint, by contrast, refuses a point off the curve.
  EXPECT_NEAR(dist, kAsymS1, 1e-6);
  ASSERT_EQ(c->getDistAtPoint(asymDrawn(135, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, kAsymS1 + asymArcLength(-0.2, 0.005, 15), 1e-6);
  EXPECT_EQ(c->getDistAtPoint(asymDrawn(150, 7), dist), Acad::eInvalidInput);
}

TEST_F(AsymmetricCurveProtocolTest, FirstDerivativeAgreesAtTheShiftFromBothHalves) {
  Asym* c = standard();
  AcGeVector3d atShift;
  AcGeVector3d justAfter;
  ASSERT_EQ(c->getFirstDeriv(20.0, atShift), Acad::eOk);
  // This parameter falls just inside the second half, so a mismatch of grades at the shift would
  // show as a jump between the two vectors.
  ASSERT_EQ(c->getFirstDeriv(20.0 + 1e-9, justAfter), Acad::eOk);
  // The unit tangent (1, −0.2)/√1.04 in the drawing: (x/2, 5y).
  const double n = std::sqrt(1.04);
  // The tangent is normalized in station and elevation and mapped afterwards, so the drawn vector
  // is not of unit length: x is halved and −0.2 becomes −1.
  EXPECT_NEAR(atShift.x, 0.5 / n, 1e-12);
  EXPECT_NEAR(atShift.y, -1.0 / n, 1e-12);
  EXPECT_NEAR(justAfter.x, atShift.x, 1e-9);
  EXPECT_NEAR(justAfter.y, atShift.y, 1e-9);
  AcGeVector3d atPoint;
  ASSERT_EQ(c->getFirstDeriv(asymDrawn(130, asymY2(10)), atPoint), Acad::eOk);
  // The grade at station 130 is −0.2 + 0.005·10 = −0.15.
  const double m = std::sqrt(1 + 0.15 * 0.15);
  EXPECT_NEAR(atPoint.x, 0.5 / m, 1e-6);
  EXPECT_NEAR(atPoint.y, 5 * -0.15 / m, 1e-6);
  EXPECT_EQ(c->getFirstDeriv(asymDrawn(130, 0), atPoint), Acad::eInvalidInput);
  EXPECT_EQ(c->getSecondDeriv(10.0, atPoint), Acad::eNotImplementedYet);
  EXPECT_EQ(c->getSecondDeriv(asymDrawn(110, 11), atPoint), Acad::eNotImplementedYet);
  double area = 0;
  EXPECT_EQ(c->getArea(area), Acad::eNotImplementedYet);
  AcDbVoidPtrArray offsets;
  EXPECT_EQ(c->getOffsetCurves(1.0, offsets), Acad::eNotImplementedYet);
  EXPECT_TRUE(offsets.isEmpty());
}

TEST_F(AsymmetricCurveProtocolTest, ClosestPointComesFromTheNearerHalf) {
  Asym* c = standard();
  AcGePoint3d p;
  // Below the second half at station 135: its closest point lies on the second half.
  ASSERT_EQ(c->getClosestPointTo(asymDrawn(135, asymY2(15) - 1e-4), p), Acad::eOk);
  // Lowering the elevation by 1e-4 moves the drawn point by 5e-4. The closest point is no farther
  // from it than that, so it stays within 1e-3 of the curve point at station 135.
  expectDrawnAt(p, 135, asymY2(15), 1e-3);
  ASSERT_EQ(c->getClosestPointTo(asymDrawn(110, 12), AcGeVector3d::kZAxis, p), Acad::eOk);
  EXPECT_LT(p.x, 60);  // on the first half
}

// The elevation of the standard curve at the station.
double asymStandardAt(double station) { return station <= 120 ? asymY1(station - 100) : asymY2(station - 120); }

// Compares nine stations, both ends included, with the standard curve in station and elevation. A
// piece that is not parabolic is taken to be asymmetric.
void expectPieceFollowsCurve(const RvDbProfileEntity* piece) {
  const double from = piece->startStation();
  const double to = piece->endStation();
  for (int i = 0; i <= 8; ++i) {
    const double x = from + (to - from) * i / 8;
    double y = 0;
    if (const auto* p = RvDbProfileEntityCurveParabolic::cast(piece)) {
      y = p->parabola().pointAtLengthProj(x - from).y;
    } else {
      const auto* a = Asym::cast(piece);
      // Each parabola measures from its own base point, so the second half's offset starts at the
      // shift station, not at the piece's start.
      y = x <= a->shiftPoint().x ? a->parabola1().pointAtLengthProj(x - from).y
                                 : a->parabola2().pointAtLengthProj(x - a->shiftPoint().x).y;
    }
    EXPECT_NEAR(y, asymStandardAt(x), 1e-9) << x;
  }
}

TEST_F(AsymmetricCurveProtocolTest, SplitsGiveParabolicPiecesAndOneAcrossTheShift) {
  Asym* c = standard();
  struct Case {
    std::vector<double> params;
    std::vector<bool> asymmetric;  // the kind of each piece
    std::vector<double> ends;      // each piece's end station
  };
  // A piece is asymmetric only if the shift station 120 lies strictly inside it. {30, 10} is
  // sorted and gives 100–110, 110–130 across the shift, and 130–140. Parameters at or beyond an
  // end cut nothing, and two parameters 1e-12 apart make one cut.
  const Case cases[] = {
      {{20}, {false, false}, {120, 140}},
      {{30, 10}, {false, true, false}, {110, 130, 140}},
      {{0}, {true}, {140}},
      {{}, {true}, {140}},
      {{40, -3, 50}, {true}, {140}},
      {{10, 10 + 1e-12}, {false, true}, {110, 140}},
  };
  for (const Case& k : cases) {
    AcGeDoubleArray params;
    for (double p : k.params) params.append(p);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(c->getSplitCurves(params, pieces), Acad::eOk);
    // The caller's own array is reordered: {30, 10} comes back as {10, 30}.
    for (int i = 1; i < params.length(); ++i) EXPECT_LE(params[i - 1], params[i]);  // sorted in place
    ASSERT_EQ(pieces.length(), static_cast<int>(k.asymmetric.size()));
    // Each piece must begin where the one before it ended, so the pieces cover the curve without
    // gaps or overlaps.
    double start = 100;
    for (int i = 0; i < pieces.length(); ++i) {
      auto* piece = static_cast<RvDbProfileEntity*>(pieces[i]);
      EXPECT_EQ(Asym::cast(piece) != nullptr, k.asymmetric[i]) << i;
      EXPECT_NEAR(piece->startStation(), start, 1e-9);
      EXPECT_NEAR(piece->endStation(), k.ends[i], 1e-9);
      EXPECT_EQ(piece->ownerView(), c->ownerView());
      expectPieceFollowsCurve(piece);
      start = k.ends[i];
    }
    // The returned pieces are not in the database although they carry the curve's view, so the
    // caller has to delete them.
    for (void* piece : pieces) delete static_cast<RvDbProfileEntity*>(piece);
  }
  // Split by points: the points off the curve are left out.
  AcGePoint3dArray points;
  points.append(asymDrawn(130, asymY2(10)));
  points.append(asymDrawn(130, 0));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(c->getSplitCurves(points, pieces), Acad::eOk);
  // The point at elevation 0 is dropped, leaving one cut at station 130: an asymmetric piece up to
  // it and a parabolic one after it.
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_NE(Asym::cast(static_cast<AcRxObject*>(pieces[0])), nullptr);
  for (void* piece : pieces) delete static_cast<RvDbProfileEntity*>(piece);
}

TEST_F(AsymmetricCurveProtocolTest, ExtendsLengthenOneHalfAlongItsParabola) {
  Asym* c = standard();
  // Parameters within 0 to 40, the start included, do not extend the curve. The accepted extends
  // below build on one another, so their order matters.
  EXPECT_EQ(c->extend(10.0), Acad::eInvalidInput);
  EXPECT_EQ(c->extend(0.0), Acad::eInvalidInput);
  ASSERT_EQ(c->extend(-5.0), Acad::eOk);
  // Back along y1: start (95, 8.75) with grade 0.3; the shift point and the second half stay.
  EXPECT_TRUE(c->startStationElevation().isEqualTo(AcGePoint2d(95, asymY1(-5))));
  // The first half's grade changes by −0.02 per station, so five stations back it is 0.2 + 0.1 =
  // 0.3.
  EXPECT_NEAR(c->startGrade(), 0.3, 1e-12);
  EXPECT_NEAR(c->lengthProj1(), 25, 1e-12);
  EXPECT_TRUE(c->shiftPoint().isEqualTo(AcGePoint2d(120, 10)));
  EXPECT_EQ(c->shiftGrade(), -0.2);
  EXPECT_TRUE(c->endStationElevation().isEqualTo(AcGePoint2d(140, 7)));
  // Forward along y2 to station 145.
  ASSERT_EQ(c->extend(Adesk::kFalse, asymDrawn(145, asymY2(25))), Acad::eOk);
  EXPECT_NEAR(c->lengthProj2(), 25, 1e-12);
  // At u = 25 the grade is −0.2 + 0.005·25 = −0.075.
  EXPECT_NEAR(c->endGrade(), -0.075, 1e-12);
  EXPECT_TRUE(c->endStationElevation().isEqualTo(AcGePoint2d(145, asymY2(25))));
  // A point off the extension, one within the stations, or one on the wrong side is refused.
  EXPECT_EQ(c->extend(Adesk::kFalse, asymDrawn(150, 0)), Acad::eInvalidInput);
  EXPECT_EQ(c->extend(Adesk::kFalse, asymDrawn(130, asymY2(10))), Acad::eInvalidInput);
  // The point does lie on the second half's extension, but the flag asks to extend the start.
  EXPECT_EQ(c->extend(Adesk::kTrue, asymDrawn(150, asymY2(30))), Acad::eInvalidInput);
  // The refused calls leave the second half at the length of the last accepted extend.
  EXPECT_NEAR(c->lengthProj2(), 25, 1e-12);
}

TEST_F(AsymmetricCurveProtocolTest, IntersectionsListTheFirstHalfThenTheSecond) {
  Asym* c = standard();
  // A straight asymmetric curve y = 10.5 − 0.05t over the same stations: t² − 25t + 50 = 0 on the
  // first half and u² − 60u + 200 = 0 on the second.
  RvDbProfileEntityCurveAsymmetric line(AcGePoint2d(100, 10.5), -0.05, -0.05, -0.05, 20, 20);
  AcGePoint3dArray points;
  ASSERT_EQ(c->intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  // The smaller root is about 2.19; the other, about 22.8, lies past the first half's 20 stations.
  const double t = (25 - std::sqrt(425.0)) / 2;
  // The smaller root is about 3.54; the other, about 56.5, lies past the second half's end.
  const double u = 30 - std::sqrt(700.0);
  expectDrawnAt(points[0], 100 + t, asymY1(t), 1e-6);
  expectDrawnAt(points[1], 120 + u, asymY2(u), 1e-6);
  // A tangent at elevation 10.5 meets only the first half, twice; a host line at 9.5 only the second.
  RvDbProfileEntityTangent level(AcGePoint2d(90, 10.5), AcGePoint2d(150, 10.5));
  // Results are appended to the array, so it is emptied before each call to keep the count that of
  // one call.
  points.removeAll();
  ASSERT_EQ(c->intersectWith(&level, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  // y1 = 10.5 gives t² − 20t + 50 = 0, so the stations are 110 ± √50. Doubling x undoes the
  // mapping, and the absolute value accepts the two points in either order.
  for (const AcGePoint3d& p : points) EXPECT_NEAR(std::fabs(2 * p.x - 110), std::sqrt(50.0), 1e-6);
  // A host line knows nothing of stations, so its ends are given as drawing points.
  AcDbLine host(asymDrawn(90, 9.5), asymDrawn(150, 9.5));
  points.removeAll();
  ASSERT_EQ(c->intersectWith(&host, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  // y2 = 9.5 gives u² − 80u + 200 = 0, so u = 40 − √1400, about 2.58. The first half never drops
  // below 10.
  expectDrawnAt(points[0], 120 + 40 - std::sqrt(1400.0), 9.5, 1e-6);
}

TEST_F(AsymmetricCurveProtocolTest, ExtentsHoldTheVertexInsideAHalf) {
  Asym* c = standard();
  AcDbExtents extents;
  ASSERT_EQ(c->getGeomExtents(extents), Acad::eOk);
  // The first half's vertex (110, 11) is the top; the end (140, 7) the bottom.
  expectDrawnAt(extents.maxPoint(), 140, 11);
  // The second parabola's vertex would be at u = 40, past the end at 20, so the end point is the
  // lowest. The corners of the box combine coordinates of different curve points.
  expectDrawnAt(extents.minPoint(), 100, 7);
}

TEST_F(AsymmetricCurveProtocolTest, ADrawingMoveShiftsTheStart) {
  Asym* c = standard();
  AcGeMatrix3d move;
  // Five drawing units in x are 10 stations and ten in y are 2 of elevation, so (100, 10) goes to
  // (110, 12). Grades and lengths stay, and the end follows by the same amounts.
  move.setToTranslation(AcGeVector3d(5, 10, 0));
  ASSERT_EQ(c->transformBy(move), Acad::eOk);
  EXPECT_TRUE(c->startStationElevation().isEqualTo(AcGePoint2d(110, 12)));
  EXPECT_EQ(c->startGrade(), 0.2);
  EXPECT_EQ(c->lengthProj1(), 20);
  EXPECT_TRUE(c->endStationElevation().isEqualTo(AcGePoint2d(150, 9)));
}

TEST_F(AsymmetricCurveProtocolTest, WithoutAViewPointsFallBackToTheOrigin) {
  // This curve is never appended, so it has no view to map its points through.
  const Asym loose(AcGePoint2d(100, 10), 0.2, -0.2, -0.1, 20, 20);
  AcGePoint3d p(1, 1, 1);
  ASSERT_EQ(loose.getPointAtParam(30, p), Acad::eOk);
  // The call still reports success, so the status alone does not tell a caller that the point is
  // only the fallback.
  EXPECT_EQ(p, AcGePoint3d::kOrigin);
  AcGePoint3dArray points;
  RvDbProfileEntityTangent level(AcGePoint2d(90, 10.5), AcGePoint2d(150, 10.5));
  // The same tangent meets the standard curve twice when there is a view; without one the call
  // succeeds with no points.
  ASSERT_EQ(loose.intersectWith(&level, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

}  // namespace
