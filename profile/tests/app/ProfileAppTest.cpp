// The profile module's application object: its names, class registration and removal with the service
// and the property-filter extension of the legacy curve class, the callback slots and value texts.
#include <gtest/gtest.h>

#include <cstring>

#include "../model/ProfileEntityTestSupport.h"
#include "RvPfObjectsApp.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

class ProfileApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvpfentitytest::registerProfileEntityClasses(); }
  RvPfObjectsApp& app() { return *rvpfObjectsApp(); }
};

// The module's classes in registration order with their parents, DXF names and proxy flags.
struct ProfileAppExpectedClass {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;  // null: registered without one
  int proxyFlags;
};
const ProfileAppExpectedClass kProfileAppExpectedClasses[] = {
    {u"RvDbProfileStationDataSet", u"RvDbStationDataSet", u"RVDBPROFILESTATIONDATASET", 0},
    {u"RvDbProfileStyle", u"RvDbObjectStyle", u"RVDBPROFILESTYLE", 0},
    {u"RvDbProfileLabelSet", u"RvDbLabelSet", u"RVDBPROFILELABELSET", 0},
    {u"RvDbProfile", u"RvDbStyleEntity", u"RVDBPROFILE", 0},
    {u"RvDbProfileViewStyle", u"RvDbObjectStyle", u"RVDBPROFILEVIEWSTYLE", 0},
    {u"RvDbProfileViewBandSet", u"RvDbLabelSet", u"RVDBPROFILEVIEWBANDSET", 0},
    {u"RvDbProfileViewBandStyle", u"RvDbObjectStyle", u"RVDBPROFILEVIEWBANDSTYLE", 0},
    {u"RvDbProfileViewBandStyleProfile", u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEPROFILE", 0},
    {u"RvDbProfileViewBandStyleVG", u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEVG", 0},
    {u"RvDbProfileViewBandStyleHG", u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEHG", 0},
    {u"RvDbProfileViewBandStyleSD", u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLESD", 0},
    {u"RvDbProfileViewBandStyleError", u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEERROR", 0},
    {u"RvDbProfileView", u"RvDbBaseView", u"RVDBPROFILEVIEW", 0},
    {u"RvDbProfileViewLabel", u"RvDbLabel", u"RVDBPROFILEVIEWLABEL", 0},
    {u"RvDbSettingsProfile", u"RvDbSettings", u"RVDBSETTINGSPROFILE", 0},
    {u"RvDbProfileEntity", u"RvDbStyleCurve", nullptr, 0},
    {u"RvDbProfileEntityTangent", u"RvDbProfileEntity", u"RVDBPROFILEENTITYTANGENT", 3071},
    {u"RvDbProfileEntityCurveParabolic", u"RvDbProfileEntity", u"RVDBPROFILEENTITYCURVEPARABOLIC", 3071},
    {u"RvDbProfileEntityCurveCircular", u"RvDbProfileEntity", u"ACRX_T(\"RvDbProfileEntityCurveCircular\")", 3071},
    {u"RvDbProfileEntityCurveAsymmetric", u"RvDbProfileEntity", u"RVDBPROFILEENTITYCURVEASYMMETRIC", 3071},
    {u"RvDbProfileEntityCurve", u"RvDbStyleCurve", u"RVDBPROFILEENTITYCURVE", 3071},
    {u"RvDbTableDataProfileElevation", u"RvDbTableData", u"RVDBTABLEDATAPROFILEELEVATION", 3071},
    {u"RvDbTableDataProfileEntity", u"RvDbTableData", u"RVDBTABLEDATAPROFILEENTITY", 3071},
    {u"RvDbTableDataProfileStationData", u"RvDbTableData", u"RVDBTABLEDATAPROFILESTATIONDATA", 3071},
};

TEST_F(ProfileApp, TheModuleNamesItselfAndTheAlignmentModule) {
  ASSERT_NE(rvpfObjectsApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvProfile"));
  EXPECT_FALSE(app().IsModuleARX());
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvAlignment"));
  }
}

TEST_F(ProfileApp, EveryClassIsRegisteredInOrderAndRemovedAgain) {
  int count = 0;
  const ACHAR* const* names = rvProfileClassNames(count);
  ASSERT_EQ(count, static_cast<int>(std::size(kProfileAppExpectedClasses)));
  app().RegisterDatabaseObjects();
  for (int i = 0; i < count; ++i) {
    const ProfileAppExpectedClass& expected = kProfileAppExpectedClasses[i];
    EXPECT_EQ(CString(names[i]), CString(expected.name)) << i;
    AcRxClass* cls = acrxFindClass(expected.name);
    ASSERT_NE(cls, nullptr) << i;
    EXPECT_EQ(cls->myParent(), acrxFindClass(expected.parent)) << i;
    if (expected.dxfName == nullptr) {
      EXPECT_EQ(cls->dxfName(), nullptr) << i;
    } else {
      ASSERT_NE(cls->dxfName(), nullptr) << i;
      EXPECT_EQ(CString(cls->dxfName()), CString(expected.dxfName)) << i;
    }
    EXPECT_EQ(cls->proxyFlags(), expected.proxyFlags) << i;
  }
  EXPECT_TRUE(acrxServiceIsRegistered(kRvProfileService));

  app().UnregisterDatabaseObjects();
  for (int i = 0; i < count; ++i) EXPECT_EQ(acrxFindClass(kProfileAppExpectedClasses[i].name), nullptr) << i;
  EXPECT_FALSE(acrxServiceIsRegistered(kRvProfileService));
  // Registered again for the other tests of the program.
  app().RegisterDatabaseObjects();
  for (int i = 0; i < count; ++i) EXPECT_NE(acrxFindClass(kProfileAppExpectedClasses[i].name), nullptr) << i;
}

TEST_F(ProfileApp, TheLegacyCurveClassCarriesTheVetoExtensionWhileRegistered) {
  app().RegisterDatabaseObjects();
  AcRxClass* legacy = acrxFindClass(u"RvDbProfileEntityCurve");
  AcRxClass* otherClass = acrxFindClass(u"RvDbProfileEntityTangent");
  ASSERT_NE(legacy, nullptr);
  auto* veto = AcDbPropertyFilterCustomizationPE::cast(legacy->queryX(AcDbPropertyFilterCustomizationPE::desc()));
  ASSERT_NE(veto, nullptr);
  const struct {
    int kind;
    const AcRxClass* cls;
    bool vetoed;
  } cases[] = {{0, legacy, true}, {1, legacy, true}, {2, legacy, false}, {0, otherClass, false}};
  for (const auto& c : cases) EXPECT_EQ(veto->vetoCustomization(c.kind, c.cls), c.vetoed) << c.kind;
  // A second registration while registered adds nothing and keeps the extension.
  app().RegisterDatabaseObjects();
  EXPECT_EQ(legacy->queryX(AcDbPropertyFilterCustomizationPE::desc()), veto);
}

CString profileAppElementName(const AcDbObjectId&, const AcGePoint2d& point, AcDbObject*) {
  CString text;
  text.Format(u"%g/%g", point.x, point.y);
  return text;
}

int profileAppBorder(const AcDbObjectId&, AcGePoint2d& minimum, AcGePoint2d& maximum) {
  minimum.set(1.0, 2.0);
  maximum.set(3.0, 4.0);
  return 1;
}

TEST_F(ProfileApp, GeologyAnswersComeFromTheInstalledCallbacksOnly) {
  const AcGePoint2d point(120.0, 45.5);
  AcGePoint2d minimum;
  AcGePoint2d maximum;
  EXPECT_TRUE(rvpfGeologyElementNameByPointForSection(AcDbObjectId::kNull, point, nullptr).IsEmpty());
  EXPECT_EQ(app().geologySectionBorder(AcDbObjectId::kNull, minimum, maximum), 0);

  rvpfSetProfileGetGeologyElementNameFunc(&profileAppElementName);
  rvpfSetProfileGetGeologySectionBorderFunc(&profileAppBorder);
  EXPECT_EQ(rvpfGeologyElementNameByPointForSection(AcDbObjectId::kNull, point, nullptr), CString(u"120/45.5"));
  EXPECT_EQ(app().geologySectionBorder(AcDbObjectId::kNull, minimum, maximum), 1);
  EXPECT_EQ(minimum, AcGePoint2d(1.0, 2.0));
  EXPECT_EQ(maximum, AcGePoint2d(3.0, 4.0));

  // Null clears a slot.
  rvpfSetProfileGetGeologyElementNameFunc(nullptr);
  rvpfSetProfileGetGeologySectionBorderFunc(nullptr);
  EXPECT_TRUE(rvpfGeologyElementNameByPointForSection(AcDbObjectId::kNull, point, nullptr).IsEmpty());
  EXPECT_EQ(app().geologySectionBorder(AcDbObjectId::kNull, minimum, maximum), 0);
}

TEST(ProfileAppSwitches, TheGuardSwitchesOffAndGivesTheEarlierStateBack) {
  for (int earlier : {0, 1}) {
    rvpfSetProfileRactorActive(earlier);
    rvpfSetViewRactorActive(earlier);
    {
      RvPfReactorSwitchOff profileOff(RvPfReactorSwitchOff::kProfile);
      RvPfReactorSwitchOff viewOff(RvPfReactorSwitchOff::kView);
      EXPECT_FALSE(rvpfIsProfileRactorActive());
      EXPECT_FALSE(rvpfIsViewRactorActive());
    }
    EXPECT_EQ(rvpfIsProfileRactorActive(), earlier != 0);
    EXPECT_EQ(rvpfIsViewRactorActive(), earlier != 0);
  }
  // Any non-zero value is on.
  rvpfSetProfileRactorActive(7);
  EXPECT_TRUE(rvpfIsProfileRactorActive());
  rvpfSetViewRactorActive(1);
}

}  // namespace
