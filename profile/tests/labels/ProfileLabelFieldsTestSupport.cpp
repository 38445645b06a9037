/*
 * Builds the profile, view and drawing context that the derived label tests read, and asks value
 * callbacks through them. SetUp() prepares the objects, label() then points the context at them,
 * and askField() hands that context to a callback. The context holds plain pointers into the
 * fixture, so a test that replaces the profile calls label() again before using the context.
 */
#include "ProfileLabelFieldsTestSupport.h"

#include <gtest/gtest.h>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelTestSupport.h"
#include "RvRsProfilePVI.h"

namespace rvpffieldtest {

void ProfileLabelFieldsDrawingTest::SetUpTestSuite() {
  rvpfentitytest::registerProfileEntityClasses();
  rvpflabeltest::registerProfileLabelClasses();
}

void ProfileLabelFieldsDrawingTest::SetUp() {
  rvpfviewtest::ViewDrawingTest::SetUp();
  profile = rvpfentitytest::detachedProfile({{0, 100}, {100, 102}, {200, 100}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 40, 0));
  profile->setName(u"Проектный");
  ASSERT_TRUE(view.setStationElevation(0, kViewBottom, kViewEnd, kViewTop));
  view.setName(u"Окно 1");
}

// Leaves the context's otherProfile as it was, so useOtherProfile() may come before or after this
// call.
void ProfileLabelFieldsDrawingTest::label(RvRsProfileGenerator::GeneratorType kind, int pviIndex, double station) {
  generator.setGeneratorType(kind);
  context.currentView = &view;
  context.currentProfile = profile.get();
  context.currentGenerator = &generator;
  context.currentPviIndex = pviIndex;
  context.currentStation = station;
  context.alignmentName = u"Трасса 1";
}

void ProfileLabelFieldsDrawingTest::useOtherProfile(double elevation) {
  other = rvpfentitytest::detachedProfile({{0, elevation}, {kViewEnd, elevation}});
  context.otherProfile = other.get();
}

FieldAnswer ProfileLabelFieldsDrawingTest::askField(GeneratorValueCallback callback, const CString& name) const {
  return rvpffieldtest::askField({callback, &context}, name);
}

FieldAnswer askField(ProfileValueCallback callback, const CString& name) {
  FieldAnswer answer;
  answer.result = callback(name, answer.value, nullptr);
  return answer;
}

}  // namespace rvpffieldtest
