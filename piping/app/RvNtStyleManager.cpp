// The lookups of the piping module's style tree by style type, the types of styles and folders, and the
// making of named styles in their folders.
#include "RvNtStyleManager.h"

#include <iterator>

#include "RvDbExpressionStorage.h"
#include "RvStStyleFiling.h"
#include "RvDbLabelStyle.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvDbNetworkStyle.h"
#include "RvDbSettingsNetwork.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvNtStyleFolders.h"
#include "rvstTree.h"

namespace rvntstyles {

namespace {

using M = RvNtStyleManager;

constexpr const ACHAR* kUnknownStyle = u"Неизвестный стиль";
constexpr const ACHAR* kLabelHelp = u"cug_labels24.htm";
constexpr const ACHAR* kTrenchHelp = u".htm";

// Every folder, in the order styleType compares a folder's key with them.
constexpr Folder kFolders[] = {
    {RvNt::kStyleModuleRoot, M::kNodeKey_Module_Root, u"СЕТИ", RvNt::kStyleNone, kUnknownStyle, u"", false},
    {RvNt::kStyleNetworkRoot, M::kNodeKey_Network_Root, u"Сеть", RvNt::kStyleModuleRoot, kUnknownStyle, u"", false},
    {RvNt::kStyleNetworkObjectStyles, M::kNodeKey_Network_Object_Styles, u"", RvNt::kStyleNetworkRoot, kUnknownStyle,
     u"", false},
    {RvNt::kStyleNetworkLabelStyles, M::kNodeKey_Network_Label_Styles, u"Стили подписей", RvNt::kStyleNetworkRoot,
     kUnknownStyle, u"", false},
    {RvNt::kStyleNetworkLabelVertex, M::kNodeKey_Network_Label_Vertex, u"Вершина", RvNt::kStyleNetworkLabelStyles,
     u"Стиль подписей сети - Вершина", kLabelHelp, true},
    {RvNt::kStyleNetworkLabelSegment, M::kNodeKey_Network_Label_Segment, u"Участок", RvNt::kStyleNetworkLabelStyles,
     u"Стиль подписей сети - Участок", kLabelHelp, true},
    {RvNt::kStyleNetworkLabelPointOn, M::kNodeKey_Network_Label_Point_On, u"Точка на сети",
     RvNt::kStyleNetworkLabelStyles, u"Стиль подписей сети - Точка на сети", kLabelHelp, true},
    {RvNt::kStyleNetworkLabelCase, M::kNodeKey_Network_Label_Case, u"Футляр", RvNt::kStyleNetworkLabelStyles,
     u"Стиль подписей сети - Футляр", kLabelHelp, true},
    {RvNt::kStyleNetworkLabelIntersection, M::kNodeKey_Network_Label_Intersection, u"Пересечка",
     RvNt::kStyleNetworkLabelStyles, u"Стиль подписей сети - Пересечка", kLabelHelp, true},
    {RvNt::kStyleNetworkTableStyles, M::kNodeKey_Network_Table_Styles, u"Стили ведомостей", RvNt::kStyleNetworkRoot,
     kUnknownStyle, u"", false},
    {RvNt::kStyleNetworkTableEntity, M::kNodeKey_Network_Table_Entity, u"Элементы сети", RvNt::kStyleNetworkTableStyles,
     u"Стиль таблицы сетей - Элементы сети", u"ved_netw.htm", true},
    {RvNt::kStyleNetworkTableWell, M::kNodeKey_Network_Table_Well, u"Колодцы", RvNt::kStyleNetworkTableStyles,
     u"Стиль таблицы сетей - Таблица колодцев", u"vedkol.htm", true},
    {RvNt::kStyleNetworkTableIntersectionPoints, M::kNodeKey_Network_Table_IntersectionPoints, u"Пересечки сети",
     RvNt::kStyleNetworkTableStyles, u"Стиль таблицы сетей - Таблица пересечений", u"vps.htm", true},
    {RvNt::kStyleTrenchRoot, M::kNodeKey_Trench_Root, u"Траншея", RvNt::kStyleModuleRoot, kUnknownStyle, u"", false},
    {RvNt::kStyleTrenchTableStyles, M::kNodeKey_Trench_Table_Styles, u"Стили таблиц", RvNt::kStyleTrenchRoot,
     kUnknownStyle, u"", false},
    {RvNt::kStyleTrenchTableSegment, M::kNodeKey_Trench_Table_Segment, u"Участок", RvNt::kStyleTrenchTableStyles,
     u"Стиль таблицы траншеи - Участок", kTrenchHelp, true},
    {RvNt::kStyleTrenchTableDitch, M::kNodeKey_Trench_Table_Ditch, u"Котлован", RvNt::kStyleTrenchTableStyles,
     u"Стиль таблицы траншеи - Котлован", kTrenchHelp, true},
    {RvNt::kStyleTrenchTableSummary, M::kNodeKey_Trench_Table_Summary, u"Сводная", RvNt::kStyleTrenchTableStyles,
     u"Стиль таблицы траншеи - Сводная", kTrenchHelp, true},
};

// The folders whose key gives the type of the styles and storages they hold, in the order they are
// compared.
constexpr RvNt::StyleType kStyleHoldingTypes[] = {
    RvNt::kStyleNetworkLabelVertex, RvNt::kStyleNetworkLabelSegment,           RvNt::kStyleNetworkLabelPointOn,
    RvNt::kStyleNetworkLabelCase,   RvNt::kStyleNetworkLabelIntersection,      RvNt::kStyleNetworkTableEntity,
    RvNt::kStyleNetworkTableWell,   RvNt::kStyleNetworkTableIntersectionPoints};

// A style object's owners are followed this far at most: a damaged drawing may chain them in a circle.
constexpr int kNtMostOwnerDepth = 64;

}  // namespace

const Folder* folderOf(RvNt::StyleType type) {
  for (const Folder& folder : kFolders) {
    if (folder.type == type) return &folder;
  }
  return nullptr;
}

AcDbObjectId entryOf(const AcDbObjectId& folderId, const ACHAR* key) {
  if (folderId.isNull()) return AcDbObjectId::kNull;
  Node folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return folder->at(key);
}

AcDbObjectId createFolder(RvDbTreeNode& parent, RvNt::StyleType type) {
  const Folder* folder = folderOf(type);
  return parent.create(folder->key, folder->caption, 0, folder->sorted);
}

AcDbObjectId adoptStyle(RvDbTreeNode& folder, const ACHAR* name, AcDbObject* style) {
  AcDbDatabase* database = folder.database();
  AcDbObjectId id;
  if (database == nullptr || database->addAcDbObject(id, style) != Acad::eOk) {
    delete style;
    return AcDbObjectId::kNull;
  }
  // The folder takes it over only once it is closed: the entry opens it to make itself its owner.
  style->close();
  folder.setAt(name, id, true);
  return id;
}

}  // namespace rvntstyles

using rvntstyles::entryOf;
using rvntstyles::folderOf;
using NtFolderNode = rvntstyles::Node;

AcDbObjectId RvNtStyleManager::root(AcDbDatabase* database) const {
  return entryOf(rvstGetStylesRoot(database), kNodeKey_Module_Root);
}

AcDbObjectId RvNtStyleManager::rootNetwork(AcDbDatabase* database) const {
  return entryOf(root(database), kNodeKey_Network_Root);
}

AcDbObjectId RvNtStyleManager::trenchRoot(AcDbDatabase* database) const {
  return entryOf(root(database), kNodeKey_Trench_Root);
}

AcDbObjectId RvNtStyleManager::settings(AcDbDatabase* database) const {
  return entryOf(root(database), kNodeKey_Network_Settings);
}

AcDbObjectId RvNtStyleManager::styleRoot(RvNt::StyleType type, AcDbDatabase* database) const {
  const rvntstyles::Folder* folder = folderOf(type);
  if (folder == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId parent =
      folder->parent == RvNt::kStyleNone ? rvstGetStylesRoot(database) : styleRoot(folder->parent, database);
  return entryOf(parent, folder->key);
}

AcDbObjectId RvNtStyleManager::styleStandard(RvNt::StyleType type, AcDbDatabase* database) const {
  return entryOf(styleRoot(type, database), kStandardName);
}

AcDbObjectId RvNtStyleManager::styleDefault(RvNt::StyleType type, AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbSettingsNetwork> network(settings(database), AcDb::kForRead);
  return network.openStatus() == Acad::eOk ? network->styleId(type) : AcDbObjectId::kNull;
}

AcDbObjectId RvNtStyleManager::styleByName(RvNt::StyleType type, const CString& name, AcDbDatabase* database) const {
  NtFolderNode folder(styleRoot(type, database), AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (folder->at(name, id)) return id;
  return folder->at(kStandardName);
}

AcDbObjectId RvNtStyleManager::styleExpressionStorage(RvNt::StyleType type, AcDbDatabase* database) const {
  if (root(database).isNull()) return AcDbObjectId::kNull;
  NtFolderNode folder(styleRoot(type, database), AcDb::kForRead);
  return folder.openStatus() == Acad::eOk ? folder->expressionStorageId() : AcDbObjectId::kNull;
}

RvNt::StyleType RvNtStyleManager::styleType(const AcDbObjectId& id) const {
  const auto ownKind = [](const AcDbObject& object) -> std::optional<RvNt::StyleType> {
    if (object.isA() == RvDbNetTrenchTableStyle::desc()) {
      switch (static_cast<const RvDbNetTrenchTableStyle&>(object).tableType()) {
        case RvDbNetTrenchTableStyle::kTableTrenchSegment: return RvNt::kStyleTrenchTableSegment;
        case RvDbNetTrenchTableStyle::kTableTrenchDitch: return RvNt::kStyleTrenchTableDitch;
        case RvDbNetTrenchTableStyle::kTableTrenchSummary: return RvNt::kStyleTrenchTableSummary;
        default: return RvNt::kStyleNone;
      }
    }
    if (object.isA() != RvDbTreeNode::desc()) return std::nullopt;
    const CString key = static_cast<const RvDbTreeNode&>(object).key();
    for (const rvntstyles::Folder& folder : rvntstyles::kFolders) {
      if (key == folder.key) return folder.type;
    }
    return RvNt::kStyleNone;
  };
  // A style held by a folder takes the folder's type; one held by something else, that owner's type.
  const auto ofFolder = [](const CString& key) {
    for (RvNt::StyleType type : rvntstyles::kStyleHoldingTypes) {
      if (key == folderOf(type)->key) return type;
    }
    return RvNt::kStyleNone;
  };
  return rvstStyleKindByHolders(id, 0, rvntstyles::kNtMostOwnerDepth - 1, RvNt::kStyleNone, ownKind,
                                rvstTakesHolderKind, ofFolder);
}

CString RvNtStyleManager::styleTypeString(RvNt::StyleType type) {
  const rvntstyles::Folder* folder = folderOf(type);
  return folder != nullptr ? folder->typeString : rvntstyles::kUnknownStyle;
}

CString RvNtStyleManager::styleHelpTheme(RvNt::StyleType type) {
  const rvntstyles::Folder* folder = folderOf(type);
  return folder != nullptr ? folder->helpTheme : u"";
}

AcDbObjectId RvNtStyleManager::createDefault(RvNt::StyleType type, const CString& name, AcDbDatabase* database) {
  if (type >= RvNt::kStyleNetworkLabelVertex && type <= RvNt::kStyleNetworkLabelIntersection)
    return createDefaultNetworkLabelStyle(type, name, database);
  if (type >= RvNt::kStyleNetworkTableEntity && type <= RvNt::kStyleNetworkTableIntersectionPoints)
    return createDefaultNetworkTableStyle(type, name, database);
  if (type >= RvNt::kStyleTrenchTableSegment && type <= RvNt::kStyleTrenchTableSummary)
    return createDefaultTrenchTableStyle(type, name, database);
  return AcDbObjectId::kNull;
}

template <class Build>
AcDbObjectId RvNtStyleManager::createNamedInFolder(RvNt::StyleType type, const CString& name, AcDbDatabase* database,
                                                   bool withStorage, Build&& build) {
  NtFolderNode folder(styleRoot(type, database), AcDb::kForWrite);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId made;
  if (!folder->isKeyExist(name)) {
    if (AcDbObject* style = build()) made = rvntstyles::adoptStyle(*folder, name, style);
  }
  if (withStorage) createDefaultExpressStorage(folder.object(), database);
  return made;
}

AcDbObjectId RvNtStyleManager::createDefaultNetworkLabelStyle(RvNt::StyleType type, const CString& name,
                                                              AcDbDatabase* database) {
  return createNamedInFolder(type, name, database, true, [&] { return createDefaultLabelStyle(type, name); });
}

AcDbObjectId RvNtStyleManager::createDefaultNetworkTableStyle(RvNt::StyleType type, const CString& name,
                                                              AcDbDatabase* database) {
  return createNamedInFolder(type, name, database, true, [&] { return createDefaultTableStyle(type, name); });
}

AcDbObjectId RvNtStyleManager::createAdditionalNetworkTableStyle(RvNt::StyleType type, const CString& name,
                                                                 AcDbDatabase* database) {
  return createNamedInFolder(type, name, database, true, [&] { return createAdditionalTableStyle(type, name); });
}

AcDbObjectId RvNtStyleManager::createDefaultTrenchTableStyle(RvNt::StyleType type, const CString& name,
                                                             AcDbDatabase* database) {
  if (type < RvNt::kStyleTrenchTableSegment || type > RvNt::kStyleTrenchTableSummary) return AcDbObjectId::kNull;
  return createNamedInFolder(type, name, database, false, [&] {
    const auto tableType = static_cast<RvDbNetTrenchTableStyle::TableType>(type - RvNt::kStyleTrenchTableSegment);
    auto* style = new RvDbNetTrenchTableStyle(tableType);
    style->createDefault();
    style->setName(name);
    style->setTypeString(styleTypeString(type));
    style->updateCreated(true);
    return style;
  });
}

AcDbObjectId RvNtStyleManager::createDefaultNetworkObjectStyle(const CString& name, AcDbDatabase* database) {
  return createNamedInFolder(RvNt::kStyleNetworkObjectStyles, name, database, false, [&] {
    auto* style = new RvDbNetworkStyle();
    style->setName(name);
    style->setTypeString(rvntstyles::kUnknownStyle);
    style->updateCreated(true);
    return style;
  });
}

void RvNtStyleManager::createAdditionalNetworkLabelStyles(AcDbDatabase* database) {
  NtFolderNode folder(styleRoot(RvNt::kStyleNetworkLabelPointOn, database), AcDb::kForWrite);
  if (folder.openStatus() != Acad::eOk) return;
  const struct {
    const ACHAR* name;
    RvDbLabelStyle* (RvNtStyleManager::*build)(const CString&);
  } further[] = {
      {s_strNameNetworkType, &RvNtStyleManager::createDefaultLabelStyleNetworkType},
      {s_strNameStationInteger, &RvNtStyleManager::createDefaultLabelStyleStationInteger},
      {s_strNameStationDouble, &RvNtStyleManager::createDefaultLabelStyleStationDouble},
  };
  for (const auto& style : further) {
    if (!folder->isKeyExist(style.name)) rvntstyles::adoptStyle(*folder, style.name, (this->*style.build)(style.name));
  }
}

void RvNtStyleManager::createDefaultExpressStorage(RvDbTreeNode* folder, AcDbDatabase*) {
  rvstAddExpressionStorage(folder, folder->database());
}
