// Semantic data on a small drawing: a registry with four properties, two buildings (lines) and a
// group. Attaching and detaching keep the entity's extended data and the storage in step; values,
// captions, copies, the registry's updates, and filing of storage, records and groups.
#include <memory>
#include <set>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbQuantityStorage.h"
#include "RvDbSemanticStorage.h"
#include "RvGiWorldDraw.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsDataPropertyKinds.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStSemanticDataManager.h"
#include "RvStValue.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbsymtb.h"


namespace {

// Builds a small drawing for each test and checks that three views of it agree: the numbers in an
// entity's extended data, the values in the storage and the entities the registry reports. Opened
// closes its object at the end of a block, and blocks end early where the manager must open the
// same object. Tests of loaded drawings read a saved copy back and make it the working database
// until they restore db. Label callbacks are plain functions, so they learn their object from the
// static id here or from an object bound for the drawing.
AcDbObjectId& labelledObject() {
  static AcDbObjectId id;
  return id;
}
// Returning 1 reports that the object is known. It is read at evaluation time, so labelledObject
// has to be set before a value is asked for.
int objectOfLabel(AcDbObjectId& object) {
  object = labelledObject();
  return 1;
}
// Returning 0 means no value from the feature itself, so whatever a label shows must come from
// semantic data or an expression.
int noObjectValue(const CString&, COleVariant&, const RvStValue*) { return 0; }

class SemanticData : public PresentationTest {
protected:
  void SetUp() override {
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    // Some manager calls, such as fixStorageValues, take no database and work on the working one,
    // so it has to be this drawing.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId root = semanticRoot();
    registryId = addObject(db, new RvDbDataPropertySet(true));
    auto* made = new RvDbSemanticPropertyGroup();
    made->setName(u"Здание");
    groupId = addObject(db, made);
    {
      Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
      // The manager finds the registry and the group root by these names under the semantic root.
      node->setAt(u"General_Semantic_Data_Registry", registryId, false);
      groupRootId = node->create(u"General_Semantic_Data_Group");
    }
    {
      Opened<RvDbTreeNode> groups(groupRootId, AcDb::kForWrite);
      groups->setAt(u"Здание", groupId, false);
    }
    {
      Opened<RvDbDataPropertySet> registry(registryId, AcDb::kForWrite);
      registry->setName(u"Семантика");
      // The order of creation is the registry's index order: material 0, height 1, floors 2,
      // dwelling 3. Later tests use these positions.
      material = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Материал", registry.object)->number();
      height = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyDouble, u"Высота", registry.object)->number();
      floors = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyInteger, u"Этажи", registry.object)->number();
      // The cast holds because the line below asks for the boolean kind.
      auto* living = static_cast<RvRsDataPropertyBoolean*>(
          RvDbDataPropertySet::createProperty(RvSt::kDataPropertyBoolean, u"Жилой", registry.object));
      living->setCaptionYes(u"да");
      living->setCaptionNo(u"нет");
      dwelling = living->number();
      ASSERT_TRUE(registry->createStorage());
      // Gives the storage its records for the properties created so far. A property created later
      // has none until the next update, which the repair test makes use of.
      ASSERT_TRUE(registry->updateStorage());
      storageId = registry->storageId();
    }
    {
      Opened<RvDbSemanticPropertyGroup> group(groupId, AcDb::kForWrite);
      // Height comes before floors, and attaching the group files the numbers in this order.
      // Material and dwelling stay outside the group.
      group->append(height);
      group->append(floors);
    }
    first = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    second = appendEntity(db, new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
  }
  // The host gets its earlier working database back, so nothing later runs against this test's
  // drawing.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previousWorking); }

  // Builds the path VESTREL, Styles, General, General_Semantic_Data from the named objects
  // dictionary down. Each container is put into the drawing before anything is created in it.
  // Returns the id of the last node, with everything closed again.
  AcDbObjectId semanticRoot() {
    AcDbDictionary* named = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* product = new AcDbDictionary();
    AcDbObjectId productId;
    named->setAt(u"VESTREL", product, productId);
    named->close();
    auto* styles = new RvDbTreeNode(u"Styles");
    AcDbObjectId stylesId;
    product->setAt(u"Styles", styles, stylesId);
    product->close();
    const AcDbObjectId general = styles->create(u"General");
    styles->close();
    Opened<RvDbTreeNode> generalNode(general, AcDb::kForWrite);
    return generalNode->create(u"General_Semantic_Data");
  }
  // The entity's semantic extended data: the application name and the numbers, as filed.
  std::vector<int> xdataNumbers(const AcDbObjectId& id, bool* hasApplication = nullptr) {
    // The last argument also opens erased objects; the erasure tests read the data of entities
    // that are already gone.
    Opened<AcDbObject> object(id, AcDb::kForRead, true);
    resbuf* chain = object->xData(RvStSemanticDataManager::kApplication);
    std::vector<int> numbers;
    // The chain starts with the application name under 1001. An empty result alone does not tell
    // missing data from data that hold just the name; this flag does.
    if (hasApplication) *hasApplication = chain && chain->restype == 1001;
    // Starts behind the application name. Without a chain the loop does not run and the result is
    // empty.
    for (resbuf* rb = chain ? chain->rbnext : nullptr; rb; rb = rb->rbnext) {
      EXPECT_EQ(rb->restype, 1071);
      numbers.push_back(static_cast<int>(rb->resval.rlong));
    }
    if (chain) acutRelRb(chain);
    return numbers;
  }
  // The entity gets the source's semantic extended data and is repaired as an appended copy.
  void appendedWithDataOf(const AcDbObjectId& sourceId, const AcDbObjectId& copyId) {
    Opened<AcDbObject> source(sourceId);
    resbuf* data = source->xData(RvStSemanticDataManager::kApplication);
    Opened<AcDbObject> target(copyId, AcDb::kForWrite);
    target->setXData(data);
    // setXData takes its own copy, so the chain from xData is still ours to release.
    acutRelRb(data);
    // Called while the copy is open for write, since the repair may have to change its extended
    // data.
    manager->fixValues(target.object);
  }
  std::vector<AcDbObjectId> registryReferences() {
    Opened<RvDbDataPropertySet> registry(registryId);
    AcDbObjectIdArray ids;
    registry->referenceEntityGetArray(ids);
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  }

  // Writes the entity's semantic extended data as a drawing might hold them: the numbers as given,
  // whatever the storage says.
  void writeNumbers(const AcDbObjectId& id, const std::vector<int>& numbers) {
    // The drawing accepts extended data just for registered application names, so the name is
    // registered before setXData.
    acdbRegApp(RvStSemanticDataManager::kApplication, &db);
    resbuf* chain = acutBuildList(1001, RvStSemanticDataManager::kApplication, 0);
    resbuf* last = chain;
    for (int number : numbers) {
      // Each number is linked behind the last item, so the order in the drawing is the order
      // given. An empty vector leaves the name alone in the chain.
      last->rbnext = acutBuildList(1071, static_cast<int32_t>(number), 0);
      last = last->rbnext;
    }
    Opened<AcDbObject> object(id, AcDb::kForWrite);
    EXPECT_EQ(object->setXData(chain), Acad::eOk);
    acutRelRb(chain);
  }
  // The drawing saved and read back into a new one.
  std::unique_ptr<AcDbDatabase> savedAndRead() {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
    // Built without default contents so that a drawing can be read into it. The caller owns the
    // result and must take it out of use as working database before it is destroyed.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(back->readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
    return back;
  }
  // Object ids differ between the two databases while handles are filed with the drawing, so the
  // counterpart is looked up by handle.
  static AcDbObjectId inDrawing(AcDbDatabase& drawing, const AcDbObjectId& id) {
    AcDbObjectId found;
    EXPECT_EQ(drawing.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    return found;
  }
  static std::vector<AcDbObjectId> referencesIn(const AcDbObjectId& registry) {
    Opened<RvDbDataPropertySet> set(registry);
    AcDbObjectIdArray ids;
    set->referenceEntityGetArray(ids);
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  }

  // One manager serves all tests, while the drawing is made anew for each.
  RvStSemanticDataManager* manager = RvStSemanticDataManager::instance();
  AcDbObjectId registryId, groupId, groupRootId, storageId, first, second;
  int material = 0, height = 0, floors = 0, dwelling = 0;
  AcDbDatabase* previousWorking = nullptr;
};

TEST_F(SemanticData, LookupsFindTheDrawingsObjects) {
  EXPECT_EQ(manager->semanticDataRegistry(&db), registryId);
  EXPECT_EQ(manager->semanticDataGroupRoot(&db), groupRootId);
  AcArray<int> numbers;
  manager->getAllPropertyNumberArray(numbers, &db);
  ASSERT_EQ(numbers.length(), 4);
  // Height was created second, hence index 1.
  EXPECT_EQ(numbers[1], height);
  AcArray<CString> names;
  manager->getAllPropertyNameArray(names, RvSt::kDataPropertyDouble, &db);
  ASSERT_EQ(names.length(), 1);
  EXPECT_EQ(names[0], CString(u"Высота"));
  AcDbObjectIdArray groups;
  manager->getAllPropertyGroupArray(groups, &db);
  ASSERT_EQ(groups.length(), 1);
  EXPECT_EQ(groups[0], groupId);

  // A drawing without the product dictionary: the lookup gives a null id and attaching fails.
  AcDbDatabase empty;
  EXPECT_TRUE(manager->semanticDataRoot(&empty).isNull());
  EXPECT_FALSE(manager->objectAppendProperty(first, height, &empty));
}

TEST_F(SemanticData, AttachingKeepsExtendedDataAndStorageInStep) {
  ASSERT_TRUE(manager->objectAppendProperty(first, height, &db));
  bool application = false;
  EXPECT_EQ(xdataNumbers(first, &application), std::vector<int>{height});
  EXPECT_TRUE(application);
  // Attaching a number twice counts as success but adds nothing, as the unchanged list shows.
  EXPECT_TRUE(manager->objectAppendProperty(first, height, &db));  // once only
  EXPECT_EQ(xdataNumbers(first), std::vector<int>{height});
  EXPECT_FALSE(manager->objectAppendProperty(first, 999, &db));  // no record of that number
  EXPECT_EQ(xdataNumbers(first), std::vector<int>{height});

  COleVariant value;
  // A value is there right after attaching, already of the property's type, before anyone has set
  // one.
  ASSERT_TRUE(manager->getValue(first, u"Высота", value, &db));
  EXPECT_EQ(value.vt, VT_R8);
  // The name is given in lower case on purpose: it still finds the property.
  ASSERT_TRUE(manager->setValue(first, u"высота", COleVariant(12.5), false, &db));
  ASSERT_TRUE(manager->getValue(first, height, value, &db));
  EXPECT_EQ(value.dblVal, 12.5);
  // Setting a value does not attach the property; the reference list below still holds the first
  // entity alone.
  EXPECT_FALSE(manager->setValue(second, u"Высота", COleVariant(3.0), false, &db));  // not attached
  EXPECT_EQ(registryReferences(), std::vector<AcDbObjectId>{first});

  ASSERT_TRUE(manager->objectAppendPropertyGroup(second, groupId, &db));
  // The numbers follow the order of the group.
  EXPECT_EQ(xdataNumbers(second), (std::vector<int>{height, floors}));
  EXPECT_TRUE(manager->objectIsPropertyExist(second, floors));
  AcDbObjectIdArray all;
  manager->getAllObjectIdArray(all, &db);
  EXPECT_EQ(all.length(), 2);

  // Detaching: the number leaves the extended data and the value goes.
  ASSERT_TRUE(manager->objectRemoveProperty(first, height, &db));
  EXPECT_TRUE(xdataNumbers(first).empty());
  EXPECT_FALSE(manager->getValue(first, height, value, &db));
  // The number is no longer attached, so a second removal fails.
  EXPECT_FALSE(manager->objectRemoveProperty(first, height, &db));
  EXPECT_EQ(registryReferences(), std::vector<AcDbObjectId>{second});
  // Removes both numbers that came with the group in one call.
  ASSERT_TRUE(manager->objectRemoveAll(second, &db));
  EXPECT_TRUE(xdataNumbers(second).empty());
  EXPECT_TRUE(registryReferences().empty());
  EXPECT_FALSE(manager->objectRemoveAll(second, &db));  // lists no numbers
}

// A storage that cannot change the entity's extended data reports the failure.
TEST_F(SemanticData, FailedConnectionsAreReportedAsFailures) {
  // With the entity held open for write, the storage cannot file the number in its extended data.
  Opened<AcDbObject> held(first, AcDb::kForWrite);  // the entity cannot be opened for write again
  EXPECT_FALSE(manager->objectAppendProperty(first, height, &db));
  COleVariant value;
  // The failed attachment must not leave a value behind in the storage, or the two would disagree.
  EXPECT_FALSE(manager->getValue(first, height, value, &db));
}

TEST_F(SemanticData, CaptionsValueObjectsAndReferences) {
  manager->objectAppendProperty(first, dwelling, &db);
  manager->objectAppendProperty(first, floors, &db);
  manager->objectAppendProperty(first, height, &db);
  // Boolean values are short integers; 1 selects the yes caption.
  manager->setValue(first, u"Жилой", COleVariant(static_cast<short>(1)), false, &db);
  manager->setValue(first, u"Этажи", COleVariant(static_cast<LONG>(9)), false, &db);
  manager->setValue(first, u"Высота", COleVariant(27.0), false, &db);
  COleVariant value;
  // For a boolean the caption text is returned instead of the number, while the integer below
  // comes back as the number 9.
  ASSERT_TRUE(manager->getValueForCaption(first, u"Жилой", value, &db));
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(CString(value.bstrVal), CString(u"да"));
  ASSERT_TRUE(manager->getValueForCaption(first, u"Этажи", value, &db));
  EXPECT_EQ(value.lVal, 9);

  RvStValue* made = nullptr;
  ASSERT_TRUE(manager->getPropertyRvStValue(u"SD:Высота", made, &db));
  // The value is created for the caller, who has to delete it.
  std::unique_ptr<RvStValue> owned(made);
  EXPECT_EQ(owned->name(), CString(u"SD:Высота"));
  RvStValue* none = nullptr;
  // Without the "SD:" prefix the name is not taken for a semantic property; the next call has the
  // prefix but no such property.
  EXPECT_FALSE(manager->getPropertyRvStValue(u"Высота", none, &db));
  EXPECT_FALSE(manager->getPropertyRvStValue(u"SD:Нет", none, &db));

  // A label of the building: an "SD:" field and an expression of its style type.
  labelledObject() = first;
  RvStFeatureData feature;
  feature.setFeatureGetValueFunc(&noObjectValue);
  feature.setFeatureGetDataObjectInfoFunc(&objectOfLabel);
  auto* storage = new RvDbExpressionStorage();
  storage->append(u"НаЭтаж")->setExpression(u"{SD:Высота} / {SD:Этажи}");
  feature.setExpressionStorage(storage, true);
  // The answer comes from the names inside the expressions: height and floors are used there,
  // material is not.
  EXPECT_TRUE(storage->semanticDataPropertyIsExist(u"SD:Высота"));
  EXPECT_FALSE(storage->semanticDataPropertyIsExist(u"SD:Материал"));
  // The underscore addresses an expression by its name. With 27.0 and 9 attached above, the result
  // is 27 / 9 = 3.
  ASSERT_EQ(feature.getValue(u"_НаЭтаж", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 3.0);
  ASSERT_EQ(feature.getValue(u"SD:Жилой", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"да"));
  AcArray<int> used;
  // The return value reports success and is not the count; the array holds four numbers, as many
  // as the registry has properties.
  EXPECT_EQ(feature.getUsedSemanticNumberArray(used), 1);
  EXPECT_EQ(used.length(), 4);
  {
    Opened<RvDbDataPropertySet> registry(registryId);
    // One entity holds the height, so the count is 1.
    EXPECT_EQ(registry->atNumber(height)->referenceCount(), 1);
  }
}

TEST_F(SemanticData, CopyAndPasteValues) {
  manager->objectAppendProperty(first, height, &db);
  manager->objectAppendProperty(first, material, &db);
  manager->setValue(first, u"Высота", COleVariant(30.0), false, &db);
  manager->setValue(first, u"Материал", COleVariant(u"кирпич"), false, &db);
  AcDbObjectIdArray onlySource;
  onlySource.append(first);
  EXPECT_FALSE(manager->pasteValuesTo(onlySource));  // no source yet
  manager->copyValuesFrom(first);
  // The source is never its own target, so a list with nothing else in it pastes nothing and
  // reports failure.
  EXPECT_FALSE(manager->pasteValuesTo(onlySource));
  AcDbObjectIdArray targets;
  targets.append(first);
  targets.append(second);
  // With the source among the targets the paste still succeeds through the second entity.
  ASSERT_TRUE(manager->pasteValuesTo(targets));
  // Pasting attaches the missing properties first. The order is that of the source entity, height
  // then material, although the registry has material first.
  EXPECT_EQ(xdataNumbers(second), (std::vector<int>{height, material}));
  COleVariant value;
  ASSERT_TRUE(manager->getValue(second, u"Высота", value, &db));
  EXPECT_EQ(value.dblVal, 30.0);
  ASSERT_TRUE(manager->getValue(second, u"Материал", value, &db));
  EXPECT_EQ(CString(value.bstrVal), CString(u"кирпич"));
}

TEST_F(SemanticData, ErasedEntitiesLoseTheirValuesButKeepTheirExtendedData) {
  manager->objectAppendProperty(first, height, &db);
  manager->objectAppendProperty(first, floors, &db);
  {
    Opened<AcDbEntity> entity(first, AcDb::kForWrite);
    // The erasure is reported through the entity's reactor, which removes its values from the
    // storage.
    entity->erase();
  }
  COleVariant value;
  EXPECT_FALSE(manager->getValue(first, height, value, &db));
  // The numbers stay in the erased entity, where the repair finds them should it come back.
  EXPECT_EQ(xdataNumbers(first), (std::vector<int>{height, floors}));
  EXPECT_TRUE(registryReferences().empty());
}

TEST_F(SemanticData, FixValuesGivesAppendedCopiesTheirValues) {
  manager->objectAppendProperty(first, height, &db);
  auto* copy = new AcDbLine(AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0));
  const AcDbObjectId copyId = appendEntity(db, copy);
  // The copy carries the number but no one announced it, so the storage knows no source for it and
  // merely has to have a value.
  appendedWithDataOf(first, copyId);
  COleVariant value;
  EXPECT_TRUE(manager->getValue(copyId, height, value, &db));
  EXPECT_EQ(xdataNumbers(copyId), std::vector<int>{height});
}

// A copy the host reports (its copied notification) gets the source's values, not the defaults.
TEST_F(SemanticData, FixValuesGivesReportedCopiesTheSourcesValues) {
  manager->objectAppendProperty(first, height, &db);
  ASSERT_TRUE(manager->setValue(first, u"Высота", COleVariant(12.5), false, &db));
  auto* copy = new AcDbLine(AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0));
  {
    Opened<AcDbObject> source(first);
    // The copy is announced before it is in any drawing, so it is known by its address. The
    // reactor is a temporary, so the pending copy has to be remembered outside it.
    RvStSemanticDataReactor().copied(source.object, copy);
  }
  // Appending keeps the same object, which lets the repair match it to the announcement.
  const AcDbObjectId copyId = appendEntity(db, copy);
  appendedWithDataOf(first, copyId);
  COleVariant value;
  ASSERT_TRUE(manager->getValue(copyId, height, value, &db));
  ASSERT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 12.5);
}

// The host's deep clone announces the copy before the append; a copy whose append fails is deleted
// and forgotten, and a copy that reaches the drawing gets the source's value.
TEST_F(SemanticData, DeepClonedCopiesTakeTheSourcesValuesAndFailedOnesAreForgotten) {
  manager->objectAppendProperty(first, height, &db);
  ASSERT_TRUE(manager->setValue(first, u"Высота", COleVariant(7.25), false, &db));
  // A layer table cannot own a line, so the append fails after the copy was announced.
  const RvTestWatchedClone failed = rvTestCloneWatched(db, first, db.layerTableId());
  EXPECT_NE(failed.status, Acad::eOk);
  ASSERT_NE(failed.announced, nullptr);
  // The address is compared and not dereferenced, because the copy has been deleted. Were it still
  // pending, a new object at that address could take over the wrong values.
  EXPECT_FALSE(manager->isCopyPending(failed.announced));
  const RvTestWatchedClone clone = rvTestCloneWatched(db, first, db.modelSpaceId());
  ASSERT_EQ(clone.status, Acad::eOk);
  {
    Opened<AcDbObject> copy(clone.copy);
    EXPECT_EQ(copy.object, clone.announced);
    // The repair uses up the announcement, so the copy is no longer pending afterwards.
    manager->fixValues(copy.object);
    EXPECT_FALSE(manager->isCopyPending(copy.object));
  }
  COleVariant value;
  ASSERT_TRUE(manager->getValue(clone.copy, height, value, &db));
  ASSERT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 7.25);
}

TEST_F(SemanticData, RegistryUpdatesReachGroupsAndStorage) {
  {
    Opened<RvDbDataPropertySet> registry(registryId, AcDb::kForWrite);
    // The last property goes first so that index 2 still means floors. After both removals the
    // registry holds material and height.
    registry->removeAt(registry->count() - 1);  // Жилой, held by nobody
    registry->removeAt(2);                      // Этажи, held by nobody
    // This step carries the removals on to the groups and the storage.
    ASSERT_TRUE(registry->updateStorage());
  }
  Opened<RvDbSemanticPropertyGroup> group(groupId);
  // The group held height and floors; the removed floors number is gone from it.
  ASSERT_EQ(group->count(), 1);
  EXPECT_EQ(group->at(0), height);
  // Attaching needs a record in the storage, and the one for floors went with the update.
  EXPECT_FALSE(manager->objectAppendProperty(first, floors, &db));
  EXPECT_TRUE(manager->objectAppendProperty(first, height, &db));
}

TEST_F(SemanticData, StorageSaveAndReload) {
  manager->objectAppendProperty(first, height, &db);
  manager->objectAppendProperty(first, material, &db);
  // Height is held by both entities, material and dwelling by one each and floors by none, so
  // shared, single and empty records are all filed.
  manager->objectAppendProperty(second, height, &db);
  manager->objectAppendProperty(second, dwelling, &db);
  manager->setValue(first, u"Высота", COleVariant(12.5), false, &db);
  manager->setValue(first, u"Материал", COleVariant(u"бетон"), false, &db);
  manager->setValue(second, u"Высота", COleVariant(-3.0), false, &db);
  manager->setValue(second, u"Жилой", COleVariant(static_cast<short>(1)), false, &db);
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbSemanticStorage> storage(storageId);
    bytes = fileOut(storage.object, &db);
  }
  RvDbSemanticStorage reloaded;
  // The reloaded storage is not part of the drawing; the database is passed so that the filed
  // entity ids can be resolved.
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  Opened<RvDbSemanticStorage> storage(storageId);
  for (int number : {material, height, floors, dwelling}) {
    AcDbObjectIdArray a, b;
    storage->getObjectIdArray(number, a);
    reloaded.getObjectIdArray(number, b);
    ASSERT_EQ(a, b);
    for (const AcDbObjectId& id : a) {
      COleVariant x, y;
      ASSERT_TRUE(storage->getValue(id, number, x));
      ASSERT_TRUE(reloaded.getValue(id, number, y));
      // The types are compared first because the type decides which member of the variant may be
      // read.
      ASSERT_EQ(x.vt, y.vt);
      if (x.vt == VT_R8) {
        EXPECT_EQ(x.dblVal, y.dblVal);
      } else if (x.vt == VT_I2) {
        EXPECT_EQ(x.iVal, y.iVal);
      } else if (x.vt == VT_BSTR) {
        EXPECT_EQ(CString(x.bstrVal), CString(y.bstrVal));
      }
    }
  }
  // Every prefix of the record is refused and leaves no records.
  for (size_t n = 0; n < bytes.size(); n += 3) {
    RvDbSemanticStorage cut;
    EXPECT_NE(
        fileIn(&cut, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), &db),
        Acad::eOk);
    AcDbObjectIdArray none;
    cut.getObjectIdArray(height, none);
    EXPECT_TRUE(none.isEmpty());
  }
}

TEST_F(SemanticData, GroupsAndTheirFiling) {
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbSemanticPropertyGroup> group(groupId, AcDb::kForWrite);
    // Height is already in the group, and a duplicate is refused.
    EXPECT_FALSE(group->append(height));
    // The order is now height, floors, dwelling.
    EXPECT_TRUE(group->append(dwelling));
    EXPECT_FALSE(group->movePropertyUp(0));
    // Swaps the last two: height, dwelling, floors. The refused calls around it are the moves past
    // either end.
    EXPECT_TRUE(group->movePropertyUp(2));
    EXPECT_FALSE(group->movePropertyDown(2));
    // Filed after the moves, so the order checked below is the one from the record.
    bytes = fileOut(group.object, &db);
  }
  RvDbSemanticPropertyGroup reloaded;
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(reloaded.name(), CString(u"Здание"));
  ASSERT_EQ(reloaded.count(), 3);
  EXPECT_EQ(reloaded.at(0), height);
  EXPECT_EQ(reloaded.at(1), dwelling);
  EXPECT_EQ(reloaded.at(2), floors);
}

// On load an entity drops the numbers the registry no longer has and those without a record in the
// storage; a number without a value is attached anew at the end of its list with the default value;
// numbers with values keep them.
TEST_F(SemanticData, FixingALoadedDrawingRepairsItsEntities) {
  ASSERT_TRUE(manager->objectAppendProperty(first, height, &db));
  ASSERT_TRUE(manager->setValue(first, u"Высота", COleVariant(12.5), false, &db));
  int colour = 0;  // a property the storage has no record of
  {
    Opened<RvDbDataPropertySet> registry(registryId, AcDb::kForWrite);
    // Created without updating the storage: the registry knows this number, the storage has no
    // record of it.
    colour = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Цвет", registry.object)->number();
  }
  const int deleted = 999;
  // One number of each case: floors has a record but no value, 999 is unknown to the registry,
  // colour has no record, and height has its value 12.5.
  writeNumbers(first, {floors, deleted, colour, height});
  writeNumbers(second, {material});
  const std::unique_ptr<AcDbDatabase> back = savedAndRead();
  // The repair takes no database, so the loaded drawing must be the working one.
  acdbHostApplicationServices()->setWorkingDatabase(back.get());
  const AcDbObjectId backFirst = inDrawing(*back, first);
  const AcDbObjectId backSecond = inDrawing(*back, second);
  manager->fixStorageValues();

  // 999 and colour are dropped, height stays, and floors is attached anew behind it, which turns
  // floors, 999, colour, height into height, floors.
  EXPECT_EQ(xdataNumbers(backFirst), (std::vector<int>{height, floors}));
  EXPECT_EQ(xdataNumbers(backSecond), std::vector<int>{material});
  COleVariant value;
  ASSERT_TRUE(manager->getValue(backFirst, height, value, back.get()));
  ASSERT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 12.5);
  ASSERT_TRUE(manager->getValue(backFirst, u"Этажи", value, back.get()));
  // The new value is a default, so its type is checked and not its number.
  EXPECT_EQ(value.vt, VT_I4);
  ASSERT_TRUE(manager->getValue(backSecond, u"Материал", value, back.get()));
  EXPECT_EQ(value.vt, VT_BSTR);
  EXPECT_FALSE(manager->getValue(backFirst, colour, value, back.get()));
  const std::vector<AcDbObjectId> references = referencesIn(inDrawing(*back, registryId));
  // Compared as sets because the order of the references does not matter.
  EXPECT_EQ(std::set<AcDbObjectId>(references.begin(), references.end()),
            (std::set<AcDbObjectId>{backFirst, backSecond}));

  // A second run finds everything in order and changes nothing.
  manager->fixStorageValues();
  // Floors has a value by now, so it is not attached again and the order stays.
  EXPECT_EQ(xdataNumbers(backFirst), (std::vector<int>{height, floors}));
  ASSERT_TRUE(manager->getValue(backFirst, height, value, back.get()));
  EXPECT_EQ(value.dblVal, 12.5);
  // back is destroyed at the end of the test, so it must not remain the working database.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// Without a readable registry the numbers cannot be told apart, so the entity keeps them all.
TEST_F(SemanticData, FixingWithoutTheRegistryChangesNothing) {
  writeNumbers(first, {999, height});
  {
    // The registry is held open for write, so the manager cannot open it to read the numbers.
    Opened<RvDbDataPropertySet> held(registryId, AcDb::kForWrite);
    manager->fixStorageValues();
  }
  // Even 999, which the registry does not know, survives when there is nothing to check it
  // against.
  EXPECT_EQ(xdataNumbers(first), (std::vector<int>{999, height}));
  // An entity whose extended data list no number is left as it is.
  writeNumbers(first, {});
  manager->fixStorageValues();
  EXPECT_TRUE(xdataNumbers(first).empty());
  EXPECT_TRUE(registryReferences().empty());
}

// After a load the entities carry no reactor; connecting them lets an erasure leave the storage.
TEST_F(SemanticData, ConnectingALoadedDrawingLetsErasuresLeaveTheStorage) {
  ASSERT_TRUE(manager->objectAppendProperty(first, height, &db));
  ASSERT_TRUE(manager->objectAppendProperty(second, floors, &db));
  const std::unique_ptr<AcDbDatabase> back = savedAndRead();
  acdbHostApplicationServices()->setWorkingDatabase(back.get());
  const AcDbObjectId backFirst = inDrawing(*back, first);
  const AcDbObjectId backSecond = inDrawing(*back, second);
  // Works on the working database, hence the switch above. It has to come before the erasure,
  // which would otherwise go unnoticed by the storage.
  manager->createDataConnection();
  {
    Opened<AcDbEntity> entity(backFirst, AcDb::kForWrite);
    entity->erase();
  }
  COleVariant value;
  EXPECT_FALSE(manager->getValue(backFirst, height, value, back.get()));
  // The erasure takes out the values of its own entity and leaves those of the other.
  EXPECT_TRUE(manager->getValue(backSecond, floors, value, back.get()));
  EXPECT_EQ(xdataNumbers(backFirst), std::vector<int>{height});
  EXPECT_EQ(referencesIn(inDrawing(*back, registryId)), std::vector<AcDbObjectId>{backSecond});
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// A drawing's labelled object, bound to a label's callbacks while it draws.
struct SemanticLabelled {
  AcDbObjectId object;
};
// Without a bound object it gives a null id and returns 0 for no object.
int semanticLabelledObject(const SemanticLabelled* labelled, AcDbObjectId& object) {
  object = labelled != nullptr ? labelled->object : AcDbObjectId::kNull;
  return labelled != nullptr ? 1 : 0;
}
// Knows location number 1, the number the layout registers below; other numbers return 0 and leave
// the point untouched.
int semanticLabelledLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number != 1) return 0;
  point.set(10.0, 5.0);
  return 1;
}

// The one text a layout whose text shows the expression "Удвоенная" draws for the object.
CString semanticLabelDrawn(AcDbDatabase& db, const AcDbObjectId& object, const ACHAR* expression) {
  RvRsLabelLayout layout{nullptr};
  layout.useScale() = false;
  layout.planReadableText() = false;
  RvStFeatureData& feature = layout.featureData();
  feature.setFeatureGetLocationFunc(&semanticLabelledLocation);
  feature.setFeatureGetValueFunc(&noObjectValue);
  // The callback expects a SemanticLabelled. It is registered unbound here, and rvstDrawLayoutFor
  // supplies the object for the time of drawing.
  feature.setFeatureGetDataObjectInfoFunc(rvstUnbound(&semanticLabelledObject));
  feature.locationAppend(u"Точка", 1, true);
  auto* storage = new RvDbExpressionStorage();
  storage->append(u"Удвоенная")->setExpression(expression);
  feature.setExpressionStorage(storage, true);
  auto* text = new RvRsLabelEntityText(nullptr);
  // If the append failed, each call would return this same text, and the test's comparison of two
  // different expressions would fail.
  if (!layout.append(text)) return CString(u"(нет текста)");
  // The field names the expression with the leading underscore, so the drawn text is the
  // expression's result.
  text->contents() = CString(u"<[_Удвоенная]>");
  text->height() = 2.0;
  text->setAnchorEntity(u"<ОБЪЕКТ>");
  // This line serves the layout as geometry to draw for. The semantic values come from the object
  // id bound below.
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
  labelled.setDatabaseDefaults(&db);
  SemanticLabelled drawing{object};
  RvGiWorldDraw draw;
  rvstDrawLayoutFor(layout, &draw, &labelled, drawing);
  AcArray<void*> entities;
  draw.entityArray(entities);
  CString drawn;
  for (void* entity : entities) {
    // The entities are handed over by the draw, so each is deleted here, also those that are not
    // text.
    std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(entity));
    if (const auto* line = AcDbText::cast(owned.get())) {
      ACHAR* string = line->textString();
      drawn += CString(string);
      // textString returns an allocated string that the caller has to free.
      acutDelString(string);
    }
  }
  return drawn;
}

// A quantity whose expression reads a semantic value of the object it is evaluated for: 27 m high, twice
// that is 54, not the consumption it falls back to.
TEST_F(SemanticData, QuantityExpressionsReadTheEvaluatedObjectsSemanticValues) {
  manager->objectAppendProperty(first, height, &db);
  ASSERT_TRUE(manager->setValue(first, u"Высота", COleVariant(27.0), false, &db));
  RvRsQuantityValue quantity;
  quantity.setAttachType(RvSt::kAttachPerObject);
  // The fallback of 1 differs from the expected 54, so the result shows which of the two was used.
  quantity.setConsumption(1.0);
  quantity.setExpression(u"{SD:Высота}*2");
  EXPECT_DOUBLE_EQ(quantity.calculateValue(first, 0, 1), 54.0);
  COleVariant value;
  ASSERT_EQ(quantity.expressionValue(first, 0, value), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 54.0);
  // The second building has no height: the expression gives nothing, the consumption stands.
  EXPECT_DOUBLE_EQ(quantity.calculateValue(second, 0, 1), 1.0);
}

// A label drawn for a building shows twice its height, as a label whose expression is that number does.
TEST_F(SemanticData, LabelsDrawnForAnObjectReadItsSemanticValues) {
  manager->objectAppendProperty(first, height, &db);
  ASSERT_TRUE(manager->setValue(first, u"Высота", COleVariant(27.0), false, &db));
  // The expected text comes from a plain number drawn through the same layout, so the comparison
  // does not depend on how numbers are formatted.
  const CString expected = semanticLabelDrawn(db, first, u"54");
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_EQ(semanticLabelDrawn(db, first, u"{SD:Высота}*2"), expected);
  // Three times the height is 81. A different text here proves that the label follows its
  // expression.
  EXPECT_NE(semanticLabelDrawn(db, first, u"{SD:Высота}*3"), expected);
}

}  // namespace
