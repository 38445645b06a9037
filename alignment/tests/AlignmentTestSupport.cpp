#include "AlignmentTestSupport.h"

#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "dbapserv.h"
#include "dbpl.h"

void rvPresentationInitClasses();

namespace rvagtest {

void registerAlignmentClasses() {
  static const bool registered = (rvPresentationInitClasses(), rvagInitStyleClasses(), true);
  (void)registered;
}

RvRsAlignmentPlan cornerPlanR50() {
  AcDbPolyline polyline;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(150, 86.60254037844386)})
    polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  RvMtAlignment::VertexSmooth record;
  record.vertex = 1;
  record.curveRadius = 50;
  record.useCurve = 1;
  mt.getVertexes().append(record);
  EXPECT_EQ(mt.setPolyline(polyline), 1);
  return mt.plan();
}

void WorkingDrawingTest::SetUpTestSuite() { registerAlignmentClasses(); }

void WorkingDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void WorkingDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvagtest
