// The alignment style branch: its keys, the lookups of nodes and styles, the kind of an object and the
// captions and help pages of the kinds.
#include "RvAgStyleManager.h"

#include <iterator>

#include "../styles/RvAgBranchSettings.h"
#include "../styles/RvAgStyleBranch.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "RvStStyleFiling.h"
#include "rvstTree.h"
#include "rxclass.h"

using namespace rvagbranch;

const CString RvAgStyleManager::kStandardName = rvagbranch::kStandardName;
const CString RvAgStyleManager::kNodeKey_Module_Root = kModuleRootKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Root = kAlignmentRootKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Object_Styles = kObjectStylesKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Styles = kLabelStylesKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Table_Styles = kTableStylesKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Error_Styles = kErrorStylesKey;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Set = kLabelFolders[0].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Station = kLabelFolders[1].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_HGP = kLabelFolders[2].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_PI = kLabelFolders[3].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Equation = kLabelFolders[4].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Profile_VGP = kLabelFolders[5].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Profile_PVI = kLabelFolders[6].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_SO = kLabelFolders[7].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Point_On = kLabelFolders[8].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Tangent = kLabelFolders[9].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Curve = kLabelFolders[10].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Spiral = kLabelFolders[11].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Label_Break = kLabelFolders[12].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Table_Entity = kTableFolders[0].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Table_PI = kTableFolders[1].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Table_Segment = kTableFolders[2].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Table_Along_Point = kTableFolders[3].key;
const CString RvAgStyleManager::kNodeKey_Alignment_Settings = kSettingsKey;
const CString RvAgStyleManager::s_strNameStationStartEnd = kNameStationStartEnd;
const CString RvAgStyleManager::s_strNameHGPCaseTangentCurve = kNameHGPCaseTangentCurve;
const CString RvAgStyleManager::s_strNameHGPCaseTangentSpiral = kNameHGPCaseTangentSpiral;

namespace rvagbranch {

const KindFolder* kindFolder(RvAg::StyleType kind) {
  for (const KindFolder& folder : kLabelFolders) {
    if (folder.kind == kind) return &folder;
  }
  for (const KindFolder& folder : kTableFolders) {
    if (folder.kind == kind) return &folder;
  }
  return nullptr;
}

bool isLabelStyleKind(RvAg::StyleType kind) {
  return kind >= RvAg::kStyleLabelStation && kind <= RvAg::kStyleLabelBreak;
}

bool isTableStyleKind(RvAg::StyleType kind) {
  return kind >= RvAg::kStyleTableEntity && kind <= RvAg::kStyleTableAlongPoint;
}

AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() != Acad::eOk || !tree->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

}  // namespace rvagbranch

namespace {

constexpr char16_t kUnknownCaption[] = u"Неизвестный стиль";
// An owner chain longer than this is taken for a damaged drawing rather than followed on.
constexpr int kMaxOwnerDepth = 64;

struct RvAgKindText {
  RvAg::StyleType kind;
  const char16_t* text;
};

constexpr RvAgKindText kKindCaptions[] = {
    {RvAg::kStyleAlignment, u"Стиль трассы"},
    {RvAg::kStyleLabelSet, u"Набор подписей трассы"},
    {RvAg::kStyleLabelStation, u"Стиль подписей трассы - Пикет"},
    {RvAg::kStyleLabelHGP, u"Стиль подписей трассы - Точка геометрии"},
    {RvAg::kStyleLabelPI, u"Стиль подписей трассы - Вершина угла"},
    {RvAg::kStyleLabelEquation, u"Стиль подписей трассы - Резаный пикет"},
    {RvAg::kStyleLabelProfileVGP, u"Стиль подписей трассы - Профиль - Точка геометрии"},
    {RvAg::kStyleLabelProfilePVI, u"Стиль подписей трассы - Профиль - Уклоноуказатель"},
    {RvAg::kStyleLabelSO, u"Стиль подписей трассы - Пикет - Смещение"},
    {RvAg::kStyleLabelPointOn, u"Стиль подписей трассы - Точка на трассе"},
    {RvAg::kStyleLabelTangent, u"Стиль подписей трассы - Прямая"},
    {RvAg::kStyleLabelCurve, u"Стиль подписей трассы - Кривая"},
    {RvAg::kStyleLabelSpiral, u"Стиль подписей трассы - Клотоида"},
    {RvAg::kStyleLabelBreak, u"Стиль подписей трассы - Излом"},
    {RvAg::kStyleTableEntity, u"Стиль ведомостей трассы - Разбивочная"},
    {RvAg::kStyleTablePI, u"Стиль ведомостей трассы - Углы поворота"},
    {RvAg::kStyleTableSegment, u"Стиль ведомостей трассы - Элементы плана"},
    {RvAg::kStyleTableAlongPoint, u"Стиль ведомостей трассы - Объекты вдоль трассы"},
    {RvAg::kStyleError, u"Стиль отображения нарушений трассы"},
    {RvAg::kStyleCorridorSet, u"Набор стилей коридора"},
    {RvAg::kStyleCorridorPolyline, u"Стиль объекта коридора - Струна"},
    {RvAg::kStyleCorridorSurface, u"Стиль объекта коридора - Поверхность"},
};

constexpr char16_t kHelpLabels1[] = u"trass_podp1.htm";
constexpr char16_t kHelpSegments[] = u"segm_tr.htm";
constexpr char16_t kHelpCorridor[] = u"style_corridor.htm";

// The table kinds 51-53 have no page of their own; they show no help rather than a bare ".htm".
constexpr RvAgKindText kKindHelp[] = {
    {RvAg::kStyleAlignment, u"trass_style.htm"},
    {RvAg::kStyleLabelSet, kHelpLabels1},
    {RvAg::kStyleLabelStation, kHelpLabels1},
    {RvAg::kStyleLabelHGP, kHelpLabels1},
    {RvAg::kStyleLabelPI, u"ugol_tr.htm"},
    {RvAg::kStyleLabelEquation, kHelpLabels1},
    {RvAg::kStyleLabelProfileVGP, kHelpLabels1},
    {RvAg::kStyleLabelProfilePVI, kHelpLabels1},
    {RvAg::kStyleLabelSO, u"trass_podp2.htm"},
    {RvAg::kStyleLabelPointOn, u"point_tr.htm"},
    {RvAg::kStyleLabelTangent, kHelpSegments},
    {RvAg::kStyleLabelCurve, kHelpSegments},
    {RvAg::kStyleLabelSpiral, kHelpSegments},
    {RvAg::kStyleLabelBreak, kHelpSegments},
    {RvAg::kStyleTableAlongPoint, u"tabl_align_along.htm"},
    {RvAg::kStyleError, u"trass_error.htm"},
    {RvAg::kStyleCorridorSet, kHelpCorridor},
    {RvAg::kStyleCorridorPolyline, kHelpCorridor},
    {RvAg::kStyleCorridorSurface, kHelpCorridor},
};

const char16_t* kindText(const RvAgKindText* begin, const RvAgKindText* end, RvAg::StyleType kind) {
  for (const RvAgKindText* it = begin; it != end; ++it) {
    if (it->kind == kind) return it->text;
  }
  return nullptr;
}

// Node keys and the kinds they stand for.
constexpr RvAgKindText kNodeKinds[] = {
    {RvAg::kStyleModuleRoot, kModuleRootKey},           {RvAg::kStyleAlignmentRoot, kAlignmentRootKey},
    {RvAg::kStyleAlignment, kObjectStylesKey},          {RvAg::kStyleError, kErrorStylesKey},
    {RvAg::kStyleLabelRoot, kLabelStylesKey},           {RvAg::kStyleTableRoot, kTableStylesKey},
    {RvAg::kStyleCorridorRoot, kCorridorRootKey},       {RvAg::kStyleCorridorPolyline, kCorridorPolylineKey},
    {RvAg::kStyleCorridorSurface, kCorridorSurfaceKey}, {RvAg::kStyleCorridorSet, kCorridorSetKey},
};

// The kind whose folder key the key is (letter case ignored); the label set folder only when asked.
RvAg::StyleType kindOfFolderKey(const CString& key, bool withLabelSet) {
  for (const KindFolder& folder : kLabelFolders) {
    if (folder.kind == RvAg::kStyleLabelSet && !withLabelSet) continue;
    if (key.CompareNoCase(folder.key) == 0) return folder.kind;
  }
  for (const KindFolder& folder : kTableFolders) {
    if (key.CompareNoCase(folder.key) == 0) return folder.kind;
  }
  return RvAg::kStyleUnknown;
}

RvAg::StyleType kindOfNodeKey(const CString& key) {
  for (const RvAgKindText& node : kNodeKinds) {
    if (key.CompareNoCase(node.text) == 0) return node.kind;
  }
  return kindOfFolderKey(key, true);
}

}  // namespace

// Style classes recognised by their exact class name, so that classes of other modules need not be
// linked in, with the creators of their kinds.
const RvStStyleClass<RvAgStyleManager, RvAg::StyleType> RvAgStyleManager::kStyleClasses[6] = {
    {RvAg::kStyleAlignment, u"RvDbAlignmentStyle", &RvAgStyleManager::createDefaultAlignmentObjectStyle},
    {RvAg::kStyleError, u"RvDbAlignmentErrorStyle", &RvAgStyleManager::createDefaultAlignmentErrorStyle},
    {RvAg::kStyleLabelSet, u"RvDbAlignmentLabelSet", &RvAgStyleManager::createDefaultAlignmentLabelSet},
    {RvAg::kStyleCorridorPolyline, u"RvDbCorridorStylePolyline", &RvAgStyleManager::createDefaultCorridorStylePolyline},
    {RvAg::kStyleCorridorSurface, u"RvDbCorridorStyleSurface", &RvAgStyleManager::createDefaultCorridorStyleSurface},
    {RvAg::kStyleCorridorSet, u"RvDbCorridorStyleSet", &RvAgStyleManager::createDefaultCorridorStyleSet},
};

AcDbObjectId RvAgStyleManager::root(AcDbDatabase* db) const {
  const AcDbObjectId stylesRoot = rvstGetStylesRoot(db);
  if (stylesRoot.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(stylesRoot, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId moduleRoot;
  return node->at(kNodeKey_Module_Root, moduleRoot) ? moduleRoot : stylesRoot;
}

AcDbObjectId RvAgStyleManager::alignmentRoot(AcDbDatabase* db) const {
  return entryOf(root(db), kNodeKey_Alignment_Root);
}

AcDbObjectId RvAgStyleManager::corridorRoot(AcDbDatabase* db) const { return entryOf(root(db), kCorridorRootKey); }

AcDbObjectId RvAgStyleManager::settings(AcDbDatabase* db) const {
  return entryOf(alignmentRoot(db), kNodeKey_Alignment_Settings);
}

AcDbObjectId RvAgStyleManager::styleRoot(RvAg::StyleType kind, AcDbDatabase* db) const {
  switch (kind) {
    case RvAg::kStyleAlignmentRoot: return alignmentRoot(db);
    case RvAg::kStyleAlignment: return entryOf(alignmentRoot(db), kNodeKey_Alignment_Object_Styles);
    case RvAg::kStyleLabelRoot: return entryOf(alignmentRoot(db), kNodeKey_Alignment_Label_Styles);
    case RvAg::kStyleTableRoot: return entryOf(alignmentRoot(db), kNodeKey_Alignment_Table_Styles);
    case RvAg::kStyleError: return entryOf(alignmentRoot(db), kNodeKey_Alignment_Error_Styles);
    case RvAg::kStyleCorridorRoot: return corridorRoot(db);
    case RvAg::kStyleCorridorSet: return entryOf(corridorRoot(db), kCorridorSetKey);
    case RvAg::kStyleCorridorPolyline: return entryOf(corridorRoot(db), kCorridorPolylineKey);
    case RvAg::kStyleCorridorSurface: return entryOf(corridorRoot(db), kCorridorSurfaceKey);
    default: break;
  }
  const KindFolder* folder = kindFolder(kind);
  if (folder == nullptr) return AcDbObjectId::kNull;
  const RvAg::StyleType parent = isTableStyleKind(kind) ? RvAg::kStyleTableRoot : RvAg::kStyleLabelRoot;
  return entryOf(styleRoot(parent, db), folder->key);
}

AcDbObjectId RvAgStyleManager::styleStandard(RvAg::StyleType kind, AcDbDatabase* db) const {
  return entryOf(styleRoot(kind, db), kStandardName);
}

AcDbObjectId RvAgStyleManager::styleByName(RvAg::StyleType kind, const CString& name, AcDbDatabase* db) const {
  return entryOf(styleRoot(kind, db), name);
}

AcDbObjectId RvAgStyleManager::styleDefault(RvAg::StyleType kind, AcDbDatabase* db) const {
  const AcDbObjectId settingsId = settings(db);
  if (settingsId.isNull()) return AcDbObjectId::kNull;
  return rvag::branchSettingsStyleId(settingsId, kind);
}

AcDbObjectId RvAgStyleManager::styleExpressionStorage(RvAg::StyleType kind, AcDbDatabase* db) const {
  return rvstFolderExpressionStorage(styleRoot(kind, db));
}

RvAg::StyleType RvAgStyleManager::styleType(const AcDbObjectId& id) const { return styleTypeAtDepth(id, 0); }

RvAg::StyleType RvAgStyleManager::styleTypeAtDepth(const AcDbObjectId& id, int depth) const {
  const auto ofClass = [](const CString& name) { return rvstKindOfStyleClass(kStyleClasses, name); };
  return rvstStyleKindAtDepth(id, depth, kMaxOwnerDepth, RvAg::kStyleUnknown, ofClass, kindOfNodeKey,
                              [](const CString& key) { return kindOfFolderKey(key, false); });
}

CString RvAgStyleManager::styleTypeString(RvAg::StyleType kind) const {
  const char16_t* caption = kindText(std::begin(kKindCaptions), std::end(kKindCaptions), kind);
  return caption != nullptr ? CString(caption) : CString(kUnknownCaption);
}

CString RvAgStyleManager::styleHelpTheme(RvAg::StyleType kind) const {
  const char16_t* topic = kindText(std::begin(kKindHelp), std::end(kKindHelp), kind);
  return topic != nullptr ? CString(topic) : CString();
}
