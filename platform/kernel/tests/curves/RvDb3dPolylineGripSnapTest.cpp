// The 3D polyline's grip-data grips, their moves and glyphs, and object snaps limited to the segment a
// selection marker names; the kernel's entity type codes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbBreak.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbSpiral.h"
#include "RvDbSwitch.h"
#include "dbgrip.h"
#include "girecord.h"

namespace db_3d_polyline_grip_snap_test {

const AcGeTol kGripTol(1e-9, 1e-9);

// (0,0,10) -> (10,0,11) straight, then a half circle (bulge 1) about (10,5) to (10,10,12).
std::unique_ptr<RvDb3dPolyline> threeVertices() {
  auto p = std::make_unique<RvDb3dPolyline>(1.0, 0.0);
  p->addVertexAt(0, AcGePoint3d(0, 0, 10), 0.0);
  p->addVertexAt(1, AcGePoint3d(10, 0, 11), 1.0);
  p->addVertexAt(2, AcGePoint3d(10, 10, 12), 0.0);
  return p;
}

// The grips of the polyline; the caller deletes the grip data (as the host does) and tells the polyline.
struct Grips {
  RvDb3dPolyline& polyline;
  AcDbGripDataPtrArray grips;
  explicit Grips(RvDb3dPolyline& p) : polyline(p) {
    EXPECT_EQ(polyline.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  }
  ~Grips() {
    for (AcDbGripData* g : grips) delete g;
    polyline.gripStatus(AcDb::kGripsToBeDeleted);
  }
  const RvDb3dPolyline::GripAppData& record(int i) const {
    return *static_cast<const RvDb3dPolyline::GripAppData*>(grips[i]->appData());
  }
};

TEST(RvDb3dPolylineGrips, AGripPerVertexAndPerSegmentMiddleWithItsRecord) {
  std::unique_ptr<RvDb3dPolyline> p = threeVertices();
  Grips g(*p);
  ASSERT_EQ(g.grips.length(), 5);
  const struct {
    int kind, index;
    AcGePoint3d at;
  } expected[] = {
      {RvDb3dPolyline::GripAppData::kVertex, 0, AcGePoint3d(0, 0, 10)},
      {RvDb3dPolyline::GripAppData::kVertex, 1, AcGePoint3d(10, 0, 11)},
      {RvDb3dPolyline::GripAppData::kVertex, 2, AcGePoint3d(10, 10, 12)},
      {RvDb3dPolyline::GripAppData::kLineMiddle, 0, AcGePoint3d(5, 0, 10.5)},
      {RvDb3dPolyline::GripAppData::kArcMiddle, 1, AcGePoint3d(15, 5, 11.5)},  // the half circle bulges right
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.record(i).kind, expected[i].kind) << i;
    EXPECT_EQ(g.record(i).index, expected[i].index) << i;
    EXPECT_TRUE(g.grips[i]->gripPoint().isEqualTo(expected[i].at, kGripTol)) << i;
    EXPECT_NE(g.grips[i]->worldDraw(), nullptr);
  }
  EXPECT_TRUE(g.record(3).direction.isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST(RvDb3dPolylineGrips, GlyphsAreDrawnInTheHostsGripColours) {
  std::unique_ptr<RvDb3dPolyline> p = threeVertices();
  Grips g(*p);
  const struct {
    AcDbGripOperations::DrawType type;
    Adesk::UInt16 color;
  } colours[] = {{AcDbGripOperations::kWarmGrip, 150},
                 {AcDbGripOperations::kHoverGrip, 11},
                 {AcDbGripOperations::kHotGrip, 12},
                 {AcDbGripOperations::kDragImageGrip, 12}};
  for (const auto& c : colours) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    AcGePoint3d at = g.grips[4]->gripPoint();
    ASSERT_TRUE(g.grips[4]->worldDraw()(g.grips[4], context.worldDraw(), AcDbObjectId::kNull, c.type, &at, 2.0));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolygon);
    EXPECT_EQ(list[0].traits.colorIndex, c.color);
    EXPECT_EQ(list[0].points.size(), 3u);  // the arc middle's triangle
  }
}

TEST(RvDb3dPolylineGrips, MovingGripsByTheirRecords) {
  const AcGeVector3d offset(1, 2, 3);
  {
    // A vertex and the straight middle that shares it: each vertex moves once.
    std::unique_ptr<RvDb3dPolyline> p = threeVertices();
    Grips g(*p);
    AcDbVoidPtrArray chosen;
    chosen.append(g.grips[0]->appData());
    chosen.append(g.grips[3]->appData());
    ASSERT_EQ(p->moveGripPointsAt(chosen, offset, 0), Acad::eOk);
    AcGePoint3d v0, v1, v2;
    p->getPointAt(0, v0);
    p->getPointAt(1, v1);
    p->getPointAt(2, v2);
    EXPECT_TRUE(v0.isEqualTo(AcGePoint3d(1, 2, 13)));
    EXPECT_TRUE(v1.isEqualTo(AcGePoint3d(11, 2, 14)));
    EXPECT_TRUE(v2.isEqualTo(AcGePoint3d(10, 10, 12)));
  }
  {
    // The arc middle: the arc bends through its moved middle, its ends stay.
    std::unique_ptr<RvDb3dPolyline> p = threeVertices();
    Grips g(*p);
    AcDbVoidPtrArray chosen;
    chosen.append(g.grips[4]->appData());
    ASSERT_EQ(p->moveGripPointsAt(chosen, AcGeVector3d(3, 0, 0), 0), Acad::eOk);
    AcGePoint3d middle;
    ASSERT_EQ(p->getPointAtParam(1.5, middle), Acad::eOk);
    EXPECT_NEAR(middle.x, 18, 1e-9);
    EXPECT_NEAR(middle.y, 5, 1e-9);
    AcGePoint3d v1;
    p->getPointAt(1, v1);
    EXPECT_TRUE(v1.isEqualTo(AcGePoint3d(10, 0, 11)));
  }
  {
    // A record of a derived polyline's kind is not the base's.
    std::unique_ptr<RvDb3dPolyline> p = threeVertices();
    RvDb3dPolyline::GripAppData gate{static_cast<RvDb3dPolyline::GripAppData::Kind>(5), 0, {}};
    AcDbVoidPtrArray chosen;
    chosen.append(&gate);
    ASSERT_EQ(p->moveGripPointsAt(chosen, offset, 0), Acad::eOk);
    AcGePoint3d v0;
    p->getPointAt(0, v0);
    EXPECT_TRUE(v0.isEqualTo(AcGePoint3d(0, 0, 10)));
  }
}

std::vector<AcGePoint3d> snaps(const RvDb3dPolyline& p, AcDb::OsnapMode mode, Adesk::GsMarker marker,
                               const AcGePoint3d& pick, const AcGePoint3d& last = AcGePoint3d::kOrigin) {
  AcGePoint3dArray points;
  AcDbIntArray ids;
  EXPECT_EQ(p.getOsnapPoints(mode, marker, pick, last, AcGeMatrix3d::kIdentity, points, ids), Acad::eOk);
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

void expectPoints(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(got[i].isEqualTo(want[i], kGripTol)) << i;
}

TEST(RvDb3dPolylineSnaps, TheMarkerLimitsTheSnapToItsSegment) {
  std::unique_ptr<RvDb3dPolyline> p = threeVertices();
  const AcGePoint3d v0(0, 0, 10), v1(10, 0, 11), v2(10, 10, 12);
  expectPoints(snaps(*p, AcDb::kOsModeEnd, 1, v0), {v0, v1});
  expectPoints(snaps(*p, AcDb::kOsModeEnd, 2, v0), {v1, v2});
  expectPoints(snaps(*p, AcDb::kOsModeEnd, 0, v0), {v0, v1, v2});  // no marker: every segment
  expectPoints(snaps(*p, AcDb::kOsModeEnd, 7, v0), {v0, v1, v2});  // no such segment: every segment
  expectPoints(snaps(*p, AcDb::kOsModeMid, 1, v0), {AcGePoint3d(5, 0, 10.5)});
  expectPoints(snaps(*p, AcDb::kOsModeMid, 2, v0), {AcGePoint3d(15, 5, 11.5)});
  expectPoints(snaps(*p, AcDb::kOsModeCen, 1, v0), {});
  expectPoints(snaps(*p, AcDb::kOsModeCen, 2, v0), {AcGePoint3d(10, 5, 11)});
  // Nearest on the straight segment even when the arc is nearer to the pick point.
  expectPoints(snaps(*p, AcDb::kOsModeNear, 1, AcGePoint3d(9, 3, 0)), {AcGePoint3d(9, 0, 10.9)});
  expectPoints(snaps(*p, AcDb::kOsModeNear, 2, AcGePoint3d(9, 3, 0)), {AcGePoint3d(10, 0, 11)});
  // Perpendicular from the last point: the foot on the straight segment; on the arc along its radius.
  expectPoints(snaps(*p, AcDb::kOsModePerp, 1, v0, AcGePoint3d(4, -5, 0)), {AcGePoint3d(4, 0, 10.4)});
  expectPoints(snaps(*p, AcDb::kOsModePerp, 2, v0, AcGePoint3d(20, 5, 0)), {AcGePoint3d(15, 5, 11.5)});
  expectPoints(snaps(*p, AcDb::kOsModePerp, 1, v0, AcGePoint3d(20, -5, 0)), {});  // the foot lies beyond
}

TEST(KernelEntityTypes, EveryKernelClassHasACodeOfItsOwn) {
  RvDbLine line;
  RvDbArc arc;
  RvDbSpiral spiral;
  RvDb3dPolyline poly;
  RvDbBreak brk;
  RvDbSwitch sw;
  RvDbPoint point;
  const struct {
    int code;
    int expected;
  } cases[] = {{line.entityType(), 500}, {arc.entityType(), 501}, {spiral.entityType(), 502}, {poly.entityType(), 503},
               {brk.entityType(), 520},  {sw.entityType(), 521},  {point.entityType(), 400}};
  std::set<int> seen;
  for (const auto& c : cases) {
    EXPECT_EQ(c.code, c.expected);
    EXPECT_TRUE(seen.insert(c.code).second) << c.code;
  }
  // None of them is a code of the system's own classes (topoline, breakline, surface boundary, fence,
  // network, alignment, building).
  for (int own : {504, 505, 506, 507, 508, 509, 600}) EXPECT_EQ(seen.count(own), 0u) << own;
}

}  // namespace db_3d_polyline_grip_snap_test
