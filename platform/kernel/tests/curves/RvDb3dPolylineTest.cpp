#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbPoint.h"
#include "dbents.h"
#include "../KernelTestDrawing.h"
#include "rvobServices.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// (0,0,0) -> (10,0,3) straight, then a half circle (bulge 1) about (10,5) to (10,10,7).
RvDb3dPolyline* makePoly(bool closed) {
  auto* p = new RvDb3dPolyline(1.0, 0.0);
  p->addVertexAt(0, AcGePoint3d(0, 0, 0), 0.0);
  p->addVertexAt(1, AcGePoint3d(10, 0, 3), 1.0);
  p->addVertexAt(2, AcGePoint3d(10, 10, 7), 0.0);
  p->setClosed(closed);
  return p;
}

AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) { return appendToModelSpace(db, entity); }
}  // namespace

TEST(RvDb3dPolyline, LengthAndAreaAreTheAnalyticOnes) {
  std::unique_ptr<RvDb3dPolyline> open(makePoly(false));
  const double line = std::sqrt(100.0 + 9.0), arc = std::hypot(5 * kPi, 4.0);
  EXPECT_NEAR(open->length(), line + arc, 1e-9);
  double end = 0, dist = 0;
  ASSERT_EQ(open->getEndParam(end), Acad::eOk);
  EXPECT_EQ(end, 2.0);
  ASSERT_EQ(open->getDistAtParam(end, dist), Acad::eOk);
  EXPECT_NEAR(dist, line + arc, 1e-9);

  std::unique_ptr<RvDb3dPolyline> closed(makePoly(true));
  double area = 0;
  ASSERT_EQ(closed->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 50 + 12.5 * kPi, 1e-9);  // the triangle and the half disc
  EXPECT_NEAR(closed->length(), line + arc + std::sqrt(200.0 + 49.0), 1e-9);
}

TEST(RvDb3dPolyline, PointsAndElevationsAlongTheSegments) {
  std::unique_ptr<RvDb3dPolyline> p(makePoly(false));
  AcGePoint3d q;
  ASSERT_EQ(p->getPointAtParam(1.5, q), Acad::eOk);  // the far side of the half circle, halfway up
  EXPECT_NEAR(q.x, 15, 1e-9);
  EXPECT_NEAR(q.y, 5, 1e-9);
  EXPECT_NEAR(q.z, 5, 1e-12);
  EXPECT_NEAR(p->elevationAtParam(0.25), 0.75, 1e-12);
  EXPECT_NEAR(p->elevationAtPoint(AcGePoint3d(5, 0, 99)), 1.5, 1e-9);
  EXPECT_NEAR(p->elevationAtDist(std::sqrt(109.0)), 3.0, 1e-9);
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
  at.append(1.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(p->getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  auto* a = static_cast<RvDb3dPolyline*>(static_cast<AcRxObject*>(pieces[0]));
  auto* b = static_cast<RvDb3dPolyline*>(static_cast<AcRxObject*>(pieces[1]));
  EXPECT_NEAR(a->length() + b->length(), p->length(), 1e-9);
  double bulge = 0;
  a->getBulgeAt(1, bulge);
  EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12);  // a quarter circle
  delete a;
  delete b;
}

TEST(RvDb3dPolyline, PointAndPolylineSurviveSaveAndReload) {
  rvobInitKernelClasses();
  AcDbDatabase db;
  const AcDbObjectId polyId = append(db, makePoly(true));
  auto* point = new RvDbPoint(AcGePoint3d(1.5, -2.25, 100.125));
  point->SetName(CString(u"Т12"));
  point->SetDescText(CString(u"угол здания"));
  point->SetCodes(CString(u"A"), CString(u"Б"), CString(u"C3"));
  point->SetDescNumber(77);
  point->SetDescElevation(99.5);
  const AcDbObjectId pointId = append(db, point);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id;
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

  AcDbPolyline plan;
  plan.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  plan.addVertexAt(1, AcGePoint2d(2, 0));
  plan.setElevation(7);
  ASSERT_EQ(p.setPolyline(&plan), Acad::eOk);
  ASSERT_EQ(p.numVerts(), 2);
  EXPECT_EQ(p.elevationAt(0), 7);
  EXPECT_NEAR(p.length(), kPi, 1e-12);  // a half circle of radius 1
}
