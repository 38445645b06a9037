// What the module frame does with the general labels and settings of a drawing: the drawing load connects
// attached labels to their objects (for a drawing this build can work with), and the station switch of
// the general settings chooses how distances are printed.
#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbTreeNode.h"
#include "RvPresentationApp.h"
#include "RvStDrawingStorage.h"
#include "RvStValueDouble.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "RvTopoplanApp.h"
#include "acdocman.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"
#include "rvstTree.h"
#include "rvtcFormatting.h"

namespace {

class TopoplanLabelLoad : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvtclabeltest::registerLabelTestClasses(); }
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    rvstCheckDrawingStorage(db());
  }
  void TearDown() override { acDocManager->closeDocument(document); }
  AcDbDatabase* db() { return document->database(); }
  AcApDocument* document = nullptr;
};

TEST_F(TopoplanLabelLoad, ADrawingThisBuildCanWorkWithGetsItsLabelsConnected) {
  for (int version : {44, 45}) {
    SCOPED_TRACE(version);
    const AcDbObjectId line =
        rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
    const AcDbObjectId label = rvtclabeltest::appendEntity(
        db(), new RvDbGeneralLabelEntity(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(1, 1), line));
    rvtclabeltest::setDrawingVersion(db(), version);
    ASSERT_EQ(rvtcGetObjectApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
    EXPECT_EQ(rvstLabelIsConnectionExist(RvDbGeneralLabelEntity::kConnectionName, line, label), version == 44);
    ASSERT_EQ(rvtcGetObjectApp()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  }
}

// The load of a drawing this build can work with gives it both style branches at their current versions;
// a drawing of a newer build gets none.
TEST_F(TopoplanLabelLoad, ADrawingLoadBuildsTheStyleBranches) {
  const RvTcStyleManager styles;
  rvtclabeltest::setDrawingVersion(db(), 45);
  ASSERT_EQ(rvtcGetObjectApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_TRUE(styles.rootGeneral(db()).isNull());
  ASSERT_EQ(rvtcGetObjectApp()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  rvtclabeltest::setDrawingVersion(db(), 44);
  ASSERT_EQ(rvtcGetObjectApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  for (const AcDbObjectId& root : {styles.rootGeneral(db()), styles.rootTopoplan(db())}) {
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForRead);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    EXPECT_EQ(node->data(), root == styles.rootGeneral(db()) ? 6 : 1);
  }
  EXPECT_FALSE(styles.settingsGeneral(db()).isNull());
  EXPECT_FALSE(styles.styleDefault(RvTc::kStyleSlope2dStyles, db()).isNull());
  ASSERT_EQ(rvtcGetObjectApp()->OnkUnloadDwgMsg(), AcRx::kRetOK);
}

// With the general settings asking for stations, distances print as stations; without settings, as
// distances.
TEST_F(TopoplanLabelLoad, TheStationSwitchOfTheGeneralSettingsChoosesTheStationFormat) {
  rvstStylesApp()->OnkInitAppMsg();
  EXPECT_EQ(rvtcUseStationFormatForDistance(), 0);
  RvStValueDouble* distance = rvstSettingsValue(RvSt::kValueDistance, db(), nullptr)->asDouble();
  RvStValueDouble* station = rvstSettingsValue(RvSt::kValueStation, db(), nullptr)->asDouble();
  EXPECT_EQ(rvtcStationToString(1234.5, 0), distance->valueString(1234.5));
  auto* settings = new RvDbSettingsGeneral(db());
  settings->setUseStationFormatForDistance(1);
  AcDbObjectId id;
  ASSERT_EQ(db()->addAcDbObject(id, settings), Acad::eOk);
  settings->close();
  {
    AcDbObjectPointer<RvDbTreeNode> general(rvtclabeltest::makeStyleNode(db(), RvTc::kStyleGeneral), AcDb::kForWrite);
    general->setAt(RvTcStyleManager::kNodeKey_General_Settings, id, true);
  }
  EXPECT_EQ(rvtcUseStationFormatForDistance(), 1);
  EXPECT_EQ(rvtcStationToString(1234.5, 0), station->valueString(1234.5));
  EXPECT_NE(station->valueString(1234.5), distance->valueString(1234.5));
  rvstStylesApp()->OnkUnloadAppMsg();
}

}  // namespace
