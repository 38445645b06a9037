/*
 * Exercises a polyline whose vertices carry their own elevation and whose segments are straight
 * or, through a bulge, circular in plan with a steady climb. Most tests start from the same
 * three-vertex shape built by makePoly and compare lengths, points and elevations with values
 * worked out by hand. Curve parameters count segments: the whole part picks the segment and the
 * fraction is the share of it covered, so 1.5 is the middle of the second. Further tests edit the
 * shape, cut it up, sample it, send it through a drawing buffer, or fill it from host polylines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbPoint.h"
#include "dbents.h"
#include "../KernelTestDrawing.h"
#include "rvobServices.h"

namespace db_3d_polyline_test {
constexpr double k3dPolylinePi = 3.14159265358979323846;

// (0,0,0) -> (10,0,3) straight, then a half circle (bulge 1) about (10,5) to (10,10,7).
RvDb3dPolyline* makePoly(bool closed) {
  // The two arguments are what approximate() and approximateArc() return, as the reload test
  // checks. The caller owns the new object until it is appended to a database.
  auto* p = new RvDb3dPolyline(1.0, 0.0);
  p->addVertexAt(0, AcGePoint3d(0, 0, 0), 0.0);
  p->addVertexAt(1, AcGePoint3d(10, 0, 3), 1.0);
  p->addVertexAt(2, AcGePoint3d(10, 10, 7), 0.0);
  p->setClosed(closed);
  return p;
}

// After this call the entity belongs to the database, so callers must not delete it or keep it in
// a smart pointer.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) { return appendToModelSpace(db, entity); }

TEST(RvDb3dPolyline, LengthAndAreaAreTheAnalyticOnes) {
  std::unique_ptr<RvDb3dPolyline> open(makePoly(false));
  // An arc that climbs evenly unrolls into a right triangle: plan length 5 * pi on one side and
  // the rise 7 - 3 = 4 on the other, so its length in space is their hypotenuse.
  const double line = std::sqrt(100.0 + 9.0), arc = std::hypot(5 * k3dPolylinePi, 4.0);
  EXPECT_NEAR(open->length(), line + arc, 1e-9);
  double end = 0, dist = 0;
  ASSERT_EQ(open->getEndParam(end), Acad::eOk);
  // Three vertices left open make two segments, so the parameter runs from 0 to 2.
  EXPECT_EQ(end, 2.0);
  ASSERT_EQ(open->getDistAtParam(end, dist), Acad::eOk);
  EXPECT_NEAR(dist, line + arc, 1e-9);

  std::unique_ptr<RvDb3dPolyline> closed(makePoly(true));
  double area = 0;
  ASSERT_EQ(closed->getArea(area), Acad::eOk);
  // Area is taken in plan, ignoring elevations: 10 * 10 / 2 for the triangle, plus pi * 25 / 2
  // because the arc swells outwards.
  EXPECT_NEAR(area, 50 + 12.5 * k3dPolylinePi, 1e-9);  // the triangle and the half disc
  // The closing segment runs from (10,10,7) back to (0,0,0), so its drop of 7 counts as well as
  // its plan length.
  EXPECT_NEAR(closed->length(), line + arc + std::sqrt(200.0 + 49.0), 1e-9);
}

// A parameter that is no number (from a point of damaged geometry) lies on no segment.
TEST(RvDb3dPolyline, AParameterThatIsNoNumberIsRefused) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  // The preset -1 shows that a refused call leaves the output argument untouched.
  double dist = -1;
  EXPECT_EQ(p->getDistAtParam(std::nan(""), dist), Acad::eInvalidInput);
  EXPECT_EQ(dist, -1);
  // This call returns the elevation itself and has no status to report, so a refusal shows up as
  // 0.
  EXPECT_EQ(p->elevationAtParam(std::nan("")), 0.0);
}

// Extended by a parameter, the first segment goes on back along its line and the last round its circle,
// the elevations going on at each segment's own grade.
TEST(RvDb3dPolyline, ExtendedByAParameterAlongItsEndSegments) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  // Parameter 1.0 lies inside the present range 0 to 2, and there is nothing to extend there.
  EXPECT_EQ(p->extend(1.0), Acad::eInvalidInput);
  // Half a segment before the start is (0,0,0) - 0.5 * (10,0,3) = (-5,0,-1.5). The first vertex
  // moves there; no vertex is inserted, so the later indices still hold.
  ASSERT_EQ(p->extend(-0.5), Acad::eOk);
  AcGePoint3d q;
  ASSERT_EQ(p->getPointAt(0, q), Acad::eOk);
  EXPECT_TRUE(q.isEqualTo(AcGePoint3d(-5, 0, -1.5))) << q.x << " " << q.y << " " << q.z;
  // Half a turn more of the half circle about (10,5): from the bottom round to its far left, (5,5).
  ASSERT_EQ(p->extend(2.5), Acad::eOk);
  ASSERT_EQ(p->getPointAt(2, q), Acad::eOk);
  EXPECT_NEAR(q.x, 5, 1e-9);
  EXPECT_NEAR(q.y, 5, 1e-9);
  // The arc climbs 4 per unit of parameter from elevation 3, and now covers 1.5 of its former
  // units: 3 + 6 = 9.
  EXPECT_NEAR(q.z, 3 + 1.5 * 4, 1e-12);
  double bulge = 0;
  ASSERT_EQ(p->getBulgeAt(1, bulge), Acad::eOk);
  // A bulge is the tangent of a quarter of the swept angle. The sweep grew from pi to 1.5 * pi, so
  // the bulge goes from 1 to about 2.414.
  EXPECT_NEAR(bulge, std::tan(1.5 * k3dPolylinePi / 4), 1e-12);
  std::unique_ptr<RvDb3dPolyline> closed(makePoly(true));
  // A closed polyline has no free end to extend.
  EXPECT_EQ(closed->extend(-0.5), Acad::eNotApplicable);
}

TEST(RvDb3dPolyline, PointsAndElevationsAlongTheSegments) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  AcGePoint3d q;
  ASSERT_EQ(p->getPointAtParam(1.5, q), Acad::eOk);  // the far side of the half circle, halfway up
  EXPECT_NEAR(q.x, 15, 1e-9);
  EXPECT_NEAR(q.y, 5, 1e-9);
  EXPECT_NEAR(q.z, 5, 1e-12);
  // A quarter of the way along a segment that rises from 0 to 3.
  EXPECT_NEAR(p->elevationAtParam(0.25), 0.75, 1e-12);
  // The point is looked up in plan: its z of 99 plays no part, and x = 5 is halfway along the
  // first segment, at elevation 1.5.
  EXPECT_NEAR(p->elevationAtPoint(AcGePoint3d(5, 0, 99)), 1.5, 1e-9);
  // Distances are measured in space, not in plan. The first segment is sqrt(109) long, so this
  // distance ends at the second vertex, elevation 3.
  EXPECT_NEAR(p->elevationAtDist(std::sqrt(109.0)), 3.0, 1e-9);
  // Type 0 is a straight segment and type 1 an arc.
  EXPECT_EQ(p->segType(0), 0);
  EXPECT_EQ(p->segType(1), 1);
  AcGeCircArc3d arc;
  ASSERT_EQ(p->getArcSegAt(1, arc), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 5, 1e-9);
  EXPECT_NEAR(arc.center().x, 10, 1e-9);
  AcGeLineSeg3d seg;
  ASSERT_EQ(p->getLineSegAt(0, seg), Acad::eOk);
  double param = 0;
  EXPECT_NE(p->getParamAtPoint(AcGePoint3d(5, 3, 0), param), Acad::eOk);  // off the polyline
  EXPECT_EQ(p->getPointAt(3, q), Acad::eInvalidIndex);
}

TEST(RvDb3dPolyline, SplitKeepsGeometryAndLength) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  AcGeDoubleArray at;
  // Parameter 1.5 cuts the half circle at its middle, so the first piece keeps the straight
  // segment and one quarter circle.
  at.append(1.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(p->getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  // The array holds untyped pointers, so the cast goes back through AcRxObject before it goes down
  // to the polyline class. The caller owns the pieces and deletes them below.
  auto* a = static_cast<RvDb3dPolyline*>(static_cast<AcRxObject*>(pieces[0]));
  auto* b = static_cast<RvDb3dPolyline*>(static_cast<AcRxObject*>(pieces[1]));
  EXPECT_NEAR(a->length() + b->length(), p->length(), 1e-9);
  double bulge = 0;
  a->getBulgeAt(1, bulge);
  EXPECT_NEAR(bulge, std::tan(k3dPolylinePi / 8), 1e-12);  // a quarter circle
  delete a;
  delete b;
}

// Exploded: the straight segment as a line in space, the half circle about (10,5) as an arc at its
// start elevation 3 from (10,0) round by (15,5) to (10,10), both with the polyline's properties.
TEST(RvDb3dPolyline, ExplodesIntoLinesAndArcs) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  p->setColorIndex(3);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(p->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  // The cast yields null for an object of another class, which is why both pointers are checked
  // before use.
  std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcRxObject*>(pieces[0])));
  std::unique_ptr<AcDbArc> arc(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])));
  ASSERT_TRUE(line && arc);
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(10, 0, 3)));
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(10, 5, 3)));
  EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
  AcGePoint3d start, end, middle;
  ASSERT_EQ(arc->getStartPoint(start), Acad::eOk);
  ASSERT_EQ(arc->getEndPoint(end), Acad::eOk);
  double from = 0, to = 0;
  arc->getStartParam(from);
  arc->getEndParam(to);
  // The middle point tells the two half circles between the same ends apart: the right one passes
  // (15,5), the wrong one (5,5).
  ASSERT_EQ(arc->getPointAtParam((from + to) / 2, middle), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(10, 0, 3)));
  // AcDbArc is planar, so the climb to 7 is lost and the end stays at elevation 3.
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(10, 10, 3)));
  EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(15, 5, 3)));
  EXPECT_EQ(line->colorIndex(), 3);
  EXPECT_EQ(arc->colorIndex(), 3);
  // One vertex makes no segment, so there is nothing to explode and the output array stays empty.
  RvDb3dPolyline single(1.0, 0.0);
  single.addVertexAt(0, AcGePoint3d(1, 1, 1));
  AcDbVoidPtrArray none;
  EXPECT_EQ(single.explode(none), Acad::eNotApplicable);
  EXPECT_EQ(none.length(), 0);
}

TEST(RvDb3dPolyline, PointAndPolylineSurviveSaveAndReload) {
  rvobInitKernelClasses();
  AcDbDatabase db;
  const AcDbObjectId polyId = append(db, makePoly(true));
  // These coordinates, like the 99.5 below, are exact in binary, so the reloaded values can be
  // compared for equality.
  auto* point = new RvDbPoint(AcGePoint3d(1.5, -2.25, 100.125));
  point->SetName(CString(u"Т12"));
  point->SetDescText(CString(u"угол здания"));
  point->SetCodes(CString(u"A"), CString(u"Б"), CString(u"C3"));
  point->SetDescNumber(77);
  point->SetDescElevation(99.5);
  const AcDbObjectId pointId = append(db, point);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);

  // The database that receives a drawing is created without the default contents, since the read
  // supplies them.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
  // Object ids hold within one database. The handle is what is stored with the object, so it is
  // used to find the counterpart in the second database.
  ASSERT_EQ(back.getAcDbObjectId(id, false, polyId.handle()), Acad::eOk);
  RvDb3dPolyline* p = nullptr;
  ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
  std::unique_ptr<RvDb3dPolyline> expected(makePoly(true));
  ASSERT_EQ(p->numVerts(), 3);
  EXPECT_TRUE(p->isClosed());
  EXPECT_EQ(p->approximate(), 1.0);
  EXPECT_EQ(p->approximateArc(), 0.0);
  for (int i = 0; i < 3; ++i) {
    AcGePoint3d a, b;
    double ba = 0, bb = 0;
    p->getPointAt(i, a);
    expected->getPointAt(i, b);
    p->getBulgeAt(i, ba);
    expected->getBulgeAt(i, bb);
    // Equality without tolerance: saving and loading must not round a coordinate or a bulge.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(ba, bb);
  }
  p->close();
  ASSERT_EQ(back.getAcDbObjectId(id, false, pointId.handle()), Acad::eOk);
  RvDbPoint* q = nullptr;
  ASSERT_EQ(acdbOpenObject(q, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(q->GetMarkerPosition().z, 100.125);
  EXPECT_EQ(q->GetMarkerPosition().x, 1.5);
  EXPECT_EQ(q->GetName(), CString(u"Т12"));
  EXPECT_EQ(q->GetDescText(), CString(u"угол здания"));
  EXPECT_EQ(q->GetCode1(), CString(u"A"));
  EXPECT_EQ(q->GetCode2(), CString(u"Б"));
  EXPECT_EQ(q->GetCode3(), CString(u"C3"));
  EXPECT_EQ(q->GetDescNumber(), 77);
  EXPECT_EQ(q->GetDescElevation(), 99.5);
  EXPECT_EQ(q->entityType(), static_cast<RvSt::EntityType>(400));
  q->close();
}

TEST(RvDb3dPolyline, TakesTheVerticesOfAHostPolyline) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 1));
  points.append(AcGePoint3d(3, 4, 2));
  points.append(AcGePoint3d(3, 8, 2));
  AcDb3dPolyline host(AcDb::k3dSimplePoly, points, false);
  RvDb3dPolyline p;
  ASSERT_EQ(p.setPolyline(&host), Acad::eOk);
  ASSERT_EQ(p.numVerts(), 3);
  EXPECT_EQ(p.elevationAt(1), 2);
  EXPECT_NEAR(p.length(), std::sqrt(26.0) + 4.0, 1e-12);  // hypot(5, 1) + 4

  // This source has a single elevation for the whole entity, so each vertex taken from it gets 7.
  // Loading it also replaces the three vertices already in p.
  AcDbPolyline plan;
  plan.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  plan.addVertexAt(1, AcGePoint2d(2, 0));
  plan.setElevation(7);
  ASSERT_EQ(p.setPolyline(&plan), Acad::eOk);
  ASSERT_EQ(p.numVerts(), 2);
  EXPECT_EQ(p.elevationAt(0), 7);
  // Bulge 1 over a chord of 2 is a half circle of radius 1, and with no climb its length is pi.
  EXPECT_NEAR(p.length(), k3dPolylinePi, 1e-12);  // a half circle of radius 1
}

TEST(RvDb3dPolyline, SamplePointsOfOneSegmentRunFromVertexToVertex) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  // A quarter-turn angle step (a hair larger, so the half circle is cut into exactly four parts).
  p->setApproximateArc(k3dPolylinePi / 4 * (1 + 1e-9));
  AcGePoint3dArray line;
  ASSERT_EQ(p->getSamplePointsAt(0, line), Acad::eOk);
  ASSERT_EQ(line.length(), 2);
  EXPECT_TRUE(line[0].isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(line[1].isEqualTo(AcGePoint3d(10, 0, 3)));

  // The half circle about (10,5), radius 5, counter-clockwise from -90 to +90 degrees; the elevation
  // rises linearly with the angle from 3 to 7.
  AcGePoint3dArray arc;
  ASSERT_EQ(p->getSamplePointsAt(1, arc), Acad::eOk);
  ASSERT_EQ(arc.length(), 5);
  for (int k = 0; k <= 4; ++k) {
    const double a = -k3dPolylinePi / 2 + k * k3dPolylinePi / 4;
    EXPECT_NEAR(arc[k].x, 10 + 5 * std::cos(a), 1e-9) << k;
    EXPECT_NEAR(arc[k].y, 5 + 5 * std::sin(a), 1e-9) << k;
    EXPECT_NEAR(arc[k].z, 3 + k, 1e-9) << k;
  }
  // The whole list is the segments' lists joined at their shared vertices.
  AcGePoint3dArray all;
  ASSERT_EQ(p->getSamplePoints(all), Acad::eOk);
  // Two points plus five, less the shared vertex (10,0,3), which appears once.
  ASSERT_EQ(all.length(), 6);
  EXPECT_TRUE(all[0].isEqualTo(line[0]));
  for (int k = 0; k <= 4; ++k) EXPECT_TRUE(all[1 + k].isEqualTo(arc[k]));

  AcGePoint3dArray none;
  // With the polyline open, index 2 names the last vertex but no segment starts there.
  for (int bad : {-1, 2, 7}) EXPECT_EQ(p->getSamplePointsAt(bad, none), Acad::eInvalidIndex) << bad;
  EXPECT_EQ(none.length(), 0);
}

TEST(RvDb3dPolyline, SamplePointsOfTheClosingSegmentAndOfAOneArcPolyline) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(true));
  AcGePoint3dArray closing;
  // Closing adds a segment with the index of the last vertex, so 2 is valid here and 3 is the
  // first bad index.
  ASSERT_EQ(p->getSamplePointsAt(2, closing), Acad::eOk);
  ASSERT_EQ(closing.length(), 2);
  EXPECT_TRUE(closing[0].isEqualTo(AcGePoint3d(10, 10, 7)));
  EXPECT_TRUE(closing[1].isEqualTo(AcGePoint3d(0, 0, 0)));
  AcGePoint3dArray none;
  EXPECT_EQ(p->getSamplePointsAt(3, none), Acad::eInvalidIndex);

  // Two vertices and a bulge: the summed chords approach the arc's 3D length from below.
  RvDb3dPolyline two(1.0, 0.0);
  two.addVertexAt(0, AcGePoint3d(0, 0, 10), 1.0);  // half circle of radius 2 to (4,0)
  two.addVertexAt(1, AcGePoint3d(4, 0, 12), 0.0);
  AcGePoint3dArray pts;
  ASSERT_EQ(two.getSamplePointsAt(0, pts), Acad::eOk);
  ASSERT_GE(pts.length(), 3);
  EXPECT_TRUE(pts[0].isEqualTo(AcGePoint3d(0, 0, 10)));
  EXPECT_TRUE(pts.last().isEqualTo(AcGePoint3d(4, 0, 12)));
  const int n = pts.length() - 1;
  double chords = 0;
  for (int i = 0; i < n; ++i) chords += pts[i].distanceTo(pts[i + 1]);
  // Each of the n equal parts: plan chord 2 * 2 sin(pi / 2n), rise 2 / n.
  EXPECT_NEAR(chords, n * std::hypot(4 * std::sin(k3dPolylinePi / (2 * n)), 2.0 / n), 1e-9);
  EXPECT_LT(chords, two.length());
  // The bound also demands a fine enough division: six parts would sum to about 6.526, just under
  // 0.99 * 6.594 = 6.528, so at least seven are needed.
  EXPECT_GT(chords, 0.99 * two.length());
}

TEST(RvDb3dPolyline, TakesTheVerticesOfA2dPolyline) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(10, 0, 0));
  pts.append(AcGePoint3d(10, 10, 0));
  AcGeDoubleArray bulges;
  bulges.append(0.0);
  bulges.append(1.0);
  // The last bulge belongs to the closing segment, from the third vertex back to the first.
  bulges.append(-0.5);
  auto* plan = new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 4.0, Adesk::kTrue, 0, 0, &bulges);

  auto check = [&](const AcDb2dPolyline* source) {
    RvDb3dPolyline p(1.0, 0.0);
    // A vertex present beforehand shows that the source's vertices replace the old ones instead of
    // being added to them.
    p.addVertexAt(0, AcGePoint3d(99, 99, 99), 0.3);  // replaced
    ASSERT_EQ(p.setPolyline(source), Acad::eOk);
    ASSERT_EQ(p.numVerts(), 3);
    EXPECT_TRUE(p.isClosed());
    for (int i = 0; i < 3; ++i) {
      AcGePoint3d q;
      double b = 0;
      ASSERT_EQ(p.getPointAt(i, q), Acad::eOk);
      ASSERT_EQ(p.getBulgeAt(i, b), Acad::eOk);
      EXPECT_TRUE(q.isEqualTo(AcGePoint3d(pts[i].x, pts[i].y, 4.0))) << i;
      EXPECT_EQ(b, bulges[i]) << i;
      EXPECT_EQ(p.elevationAt(i), 4.0);
    }
    // The half circle about (10,5) passes (15,5).
    AcGePoint3d mid;
    ASSERT_EQ(p.getPointAtParam(1.5, mid), Acad::eOk);
    EXPECT_TRUE(mid.isEqualTo(AcGePoint3d(15, 5, 4)));
  };
  check(plan);  // not in a drawing: its own vertices

  AcDbDatabase db;
  const AcDbObjectId id = append(db, plan);  // in a drawing: the vertices are opened
  AcDb2dPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  check(open);
  open->close();
}

TEST(RvDb3dPolyline, A2dPolylineSeenFromBelowAndATiltedOneIsRefused) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(4, 0, 0));
  AcGeDoubleArray bulges;
  bulges.append(1.0);
  bulges.append(0.0);
  AcDb2dPolyline below(AcDb::k2dSimplePoly, pts, 2.0, Adesk::kFalse, 0, 0, &bulges);
  ASSERT_EQ(below.setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
  RvDb3dPolyline p(1.0, 0.0);
  ASSERT_EQ(p.setPolyline(&below), Acad::eOk);
  ASSERT_EQ(p.numVerts(), 2);
  // The same points in space as the 2D polyline itself, the arc's middle included.
  for (double t : {0.0, 0.5, 1.0}) {
    AcGePoint3d mine, theirs;
    ASSERT_EQ(p.getPointAtParam(t, mine), Acad::eOk);
    ASSERT_EQ(below.getPointAtParam(t, theirs), Acad::eOk);
    EXPECT_TRUE(mine.isEqualTo(theirs, AcGeTol())) << t;
  }
  double b = 0;
  p.getBulgeAt(0, b);
  // Seen from the opposite side, a counter-clockwise arc turns clockwise, so the bulge changes
  // sign.
  EXPECT_EQ(b, -1.0);

  AcDb2dPolyline tilted(AcDb::k2dSimplePoly, pts, 0.0, Adesk::kFalse, 0, 0, &bulges);
  // The plane of this polyline is not horizontal. Its arc would appear in plan as part of an
  // ellipse, which a bulge cannot describe.
  ASSERT_EQ(tilted.setNormal(AcGeVector3d(0, 1, 1)), Acad::eOk);
  // The third vertex makes the check below meaningful: the refused source has two, so a count of 3
  // shows that nothing was taken over.
  p.addVertexAt(2, AcGePoint3d(9, 9, 9));
  EXPECT_EQ(p.setPolyline(&tilted), Acad::eInvalidInput);
  EXPECT_EQ(p.numVerts(), 3);  // unchanged
  // The cast gives the null pointer a type, as setPolyline is called with pointers to several
  // polyline classes.
  EXPECT_EQ(p.setPolyline(static_cast<const AcDb2dPolyline*>(nullptr)), Acad::eNullObjectPointer);
}

TEST(RvDb3dPolyline, APlainPolylineHasNoUpperElevation) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  // At the start, inside a segment and at the end, -1e20 marks the absence of an upper elevation.
  for (double t : {0.0, 0.5, 2.0}) EXPECT_EQ(p->elevationUpAtParam(t), -1e20);
}

}  // namespace db_3d_polyline_test
