// Virtual members every entity or curve answers with the host's defaults unless its class knows
// better: the entity coordinate system and the curve's spline; and the vertex and sequence-end classes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dbents.h"
#include "dbpl.h"
#include "dbspline.h"
#include "dbsymtb.h"

namespace entity_protocol_defaults_test {

TEST(EntityCoordinateSystem, PlanarEntitiesFollowTheArbitraryAxisRule) {
  // For the normal -Z the arbitrary axis rule gives the X axis (0, 1, 0) x (0, 0, -1) = (-1, 0, 0).
  AcDbCircle circle(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, -1), 4.0);
  AcDbArc arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 1.0, 0.0, 1.0);
  AcDbPolyline polyline;
  polyline.setNormal(AcGeVector3d(0, 0, -1));
  for (const AcDbEntity* e : {static_cast<const AcDbEntity*>(&circle), static_cast<const AcDbEntity*>(&arc),
                              static_cast<const AcDbEntity*>(&polyline)}) {
    AcGeMatrix3d ecs;
    e->getEcs(ecs);
    EXPECT_TRUE(ecs.getCsXAxis().isEqualTo(AcGeVector3d(-1, 0, 0)));
    EXPECT_TRUE(ecs.getCsZAxis().isEqualTo(AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(ecs.getCsOrigin().isEqualTo(AcGePoint3d::kOrigin));
  }
  // Entities that keep world coordinates answer the identity.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
  AcGeMatrix3d ecs = AcGeMatrix3d::translation(AcGeVector3d(5, 5, 5));
  static_cast<const AcDbEntity&>(line).getEcs(ecs);
  EXPECT_TRUE(ecs.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(CurveSpline, TheBaseMakesNoneAndFitPolylinesMakeTheirs) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
  AcDbSpline* spline = reinterpret_cast<AcDbSpline*>(1);
  EXPECT_EQ(static_cast<const AcDbCurve&>(line).getSpline(spline), Acad::eNotImplementedYet);
  EXPECT_EQ(spline, nullptr);
  AcGePoint3dArray points{AcGePoint3d(0, 0, 0), AcGePoint3d(5, 3, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(15, 4, 0)};
  AcDb3dPolyline poly(AcDb::k3dCubicSplinePoly, points);
  const AcDbCurve& curve = poly;
  ASSERT_EQ(curve.getSpline(spline), Acad::eOk);
  std::unique_ptr<AcDbSpline> owned(spline);
  EXPECT_EQ(owned->degree(), 3);
}

TEST(VertexClasses, VerticesAreVerticesAndSequenceEndsFileAsThemselves) {
  EXPECT_TRUE(AcDb2dVertex::desc()->isDerivedFrom(AcDbVertex::desc()));
  EXPECT_TRUE(AcDb3dPolylineVertex::desc()->isDerivedFrom(AcDbVertex::desc()));
  EXPECT_FALSE(AcDbSequenceEnd::desc()->isDerivedFrom(AcDbVertex::desc()));
  EXPECT_TRUE(AcDbSequenceEnd::desc()->isDerivedFrom(AcDbEntity::desc()));
  EXPECT_EQ(std::u16string(AcDbSequenceEnd::desc()->dxfName()), u"SEQEND");
  AcDbDatabase db;
  AcDbObjectId id;
  auto* end = new AcDbSequenceEnd();
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(id, end), Acad::eOk);
  space->close();
  end->close();
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, backId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(obj->isA(), AcDbSequenceEnd::desc());
  obj->close();
}

}  // namespace entity_protocol_defaults_test
