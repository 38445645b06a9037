// A drawing of a profile with a circular and a parabolic curve in a profile view, damaged one byte at
// a time behind its checksum: each change is refused, opened with a report of the damage, or opened
// as the same drawing with a picture of numbers. The profile's reals that cannot be measures are
// refused by its reader.
#include "ProfileDrawTestSupport.h"
#include "rvdwgchanges.h"

namespace {

using ProfileDrawingDamageStyle = RvDbProfileStyle;

class ProfileDrawingDamage : public rvpfdrawtest::ProfileDrawFixture {};

TEST_F(ProfileDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  const AcDbObjectId style = addDrawStyle(
      {ProfileDrawingDamageStyle::kTangent, ProfileDrawingDamageStyle::kCurve, ProfileDrawingDamageStyle::kParabola});
  const AcDbObjectId view = addDrawView(0, 0, 240, 40);
  addDrawProfile({{0, 10}, {80, 20}, {160, 10}, {240, 15}}, style, {view}, [&](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(1, 100, 0));
    ASSERT_TRUE(p.pviAt(2)->setCurveParabolic(0, 20, 0));
  });
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("profile_drawing", "profile_in_view.dwg", file);
  // The view and the profile come last: the styles before them are tried by the tests of their own.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbProfileView", 9);
}

}  // namespace
