// Tree queries and label connections on a small drawing: the roots under the product dictionary, names
// and flags of styled objects, expression storages, and connections kept in extended data.
#include "../PresentationTestObjects.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbents.h"
#include "rvstTree.h"


namespace {
class TreeQueries : public PresentationTest {
protected:
  // Puts the product dictionary with the three roots into the drawing.
  void addRoots() {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* product = new AcDbDictionary();
    AcDbObjectId productId;
    named->setAt(u"VESTREL", product, productId);
    named->close();
    for (const ACHAR* key : {u"Objects", u"Documents", u"Styles"}) {
      auto* node = new RvDbTreeNode(key);
      AcDbObjectId id;
      product->setAt(key, node, id);
      roots.append(id);
      node->close();
    }
    product->close();
  }
  AcDbObjectId line() { return appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }
  AcDbObjectIdArray roots;
};
}  // namespace

TEST_F(TreeQueries, RootsOfTheProductDictionary) {
  EXPECT_TRUE(rvstGetObjectsRoot(&db).isNull());
  EXPECT_TRUE(rvstGetDocumentsRoot(&db).isNull());
  EXPECT_TRUE(rvstGetStylesRoot(&db).isNull());
  addRoots();
  EXPECT_EQ(rvstGetObjectsRoot(&db), roots[0]);
  EXPECT_EQ(rvstGetDocumentsRoot(&db), roots[1]);
  EXPECT_EQ(rvstGetStylesRoot(&db), roots[2]);
  EXPECT_EQ(rvstObjectIdFromOldId(roots[1]), roots[1]);
}

TEST_F(TreeQueries, NamesAndFlagsOfStyledObjects) {
  auto* style = new RvTestStyle();
  style->setName(u"Основной");
  const AcDbObjectId styleId = addObject(db, style);
  auto* entity = new RvTestEntity();
  entity->setName(u"Трасса 1");
  entity->setErasedFromProject(true);
  const AcDbObjectId entityId = appendEntity(db, entity);
  const AcDbObjectId lineId = line();
  EXPECT_EQ(rvstGetObjectName(styleId), CString(u"Основной"));
  EXPECT_EQ(rvstGetObjectName(entityId), CString(u"Трасса 1"));
  EXPECT_EQ(rvstGetObjectName(lineId), CString(u"<НЕТ ЗНАЧЕНИЯ>"));
  EXPECT_TRUE(rvstIsErasedFromProject(entityId));
  EXPECT_FALSE(rvstIsErasedFromProject(lineId));
  EXPECT_TRUE(rvstIsErasedFromProject(AcDbObjectId::kNull));
  EXPECT_TRUE(rvstIsDrawingOnlyObject(AcDbObjectId::kNull));
  EXPECT_FALSE(rvstIsDrawingOnlyObject(lineId));
  AcDbObjectId layerId;
  {
    Opened<AcDbEntity> e(lineId);
    layerId = e->layerId();
  }
  EXPECT_EQ(rvstGetLayerName(layerId), CString(u"0"));
}

TEST_F(TreeQueries, ExpressionStorageOfExactlyATreeNode) {
  auto* node = new RvDbTreeNode(u"Узел");
  const AcDbObjectId storage = line();  // any object stands for the storage here
  node->setExpressionStorageId(storage);
  const AcDbObjectId nodeId = addObject(db, node);
  EXPECT_EQ(rvstGetExpressionStorageId(nodeId), storage);
  EXPECT_TRUE(rvstGetExpressionStorageId(line()).isNull());
  EXPECT_TRUE(rvstGetExpressionStorageId(AcDbObjectId::kNull).isNull());
}

TEST_F(TreeQueries, LabelConnections) {
  const ACHAR* app = u"RV_LABELS";
  const AcDbObjectId object = line();
  const AcDbObjectId labelA = line();
  const AcDbObjectId labelB = line();
  AcDbObjectIdArray ids;
  EXPECT_FALSE(rvstLabelGetConnectedIdArray(app, object, ids));
  EXPECT_FALSE(rvstLabelIsConnectionExist(app, object, labelA));
  ASSERT_TRUE(rvstLabelAppendConnection(app, object, labelA));
  ASSERT_TRUE(rvstLabelAppendConnection(app, object, labelA));  // recorded once
  ASSERT_TRUE(rvstLabelAppendConnection(app, object, labelB));
  EXPECT_TRUE(rvstLabelIsConnectionExist(app, object, labelB));
  ASSERT_TRUE(rvstLabelGetConnectedIdArray(app, object, ids));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], labelA);
  EXPECT_EQ(ids[1], labelB);
  EXPECT_TRUE(rvstLabelRemoveConnection(app, object, labelA));
  EXPECT_FALSE(rvstLabelRemoveConnection(app, object, labelA));
  EXPECT_TRUE(rvstLabelRemoveConnection(app, object, labelB));
  ids.removeAll();
  EXPECT_FALSE(rvstLabelGetConnectedIdArray(app, object, ids));
  // A handle that no longer resolves is passed over.
  {
    Opened<AcDbObject> o(object, AcDb::kForWrite);
    resbuf* data = acutBuildList(1001, app, 1005, u"FFFFF", 0);
    o->setXData(data);
    acutRelRb(data);
  }
  EXPECT_FALSE(rvstLabelIsConnectionExist(app, object, labelA));
  EXPECT_FALSE(rvstLabelRemoveConnection(app, object, labelA));
  EXPECT_FALSE(rvstLabelGetConnectedIdArray(app, object, ids));
}

namespace {
int gMadeNodes = 0;
std::unique_ptr<AcDbObject> makeRegistryNode() {
  ++gMadeNodes;
  return std::make_unique<RvDbTreeNode>(u"Реестр");
}
std::unique_ptr<AcDbObject> makeNothing() { return nullptr; }
}  // namespace

TEST_F(TreeQueries, ProductNodeIsMadeOnceWithTheDictionariesAbove) {
  gMadeNodes = 0;
  EXPECT_FALSE(rvstMakeProductNode(nullptr, u"Module", u"Registry", makeRegistryNode));
  EXPECT_TRUE(rvstGetProductEntry(&db, u"Module").isNull());
  ASSERT_TRUE(rvstMakeProductNode(&db, u"Module", u"Registry", makeRegistryNode));
  const AcDbObjectId entry = rvstGetProductEntry(&db, u"Module");
  ASSERT_FALSE(entry.isNull());
  const AcDbObjectId node = rvstGetDictionaryEntry(entry, u"Registry");
  ASSERT_FALSE(node.isNull());
  {
    Opened<RvDbTreeNode> opened(node);
    EXPECT_EQ(opened->caption(), CString(u"Реестр"));
  }
  EXPECT_TRUE(rvstMakeProductNode(&db, u"Module", u"Registry", makeRegistryNode));
  EXPECT_EQ(gMadeNodes, 1);
  EXPECT_EQ(rvstGetDictionaryEntry(entry, u"Registry"), node);
  // A second module's entry goes into the same product dictionary; a node that cannot be made is not filed.
  EXPECT_FALSE(rvstMakeProductNode(&db, u"Other", u"Registry", makeNothing));
  const AcDbObjectId other = rvstGetProductEntry(&db, u"Other");
  ASSERT_FALSE(other.isNull());
  EXPECT_TRUE(rvstGetDictionaryEntry(other, u"Registry").isNull());
  EXPECT_TRUE(rvstGetDictionaryEntry(AcDbObjectId::kNull, u"Registry").isNull());
}
