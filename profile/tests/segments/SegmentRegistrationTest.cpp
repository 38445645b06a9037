// The segment classes as the run-time class system knows them.
#include <gtest/gtest.h>

#include <string>

#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"
#include "rxclass.h"

namespace {

// A std::u16string can't be built from a null pointer, so a missing text becomes a visible marker
// that can be compared like any other name.
std::u16string textOf(const ACHAR* text) { return text != nullptr ? std::u16string(text) : u"(none)"; }

TEST(SegmentRegistrationTest, ClassesParentsAndDxfNames) {
  // Registration has to come before the table, whose initialisers already ask each class for its
  // descriptor.
  rvpfsegtest::registerSegmentClasses();
  struct Case {
    AcRxClass* cls;
    const char16_t* name;
    const char16_t* parent;
    const char16_t* dxfName;
  };
  // The legacy curve hangs directly under the styled curve, while the other three concrete
  // segments share the profile entity as parent. A cast to the profile entity therefore doesn't
  // accept a legacy curve.
  const Case cases[] = {
      {RvDbProfileEntity::desc(), u"RvDbProfileEntity", u"RvDbStyleCurve", u"(none)"},
      {RvDbProfileEntityTangent::desc(), u"RvDbProfileEntityTangent", u"RvDbProfileEntity",
       u"RVDBPROFILEENTITYTANGENT"},
      {RvDbProfileEntityCurveCircular::desc(), u"RvDbProfileEntityCurveCircular", u"RvDbProfileEntity",
       u"ACRX_T(\"RvDbProfileEntityCurveCircular\")"},
      {RvDbProfileEntityCurveParabolic::desc(), u"RvDbProfileEntityCurveParabolic", u"RvDbProfileEntity",
       u"RVDBPROFILEENTITYCURVEPARABOLIC"},
      {RvDbProfileEntityCurve::desc(), u"RvDbProfileEntityCurve", u"RvDbStyleCurve", u"RVDBPROFILEENTITYCURVE"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.cls, nullptr);
    EXPECT_EQ(textOf(c.cls->name()), c.name);
    // Stops the test before the parent is dereferenced on the next line.
    ASSERT_NE(c.cls->myParent(), nullptr);
    EXPECT_EQ(textOf(c.cls->myParent()->name()), c.parent);
    EXPECT_EQ(textOf(c.cls->dxfName()), c.dxfName);
  }
  EXPECT_EQ(RvDbProfileEntityTangent::desc()->proxyFlags(), 3071);
  EXPECT_EQ(textOf(RvDbProfileEntityCurve::desc()->appName()), u"RvProfile|Product Desc: Примитив профиля - Кривая");
  // Must agree with the number the filing test expects at the head of a saved tangent. Raising it
  // means adding a new layout there.
  EXPECT_EQ(RvDbProfileEntityTangent::kCurrentVersionNumber, 2u);
  EXPECT_EQ(RvDbProfileEntityCurveParabolic::desc()->proxyFlags(), 3071);
  EXPECT_EQ(textOf(RvDbProfileEntityCurveParabolic::desc()->appName()),
            u"RvProfile|Product Desc: Примитив профиля - Парабола");
  EXPECT_EQ(RvDbProfileEntityCurveParabolic::kCurrentVersionNumber, 1u);
}

}  // namespace
