// The site-plan branch of the style tree: its creation at a drawing's first load with this module, its
// update at every later load, the lookups by style kind and the kinds of style objects.
#include "RvCvStyleManager.h"

#include "RvDbExpressionStorage.h"
#include "RvStStyleFiling.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsExpression.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

using RvCvNode = AcDbObjectPointer<RvDbTreeNode>;
using Manager = RvCvStyleManager;

constexpr const ACHAR* kCivilRootCaption = u"ГЕНПЛАН";
constexpr const ACHAR* kCommonRootCaption = u"Общие";
constexpr const ACHAR* kTableStylesCaption = u"Стили ведомостей";
constexpr const ACHAR* kStyleTypePrefix = u"Стиль общей ведомости генплана - ";
constexpr const ACHAR* kUnknownStyleType = u"Неизвестный стиль";
// The volume expression of the pavement list's storage: its name (kept with a leading "_"), its text and
// its result kind.
constexpr const ACHAR* kVolumeExpressionName = u"Объем";
constexpr const ACHAR* kVolumeExpressionText = u"{Площадь покрытия} * 1.0";
// A style object's owners are followed this far at most (a damaged drawing may chain them in a circle).
constexpr int kMaxOwnerDepth = 64;

// The list-style nodes: kind, key and caption, in the order they are made.
struct RvCvListNode {
  RvCv::StyleType type;
  const ACHAR* key;
  const ACHAR* caption;
};
constexpr RvCvListNode kListNodes[] = {
    {RvCv::kStyleCommonTablePavement, Manager::kNodeKey_Common_Table_Pavement, u"Тротуары, дорожки и площадки"},
    {RvCv::kStyleCommonTableArchitectural, Manager::kNodeKey_Common_Table_Architectural, u"Малые архитектурные формы"},
    {RvCv::kStyleCommonTableLandscape, Manager::kNodeKey_Common_Table_Landscape, u"Элементы озеленения"},
};

const RvCvListNode* listNode(RvCv::StyleType type) {
  for (const RvCvListNode& node : kListNodes) {
    if (node.type == type) return &node;
  }
  return nullptr;
}

// The keys of the branch's nodes in the order a node's key is compared with them.
struct RvCvKindKey {
  RvCv::StyleType type;
  const ACHAR* key;
};
constexpr RvCvKindKey kKindKeys[] = {
    {RvCv::kStyleCivilRoot, Manager::kNodeKey_Civil_Root},
    {RvCv::kStyleCommonRoot, Manager::kNodeKey_Common_Root},
    {RvCv::kStyleCommonObjectStyles, Manager::kNodeKey_Common_Object_Styles},
    {RvCv::kStyleCommonLabelStyles, Manager::kNodeKey_Common_Label_Styles},
    {RvCv::kStyleCommonTableStyles, Manager::kNodeKey_Common_Table_Styles},
    {RvCv::kStyleCommonTablePavement, Manager::kNodeKey_Common_Table_Pavement},
    {RvCv::kStyleCommonTableArchitectural, Manager::kNodeKey_Common_Table_Architectural},
    {RvCv::kStyleCommonTableLandscape, Manager::kNodeKey_Common_Table_Landscape},
    {RvCv::kStyleGradingRoot, Manager::kNodeKey_Grading_Root},
};

// A node of the branch that was just made or read does not open: the drawing is not consistent. Traced;
// the operation then answers failure.
void reportBranchFault(int line, Acad::ErrorStatus es) { rvTraceFault(u"RvCvStyleManager", line, es); }

// The entry of a key (letter case ignored) of a node; null when the node does not open or lacks the key.
AcDbObjectId entryOf(const AcDbObjectId& nodeId, const ACHAR* key) {
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  RvCvNode node(nodeId, AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return node->at(key);
}

// Makes the child under a node open for write; false (reported) when the node does not open or the child
// cannot be made.
bool createChild(const AcDbObjectId& parentId, const ACHAR* key, const ACHAR* caption, bool sorted, int line,
                 AcDbObjectId* childId = nullptr) {
  RvCvNode parent(parentId, AcDb::kForWrite);
  if (parent.openStatus() != Acad::eOk) {
    reportBranchFault(line, parent.openStatus());
    return false;
  }
  const AcDbObjectId id = parent->create(key, caption, 0, sorted);
  if (childId != nullptr) *childId = id;
  return !id.isNull();
}

// Takes out a branch this call made and could not finish, so that the drawing is as it was and the next
// load makes it again: the node with its subtree is erased (when it still opens) and its entry leaves the
// Styles root.
void removeUnfinishedBranch(AcDbDatabase* database, const AcDbObjectId& civilRootId) {
  {
    RvCvNode civil(civilRootId, AcDb::kForWrite);
    if (civil.openStatus() == Acad::eOk) civil->erase();
  }
  RvCvNode styles(rvstGetStylesRoot(database), AcDb::kForWrite);
  if (styles.openStatus() == Acad::eOk && styles->isObjectExist(civilRootId)) styles->remove(civilRootId);
}

}  // namespace

RvCvStyleManager& RvCvStyleManager::instance() {
  static RvCvStyleManager manager;
  return manager;
}

int RvCvStyleManager::createDatabase(AcDbDatabase* database) {
  AcDbObjectId civilRootId;
  {
    RvCvNode styles(rvstGetStylesRoot(database), AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    AcDbObjectId existing;
    if (styles->at(kNodeKey_Civil_Root, existing)) {
      styles.close();
      return fixDatabaseOldStyles(database, existing);
    }
    civilRootId = styles->create(kNodeKey_Civil_Root, kCivilRootCaption, 0, false);
    if (civilRootId.isNull()) return 0;
  }
  if (!createBranch(civilRootId, database)) {
    removeUnfinishedBranch(database, civilRootId);
    return 0;
  }
  // The standard styles exist before the settings, which take their ids as the lists' defaults.
  for (const RvCvListNode& node : kListNodes) createDefaultCivilTableStyle(node.type, kStandardStyleName, database);
  if (!ensureSettings(database, civilRootId) || !writeStyleVersion(civilRootId)) {
    removeUnfinishedBranch(database, civilRootId);
    return 0;
  }
  return 1;
}

bool RvCvStyleManager::createBranch(const AcDbObjectId& civilRootId, AcDbDatabase*) {
  AcDbObjectId commonRootId;
  AcDbObjectId tableStylesId;
  if (!createChild(civilRootId, kNodeKey_Common_Root, kCommonRootCaption, false, __LINE__, &commonRootId)) return false;
  if (!createChild(commonRootId, kNodeKey_Common_Table_Styles, kTableStylesCaption, false, __LINE__, &tableStylesId)) {
    return false;
  }
  for (const RvCvListNode& node : kListNodes) {
    if (!createChild(tableStylesId, node.key, node.caption, true, __LINE__)) return false;
  }
  return true;
}

int RvCvStyleManager::fixDatabaseOldStyles(AcDbDatabase* database, const AcDbObjectId& civilRootId) {
  {
    RvCvNode civil(civilRootId, AcDb::kForRead);
    if (civil.openStatus() != Acad::eOk) return 0;
  }
  // Nothing of an existing branch is added or changed but the settings.
  if (!ensureSettings(database, civilRootId) || !writeStyleVersion(civilRootId)) return 0;
  return 1;
}

bool RvCvStyleManager::ensureSettings(AcDbDatabase* database, const AcDbObjectId& civilRootId) {
  const AcDbObjectId settingsId = entryOf(civilRootId, kNodeKey_Civil_Settings);
  if (!settingsId.isNull()) {
    AcDbObjectPointer<RvDbSettingsCivil> settings(settingsId, AcDb::kForWrite);
    if (settings.openStatus() != Acad::eOk) {
      reportBranchFault(__LINE__, settings.openStatus());
      return false;
    }
    settings->upgradeDefault(database);
    return true;
  }
  auto* made = new RvDbSettingsCivil(database);
  made->createDefault(database);
  AcDbObjectId madeId;
  if (database->addAcDbObject(madeId, made) != Acad::eOk) {
    delete made;
    return false;
  }
  made->close();
  RvCvNode civil(civilRootId, AcDb::kForWrite);
  if (civil.openStatus() != Acad::eOk) {
    reportBranchFault(__LINE__, civil.openStatus());
    // Not left in the drawing without an owner.
    AcDbObjectPointer<RvDbSettingsCivil> orphan(madeId, AcDb::kForWrite);
    if (orphan.openStatus() == Acad::eOk) orphan->erase();
    return false;
  }
  civil->setAt(kNodeKey_Civil_Settings, madeId, true);
  return true;
}

bool RvCvStyleManager::writeStyleVersion(const AcDbObjectId& civilRootId) {
  RvCvNode civil(civilRootId, AcDb::kForWrite);
  if (civil.openStatus() != Acad::eOk) {
    reportBranchFault(__LINE__, civil.openStatus());
    return false;
  }
  civil->setData(kCurrentStyleVersion);
  return true;
}

AcDbObjectId RvCvStyleManager::root(AcDbDatabase* database) {
  return entryOf(rvstGetStylesRoot(database), kNodeKey_Civil_Root);
}

AcDbObjectId RvCvStyleManager::rootCommon(AcDbDatabase* database) {
  return entryOf(root(database), kNodeKey_Common_Root);
}

AcDbObjectId RvCvStyleManager::settings(AcDbDatabase* database) {
  return entryOf(root(database), kNodeKey_Civil_Settings);
}

AcDbObjectId RvCvStyleManager::styleRoot(RvCv::StyleType type, AcDbDatabase* database) {
  switch (type) {
    case RvCv::kStyleCivilRoot: return root(database);
    case RvCv::kStyleCommonRoot: return rootCommon(database);
    case RvCv::kStyleCommonObjectStyles: return entryOf(rootCommon(database), kNodeKey_Common_Object_Styles);
    case RvCv::kStyleCommonLabelStyles: return entryOf(rootCommon(database), kNodeKey_Common_Label_Styles);
    case RvCv::kStyleCommonTableStyles: return entryOf(rootCommon(database), kNodeKey_Common_Table_Styles);
    case RvCv::kStyleCommonTablePavement:
    case RvCv::kStyleCommonTableArchitectural:
    case RvCv::kStyleCommonTableLandscape:
      return entryOf(styleRoot(RvCv::kStyleCommonTableStyles, database), listNode(type)->key);
    case RvCv::kStyleGradingRoot: return entryOf(root(database), kNodeKey_Grading_Root);
    default: return AcDbObjectId::kNull;
  }
}

AcDbObjectId RvCvStyleManager::styleStandard(RvCv::StyleType type, AcDbDatabase* database) {
  return entryOf(styleRoot(type, database), kStandardStyleName);
}

AcDbObjectId RvCvStyleManager::styleByName(RvCv::StyleType type, const CString& name, AcDbDatabase* database) {
  return entryOf(styleRoot(type, database), name);
}

AcDbObjectId RvCvStyleManager::styleExpressionStorage(RvCv::StyleType type, AcDbDatabase* database) {
  const AcDbObjectId nodeId = styleRoot(type, database);
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  RvCvNode node(nodeId, AcDb::kForRead);
  return node.openStatus() == Acad::eOk ? node->expressionStorageId() : AcDbObjectId::kNull;
}

AcDbObjectId RvCvStyleManager::styleDefault(RvCv::StyleType type, AcDbDatabase* database) {
  if (listNode(type) == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbSettingsCivil> civil(settings(database), AcDb::kForRead);
  return civil.openStatus() == Acad::eOk ? civil->styleId(type) : AcDbObjectId::kNull;
}

RvCv::StyleType RvCvStyleManager::styleType(const AcDbObjectId& id) {
  const auto ownKind = [](const AcDbObject& object) -> std::optional<RvCv::StyleType> {
    if (object.isA() != RvDbTreeNode::desc()) return std::nullopt;
    const CString key = static_cast<const RvDbTreeNode&>(object).key();
    for (const RvCvKindKey& kind : kKindKeys) {
      if (key == kind.key) return kind.type;
    }
    return RvCv::kStyleNone;
  };
  // A style held by a node takes the node's list kind; one held by something else, that owner's kind.
  const auto ofFolder = [](const CString& key) {
    for (const RvCvListNode& node : kListNodes) {
      if (key == node.key) return node.type;
    }
    return RvCv::kStyleNone;
  };
  return rvstStyleKindByHolders(id, 0, kMaxOwnerDepth - 1, RvCv::kStyleNone, ownKind, rvstTakesHolderKind, ofFolder);
}

CString RvCvStyleManager::styleTypeString(RvCv::StyleType type) {
  const RvCvListNode* node = listNode(type);
  if (node == nullptr) return kUnknownStyleType;
  return CString(kStyleTypePrefix) + node->caption;
}

AcDbObjectId RvCvStyleManager::createDefault(RvCv::StyleType type, const CString& name, AcDbDatabase* database) {
  if (listNode(type) == nullptr) return AcDbObjectId::kNull;
  return createDefaultCivilTableStyle(type, name, database);
}

AcDbObjectId RvCvStyleManager::createDefaultCivilTableStyle(RvCv::StyleType type, const CString& name,
                                                            AcDbDatabase* database) {
  RvCvNode node(styleRoot(type, database), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId madeId;
  if (!node->isKeyExist(name)) {
    if (RvDbTableStyle* style = createDefaultTableStyle(type, name)) {
      if (database->addAcDbObject(madeId, style) == Acad::eOk) {
        style->close();
        node->setAt(name, madeId, true);
      } else {
        delete style;
        madeId = AcDbObjectId::kNull;
      }
    }
  }
  createDefaultExpressStorage(node.object(), database);
  createDefaultExpressStorageExpression(type, node.object(), database);
  return madeId;
}

AcDbObjectId RvCvStyleManager::createDefaultCivilLabelStyle(RvCv::StyleType type, const CString& name,
                                                            AcDbDatabase* database) {
  RvCvNode node(styleRoot(type, database), AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk || node->isKeyExist(name)) return AcDbObjectId::kNull;
  RvDbLabelStyle* style = createDefaultLabelStyle(type, name);
  AcDbObjectId madeId;
  if (database->addAcDbObject(madeId, style) != Acad::eOk) {
    delete style;
    return AcDbObjectId::kNull;
  }
  style->close();
  node->setAt(name, madeId, true);
  return madeId;
}

RvDbTableStyle* RvCvStyleManager::createDefaultTableStyle(RvCv::StyleType type, const CString& name) {
  RvDbTableStyle* style = nullptr;
  switch (type) {
    case RvCv::kStyleCommonTablePavement: style = createDefaultTableStylePavement(name); break;
    case RvCv::kStyleCommonTableArchitectural: style = createDefaultTableStyleArchitectural(name); break;
    case RvCv::kStyleCommonTableLandscape: style = createDefaultTableStyleLandscape(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(type));
  style->updateCreated(true);
  return style;
}

RvDbLabelStyle* RvCvStyleManager::createDefaultLabelStyle(RvCv::StyleType type, const CString& name) {
  RvDbLabelStyle* style = createDefaultLabelStyleNone(name);
  style->layout().useScale().setValue(true);
  style->canBeDragged().setValue(true);
  style->setTypeString(styleTypeString(type));
  style->updateCreated(true);
  return style;
}

namespace {
template <class List>
RvDbTableStyle* newListStyle(const CString& name) {
  auto* style = new RvDbTableStyle();
  style->setName(name);
  List::makeDefaultTableStyle(style);
  return style;
}
}  // namespace

RvDbTableStyle* RvCvStyleManager::createDefaultTableStylePavement(const CString& name) {
  return newListStyle<RvDbTableDataCivilCommonPavement>(name);
}

RvDbTableStyle* RvCvStyleManager::createDefaultTableStyleArchitectural(const CString& name) {
  return newListStyle<RvDbTableDataCivilCommonArchitectural>(name);
}

RvDbTableStyle* RvCvStyleManager::createDefaultTableStyleLandscape(const CString& name) {
  return newListStyle<RvDbTableDataCivilCommonLandscape>(name);
}

RvDbLabelStyle* RvCvStyleManager::createDefaultLabelStyleNone(const CString& name) {
  auto* style = new RvDbLabelStyle();
  style->setName(name);
  return style;
}

void RvCvStyleManager::createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* database) {
  rvstAddExpressionStorage(node, database);
}

void RvCvStyleManager::createDefaultExpressStorageExpression(RvCv::StyleType type, RvDbTreeNode* node, AcDbDatabase*) {
  AcDbObjectPointer<RvDbExpressionStorage> storage(node->expressionStorageId(), AcDb::kForWrite);
  if (storage.openStatus() != Acad::eOk || type != RvCv::kStyleCommonTablePavement) return;
  // A taken name gives no expression: the storage stays as it is.
  RvRsExpression* expression = storage->append(kVolumeExpressionName);
  if (expression == nullptr) return;
  expression->setExpression(kVolumeExpressionText);
  expression->setType(RvSt::kValueVolume);
}
