// The topoplan object manager: the kinds of objects, the objects of a kind in the drawing asked, the layers
// kept by the settings and made by pattern, the roots it never makes, the redraw, the label connections
// and the style references of older drawings.
#include "../TopoplanTestObjects.h"
#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbTreeNode.h"
#include "RvTcKinds.h"
#include "RvTcObjectManager.h"
#include "RvTcStyleManager.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "RvStDrawingStorage.h"
#include "rvstDrawingSettings.h"
#include "rvstTree.h"

namespace {

class TopoplanObjectManagerTest : public rvtclabeltest::GeneralLabelTest {
protected:
  static void SetUpTestSuite() {
    GeneralLabelTest::SetUpTestSuite();
    rvtctest::registerTestObjects();
  }
  void SetUp() override {
    GeneralLabelTest::SetUp();
    noteStyle = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelNote, u"Стандартный", {});
    twoStyle = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTwoPoints, u"Стандартный", {});
    tangentStyle = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {});
  }
  // The settings of both branches in the drawing, made with their defaults.
  void addSettings(AcDbDatabase* database) {
    const RvTcStyleManager styles;
    rvtclabeltest::makeStyleNode(database, RvTc::kStyleGeneral);
    rvtclabeltest::makeStyleNode(database, RvTc::kStyleTopoplan);
    auto* general = new RvDbSettingsGeneral(database);
    general->createDefault(database);
    auto* topoplan = new RvDbSettingsTopoplan(database);
    topoplan->createDefault(database);
    putInNode(database, styles.rootGeneral(database), RvTcStyleManager::kNodeKey_General_Settings, general);
    putInNode(database, styles.rootTopoplan(database), RvTcStyleManager::kNodeKey_Topoplan_Settings, topoplan);
  }
  static void putInNode(AcDbDatabase* database, const AcDbObjectId& nodeId, const ACHAR* key, AcDbObject* object) {
    AcDbObjectId id;
    ASSERT_EQ(database->addAcDbObject(id, object), Acad::eOk);
    object->close();
    AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    node->setAt(key, id, true);
  }
  int referenceCount(const AcDbObjectId& styleId) {
    AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForRead);
    return style.openStatus() == Acad::eOk ? style->referenceEntityCount() : -1;
  }

  RvTcObjectManager manager;
  AcDbObjectId noteStyle;
  AcDbObjectId twoStyle;
  AcDbObjectId tangentStyle;
};

TEST_F(TopoplanObjectManagerTest, TheKindOfAnObjectIsItsExactClass) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
  const AcDbObjectId note =
      rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelNote(noteStyle, AcDbObjectId::kNull, AcGePoint3d(1, 1, 1)));
  const AcDbObjectId two = rvtclabeltest::appendEntity(
      db(), new RvDbGeneralLabelTwoPoints(twoStyle, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId attached =
      rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelEntity(tangentStyle, tangentStyle, 0.5, line));
  const AcDbObjectId derived =
      rvtclabeltest::appendEntity(db(), new RvTcTestDerivedNote(noteStyle, AcDbObjectId::kNull, AcGePoint3d(2, 2, 2)));
  EXPECT_EQ(manager.objectType(note), 11);
  EXPECT_EQ(manager.objectType(two), 12);
  EXPECT_EQ(manager.objectType(attached), 13);
  EXPECT_EQ(manager.objectType(line), -1);
  EXPECT_EQ(manager.objectType(derived), -1);
  EXPECT_EQ(manager.objectType(AcDbObjectId::kNull), -1);
}

// The objects of a kind are those of the drawing asked, whichever drawing is the working one; kinds
// that are no entities of the module have none.
TEST_F(TopoplanObjectManagerTest, ObjectsOfAKindAreFoundInTheDrawingPassedIn) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
  const AcDbObjectId note =
      rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelNote(noteStyle, AcDbObjectId::kNull, AcGePoint3d(1, 1, 1)));
  const AcDbObjectId attached =
      rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelEntity(tangentStyle, tangentStyle, 0.5, line));
  const AcDbObjectId slope = rvtctest::addViewDependent(db());
  rvtctest::WorkingDrawing elsewhere;
  AcDbObjectIdArray ids;
  ASSERT_TRUE(manager.getObjectArray(10, ids, db()));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], note);
  EXPECT_EQ(ids[1], attached);
  ASSERT_TRUE(manager.getObjectArray(13, ids, db()));
  EXPECT_EQ(ids.length(), 1);
  ASSERT_TRUE(manager.getObjectArray(30, ids, db()));
  EXPECT_EQ(ids[0], slope);
  EXPECT_FALSE(manager.getObjectArray(12, ids, db()));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_FALSE(manager.getObjectArray(10, ids, elsewhere.db()));
  ids.append(line);
  EXPECT_FALSE(manager.getObjectArray(20, ids, db()));
  EXPECT_TRUE(ids.isEmpty());
  // Labels are entities, not style objects: no name of theirs is found.
  AcDbObjectPointer<RvDbGeneralLabelNote>(note, AcDb::kForWrite)->setName(u"Заметка");
  EXPECT_EQ(manager.isNameExists(11, u"заметка", db()), 0);
}

TEST_F(TopoplanObjectManagerTest, LayersOfKindsComeFromTheSettingsOfTheDrawing) {
  EXPECT_EQ(manager.objectLayer(11, db()), CString(u"0"));
  addSettings(db());
  EXPECT_EQ(manager.objectLayer(11, db()), CString(u"A_ОБЩИЕ_ПОДПИСИ_ЗАМЕТКА"));
  EXPECT_EQ(manager.objectLayer(40, db()), CString(u"A_ОБЩИЕ_ВЕДОМОСТИ_ОБОБЩЕННАЯ"));
  EXPECT_EQ(manager.objectLayer(30, db())[0], char16_t(0x0410));
  EXPECT_EQ(manager.objectLayer(10, db()), CString(u"0"));
  EXPECT_EQ(manager.objectLayer(99, db()), CString(u"0"));
  manager.setObjectLayer(12, u"Две точки", db());
  manager.setObjectLayer(30, u"Откосы", db());
  manager.setObjectLayer(99, u"Ничей", db());
  EXPECT_EQ(manager.objectLayer(12, db()), CString(u"Две точки"));
  EXPECT_EQ(manager.objectLayer(30, db()), CString(u"Откосы"));
  EXPECT_EQ(manager.objectLayer(99, db()), CString(u"0"));
  // Another drawing's settings are not those of this one.
  rvtctest::WorkingDrawing other;
  rvstCheckDrawingStorage(other.db());
  EXPECT_EQ(manager.objectLayer(12, other.db()), CString(u"0"));
  EXPECT_EQ(manager.objectLayer(12, db()), CString(u"Две точки"));
}

// "*" and "#" are replaced; a second call finds the layer the first one made.
TEST_F(TopoplanObjectManagerTest, APatternMakesItsLayerOnce) {
  auto layerCount = [&] {
    AcDbObjectPointer<AcDbLayerTable> table(db()->layerTableId(), AcDb::kForRead);
    int n = 0;
    AcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) ++n;
    delete it;
    return n;
  };
  const int before = layerCount();
  const AcDbObjectId first = manager.objectLayerId(13, u"ПОДПИСИ_*_#", u"Трасса", u"7", db());
  ASSERT_FALSE(first.isNull());
  EXPECT_NE(first, db()->layerZero());
  EXPECT_EQ(rvstGetLayerName(first), CString(u"ПОДПИСИ_Трасса_7"));
  EXPECT_EQ(manager.objectLayerId(20, u"ПОДПИСИ_*_#", u"Трасса", u"7", db()), first);
  EXPECT_EQ(layerCount(), before + 1);
  // The layer of a kind's setting in the working drawing; layer "0" for a kind without one.
  EXPECT_EQ(manager.objectLayerId(99), db()->layerZero());
  addSettings(db());
  const AcDbObjectId noteLayer = manager.objectLayerId(11);
  EXPECT_EQ(rvstGetLayerName(noteLayer), CString(u"A_ОБЩИЕ_ПОДПИСИ_ЗАМЕТКА"));
  EXPECT_EQ(manager.objectLayerId(11), noteLayer);
}

TEST_F(TopoplanObjectManagerTest, TheRootsAreFoundButNeverMade) {
  EXPECT_TRUE(manager.root(db()).isNull());
  EXPECT_TRUE(manager.rootLabel(db()).isNull());
  EXPECT_EQ(manager.createDatabase(db()), 1);
  EXPECT_TRUE(manager.root(db()).isNull());
  AcDbObjectId generalRoot;
  {
    AcDbObjectPointer<RvDbTreeNode> objects(rvstGetObjectsRoot(db()), AcDb::kForWrite);
    generalRoot = objects->create(RvTcObjectManager::kGeneralRootKey);
  }
  const AcDbObjectId labelRoot =
      AcDbObjectPointer<RvDbTreeNode>(generalRoot, AcDb::kForWrite)->create(RvTcObjectManager::kGeneralLabelRootKey);
  EXPECT_EQ(manager.root(db()), generalRoot);
  EXPECT_EQ(manager.rootLabel(db()), labelRoot);
  EXPECT_EQ(rvtcObjectsRoot(db()), generalRoot);
}

// Every object of the kind is drawn again; the others are left alone.
TEST_F(TopoplanObjectManagerTest, UpdatingAKindRedrawsItsObjects) {
  rvtctest::addViewDependent(db());
  rvtctest::addViewDependent(db());
  RvTcTestViewDependent::redraws = 0;
  manager.updateObjects(11, db());
  EXPECT_EQ(RvTcTestViewDependent::redraws, 0);
  manager.updateObjects(30, db());
  EXPECT_EQ(RvTcTestViewDependent::redraws, 2);
}

// At load every attached label is entered in its object's connections with the reactor on the object;
// notes and two-point labels have no object.
TEST_F(TopoplanObjectManagerTest, LoadConnectsAttachedLabelsToTheirObjects) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
  const AcDbObjectId first =
      rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelEntity(tangentStyle, tangentStyle, 0.5, line));
  const AcDbObjectId second = rvtclabeltest::appendEntity(
      db(), new RvDbGeneralLabelEntity(tangentStyle, AcDbObjectId::kNull, AcGePoint2d(3, 3), line));
  rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelNote(noteStyle, AcDbObjectId::kNull, AcGePoint3d(1, 1, 1)));
  // The module's own manager, whose reactor outlives the drawing it is put on.
  RvTcObjectManager& loader = *rvtcObjectManager();
  loader.createLabelConnection();
  AcDbObjectIdArray ids;
  ASSERT_TRUE(rvstLabelGetConnectedIdArray(RvDbGeneralLabelEntity::kConnectionName, line, ids));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
  // A second pass enters nothing twice.
  loader.createLabelConnection();
  ids.setLogicalLength(0);
  ASSERT_TRUE(rvstLabelGetConnectedIdArray(RvDbGeneralLabelEntity::kConnectionName, line, ids));
  EXPECT_EQ(ids.length(), 2);
}

// A drawing of version 36 gets its labels entered into their styles' lists; one of version 37 or later,
// or one without a version record, does not.
TEST_F(TopoplanObjectManagerTest, StyleReferencesAreMadeForDrawingsBeforeVersion37) {
  rvtclabeltest::appendEntity(db(), new RvDbGeneralLabelNote(noteStyle, AcDbObjectId::kNull, AcGePoint3d(1, 1, 1)));
  rvtclabeltest::appendEntity(db(),
                              new RvDbGeneralLabelTwoPoints(twoStyle, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const struct {
    int version;
    int references;
  } rows[] = {{36, 1}, {2, 1}, {37, 0}, {44, 0}, {-1, 0}};
  for (const auto& row : rows) {
    rvtclabeltest::setDrawingVersion(db(), row.version);
    for (const AcDbObjectId& style : {noteStyle, twoStyle})
      AcDbObjectPointer<RvDbLabelStyle>(style, AcDb::kForWrite)->referenceEntityRemoveAll();
    manager.createStyleReferences();
    EXPECT_EQ(referenceCount(noteStyle), row.references) << row.version;
    EXPECT_EQ(referenceCount(twoStyle), row.references) << row.version;
  }
}

// The manager's own reactor: an assignment keeps it, so that each manager deletes only its own.
TEST_F(TopoplanObjectManagerTest, AssignmentKeepsEachManagersReactor) {
  RvTcObjectManager other;
  AcDbObjectReactor* own = other.generalLabelReactor();
  other = manager;
  EXPECT_EQ(other.generalLabelReactor(), own);
  EXPECT_NE(other.generalLabelReactor(), manager.generalLabelReactor());
  ASSERT_NE(rvtcObjectManager(), nullptr);
  EXPECT_EQ(rvtcObjectManager(), rvtcGetObjectApp()->objectManager());
  EXPECT_EQ(rvtcStyleManager(), rvtcGetObjectApp()->styleManager());
}

}  // namespace
