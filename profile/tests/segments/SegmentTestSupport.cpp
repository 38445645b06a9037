/*
 * Prepares the drawing that the segment tests run on and carries out their shared steps on the
 * view. Set-up stores the id of one profile view, and the helpers open that view again by id for
 * each change and close it afterwards.
 */
#include "SegmentTestSupport.h"

#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "rxboiler.h"

namespace rvpfsegtest {

void registerSegmentClasses() {
  // The static initialiser runs once per process, so every suite may call this.
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    return true;
  }();
  (void)registered;
}

void SegmentDrawingTest::SetUp() {
  ViewDrawingTest::SetUp();
  viewId = appendEntityTo(new RvDbProfileView);
}

AcDbObjectId SegmentDrawingTest::addSegment(RvDbProfileEntity* segment) {
  // The owner is set while the caller's pointer is still certainly usable, before the drawing
  // takes the segment.
  segment->setOwnerView(viewId);
  const AcDbObjectId id = appendEntityTo(segment);
  RvDbProfileView* view = nullptr;
  EXPECT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  if (view != nullptr) {
    view->entityAppend(id);
    view->close();
  }
  return id;
}

void SegmentDrawingTest::splitViewByFault() {
  RvDbProfileView* view = nullptr;
  // A failed assertion leaves only this helper, and the calling test goes on.
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->faultNew(200, 5, AcDbObjectId::kNull, AcDbObjectId::kNull);
  view->setUseFaults(true);
  view->close();
}

void SegmentDrawingTest::expectNoGripsInFaultedView(const AcDbObjectId& id) {
  splitViewByFault();
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  EXPECT_TRUE(grips.isEmpty());
  const auto* segment = RvDbProfileEntity::cast(entity);
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->gripRecordCount(), 0);
  entity->close();
}

}  // namespace rvpfsegtest
