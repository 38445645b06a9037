// The alignment module's drawing load and unload: the registry of the current project, the database
// reactor attached and detached, and the style references of drawings older than version 37.
#include "../AlignmentTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignmentStyle.h"
#include "acdocman.h"
#include "adscodes.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"

namespace {

const GUID kLoadProject = {0x5eed5eed, 0x0001, 0x0002, {9, 8, 7, 6, 5, 4, 3, 2}};

class AlignmentDrawingLoad : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    mPrevious = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  }
  void TearDown() override {
    acDocManager->closeDocument(document);
    acdbHostApplicationServices()->setWorkingDatabase(mPrevious);
  }
  AcDbDatabase* db() { return document->database(); }
  RvAgObjectsApp& app() { return *rvagObjectsApp(); }

  // Writes the drawing's version record (-1: removes it).
  void setDrawingVersion(int version) {
    AcDbObjectPointer<AcDbDictionary> named(db()->namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId productId;
    if (named->getAt(u"VESTREL", productId) != Acad::eOk) {
      auto* created = new AcDbDictionary();
      ASSERT_EQ(named->setAt(u"VESTREL", created, productId), Acad::eOk);
      created->close();
    }
    named.close();
    AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
    AcDbObjectId old;
    if (product->getAt(kRvstDrawingVersionKey, old) == Acad::eOk) {
      AcDbObjectPointer<AcDbObject> record(old, AcDb::kForWrite);
      product->remove(kRvstDrawingVersionKey);
      record->erase();
    }
    if (version < 0) return;
    auto* record = new AcDbXrecord();
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, RTNONE);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    AcDbObjectId id;
    ASSERT_EQ(product->setAt(kRvstDrawingVersionKey, record, id), Acad::eOk);
    record->close();
  }

  AcDbDatabase* mPrevious = nullptr;
  AcApDocument* document = nullptr;
};

TEST_F(AlignmentDrawingLoad, ALoadedDrawingGetsTheRegistryAndTheReactorUntilItIsUnloaded) {
  rvagtest::CurrentProject project(kLoadProject);
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  RvAgDatabaseReactor* reactor = app().databaseReactor();
  ASSERT_NE(reactor, nullptr);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  RvAgObjectManager* manager = rvagObjectManager();
  ASSERT_EQ(manager, app().objectManager());
  EXPECT_FALSE(manager->root(RvAg::kObjectAlignment, db()).isNull());
  EXPECT_TRUE(reactor->isAttached(db()));
  const AcDbObjectId four = rvagtest::addAlignment(*db(), 4);
  EXPECT_EQ(manager->alignmentId(4, db()), four);

  ASSERT_EQ(app().OnkUnloadDwgMsg(), AcRx::kRetOK);
  EXPECT_FALSE(reactor->isAttached(db()));
  rvagtest::addAlignment(*db(), 5);
  EXPECT_TRUE(manager->alignmentId(5, db()).isNull());
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(app().databaseReactor(), nullptr);
}

TEST_F(AlignmentDrawingLoad, WithoutAProjectTheDrawingGetsNoRegistry) {
  rvagtest::CurrentProject none(GUID_NULL, 0);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  rvagtest::CurrentProject project(kLoadProject);
  EXPECT_TRUE(rvagObjectManager()->root(RvAg::kObjectAlignment, db()).isNull());
}

TEST_F(AlignmentDrawingLoad, StyleReferencesAreMadeForDrawingsBeforeVersion37Only) {
  auto* style = new RvDbAlignmentStyle();
  AcDbObjectId styleId;
  ASSERT_EQ(db()->addAcDbObject(styleId, style), Acad::eOk);
  style->close();
  const AcDbObjectId alignmentId = rvagtest::addAlignment(*db(), 1);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    alignment->setStyleId(styleId);
  }
  struct Row {
    int version;
    int references;
  };
  for (const Row& row : {Row{36, 1}, Row{2, 1}, Row{37, 0}, Row{44, 0}, Row{-1, 0}}) {
    setDrawingVersion(row.version);
    {
      AcDbObjectPointer<RvDbAlignmentStyle> opened(styleId, AcDb::kForWrite);
      opened->referenceEntityRemoveAll();
    }
    rvagObjectManager()->createStyleReferences();
    AcDbObjectPointer<RvDbAlignmentStyle> opened(styleId, AcDb::kForRead);
    EXPECT_EQ(opened->referenceEntityCount(), row.references) << row.version;
  }
}

}  // namespace
