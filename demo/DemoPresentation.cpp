// The presentation module at work: object data, a property set attached to the alignment with values.
//
// RVDEMOPROPERTIES (ДЕМОСВОЙСТВА) makes the property set "Паспорт дороги" (category, number of lanes,
// carriageway width, paved or not) under the drawing's object-data root, attaches it to the last
// alignment and gives the alignment its values, then prints them as the object-data manager reads them.
#include "RvDbDataPropertySet.h"
#include "RvDbTreeNode.h"
#include "RvDemoCommands.h"
#include "RvStObjectDataManager.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kDemoPropertySet = u"Паспорт дороги";

// The properties of the set: kind, name and the alignment's value.
struct DemoProperty {
  RvSt::DataPropertyType kind;
  const ACHAR* name;
  COleVariant value;
};

// The drawing's object-data root ("General", "General_Object_Data" below the styles root), made when
// missing.
AcDbObjectId demoObjectDataRoot(AcDbDatabase* db) {
  RvStObjectDataManager* manager = rvstObjectDataManager();
  const AcDbObjectId root = manager->objectDataRoot(db);
  if (!root.isNull()) return root;
  AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(db), AcDb::kForWrite);
  if (styles.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> general(styles->create(u"General"), AcDb::kForWrite);
  if (general.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  general->create(u"General_Object_Data");
  general.close();
  styles.close();
  return manager->objectDataRoot(db);
}

// The property set under the root with its storage and definitions; the null id when it cannot be made.
AcDbObjectId demoPropertySet(AcDbDatabase* db, const AcDbObjectId& root, const std::vector<DemoProperty>& properties) {
  auto* set = new RvDbDataPropertySet;
  set->setName(kDemoPropertySet);
  AcDbObjectId id;
  if (db->addAcDbObject(id, set) != Acad::eOk) {
    delete set;
    return AcDbObjectId::kNull;
  }
  {
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForWrite);
    if (node.openStatus() == Acad::eOk) node->setAt(kDemoPropertySet, id, true);
  }
  set->setOwnerId(root);
  set->createStorage();
  for (const DemoProperty& property : properties)
    RvDbDataPropertySet::createProperty(property.kind, property.name, set);
  set->close();
  return id;
}

void demoPropertiesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignment = rvDemoLastAlignment(db);
  if (alignment.isNull()) return;
  const AcDbObjectId root = demoObjectDataRoot(db);
  RvStObjectDataManager* manager = rvstObjectDataManager();
  if (root.isNull() || !manager->propertySetIdByName(kDemoPropertySet, db).isNull()) return;
  const std::vector<DemoProperty> properties = {
      {RvSt::kDataPropertyString, u"Категория", COleVariant(u"IV")},
      {RvSt::kDataPropertyInteger, u"Число полос", COleVariant(LONG(2))},
      {RvSt::kDataPropertyDouble, u"Ширина проезжей части", COleVariant(2.0 * kRvDemoLaneWidth)},
      {RvSt::kDataPropertyBoolean, u"Покрытие", COleVariant(short(1))},
  };
  const AcDbObjectId set = demoPropertySet(db, root, properties);
  if (set.isNull() || !manager->objectAppendPropertySet(alignment, set)) {
    rvDemoFailed(u"\nНабор свойств \"%s\" не добавлен.", kDemoPropertySet);
    return;
  }
  acutPrintf(u"\nНабор свойств \"%s\":", kDemoPropertySet);
  for (const DemoProperty& property : properties) {
    manager->setValue(alignment, set, property.name, property.value, false);
    COleVariant value;
    manager->getValueForCaption(alignment, set, property.name, value);
    COleVariant text;
    const bool shown = VariantChangeType(&text, &value, 0, VT_BSTR) >= 0 && text.vt == VT_BSTR;
    acutPrintf(u"\n  %s: %s", property.name, shown ? text.bstrVal : u"?");
  }
}

const RvDemoCommandSet kDemoPresentationCommands{
    {u"RVDEMOPROPERTIES", u"ДЕМОСВОЙСТВА", demoPropertiesCommand},
};

}  // namespace
