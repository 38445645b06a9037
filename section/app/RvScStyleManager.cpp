// The lookups of the section style branch: its keys, the folders, the node of each style type and what
// the nodes hold (the standard style, the settings object, the expression storage).
#include "RvScStyleManager.h"

#include "RvScStyleBranch.h"

#include "RvDbCrossSectionLabelSet.h"
#include "RvDbExpressionStorage.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionViewBandSet.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSectionViewStyle.h"
#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "RvStStyleFiling.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rvutMessages.h"
#include "windows.h"

const CString RvScStyleManager::kNodeKey_Module_Root = u"Sections_Root";
const CString RvScStyleManager::kNodeKey_Line_Root = u"Sample_Line";
const CString RvScStyleManager::kNodeKey_Line_Object_Styles = u"Line_Object_Styles";
const CString RvScStyleManager::kNodeKey_Line_Label_Styles = u"Line_Label_Styles";
const CString RvScStyleManager::kNodeKey_Line_Label_Line = u"Line_Label_Line";
const CString RvScStyleManager::kNodeKey_Section_Root = u"Section";
const CString RvScStyleManager::kNodeKey_Section_Object_Styles = u"Section_Object_Styles";
const CString RvScStyleManager::kNodeKey_Section_Label_Styles = u"Section_Label_Styles";
const CString RvScStyleManager::kNodeKey_Section_Label_Set = u"Section_Label_Set";
const CString RvScStyleManager::kNodeKey_Section_Label_Point = u"Section_Label_Point";
const CString RvScStyleManager::kNodeKey_Section_Label_Tangent = u"Section_Label_Surface";
const CString RvScStyleManager::kNodeKey_Section_Label_Offset = u"Section_Label_Offset";
const CString RvScStyleManager::kNodeKey_View_Root = u"Section_View";
const CString RvScStyleManager::kNodeKey_View_Object_Styles = u"View_Object_Styles";
const CString RvScStyleManager::kNodeKey_View_GroupPlot_Styles = u"View_GroupPlot_Styles";
const CString RvScStyleManager::kNodeKey_View_Label_Styles = u"View_Label_Styles";
const CString RvScStyleManager::kNodeKey_View_Label_OffsetElevation = u"View_Label_OffsetElevation";
const CString RvScStyleManager::kNodeKey_View_Label_Grade = u"View_Label_Grade";
const CString RvScStyleManager::kNodeKey_View_Label_Alignment = u"View_Label_Alignment";
const CString RvScStyleManager::kNodeKey_View_Label_Intertrack = u"View_Label_Intertrack";
const CString RvScStyleManager::kNodeKey_View_Label_Projection = u"View_Label_Projection";
const CString RvScStyleManager::kNodeKey_View_Band_Styles = u"View_Band_Styles";
const CString RvScStyleManager::kNodeKey_View_Band_Set = u"View_Band_Set";
const CString RvScStyleManager::kNodeKey_View_Band_Section = u"View_Band_Section";
const CString RvScStyleManager::kNodeKey_View_Band_Segment = u"View_Band_Segment";
const CString RvScStyleManager::kNodeKey_Section_Settings = u"Section_Settings";

namespace rvscbranch {

namespace {
using M = RvScStyleManager;
constexpr const ACHAR* kScLabelHelp = u"pop_podp_pop.htm";
constexpr const ACHAR* kScViewLabelHelp = u"pop07.htm";
constexpr const ACHAR* kScBandHelp = u"pop_band.htm";
const RvScBranchNode kScBranchNodes[] = {
    {RvSc::kStyleLineRoot, &M::kNodeKey_Line_Root, RvSc::kStyleModuleRoot, u"Линия сечения", false, nullptr, nullptr},
    {RvSc::kStyleSectionRoot, &M::kNodeKey_Section_Root, RvSc::kStyleModuleRoot, u"Сечение", false, nullptr, nullptr},
    {RvSc::kStyleViewRoot, &M::kNodeKey_View_Root, RvSc::kStyleModuleRoot, u"Окно сечения", false, nullptr, nullptr},
    {RvSc::kStyleLineObject, &M::kNodeKey_Line_Object_Styles, RvSc::kStyleLineRoot, u"Стили линии сечения", true,
     u"Стиль линии сечения", u"pop_lin_style.htm"},
    {RvSc::kStyleLineLabelRoot, &M::kNodeKey_Line_Label_Styles, RvSc::kStyleLineRoot, u"Стили подписей", false, nullptr,
     nullptr},
    {RvSc::kStyleLineLabelLine, &M::kNodeKey_Line_Label_Line, RvSc::kStyleLineLabelRoot, u"Линия сечения", true,
     u"Стиль подписей линии сечения", u"pop_podp_style.htm"},
    {RvSc::kStyleSectionObject, &M::kNodeKey_Section_Object_Styles, RvSc::kStyleSectionRoot, u"Стили сечения", true,
     u"Стиль сечения", u"pop0402.htm"},
    {RvSc::kStyleSectionLabelRoot, &M::kNodeKey_Section_Label_Styles, RvSc::kStyleSectionRoot, u"Стили подписей", false,
     nullptr, nullptr},
    {RvSc::kStyleSectionLabelSet, &M::kNodeKey_Section_Label_Set, RvSc::kStyleSectionLabelRoot, u"Наборы подписей",
     true, u"Набор подписей сечения", kScLabelHelp},
    {RvSc::kStyleSectionLabelPoint, &M::kNodeKey_Section_Label_Point, RvSc::kStyleSectionLabelRoot, u"Точка", true,
     u"Стиль подписей сечения - Точка", kScLabelHelp},
    {RvSc::kStyleSectionLabelTangent, &M::kNodeKey_Section_Label_Tangent, RvSc::kStyleSectionLabelRoot, u"Прямая", true,
     u"Стиль подписей сечения - Прямая", kScLabelHelp},
    {RvSc::kStyleSectionLabelOffset, &M::kNodeKey_Section_Label_Offset, RvSc::kStyleSectionLabelRoot, u"Смещение", true,
     u"Стиль подписей сечения - Смещение", kScLabelHelp},
    {RvSc::kStyleViewObject, &M::kNodeKey_View_Object_Styles, RvSc::kStyleViewRoot, u"Стили окна сечения", true,
     u"Стиль окна сечения", u"pop_win_style.htm"},
    {RvSc::kStyleViewGroupPlot, &M::kNodeKey_View_GroupPlot_Styles, RvSc::kStyleViewRoot, u"Стили размещения", true,
     u"Стиль размещения окон сечения", u"gos_reorg_styles.htm"},
    {RvSc::kStyleViewLabelRoot, &M::kNodeKey_View_Label_Styles, RvSc::kStyleViewRoot, u"Стили подписей", false, nullptr,
     nullptr},
    {RvSc::kStyleViewBandRoot, &M::kNodeKey_View_Band_Styles, RvSc::kStyleViewRoot, u"Стили полосок", false, nullptr,
     nullptr},
    {RvSc::kStyleViewLabelOffsetElevation, &M::kNodeKey_View_Label_OffsetElevation, RvSc::kStyleViewLabelRoot,
     u"Смещение - Отметка", true, u"Стиль подписей окна сечения - Смещение - Отметка", kScViewLabelHelp},
    {RvSc::kStyleViewLabelGrade, &M::kNodeKey_View_Label_Grade, RvSc::kStyleViewLabelRoot, u"Уклон", true,
     u"Стиль подписей окна сечения - Уклон", kScViewLabelHelp},
    {RvSc::kStyleViewLabelAlignment, &M::kNodeKey_View_Label_Alignment, RvSc::kStyleViewLabelRoot, u"Ось трассы", true,
     u"Стиль подписей окна сечения - Ось трассы", kScViewLabelHelp},
    {RvSc::kStyleViewLabelIntertrack, &M::kNodeKey_View_Label_Intertrack, RvSc::kStyleViewLabelRoot, u"Междупутье",
     true, u"Стиль подписей окна сечения - Междупутье", kScViewLabelHelp},
    {RvSc::kStyleViewLabelProjection, &M::kNodeKey_View_Label_Projection, RvSc::kStyleViewLabelRoot,
     u"Проекция объекта", true, u"Стиль подписей окна сечения - Проекция объекта", kScViewLabelHelp},
    {RvSc::kStyleViewBandSet, &M::kNodeKey_View_Band_Set, RvSc::kStyleViewBandRoot, u"Набор полосок", true,
     u"Набор полосок окна сечения", kScBandHelp},
    {RvSc::kStyleViewBandSection, &M::kNodeKey_View_Band_Section, RvSc::kStyleViewBandRoot, u"Данные сечения", true,
     u"Стиль полоски окна сечения - Данные сечения", kScBandHelp},
    {RvSc::kStyleViewBandSegment, &M::kNodeKey_View_Band_Segment, RvSc::kStyleViewBandRoot, u"Сегменты сечения", true,
     u"Стиль полоски окна сечения - Сегменты сечения", kScBandHelp},
};

constexpr const ACHAR* kScUnknownStyleCaption = u"Неизвестный стиль";
}  // namespace

std::span<const RvScBranchNode> branchNodes() { return kScBranchNodes; }

const RvScBranchNode* branchNodeOf(RvSc::StyleType type) {
  for (const RvScBranchNode& node : kScBranchNodes) {
    if (node.type == type) return &node;
  }
  return nullptr;
}

AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() != Acad::eOk || !tree->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

bool isOfKind(const AcDbObjectId& id, const AcRxClass* kind) {
  const AcRxClass* found = id.objectClass();
  return kind != nullptr && found != nullptr && found->isDerivedFrom(kind);
}

AcDbObjectId entryOfKind(const AcDbObjectId& node, const CString& key, const AcRxClass* kind) {
  const AcDbObjectId id = entryOf(node, key);
  return isOfKind(id, kind) ? id : AcDbObjectId::kNull;
}

AcDbObjectId moduleRootOf(AcDbDatabase* database) {
  if (database == nullptr) return AcDbObjectId::kNull;
  return entryOf(rvstGetStylesRoot(database), RvScStyleManager::kNodeKey_Module_Root);
}

}  // namespace rvscbranch

using namespace rvscbranch;

namespace {

// The codes of the older layout that a caller must no longer ask for, with the warning each shows.
struct RvScObsoleteType {
  RvSc::StyleType type;
  const ACHAR* message;
};
constexpr RvScObsoleteType kScObsoleteTypes[] = {
    {RvSc::kSectionStyleSet, u"Ошибка обращения к типу RvSc::kSectionStyleSet"},
    {RvSc::kSectionObjectStyles, u"Ошибка обращения к типу kSectionObjectStyles"},
    {RvSc::kSectionObjectStylePoint, u"Ошибка обращения к типу kSectionObjectStylePoint"},
    {RvSc::kSectionObjectStyleSection, u"Ошибка обращения к типу kSectionObjectStyleSection"},
    {RvSc::kSectionObjectStyleVolume, u"Ошибка обращения к типу kSectionObjectStyleVolume"},
};

// Whether the object is of the class the type's node keeps (a label style for a label type, else the class of
// that exact name, given for the type) or of a class derived from it; false for folders and unknown codes.
bool isOfKeptClass(const AcDbObjectId& id, RvSc::StyleType type, const char16_t* className);

}  // namespace

AcDbObjectId RvScStyleManager::root(AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId styles = rvstGetStylesRoot(database);
  if (styles.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(styles, AcDb::kForRead);
  if (tree.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId module;
  // An entry of another class under the module's key counts as none.
  if (!tree->at(kNodeKey_Module_Root, module) || !isOfKind(module, RvDbTreeNode::desc())) return styles;
  return module;
}

AcDbObjectId RvScStyleManager::lineRoot(AcDbDatabase* database) const {
  return entryOfKind(root(database), kNodeKey_Line_Root, RvDbTreeNode::desc());
}

AcDbObjectId RvScStyleManager::sectionRoot(AcDbDatabase* database) const {
  return entryOfKind(root(database), kNodeKey_Section_Root, RvDbTreeNode::desc());
}

AcDbObjectId RvScStyleManager::viewRoot(AcDbDatabase* database) const {
  return entryOfKind(root(database), kNodeKey_View_Root, RvDbTreeNode::desc());
}

AcDbObjectId RvScStyleManager::styleRoot(RvSc::StyleType type, AcDbDatabase* database) const {
  switch (type) {
    case RvSc::kStyleLineRoot: return lineRoot(database);
    case RvSc::kStyleSectionRoot: return sectionRoot(database);
    case RvSc::kStyleViewRoot: return viewRoot(database);
    default: break;
  }
  if (const RvScBranchNode* node = branchNodeOf(type); node != nullptr && node->parent != RvSc::kStyleModuleRoot)
    return entryOfKind(styleRoot(node->parent, database), *node->key, RvDbTreeNode::desc());
  for (const RvScObsoleteType& obsolete : kScObsoleteTypes) {
    if (obsolete.type == type) rvutMessage(obsolete.message, MB_ICONWARNING | MB_OK, nullptr, nullptr);
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::styleStandard(RvSc::StyleType type, AcDbDatabase* database) const {
  const AcDbObjectId id = entryOf(styleRoot(type, database), RvSc::kStandardStyleName);
  return isOfKeptClass(id, type, rvstClassNameOfStyleKind(kStyleClasses, type)) ? id : AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::settings(AcDbDatabase* database) const {
  return entryOfKind(lineRoot(database), kNodeKey_Section_Settings, RvDbSettingsSection::desc());
}

AcDbObjectId RvScStyleManager::styleDefault(RvSc::StyleType type, AcDbDatabase* database) const {
  const AcDbObjectId id = settings(database);
  if (id.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbSettingsSection> object(id, AcDb::kForRead);
  return object.openStatus() == Acad::eOk ? object->styleId(type) : AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::styleExpressionStorage(RvSc::StyleType type, AcDbDatabase* database) const {
  if (database == nullptr || rvstGetStylesRoot(database).isNull()) return AcDbObjectId::kNull;
  const AcDbObjectId node = styleRoot(type, database);
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(node, AcDb::kForRead);
  return folder.openStatus() == Acad::eOk ? folder->expressionStorageId() : AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::styleRootOld(RvSc::StyleType type, AcDbDatabase* database) const {
  switch (type) {
    case RvSc::kStyleLineRoot: return lineRoot(database);
    case RvSc::kStyleSectionRoot: return sectionRoot(database);
    case RvSc::kStyleViewRoot: return viewRoot(database);
    case RvSc::kSectionStyleSet: return entryOf(sectionRoot(database), kOldKeySectionStyleSets);
    case RvSc::kSectionObjectStyles: return entryOf(sectionRoot(database), kNodeKey_Section_Object_Styles);
    case RvSc::kSectionObjectStylePoint:
      return entryOf(styleRootOld(RvSc::kSectionObjectStyles, database), kOldKeyObjectPoint);
    case RvSc::kSectionObjectStyleSection:
      return entryOf(styleRootOld(RvSc::kSectionObjectStyles, database), kOldKeyObjectSection);
    case RvSc::kStyleSectionObject: return AcDbObjectId::kNull;
    default: break;
  }
  const RvScBranchNode* node = branchNodeOf(type);
  if (node == nullptr || node->parent == RvSc::kStyleModuleRoot) return AcDbObjectId::kNull;
  return entryOf(styleRootOld(node->parent, database), *node->key);
}

namespace {

// The style type a node's key stands for, compared exactly; 0 for a key of no node of the branch.
RvSc::StyleType rvscTypeOfKey(const CString& key) {
  if (key == RvScStyleManager::kNodeKey_Module_Root) return RvSc::kStyleModuleRoot;
  for (const RvScBranchNode& node : branchNodes()) {
    if (key == *node.key) return node.type;
  }
  return RvSc::kStyleUnknown;
}

bool rvscIsLabelKind(RvSc::StyleType type) {
  switch (type) {
    case RvSc::kStyleLineLabelLine:
    case RvSc::kStyleSectionLabelPoint:
    case RvSc::kStyleSectionLabelTangent:
    case RvSc::kStyleSectionLabelOffset:
    case RvSc::kStyleViewLabelOffsetElevation:
    case RvSc::kStyleViewLabelGrade:
    case RvSc::kStyleViewLabelAlignment:
    case RvSc::kStyleViewLabelIntertrack:
    case RvSc::kStyleViewLabelProjection: return true;
    default: return false;
  }
}

bool isOfKeptClass(const AcDbObjectId& id, RvSc::StyleType type, const char16_t* className) {
  if (rvscIsLabelKind(type)) return isOfKind(id, RvDbLabelStyle::desc());
  if (className == nullptr) return false;
  for (const AcRxClass* kind = id.objectClass(); kind != nullptr; kind = kind->myParent()) {
    if (CString(kind->name()) == className) return true;
  }
  return false;
}

}  // namespace

// Style classes recognised by their exact class name, with the creators of their types.
const RvStStyleClass<RvScStyleManager, RvSc::StyleType> RvScStyleManager::kStyleClasses[8] = {
    {RvSc::kStyleLineObject, u"RvDbSampleLineStyle", &RvScStyleManager::createDefaultLineObjectStyle},
    {RvSc::kStyleSectionObject, u"RvDbSectionStyleSection", &RvScStyleManager::createDefaultSectionObjectStyle},
    {RvSc::kStyleViewObject, u"RvDbSectionViewStyle", &RvScStyleManager::createDefaultViewObjectStyle},
    {RvSc::kStyleViewGroupPlot, u"RvDbGroupPlotStyle", &RvScStyleManager::createDefaultViewGroupPlotStyle},
    {RvSc::kStyleViewBandSet, u"RvDbSectionViewBandSet", &RvScStyleManager::createDefaultViewBandSet},
    {RvSc::kStyleViewBandSection, u"RvDbSectionViewBandStyleSection",
     &RvScStyleManager::createDefaultViewBandStyleSection},
    {RvSc::kStyleViewBandSegment, u"RvDbSectionViewBandStyleSegment",
     &RvScStyleManager::createDefaultViewBandStyleSegment},
    {RvSc::kStyleSectionLabelSet, u"RvDbCrossSectionLabelSet", &RvScStyleManager::createDefaultSectionLabelSet},
};

RvSc::StyleType RvScStyleManager::styleType(const AcDbObjectId& id) const {
  // A label style kept inside another style takes the type of the style that holds it, one filed in a folder
  // that folder's type when it is a label kind; the chain of holders is followed only so far, since a
  // damaged drawing may make it a loop.
  constexpr int kMaxHolders = 16;
  const auto ownKind = [](const AcDbObject& object) -> std::optional<RvSc::StyleType> {
    if (const std::optional<RvSc::StyleType> type = rvstKindOfStyleClass(kStyleClasses, CString(object.isA()->name())))
      return type;
    if (const RvDbTreeNode* node = RvDbTreeNode::cast(&object)) return rvscTypeOfKey(node->key());
    return std::nullopt;
  };
  const auto takesHolderKind = [](const AcDbObject& object) {
    return object.isKindOf(RvDbLabelStyle::desc()) || object.isKindOf(RvDbExpressionStorage::desc());
  };
  const auto ofFolder = [](const CString& key) {
    const RvSc::StyleType type = rvscTypeOfKey(key);
    return rvscIsLabelKind(type) ? type : RvSc::kStyleUnknown;
  };
  return rvstStyleKindByHolders(id, 0, kMaxHolders - 1, RvSc::kStyleUnknown, ownKind, takesHolderKind, ofFolder);
}

CString RvScStyleManager::styleTypeString(RvSc::StyleType type) const {
  const RvScBranchNode* node = branchNodeOf(type);
  return CString(node != nullptr && node->typeCaption != nullptr ? node->typeCaption : kScUnknownStyleCaption);
}

CString RvScStyleManager::styleHelpTheme(RvSc::StyleType type) const {
  const RvScBranchNode* node = branchNodeOf(type);
  return node != nullptr && node->helpTheme != nullptr ? CString(node->helpTheme) : CString();
}
