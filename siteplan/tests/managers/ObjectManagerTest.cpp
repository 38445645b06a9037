// The object manager: the object root, the lists' layers named by the settings (made once when missing),
// the lists of a kind in the drawing and their names.
#include <gtest/gtest.h>

#include "../SitePlanTestSupport.h"
#include "RvCvObjectManager.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"

namespace {

using namespace rvcvtest;

// Drives the manager singleton against the fixture's drawing and compares its answers with what
// the database really holds. The helpers below count layer records, read a layer's name and append
// lists to model space, so the checks do not rest on the manager alone. Asking for a layer's name
// reads the settings, while asking for its id can add a layer record, so counts are taken around
// the id lookups.
RvCvObjectManager& objects() { return RvCvObjectManager::instance(); }

using ObjectManager = SitePlanDrawingTest;

// Meant for before and after differences, not absolute numbers. The iterator belongs to the
// caller, so it is deleted here, while the table is still open.
int layerCount(AcDbDatabase* db) {
  AcDbLayerTable* layers = nullptr;
  EXPECT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableIterator* it = nullptr;
  layers->newIterator(it);
  int count = 0;
  for (; !it->done(); it->step()) ++count;
  delete it;
  layers->close();
  return count;
}

CString layerNameOf(const AcDbObjectId& id) { return rvstGetLayerName(id); }

// Once appended, the list belongs to the database, so it is closed and not deleted. An empty name
// skips setName and leaves the name the constructor gave, which the name lookups below rely on.
template <class List>
AcDbObjectId appendList(AcDbDatabase* db, const CString& name) {
  auto* list = new List;
  if (!name.IsEmpty()) list->setName(name);
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, list), Acad::eOk);
  list->close();
  space->close();
  return id;
}

TEST_F(ObjectManager, TheObjectRootIsTheEntryCivliRootOfTheObjectsRoot) {
  EXPECT_EQ(objects().createDatabase(db()), 1);
  // createDatabase reports success but makes no object root; root() stays null until the entry is
  // created below.
  EXPECT_TRUE(objects().root(db()).isNull());
  AcDbObjectId made;
  {
    // The inner scope closes the node again before root() has to look through it. root() is
    // expected to answer the node made under exactly this key, so its spelling must stay.
    AcDbObjectPointer<RvDbTreeNode> root(rvstGetObjectsRoot(db()), AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    made = root->create(u"Civli_Root", u"ГЕНПЛАН");
  }
  EXPECT_EQ(objects().root(db()), made);
  EXPECT_EQ(objects().objectType(made), RvCv::kObjectNone);
}

TEST_F(ObjectManager, ListLayersComeFromTheSettings) {
  EXPECT_EQ(objects().objectLayer(RvCv::kObjectTableCommonArchitectural, db()),
            CString(u"A_ГЕНПЛАН_ВЕДОМОСТИ_МАЛЫЕ_АРХИТЕКТУРНЫЕ_ФОРМЫ"));
  // A code that is not one of the list kinds answers "0". Storing a name for such a kind, as for
  // 19 below, has no effect.
  EXPECT_EQ(objects().objectLayer(RvCv::ObjectType(23), db()), CString(u"0"));
  objects().setObjectLayer(RvCv::kObjectTableCommonLandscape, u"ЗЕЛЕНЬ", db());
  objects().setObjectLayer(RvCv::ObjectType(19), u"ДРУГОЙ", db());
  EXPECT_EQ(objects().objectLayer(RvCv::kObjectTableCommonLandscape, db()), CString(u"ЗЕЛЕНЬ"));
  EXPECT_EQ(objects().objectLayer(RvCv::ObjectType(19), db()), CString(u"0"));
  // A stored empty name is answered as stored.
  objects().setObjectLayer(RvCv::kObjectTableCommonPavement, u"", db());
  EXPECT_EQ(objects().objectLayer(RvCv::kObjectTableCommonPavement, db()), CString());
  // This drawing has no site-plan branch and so no settings, and even a list kind falls back to
  // "0".
  openDocument(false);
  EXPECT_EQ(objects().objectLayer(RvCv::kObjectTableCommonArchitectural, db()), CString(u"0"));
}

TEST_F(ObjectManager, TheLayerOfAListKindIsMadeOnceAndPatternsNameLayers) {
  const int before = layerCount(db());
  const AcDbObjectId layer = objects().objectLayerId(RvCv::kObjectTableCommonArchitectural);
  EXPECT_EQ(layerNameOf(layer), CString(u"A_ГЕНПЛАН_ВЕДОМОСТИ_МАЛЫЕ_АРХИТЕКТУРНЫЕ_ФОРМЫ"));
  EXPECT_EQ(layerCount(db()), before + 1);
  // The second request finds the existing layer: same id, count still one above the start.
  EXPECT_EQ(objects().objectLayerId(RvCv::kObjectTableCommonArchitectural), layer);
  EXPECT_EQ(layerCount(db()), before + 1);
  // Another kind, and an empty stored name, are the layer "0".
  const AcDbObjectId zero = objects().objectLayerId(RvCv::ObjectType(30));
  EXPECT_EQ(layerNameOf(zero), CString(u"0"));
  // Here the two lookups differ: objectLayer answers the stored empty name, objectLayerId the
  // layer "0".
  objects().setObjectLayer(RvCv::kObjectTableCommonPavement, u"", db());
  EXPECT_EQ(objects().objectLayerId(RvCv::kObjectTableCommonPavement), zero);
  // The star takes the first text and the hash the second: A_*_# with X and Y gives A_X_Y.
  const AcDbObjectId patterned = objects().objectLayerId(RvCv::kObjectNone, u"A_*_#", u"X", u"Y", db());
  EXPECT_EQ(layerNameOf(patterned), CString(u"A_X_Y"));
  // Two new layers in all, the architectural one and A_X_Y; "0" was there before.
  EXPECT_EQ(layerCount(db()), before + 2);
}

TEST_F(ObjectManager, TheListsOfAKindAndTheirNames) {
  const AcDbObjectId first = appendList<RvDbTableDataCivilCommonArchitectural>(db(), CString());
  const AcDbObjectId second = appendList<RvDbTableDataCivilCommonArchitectural>(db(), u"Формы квартала 2");
  appendList<RvDbTableDataCivilCommonLandscape>(db(), CString());
  AcDbObjectIdArray ids;
  // A stale entry put in on purpose: a length of 2 and not 3 shows that the array is refilled, not
  // extended.
  ids.append(AcDbObjectId::kNull);
  ASSERT_TRUE(objects().getObjectArray(RvCv::kObjectTableCommonArchitectural, ids, db()));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
  EXPECT_FALSE(objects().getObjectArray(RvCv::kObjectTableCommonPavement, ids, db()));
  EXPECT_TRUE(ids.isEmpty());
  ids.append(first);
  // A kind without lists also empties the array, which was filled again just above.
  EXPECT_FALSE(objects().getObjectArray(RvCv::ObjectType(23), ids, db()));
  EXPECT_TRUE(ids.isEmpty());
  // The stored name begins with "Формы", so this match shows that letter case does not count.
  EXPECT_EQ(objects().isNameExists(RvCv::kObjectTableCommonArchitectural, u"ФОРМЫ квартала 2", db()), 1);
  EXPECT_EQ(objects().isNameExists(RvCv::kObjectTableCommonArchitectural, u"Ведомость малых архитектурных форм", db()),
            1);
  // A landscape list of this name is in the drawing, but names are compared within one kind.
  EXPECT_EQ(objects().isNameExists(RvCv::kObjectTableCommonArchitectural, u"Ведомость элементов озеленения", db()), 0);
  EXPECT_EQ(objects().isNameExists(RvCv::kObjectTableCommonLandscape, u"Ведомость элементов озеленения", db()), 1);
  // No result is checked for these two calls; they only have to run through on a drawing with
  // lists.
  objects().updateObjects(RvCv::kObjectTableCommonArchitectural, db());
  objects().testBD();
}

}  // namespace
