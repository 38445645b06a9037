#include "SegmentTestSupport.h"

#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "rxboiler.h"

namespace rvpfsegtest {

void registerSegmentClasses() {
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

}  // namespace rvpfsegtest
