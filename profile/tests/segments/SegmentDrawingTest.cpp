// Segments as drawing entities: clipped drawing with the direction arrow, a picture of a view with a
// tangent and a circular curve, the tangent's listing, its curve protocol and its grips.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "RvDbAlignment.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "SegmentTestSupport.h"
#include "acutads.h"
#include "dbpl.h"
#include "gemat3d.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvgripedit.h"

namespace {

constexpr double kDrawPi = 3.14159265358979323846;

// Gives the tests the recorded primitives of one segment, so they can count pieces and compare
// coordinates without a screen.
class SegmentPictureTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // What the segment draws in a standard regeneration.
  RvGiDisplayList drawingOf(const AcDbObjectId& id) {
    // Stays empty if the entity cannot be opened. A test expecting no primitives would then still
    // fail, through the EXPECT on the open status.
    RvGiDisplayList list;
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    if (entity == nullptr) return list;
    RvGiRecordingContext context(list);
    context.draw(entity);
    entity->close();
    return list;
  }
  // Adds a tangent to the fixture's view and returns its id. The ends are given as station and
  // elevation, not as drawing coordinates.
  AcDbObjectId tangentId(AcGePoint2d start, AcGePoint2d end) {
    return addSegment(new RvDbProfileEntityTangent(start, end));
  }
};

TEST_F(SegmentPictureTest, TangentDrawsItsLineAndArrowWithinTheFrame) {
  // Stations 100 .. 300 at elevations 10 .. 20 are (50, 50) .. (150, 100) in the drawing.
  const RvGiDisplayList list = drawingOf(tangentId(AcGePoint2d(100, 10), AcGePoint2d(300, 20)));
  // One line followed by the three strokes of the arrow. The checks below rely on this order.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].points.front(), AcGePoint3d(50, 50, 0));
  EXPECT_EQ(list[0].points.back(), AcGePoint3d(150, 100, 0));
  // The lowest 32-bit value. It is written as a subtraction because the literal 2147483648 does
  // not fit a 32-bit long before the minus is applied.
  EXPECT_EQ(list[0].traits.selectionMarker, -2147483647L - 1);
  // The arrow's tip lies ahead of the middle by half its length along the line.
  const double length = std::hypot(100.0, 50.0);
  // The unit vector along the drawn line. The tip is half of 8.5 % of the length past the middle:
  // (100, 75) + 0.0425 · (100, 50) = (104.25, 77.125).
  const AcGeVector3d along = AcGeVector3d(100, 50, 0) / length;
  const AcGePoint3d tip = AcGePoint3d(100, 75, 0) + along * (length * 0.085 / 2);
  EXPECT_TRUE(list[1].points.front().isEqualTo(tip));
  EXPECT_TRUE(list[3].points.back().isEqualTo(tip));
  // The middle stroke is the arrow's base, 1.2 % of the line's length to each side, about 2.68
  // units here. The first stroke leaves the tip and the last returns to it.
  EXPECT_NEAR(list[2].points.front().distanceTo(list[2].points.back()), 2 * length * 0.012, 1e-9);
}

TEST_F(SegmentPictureTest, TangentPiecesOutsideTheFrameAreLeftOut) {
  // The frame ends at station 2000 (drawing x 1000).
  const RvGiDisplayList clipped = drawingOf(tangentId(AcGePoint2d(1800, 10), AcGePoint2d(2400, 10)));
  // The middle of this tangent is at station 2100, drawing x 1050, which is outside the frame. The
  // number of arrow strokes is therefore left open and just the clipped line is checked.
  ASSERT_GE(clipped.size(), 1u);
  EXPECT_NEAR(clipped[0].points.back().x, 1000.0, 1e-9);
  EXPECT_EQ(drawingOf(tangentId(AcGePoint2d(2100, 10), AcGePoint2d(2400, 10))).size(), 0u);
  // A tangent of no length draws no arrow.
  EXPECT_EQ(drawingOf(tangentId(AcGePoint2d(100, 10), AcGePoint2d(100, 10))).size(), 1u);
  RvDbProfileEntityTangent* hidden = nullptr;
  const AcDbObjectId id = tangentId(AcGePoint2d(100, 10), AcGePoint2d(300, 20));
  ASSERT_EQ(acdbOpenObject(hidden, id, AcDb::kForWrite), Acad::eOk);
  // Without the arrow one primitive remains, the line itself. The segment is closed before
  // drawingOf opens it again for reading.
  hidden->setArrowVisible(false);
  hidden->close();
  EXPECT_EQ(drawingOf(id).size(), 1u);
}

// Once the view has a fault and uses faults, its segments draw nothing and offer no grips,
// although they are still in the drawing and can be opened.
TEST_F(SegmentPictureTest, ViewsSplitByFaultsShowNoSegments) {
  const AcDbObjectId id = tangentId(AcGePoint2d(100, 10), AcGePoint2d(300, 20));
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->faultNew(200, 5, AcDbObjectId::kNull, AcDbObjectId::kNull);
  view->setUseFaults(true);
  view->close();
  EXPECT_EQ(drawingOf(id).size(), 0u);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  EXPECT_TRUE(grips.isEmpty());
  entity->close();
}

TEST_F(SegmentPictureTest, CircularCurveDrawsItsSampledArcAndArrow) {
  // An arc of radius 20 about (500, 0), running clockwise from 135° to 45° and so over the top.
  // Its start is (485.86, 14.14) in station and elevation, which the view draws at about (242.93,
  // 70.71).
  auto* crest = new RvDbProfileEntityCurveCircular(AcGePoint2d(500, 0), 20.0, kDrawPi * 0.75, kDrawPi * 0.25, 1);
  const AcDbObjectId id = addSegment(crest);
  const RvGiDisplayList list = drawingOf(id);
  ASSERT_EQ(list.size(), 10u + 3u);  // ten pieces and the arrow
  EXPECT_TRUE(
      list[0].points.front().isEqualTo(AcGePoint3d(0.5 * (500 - 20 / std::sqrt(2.0)), 5 * 20 / std::sqrt(2.0), 0)));
  // A stored count out of reason is held to the sampling bounds.
  RvDbProfileEntityCurveCircular* curve = nullptr;
  ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForWrite), Acad::eOk);
  // A negative count still gives one piece, the chord from start to end, so the curve does not
  // vanish.
  curve->setSegmentCount(-5);
  curve->close();
  EXPECT_EQ(drawingOf(id).size(), 1u + 3u);
  ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForWrite), Acad::eOk);
  // The upper bound matters for time and memory: without it this regeneration would sample two
  // billion pieces.
  curve->setSegmentCount(2000000000);
  curve->close();
  EXPECT_EQ(drawingOf(id).size(), static_cast<size_t>(RvDbProfileEntityCurveCircular::kMaxSampledSegments) + 3u);
}

TEST_F(SegmentPictureTest, PictureOfAViewWithATangentAndACircularCurve) {
  tangentId(AcGePoint2d(100, 10), AcGePoint2d(1500, 30));
  tangentId(AcGePoint2d(1500, 30), AcGePoint2d(2600, 45));  // runs out of the frame
  // The top of the circle is at -70 + 100 = 30, so the arc from 108° to 72° touches the point
  // (1500, 30) where the two tangents meet.
  addSegment(new RvDbProfileEntityCurveCircular(AcGePoint2d(1500, -70), 100.0, kDrawPi * 0.6, kDrawPi * 0.4, 1));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  AcGePoint3d low;
  AcGePoint3d high;
  ASSERT_TRUE(list.extents(low, high));
  // Unclipped, the second tangent would reach station 2600, drawing x 1300.
  EXPECT_LE(high.x, 1000.0 + 1e-9);  // clipped to the frame
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"profile-segments.svg"));
}

// Captures what list() prints in a string stream and looks for fragments of it, so the test does
// not depend on the whole layout of the listing.
TEST_F(SegmentPictureTest, ListingWithoutAnAlignmentPrintsPlainStations) {
  const AcDbObjectId id = tangentId(AcGePoint2d(100, 10), AcGePoint2d(200, 12));
  std::ostringstream out;
  acutSetPrintStream(&out);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  entity->list();
  entity->close();
  acutSetPrintStream(nullptr);
  const std::string text = out.str();
  EXPECT_NE(text.find("100.0000"), std::string::npos) << text;
  EXPECT_NE(text.find("200.0000"), std::string::npos) << text;
  EXPECT_NE(text.find("КООРДИНАТЫ В ЧЕРТЕЖЕ"), std::string::npos);
  // The start point in the drawing: 100 · 0.5 = 50 and 10 · 5 = 50. The grade checked next is (12
  // - 10) / (200 - 100) = 0.02.
  EXPECT_NE(text.find("50.0000,\t50.0000"), std::string::npos) << text;
  EXPECT_NE(text.find("0.0200"), std::string::npos);  // the grade as a fraction
  EXPECT_NE(text.find("Средняя точка"), std::string::npos);
  EXPECT_NE(text.find("Пикет"), std::string::npos);
}

TEST_F(SegmentPictureTest, TangentCurveProtocolRunsAlongTheSegment) {
  const AcDbObjectId id = tangentId(AcGePoint2d(100, 10), AcGePoint2d(400, 14));
  RvDbProfileEntityTangent* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  double end = 0.0;
  EXPECT_EQ(t->getEndParam(end), Acad::eOk);
  // The curve parameter is the length in station and elevation units, hypot(300, 4) here, and not
  // the length of the drawn line. Half of it gives station 250 at elevation 12, drawn at (125,
  // 60).
  EXPECT_NEAR(end, t->lengthFull(), 1e-9);
  AcGePoint3d middle;
  EXPECT_EQ(t->getPointAtParam(end / 2, middle), Acad::eOk);
  EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(125, 60, 0)));
  // Starts non-zero so that the zero length below shows the call wrote its result.
  AcGeVector3d second(1, 1, 1);
  EXPECT_EQ(t->getSecondDeriv(1.0, second), Acad::eOk);
  EXPECT_EQ(second.length(), 0.0);
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(t->getOffsetCurves(1.0, offsets), Acad::eOk);
  ASSERT_EQ(offsets.length(), 1);
  auto* copy = static_cast<RvDbProfileEntityTangent*>(offsets[0]);
  // The offset copy already knows its view although it has not been added to the drawing. The
  // caller owns it and deletes it below.
  EXPECT_EQ(copy->ownerView(), viewId);
  // Parallel at distance 1 in the station-elevation plane.
  const AcGeVector2d normal = AcGeVector2d(-4, 300).normal();
  EXPECT_NEAR(std::fabs((copy->startStationElevation() - AcGePoint2d(100, 10)).dotProduct(normal)), 1.0, 1e-9);
  EXPECT_NEAR(copy->lengthFull(), t->lengthFull(), 1e-9);
  delete copy;
  AcGeDoubleArray at;
  // A third of the length along a straight segment is a third of its stations: 100 + 300 / 3 =
  // 200.
  at.append(end / 3);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(t->getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_NEAR(static_cast<RvDbProfileEntityTangent*>(pieces[0])->endStation(), 200.0, 1e-9);
  // The pieces arrive as void pointers and must be cast back to their type before delete, since
  // deleting through void* is undefined.
  for (void* piece : pieces) delete static_cast<RvDbProfileEntityTangent*>(piece);
  t->close();
}

// Goes through the whole grip sequence twice, once ending with a picked point and once with a
// typed length. Each edit lives in its own block, so it is gone before the segment is opened to
// check the result.
TEST_F(SegmentPictureTest, TangentGripsMoveTheirPointsAndTakeTypedLengths) {
  auto* tangent = new RvDbProfileEntityTangent(AcGePoint2d(100, 10), AcGePoint2d(300, 20));
  // Locks the start point, to show below that a lock does not get in the way of a grip edit.
  tangent->setBlockType(RvDbProfileEntityTangent::kBlockStart);
  const AcDbObjectId id = addSegment(tangent);
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    // The grips are the start, the end and the middle, in that order; index 1 used below is the
    // end point.
    ASSERT_EQ(edit.grips().length(), 3);
    EXPECT_EQ(edit.grips()[0]->gripPoint(), AcGePoint3d(50, 50, 0));
    EXPECT_EQ(edit.grips()[2]->gripPoint(), AcGePoint3d(100, 75, 0));
    ASSERT_EQ(edit.hover(1), Acad::eOk);
    EXPECT_EQ(edit.toolTip(), u"Изменить положение конечной точки дуги");
    EXPECT_EQ(edit.hot(1), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(AcGePoint3d(160, 110, 0)), Acad::eOk);  // the end by (10, 10): 20 stations, 2 m
  }
  RvDbProfileEntityTangent* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(t->startStationElevation().isEqualTo(AcGePoint2d(100, 10)));  // locks do not restrain grips
  EXPECT_TRUE(t->endStationElevation().isEqualTo(AcGePoint2d(320, 22)));
  // A finished edit must leave no grip record behind on the segment.
  EXPECT_EQ(t->gripRecordCount(), 0);
  t->close();
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    EXPECT_EQ(edit.hot(1), AcDbGripOperations::eOk);
    // The drag comes before the typed value because it brings up the dimensions that the value is
    // typed into.
    ASSERT_EQ(edit.drag(AcGePoint3d(170, 105, 0)), Acad::eOk);
    ASSERT_FALSE(edit.dimensions().isEmpty());
    ASSERT_EQ(edit.typeValue(50.0), Acad::eOk);
  }
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  // The typed 50 is taken as a length in station and elevation units, the same measure
  // lengthFull() returns, and not as drawing units.
  EXPECT_NEAR(t->lengthFull(), 50.0, 1e-6);
  EXPECT_EQ(t->gripRecordCount(), 0);
  t->close();
}

}  // namespace

namespace {

// The copies, pieces and models made here are never added to the drawing, so the test deletes each
// of them itself.
TEST_F(SegmentPictureTest, TangentCopiesExplodesAndPlainModels) {
  const AcDbObjectId id = tangentId(AcGePoint2d(100, 10), AcGePoint2d(300, 20));
  RvDbProfileEntityTangent* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  // Starts as a dummy so that the null check proves the refused rotation cleared the output. A
  // caller may then rely on a null pointer after a failure.
  AcDbEntity* copy = reinterpret_cast<AcDbEntity*>(1);
  EXPECT_EQ(t->getTransformedCopy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis), copy), Acad::eNotApplicable);
  EXPECT_EQ(copy, nullptr);
  ASSERT_EQ(t->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(10, 5, 0)), copy), Acad::eOk);
  auto* moved = RvDbProfileEntityTangent::cast(copy);
  ASSERT_NE(moved, nullptr);
  // The same conversion as for a move: (10, 5) in the drawing adds 20 stations and 1 metre. The
  // segment itself is open for reading and does not change.
  EXPECT_TRUE(moved->startStationElevation().isEqualTo(AcGePoint2d(120, 11)));
  delete copy;
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(t->explode(pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 4);  // the line and the three strokes of the arrow
  for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  AcArray<void*> plan;
  ASSERT_TRUE(t->model2d(plan));
  ASSERT_EQ(plan.length(), 1);
  auto* polyline = static_cast<AcDbPolyline*>(plan[0]);
  EXPECT_EQ(polyline->numVerts(), 2u);
  AcGePoint2d first;
  polyline->getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint2d(50, 50));
  delete polyline;
  AcArray<void*> space;
  ASSERT_TRUE(t->model3d(space));
  ASSERT_EQ(space.length(), 1);
  delete static_cast<AcDbEntity*>(space[0]);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(t->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(52, 51, 0), AcGePoint3d(52, 51, 0),
                              AcGeMatrix3d::kIdentity, snaps, geomIds),
            Acad::eOk);
  // Other snap points may be returned as well, so the loop asks just whether the start (50, 50),
  // close to the pick at (52, 51), is among them.
  bool hasStart = false;
  for (const AcGePoint3d& p : snaps) hasStart = hasStart || p.isEqualTo(AcGePoint3d(50, 50, 0));
  EXPECT_TRUE(hasStart);
  t->close();
  // A segment without an owner view has no scales to turn stations into drawing points, so the
  // model and the start point both report failure.
  RvDbProfileEntityTangent loose(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  AcArray<void*> none;
  EXPECT_FALSE(loose.model2d(none));
  AcGePoint3d start;
  EXPECT_NE(loose.getStartPoint(start), Acad::eOk);
}

}  // namespace

namespace {

TEST_F(SegmentPictureTest, ListingWithAnAlignmentPrintsItsStations) {
  const AcDbObjectId alignmentId = addAlignment(1000.0, {AcGePoint2d(0, 0), AcGePoint2d(500, 0)});
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  // The view has to know the alignment before the listing is made, because the segment reaches it
  // through its view.
  view->setAlignmentId(alignmentId);
  view->close();
  const AcDbObjectId id = tangentId(AcGePoint2d(1100, 10), AcGePoint2d(1250, 12));
  RvDbProfileEntityTangent* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
  RvDbAlignment* axis = t->alignment();
  ASSERT_NE(axis, nullptr);
  // The expected station text comes from the same formatting function, so the test checks that the
  // listing uses the alignment and does not repeat the format itself.
  const CString start = rvdbStationToString(1100, axis, true, nullptr);
  axis->close();
  std::ostringstream out;
  acutSetPrintStream(&out);
  t->list();
  acutSetPrintStream(nullptr);
  t->close();
  CString expected;
  expected.Format(u"Начальная точка:\t\t %s,", start.GetString());
  // The expected line is also sent through acutPrintf, so it gets the same conversion from UTF-16
  // to bytes as the listing and the two strings can be compared.
  std::ostringstream wanted;
  acutSetPrintStream(&wanted);
  acutPrintf(u"%s", expected.GetString());
  acutSetPrintStream(nullptr);
  EXPECT_NE(out.str().find(wanted.str()), std::string::npos) << out.str();
}

}  // namespace

namespace {

TEST_F(SegmentPictureTest, DrawingPointsGoThroughTheOwnerView) {
  auto* curve = new RvDbProfileEntityCurveCircular(AcGePoint2d(500, 0), 20.0, kDrawPi * 0.75, kDrawPi * 0.25, 1);
  const AcDbObjectId id = addSegment(curve);
  RvDbProfileEntityCurveCircular* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForWrite), Acad::eOk);
  AcGePoint3d start;
  AcGePoint3d end;
  AcGePoint3d center;
  ASSERT_EQ(c->getAcadPoints(start, end, center), Acad::eOk);
  EXPECT_TRUE(center.isEqualTo(AcGePoint3d(250, 0, 0)));
  // All three points move by the same (10, 5), which keeps the radius and the angles. The centre
  // goes from (500, 0) to (520, 1) and the direction must stay clockwise.
  ASSERT_EQ(c->setAcadPoints(start + AcGeVector3d(10, 5, 0), end + AcGeVector3d(10, 5, 0), AcGePoint3d(260, 5, 0)),
            Acad::eOk);
  EXPECT_TRUE(c->centerStationElevation().isEqualTo(AcGePoint2d(520, 1)));
  EXPECT_TRUE(c->isClockWise());
  c->close();
  RvDbProfileEntityCurveCircular loose(AcGePoint2d(0, 0), 1.0, 0.0, kDrawPi, 0);
  EXPECT_NE(loose.getAcadPoints(start, end, center), Acad::eOk);
  RvDbProfileEntityTangent looseTangent(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  EXPECT_NE(looseTangent.setAcadPoints(start, end), Acad::eOk);
  // The refused setter must leave the old geometry in place, not a half-converted one.
  EXPECT_TRUE(looseTangent.endStationElevation().isEqualTo(AcGePoint2d(1, 1)));
}

}  // namespace
