// Object data in labels and expressions, on a worked example: a pipe line carries the property set
// "Трубы" (diameter 0.5, count 3, lined yes); a label reads "OD:Трубы:..." fields and an expression of
// its style type computes with them.
#include "../PresentationTestObjects.h"
#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvRsDataPropertyKinds.h"
#include "RvStFeatureData.h"
#include "RvStObjectDataManager.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"

namespace {

// Holds the object id in a function-level static, because the callback below is a plain function
// and cannot reach the fixture. The value outlives a test, so SetUp sets it anew each time.
AcDbObjectId& pipeObject() {
  static AcDbObjectId id;
  return id;
}

// Reports success even when the id is null, which lets a test take the object away while the
// callback stays in place.
int pipeOfLabel(AcDbObjectId& object) {
  object = pipeObject();
  return 1;
}

// Finds nothing for any field, so a value that a label does get must come from the object data or
// an expression, not from the feature.
int noFeatureValue(const CString&, COleVariant&, const RvStValue*) { return 0; }

class ObjectDataReferences : public PresentationTest {
protected:
  void SetUp() override {
    // The manager calls below pass no database, so the test drawing is made the working one first.
    // TearDown puts the previous one back before the fixture and its database go away.
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId root = objectDataRoot();
    setId = addObject(db, new RvDbDataPropertySet(false));
    {
      // This scope closes the set again before it is linked into the tree and used by the manager.
      Opened<RvDbDataPropertySet> set(setId, AcDb::kForWrite);
      set->setName(u"Трубы");
      RvDbDataPropertySet::createProperty(RvSt::kDataPropertyDouble, u"Диаметр", set.object);
      RvDbDataPropertySet::createProperty(RvSt::kDataPropertyInteger, u"Число", set.object);
      RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Марка", set.object);
      auto* lined = static_cast<RvRsDataPropertyBoolean*>(
          RvDbDataPropertySet::createProperty(RvSt::kDataPropertyBoolean, u"Изоляция", set.object));
      lined->setCaptionYes(u"есть");
      lined->setCaptionNo(u"нет");
      ASSERT_TRUE(set->createStorage());
    }
    {
      Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
      node->setAt(u"Трубы", setId, false);
    }
    pipeObject() = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    RvStObjectDataManager* manager = RvStObjectDataManager::instance();
    // The set has to be attached to the line before values can be stored for that pair. No value
    // is given for the string property.
    ASSERT_TRUE(manager->objectAppendPropertySet(pipeObject(), setId));
    ASSERT_TRUE(manager->setValue(pipeObject(), setId, u"Диаметр", COleVariant(0.5), false));
    // The cast selects the LONG constructor and so VT_I4, the type the label test later expects
    // back for the count.
    ASSERT_TRUE(manager->setValue(pipeObject(), setId, u"Число", COleVariant(static_cast<LONG>(3)), false));
    ASSERT_TRUE(manager->setValue(pipeObject(), setId, u"Изоляция", COleVariant(static_cast<short>(1)), false));

    feature.setFeatureGetValueFunc(&noFeatureValue);
    feature.setFeatureGetDataObjectInfoFunc(&pipeOfLabel);
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previousWorking); }

  // The product dictionary, its styles root and the general and object-data nodes; the object-data root.
  AcDbObjectId objectDataRoot() {
    AcDbDictionary* named = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* product = new AcDbDictionary();
    AcDbObjectId productId;
    // setAt puts the new object into the database but leaves it open, which is why each parent
    // here is closed by hand once its child has been added.
    named->setAt(u"VESTREL", product, productId);
    named->close();
    auto* styles = new RvDbTreeNode(u"Styles");
    AcDbObjectId stylesId;
    product->setAt(u"Styles", styles, stylesId);
    product->close();
    // The child is created after the styles node has entered the dictionary and while it is still
    // open; closing it first would leave the pointer unusable.
    const AcDbObjectId general = styles->create(u"General");
    styles->close();
    Opened<RvDbTreeNode> generalNode(general, AcDb::kForWrite);
    return generalNode->create(u"General_Object_Data");
  }

  RvStFeatureData feature;
  AcDbObjectId setId;
  AcDbDatabase* previousWorking = nullptr;
};

TEST_F(ObjectDataReferences, LabelFieldsReadTheObjectsData) {
  struct Case {
    const char16_t* field;
    int result;
    COleVariant expected;
  };
  // A field is made of the prefix, the set name and the property name, parted by colons. The last
  // two cases fail on an unknown set and on a missing second colon.
  const Case cases[] = {
      {u"OD:Трубы:Диаметр", 1, COleVariant(0.5)},
      {u"OD:трубы:Диаметр", 1, COleVariant(0.5)},  // the set is found in any letter case
      {u"OD:Трубы:Число", 1, COleVariant(static_cast<LONG>(3))},
      {u"OD:Трубы:Изоляция", 1, COleVariant(u"есть")},  // a yes/no value comes as its caption
      {u"OD:Нет:Диаметр", 0, COleVariant()},
      {u"OD:ТрубыДиаметр", 0, COleVariant()},
  };
  for (const Case& c : cases) {
    COleVariant value;
    EXPECT_EQ(feature.getValue(c.field, value, nullptr), c.result) << CStringA(c.field).GetString();
    if (!c.result) continue;
    // The type is checked first, since it decides which member of the variant may be read; reading
    // another one would compare unrelated bits.
    ASSERT_EQ(value.vt, c.expected.vt) << CStringA(c.field).GetString();
    if (value.vt == VT_R8) {
      EXPECT_EQ(value.dblVal, c.expected.dblVal);
    } else if (value.vt == VT_I4) {
      EXPECT_EQ(value.lVal, c.expected.lVal);
    } else {
      EXPECT_EQ(CString(value.bstrVal), CString(c.expected.bstrVal));
    }
  }
  AcArray<AcDbObjectId> sets;
  // Three properties of the set have values on this line, yet the set is listed once.
  EXPECT_EQ(feature.getUsedPropertySetArray(sets), 1);
  ASSERT_EQ(sets.length(), 1);
  EXPECT_EQ(sets[0], setId);
}

TEST_F(ObjectDataReferences, ExpressionsComputeWithTheObjectsData) {
  // The storage is made with new and not deleted here: passing it with true below counts on the
  // feature to own it from then on.
  auto* storage = new RvDbExpressionStorage();
  storage->append(u"Площадь")->setExpression(u"PI * {OD:Трубы:Диаметр}^2 / 4 * {OD:Трубы:Число}");
  storage->append(u"Марка")->setExpression(u"{OD:Трубы:Марка}");  // strings are not offered
  storage->append(u"Пропавшая")->setExpression(u"{OD:Снято:Ширина} + 1");
  storage->objectDataNameAppend(u"OD:Снято:Ширина");  // a set that has since left the drawing
  // Attaching the storage offers it the numeric properties of the drawing's sets. The double and
  // the integer appear, the string and the yes/no property do not.
  feature.setExpressionStorage(storage, true);
  EXPECT_TRUE(storage->objectDataPropertyIsExist(u"OD:Трубы:Диаметр"));
  EXPECT_TRUE(storage->objectDataPropertyIsExist(u"OD:Трубы:Число"));
  EXPECT_FALSE(storage->objectDataPropertyIsExist(u"OD:Трубы:Марка"));
  EXPECT_FALSE(storage->objectDataPropertyIsExist(u"OD:Трубы:Изоляция"));

  COleVariant value;
  ASSERT_EQ(feature.getValue(u"_Площадь", value, nullptr), 1);
  // The power binds before the products: pi * 0.5^2 / 4 * 3, about 0.589, the cross-section of
  // three pipes.
  EXPECT_NEAR(value.dblVal, 3.141592653589793 * 0.25 / 4 * 3, 1e-12);
  EXPECT_EQ(feature.getValue(u"_Марка", value, nullptr), 0);
  ASSERT_EQ(feature.getValue(u"_Пропавшая", value, nullptr), 1);
  // The name was added by hand above, so the reference is known although its set is gone: 0 + 1 =
  // 1. The string property was not offered, and the expression using it fails instead of counting
  // as 0.
  EXPECT_DOUBLE_EQ(value.dblVal, 1.0);  // a missing set counts as 0

  // Without the data object the reference fails and the value shows as missing.
  pipeObject() = AcDbObjectId::kNull;
  // A missing object differs from a missing set: nothing is replaced by 0 here and the whole
  // expression fails.
  EXPECT_EQ(feature.getValue(u"_Площадь", value, nullptr), 0);
}

TEST_F(ObjectDataReferences, InitExpressionPropertiesNamesTheDrawingsSets) {
  RvDbExpressionStorage storage;
  // Fills the storage directly from the feature, without handing it over, so a local object will
  // do.
  storage.initExpressionProperties(feature, false);
  ASSERT_EQ(storage.arrayObjectDataPropertySetId().length(), 1);
  EXPECT_TRUE(storage.isObjectDataExist());
  EXPECT_TRUE(storage.objectDataPropertyIsExist(u"OD:Трубы:Диаметр"));
  // The storage compares whole names exactly, while reading a label field finds the set in any
  // letter case. A name accepted there may therefore be absent here.
  EXPECT_FALSE(storage.objectDataPropertyIsExist(u"OD:трубы:Диаметр"));  // exact names
  // The storage also takes over the feature's callback for finding the data object, which its
  // expressions need to read values of the line.
  EXPECT_EQ(storage.expressionGetDataObjectInfoFunc(), &pipeOfLabel);
}

}  // namespace
