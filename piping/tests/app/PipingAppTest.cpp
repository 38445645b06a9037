// The piping module's application object: its names, the registration and removal of its classes and
// service, the casing labels' converter and the hooks installed at initialisation and gone at unload,
// the callback interface and the object manager.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvBsApp.h"
#include "RvDbCase.h"
#include "RvDbNetworkLabel.h"
#include "RvDbSegmentInfo.h"
#include "RvNtCallback.h"
#include "RvNtObjectsApp.h"
#include "RvStPlacement.h"
#include "RvStValue.h"
#include "rvntSettingsValue.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

// These tests work on the one application object that rvntObjectsApp() returns, so whatever they
// register, install or set there stays in place for the tests that follow. The first fixture
// registers the classes once for its suite. The converter fixture builds a network with one casing
// and fetches the conversion function by its placement kind, and the object manager fixture works
// in a drawing. A test that removes the classes or unloads the module sets it up again before it
// ends, and the callback tests finish with no instance installed.
class PipingApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvnttest::registerClasses(); }
  RvNtObjectsApp& app() { return *rvntObjectsApp(); }
};

TEST_F(PipingApp, TheModuleNamesItselfItsFileAndThePresentationModule) {
  ASSERT_NE(rvntObjectsApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvPiping"));
  EXPECT_FALSE(app().IsModuleARX());
  CString file;
  ASSERT_TRUE(RvBsApp::g_mapModules.Lookup(u"RvPiping", file));
  // The entry joins the module name, the suffix of the build and ".dbx"; the false answer of
  // IsModuleARX() goes with that extension.
  EXPECT_EQ(file, CString(u"RvPiping") + RVBS_MODULE_SUFFIX + u".dbx");
  // One list, emptied and refilled on every call.
  CStringArray* first = app().GetRequiredModules();
  CStringArray* second = app().GetRequiredModules();
  EXPECT_EQ(first, second);
  // A list that was only appended to would hold two names after the second call.
  ASSERT_EQ(second->GetSize(), 1);
  EXPECT_EQ(second->GetAt(0), CString(u"RvPresentation"));
}

TEST_F(PipingApp, ClassesAndTheServiceAreRegisteredAndRemovedAgain) {
  app().RegisterDatabaseObjects();
  EXPECT_TRUE(acrxServiceIsRegistered(kRvPipingService));
  app().UnregisterDatabaseObjects();
  // A class left in the runtime dictionary would keep a descriptor that points into a module which
  // may be gone, so the lookup of each name must give null.
  for (const ACHAR* name :
       {u"RvDbNet", u"RvDbExtensionLine", u"RvDbNetTrench", u"RvDbNetTrenchTableStyle", u"RvDbNetworkStyle",
        u"RvDbNetworkLabel", u"RvDbNetworkLabelSet", u"RvDbSettingsNetwork", u"RvDbTableDataNetworkEntity",
        u"RvDbTableDataNetworkIntersectionPoints", u"RvDbTableDataNetworkWell"}) {
    EXPECT_EQ(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  }
  EXPECT_FALSE(acrxServiceIsRegistered(kRvPipingService));
  // Registered again for the other tests of the program.
  app().RegisterDatabaseObjects();
  EXPECT_NE(acrxFindClass(u"RvDbNet"), nullptr);
}

// This stub and the three after it are only installed and compared by address. The tests never
// call them, so their results do not matter.
int ntTestElevation(const AcGePoint2d*, double*, int) { return 0; }
int ntTestFixGet(const CString&, RvDbNet::GripFixType*) { return 0; }
int ntTestFixSet(const CString&, RvDbNet::GripFixType) { return 0; }
AcDbGripOperations::ReturnValue ntTestRtClk(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*&,
                                            ContextMenuItemIndexPtr&) {
  return AcDbGripOperations::eOk;
}

TEST_F(PipingApp, InitialisationInstallsTheConverterAndTheReactorUnloadRemovesThemWithTheHooks) {
  app().OnkInitAppMsg();
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementNetworkCase), &rvntCaseConvertLocation);
  ASSERT_NE(app().databaseReactor(), nullptr);
  // The handlers are set and read back first because the null checks after unloading would also
  // pass if the hooks had never been stored.
  rvntSetRtClkHandler(&ntTestRtClk);
  rvntSetElevationAtPointPtr(&ntTestElevation);
  rvntSetGripFixTypeGetFunc(&ntTestFixGet);
  rvntSetGripFixTypeSetFunc(&ntTestFixSet);
  EXPECT_EQ(rvntRtClkHandler(), &ntTestRtClk);
  EXPECT_EQ(rvntElevationAtPoint(), &ntTestElevation);
  EXPECT_EQ(rvntGripFixTypeGetFunc(), &ntTestFixGet);
  EXPECT_EQ(app().gripFixTypeSetFunc(), &ntTestFixSet);

  // Unloading has to clear these pointers, since one left behind would lead into code that is no
  // longer loaded. The database reactor goes too, so callers must test databaseReactor() for null.
  app().OnkUnloadAppMsg();
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementNetworkCase), nullptr);
  EXPECT_EQ(app().databaseReactor(), nullptr);
  EXPECT_EQ(rvntRtClkHandler(), nullptr);
  EXPECT_EQ(rvntElevationAtPoint(), nullptr);
  EXPECT_EQ(rvntGripFixTypeGetFunc(), nullptr);
  EXPECT_EQ(app().gripFixTypeSetFunc(), nullptr);
  // A second initialisation installs them again.
  app().OnkInitAppMsg();
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementNetworkCase), &rvntCaseConvertLocation);
  EXPECT_NE(app().databaseReactor(), nullptr);
}

TEST_F(PipingApp, TheTypedValuesAreTheThirteenKinds) {
  // The index doubles as the type number: the value at index 3 must report type 3. Index 13 is the
  // first past the end and gives null rather than a read outside the table.
  for (unsigned int i = 0; i < RvNtObjectsApp::kSettingsValueCount; ++i) {
    ASSERT_NE(rvntSettingsValue(i), nullptr) << i;
    EXPECT_EQ(static_cast<unsigned int>(rvntSettingsValue(i)->valueType()), i);
  }
  EXPECT_EQ(rvntSettingsValue(13), nullptr);
}

// A network along the x axis from (0, 0) to (20, 0) with casing 3 over its first 10 units, half-width 1:
// its line c0-c1 runs at y = 1, its line c3-c2 at y = -1.
class PipingCaseConverter : public rvnttest::PipingDrawingTest {
protected:
  // Two vertices give one segment, index 0, which receives the casing. Initialisation must come
  // before the lookup, because it is what installs the converter; without it convert would be
  // null.
  void SetUp() override {
    rvnttest::PipingDrawingTest::SetUp();
    rvnttest::addVertices(net, {{0, 0}, {20, 0}});
    net.setDrawCaseWidth(1.0);
    auto* casing = new RvDbCase(net.segmentInfo(0));
    casing->setId(3);
    casing->setStartDist(0.0);
    casing->setEndDist(10.0);
    net.segmentInfo(0)->addCase(casing);
    rvntObjectsApp()->OnkInitAppMsg();
    convert = RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementNetworkCase);
    ASSERT_NE(convert, nullptr);
  }
  RvDbNet net;
  // With 1 as its last argument it turns a placement into a point; with 0 it reads the point and
  // writes the element parameter back.
  RvStPlacementConvertLocationFunc convert = nullptr;
};

TEST_F(PipingCaseConverter, TheElementIndexNamesTheCasingAndItsSide) {
  // The size of the index is the casing's id and its sign picks the side: -3 is the line at y = 1,
  // 3 the line at y = -1. The parameter is a fraction of the casing's length, so 0.25 of 10 units
  // gives x = 2.5.
  const struct {
    int index;
    double param;
    double y;
  } cases[] = {{-3, 0.5, 1.0}, {3, 0.5, -1.0}, {-3, 0.25, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    RvStPlacement placement = RvStPlacement::newNetworkCase(c.index, c.param, nullptr);
    AcGePoint2d point;
    ASSERT_TRUE(convert(&net, placement, point, 1));
    EXPECT_NEAR(point.x, 10.0 * c.param, 1e-9);
    EXPECT_NEAR(point.y, c.y, 1e-9);
    // Back from a point of the same side line.
    placement.setElementParam(0.9);
    // The parameter was overwritten with 0.9, so the value read back can only come from the point:
    // x = 2.5 over a length of 10 gives 0.25 again.
    ASSERT_TRUE(convert(&net, placement, point, 0));
    EXPECT_NEAR(placement.elementParam(), c.param, 1e-9);
  }
}

TEST_F(PipingCaseConverter, AnUnknownCasingOrAnotherEntityIsRefusedWithNothingChanged) {
  // No casing has the id 4, so both directions must fail. The point (7, 8) and the parameter 0.5
  // are start values that would show a partial write.
  RvStPlacement placement = RvStPlacement::newNetworkCase(-4, 0.5, nullptr);
  AcGePoint2d point(7, 8);
  EXPECT_FALSE(convert(&net, placement, point, 1));
  EXPECT_FALSE(convert(&net, placement, point, 0));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(7, 8)));
  EXPECT_DOUBLE_EQ(placement.elementParam(), 0.5);
  // The index -3 would be good for the network, so this refusal can only come from the check of
  // the entity's class.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  RvStPlacement onCasing = RvStPlacement::newNetworkCase(-3, 0.5, nullptr);
  EXPECT_FALSE(convert(&line, onCasing, point, 1));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(7, 8)));
}

// ---- callback interface ----

class NtTestCallback : public RvNtCallback {
public:
  // The number comes back from IsNetModuleStarted(), which lets a test tell which instance
  // answered: 1 for the first, 2 for the second.
  explicit NtTestCallback(int started) : mStarted(started) {}
  bool getStandardDistanceProfile(const CString&, const CString&, double& distance) override {
    distance = 0.5;
    return true;
  }
  bool pickObjectStyle(const AcDbObjectId&, const AcDbObjectId&, int, HWND, AcDbObjectId&) override { return true; }
  int GetIntersectPointsCount(const CString&, int, int, int) override { return 4; }
  int GetIntersectionPointValue(const CString&, int, int, int, int, const CString&, COleVariant&) override { return 1; }
  int IsNetModuleStarted() override { return mStarted; }

private:
  int mStarted;
};

TEST(PipingCallback, WithoutAnInstanceEachCallAnswersItsDefault) {
  // The instance pointer is static, so this holds only while other tests withdraw what they
  // installed.
  ASSERT_EQ(RvNtCallback::s_pCallbackInstance, nullptr);
  RvNtCallback callback;
  double distance = 7.0;
  AcDbObjectId picked;
  COleVariant value;
  EXPECT_FALSE(callback.getStandardDistanceProfile(u"а", u"б", distance));
  EXPECT_FALSE(callback.pickObjectStyle(AcDbObjectId::kNull, AcDbObjectId::kNull, 31, nullptr, picked));
  // The default is -1 here and not 0, so a missing answer can be told from a count of no points.
  EXPECT_EQ(callback.GetIntersectPointsCount(u"Сеть", 0, 0, 0), -1);
  EXPECT_EQ(callback.GetIntersectionPointValue(u"Сеть", 0, 0, 0, 0, u"X", value), 0);
  EXPECT_EQ(callback.IsNetModuleStarted(), 0);
  // A call without an instance leaves its output argument alone, so a value preset by the caller
  // survives.
  EXPECT_DOUBLE_EQ(distance, 7.0);
}

TEST(PipingCallback, TheFirstInstanceStaysUntilWithdrawn) {
  NtTestCallback first(1), second(2);
  RvNtCallback::setInstance(&first);
  // While one instance is set, a second is ignored and does not replace it, so the plain callback
  // below forwards to the first and gets 1, not 2.
  RvNtCallback::setInstance(&second);
  RvNtCallback callback;
  double distance = 0.0;
  EXPECT_EQ(&RvNtCallback::instance(), &first);
  EXPECT_EQ(callback.IsNetModuleStarted(), 1);
  EXPECT_TRUE(callback.getStandardDistanceProfile(u"а", u"б", distance));
  EXPECT_DOUBLE_EQ(distance, 0.5);
  EXPECT_EQ(callback.GetIntersectPointsCount(u"Сеть", 1, 0, 0), 4);
  // Null withdraws it; then another one may be installed.
  RvNtCallback::setInstance(nullptr);
  EXPECT_EQ(RvNtCallback::s_pCallbackInstance, nullptr);
  EXPECT_EQ(callback.IsNetModuleStarted(), 0);
  RvNtCallback::setInstance(&second);
  EXPECT_EQ(callback.IsNetModuleStarted(), 2);
  RvNtCallback::setInstance(nullptr);
  // An installed plain callback answers the defaults rather than calling itself.
  RvNtCallback plain;
  RvNtCallback::setInstance(&plain);
  EXPECT_EQ(plain.GetIntersectPointsCount(u"Сеть", 0, 0, 0), -1);
  // The installed object is a local of this test, and the static pointer must not outlive it.
  RvNtCallback::setInstance(nullptr);
}

// ---- object manager ----

class PipingObjectManager : public rvnttest::PipingDrawingTest {
protected:
  RvNtObjectManager manager;
};

TEST_F(PipingObjectManager, ALayerOfAPatternIsMadeOnceWithEveryMarkReplaced) {
  // Each * takes the first text and each # the second, wherever they stand and however often.
  const AcDbObjectId made = manager.objectLayerId(30, u"*_сеть_#_*#", u"В1", u"Д", &db);
  ASSERT_FALSE(made.isNull());
  // Layer "0" is the answer on failure, so a different id shows that a layer was really made.
  EXPECT_NE(made, db.layerZero());
  AcDbObjectPointer<AcDbLayerTableRecord> layer(made, AcDb::kForRead);
  ASSERT_EQ(layer.openStatus(), Acad::eOk);
  const ACHAR* name = nullptr;
  layer->getName(name);
  EXPECT_EQ(CString(name), CString(u"В1_сеть_Д_В1Д"));
  layer.close();
  // The type is not consulted: the same name finds the same layer.
  EXPECT_EQ(manager.objectLayerId(10, u"*_сеть_#_*#", u"В1", u"Д", &db), made);
  // A name the layer table refuses gives layer "0".
  EXPECT_EQ(manager.objectLayerId(30, u"a<b>*", u"", u"", &db), db.layerZero());
}

TEST_F(PipingObjectManager, TypesAndSelections) {
  AcDbObjectIdArray ids;
  // The null id put in beforehand must be gone afterwards: the array is emptied even when nothing
  // is found and the call returns false.
  ids.append(AcDbObjectId::kNull);
  EXPECT_FALSE(manager.getObjectArray(30, ids, &db));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(manager.createDatabase(&db), 1);
  // Success from createDatabase() does not mean that there is a root: for the object manager it
  // stays null.
  EXPECT_TRUE(manager.root(&db).isNull());
  auto* net = new RvDbNet();
  rvnttest::addVertices(*net, {{0, 0}, {10, 0}});
  const AcDbObjectId netId = rvnttest::appendNet(db, net);
  ASSERT_FALSE(netId.isNull());
  EXPECT_EQ(manager.objectType(netId), 10);
  EXPECT_EQ(manager.objectType(db.layerZero()), -1);
  EXPECT_EQ(manager.objectType(AcDbObjectId::kNull), -1);
  // The number that objectType() gives also selects the objects here: 10 finds the network just
  // appended, while 20 finds nothing and returns false.
  ASSERT_TRUE(manager.getObjectArray(10, ids, &db));
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], netId);
  EXPECT_FALSE(manager.getObjectArray(20, ids, &db));
  // Without network settings the tables' layer is "0" and cannot be set.
  manager.setObjectLayer(31, u"Колодцы", &db);
  // setObjectLayer() reports nothing, so only reading the layer back shows that the name was not
  // taken.
  EXPECT_EQ(manager.objectLayer(31, &db), u"0");
}

}  // namespace
