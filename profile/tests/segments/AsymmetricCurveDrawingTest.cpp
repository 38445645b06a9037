// The asymmetric curve drawn in a view that maps station s and elevation e to the drawing point
// (s/2, 5·e): its sampled drawing and arrow, polyline images, snaps, grips with their drags, and a
// picture of a view with the curve and its grips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvDbProfileEntityCurveAsymmetric.h"
#include "SegmentTestSupport.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbpl.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvgripedit.h"

namespace rvpfasymtest {
// Declared by hand, without a header, so the name, namespace and signature must stay equal to
// those of the definition or the tests do not link.
void registerAsymmetricClass();
}  // namespace rvpfasymtest

namespace {

using Asym = RvDbProfileEntityCurveAsymmetric;

// Takes the expected place in station and elevation and applies the view's mapping itself: station
// 120 at elevation 10 must be drawn at (60, 50). The z of the point is not looked at.
void expectAsymDrawnAt(const AcGePoint3d& p, double station, double elevation, double tol = 1e-9) {
  EXPECT_NEAR(p.x, station / 2, tol);
  EXPECT_NEAR(p.y, 5 * elevation, tol);
}

// Sets the host's view height for a test and gives the old value back.
class AsymViewSizeScope {
public:
  // The old value is read before the new one is written, as the destructor gives back what mOld
  // holds.
  explicit AsymViewSizeScope(double size) {
    EXPECT_EQ(acedGetVar(u"VIEWSIZE", &mOld), RTNORM);
    resbuf rb;
    rb.restype = RTREAL;
    rb.resval.rreal = size;
    EXPECT_EQ(acedSetVar(u"VIEWSIZE", &rb), RTNORM);
  }
  ~AsymViewSizeScope() { acedSetVar(u"VIEWSIZE", &mOld); }
  // A copy would put the old value back a second time, perhaps in the middle of another scope, so
  // copying is ruled out.
  AsymViewSizeScope(const AsymViewSizeScope&) = delete;
  AsymViewSizeScope& operator=(const AsymViewSizeScope&) = delete;

private:
  resbuf mOld;
};

class AsymmetricCurveDrawingTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  static void SetUpTestSuite() { rvpfasymtest::registerAsymmetricClass(); }
  // The curve from (100, 10), grades 0.2, −0.2, −0.1 over 20 and 20: shift (120, 10), end (140, 7).
  AcDbObjectId standardId() { return addSegment(new Asym(AcGePoint2d(100, 10), 0.2, -0.2, -0.1, 20, 20)); }
  // Gives an empty list when the curve cannot be opened, with a failure recorded. The entity is
  // closed before returning, because a test may open it for writing right afterwards.
  RvGiDisplayList drawingOf(const AcDbObjectId& id) {
    RvGiDisplayList list;
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    if (entity == nullptr) return list;
    RvGiRecordingContext context(list);
    context.draw(entity);
    entity->close();
    return list;
  }
  // Selects the curve, makes the grip hot and releases it moved by the drawing vector.
  void releaseGrip(const AcDbObjectId& id, int grip, const AcGeVector3d& by) {
    // The grip index follows the curve's own order: 0 start, 1 first middle, 2 shift point, 3
    // second middle, 4 end, 5 and 6 the sliding grips. The vector is in drawing units, so callers
    // halve a station step and multiply an elevation step by 5.
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(grip), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(edit.grips()[grip]->gripPoint() + by), Acad::eOk);
  }
  // The curve's stored values after an edit.
  Asym valuesOf(const AcDbObjectId& id) {
    Asym* c = nullptr;
    EXPECT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
    // The copy is made while the curve is open, so the caller can read it without holding the
    // object. If opening failed, a default curve stands in and the test goes on with a recorded
    // failure.
    Asym copy(c != nullptr ? *c : Asym());
    if (c != nullptr) {
      // Once the edit is over, no grip record may remain counted on the curve.
      EXPECT_EQ(c->gripRecordCount(), 0);
      c->close();
    }
    return copy;
  }
};

TEST_F(AsymmetricCurveDrawingTest, PolylineImageHoldsBothHalvesSamples) {
  const AcDbObjectId id = standardId();
  Asym* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
  AcArray<void*> images;
  ASSERT_TRUE(c->model2d(images));
  ASSERT_EQ(images.length(), 1);
  std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(images[0]));
  // Each half gives its segment count plus two samples, so 204 vertices are 2 · (100 + 2), with
  // the count the constructor left. The halves are sampled apart, so the shift point appears
  // twice, as vertex 101 and vertex 102.
  ASSERT_EQ(polyline->numVerts(), 204u);
  AcGePoint2d v;
  polyline->getPointAt(0, v);
  expectAsymDrawnAt(AcGePoint3d(v.x, v.y, 0), 100, 10);
  polyline->getPointAt(101, v);
  expectAsymDrawnAt(AcGePoint3d(v.x, v.y, 0), 120, 10);
  polyline->getPointAt(102, v);
  expectAsymDrawnAt(AcGePoint3d(v.x, v.y, 0), 120, 10);
  polyline->getPointAt(203, v);
  expectAsymDrawnAt(AcGePoint3d(v.x, v.y, 0), 140, 7);
  // Vertex 1 lies one 101st of the first half on.
  polyline->getPointAt(1, v);
  const double t = 20.0 / 101;
  // The first parabola bends by (-0.2 - 0.2) / (2 · 20) = -0.01 per station squared. With t about
  // 0.198 the elevation is about 10.0392, drawn at y of about 50.196.
  EXPECT_NEAR(v.y, 5 * (10 + 0.2 * t - 0.01 * t * t), 1e-9);
  // The array still holds the pointer to the flat polyline, which the first unique_ptr owns.
  // Taking element 0 as the 3D one relies on model3d replacing the contents, not adding to them.
  ASSERT_TRUE(c->model3d(images));
  std::unique_ptr<AcDb3dPolyline> spatial(static_cast<AcDb3dPolyline*>(images[0]));
  AcGePoint3d end;
  ASSERT_EQ(spatial->getEndPoint(end), Acad::eOk);
  expectAsymDrawnAt(end, 140, 7);
  c->close();
  // A curve that belongs to no view has no mapping from stations to the drawing, so both calls
  // must refuse.
  const Asym loose;
  EXPECT_FALSE(loose.model2d(images));
  EXPECT_FALSE(loose.model3d(images));
}

TEST_F(AsymmetricCurveDrawingTest, StoredCountOutOfReasonIsHeldToTheSamplingBounds) {
  struct Case {
    int stored;
    unsigned vertices;
  };
  // Counts below the lower bound, negative ones included, are sampled with the minimum, and a huge
  // one with the maximum. Each half then has the bound plus two vertices.
  const Case cases[] = {{-5, 2u * (Asym::kMinSampledSegments + 2)},
                        {0, 2u * (Asym::kMinSampledSegments + 2)},
                        {2000000000, 2u * (Asym::kMaxSampledSegments + 2)}};
  for (const Case& k : cases) {
    auto* c = new Asym(AcGePoint2d(100, 10), 0.2, -0.2, -0.1, 20, 20);
    c->setSegmentCount(k.stored);
    const AcDbObjectId id = addSegment(c);
    Asym* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
    // The bounds act on sampling only, so the stored number must come back as it was set.
    EXPECT_EQ(open->segmentCount(), k.stored);  // stored unchanged
    AcArray<void*> images;
    ASSERT_TRUE(open->model2d(images));
    open->close();
    ASSERT_EQ(images.length(), 1);
    std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(images[0]));
    EXPECT_EQ(polyline->numVerts(), k.vertices) << k.stored;
  }
}

TEST_F(AsymmetricCurveDrawingTest, DrawsTheSamplesAndTheArrowOnTheLongerHalf) {
  auto* c = new Asym(AcGePoint2d(100, 10), 0.1, -0.1, 0.05, 60, 20);
  // A small count keeps the number of pieces easy to reckon: 9 + 2 samples a half make 22 points,
  // joined by 21 pieces.
  c->setSegmentCount(9);
  c->setArrowVisible(false);
  const AcDbObjectId id = addSegment(c);
  const RvGiDisplayList plain = drawingOf(id);
  // Eleven samples a half: 21 pieces, the one at the shift point of no length among them.
  ASSERT_EQ(plain.size(), 23u - 2u);
  // The value is the lowest 32-bit integer, written as a subtraction because 2147483648 itself
  // does not fit a 32-bit long and could not simply be negated.
  EXPECT_EQ(plain[0].traits.selectionMarker, -2147483647L - 1);
  expectAsymDrawnAt(plain[0].points.front(), 100, 10);
  // The first half ends as high as it began, as its grades 0.1 and -0.1 cancel out. The second
  // falls by 20 · 0.05 / 2 = 0.5, so the end is at station 180 and elevation 9.5.
  expectAsymDrawnAt(plain[plain.size() - 1].points.back(), 180, 10 + 60 * 0 / 2 + 20 * (-0.1 + 0.05) / 2);
  Asym* open = nullptr;
  // The curve must be closed again before drawingOf opens it for reading.
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  open->setArrowVisible(true);
  open->close();
  const RvGiDisplayList withArrow = drawingOf(id);
  // The arrow's three lines come after the curve's pieces, so they are found from index
  // plain.size() on.
  ASSERT_EQ(withArrow.size(), plain.size() + 3);
  // The tip: the first line's start, on the first half (the longer one by arc length).
  const AcGePoint3d tip = withArrow[plain.size()].points.front();
  EXPECT_LT(tip.x, 80.0);  // before the shift station 160
  // The third line ends where the first began, which makes the arrow a closed triangle.
  EXPECT_TRUE(tip.isEqualTo(withArrow[plain.size() + 2].points.back()));
  // The base is as wide as 2.4 % of the curve's length.
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  // This length is in stations and elevations, not in drawing units, which is why the bound below
  // brings in the view's scale.
  const double full = open->lengthFull();
  open->close();
  const AcGePoint3d& w1 = withArrow[plain.size() + 1].points.front();
  const AcGePoint3d& w2 = withArrow[plain.size() + 1].points.back();
  EXPECT_GT(w1.distanceTo(w2), 0.0);
  // The base is 2 · 0.012 of the length, about 1.9 for a curve a little over 80 long. The mapping
  // stretches a distance by at most 5, its larger scale, so about 9.6 is an upper bound and not
  // the exact width.
  EXPECT_LT(w1.distanceTo(w2), 2 * full * 0.012 * 5 + 1e-9);
}

TEST_F(AsymmetricCurveDrawingTest, ViewWithFaultsGetsNoDrawingAndNoGrips) {
  const AcDbObjectId id = standardId();
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  // Only the view is changed. The curve is the usual one and would be drawn and give grips if the
  // flag were off.
  view->setUseFaults(true);
  view->close();
  EXPECT_EQ(drawingOf(id).size(), 0u);
  Asym* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(static_cast<int>(c->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0)), 1);
  // Besides the status, the array must stay empty, so that a caller who overlooks the status finds
  // no half-made grips.
  EXPECT_TRUE(grips.isEmpty());
  c->close();
}

TEST_F(AsymmetricCurveDrawingTest, SevenGripsInTheirOrderAndPlaces) {
  // The sliding grips are placed by the view height, so it is fixed before the selection makes
  // them. With 200 the 2 % come to 4 drawing units.
  const AsymViewSizeScope viewSize(200.0);
  const AcDbObjectId id = standardId();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 7);
  struct Expected {
    double station, elevation;
    const char16_t* toolTip;
  };
  // The middle grips lie on the parabolas halfway along each half. At station 110 the elevation is
  // 10 + 2 - 1 = 11. At 130 it is 10 - 2 + 0.25 = 8.25, the second bend being (-0.1 + 0.2) / (2 ·
  // 20) = 0.0025.
  const Expected expected[] = {
      {100, 10, u"Изменить положение начальной точки дуги"},
      {110, 11, u"Изменить положение промежуточной точки дуги"},
      {120, 10, u"Изменить положение средней точки дуги"},
      {130, 10 - 2 + 0.25, u"Изменить положение промежуточной точки дуги"},
      {140, 7, u"Изменить положение конечной точки дуги"},
  };
  for (int i = 0; i < 5; ++i) {
    expectAsymDrawnAt(edit.grips()[i]->gripPoint(), expected[i].station, expected[i].elevation);
    ASSERT_EQ(edit.hover(i), Acad::eOk);
    EXPECT_EQ(edit.toolTip(), expected[i].toolTip) << i;
  }
  // The sliding grips stand 2 % of the view height off the ends along the end tangents' images.
  const AcGeVector3d a = AcGeVector3d(0.5, 5 * 0.2, 0).normal() * 2.0;
  // Both vectors are 2 long, half the distance of the grip from its end. The station part is
  // scaled by 0.5 and the elevation part by 5 before the vector is normalised, since the tangent
  // has to be that of the drawn curve.
  const AcGeVector3d b = AcGeVector3d(0.5, 5 * -0.1, 0).normal() * 2.0;
  // The start is drawn at (50, 50) and its grip lies back along the tangent; the end is drawn at
  // (70, 35) and its grip lies onward. Neither covers the grip of the point itself.
  EXPECT_TRUE(edit.grips()[5]->gripPoint().isEqualTo(AcGePoint3d(50, 50, 0) - a * 2));
  EXPECT_TRUE(edit.grips()[6]->gripPoint().isEqualTo(AcGePoint3d(70, 35, 0) + b * 2));
  ASSERT_EQ(edit.hover(5), Acad::eOk);
  EXPECT_EQ(edit.toolTip(), u"Перемещение начальной точки по дуге");
  ASSERT_EQ(edit.hover(6), Acad::eOk);
  EXPECT_EQ(edit.toolTip(), u"Перемещение конечной точки по дуге");
  const auto* slide = static_cast<const RvPfGripRecord*>(edit.grips()[5]->appData());
  // The record's direction points away from the curve and keeps the length 2; it is not a unit
  // vector.
  EXPECT_TRUE(slide->direction.isEqualTo(AcGeVector2d(-a.x, -a.y)));
  EXPECT_EQ(slide->kind, Asym::kGripSlideStart);
  EXPECT_FALSE(edit.gripsPicture().primitives().empty());
}

TEST_F(AsymmetricCurveDrawingTest, GripGlyphsOnlyForTheClassKinds) {
  for (Adesk::Int32 kind : {0, 8, -1}) {
    RvPfGripRecord record;
    record.kind = kind;
    AcDbGripData grip;
    grip.setAppData(&record);
    // The draw pointer is null, so the kind must be turned down before anything is drawn through
    // it.
    EXPECT_FALSE(Asym::grip_worldDraw(&grip, nullptr, AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip, nullptr, 1.0))
        << kind;
  }
  EXPECT_FALSE(
      Asym::grip_worldDraw(nullptr, nullptr, AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip, nullptr, 1.0));
}

// The steps are in stations and elevations; the test turns them into drawing units when it
// releases the grip.
struct AsymDragCase {
  int grip;
  double dStation, dElevation;
};

TEST_F(AsymmetricCurveDrawingTest, DragsPastTheNeighboursChangeNothing) {
  // The shift point to the end station or beyond, to the start station or before; the start and end
  // past the shift point; the middles past their halves' ends.
  const AsymDragCase cases[] = {{2, 20, 1}, {2, 30, 0},  {2, -20, 1}, {2, -25, 0},
                                {0, 20, 0}, {4, -20, 0}, {1, 10, 1},  {3, -10, 1}};
  // Reaching the neighbour exactly already counts as too far: the shift point moved by 20 lands on
  // the end station 140, moved by -20 on the start station 100. Each case takes a fresh curve, so
  // no drag builds on another. Where the step has an elevation part, that is dropped too: a
  // refused drag is refused whole.
  for (const AsymDragCase& k : cases) {
    const AcDbObjectId id = standardId();
    releaseGrip(id, k.grip, AcGeVector3d(k.dStation / 2, 5 * k.dElevation, 0));
    const Asym after = valuesOf(id);
    EXPECT_TRUE(after.startStationElevation().isEqualTo(AcGePoint2d(100, 10))) << k.grip << " " << k.dStation;
    EXPECT_TRUE(after.shiftPoint().isEqualTo(AcGePoint2d(120, 10))) << k.grip << " " << k.dStation;
    EXPECT_TRUE(after.endStationElevation().isEqualTo(AcGePoint2d(140, 7))) << k.grip << " " << k.dStation;
    // The grades are checked as well, since a middle grip could bend a half without moving any of
    // the three points.
    EXPECT_NEAR(after.startGrade(), 0.2, 1e-9) << k.grip << " " << k.dStation;
    EXPECT_NEAR(after.endGrade(), -0.1, 1e-9) << k.grip << " " << k.dStation;
  }
}

TEST_F(AsymmetricCurveDrawingTest, PointGripsMoveTheirPointsAndKeepTheOthers) {
  struct Case {
    int grip;
    double dStation, dElevation;
    AcGePoint2d start, shift, end;
  };
  // The middle grips at stations 110 and 130 are no barrier for the point grips: the shift point
  // may go to 108 and the start to 115. Only the neighbouring points limit a drag.
  const Case cases[] = {
      {0, -10, 1, {90, 11}, {120, 10}, {140, 7}},   // start
      {2, 5, 1, {100, 10}, {125, 11}, {140, 7}},    // shift point
      {2, -12, 1, {100, 10}, {108, 11}, {140, 7}},  // shift point before the first half's middle
      {4, 10, -1, {100, 10}, {120, 10}, {150, 6}},  // end
      {0, 15, 0, {115, 10}, {120, 10}, {140, 7}},   // start beyond the first half's middle
  };
  for (const Case& k : cases) {
    const AcDbObjectId id = standardId();
    releaseGrip(id, k.grip, AcGeVector3d(k.dStation / 2, 5 * k.dElevation, 0));
    const Asym after = valuesOf(id);
    // Only the places of the three points are compared. The grades have to change when a half gets
    // a new length or height, so they are left out here.
    EXPECT_TRUE(after.startStationElevation().isEqualTo(k.start, AcGeTol())) << k.grip << " " << k.dStation;
    EXPECT_NEAR(after.shiftPoint().x, k.shift.x, 1e-9) << k.grip << " " << k.dStation;
    EXPECT_NEAR(after.shiftPoint().y, k.shift.y, 1e-9) << k.grip << " " << k.dStation;
    EXPECT_NEAR(after.endStationElevation().x, k.end.x, 1e-9) << k.grip << " " << k.dStation;
    EXPECT_NEAR(after.endStationElevation().y, k.end.y, 1e-9) << k.grip << " " << k.dStation;
  }
}

TEST_F(AsymmetricCurveDrawingTest, SecondMiddleBendsTheSecondHalfAndKeepsTheJoinSmooth) {
  const AcDbObjectId id = standardId();
  // Lifts the grip at (130, 8.25) by one elevation unit to (130, 9.25), which is 5 units in the
  // drawing. The station stays the same.
  releaseGrip(id, 3, AcGeVector3d(0, 5 * 1.0, 0));
  const Asym after = valuesOf(id);
  EXPECT_TRUE(after.startStationElevation().isEqualTo(AcGePoint2d(100, 10)));
  EXPECT_NEAR(after.shiftPoint().y, 10, 1e-9);
  EXPECT_NEAR(after.endStationElevation().y, 7, 1e-9);
  // The second half through (120, 10), (130, 9.25) and (140, 7): y = 10 + g·u + c·u² with
  // 10g + 100c = −0.75 and 20g + 400c = −3: g = 0, c = −0.0075, end grade −0.3.
  EXPECT_NEAR(after.shiftGrade(), 0, 1e-9);
  // The grade at the end of the half is g + 2 · c · 20 = 0 - 0.3.
  EXPECT_NEAR(after.endGrade(), -0.3, 1e-9);
  // The first half meets it with grade 0: 20·(g0 + 0)/2 = 0.
  EXPECT_NEAR(after.startGrade(), 0, 1e-9);
}

TEST_F(AsymmetricCurveDrawingTest, SlidesFollowTheParabolasAndStopShortOfTheShift) {
  const AcDbObjectId id = standardId();
  // Back by ten stations along y1: (90, 10 − 2 − 1) with grade 0.4.
  releaseGrip(id, 5, AcGeVector3d(-5, 5 * -3.0, 0));
  Asym after = valuesOf(id);
  EXPECT_NEAR(after.startStation(), 90, 1e-6);
  EXPECT_NEAR(after.startElevation(), 7, 1e-6);
  // Along the first parabola the grade ten stations before the start is 0.2 + 2 · (-0.01) · (-10)
  // = 0.4, so the slide lengthens the same parabola and does not bend it.
  EXPECT_NEAR(after.startGrade(), 0.4, 1e-6);
  EXPECT_TRUE(after.shiftPoint().isEqualTo(AcGePoint2d(120, 10), AcGeTol()));
  EXPECT_TRUE(after.endStationElevation().isEqualTo(AcGePoint2d(140, 7), AcGeTol()));
  // A slide to the shift point and beyond is refused.
  const AcDbObjectId other = standardId();
  // 15 drawing units are 30 stations, which would take the start to 130, past the shift point at
  // 120.
  releaseGrip(other, 5, AcGeVector3d(15, 0, 0));
  after = valuesOf(other);
  EXPECT_TRUE(after.startStationElevation().isEqualTo(AcGePoint2d(100, 10)));
  EXPECT_NEAR(after.lengthProj1(), 20, 1e-12);
  // The end slides forward along y2 to station 145.
  const double y = 10 - 0.2 * 25 + 0.0025 * 625;
  // The refused slide left this curve as it was, so it serves again. At 25 stations after the
  // shift point y is 6.5625, and the grip moves by 2.5 for five stations and by 5 · (-0.4375) in
  // height.
  releaseGrip(other, 6, AcGeVector3d(2.5, 5 * (y - 7), 0));
  after = valuesOf(other);
  EXPECT_NEAR(after.endStation(), 145, 1e-6);
  // The grade there is -0.2 + 2 · 0.0025 · 25 = -0.075.
  EXPECT_NEAR(after.endGrade(), -0.075, 1e-6);
  EXPECT_TRUE(after.shiftPoint().isEqualTo(AcGePoint2d(120, 10), AcGeTol()));
}

TEST_F(AsymmetricCurveDrawingTest, EndSnapOnTheNearerHalfOffersTheShiftPoint) {
  const AcDbObjectId id = standardId();
  Asym* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  // The pick point (67, 36) is station 134, on the second half. The ends offered are those of that
  // half, so the shift point is among them and the curve's start is not.
  ASSERT_EQ(c->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(67, 36, 0), AcGePoint3d::kOrigin,
                              AcGeMatrix3d::kIdentity, snaps, geomIds),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  expectAsymDrawnAt(snaps[0], 120, 10);
  expectAsymDrawnAt(snaps[1], 140, 7);
  // The array is used again, and the count below has to be that of the next call alone.
  snaps.removeAll();
  // The pick point (52, 52) is station 104, so the middle of the first half is expected, not the
  // middle of the whole curve.
  ASSERT_EQ(c->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(52, 52, 0), AcGePoint3d::kOrigin,
                              AcGeMatrix3d::kIdentity, snaps, geomIds),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  expectAsymDrawnAt(snaps[0], 110, 11);
  c->close();
  const Asym loose;
  EXPECT_NE(loose.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                 AcGeMatrix3d::kIdentity, snaps, geomIds),
            Acad::eOk);
}

TEST_F(AsymmetricCurveDrawingTest, PictureOfAViewWithTheCurveItsArrowAndGrips) {
  const AsymViewSizeScope viewSize(400.0);
  // The shift point comes to 20 + 400 · 0.02 = 28 and the end to 28 + 200 · 0.01 = 30, at station
  // 900. That gives the drawn end (450, 150) looked for below.
  const AcDbObjectId id = addSegment(new Asym(AcGePoint2d(300, 20), 0.06, -0.02, 0.04, 400, 200));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  bool startDrawn = false;
  bool endDrawn = false;
  for (size_t i = 0; i < list.size(); ++i) {
    // Primitives without points are passed over, as front() and back() need at least one. The
    // model space holds more than the curve, so its ends are searched for in the whole list and
    // not at fixed places.
    if (list[i].points.empty()) continue;
    startDrawn = startDrawn || list[i].points.front().isEqualTo(AcGePoint3d(150, 100, 0));
    endDrawn = endDrawn || list[i].points.back().isEqualTo(AcGePoint3d(450, 5 * (20 + 8 + 2), 0));
  }
  EXPECT_TRUE(startDrawn);
  EXPECT_TRUE(endDrawn);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 7);
  // The glyphs join the list only after the search for the ends, so they cannot be taken for the
  // curve's own lines.
  for (const RvGiPrimitive& glyph : edit.gripsPicture().primitives()) list.add(glyph);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"profile-asymmetric-curve.svg"));
}

}  // namespace
