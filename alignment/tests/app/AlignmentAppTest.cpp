// The alignment module's application object: class registration with its texts and removal, the
// service, the property-filter extension of the corridor class, the callback slots and lists, and the
// exported formatting functions with a drawing's settings.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "RvAgRegistration.h"
#include "RvDbCorridor.h"
#include "RvPresentationApp.h"
#include "RvStValueDouble.h"
#include "acdocman.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {

class AlignmentApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  RvAgObjectsApp& app() { return *rvagObjectsApp(); }
};

TEST_F(AlignmentApp, TheModuleNamesItselfAndThePresentationModule) {
  ASSERT_NE(rvagObjectsApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvAlignment"));
  EXPECT_FALSE(app().IsModuleARX());
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvPresentation"));
  }
  EXPECT_FALSE(rvagIsAlignmentExist());
}

TEST_F(AlignmentApp, RegistrationTextsJoinTheirPartsWithTheSeparatorOfTheirClass) {
  const CString tabs(u'\t', 6);
  const CString blanks(u' ', 24);
  const struct {
    RvAg::RegistrationSeparator separator;
    CString sep;
  } cases[] = {{RvAg::kSeparatorTabs, tabs + u"|"},
               {RvAg::kSeparatorTabsBlank, tabs + u" |"},
               {RvAg::kSeparatorBlanks, blanks + u"|"}};
  for (const auto& c : cases) {
    const CString expected = CString(u"\"RvAlignment") + c.sep + u"Product Desc:     Подпись" + c.sep +
                             u"Company:          ВЕСТРА" + c.sep + u"WEB Address:      " + RvAg::kMakerWebAddress +
                             u"\"";
    EXPECT_EQ(rvagRegistrationText(u"Подпись", c.separator), expected);
  }
}

TEST_F(AlignmentApp, TheAlignmentClassIsRegisteredWithItsDataAndRemovedAgain) {
  app().RegisterDatabaseObjects();
  AcRxObject* made = rvagtest::expectModuleClass(u"RvDbAlignment", u"RvDbStyleCurve", u"RVDBALIGNMENT", u"Трасса",
                                                 RvAg::kSeparatorTabs);
  ASSERT_NE(RvDbAlignment::cast(made), nullptr);
  delete made;
  EXPECT_TRUE(acrxServiceIsRegistered(kRvAlignmentService));

  app().UnregisterDatabaseObjects();
  EXPECT_EQ(acrxFindClass(u"RvDbAlignment"), nullptr);
  EXPECT_FALSE(acrxServiceIsRegistered(kRvAlignmentService));
  // Registered again for the other tests of the program.
  app().RegisterDatabaseObjects();
  EXPECT_NE(acrxFindClass(u"RvDbAlignment"), nullptr);
}

TEST_F(AlignmentApp, TheFilterExtensionVetoesBothKindsForItsClassOnly) {
  AcRxClass* own = acrxFindClass(u"RvDbAlignment");
  AcRxClass* otherClass = acrxFindClass(u"RvDbStyleCurve");
  const RvDbPropertyFilterVetoCustomizationPE veto(own, true, false);
  const struct {
    int kind;
    const AcRxClass* cls;
    bool vetoed;
  } cases[] = {{0, own, true}, {1, own, false}, {2, own, false}, {-1, own, false}, {0, otherClass, false}};
  for (const auto& c : cases) EXPECT_EQ(veto.vetoCustomization(c.kind, c.cls), c.vetoed) << c.kind;
  EXPECT_FALSE(veto.hideFromFilters(own));
}

TEST_F(AlignmentApp, TheCorridorClassCarriesTheExtensionWhileTheModuleIsRegistered) {
  AcRxClass* corridor = acrxFindClass(u"RvDbCorridor");
  ASSERT_NE(corridor, nullptr);
  auto* extension =
      static_cast<AcDbPropertyFilterCustomizationPE*>(corridor->getX(AcDbPropertyFilterCustomizationPE::desc()));
  ASSERT_NE(extension, nullptr);
  EXPECT_TRUE(extension->vetoCustomization(0, corridor));
  EXPECT_TRUE(extension->vetoCustomization(1, corridor));
  EXPECT_FALSE(extension->vetoCustomization(2, corridor));
  EXPECT_FALSE(extension->vetoCustomization(0, acrxFindClass(u"RvDbAlignment")));
  app().UnregisterDatabaseObjects();
  EXPECT_EQ(acrxFindClass(u"RvDbCorridor"), nullptr);
  app().RegisterDatabaseObjects();
  corridor = acrxFindClass(u"RvDbCorridor");
  ASSERT_NE(corridor, nullptr);
  EXPECT_NE(corridor->getX(AcDbPropertyFilterCustomizationPE::desc()), nullptr);
}

TEST_F(AlignmentApp, TheCorridorClassIsRegisteredWithItsData) {
  AcRxObject* made = rvagtest::expectModuleClass(u"RvDbCorridor", u"RvDbStyleEntity", u"RVDBCORRIDOR", u"Коридор",
                                                 RvAg::kSeparatorTabs);
  ASSERT_NE(RvDbCorridor::cast(made), nullptr);
  EXPECT_EQ(RvDbCorridor::cast(made)->count(), 0);
  EXPECT_FALSE(RvDbCorridor::cast(made)->showTooltip());
  delete made;
}

int gModifiedCalls = 0;
void modifiedOne(AcDbObject*) { ++gModifiedCalls; }
void modifiedTwo(AcDbObject*) { gModifiedCalls += 10; }
void erasedOne(AcDbObject*, bool) {}

TEST_F(AlignmentApp, CallbackListsTakeACallbackOnceAndLetItGo) {
  rvagAppendAlignmentRactorModifiedFunc(&modifiedOne);
  rvagAppendAlignmentRactorModifiedFunc(&modifiedTwo);
  rvagAppendAlignmentRactorModifiedFunc(&modifiedOne);
  rvagAppendAlignmentRactorModifiedFunc(nullptr);
  ASSERT_EQ(app().modifiedFuncs().size(), 2u);
  EXPECT_EQ(app().modifiedFuncs()[0], &modifiedOne);
  EXPECT_EQ(app().modifiedFuncs()[1], &modifiedTwo);
  rvagRemoveAlignmentRactorModifiedFunc(&modifiedOne);
  ASSERT_EQ(app().modifiedFuncs().size(), 1u);
  EXPECT_EQ(app().modifiedFuncs()[0], &modifiedTwo);
  rvagRemoveAlignmentRactorModifiedFunc(&modifiedTwo);
  rvagRemoveAlignmentRactorModifiedFunc(&modifiedTwo);
  EXPECT_TRUE(app().modifiedFuncs().empty());

  rvagAppendAlignmentRactorErasedFunc(&erasedOne);
  rvagAppendAlignmentRactorErasedFunc(&erasedOne);
  EXPECT_EQ(app().erasedFuncs().size(), 1u);
  rvagRemoveAlignmentRactorErasedFunc(&erasedOne);
  EXPECT_TRUE(app().erasedFuncs().empty());
}

bool profileDataStub(AcDbObject*, double, double*, double*) { return true; }
void subEraseStub(const AcDbObjectId&) {}

TEST_F(AlignmentApp, SettersStoreTheirCallbackAndNullUninstalls) {
  EXPECT_EQ(app().profileDataAtStationFunc, nullptr);
  rvagSetAlignmentGetProfileDataAtStationFunc(&profileDataStub);
  rvagSetAlignmentSubEraseFunc(&subEraseStub);
  EXPECT_EQ(app().profileDataAtStationFunc, &profileDataStub);
  EXPECT_EQ(app().subEraseFunc, &subEraseStub);
  rvagSetAlignmentGetProfileDataAtStationFunc(nullptr);
  rvagSetAlignmentSubEraseFunc(nullptr);
  EXPECT_EQ(app().profileDataAtStationFunc, nullptr);
  EXPECT_EQ(app().subEraseFunc, nullptr);

  EXPECT_TRUE(rvagIsAlignmentRactorActive());
  rvagSetAlignmentRactorActive(false);
  EXPECT_FALSE(rvagIsAlignmentRactorActive());
  rvagSetAlignmentRactorActive(true);
}

// The formatting functions with the settings of a drawing that is current.
class AlignmentFormatting : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    rvagtest::registerClasses();
    rvstStylesApp()->OnkInitAppMsg();
  }
  static void TearDownTestSuite() { rvstStylesApp()->OnkUnloadAppMsg(); }
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(document); }

  CString text(int kind, double value, bool prompt) {
    const RvStValueDouble* format = rvstSettingsValue(kind, document->database(), nullptr)->asDouble();
    return prompt ? format->valueToPrompt(value) : format->valueString(value);
  }
  AcApDocument* document = nullptr;
};

TEST_F(AlignmentFormatting, OffsetsWithoutValueAndPointsInBothForms) {
  for (bool prompt : {true, false}) {
    EXPECT_EQ(rvagOffsetToString(RvAg::kNoValue, prompt), CString(u"?????"));
    EXPECT_EQ(rvagOffsetToString(2.5, prompt), text(3, 2.5, prompt));
    EXPECT_EQ(rvagPoint3dToString(AcGePoint3d(1, 2, 3), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt) + u", Z: " + text(5, 3, prompt));
    EXPECT_EQ(rvagPoint2dToString(AcGePoint2d(1, 2), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt));
  }
  EXPECT_FALSE(text(4, 1, true).IsEmpty());
}

TEST_F(AlignmentFormatting, EachFormatterUsesTheValueOfItsKind) {
  const struct {
    CString (*format)(double, bool);
    int kind;
  } cases[] = {{&rvagDistanceToString, 3}, {&rvagCoordinateToString, 4}, {&rvagElevationToString, 5},
               {&rvagAngleToString, 6},    {&rvagDirectionToString, 7},  {&rvagAreaToString, 8},
               {&rvagVolumeToString, 9},   {&rvagGradeToString, 10},     {&rvagPaperToString, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.format(0.75, false), text(c.kind, 0.75, false));
    EXPECT_EQ(c.format(0.75, true), text(c.kind, 0.75, true));
  }
  EXPECT_EQ(rvagDoubleToString(1.5), text(2, 1.5, true));
  EXPECT_EQ(rvagIntegerToString(42), CString(u"42"));
  double offset = 0;
  ASSERT_NE(rvagStringToOffset(text(3, 4.25, true), offset), 0);
  EXPECT_DOUBLE_EQ(offset, 4.25);
}

}  // namespace
