#pragma once
// Shared pieces of the profile label field and placement tests: a profile with PVIs (0, 100),
// (100, 102) and (200, 100) whose middle PVI carries a parabola of projected length 40, a view over
// stations 0-200 and elevations 90-110 at the default scales (0.5 across, 5 up, so a point (s, e) is
// drawn at (0.5 s, 5 (e - 90))), a generator, and a drawing context filled for one label.
#include <memory>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsProfileGenerator.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"

namespace rvpffieldtest {

// Elevations of the view's bottom and top, the first and last station of the view.
inline constexpr double kViewBottom = 90.0;
inline constexpr double kViewTop = 110.0;
inline constexpr double kViewEnd = 200.0;
inline constexpr double kScaleAcross = 0.5;
inline constexpr double kScaleUp = 5.0;

// Where the view draws a point of the profile frame.
inline AcGePoint2d drawnAt(double station, double elevation) {
  return AcGePoint2d(kScaleAcross * station, kScaleUp * (elevation - kViewBottom));
}

// A value callback's answer: the result and the value written.
struct FieldAnswer {
  int result = 0;
  COleVariant value;
};
// A plain callback or one bound to its drawing context.
using ProfileValueCallback = RvStFeatureData::ValueCallback;
FieldAnswer askField(ProfileValueCallback callback, const CString& name);
// A value callback of the generator, asked through a drawing context.
using GeneratorValueCallback = int (*)(const ProfileLabelContext*, const CString&, COleVariant&, const RvStValue*);

class ProfileLabelFieldsDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Publishes a label of the kind on the profile: the PVI index (-1 none) and the station.
  void label(RvRsProfileGenerator::GeneratorType kind, int pviIndex = -1, double station = 0.0);
  // A flat profile at the elevation over stations 0-200, published as the other profile.
  void useOtherProfile(double elevation);
  // The callback's answer for the name, asked through the test's drawing context.
  FieldAnswer askField(GeneratorValueCallback callback, const CString& name) const;

  std::unique_ptr<RvDbProfile> profile;
  std::unique_ptr<RvDbProfile> other;
  RvDbProfileView view;
  RvRsProfileGenerator generator;
  // What generateLabels would publish for the label.
  ProfileLabelContext context;
};


}  // namespace rvpffieldtest
