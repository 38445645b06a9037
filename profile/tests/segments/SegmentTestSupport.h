#pragma once
// Shared pieces of the segment tests: the segment classes registered beside the view classes, a
// drawing with one profile view, and opening objects for a test's scope.
#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"

class RvDbProfileEntity;

namespace rvpfsegtest {

// Registers the view classes and the segment classes once, in the module's order.
void registerSegmentClasses();

// A drawing with one view at the origin (scales 0.5 / 5, stations 0 .. 2000, elevations 0 .. 50).
class SegmentDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerSegmentClasses(); }
  void SetUp() override;
  // Appends the segment to model space with the view as its owner, lists it in the view; its id.
  AcDbObjectId addSegment(RvDbProfileEntity* segment);
  // Splits the view by a fault at station 200 and makes it use its faults.
  void splitViewByFault();
  // Asks the segment for grips in the faulted view: status 1 and none.
  void expectNoGripsInFaultedView(const AcDbObjectId& id);
  AcDbObjectId viewId;
};

}  // namespace rvpfsegtest
