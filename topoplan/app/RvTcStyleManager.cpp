// The topoplan style branches: the table of kinds, the lookups of nodes, styles and settings, the kind of
// an object and the texts of the kinds.
#include "RvTcStyleManager.h"

#include <iterator>

#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbTableDataSource.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvStStyleFiling.h"
#include "RvTcStyleKinds.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rxclass.h"

namespace rvtcstyles {

namespace {

using namespace RvTc;
using M = RvTcStyleManager;

constexpr const ACHAR* kHelpLabels = u"cug_labels24.htm";
constexpr const ACHAR* kHelpTables = u"tab_styles.htm";
constexpr const ACHAR* kHelpComplex = u"univers_ved.htm";

constexpr StyleKind kStyleKinds[] = {
    {kStyleGeneral, M::kNodeKey_General_Root, kStylesNode, u"ОБЩЕЕ", false, nullptr, nullptr},
    {kStyleGeneralObjectStyles, M::kNodeKey_General_Object_Styles, kStyleGeneral, u"Мультицелевые стили", false,
     nullptr, nullptr},
    {kStyleGeneralObjectMarker, M::kNodeKey_General_Object_Marker, kStyleGeneralObjectStyles, u"Стили маркера", true,
     u"Мультицелевой стиль - Маркер", u"marker_styles.htm"},
    {kStyleGeneralLabelStyles, M::kNodeKey_General_Label_Styles, kStyleGeneral, u"Стили общих подписей", false, nullptr,
     nullptr},
    {kStyleGeneralLabelNote, M::kNodeKey_General_Label_Note, kStyleGeneralLabelStyles, u"Заметка", true,
     u"Стиль общей подписи - Заметка", kHelpLabels},
    {kStyleGeneralLabelTwoPoints, M::kNodeKey_General_Label_Two_Points, kStyleGeneralLabelStyles, u"Две точки", true,
     u"Стиль общей подписи - Две точки", kHelpLabels},
    {kStyleGeneralLabelTangent, M::kNodeKey_General_Label_Tangent, kStyleGeneralLabelStyles, u"Прямая", true,
     u"Стиль общей подписи - Прямая", kHelpLabels},
    {kStyleGeneralLabelCurve, M::kNodeKey_General_Label_Curve, kStyleGeneralLabelStyles, u"Кривая", true,
     u"Стиль общей подписи - Кривая", kHelpLabels},
    {kStyleGeneralLabelSO, M::kNodeKey_General_Label_SO, kStyleGeneralLabelStyles, u"Пикет - Смещение", true,
     u"Стиль общей подписи - Пикет - Смещение", kHelpLabels},
    {kStyleGeneralLabelPointOn, M::kNodeKey_General_Label_Point_On, kStyleGeneralLabelStyles, u"Точка на объекте", true,
     u"Стиль общей подписи - Точка на объекте", kHelpLabels},
    {kStyleGeneralTableStyles, M::kNodeKey_General_Table_Styles, kStyleGeneral, u"Стили общих ведомостей", false,
     nullptr, nullptr},
    {kStyleGeneralTableEntityPoint, M::kNodeKey_General_Table_Entity_Point, kStyleGeneralTableStyles,
     u"Точечные объекты", true, u"Стиль общей ведомости - Точечные объекты", kHelpTables},
    {kStyleGeneralTableEntityLine, M::kNodeKey_General_Table_Entity_Line, kStyleGeneralTableStyles, u"Линейные объекты",
     true, u"Стиль общей ведомости - Линейные объекты", kHelpTables},
    {kStyleGeneralTableEntityArea, M::kNodeKey_General_Table_Entity_Area, kStyleGeneralTableStyles,
     u"Площадные объекты", true, u"Стиль общей ведомости - Площадные объекты", kHelpTables},
    {kStyleGeneralTableEntitySummary, M::kNodeKey_General_Table_Entity_Summary, kStyleGeneralTableStyles,
     u"Объекты чертежа", true, u"Стиль общей ведомости - Объекты чертежа", kHelpTables},
    {kStyleGeneralTableLayerSummary, M::kNodeKey_General_Table_Layer_Summary, kStyleGeneralTableStyles,
     u"Суммарная по слоям", true, u"Стиль общей ведомости - Суммарная по слоям", kHelpTables},
    {kStyleGeneralTableSegment, M::kNodeKey_General_Table_Segment, kStyleGeneralTableStyles, u"Сегменты объекта", true,
     u"Стиль общей ведомости - Сегменты объекта", kHelpTables},
    {kStyleGeneralTablePointOn, M::kNodeKey_General_Table_Point_On, kStyleGeneralTableStyles, u"Точки на объекте", true,
     u"Стиль общей ведомости - Точки на объекте", kHelpTables},
    // The intersection list's node is never built.
    {kStyleGeneralTableIntersection, M::kNodeKey_General_Table_Intersection, kStyleGeneralTableStyles, nullptr, false,
     u"Стиль общей ведомости - Пересечения с объектом", kHelpTables},
    {kStyleGeneralTableQTOSummary, M::kNodeKey_General_Table_QTO_Summary, kStyleGeneralTableStyles,
     u"Суммарная по материалам", true, u"Стиль общей ведомости - Суммарная по материалам", u"mat_ved_sum.htm"},
    {kStyleGeneralTableQTODetailed, M::kNodeKey_General_Table_QTO_Detailed, kStyleGeneralTableStyles,
     u"Детальная по объектам", true, u"Стиль общей ведомости - Детальная по объектам", u"mat_ved_obj.htm"},
    {kStyleGeneralTableComplex, M::kNodeKey_General_Table_Complex, kStyleGeneralTableStyles, u"Обобщенная", true,
     u"Обобщенная", kHelpComplex},
    {kStyleGeneralTableComplexStyles, M::kNodeKey_General_Table_Complex_Styles, kStyleGeneralTableComplex,
     u"Стили обобщенных ведомостей", true, u"Стили обобщенных ведомостей", kHelpComplex},
    {kStyleGeneralTableDataSource, M::kNodeKey_General_Table_Data_Source, kStyleGeneralTableComplex,
     u"Источники данных обобщенных ведомостей", true, u"Источники данных обобщенных ведомостей", kHelpComplex},
    {kStyleGeneralSemanticData, M::kNodeKey_General_Semantic_Data, kStyleGeneral, u"Семантика", false, nullptr,
     nullptr},
    // An entry holding the semantic registry, not a node.
    {kStyleGeneralSemanticDataRegistry, M::kNodeKey_General_Semantic_Data_Registry, kStyleGeneralSemanticData, nullptr,
     false, nullptr, nullptr},
    {kStyleGeneralSemanticDataGroup, M::kNodeKey_General_Semantic_Data_Group, kStyleGeneralSemanticData,
     u"Группы показателей", true, u"Группа показателей", u"gr_semant_props.htm"},
    {kStyleGeneralObjectData, M::kNodeKey_General_Object_Data, kStyleGeneral, u"Объектные данные", true,
     u"Набор объектных данных", u"semant_nabor.htm"},
    {kStyleGeneralQuantityData, M::kNodeKey_General_Quantity_Data, kStyleGeneral, u"Объемы материалов", false, nullptr,
     nullptr},
    // An entry holding the quantity registry, not a node.
    {kStyleGeneralQuantityDataRegistry, M::kNodeKey_General_Quantity_Data_Registry, kStyleGeneralQuantityData, nullptr,
     false, u"Реестр материалов", u"mat_reestr.htm"},
    {kStyleGeneralQuantityDataGroup, M::kNodeKey_General_Quantity_Data_Group, kStyleGeneralQuantityData,
     u"Группы материалов", true, u"Группа материалов", u"mat_groups.htm"},
    {kStyleTopoplan, M::kNodeKey_Topoplan_Root, kStylesNode, u"ТОПОПЛАН", false, nullptr, nullptr},
    {kStyleSlope2dRoot, M::kNodeKey_Slope2d_Root, kStyleTopoplan, u"Откос", false, nullptr, nullptr},
    {kStyleSlope2dStyles, M::kNodeKey_Slope2d_Styles, kStyleSlope2dRoot, u"Стили откоса", true, u"Стиль 2D откоса",
     u"h03030323.htm"},
};

}  // namespace

const StyleKind* styleKind(int kind) {
  for (const StyleKind& entry : kStyleKinds) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

const StyleKind* styleKindOfKey(const ACHAR* key) {
  const CString wanted(key);
  for (const StyleKind& entry : kStyleKinds) {
    if (wanted.Compare(entry.key) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace rvtcstyles

namespace {

using namespace rvtcstyles;

constexpr const ACHAR* kUnknownStyleText = u"Неизвестный стиль";
constexpr const ACHAR* kUnknownHelpTopic = u".htm";
// An owner chain longer than this is taken for a damaged drawing rather than followed on.
constexpr int kStyleOwnerDepth = 64;

// The entry of a tree node; null when the node does not open or lacks the key.
AcDbObjectId tcNodeEntry(const AcDbObjectId& nodeId, const CString& key) {
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

// The kinds an object inside a node takes from the node's key.
struct OwnerKind {
  const ACHAR* key;
  RvTc::StyleType kind;
};
constexpr OwnerKind kOwnerKinds[] = {
    {RvTcStyleManager::kNodeKey_General_Label_Note, RvTc::kStyleGeneralLabelNote},
    {RvTcStyleManager::kNodeKey_General_Label_Two_Points, RvTc::kStyleGeneralLabelTwoPoints},
    {RvTcStyleManager::kNodeKey_General_Label_Tangent, RvTc::kStyleGeneralLabelTangent},
    {RvTcStyleManager::kNodeKey_General_Label_Curve, RvTc::kStyleGeneralLabelCurve},
    {RvTcStyleManager::kNodeKey_General_Label_SO, RvTc::kStyleGeneralLabelSO},
    {RvTcStyleManager::kNodeKey_General_Label_Point_On, RvTc::kStyleGeneralLabelPointOn},
    {RvTcStyleManager::kNodeKey_General_Table_Entity_Point, RvTc::kStyleGeneralTableEntityPoint},
    {RvTcStyleManager::kNodeKey_General_Table_Entity_Line, RvTc::kStyleGeneralTableEntityLine},
    {RvTcStyleManager::kNodeKey_General_Table_Entity_Area, RvTc::kStyleGeneralTableEntityArea},
    {RvTcStyleManager::kNodeKey_General_Table_Entity_Summary, RvTc::kStyleGeneralTableEntitySummary},
    {RvTcStyleManager::kNodeKey_General_Table_Layer_Summary, RvTc::kStyleGeneralTableLayerSummary},
    {RvTcStyleManager::kNodeKey_General_Table_Segment, RvTc::kStyleGeneralTableSegment},
    {RvTcStyleManager::kNodeKey_General_Table_Point_On, RvTc::kStyleGeneralTablePointOn},
    {RvTcStyleManager::kNodeKey_General_Table_Intersection, RvTc::kStyleGeneralTableIntersection},
    {RvTcStyleManager::kNodeKey_General_Table_QTO_Summary, RvTc::kStyleGeneralTableQTOSummary},
    {RvTcStyleManager::kNodeKey_General_Table_QTO_Detailed, RvTc::kStyleGeneralTableQTODetailed},
    {RvTcStyleManager::kNodeKey_General_Quantity_Data, RvTc::kStyleGeneralQuantityData},
    // The semantic registry is the property set kept in the semantic node.
    {RvTcStyleManager::kNodeKey_General_Semantic_Data, RvTc::kStyleGeneralSemanticDataRegistry},
    {RvTcStyleManager::kNodeKey_General_Object_Data, RvTc::kStyleGeneralObjectData},
    {RvTcStyleManager::kNodeKey_General_Table_Complex_Styles, RvTc::kStyleGeneralTableComplexStyles},
};

RvTc::StyleType ownerKindOfKey(const CString& key) {
  for (const OwnerKind& entry : kOwnerKinds) {
    if (key.Compare(entry.key) == 0) return entry.kind;
  }
  return RvTc::kStyleUnknown;
}

// The kind a node's own key names; the semantic registry's key names no node.
RvTc::StyleType nodeKindOfKey(const CString& key) {
  const StyleKind* entry = styleKindOfKey(key.GetString());
  if (entry == nullptr || entry->kind == RvTc::kStyleGeneralSemanticDataRegistry) return RvTc::kStyleUnknown;
  return static_cast<RvTc::StyleType>(entry->kind);
}

bool tcIsExactly(const AcDbObject* object, const ACHAR* className) {
  const AcRxClass* cls = acrxFindClass(className);
  return cls != nullptr && object->isA() == cls;
}

// Objects whose kind is that of the node (or object) that holds them.
bool takesOwnerKind(const AcDbObject& object) {
  return rvstTakesHolderKind(object) || object.isKindOf(RvDbDataPropertySet::desc());
}

// The kinds of objects of their own class, and of the branch's nodes.
std::optional<RvTc::StyleType> ownKindOf(const AcDbObject& object) {
  // The slope style belongs to a module of its own part; it is known by its class name.
  if (tcIsExactly(&object, u"RvDbSlope2dStyle")) return RvTc::kStyleSlope2dStyles;
  if (object.isKindOf(RvDbMarkerStyle::desc())) return RvTc::kStyleGeneralObjectMarker;
  if (object.isKindOf(RvDbSemanticPropertyGroup::desc())) return RvTc::kStyleGeneralSemanticDataGroup;
  if (object.isKindOf(RvDbQuantityDataRegistry::desc())) return RvTc::kStyleGeneralQuantityDataRegistry;
  if (object.isKindOf(RvDbQuantityDataGroup::desc())) return RvTc::kStyleGeneralQuantityDataGroup;
  if (object.isKindOf(RvDbTableDataSource::desc())) return RvTc::kStyleGeneralTableDataSource;
  if (object.isA() == RvDbTreeNode::desc()) return nodeKindOfKey(RvDbTreeNode::cast(&object)->key());
  return std::nullopt;
}

bool isGeneralDefaultKind(int kind) {
  switch (kind) {
    case RvTc::kStyleGeneralObjectMarker:
    case RvTc::kStyleGeneralTableQTOSummary:
    case RvTc::kStyleGeneralTableQTODetailed:
    case RvTc::kStyleGeneralTableComplexStyles: return true;
    default:
      return (kind >= RvTc::kStyleGeneralLabelNote && kind <= RvTc::kStyleGeneralLabelPointOn) ||
             (kind >= RvTc::kStyleGeneralTableEntityPoint && kind <= RvTc::kStyleGeneralTableIntersection);
  }
}

}  // namespace

AcDbObjectId RvTcStyleManager::rootGeneral(AcDbDatabase* database) const {
  return tcNodeEntry(rvstGetStylesRoot(database), kNodeKey_General_Root);
}

AcDbObjectId RvTcStyleManager::rootTopoplan(AcDbDatabase* database) const {
  return tcNodeEntry(rvstGetStylesRoot(database), kNodeKey_Topoplan_Root);
}

AcDbObjectId RvTcStyleManager::settingsGeneral(AcDbDatabase* database) const {
  return tcNodeEntry(rootGeneral(database), kNodeKey_General_Settings);
}

AcDbObjectId RvTcStyleManager::settingsTopoplan(AcDbDatabase* database) const {
  return tcNodeEntry(rootTopoplan(database), kNodeKey_Topoplan_Settings);
}

AcDbObjectId RvTcStyleManager::styleRoot(int kind, AcDbDatabase* database) const {
  const StyleKind* entry = styleKind(kind);
  if (entry == nullptr || database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId parent =
      entry->parent == kStylesNode ? rvstGetStylesRoot(database) : styleRoot(entry->parent, database);
  return tcNodeEntry(parent, entry->key);
}

AcDbObjectId RvTcStyleManager::styleStandard(int kind, AcDbDatabase* database) const {
  return tcNodeEntry(styleRoot(kind, database), kStandardName);
}

AcDbObjectId RvTcStyleManager::styleByName(int kind, const CString& name, AcDbDatabase* database) const {
  return tcNodeEntry(styleRoot(kind, database), name);
}

AcDbObjectId RvTcStyleManager::styleExpressionStorage(int kind, AcDbDatabase* database) const {
  const AcDbObjectId nodeId = styleRoot(kind, database);
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  return node.openStatus() == Acad::eOk ? node->expressionStorageId() : AcDbObjectId::kNull;
}

AcDbObjectId RvTcStyleManager::styleDefault(int kind, AcDbDatabase* database) const {
  if (isGeneralDefaultKind(kind)) {
    AcDbObjectPointer<RvDbSettingsGeneral> settings(settingsGeneral(database), AcDb::kForRead);
    return settings.openStatus() == Acad::eOk ? settings->styleId(kind) : AcDbObjectId::kNull;
  }
  if (kind == RvTc::kStyleSlope2dStyles) {
    AcDbObjectPointer<RvDbSettingsTopoplan> settings(settingsTopoplan(database), AcDb::kForRead);
    return settings.openStatus() == Acad::eOk ? settings->styleId(kind) : AcDbObjectId::kNull;
  }
  return AcDbObjectId::kNull;
}

RvTc::StyleType RvTcStyleManager::styleType(const AcDbObjectId& id) const {
  return rvstStyleKindByHolders(id, 0, kStyleOwnerDepth, RvTc::kStyleUnknown, ownKindOf, takesOwnerKind,
                                ownerKindOfKey);
}

CString RvTcStyleManager::styleTypeString(int kind) const {
  const StyleKind* entry = styleKind(kind);
  return CString(entry != nullptr && entry->typeString != nullptr ? entry->typeString : kUnknownStyleText);
}

CString RvTcStyleManager::styleHelpTheme(int kind) const {
  const StyleKind* entry = styleKind(kind);
  return CString(entry != nullptr && entry->helpTopic != nullptr ? entry->helpTopic : kUnknownHelpTopic);
}

void RvTcStyleManager::getAllTableDataSources(AcDbObjectIdArray& ids, AcDbDatabase* database) const {
  const AcDbObjectId nodeId = styleRoot(RvTc::kStyleGeneralTableDataSource, database);
  if (nodeId.isNull()) return;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return;
  node->getObjectArray(ids, true);
}
