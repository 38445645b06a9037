// The piping module's step at each drawing load: a drawing this build can work with gets its style
// branch and settings, without undo recording and with the drawing's own recording state back; one of a
// newer drawing version is left as it is.
#include <gtest/gtest.h>

#include "RvNtObjectsApp.h"
#include "RvNtStyleManager.h"
#include "RvStDrawingStorage.h"
#include "StyleTreeSupport.h"
#include "acdocman.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"
#include "rvstTree.h"

namespace {

class PipingDrawingLoad : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvnttest::registerClasses(); }
  void SetUp() override {
    previous = acDocManager->curDocument();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
    db = document->database();
    rvstCheckDrawingStorage(db);
  }
  void TearDown() override {
    if (RvNtDatabaseReactor* reactor = rvntObjectsApp()->databaseReactor()) reactor->detach(db);
    acDocManager->closeDocument(document);
    if (previous != nullptr) acDocManager->setCurDocument(previous);
  }
  // Writes the version into the drawing's version record.
  void setDrawingVersion(int version) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId productId;
    nod->getAt(u"VESTREL", productId);
    nod->close();
    AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForRead);
    ASSERT_EQ(product.openStatus(), Acad::eOk);
    AcDbObjectId recordId;
    ASSERT_EQ(product->getAt(u"DRAWING_VERSION", recordId), Acad::eOk);
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
    ASSERT_EQ(record.openStatus(), Acad::eOk);
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
  }
  // The host's drawing-load message, with the module initialised as the host does before.
  void loadDrawing() {
    ASSERT_NE(rvntObjectsApp(), nullptr);
    rvntObjectsApp()->OnkInitAppMsg();
    rvntObjectsApp()->acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
  AcApDocument* document = nullptr;
  AcApDocument* previous = nullptr;
  AcDbDatabase* db = nullptr;
  RvNtStyleManager manager;
};

TEST_F(PipingDrawingLoad, AValidDrawingIsPreparedWithoutUndo) {
  ASSERT_TRUE(rvstIsDrawingValid(document));
  for (bool recording : {true, false}) {
    db->disableUndoRecording(!recording);
    loadDrawing();
    EXPECT_EQ(db->undoRecording(), recording);
  }
  EXPECT_TRUE(rvntObjectsApp()->databaseReactor()->isAttached(db));
  // The unload message detaches the reactor again.
  rvntObjectsApp()->acrxEntryPoint(AcRx::kUnloadDwgMsg, nullptr);
  EXPECT_FALSE(rvntObjectsApp()->databaseReactor()->isAttached(db));
  EXPECT_FALSE(manager.root(db).isNull());
  EXPECT_FALSE(manager.settings(db).isNull());
  EXPECT_FALSE(manager.styleStandard(RvNt::kStyleTrenchTableSummary, db).isNull());
}

TEST_F(PipingDrawingLoad, ADrawingOfANewerVersionIsLeftAlone) {
  setDrawingVersion(45);
  ASSERT_FALSE(rvstIsDrawingValid(document));
  const Adesk::UInt64 handle = rvntstyletest::nextHandle(*db);
  loadDrawing();
  EXPECT_TRUE(manager.root(db).isNull());
  EXPECT_FALSE(rvntObjectsApp()->databaseReactor()->isAttached(db));
  EXPECT_EQ(rvntstyletest::nextHandle(*db), handle);
}

}  // namespace
