#pragma once
// What the vertical-geometry band drawing tests share: a drawing with a detached view and a band
// style of height 10, the band drawn into a display list, its two-point lines and their comparison.
#include <utility>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "girecord.h"

namespace rvpfvgdrawtest {

using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

class BandVGDrawFixture : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  // The drawing X of a station in the view.
  double x(double station) const;
  // The band of the profile drawn on the bottom line 0 over the range; drawBand answers 1, its state as
  // the draw leaves it becomes `drawn` (the draw's own observer sees it) and the style keeps none of it.
  RvGiDisplayList draw(RvDbProfile& profile, double from = 0.0, double to = 2000.0);
  // The two-point lines of the list, in their order.
  static std::vector<Segment> lines(const RvGiDisplayList& list);
  static Segment seg(double x0, double y0, double x1, double y1);
  static void expectSegments(const std::vector<Segment>& got, const std::vector<Segment>& want, const char* what);
  // A view style of the drawing whose graph runs from right to left; its id.
  AcDbObjectId reversedViewStyle();

  RvDbProfileView view;
  RvDbProfileViewBandStyleVG style;
  RvDbProfileViewBandStyleVG::LayoutData drawn;
};

}  // namespace rvpfvgdrawtest
