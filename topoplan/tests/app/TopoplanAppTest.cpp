// The topoplan module's application object: its names, class registration and removal with the service,
// the object-enable count, module start and end, the drawing-load and drawing-unload steps, and the value
// texts with a drawing's settings.
#include <gtest/gtest.h>

#include "../TopoplanTestObjects.h"
#include "../TopoplanTestSupport.h"
#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "RvDbRule.h"
#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTrait.h"
#include "RvPresentationApp.h"
#include "RvStValueDouble.h"
#include "RvTcObDataCache.h"
#include "RvTcObEditorReactor.h"
#include "RvTcObImpLineTypeEventManager.h"
#include "RvTcTypes.h"
#include "RvTopoplanApp.h"
#include "acdocman.h"
#include "aced.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvstDrawingSettings.h"
#include "rvtcFormatting.h"
#include "rvtesttext.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

using namespace rvtctest;

class TopoplanApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registerTopoplanClasses();
    registerTestObjects();
  }
  RvTopoplanApp& app() { return *rvtcGetObjectApp(); }
};

TEST_F(TopoplanApp, TheModuleNamesItselfAndThePresentationModule) {
  ASSERT_NE(rvtcGetObjectApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvTopoplan"));
  EXPECT_FALSE(app().IsModuleARX());
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvPresentation"));
  }
  EXPECT_NE(app().dataCache(), nullptr);
}

TEST_F(TopoplanApp, ClassesAndTheServiceAreRegisteredAndRemovedAgain) {
  int count = 0;
  const ACHAR* const* names = rvTopoplanClassNames(count);
  const ACHAR* const expected[] = {u"RvDbGeneralLabelNote",
                                   u"RvDbGeneralLabelTwoPoints",
                                   u"RvDbGeneralLabelEntity",
                                   u"RvDbTrait",
                                   u"RvDbRule",
                                   u"RvDbPolylineParam",
                                   u"RvDb3dPolylineParam",
                                   u"RvDbSlope2dStyle",
                                   u"RvDbSlope2d",
                                   u"RvDbSettingsGeneral",
                                   u"RvDbSettingsTopoplan",
                                   u"RvDbTableDataCommonEntityPoint",
                                   u"RvDbTableDataCommonEntityLine",
                                   u"RvDbTableDataCommonEntityArea",
                                   u"RvDbTableDataCommonEntitySummary",
                                   u"RvDbTableDataCommonLayerSummary",
                                   u"RvDbTableDataCommonComplex",
                                   u"RvDbTableDataCurveEntityPointOn",
                                   u"RvDbTableDataCurveEntitySegment",
                                   u"RvDbTableDataQuantitySummary",
                                   u"RvDbTableDataQuantityDetailed"};
  ASSERT_EQ(count, static_cast<int>(std::size(expected)));
  for (int i = 0; i < count; ++i) EXPECT_EQ(CString(names[i]), CString(expected[i])) << i;
  app().RegisterDatabaseObjects();
  for (const ACHAR* name : expected) EXPECT_NE(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  EXPECT_TRUE(acrxServiceIsRegistered(kRvTopoplanService));
  app().UnregisterDatabaseObjects();
  for (const ACHAR* name : expected) EXPECT_EQ(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  // No descriptor is left behind to be reached.
  EXPECT_EQ(RvDbRule::desc(), nullptr);
  EXPECT_EQ(RvDbTrait::desc(), nullptr);
  EXPECT_EQ(RvDbPolylineParam::desc(), nullptr);
  EXPECT_EQ(RvDb3dPolylineParam::desc(), nullptr);
  EXPECT_EQ(RvDbSlope2d::desc(), nullptr);
  EXPECT_EQ(RvDbSlope2dStyle::desc(), nullptr);
  EXPECT_FALSE(acrxServiceIsRegistered(kRvTopoplanService));
  // Registered again for the other tests of the program; a second registration changes nothing.
  app().RegisterDatabaseObjects();
  const AcRxClass* rule = acrxFindClass(u"RvDbRule");
  app().RegisterDatabaseObjects();
  EXPECT_EQ(acrxFindClass(u"RvDbRule"), rule);
  EXPECT_EQ(RvDbRule::desc(), rule);
}

// Each non-zero value counts a request, each 0 counts one off; more 0s than requests leave the count at 0,
// so that the next request locks the module again.
TEST_F(TopoplanApp, EnableRequestsAreCountedAndNeverBelowZero) {
  ASSERT_EQ(RvTopoplanApp::objectEnableCount(), 0);
  const struct {
    int value;
    int flag;
    int count;
  } steps[] = {{1, 1, 1}, {1, 1, 2}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {5, 5, 1}, {0, 0, 0}};
  for (const auto& s : steps) {
    app().setObjectEnable(s.value);
    EXPECT_EQ(app().objectEnable(), s.flag) << s.value;
    EXPECT_EQ(RvTopoplanApp::objectEnableCount(), s.count) << s.value;
  }
}

TEST_F(TopoplanApp, ModuleStartAddsTheEditorReactorAndModuleEndRemovesIt) {
  const int before = acedEditor->reactorCount();
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  ASSERT_NE(app().editorReactor(), nullptr);
  EXPECT_TRUE(app().editorReactor()->isAdded());
  EXPECT_TRUE(acedEditor->hasReactor(app().editorReactor()));
  // The linetype guard: its manager's reactors join the host and the module's sink the manager.
  EXPECT_TRUE(acedEditor->hasReactor(app().eventManager()->editorReactor()));
  EXPECT_EQ(app().eventManager()->sinkCount(), 1);
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(app().editorReactor(), nullptr);
  EXPECT_EQ(acedEditor->reactorCount(), before);
  EXPECT_EQ(app().eventManager()->sinkCount(), 0);
}

// A loaded drawing gets its cache record and its view-dependent objects drawn again, also when this build
// cannot work with its version; unloading drops the record.
TEST_F(TopoplanApp, DrawingLoadReadsTheCacheAndRedrawsViewDependentObjects) {
  for (int version : {-1, 45}) {
    SCOPED_TRACE(version);
    AcApDocument* document = nullptr;
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    AcDbDatabase* db = document->database();
    if (version != -1) {
      AcDbDictionary* nod = nullptr;
      ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
      auto* product = new AcDbDictionary;
      AcDbObjectId id;
      ASSERT_EQ(nod->setAt(RVBS_PRODUCT_DICTIONARY, product, id), Acad::eOk);
      nod->close();
      auto* record = new AcDbXrecord;
      resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
      record->setFromRbChain(*chain);
      acutRelRb(chain);
      ASSERT_EQ(product->setAt(kRvstDrawingVersionKey, record, id), Acad::eOk);
      record->close();
      product->close();
    }
    EXPECT_EQ(rvstIsDrawingValid(document), version == -1);
    addViewDependent(db);
    RvTcTestViewDependent::redraws = 0;
    EXPECT_EQ(app().getGraphView(), 0);
    ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
    EXPECT_EQ(RvTcTestViewDependent::redraws, 1);
    // Only a drawing this build can work with is watched for rule linetypes.
    const bool valid = rvstIsDrawingValid(document);
    EXPECT_EQ(app().eventManager()->status(db) != nullptr, valid);
    EXPECT_EQ(app().getGraphView(), 1);
    app().setGraphView(3);
    EXPECT_EQ(app().getGraphView(), 3);
    app().setGraphView(9);
    EXPECT_EQ(app().getGraphView(), 3);
    ASSERT_EQ(app().OnkUnloadDwgMsg(), AcRx::kRetOK);
    EXPECT_EQ(app().getGraphView(), 0);
    EXPECT_EQ(app().eventManager()->status(db), nullptr);
    acDocManager->closeDocument(document);
  }
}

// The value texts with the settings of a drawing that is current.
class TopoplanFormatting : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registerTopoplanClasses();
    rvstStylesApp()->OnkInitAppMsg();
  }
  static void TearDownTestSuite() { rvstStylesApp()->OnkUnloadAppMsg(); }
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(document); }

  RvStValueDouble* format(int kind) { return rvstSettingsValue(kind, document->database(), nullptr)->asDouble(); }
  CString text(int kind, double value, bool prompt) {
    return prompt ? format(kind)->valueToPrompt(value) : format(kind)->valueString(value);
  }
  AcApDocument* document = nullptr;
};

TEST_F(TopoplanFormatting, EachFormatterUsesTheValueOfItsKind) {
  const struct {
    CString (*format)(double, int);
    int kind;
  } cases[] = {{&rvtcDistanceToString, 3}, {&rvtcCoordinateToString, 4}, {&rvtcElevationToString, 5},
               {&rvtcAngleToString, 6},    {&rvtcDirectionToString, 7},  {&rvtcAreaToString, 8},
               {&rvtcVolumeToString, 9},   {&rvtcGradeToString, 10},     {&rvtcPaperToString, 12},
               {&rvtcOffsetToString, 3},   {&rvtcStationToString, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_FALSE(text(c.kind, 0.75, false).IsEmpty());
    EXPECT_EQ(c.format(0.75, 0), text(c.kind, 0.75, false));
    EXPECT_EQ(c.format(0.75, 1), text(c.kind, 0.75, true));
    EXPECT_EQ(rvtcValueToString(0.75, c.kind, 1), text(c.kind, 0.75, true));
  }
  EXPECT_EQ(rvtcDoubleToString(1.5), text(2, 1.5, true));
  EXPECT_EQ(rvtcIntegerToString(42), CString(u"42"));
  EXPECT_EQ(rvtcIntegerToString(-7), CString(u"-7"));
  EXPECT_EQ(rvtcUseStationFormatForDistance(), 0);
  EXPECT_EQ(rvtcSettingsValue(3), rvstSettingsValue(3, document->database(), nullptr));
}

TEST_F(TopoplanFormatting, NoValueIsPrintedAsQuestionMarksAndPointsInBothForms) {
  for (int prompt : {0, 1}) {
    EXPECT_EQ(rvtcStationToString(RvTc::kNoValue, prompt), CString(u"?????"));
    EXPECT_EQ(rvtcOffsetToString(RvTc::kNoValue, prompt), CString(u"?????"));
    EXPECT_EQ(rvtcPoint2dToString(AcGePoint2d(1, 2), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt));
    EXPECT_EQ(rvtcPoint3dToString(AcGePoint3d(1, 2, 3), prompt),
              CString(u"X: ") + text(4, 1, prompt) + u", Y: " + text(4, 2, prompt) + u", Z: " + text(5, 3, prompt));
  }
}

// The formatters with a precision use it once: the drawing's precision of the kind stays.
TEST_F(TopoplanFormatting, PrecisionFormattersLeaveTheDrawingsPrecision) {
  const struct {
    CString (*format)(double, int);
    int kind;
  } cases[] = {{&rvtcAngleToStringEx, 6}, {&rvtcDistanceToStringEx, 3}, {&rvtcDoubleToStringEx, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const RvSt::PrecisionType held = format(c.kind)->precision();
    format(c.kind)->setPrecision(static_cast<RvSt::PrecisionType>(5));
    const CString atFive = text(c.kind, 0.123456789, true);
    format(c.kind)->setPrecision(held);
    EXPECT_EQ(c.format(0.123456789, 5), atFive);
    EXPECT_EQ(format(c.kind)->precision(), held);
  }
  double value = 0.0;
  ASSERT_NE(rvtcStringToValue(text(3, 4.25, true), value, 3), 0);
  EXPECT_DOUBLE_EQ(value, 4.25);
}

}  // namespace
