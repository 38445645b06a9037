// Quantity values on a small drawing: a registry with three quantities, two lines and a group.
// Values made from definitions, amounts by attach type and expression, attaching and detaching in
// step with the entities' extended data, copies, erasure, the registry's updates and storage
// handling, and filing of values, value lists and the storage (save and reload, damaged records).
#include <cmath>
#include <memory>
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvStFeatureData.h"
#include "RvStQuantityDataManager.h"
#include "RvStValueDouble.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbfiler.h"
#include "rvdamage.h"


namespace {

// Fixture behind all the tests: each one gets a freshly built drawing, while the manager is a
// single instance shared between them. SetUp builds from the outside in (dictionary path,
// registry, definitions, storage, group, lines), and the tests rely on the ids and quantity
// numbers it leaves in the members.
class QuantityValues : public PresentationTest {
protected:
  void SetUp() override {
    // Saved before any assertion can stop SetUp, because TearDown still runs after a fatal failure
    // there and puts this pointer back.
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId root = quantityRoot();
    // Both objects go into the drawing first, since the tree nodes below refer to them by id and
    // the registry must be in a drawing before it can create its storage.
    registryId = addObject(db, new RvDbQuantityDataRegistry());
    groupId = addObject(db, new RvDbQuantityDataGroup());
    {
      Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
      // The manager finds the registry and the group root by walking these keys, so a changed
      // spelling here makes its lookups return null ids.
      node->setAt(u"General_Quantity_Data_Registry", registryId, false);
      groupRootId = node->create(u"General_Quantity_Data_Group");
    }
    {
      Opened<RvDbTreeNode> groups(groupRootId, AcDb::kForWrite);
      groups->setAt(u"Основание", groupId, false);
    }
    {
      Opened<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite);
      registry->setName(u"Материалы");
      // The only quantity with settings of its own. Its three consumptions differ so that a value
      // made from it shows which one was taken: attached per length it must get 0.5, not 1.0 or
      // 2.0.
      RvRsQuantityDefinition* made = RvDbQuantityDataRegistry::createQuantity(u"Бетон", registry.object);
      made->setDefaultQuantityAttachType(RvSt::kAttachPerLength);
      made->setConsumption(RvSt::kAttachPerObject, 1.0);
      made->setConsumption(RvSt::kAttachPerLength, 0.5);
      made->setConsumption(RvSt::kAttachPerArea, 2.0);
      made->setExpression(RvSt::kAttachPerLength, u"{Длина}*3");
      made->setValueFormat(u"P2");
      // Tests address a quantity by the number its definition reports, which is not its position
      // in the registry. Creation order still matters: number lists are expected as concrete,
      // sand, gravel, and one test removes sand by position 1.
      concrete = made->number();
      sand = RvDbQuantityDataRegistry::createQuantity(u"Песок", registry.object)->number();
      gravel = RvDbQuantityDataRegistry::createQuantity(u"Щебень", registry.object)->number();
      // Both calls come after the three definitions exist and need a registry that is in a
      // drawing; a loose one refuses them. A fatal failure here also keeps the test body from
      // running.
      ASSERT_TRUE(registry->createStorage());
      ASSERT_TRUE(registry->updateStorage());
      storageId = registry->storageId();
    }
    {
      Opened<RvDbQuantityDataGroup> group(groupId, AcDb::kForWrite);
      // The order of appending is the order in which the group later attaches its numbers, sand
      // before gravel.
      group->append(sand);
      group->append(gravel);
    }
    // Plan length 10 (6-8-10), 3D length 26 (10-24-26).
    slanted = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 8, 24)));
    // Lies at height 0, so its plan length and its 3D length are both 10.
    flat = appendEntity(db, new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
  }
  // The fixture's drawing goes away with the test, so the host must not be left with it as the
  // working database.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previousWorking); }

  // Builds the named path from the drawing's dictionary down to the quantity node and returns that
  // node's id. Each object is put under its parent before anything is created below it. The
  // drawing owns the objects from then on, so they are closed and not deleted.
  AcDbObjectId quantityRoot() {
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
    return generalNode->create(u"General_Quantity_Data");
  }
  // The entity's quantity extended data: the numbers after the application name, as filed.
  std::vector<int> xdataNumbers(const AcDbObjectId& id) {
    // The last argument lets an erased object be opened too, which the erasure test needs to read
    // the data that stays on the entity.
    Opened<AcDbObject> object(id, AcDb::kForRead, true);
    resbuf* chain = object->xData(RvStQuantityDataManager::kApplication);
    std::vector<int> numbers;
    // The chain is null when the entity has no data for this application. The result is then an
    // empty list, the same as for a chain holding only the name, so callers cannot tell the two
    // apart.
    if (chain) { EXPECT_EQ(chain->restype, 1001); }
    for (resbuf* rb = chain ? chain->rbnext : nullptr; rb; rb = rb->rbnext) {
      EXPECT_EQ(rb->restype, 1071);
      numbers.push_back(static_cast<int>(rb->resval.rlong));
    }
    // The chain returned by xData belongs to the caller and has to be released here.
    if (chain) acutRelRb(chain);
    return numbers;
  }
  // Counts distinct entities, not values: an entity holding sand and gravel adds one. It opens the
  // registry itself, so call it only after a scope that holds the registry for write has ended.
  int registryReferences() {
    Opened<RvDbQuantityDataRegistry> registry(registryId);
    return registry->referenceEntityCount();
  }
  // Puts numbers into an entity's extended data the way a copied entity brings them.
  void writeNumbers(const AcDbObjectId& id, std::initializer_list<int> numbers) {
    // Extended data is accepted only under a registered application name, and a test may call this
    // before the manager has attached anything to the drawing.
    acdbRegApp(RvStQuantityDataManager::kApplication, &db);
    resbuf* chain = acutBuildList(1001, RvStQuantityDataManager::kApplication, 0);
    resbuf* last = chain;
    // Links one node per number behind the name and moves the tail along. With no numbers the
    // chain is just the name, which makes setXData remove this application's data from the entity.
    for (int number : numbers) last = last->rbnext = acutBuildList(1071, static_cast<int32_t>(number), 0);
    Opened<AcDbObject> object(id, AcDb::kForWrite);
    object->setXData(chain);
    // setXData copies the chain, so this one is still ours to free. Only the extended data has
    // changed; the storage and the reference counts know nothing of it.
    acutRelRb(chain);
  }
  // Uses a non-fatal check because a function that returns a value cannot use the ASSERT macros.
  // If the lookup fails, the test is marked failed and goes on with a default value.
  RvRsQuantityValue valueOf(const AcDbObjectId& id, int number) {
    RvRsQuantityValue value;
    EXPECT_TRUE(manager->getValue(id, number, value, &db));
    return value;
  }

  RvStQuantityDataManager* manager = RvStQuantityDataManager::instance();
  AcDbDatabase* previousWorking = nullptr;
  AcDbObjectId registryId, storageId, groupId, groupRootId, slanted, flat;
  int concrete = 0, sand = 0, gravel = 0;
};

// Compares all four fields, the consumption exactly: these values are copied or filed, not
// recalculated, so rounding has no part in it.
void expectSameValue(const RvRsQuantityValue& a, const RvRsQuantityValue& b) {
  EXPECT_EQ(a.attachType(), b.attachType());
  EXPECT_EQ(a.consumption(), b.consumption());
  EXPECT_EQ(a.expression(), b.expression());
  EXPECT_EQ(a.description(), b.description());
}

TEST_F(QuantityValues, LookupsFindTheDrawingsObjects) {
  EXPECT_EQ(manager->quantityDataRegistry(&db), registryId);
  EXPECT_EQ(manager->quantityDataGroupRoot(&db), groupRootId);
  AcDbObjectIdArray groups;
  groups.append(flat);  // replaced, not appended to
  manager->getAllPropertyGroupArray(groups, &db);
  ASSERT_EQ(groups.length(), 1);
  EXPECT_EQ(groups[0], groupId);
  AcArray<int> numbers;
  manager->getAllQuantityNumberArray(numbers, &db);
  // The list follows the order in which SetUp made the definitions, so index 0 is concrete and
  // index 2 is gravel.
  ASSERT_EQ(numbers.length(), 3);
  EXPECT_EQ(numbers[0], concrete);
  EXPECT_EQ(numbers[2], gravel);
  // A drawing without quantity data: null ids, empty lists, false results, nothing created.
  AcDbDatabase bare;
  // Asked again after the other calls, to show that neither a lookup nor a failed attach creates
  // the node on the way.
  EXPECT_TRUE(manager->quantityDataRoot(&bare).isNull());
  EXPECT_TRUE(manager->quantityDataRegistry(&bare).isNull());
  // The line belongs to the other drawing and could take the quantity there. The database passed
  // in decides, so the call fails and the line's extended data stays empty.
  EXPECT_FALSE(manager->objectAppendProperty(flat, sand, &bare));
  EXPECT_FALSE(manager->objectRemoveProperty(flat, sand, &bare));
  AcDbObjectIdArray none;
  manager->getAllObjectIdArray(none, &bare);
  EXPECT_TRUE(none.isEmpty());
  RvRsQuantityValue value;
  EXPECT_FALSE(manager->getValue(flat, sand, value, &bare));
  EXPECT_TRUE(manager->quantityDataRoot(&bare).isNull());
  EXPECT_TRUE(xdataNumbers(flat).empty());
}

TEST_F(QuantityValues, ValuesMadeFromDefinitionsAndAttachTypeTexts) {
  Opened<RvDbQuantityDataRegistry> registry(registryId);
  const RvRsQuantityValue made(registry->atNumber(concrete));
  EXPECT_EQ(made.attachType(), RvSt::kAttachPerLength);
  // Taken from the definition's default attach type: per length gives 0.5, while the definition's
  // per-object 1.0 and per-area 2.0 are passed over.
  EXPECT_EQ(made.consumption(), 0.5);
  EXPECT_EQ(made.expression(), CString(u"{Длина}*3"));
  EXPECT_TRUE(made.description().IsEmpty());
  expectSameValue(*registry->atNumber(concrete)->defaultQuantityValue(), made);
  // A value made without a definition counts per object with a consumption of 1 and no expression.
  // The filing tests below rely on these defaults to recognise a value that was left untouched.
  const RvRsQuantityValue bare;
  EXPECT_EQ(bare.attachType(), RvSt::kAttachPerObject);
  EXPECT_EQ(bare.consumption(), 1.0);
  EXPECT_TRUE(bare.expression().IsEmpty());
  // Plain integers are used so that numbers outside the known types can be tried: 3 and -1 give an
  // empty text.
  const struct {
    int type;
    const char16_t* text;
  } texts[] = {{0, u"Количество, шт"}, {1, u"Длина, м"}, {2, u"Площадь, м2"}, {3, u""}, {-1, u""}};
  for (const auto& row : texts)
    EXPECT_EQ(RvRsQuantityValue::quantityAttachTypeStringValue(row.type), CString(row.text));
}

TEST_F(QuantityValues, AmountsByAttachTypeAndExpression) {
  const struct {
    int type;
    double consumption;
    const char16_t* expression;
    int planLength;
    double expected;
  } rows[] = {
      {1, 2.0, u"", 1, 20.0},           // plan length 10 times 2
      {1, 2.0, u"", 0, 52.0},           // 3D length 26 times 2
      {0, 2.0, u"", 1, 2.0},            // one object counts once
      {7, 2.0, u"", 1, 0.0},            // unknown attach type
      {1, 2.0, u"5", 1, 5.0},           // the expression replaces the amount, consumption not applied
      {1, 2.0, u"{Длина}*3", 1, 30.0},  // the plan length inside an expression
      {1, 2.0, u"{Длина 3D}+1", 1, 27.0},
      {0, 4.0, u"\"текст\"", 1, 4.0},  // a text result falls back to the computed amount
  };
  for (const auto& row : rows) {
    RvRsQuantityValue value;
    // The cast lets the row with type 7 through. An unknown type counts as 0.0, which is a
    // different result from the no-amount marker.
    value.setAttachType(static_cast<RvSt::QuantityAttachType>(row.type));
    value.setConsumption(row.consumption);
    value.setExpression(row.expression);
    // The flag chooses the length for the computed amount: on the slanted line, 10 * 2 = 20 with 1
    // and 26 * 2 = 52 with 0. An expression names its own length, so the 3D row gives 26 + 1 = 27
    // although its flag is 1.
    EXPECT_NEAR(value.calculateValue(slanted, concrete, row.planLength), row.expected, 1e-9)
        << row.planLength << " " << row.type;
  }
  // Feature data prepared outside an evaluation answers for no object.
  RvStFeatureData outside;
  RvRsQuantityValue::connectToFeatureData(&outside);
  COleVariant length;
  EXPECT_EQ(outside.getValue(CString(u"Длина"), length, nullptr), 0);
  AcDbObjectId object = slanted;
  // Checked fatally because the next line calls it. Connecting must have installed the function,
  // and with no evaluation running it sets the id it is given to null.
  ASSERT_TRUE(outside.featureGetDataObjectInfoFunc());
  outside.featureGetDataObjectInfoFunc()(object);
  EXPECT_TRUE(object.isNull());
}

// An open line has no area: the amount is the no-amount marker, not the marker times the consumption.
TEST_F(QuantityValues, ObjectsWithoutAreaGiveNoAmount) {
  RvRsQuantityValue value;
  value.setAttachType(RvSt::kAttachPerArea);
  value.setConsumption(2.0);
  EXPECT_EQ(value.calculateValue(slanted, concrete, 1), RvRsQuantityValue::kNoAmount);
  value.setAttachType(RvSt::kAttachPerLength);
  // A null object has no length either, so the marker does not depend on the attach type.
  EXPECT_EQ(value.calculateValue(AcDbObjectId::kNull, concrete, 1), RvRsQuantityValue::kNoAmount);
}

TEST_F(QuantityValues, ConsumptionInsideExpressions) {
  RvRsQuantityValue value;
  value.setExpression(u"{Расход}*10");
  // No value of the number held: the consumption is 1.
  EXPECT_NEAR(value.calculateValue(flat, sand, 1), 10.0, 1e-9);
  // From here the drawing holds a value for this line and number. The expression reads the
  // consumption from that held value and not from the local one, which stays at 1: 0.25 * 10 =
  // 2.5.
  ASSERT_TRUE(manager->objectAppendProperty(flat, sand, &db));
  RvRsQuantityValue held = valueOf(flat, sand);
  held.setConsumption(0.25);
  // The quantity is called with a capital letter in the registry; the lower-case name finds it
  // because letter case is ignored.
  ASSERT_TRUE(manager->setValue(flat, u"песок", held, false, &db));
  EXPECT_NEAR(value.calculateValue(flat, sand, 1), 2.5, 1e-9);
}

TEST_F(QuantityValues, AttachingKeepsExtendedDataStorageAndReferencesInStep) {
  ASSERT_TRUE(manager->objectAppendProperty(flat, sand, &db));
  // One call must change three places together: the number on the entity, the value list in the
  // storage and the reference counts. The extended data keeps the order of attaching.
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({sand}));
  ASSERT_TRUE(manager->objectAppendProperty(flat, gravel, &db));
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({sand, gravel}));
  ASSERT_TRUE(manager->objectAppendProperty(slanted, gravel, &db));
  EXPECT_TRUE(manager->objectIsPropertyExist(flat, gravel));
  EXPECT_FALSE(manager->objectIsPropertyExist(slanted, sand));
  AcDbObjectIdArray all;
  manager->getAllObjectIdArray(all, &db);
  EXPECT_EQ(all.length(), 2);  // flat holds two quantities and is listed once
  // Three values are attached at this point, but only two entities hold them.
  EXPECT_EQ(registryReferences(), 2);
  {
    Opened<RvDbQuantityDataRegistry> registry(registryId);
    // Counted per definition this time: both lines hold gravel, and concrete is attached to
    // neither.
    EXPECT_EQ(registry->atNumber(gravel)->referenceCount(), 2);
    EXPECT_EQ(registry->atNumber(concrete)->referenceCount(), 0);
  }
  // Removing one of two keeps the reference; removing the last drops it.
  ASSERT_TRUE(manager->objectRemoveProperty(flat, sand, &db));
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({gravel}));
  EXPECT_EQ(registryReferences(), 2);
  ASSERT_TRUE(manager->objectRemoveAll(flat, &db));
  EXPECT_TRUE(xdataNumbers(flat).empty());
  EXPECT_EQ(registryReferences(), 1);
  // Nothing is left to remove, and this is reported as false, not as success.
  EXPECT_FALSE(manager->objectRemoveAll(flat, &db));
  EXPECT_FALSE(manager->objectRemoveProperty(flat, sand, &db));
}

// Failed connections and disconnections are reported as failures and change nothing.
TEST_F(QuantityValues, FailuresAreReportedAsFailures) {
  writeNumbers(flat, {sand});  // connected in its extended data, but not in the value list
  // The number is already on the entity, so attaching is refused. The refusal must not fill in the
  // missing list entry, which the checks below confirm.
  EXPECT_FALSE(manager->objectAppendProperty(flat, sand, &db));
  AcDbObjectIdArray holders;
  manager->getPropertyObjectIdArray(sand, holders, &db);
  EXPECT_TRUE(holders.isEmpty());
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({sand}));
  EXPECT_EQ(registryReferences(), 0);
  EXPECT_FALSE(manager->objectAppendProperty(flat, 99, &db));  // no value list
  // In the list but its extended data lost the number: the removal fails and the value stays.
  ASSERT_TRUE(manager->objectAppendProperty(slanted, gravel, &db));
  // Removes the number from the extended data only, leaving the value in the storage without its
  // counterpart on the entity.
  writeNumbers(slanted, {});
  EXPECT_FALSE(manager->objectRemoveProperty(slanted, gravel, &db));
  manager->getPropertyObjectIdArray(gravel, holders, &db);
  EXPECT_EQ(holders.length(), 1);
  EXPECT_EQ(registryReferences(), 1);
}

TEST_F(QuantityValues, GroupsAttachTheirNumbersInOrder) {
  ASSERT_TRUE(manager->objectAppendPropertyGroup(flat, groupId, &db));
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({sand, gravel}));
  const AcDbObjectId empty = addObject(db, new RvDbQuantityDataGroup());
  // A group with no numbers counts as attached, although nothing changes on the line.
  EXPECT_TRUE(manager->objectAppendPropertyGroup(slanted, empty, &db));
  EXPECT_TRUE(xdataNumbers(slanted).empty());
  {
    Opened<RvDbQuantityDataGroup> group(empty, AcDb::kForWrite);
    // The unknown number comes before a valid one. The whole call fails and sand does not end up
    // on the line either.
    group->append(99);
    group->append(sand);
  }
  EXPECT_FALSE(manager->objectAppendPropertyGroup(slanted, empty, &db));
  EXPECT_TRUE(xdataNumbers(slanted).empty());
}

TEST_F(QuantityValues, ValuesByNameAndRedrawOnUpdate) {
  ASSERT_TRUE(manager->objectAppendProperty(slanted, concrete, &db));
  RvRsQuantityValue value;
  // Written in capitals to show that names are matched without regard to case. The value is the
  // one made from the definition on attaching, hence 0.5.
  ASSERT_TRUE(manager->getValue(slanted, u"БЕТОН", value, &db));
  EXPECT_EQ(value.consumption(), 0.5);
  value.setAttachType(RvSt::kAttachPerArea);
  value.setConsumption(7.5);
  value.setExpression(u"");
  value.setDescription(u"под плиту");
  ASSERT_TRUE(manager->setValue(slanted, u"Бетон", value, true, &db));
  RvRsQuantityValue back;
  // Reads the stored value back by caption; every field set above has to survive, including the
  // expression that was cleared.
  ASSERT_TRUE(manager->getValueForCaption(slanted, u"Бетон", back, &db));
  expectSameValue(back, value);
  EXPECT_FALSE(manager->setValue(flat, u"Бетон", value, true, &db));      // holds no value
  EXPECT_FALSE(manager->setValue(slanted, u"Глина", value, false, &db));  // no such quantity
  EXPECT_FALSE(manager->getValue(flat, concrete, back, &db));
}

TEST_F(QuantityValues, FieldValueObjectIsTheFormattedAmount) {
  RvStValue* value = nullptr;
  // The name needs the prefix before the quantity's name; without it the lookup fails, as the
  // calls at the end show.
  ASSERT_TRUE(manager->getPropertyRvStValue(u"SD:Бетон", value, &db));
  // The caller owns the returned object, so it is wrapped at once and freed even if a later
  // assertion ends the test.
  std::unique_ptr<RvStValue> owned(value);
  ASSERT_NE(dynamic_cast<RvStValueDouble*>(owned.get()), nullptr);
  EXPECT_EQ(owned->name(), CString(u"Бетон"));
  Opened<RvDbQuantityDataRegistry> registry(registryId);
  RvStValueDouble expected(u"P2");
  expected.setName(u"Бетон");
  EXPECT_EQ(owned->formatString(), expected.formatString());
  EXPECT_EQ(registry->atNumber(concrete)->valueFormat(), CString(u"P2"));
  RvStValue* none = nullptr;
  EXPECT_FALSE(manager->getPropertyRvStValue(u"Бетон", none, &db));
  EXPECT_FALSE(manager->getPropertyRvStValue(u"SD:Глина", none, &db));
  // Failed lookups leave the pointer null, so there is nothing to free.
  EXPECT_EQ(none, nullptr);
}

TEST_F(QuantityValues, ErasedEntitiesLoseTheirValuesButKeepTheirExtendedData) {
  ASSERT_TRUE(manager->objectAppendProperty(flat, sand, &db));
  ASSERT_TRUE(manager->objectAppendProperty(flat, gravel, &db));
  {
    // The scope closes the line before the checks, which open it again through the helper.
    Opened<AcDbObject> object(flat, AcDb::kForWrite);
    ASSERT_EQ(object->erase(), Acad::eOk);
  }
  AcDbObjectIdArray all;
  manager->getAllObjectIdArray(all, &db);
  EXPECT_TRUE(all.isEmpty());
  EXPECT_EQ(registryReferences(), 0);
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({sand, gravel}));
  // Still true although the storage no longer lists the line: this query follows the numbers on
  // the entity, not the value lists.
  EXPECT_TRUE(manager->objectIsPropertyExist(flat, gravel));
}

// An appended copy gets the values of the object it was copied from; an object without a known
// source gets the definitions' defaults.
TEST_F(QuantityValues, FixValuesGivesCopiesTheSourcesValues) {
  ASSERT_TRUE(manager->objectAppendProperty(slanted, sand, &db));
  ASSERT_TRUE(manager->objectAppendProperty(slanted, gravel, &db));
  // Sand gets values unlike its definition's and gravel keeps the defaults, so taking the source's
  // values can be told apart from making new ones.
  RvRsQuantityValue custom = valueOf(slanted, sand);
  custom.setConsumption(3.25);
  custom.setDescription(u"слой 1");
  ASSERT_TRUE(manager->setValue(slanted, u"Песок", custom, false, &db));
  auto* copy = new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  {
    Opened<AcDbObject> source(slanted);
    RvStQuantityDataReactor notifier;
    // Announces the copy by hand, as the host would. It has to happen before the append, because
    // this is where the manager learns which source belongs to the copy.
    notifier.copied(source.object, copy);
  }
  const AcDbObjectId copyId = appendEntity(db, copy);
  writeNumbers(copyId, {sand, gravel});
  {
    Opened<AcDbObject> appended(copyId);
    // Works from the numbers already on the entity, so they are written first. It makes the
    // missing stored values: sand with 3.25 from the source, not the definition's consumption.
    manager->fixValues(appended.object);
  }
  expectSameValue(valueOf(copyId, sand), custom);
  expectSameValue(valueOf(copyId, gravel), valueOf(slanted, gravel));
  writeNumbers(flat, {sand});
  {
    Opened<AcDbObject> appended(flat);
    manager->fixValues(appended.object);
  }
  Opened<RvDbQuantityDataRegistry> registry(registryId);
  // No copy was announced for this line, so its value must equal one made directly from the
  // definition.
  expectSameValue(valueOf(flat, sand), RvRsQuantityValue(registry->atNumber(sand)));
}

// A copy made by the host's deep clone: the host announces it before the append, and once it is in
// the drawing it holds the source's values, not the defaults.
TEST_F(QuantityValues, DeepClonedCopiesTakeTheSourcesValues) {
  ASSERT_TRUE(manager->objectAppendProperty(slanted, sand, &db));
  RvRsQuantityValue custom = valueOf(slanted, sand);
  custom.setConsumption(4.5);
  custom.setDescription(u"копия");
  ASSERT_TRUE(manager->setValue(slanted, u"Песок", custom, false, &db));
  // Clones into model space while recording the object the host announced. Nothing is written by
  // hand here: the extended data has to arrive with the clone.
  const RvTestWatchedClone clone = rvTestCloneWatched(db, slanted, db.modelSpaceId());
  ASSERT_EQ(clone.status, Acad::eOk);
  ASSERT_FALSE(clone.copy.isNull());
  {
    Opened<AcDbObject> copy(clone.copy);
    // The announced object and the appended one must be the same, since the manager recognises a
    // waiting copy by its address.
    EXPECT_EQ(copy.object, clone.announced);
    manager->fixValues(copy.object);
    // Once the values are fixed the copy is no longer waiting, so a later object at the same
    // address cannot inherit this source.
    EXPECT_FALSE(manager->isCopyPending(copy.object));
  }
  EXPECT_EQ(xdataNumbers(clone.copy), std::vector<int>({sand}));
  expectSameValue(valueOf(clone.copy, sand), custom);
}

// An entity cannot go into the layer table: the announced copy is deleted, and the manager has
// forgotten it before its address can come back with another object.
TEST_F(QuantityValues, ACopyWhoseAppendFailsIsForgotten) {
  ASSERT_TRUE(manager->objectAppendProperty(slanted, sand, &db));
  // Serves as the counter-check: a copy still waiting must be reported as pending, otherwise the
  // negative answers below would prove nothing.
  auto* kept = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  {
    Opened<AcDbObject> source(slanted);
    RvStQuantityDataReactor().copied(source.object, kept);
  }
  EXPECT_TRUE(manager->isCopyPending(kept));  // an announced copy waits for its append
  const RvTestWatchedClone clone = rvTestCloneWatched(db, slanted, db.layerTableId());
  EXPECT_NE(clone.status, Acad::eOk);
  ASSERT_NE(clone.announced, nullptr);
  // The object behind this pointer is gone. The address is only looked up, so do not read through
  // it here or after the delete below.
  EXPECT_FALSE(manager->isCopyPending(clone.announced));
  delete kept;  // never appended: its goodbye forgets it too
  EXPECT_FALSE(manager->isCopyPending(kept));
}

TEST_F(QuantityValues, RemovedDefinitionsLeaveStorageObjectsAndGroups) {
  ASSERT_TRUE(manager->objectAppendProperty(flat, sand, &db));
  ASSERT_TRUE(manager->objectAppendProperty(flat, gravel, &db));
  ASSERT_TRUE(manager->objectAppendProperty(slanted, sand, &db));
  {
    Opened<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite);
    // Takes a position, not a quantity number: sand was created second, so it sits at 1.
    registry->removeAt(1);  // sand
    // Carries the removal through to the value lists, the entities' extended data and the groups.
    // The flat line still holds gravel and stays counted; the slanted one held only sand and drops
    // out, leaving one reference.
    ASSERT_TRUE(registry->updateStorage());
  }
  EXPECT_EQ(xdataNumbers(flat), std::vector<int>({gravel}));
  EXPECT_TRUE(xdataNumbers(slanted).empty());
  EXPECT_EQ(registryReferences(), 1);
  AcDbObjectIdArray holders;
  manager->getPropertyObjectIdArray(sand, holders, &db);
  EXPECT_TRUE(holders.isEmpty());
  Opened<RvDbQuantityDataGroup> group(groupId);
  ASSERT_EQ(group->count(), 1);
  EXPECT_EQ(group->at(0), gravel);
}

TEST_F(QuantityValues, RegistryCopiesAndClonesStartWithAnEmptyStorage) {
  ASSERT_TRUE(manager->objectAppendProperty(flat, sand, &db));
  // The target is put in the drawing before the copy, because a registry outside a drawing cannot
  // create a storage.
  const AcDbObjectId copyId = addObject(db, new RvDbQuantityDataRegistry());
  {
    Opened<RvDbQuantityDataRegistry> source(registryId);
    Opened<RvDbQuantityDataRegistry> copy(copyId, AcDb::kForWrite);
    ASSERT_EQ(copy->copyFrom(source.object), Acad::eOk);
    EXPECT_EQ(copy->count(), 3);
    EXPECT_FALSE(copy->storageId().isNull());
    // Definitions are copied but the storage is not shared. With a common one, changes made
    // through the copy would reach the source's values.
    EXPECT_NE(copy->storageId(), storageId);
    EXPECT_FALSE(copy->createStorage());  // has one already
    ASSERT_TRUE(copy->updateStorage());
    EXPECT_EQ(copy->atNumber(sand)->referenceCount(), 0);
    const AcDbObjectId before = copy->storageId();
    // The clean-up gives the registry yet another storage, which is why its id is noted just
    // before.
    ASSERT_TRUE(copy->cleanupAfterDeepClone());
    EXPECT_NE(copy->storageId(), before);
  }
  Opened<RvDbQuantityDataRegistry> source(registryId);
  EXPECT_EQ(source->storageId(), storageId);
  EXPECT_EQ(source->atNumber(sand)->referenceCount(), 1);
  RvDbQuantityDataRegistry loose;
  EXPECT_FALSE(loose.createStorage());
  EXPECT_FALSE(loose.updateStorage());
}

TEST_F(QuantityValues, ErasingTheRegistryErasesItsStorage) {
  {
    Opened<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite);
    ASSERT_EQ(registry->erase(), Acad::eOk);
  }
  {
    Opened<RvDbQuantityStorage> storage(storageId, AcDb::kForRead, true);
    EXPECT_TRUE(storage->isErased());
  }
  {
    // An erased object opens only when asked for explicitly. Taking back the erasure must bring
    // the storage back too, so the last open does without that flag.
    Opened<RvDbQuantityDataRegistry> registry(registryId, AcDb::kForWrite, true);
    ASSERT_EQ(registry->erase(false), Acad::eOk);
  }
  Opened<RvDbQuantityStorage> storage(storageId);
  EXPECT_FALSE(storage->isErased());
}

// ---- filing ----

std::vector<Adesk::UInt8> valueBytes(const RvRsQuantityValue& value, AcDbDatabase* db) {
  // Files into memory. The buffer belongs to the filer, so the bytes are copied out before it goes
  // away.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(value.dwgOutFields(&filer), Acad::eOk);
  return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
}

// Hands the status back instead of checking it, because the callers also pass cut and altered
// records that must fail.
Acad::ErrorStatus readValue(RvRsQuantityValue& value, const std::vector<Adesk::UInt8>& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(bytes.data(), bytes.size(), AcDb::kFileFiler, db);
  return value.dwgInFields(&filer);
}

TEST_F(QuantityValues, ValueSaveAndReloadAndItsVersions) {
  RvRsQuantityValue value;
  value.setAttachType(RvSt::kAttachPerArea);
  value.setConsumption(-0.125);
  value.setExpression(u"Площадь*2");
  value.setDescription(u"откосы");
  const std::vector<Adesk::UInt8> bytes = valueBytes(value, &db);
  // The layout, written field by field.
  auto record = [this](Adesk::UInt32 version, bool withFields) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    filer.writeUInt32(version);
    if (withFields) {
      // The value as filed: the version, the attach type in one byte (2 for per area), the
      // consumption, the expression, then the description. Changing this order or a width makes
      // saved drawings unreadable.
      filer.writeUInt8(2);
      filer.writeDouble(-0.125);
      filer.writeString(u"Площадь*2");
      filer.writeString(u"откосы");
    }
    return std::vector<Adesk::UInt8>(filer.data(), filer.data() + filer.size());
  };
  EXPECT_EQ(bytes, record(1, true));
  rvdamage::writeSeed("quantity_records", "value", std::string(bytes.begin(), bytes.end()));
  RvRsQuantityValue back;
  ASSERT_EQ(readValue(back, bytes, &db), Acad::eOk);
  expectSameValue(back, value);
  // Every prefix is refused and leaves the value as it was.
  for (size_t n = 0; n < bytes.size(); ++n) {
    RvRsQuantityValue cut;
    // Starts with no bytes at all and stops one short of the full record. A cut in the last string
    // must not leave the earlier fields set, so the reader may only store them once everything has
    // been read.
    EXPECT_NE(
        readValue(cut, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), &db),
        Acad::eOk);
    expectSameValue(cut, RvRsQuantityValue());
  }
  // A version above the known one is not read on a guess but answered with the proxy status.
  EXPECT_EQ(readValue(back, record(2, true), &db), Acad::eMakeMeProxy);
  RvRsQuantityValue untouched;
  // Version 0 has no fields behind it: reading succeeds and the value keeps its defaults.
  EXPECT_EQ(readValue(untouched, record(0, false), &db), Acad::eOk);
  expectSameValue(untouched, RvRsQuantityValue());
}

TEST_F(QuantityValues, StorageSaveAndReloadComparesEveryValue) {
  ASSERT_TRUE(manager->objectAppendProperty(slanted, concrete, &db));
  ASSERT_TRUE(manager->objectAppendProperty(slanted, gravel, &db));
  ASSERT_TRUE(manager->objectAppendProperty(flat, gravel, &db));
  RvRsQuantityValue custom = valueOf(flat, gravel);
  custom.setAttachType(RvSt::kAttachPerArea);
  custom.setConsumption(4.5);
  custom.setExpression(u"Площадь+1");
  custom.setDescription(u"засыпка");
  ASSERT_TRUE(manager->setValue(flat, u"Щебень", custom, false, &db));
  std::vector<Adesk::UInt8> bytes;
  {
    Opened<RvDbQuantityStorage> storage(storageId);
    bytes = fileOut(storage.object, &db);
  }
  RvDbQuantityStorage reloaded;
  ASSERT_EQ(fileIn(&reloaded, bytes, &db), Acad::eOk);
  Opened<RvDbQuantityStorage> storage(storageId);
  // Sand is attached to nothing, so this also compares an empty list on both sides.
  for (int number : {concrete, sand, gravel}) {
    AcDbObjectIdArray a, b;
    storage->getObjectIdArray(number, a);
    reloaded.getObjectIdArray(number, b);
    ASSERT_EQ(a, b);
    EXPECT_EQ(reloaded.referenceCount(number), a.length());
    for (const AcDbObjectId& id : a) {
      RvRsQuantityValue x, y;
      ASSERT_TRUE(storage->getValue(id, number, x));
      ASSERT_TRUE(reloaded.getValue(id, number, y));
      expectSameValue(x, y);
    }
  }
  // Given an object, the count is of the quantities it holds, here concrete and gravel. Given a
  // number, as above, it is of the objects holding it.
  EXPECT_EQ(reloaded.referenceCount(slanted), 2);
  // Every prefix of the record is refused and leaves no lists.
  for (size_t n = 0; n < bytes.size(); n += 2) {
    RvDbQuantityStorage cut;
    EXPECT_NE(
        fileIn(&cut, std::vector<Adesk::UInt8>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), &db),
        Acad::eOk);
    EXPECT_EQ(cut.referenceCount(gravel), 0);
  }
  // Changed bytes never crash and never leave a list with a null object.
  const std::string valid(bytes.begin(), bytes.end());
  rvdamage::writeSeed("quantity_records", "storage", valid);
  rvdamage::forEachByteChange(valid, [this](const std::string& changed) {
    RvDbQuantityStorage damaged;
    // The status is ignored on purpose: some changed bytes still form a readable record and others
    // do not. Either way no list may hold a null object.
    fileIn(&damaged, std::vector<Adesk::UInt8>(changed.begin(), changed.end()), &db);
    EXPECT_EQ(damaged.referenceCount(AcDbObjectId::kNull), 0);
  });
}

TEST_F(QuantityValues, ValueListsDropObjectsThatAreGone) {
  // A storage record built by hand: one list (number 7) holding a null object and then the line.
  std::vector<Adesk::UInt8> bytes;
  {
    RvDbQuantityStorage empty;
    bytes = fileOut(&empty, &db);  // storage prefix, version 1, no lists
  }
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  // A list is filed as its number, a 1 and its entry count, then for each entry a soft pointer
  // followed by a value record.
  filer.writeInt32(7);
  filer.writeUInt32(1);
  filer.writeInt32(2);
  filer.writeSoftPointerId(AcDbSoftPointerId(AcDbObjectId::kNull));
  RvRsQuantityValue().dwgOutFields(&filer);
  filer.writeSoftPointerId(AcDbSoftPointerId(flat));
  RvRsQuantityValue().dwgOutFields(&filer);
  // The list count sits in the last four bytes of the empty storage: make it 1.
  bytes[bytes.size() - 4] = 1;
  // The bytes are stored lowest first, so setting the first of the four turns the count from 0
  // into 1, and the list built above is joined on behind it.
  bytes.insert(bytes.end(), filer.data(), filer.data() + filer.size());
  RvDbQuantityStorage read;
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  AcDbObjectIdArray ids;
  read.getObjectIdArray(7, ids);
  // The null entry is dropped, but its value record still has to be read; otherwise the line's
  // pointer after it would be read from the wrong place.
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], flat);
}

}  // namespace
