// What the corridor classes rely on of the base object module: elements that check the open state of
// their owner object, the erase switch kept and given back, the own world-draw class recognised and
// taking entities over, the grip glyph chosen by a flag, and the elevation on a 3D polyline.
#include <memory>

#include "../CorridorTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvGiWorldDraw.h"
#include "RvRsCorridorPoint.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvobServices.h"
#include "rxregsvc.h"

namespace {

using rvcrtest::CorridorDrawingTest;

class CorridorKernelServices : public CorridorDrawingTest {};

// A point of an object open for read may be read but not changed; without an owner it may be both.
TEST_F(CorridorKernelServices, ElementsCheckTheOpenStateOfTheirOwner) {
  auto* circle = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, circle), Acad::eOk);
  circle->close();
  std::u16string aborted;
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* message) { aborted = message; });
  {
    AcDbObjectPointer<AcDbCircle> open(id, AcDb::kForRead);
    RvRsCorridorPoint point(open.object());
    EXPECT_EQ(point.offset(), 0.0);
    EXPECT_TRUE(aborted.empty());
    point.setOffset(1.0);
    EXPECT_FALSE(aborted.empty());
  }
  acrxSetAbortHandler(previous);
  RvRsCorridorPoint free;
  free.setOffset(2.0);
  EXPECT_EQ(free.offset(), 2.0);
}

TEST_F(CorridorKernelServices, EraseSwitchIsKeptAndGivenBack) {
  const bool was = rvobIsEraseEnabled();
  rvobSetEraseEnabled(true);
  EXPECT_TRUE(rvobIsEraseEnabled());
  rvobSetEraseEnabled(was);
  EXPECT_EQ(rvobIsEraseEnabled(), was);
}

TEST_F(CorridorKernelServices, OwnWorldDrawIsRecognisedAndTakesEntitiesOver) {
  RvGiWorldDraw own;
  ASSERT_NE(RvGiWorldDraw::desc(), nullptr);
  EXPECT_TRUE(own.isKindOf(RvGiWorldDraw::desc()));
  AcArray<void*> entities;
  entities.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  own.appendEntities(entities);
  EXPECT_EQ(own.numEntities(), 1);
  AcArray<void*> back;
  own.entityArray(back);
  ASSERT_EQ(back.length(), 1);
  EXPECT_EQ(back[0], entities[0]);
  delete static_cast<AcDbEntity*>(back[0]);
}

TEST_F(CorridorKernelServices, GripGlyphByFlagAndElevationOnA3dPolyline) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const AcGePoint3d at(4, 2, 0);
  for (bool flag : {false, true}) {
    list.clear();
    EXPECT_TRUE(
        rvobGripWorldDraw(flag, &at, context.worldDraw(), AcDbObjectId::kNull, 0, nullptr, 1.0, &AcGeVector2d::kXAxis));
    EXPECT_GT(list.size(), 0u);
  }
  RvDb3dPolyline polyline;
  ASSERT_EQ(polyline.addVertexAt(0, AcGePoint3d(0, 0, 10)), Acad::eOk);
  ASSERT_EQ(polyline.addVertexAt(1, AcGePoint3d(10, 0, 20)), Acad::eOk);
  EXPECT_NEAR(polyline.elevationAtPoint(AcGePoint3d(2.5, 0, 0)), 12.5, 1e-9);
}

}  // namespace
