// The vertical-geometry band's label values read from a profile entity's PVIs.
#include <gtest/gtest.h>

#include <cmath>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "afxdisp.h"

namespace rvpfvgprofiletest {

using VG = RvDbProfileViewBandStyleVG;

class BandStyleVGProfileTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    VG::rxInit();
    acrxBuildClassHierarchy();
  }
  int value(const ACHAR* name, double& out) const {
    COleVariant v;
    const int answered = VG::layout_FeatureGetValue(context, CString(name), v, nullptr);
    if (answered == 1) out = v.dblVal;
    return answered;
  }
  // The drawing context the value callback is asked through.
  VG::LayoutData context;
};

// PVIs (0, 10), (100, 12), (250, 9) without curves: +2 % over 100 m, then -2 % over 150 m.
TEST_F(BandStyleVGProfileTest, TangentValuesComeFromThePVIsOfTheProfile) {
  auto profile =
      rvpfentitytest::detachedProfile({AcGePoint2d(0.0, 10.0), AcGePoint2d(100.0, 12.0), AcGePoint2d(250.0, 9.0)});
  context.profile = profile.get();
  context.pviIndex = 1;
  struct Case {
    int kind;
    double run;
    double grade;
  };
  for (const Case& c : {Case{1, 100.0, 0.02}, Case{2, 150.0, 0.02}}) {
    context.elementKind = c.kind;
    double run = 0.0;
    double grade = 0.0;
    ASSERT_EQ(value(u"Длина горизонтальной проекции", run), 1) << c.kind;
    EXPECT_NEAR(run, c.run, 1e-9) << c.kind;
    ASSERT_EQ(value(u"Уклон", grade), 1) << c.kind;
    EXPECT_NEAR(grade, c.grade, 1e-12) << c.kind;
  }
  // An index outside the PVIs and a missing profile answer nothing.
  double untouched = -1.0;
  context.pviIndex = 3;
  EXPECT_EQ(value(u"Уклон", untouched), 0);
  context.pviIndex = 1;
  context.profile = nullptr;
  EXPECT_EQ(value(u"Уклон", untouched), 0);
  EXPECT_EQ(untouched, -1.0);
}

}  // namespace rvpfvgprofiletest
