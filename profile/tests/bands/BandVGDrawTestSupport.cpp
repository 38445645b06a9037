#include "BandVGDrawTestSupport.h"

#include "RvDbProfileViewStyle.h"
#include "rxboiler.h"

namespace rvpfvgdrawtest {

void BandVGDrawFixture::SetUpTestSuite() {
  rvpfentitytest::registerProfileEntityClasses();
  RvDbProfileViewBandStyleVG::rxInit();
  acrxBuildClassHierarchy();
}

void BandVGDrawFixture::SetUp() {
  ProfileEntityDrawingTest::SetUp();
  style.setHeight(10.0);
}

void BandVGDrawFixture::TearDown() { ProfileEntityDrawingTest::TearDown(); }

double BandVGDrawFixture::x(double station) const { return view.transToAcad(station, 0.0, false).x; }

RvGiDisplayList BandVGDrawFixture::draw(RvDbProfile& profile, double from, double to) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const RvStDrawn<RvDbProfileViewBandStyleVG::LayoutData>::Observing watching(
      style.layout_data, [this](const RvDbProfileViewBandStyleVG::LayoutData& state) { drawn = state; });
  EXPECT_EQ(style.drawBand(context.worldDraw(), 0.0, &view, &profile, from, to, nullptr), 1);
  EXPECT_TRUE(style.layout_data.atRest());
  return list;
}

std::vector<Segment> BandVGDrawFixture::lines(const RvGiDisplayList& list) {
  std::vector<Segment> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2) out.emplace_back(p.points[0], p.points[1]);
  }
  return out;
}

Segment BandVGDrawFixture::seg(double x0, double y0, double x1, double y1) {
  return {AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)};
}

void BandVGDrawFixture::expectSegments(const std::vector<Segment>& got, const std::vector<Segment>& want,
                                       const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].first.x, want[i].first.x, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].first.y, want[i].first.y, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].second.x, want[i].second.x, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].second.y, want[i].second.y, 1e-9) << what << " line " << i;
  }
}

AcDbObjectId BandVGDrawFixture::reversedViewStyle() {
  auto* viewStyle = new RvDbProfileViewStyle;
  viewStyle->setGraphDirection(RvPf::kGraphRightToLeft);
  return addStyle(u"View_Object_Styles", u"Справа налево", viewStyle);
}

}  // namespace rvpfvgdrawtest
