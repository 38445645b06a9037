// The topoplan style branches built in a drawing: the nodes in their order, the default styles, expression
// storages, registries, property sets and settings, and the upgrade steps of older branches.
#include <memory>

#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvStStyleFiling.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsDataProperty.h"
#include "RvRsDataPropertyKinds.h"
#include "RvRsExpression.h"
#include "RvStValueTypes.h"
#include "RvTcListSupport.h"
#include "RvTcStyleKinds.h"
#include "RvTcStyleManager.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace rvtcbranches {

using M = RvTcStyleManager;

constexpr const ACHAR* kPointTypeString = u"Стиль общей ведомости - Точечные объекты";
constexpr const ACHAR* kGeoPointsName = u"Ведомости геоточек";
constexpr const ACHAR* kRedPointsName = u"Ведомости опорных точек";
constexpr const ACHAR* kObjectDataSetName = u"Набор объектных данных";
constexpr const ACHAR* kExplicationName = u"Экспликация зданий и сооружений";
constexpr const ACHAR* kSemanticRegistryName = u"Реестр показателей";
constexpr const ACHAR* kQuantityRegistryName = u"Реестр материалов";
constexpr const ACHAR* kSlopeTypeString = u"Стиль 2D откоса";
// The position in the table styles' node at which the older upgrades insert their nodes.
constexpr int kInsertedListPosition = 4;

// The node of the kind made in its parent (captions and sorting of the kinds' table), or found there; null
// when the parent does not open.
AcDbObjectId branchNode(const AcDbObjectId& parentId, int kind, int index = -1) {
  const rvtcstyles::StyleKind* entry = rvtcstyles::styleKind(kind);
  if (entry == nullptr || parentId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> parent(parentId, AcDb::kForWrite);
  if (parent.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId existing;
  if (parent->at(entry->key, existing)) return existing;
  return parent->create(entry->key, entry->caption, 0, entry->sorted, index);
}

// Makes the nodes of the kinds in order in the parent; false when one is not made.
bool branchNodes(const AcDbObjectId& parentId, std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    if (branchNode(parentId, kind).isNull()) return false;
  }
  return true;
}

// Adds the object to the node's drawing and enters it, owned, under the key; the object is deleted and
// the null id returned when the key is taken or the node does not open.
AcDbObjectId branchAdopt(const AcDbObjectId& nodeId, const CString& key, AcDbObject* made, AcDbDatabase* database) {
  std::unique_ptr<AcDbObject> object(made);
  if (nodeId.isNull() || database == nullptr || object == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk || node->isKeyExist(key)) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (database->addAcDbObject(id, object.get()) != Acad::eOk) return AcDbObjectId::kNull;
  object.release()->close();
  node->setAt(key, id, true);
  return id;
}

bool branchHasKey(const AcDbObjectId& nodeId, const CString& key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  return node.openStatus() == Acad::eOk && node->isKeyExist(key);
}

int branchData(const AcDbObjectId& nodeId) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  return node.openStatus() == Acad::eOk ? node->data() : 0;
}

bool setBranchData(const AcDbObjectId& nodeId, int data) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return false;
  node->setData(data);
  return true;
}

// Makes the storage of a registry or property set just added; the object stays in the drawing either way.
template <class Registry>
void createStorageOf(const AcDbObjectId& id) {
  AcDbObjectPointer<Registry> registry(id, AcDb::kForWrite);
  if (registry.openStatus() == Acad::eOk && registry->storageId().isNull()) registry->createStorage();
}

// The general settings made when missing, else upgraded; the topoplan settings made when missing, else
// raised to the current settings version.
template <class Settings>
bool makeOrUpgradeSettings(const AcDbObjectId& rootId, const ACHAR* key, AcDbDatabase* database) {
  AcDbObjectId existing;
  {
    AcDbObjectPointer<RvDbTreeNode> root(rootId, AcDb::kForRead);
    if (root.openStatus() != Acad::eOk) return false;
    root->at(key, existing);
  }
  if (existing.isNull()) {
    auto* settings = new Settings(database);
    settings->createDefault(database);
    branchAdopt(rootId, key, settings, database);
    return true;
  }
  AcDbObjectPointer<Settings> settings(existing, AcDb::kForWrite);
  if (settings.openStatus() == Acad::eOk) settings->upgradeDefault(database);
  return true;
}

}  // namespace rvtcbranches

using namespace rvtcbranches;

// ---- single objects ----

AcDbObjectId RvTcStyleManager::createDefaultGeneralMarkerObjectStyle(const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleGeneralObjectMarker, database);
  if (nodeId.isNull() || branchHasKey(nodeId, name)) return AcDbObjectId::kNull;
  auto* style = new RvDbMarkerStyle();
  style->setName(name);
  style->setTypeString(styleTypeString(RvTc::kStyleGeneralObjectMarker));
  style->updateCreated(true);
  return branchAdopt(nodeId, name, style, database);
}

namespace rvtcbranches {

AcDbObjectId generalLabelStyle(RvTcStyleManager& manager, int kind, const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = manager.styleRoot(kind, database);
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!branchHasKey(nodeId, name))
    id = branchAdopt(nodeId, name, manager.createDefaultLabelStyle(kind, name), database);
  manager.createDefaultExpressStorage(nodeId, database);
  return id;
}

}  // namespace rvtcbranches

AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStyleNote(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelNote, name, database);
}
AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStyleTwoPoints(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelTwoPoints, name, database);
}
AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStyleTangent(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelTangent, name, database);
}
AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStyleCurve(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelCurve, name, database);
}
AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStyleSO(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelSO, name, database);
}
AcDbObjectId RvTcStyleManager::createDefaultGeneralLabelStylePointOn(const CString& name, AcDbDatabase* database) {
  return generalLabelStyle(*this, RvTc::kStyleGeneralLabelPointOn, name, database);
}

AcDbObjectId RvTcStyleManager::createDefaultGeneralTableStyle(int kind, const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(kind, database);
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!branchHasKey(nodeId, name)) id = branchAdopt(nodeId, name, createDefaultTableStyle(kind, name), database);
  switch (kind) {
    case RvTc::kStyleGeneralTableEntityPoint:
    case RvTc::kStyleGeneralTableEntityLine:
    case RvTc::kStyleGeneralTableEntityArea:
    case RvTc::kStyleGeneralTableLayerSummary:
    case RvTc::kStyleGeneralTableIntersection:
      createDefaultExpressStorage(nodeId, database);
      createDefaultExpressStorageExpression(kind, nodeId, database);
      break;
    case RvTc::kStyleGeneralTableQTOSummary:
    case RvTc::kStyleGeneralTableQTODetailed: createDefaultExpressStorage(nodeId, database); break;
    default: break;
  }
  return id;
}

namespace rvtcbranches {

void additionalPointStyle(const AcDbObjectId& nodeId, const ACHAR* name,
                          std::initializer_list<rvtclist::Column> columns, AcDbDatabase* database) {
  if (nodeId.isNull() || branchHasKey(nodeId, name)) return;
  auto* style = new RvDbTableStyle();
  rvtclist::fillDefaultStyle(*style, columns);
  style->setName(name);
  style->setTypeString(kPointTypeString);
  branchAdopt(nodeId, name, style, database);
}

}  // namespace rvtcbranches

void RvTcStyleManager::createAdditionalTableStyleEntityPointGeoPointsStyle(AcDbDatabase* database) {
  additionalPointStyle(styleRoot(RvTc::kStyleGeneralTableEntityPoint, database), kGeoPointsName,
                       {{nullptr, u"№", RvSt::kValueInteger, u"Номер строки"},
                        {u"Общие", u"Номер", RvSt::kValueInteger, u"ГТ - Номер"},
                        {u"Общие", u"Описание", RvSt::kValueString, u"ГТ - Описание"},
                        {u"Общие", u"Имя", RvSt::kValueString, u"ГТ - Имя"},
                        {u"Координаты", u"X", RvSt::kValueCoordinate, u"Координата - X"},
                        {u"Координаты", u"Y", RvSt::kValueCoordinate, u"Координата - Y"},
                        {u"Координаты", u"Z", RvSt::kValueElevation, u"ГТ - Отметка"},
                        {u"Коды", u"Код 1", RvSt::kValueString, u"ГТ - Код1"},
                        {u"Коды", u"Код 2", RvSt::kValueString, u"ГТ - Код2"},
                        {u"Коды", u"Код 3", RvSt::kValueString, u"ГТ - Код3"}},
                       database);
}

void RvTcStyleManager::createAdditionalTableStyleEntityPointRedPointsStyle(AcDbDatabase* database) {
  additionalPointStyle(styleRoot(RvTc::kStyleGeneralTableEntityPoint, database), kRedPointsName,
                       {{nullptr, u"№", RvSt::kValueInteger, u"Номер строки"},
                        {u"Общие", u"Номер", RvSt::kValueInteger, u"ОТ - Номер"},
                        {u"Общие", u"Имя прверхности", RvSt::kValueString, u"ОТ - Имя поверхности"},
                        {u"Общие", u"Тип", RvSt::kValueString, u"ОТ - Тип"},
                        {u"Общие", u"Описание", RvSt::kValueString, u"ОТ - Описание"},
                        {u"Координаты", u"X", RvSt::kValueCoordinate, u"Координата - X"},
                        {u"Координаты", u"Y", RvSt::kValueCoordinate, u"Координата - Y"},
                        {u"Отметки", u"Красная", RvSt::kValueElevation, u"ОТ - Красная отметка"},
                        {u"Отметки", u"Рабочая", RvSt::kValueElevation, u"ОТ - Рабочая отметка"},
                        {u"Отметки", u"Черная", RvSt::kValueElevation, u"ОТ - Черная отметка"}},
                       database);
}

void RvTcStyleManager::createDefaultExpressStorage(const AcDbObjectId& nodeId, AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return;
  rvstAddExpressionStorage(node.object(), node->database() != nullptr ? node->database() : database);
}

void RvTcStyleManager::createDefaultExpressStorageExpression(int kind, const AcDbObjectId& nodeId, AcDbDatabase*) {
  if (kind != RvTc::kStyleGeneralTableEntityLine && kind != RvTc::kStyleGeneralTableEntityArea) return;
  AcDbObjectId storageId;
  {
    AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
    if (node.openStatus() != Acad::eOk) return;
    storageId = node->expressionStorageId();
  }
  AcDbObjectPointer<RvDbExpressionStorage> storage(storageId, AcDb::kForWrite);
  if (storage.openStatus() != Acad::eOk) return;
  // The storage refuses a name it holds.
  RvRsExpression* volume = storage->append(u"Объем");
  if (volume == nullptr) return;
  volume->setExpression(u"{Площадь} * 1.0");
  volume->setType(RvSt::kValueVolume);
}

AcDbObjectId RvTcStyleManager::createDefaultGeneralSemanticRegistry(AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleGeneralSemanticData, database);
  if (nodeId.isNull() || branchHasKey(nodeId, kNodeKey_General_Semantic_Data_Registry)) return AcDbObjectId::kNull;
  auto* registry = new RvDbDataPropertySet(true);
  registry->setName(kSemanticRegistryName);
  registry->setTypeString(kSemanticRegistryName);
  const AcDbObjectId id = branchAdopt(nodeId, kNodeKey_General_Semantic_Data_Registry, registry, database);
  if (!id.isNull()) createStorageOf<RvDbDataPropertySet>(id);
  return id;
}

AcDbObjectId RvTcStyleManager::createDefaultGeneralPropertySet(const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleGeneralObjectData, database);
  if (nodeId.isNull() || branchHasKey(nodeId, name)) return AcDbObjectId::kNull;
  auto* set = new RvDbDataPropertySet(false);
  set->setName(name);
  set->setTypeString(kObjectDataSetName);
  if (name == kExplicationName) {
    for (const ACHAR* property : {u"№", u"Описание", u"Тип"}) {
      RvRsDataProperty* made = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, property, set);
      if (made == nullptr || CString(property) != u"Тип" || made->asString() == nullptr) continue;
      made->asString()->domenAppend(u"Проектный");
      made->asString()->domenAppend(u"Существующий");
      made->setDomenType(RvSt::kDataPropertyDomenList);
    }
  }
  const AcDbObjectId id = branchAdopt(nodeId, name, set, database);
  if (!id.isNull()) createStorageOf<RvDbDataPropertySet>(id);
  return id;
}

AcDbObjectId RvTcStyleManager::createDefaultQuantityDataRegistry(AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleGeneralQuantityData, database);
  if (nodeId.isNull() || branchHasKey(nodeId, kNodeKey_General_Quantity_Data_Registry)) return AcDbObjectId::kNull;
  auto* registry = new RvDbQuantityDataRegistry();
  registry->setName(kQuantityRegistryName);
  registry->setTypeString(kQuantityRegistryName);
  const AcDbObjectId id = branchAdopt(nodeId, kNodeKey_General_Quantity_Data_Registry, registry, database);
  if (!id.isNull()) createStorageOf<RvDbQuantityDataRegistry>(id);
  return id;
}

AcDbObjectId RvTcStyleManager::createDefaultGeneralSemanticSet(const CString&, AcDbDatabase*) {
  return AcDbObjectId::kNull;
}

AcDbObjectId RvTcStyleManager::createDefaultGeneralQuantityGroup(const CString&, AcDbDatabase*) {
  return AcDbObjectId::kNull;
}

AcDbObjectId RvTcStyleManager::createDefaultSlope2dObjectStyle(const CString& name, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleSlope2dStyles, database);
  if (nodeId.isNull() || branchHasKey(nodeId, name)) return AcDbObjectId::kNull;
  auto* style = new RvDbSlope2dStyle();
  style->setName(name);
  style->setTypeString(kSlopeTypeString);
  style->updateCreated(true);
  return branchAdopt(nodeId, name, style, database);
}

void RvTcStyleManager::createAdditionalSlope2dObjectStyles(AcDbDatabase* database) {
  const struct {
    const ACHAR* name;
    RvDbSlope2d::SlopeType type;
  } typed[] = {{u"Неукрепленный", RvDbSlope2d::kSlopeLongShort},
               {u"Укрепленный", RvDbSlope2d::kSlopeDashDot},
               {u"Проектный", RvDbSlope2d::kSlopeLongOnly},
               {u"Добычного уступа", RvDbSlope2d::kSlopeLongTwoShort}};
  for (const auto& style : typed) {
    const AcDbObjectId id = createDefaultSlope2dObjectStyle(style.name, database);
    AcDbObjectPointer<RvDbSlope2dStyle> made(id, AcDb::kForWrite);
    if (made.openStatus() == Acad::eOk) made->setSlopeType(style.type);
  }
}

AcDbObjectId RvTcStyleManager::createDefault(int kind, const CString& name, AcDbDatabase* database) {
  switch (kind) {
    case RvTc::kStyleGeneralObjectMarker: return createDefaultGeneralMarkerObjectStyle(name, database);
    case RvTc::kStyleGeneralLabelNote:
    case RvTc::kStyleGeneralLabelTwoPoints:
    case RvTc::kStyleGeneralLabelTangent:
    case RvTc::kStyleGeneralLabelCurve:
    case RvTc::kStyleGeneralLabelSO:
    case RvTc::kStyleGeneralLabelPointOn: return generalLabelStyle(*this, kind, name, database);
    case RvTc::kStyleGeneralTableEntityPoint:
    case RvTc::kStyleGeneralTableEntityLine:
    case RvTc::kStyleGeneralTableEntityArea:
    case RvTc::kStyleGeneralTableEntitySummary:
    case RvTc::kStyleGeneralTableLayerSummary:
    case RvTc::kStyleGeneralTableSegment:
    case RvTc::kStyleGeneralTablePointOn:
    case RvTc::kStyleGeneralTableIntersection:
    case RvTc::kStyleGeneralTableQTOSummary:
    case RvTc::kStyleGeneralTableQTODetailed:
    case RvTc::kStyleGeneralTableComplexStyles: return createDefaultGeneralTableStyle(kind, name, database);
    case RvTc::kStyleGeneralObjectData: return createDefaultGeneralPropertySet(name, database);
    case RvTc::kStyleGeneralQuantityDataRegistry: return createDefaultQuantityDataRegistry(database);
    case RvTc::kStyleSlope2dStyles: return createDefaultSlope2dObjectStyle(name, database);
    default: return AcDbObjectId::kNull;
  }
}

// ---- branches ----

int RvTcStyleManager::createDatabase(AcDbDatabase* database) {
  if (createDatabaseGeneral(database) == 0) return 0;
  return createDatabaseTopoplan(database) != 0 ? 1 : 0;
}

int RvTcStyleManager::createDatabaseGeneral(AcDbDatabase* database) {
  if (database == nullptr) return 0;
  const AcDbObjectId stylesId = rvstGetStylesRoot(database);
  AcDbObjectId generalId;
  {
    AcDbObjectPointer<RvDbTreeNode> styles(stylesId, AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    if (styles->at(kNodeKey_General_Root, generalId)) {
      styles.close();
      return fixDatabaseOldStylesGeneral(database, generalId);
    }
  }
  using namespace RvTc;
  generalId = branchNode(stylesId, kStyleGeneral);
  if (generalId.isNull() ||
      !branchNodes(generalId, {kStyleGeneralObjectStyles, kStyleGeneralLabelStyles, kStyleGeneralTableStyles,
                               kStyleGeneralSemanticData, kStyleGeneralObjectData, kStyleGeneralQuantityData}))
    return 0;
  const CString kStandard = kStandardName;
  if (!branchNodes(styleRoot(kStyleGeneralObjectStyles, database), {kStyleGeneralObjectMarker})) return 0;
  createDefaultGeneralMarkerObjectStyle(kStandard, database);
  if (!branchNodes(styleRoot(kStyleGeneralLabelStyles, database),
                   {kStyleGeneralLabelNote, kStyleGeneralLabelTwoPoints, kStyleGeneralLabelTangent,
                    kStyleGeneralLabelCurve, kStyleGeneralLabelSO, kStyleGeneralLabelPointOn}))
    return 0;
  for (int kind = kStyleGeneralLabelNote; kind <= kStyleGeneralLabelPointOn; ++kind)
    generalLabelStyle(*this, kind, kStandard, database);
  const AcDbObjectId tablesId = styleRoot(kStyleGeneralTableStyles, database);
  if (!branchNodes(tablesId, {kStyleGeneralTableEntityPoint, kStyleGeneralTableEntityLine, kStyleGeneralTableEntityArea,
                              kStyleGeneralTableEntitySummary, kStyleGeneralTableLayerSummary,
                              kStyleGeneralTableSegment, kStyleGeneralTablePointOn, kStyleGeneralTableQTOSummary,
                              kStyleGeneralTableQTODetailed, kStyleGeneralTableComplex}) ||
      !branchNodes(styleRoot(kStyleGeneralTableComplex, database),
                   {kStyleGeneralTableComplexStyles, kStyleGeneralTableDataSource}))
    return 0;
  createDefaultGeneralTableStyle(kStyleGeneralTableEntityPoint, kStandard, database);
  createAdditionalTableStyleEntityPointGeoPointsStyle(database);
  createAdditionalTableStyleEntityPointRedPointsStyle(database);
  for (int kind : {kStyleGeneralTableEntityLine, kStyleGeneralTableEntityArea, kStyleGeneralTableEntitySummary,
                   kStyleGeneralTableLayerSummary, kStyleGeneralTableSegment, kStyleGeneralTablePointOn,
                   kStyleGeneralTableQTOSummary, kStyleGeneralTableQTODetailed, kStyleGeneralTableComplexStyles})
    createDefaultGeneralTableStyle(kind, kStandard, database);
  createDefaultGeneralSemanticRegistry(database);
  if (!branchNodes(styleRoot(kStyleGeneralSemanticData, database), {kStyleGeneralSemanticDataGroup})) return 0;
  createDefaultGeneralPropertySet(kObjectDataSetName, database);
  createDefaultGeneralPropertySet(kExplicationName, database);
  createDefaultGeneralTableStyle(kStyleGeneralTableEntityLine, kExplicationName, database);
  createDefaultQuantityDataRegistry(database);
  if (!branchNodes(styleRoot(kStyleGeneralQuantityData, database), {kStyleGeneralQuantityDataGroup})) return 0;
  if (!makeOrUpgradeSettings<RvDbSettingsGeneral>(generalId, kNodeKey_General_Settings, database)) return 0;
  return setBranchData(generalId, kCurrentStyleVersionGeneral) ? 1 : 0;
}

int RvTcStyleManager::fixDatabaseOldStylesGeneral(AcDbDatabase* database, const AcDbObjectId& generalId) {
  using namespace RvTc;
  {
    AcDbObjectPointer<RvDbTreeNode> general(generalId, AcDb::kForRead);
    if (general.openStatus() != Acad::eOk) return 0;
  }
  const int version = branchData(generalId);
  const CString kStandard = kStandardName;
  if (version <= 0) {
    const AcDbObjectId tablesId = branchNode(generalId, kStyleGeneralTableStyles);
    if (!branchNodes(tablesId,
                     {kStyleGeneralTableEntityPoint, kStyleGeneralTableEntityLine, kStyleGeneralTableEntityArea,
                      kStyleGeneralTableEntitySummary, kStyleGeneralTableSegment, kStyleGeneralTablePointOn}))
      return 0;
    for (int kind : {kStyleGeneralTableEntityPoint, kStyleGeneralTableEntityLine, kStyleGeneralTableEntityArea,
                     kStyleGeneralTableEntitySummary, kStyleGeneralTableSegment, kStyleGeneralTablePointOn})
      createDefaultGeneralTableStyle(kind, kStandard, database);
    if (!branchNodes(generalId, {kStyleGeneralSemanticData, kStyleGeneralObjectData})) return 0;
    createDefaultGeneralSemanticRegistry(database);
    if (!branchNodes(styleRoot(kStyleGeneralSemanticData, database), {kStyleGeneralSemanticDataGroup})) return 0;
    createDefaultGeneralPropertySet(kObjectDataSetName, database);
  }
  const AcDbObjectId tablesId = styleRoot(kStyleGeneralTableStyles, database);
  if (version <= 1) {
    if (branchNode(tablesId, kStyleGeneralTableLayerSummary, kInsertedListPosition).isNull()) return 0;
    createDefaultGeneralTableStyle(kStyleGeneralTableLayerSummary, kStandard, database);
  }
  if (version <= 2) {
    // Both go in at the same position: the detailed list ends up before the summary.
    for (int kind : {kStyleGeneralTableQTOSummary, kStyleGeneralTableQTODetailed}) {
      if (branchNode(tablesId, kind, kInsertedListPosition).isNull()) return 0;
      createDefaultGeneralTableStyle(kind, kStandard, database);
    }
    if (branchNode(generalId, kStyleGeneralQuantityData).isNull()) return 0;
    createDefaultQuantityDataRegistry(database);
    if (!branchNodes(styleRoot(kStyleGeneralQuantityData, database), {kStyleGeneralQuantityDataGroup})) return 0;
  }
  if (version <= 3) {
    createAdditionalTableStyleEntityPointGeoPointsStyle(database);
    createAdditionalTableStyleEntityPointRedPointsStyle(database);
  }
  if (version <= 4) {
    createDefaultGeneralPropertySet(kExplicationName, database);
    createDefaultGeneralTableStyle(kStyleGeneralTableEntityLine, kExplicationName, database);
  }
  if (version <= 5) {
    const AcDbObjectId complexId = branchNode(tablesId, kStyleGeneralTableComplex);
    if (complexId.isNull() || !branchNodes(complexId, {kStyleGeneralTableComplexStyles, kStyleGeneralTableDataSource}))
      return 0;
    createDefaultGeneralTableStyle(kStyleGeneralTableComplexStyles, kStandard, database);
  }
  if (!makeOrUpgradeSettings<RvDbSettingsGeneral>(generalId, kNodeKey_General_Settings, database)) return 0;
  return setBranchData(generalId, kCurrentStyleVersionGeneral) ? 1 : 0;
}

int RvTcStyleManager::createDatabaseTopoplan(AcDbDatabase* database) {
  if (database == nullptr) return 0;
  const AcDbObjectId stylesId = rvstGetStylesRoot(database);
  AcDbObjectId topoplanId;
  {
    AcDbObjectPointer<RvDbTreeNode> styles(stylesId, AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    if (styles->at(kNodeKey_Topoplan_Root, topoplanId)) {
      styles.close();
      return fixDatabaseOldStylesTopoplan(database, topoplanId);
    }
  }
  topoplanId = branchNode(stylesId, RvTc::kStyleTopoplan);
  const AcDbObjectId slopeRoot = branchNode(topoplanId, RvTc::kStyleSlope2dRoot);
  if (branchNode(slopeRoot, RvTc::kStyleSlope2dStyles).isNull()) return 0;
  createDefaultSlope2dObjectStyle(kStandardName, database);
  createAdditionalSlope2dObjectStyles(database);
  // After the slope styles: the settings' defaults refer to the standard one.
  if (!makeOrUpgradeSettings<RvDbSettingsTopoplan>(topoplanId, kNodeKey_Topoplan_Settings, database)) return 0;
  return setBranchData(topoplanId, kCurrentStyleVersionTopoplan) ? 1 : 0;
}

int RvTcStyleManager::fixDatabaseOldStylesTopoplan(AcDbDatabase* database, const AcDbObjectId& topoplanId) {
  {
    AcDbObjectPointer<RvDbTreeNode> topoplan(topoplanId, AcDb::kForWrite);
    if (topoplan.openStatus() != Acad::eOk) return 0;
    if (topoplan->data() == 0) topoplan->setCaption(u"ТОПОПЛАН");
  }
  if (branchData(topoplanId) == 0) createAdditionalSlope2dObjectStyles(database);
  if (!makeOrUpgradeSettings<RvDbSettingsTopoplan>(topoplanId, kNodeKey_Topoplan_Settings, database)) return 0;
  return setBranchData(topoplanId, kCurrentStyleVersionTopoplan) ? 1 : 0;
}
