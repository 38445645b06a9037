/*
 * Pins the geometry that lines, arcs, circles and polylines report, and the fields they keep
 * through a save and reload. The parameter differs by type: distance along a line, angle in
 * radians on an arc or circle, vertex index plus a fraction on a polyline. Several polyline tests
 * share one shape, a square with a half circle on top, so the same hand-worked lengths and points
 * serve them. Calls that produce new curves return them as untyped pointers that belong to the
 * test, which frees them with deleteAll.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace curve_entity_test {
constexpr double kCurveEntityPi = 3.14159265358979323846;
constexpr double kCurveEntityTol = 1e-9;

// With z left out, the point is also checked to lie in the plane z = 0.
void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0) {
  EXPECT_NEAR(p.x, x, kCurveEntityTol);
  EXPECT_NEAR(p.y, y, kCurveEntityTol);
  EXPECT_NEAR(p.z, z, kCurveEntityTol);
}

// Deleting through a void pointer is undefined, so each element is cast back to AcDbEntity first.
// Setting the length to 0 leaves no dangling pointers in the array, and a second call does
// nothing.
void deleteAll(AcDbVoidPtrArray& a) {
  for (int i = 0; i < a.length(); ++i) delete static_cast<AcDbEntity*>(a[i]);
  a.setLogicalLength(0);
}

// A square of side 10 with a half circle bulging out of its top side (counter-clockwise):
// (0,0) (10,0) (10,10) -bulge 1-> (0,10).
AcDbPolyline* squareWithHalfCircle(bool closed) {
  // The polyline starts out in no database: the caller either deletes it or appends it to a block,
  // which then owns it.
  auto* pl = new AcDbPolyline;
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  // The bulge belongs to the segment that starts at its vertex. A value of 1 is tan(pi/4), a half
  // circle, and positive means counter-clockwise; the chord of 10 gives radius 5 about (5,10).
  pl->addVertexAt(2, AcGePoint2d(10, 10), 1.0);
  pl->addVertexAt(3, AcGePoint2d(0, 10));
  // Closing adds a fourth segment, from (0,10) back to (0,0).
  pl->setClosed(closed);
  return pl;
}

TEST(AcDbLine, ParameterIsDistance) {
  // The line spans 3 by 4, so its length is 5 and its direction (0.6, 0.8).
  AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0));
  double t0, t1;
  ASSERT_EQ(line.getStartParam(t0), Acad::eOk);
  ASSERT_EQ(line.getEndParam(t1), Acad::eOk);
  EXPECT_EQ(t0, 0);
  EXPECT_NEAR(t1, 5, kCurveEntityTol);
  AcGePoint3d p;
  // Half of the length 5 lands on the midpoint, (1 + 1.5, 1 + 2).
  ASSERT_EQ(line.getPointAtParam(2.5, p), Acad::eOk);
  expectPoint(p, 2.5, 3);
  double t;
  ASSERT_EQ(line.getParamAtPoint(AcGePoint3d(4, 5, 0), t), Acad::eOk);
  EXPECT_NEAR(t, 5, kCurveEntityTol);
  // A point off the line has no parameter and is refused, not snapped to the nearest point. A
  // parameter past the end is refused too, not extrapolated.
  EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(4, 6, 0), t), Acad::eInvalidInput);
  EXPECT_EQ(line.getPointAtParam(5.5, p), Acad::eInvalidInput);
  AcGeVector3d d;
  // As the parameter is distance, the derivative is the unit direction.
  ASSERT_EQ(line.getFirstDeriv(1.0, d), Acad::eOk);
  EXPECT_NEAR(d.x, 0.6, kCurveEntityTol);
  EXPECT_NEAR(d.y, 0.8, kCurveEntityTol);
  // (10,10) projects 12.6 along the line from (1,1): past its end, which is the nearest point
  // unless the line is extended.
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(10, 10, 0), p), Acad::eOk);
  expectPoint(p, 4, 5);
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(10, 10, 0), p, true), Acad::eOk);
  expectPoint(p, 1 + 0.6 * 12.6, 1 + 0.8 * 12.6);
  // The offset from the start, (9,-1), projects to 9 * 0.6 - 0.8 = 4.6, which is within the length
  // 5, so the foot of the perpendicular is the answer without extending.
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(10, 0, 0), p), Acad::eOk);
  expectPoint(p, 1 + 0.6 * 4.6, 1 + 0.8 * 4.6);

  AcDbVoidPtrArray offs;
  ASSERT_EQ(line.getOffsetCurves(1.0, offs), Acad::eOk);
  ASSERT_EQ(offs.length(), 1);
  auto* off = static_cast<AcDbLine*>(offs[0]);
  // Right of the direction (0.6, 0.8) is (0.8, -0.6).
  expectPoint(off->startPoint(), 1.8, 0.4);
  deleteAll(offs);
}

// Seen along a direction, the nearest point is exact, not the nearest of a few samples.
TEST(AcDbCurve, ClosestPointSeenAlongADirection) {
  // A rising line seen from above: (4,3) is nearest to the line's point over x = 4.
  AcDbLine rising(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 10));
  AcGePoint3d p;
  // The distance is measured in the view plane, but the point returned keeps the line's own
  // height. Measured in space, the nearest point to (4,3,0) would be (2,0,2) instead.
  ASSERT_EQ(rising.getClosestPointTo(AcGePoint3d(4, 3, 0), AcGeVector3d::kZAxis, p), Acad::eOk);
  expectPoint(p, 4, 0, 4);
  // The direction is neither of unit length nor upward, and the given point is at height 50; none
  // of this may affect the result.
  ASSERT_EQ(rising.getClosestPointTo(AcGePoint3d(7.123456789, -2, 50), AcGeVector3d(0, 0, -3), p), Acad::eOk);
  expectPoint(p, 7.123456789, 0, 7.123456789);
  // A circle of radius 10 at height 5 seen from above: the nearest point lies on the ray to (3,4).
  AcDbCircle circle(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis, 10);
  // (3,4) is 5 from the axis, so scaling it to radius 10 gives (6,8), at the circle's height 5.
  ASSERT_EQ(circle.getClosestPointTo(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, p), Acad::eOk);
  expectPoint(p, 6, 8, 5);
  ASSERT_EQ(circle.getClosestPointTo(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, p), Acad::eOk);
  expectPoint(p, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 5);
  // A zero vector defines no view plane, so it is refused.
  EXPECT_EQ(circle.getClosestPointTo(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 0), p), Acad::eInvalidInput);
}

TEST(AcDbArc, ParameterIsAngle) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kCurveEntityPi / 2);
  double t0, t1, dist;
  arc.getStartParam(t0);
  arc.getEndParam(t1);
  EXPECT_NEAR(t0, 0, kCurveEntityTol);
  EXPECT_NEAR(t1, kCurveEntityPi / 2, kCurveEntityTol);
  AcGePoint3d p;
  ASSERT_EQ(arc.getPointAtParam(kCurveEntityPi / 4, p), Acad::eOk);
  expectPoint(p, std::sqrt(2.0), std::sqrt(2.0));
  // Distance is radius times the angle from the start: 2 * pi/4 = pi/2.
  ASSERT_EQ(arc.getDistAtParam(kCurveEntityPi / 4, dist), Acad::eOk);
  EXPECT_NEAR(dist, kCurveEntityPi / 2, kCurveEntityTol);
  AcGeVector3d d;
  // The derivative is taken per radian, so its length is the radius, 2, not 1.
  ASSERT_EQ(arc.getFirstDeriv(0.0, d), Acad::eOk);
  EXPECT_NEAR(d.x, 0, kCurveEntityTol);
  EXPECT_NEAR(d.y, 2, kCurveEntityTol);
  double area;
  // For an open arc the area is the region between the arc and its chord, r * r / 2 * (angle -
  // sin(angle)), where the sine of pi/2 is 1.
  ASSERT_EQ(arc.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 0.5 * 4 * (kCurveEntityPi / 2 - 1), kCurveEntityTol);
  // An arc across angle zero: from 270 to 90 degrees.
  AcDbArc across(AcGePoint3d(0, 0, 0), 1.0, 3 * kCurveEntityPi / 2, kCurveEntityPi / 2);
  // The end angle is smaller than the start, so the arc runs through zero. Its parameters go on
  // rising past 2 pi, from 3 pi/2 to 5 pi/2.
  EXPECT_NEAR(across.totalAngle(), kCurveEntityPi, kCurveEntityTol);
  ASSERT_EQ(across.getPointAtParam(2 * kCurveEntityPi, p), Acad::eOk);
  expectPoint(p, 1, 0);
  double t;
  ASSERT_EQ(across.getParamAtPoint(AcGePoint3d(1, 0, 0), t), Acad::eOk);
  // The point at angle zero must be reported as 2 pi, because 0 lies outside the arc's parameter
  // range.
  EXPECT_NEAR(t, 2 * kCurveEntityPi, kCurveEntityTol);
  AcDbExtents ext;
  // Both end points have x = 0; the maximum x of 1 comes from the point at angle zero inside the
  // arc. Extents taken from the ends alone would miss it.
  ASSERT_EQ(across.getGeomExtents(ext), Acad::eOk);
  expectPoint(ext.minPoint(), 0, -1);
  expectPoint(ext.maxPoint(), 1, 1);
}

TEST(AcDbArc, MirrorKeepsThePointsOnTheArc) {
  AcDbArc arc(AcGePoint3d(1, 0, 0), 1.0, 0.0, kCurveEntityPi / 2);
  AcGeMatrix3d mirror;
  // Scaling by 1 gives the identity matrix, and negating one diagonal term makes it a mirror.
  mirror.setToScaling(1.0);
  mirror(0, 0) = -1;  // x -> -x
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  AcGePoint3d s, e;
  // A mirror reverses the turning sense, while an arc runs counter-clockwise, so the ends trade
  // places. The old end (1,1) becomes the start (-1,1), and the old start (2,0) becomes the end
  // (-2,0).
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  expectPoint(s, -1, 1);
  expectPoint(e, -2, 0);
  EXPECT_NEAR(arc.radius(), 1, kCurveEntityTol);
}

TEST(AcDbCircle, Protocol) {
  AcDbCircle c(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 0, 1), 3.0);
  EXPECT_TRUE(c.isClosed());
  double area, dist;
  c.getArea(area);
  EXPECT_NEAR(area, kCurveEntityPi * 9, kCurveEntityTol);
  double t1;
  c.getEndParam(t1);
  EXPECT_NEAR(t1, 2 * kCurveEntityPi, kCurveEntityTol);
  // Half of the way round, at parameter pi, is half of the circumference 6 pi.
  c.getDistAtParam(kCurveEntityPi, dist);
  EXPECT_NEAR(dist, 3 * kCurveEntityPi, kCurveEntityTol);
  AcGePoint3d p;
  // The point lies straight to the right of the centre (1,2), so the nearest one is the centre
  // plus the radius 3.
  c.getClosestPointTo(AcGePoint3d(10, 2, 0), p);
  expectPoint(p, 4, 2);
}

TEST(AcDbPolyline, VerticesAndSegments) {
  AcDbPolyline* pl = squareWithHalfCircle(false);
  EXPECT_EQ(pl->numVerts(), 4u);
  EXPECT_EQ(pl->segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pl->segType(2), AcDbPolyline::kArc);
  // The polyline is open, so no segment starts at its last vertex. Four vertices make three
  // segments, which is why the end parameter is 3.
  EXPECT_EQ(pl->segType(3), AcDbPolyline::kEmpty);
  // The index may be at most the present vertex count, which appends; 9 would leave a gap.
  EXPECT_EQ(pl->addVertexAt(9, AcGePoint2d(0, 0)), Acad::eInvalidIndex);
  double t1;
  pl->getEndParam(t1);
  EXPECT_EQ(t1, 3.0);
  AcGePoint3d p;
  // Middle of the half circle of centre (5,10), radius 5, from (10,10) to (0,10) counter-clockwise.
  ASSERT_EQ(pl->getPointAtParam(2.5, p), Acad::eOk);
  expectPoint(p, 5, 15);
  double len = pl->length();
  EXPECT_NEAR(len, 20 + 5 * kCurveEntityPi, 1e-9);
  double dist;
  pl->getDistAtParam(2.5, dist);
  EXPECT_NEAR(dist, 20 + 2.5 * kCurveEntityPi, 1e-9);
  double t;
  // The first side uses up 10 and the remaining 5 is half of the second side, hence 1 + 0.5.
  ASSERT_EQ(pl->getParamAtDist(15, t), Acad::eOk);
  EXPECT_NEAR(t, 1.5, kCurveEntityTol);
  ASSERT_EQ(pl->getParamAtPoint(AcGePoint3d(5, 15, 0), t), Acad::eOk);
  EXPECT_NEAR(t, 2.5, kCurveEntityTol);
  AcGeVector3d d;
  // On the arc the derivative per parameter is radius * angle (5 * pi), pointing left at its top.
  ASSERT_EQ(pl->getFirstDeriv(2.5, d), Acad::eOk);
  EXPECT_NEAR(d.x, -5 * kCurveEntityPi, 1e-9);
  EXPECT_NEAR(d.y, 0, 1e-9);
  AcGeCircArc2d arc;
  ASSERT_EQ(pl->getArcSegAt(2, arc), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 5, kCurveEntityTol);
  AcGeLineSeg2d seg;
  // Segment 2 exists but is an arc, so asking for it as a line is refused.
  EXPECT_EQ(pl->getLineSegAt(2, seg), Acad::eInvalidIndex);
  ASSERT_EQ(pl->getLineSegAt(1, seg), Acad::eOk);
  double u;
  // The value returned is a parameter of the whole polyline, not of the segment: segment 1 plus 4
  // tenths.
  EXPECT_TRUE(pl->onSegAt(1, AcGePoint2d(10, 4), u));
  EXPECT_NEAR(u, 1.4, kCurveEntityTol);
  delete pl;
}

TEST(AcDbPolyline, AreaWithBulges) {
  AcDbPolyline* pl = squareWithHalfCircle(true);
  double area;
  ASSERT_EQ(pl->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100 + kCurveEntityPi * 25 / 2, 1e-9);
  // Reversed, the same area; the arc now turns clockwise.
  ASSERT_EQ(pl->reverseCurve(), Acad::eOk);
  pl->getArea(area);
  EXPECT_NEAR(area, 100 + kCurveEntityPi * 25 / 2, 1e-9);
  // Reversing keeps the start vertex (0,0) in place. The order becomes (0,0), (0,10), (10,10),
  // (10,0), so the arc is now segment 1 and its middle is at 1.5.
  AcGePoint3d p;
  pl->getPointAtParam(1.5, p);
  expectPoint(p, 5, 15);
  delete pl;
}

TEST(AcDbPolyline, SplitAndExplode) {
  AcDbPolyline* pl = squareWithHalfCircle(false);
  AcGeDoubleArray params;
  // The cut falls in the middle of the arc segment, which starts at parameter 2, so each part ends
  // up with a quarter circle.
  params.append(2.5);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(pl->getSplitCurves(params, parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  auto* a = static_cast<AcDbPolyline*>(parts[0]);
  auto* b = static_cast<AcDbPolyline*>(parts[1]);
  EXPECT_NEAR(a->length() + b->length(), pl->length(), 1e-9);
  double bulge;
  // Halving an arc does not halve its bulge: for a quarter circle it is tan(pi/8), about 0.414,
  // and not 0.5.
  a->getBulgeAt(2, bulge);
  EXPECT_NEAR(bulge, std::tan(kCurveEntityPi / 8), kCurveEntityTol);  // a quarter circle
  AcGePoint3d e;
  a->getEndPoint(e);
  expectPoint(e, 5, 15);
  deleteAll(parts);

  AcDbVoidPtrArray pieces;
  ASSERT_EQ(pl->explode(pieces), Acad::eOk);
  // The open shape gives two lines and then the arc, one entity for each segment; the source
  // polyline is left alone and deleted separately.
  ASSERT_EQ(pieces.length(), 3);
  auto* arc = AcDbArc::cast(static_cast<AcDbEntity*>(pieces[2]));
  ASSERT_NE(arc, nullptr);
  expectPoint(arc->center(), 5, 10);
  EXPECT_NEAR(arc->startAngle(), 0, kCurveEntityTol);
  EXPECT_NEAR(arc->endAngle(), kCurveEntityPi, kCurveEntityTol);
  deleteAll(pieces);
  delete pl;
}

TEST(AcDbPolyline, OffsetOfAClosedCounterClockwiseSquareGrows) {
  AcDbPolyline pl;
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned i = 0; i < 4; ++i) pl.addVertexAt(i, AcGePoint2d(xy[i][0], xy[i][1]));
  pl.setClosed(true);
  AcDbVoidPtrArray out;
  // A positive distance offsets to the right of travel, which is outside for a counter-clockwise
  // shape. Each side moves out by 1, making a 12 by 12 square of area 144.
  ASSERT_EQ(pl.getOffsetCurves(1.0, out), Acad::eOk);
  ASSERT_EQ(out.length(), 1);
  auto* off = static_cast<AcDbPolyline*>(out[0]);
  double area;
  off->getArea(area);
  EXPECT_NEAR(area, 144, 1e-9);
  AcGePoint2d p;
  // The offset sides are extended until they meet, so the corner stays sharp at (-1,-1).
  off->getPointAt(0, p);
  EXPECT_NEAR(p.x, -1, kCurveEntityTol);
  EXPECT_NEAR(p.y, -1, kCurveEntityTol);
  deleteAll(out);
}

TEST(AcDbEntities, SaveAndReloadEveryField) {
  AcDbDatabase db;
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  // These differ from the defaults, so a field that was not filed cannot pass by coming back as
  // its default.
  line->setColorIndex(3);
  line->setLineWeight(AcDb::kLnWt050);
  line->setLinetypeScale(2.5);
  line->setVisibility(AcDb::kInvisible);
  AcDbObjectId lineId, arcId, plId;
  ASSERT_EQ(ms->appendAcDbEntity(lineId, line), Acad::eOk);
  line->close();
  auto* arc = new AcDbArc(AcGePoint3d(7, 8, 0), AcGeVector3d(0, 0, 1), 2.5, 0.5, 2.0);
  ASSERT_EQ(ms->appendAcDbEntity(arcId, arc), Acad::eOk);
  arc->close();
  AcDbPolyline* pl = squareWithHalfCircle(true);
  pl->setWidthsAt(1, 0.5, 0.75);
  pl->setElevation(12.5);
  pl->setVertexIdentifierAt(3, 42);
  ASSERT_EQ(ms->appendAcDbEntity(plId, pl), Acad::eOk);
  pl->close();
  ms->close();

  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  // Ids from the first database mean nothing in the reloaded one, so each is translated through
  // its handle, which is kept in the file.
  auto idIn = [&](AcDbObjectId id) {
    AcDbObjectId out;
    back.getAcDbObjectId(out, false, id.handle());
    return out;
  };
  AcDbLine* l2 = nullptr;
  ASSERT_EQ(acdbOpenObject(l2, idIn(lineId), AcDb::kForRead), Acad::eOk);
  expectPoint(l2->startPoint(), 1, 2, 3);
  expectPoint(l2->endPoint(), 4, 5, 6);
  EXPECT_EQ(l2->colorIndex(), 3);
  EXPECT_EQ(l2->lineWeight(), AcDb::kLnWt050);
  EXPECT_EQ(l2->linetypeScale(), 2.5);
  EXPECT_EQ(l2->visibility(), AcDb::kInvisible);
  // No layer or linetype was set on the line, so it must refer to layer "0" and the by-layer
  // linetype of the reloaded database, not of the first one.
  EXPECT_EQ(l2->layerId(), back.layerZero());
  EXPECT_EQ(l2->linetypeId(), back.byLayerLinetype());
  EXPECT_EQ(l2->ownerId(), back.modelSpaceId());
  l2->close();
  AcDbArc* a2 = nullptr;
  ASSERT_EQ(acdbOpenObject(a2, idIn(arcId), AcDb::kForRead), Acad::eOk);
  expectPoint(a2->center(), 7, 8);
  // The doubles are compared exactly, because filing must not round them.
  EXPECT_EQ(a2->radius(), 2.5);
  EXPECT_EQ(a2->startAngle(), 0.5);
  EXPECT_EQ(a2->endAngle(), 2.0);
  a2->close();
  AcDbPolyline* p2 = nullptr;
  ASSERT_EQ(acdbOpenObject(p2, idIn(plId), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(p2->numVerts(), 4u);
  EXPECT_TRUE(p2->isClosed());
  EXPECT_EQ(p2->elevation(), 12.5);
  double bulge, sw, ew;
  Adesk::Int32 vid;
  p2->getBulgeAt(2, bulge);
  // The bulge must return on vertex 2, the widths on vertex 1 and the identifier on vertex 3;
  // checking them at their own index also catches values shifted along the vertices.
  EXPECT_EQ(bulge, 1.0);
  p2->getWidthsAt(1, sw, ew);
  EXPECT_EQ(sw, 0.5);
  EXPECT_EQ(ew, 0.75);
  p2->getVertexIdentifierAt(3, vid);
  EXPECT_EQ(vid, 42);
  AcGePoint2d v;
  p2->getPointAt(2, v);
  EXPECT_EQ(v.x, 10);
  EXPECT_EQ(v.y, 10);
  p2->close();

  // The model space lists the three entities in order.
  AcDbBlockTableRecord* ms2 = nullptr;
  ASSERT_EQ(acdbOpenObject(ms2, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  ms2->newIterator(it);
  std::vector<AcDbObjectId> ids;
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    ids.push_back(id);
  }
  // newIterator allocates the iterator and the caller deletes it.
  delete it;
  ms2->close();
  EXPECT_EQ(ids, (std::vector<AcDbObjectId>{idIn(lineId), idIn(arcId), idIn(plId)}));
}

}  // namespace curve_entity_test
