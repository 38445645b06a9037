// The document folders of the drawing's document tree.
#include "RvStDocumentManager.h"

#include <array>

#include "RvDbTableData.h"
#include "RvDbTreeNode.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "rvstTree.h"
#include "rvutSelection.h"

namespace rvdocfolders {
constexpr int kNoParent = 0;  // the documents root
constexpr int kMaxNameNumber = 999999;
constexpr const ACHAR* kAlignmentEntityDxfName = u"RVDBTABLEDATAALIGNMENTENTITY";

struct Folder {
  RvSt::DocumentType type;
  const ACHAR* key;
  const ACHAR* caption;
  int parent;
  bool sorted;
};

// Every folder of the tree with its key, caption, parent and sort flag. The intersection folder (124)
// has a type and a key but is never built.
constexpr std::array<Folder, 43> kFolders = {{
    {RvSt::Module_General_Root, u"Module_General_Root", u"ОБЩЕЕ", kNoParent, false},
    {RvSt::Common_Root, u"Common_Root", u"Общие", 100, false},
    {RvSt::Common_Tables, u"Common_Tables", u"Ведомости", 110, false},
    {RvSt::Common_Table_EntityPoint, u"Common_Table_EntityPoint", u"Точечные объекты", 111, true},
    {RvSt::Common_Table_EntityLine, u"Common_Table_EntityLine", u"Линейные объекты", 111, true},
    {RvSt::Common_Table_EntityArea, u"Common_Table_EntityArea", u"Площадные объекты", 111, true},
    {RvSt::Common_Table_EntitySummary, u"Common_Table_EntitySummary", u"Объекты чертежа", 111, true},
    {RvSt::Common_Table_LayerSummary, u"Common_Table_LayerSummary", u"Суммарная по слоям", 111, true},
    {RvSt::Common_Table_Complex, u"Common_Table_Complex", u"Обобщенная", 111, true},
    {RvSt::CurveEntity_Root, u"CurveEntity_Root", u"Линейный объект", 100, false},
    {RvSt::CurveEntity_Tables, u"CurveEntity_Tables", u"Ведомости", 120, false},
    {RvSt::CurveEntity_Table_Segment, u"CurveEntity_Table_Segment", u"Сегменты объекта", 121, true},
    {RvSt::CurveEntity_Table_PointOn, u"CurveEntity_Table_PointOn", u"Точки на объекте", 121, true},
    {RvSt::CurveEntity_Table_Intersection, u"CurveEntity_Table_Intersection", u"", 121, true},
    {RvSt::QuantityTakeoff_Root, u"QuantityTakeoff_Root", u"Объемы материалов", 100, false},
    {RvSt::QuantityTakeoff_Tables, u"QuantityTakeoff_Tables", u"Ведомости", 130, false},
    {RvSt::QuantityTakeoff_Table_Summary, u"QuantityTakeoff_Table_Summary", u"Суммарная по материалам", 131, true},
    {RvSt::QuantityTakeoff_Table_Detailed, u"QuantityTakeoff_Table_Detail", u"Детальная по объектам", 131, true},
    {RvSt::Module_Civil_Root, u"Module_Civil_Root", u"ГЕНПЛАН", kNoParent, false},
    {RvSt::Civil_Common_Root, u"Civil_Common_Root", u"Общие", 300, false},
    {RvSt::Civil_Common_Tables, u"Civil_Common_Tables", u"Ведомости", 310, false},
    {RvSt::Civil_Common_Table_Pavement, u"Civil_Common_Table_Pavement", u"Тротуары, дорожки и площадки", 311, true},
    {RvSt::Civil_Common_Table_Architectural, u"Civil_Common_Table_Architectural", u"Малые архитектурные формы", 311,
     true},
    {RvSt::Civil_Common_Table_Landscape, u"Civil_Common_Table_Landscape", u"Элементы озеленения", 311, true},
    {RvSt::Module_Network_Root, u"Module_Network_Root", u"СЕТИ", kNoParent, false},
    {RvSt::Network_Root, u"Network_Root", u"Сеть", 400, false},
    {RvSt::Network_Tables, u"Network_Tables", u"Ведомости", 410, false},
    {RvSt::Network_Table_Entity, u"Network_Table_Entity", u"Элементы сети", 411, true},
    {RvSt::Network_Table_Well, u"Network_Table_Well", u"Колодцы", 411, true},
    {RvSt::Network_Table_IntersectionPoints, u"Network_Table_IntersectionPoints", u"Пересечения", 411, true},
    {RvSt::Module_Alignment_Root, u"Module_Alignment_Root", u"ТРАССЫ", kNoParent, false},
    {RvSt::Alignment_Root, u"Alignment_Root", u"Трасса", 500, false},
    {RvSt::Alignment_Tables, u"Alignment_Tables", u"Ведомости", 510, false},
    {RvSt::Alignment_Table_Entity, u"Alignment_Table_Entity", u"Разбивочная", 511, true},
    {RvSt::Alignment_Table_PI, u"Alignment_Table_PI", u"Углы поворота", 511, true},
    {RvSt::Alignment_Table_Segment, u"Alignment_Table_Segment", u"Элементы плана", 511, true},
    {RvSt::Alignment_Table_AlongPoint, u"Alignment_Table_AlongPoint", u"Объекты вдоль трассы", 511, true},
    {RvSt::Profile_Root, u"Profile_Root", u"Профиль", 500, false},
    {RvSt::Profile_Tables, u"Profile_Tables", u"Ведомости", 520, false},
    {RvSt::Profile_Table_Elevation, u"Profile_Table_Elevation", u"Отметки профиля", 521, true},
    {RvSt::Profile_Table_Entity, u"Profile_Table_Entity", u"Элементы профиля", 521, true},
    {RvSt::Profile_Table_StationData, u"Profile_Table_StationData", u"Пикетажные данные", 521, true},
}};

const Folder* folderOf(int type) {
  for (const Folder& folder : kFolders) {
    if (folder.type == type) return &folder;
  }
  return nullptr;
}

// The folders of each group below its module root, in building order (parents before children).
constexpr RvSt::DocumentType kGeneralFolders[] = {RvSt::Common_Root,
                                                  RvSt::Common_Tables,
                                                  RvSt::Common_Table_EntityPoint,
                                                  RvSt::Common_Table_EntityLine,
                                                  RvSt::Common_Table_EntityArea,
                                                  RvSt::Common_Table_EntitySummary,
                                                  RvSt::Common_Table_LayerSummary,
                                                  RvSt::Common_Table_Complex,
                                                  RvSt::CurveEntity_Root,
                                                  RvSt::CurveEntity_Tables,
                                                  RvSt::CurveEntity_Table_Segment,
                                                  RvSt::CurveEntity_Table_PointOn,
                                                  RvSt::QuantityTakeoff_Root,
                                                  RvSt::QuantityTakeoff_Tables,
                                                  RvSt::QuantityTakeoff_Table_Summary,
                                                  RvSt::QuantityTakeoff_Table_Detailed};
constexpr RvSt::DocumentType kCivilFolders[] = {
    RvSt::Civil_Common_Root, RvSt::Civil_Common_Tables, RvSt::Civil_Common_Table_Pavement,
    RvSt::Civil_Common_Table_Architectural, RvSt::Civil_Common_Table_Landscape};
constexpr RvSt::DocumentType kAlignmentFolders[] = {
    RvSt::Alignment_Root,       RvSt::Alignment_Tables,         RvSt::Alignment_Table_Entity,
    RvSt::Alignment_Table_PI,   RvSt::Alignment_Table_Segment,  RvSt::Alignment_Table_AlongPoint,
    RvSt::Profile_Root,         RvSt::Profile_Tables,           RvSt::Profile_Table_Elevation,
    RvSt::Profile_Table_Entity, RvSt::Profile_Table_StationData};
constexpr RvSt::DocumentType kNetworkFolders[] = {RvSt::Network_Root, RvSt::Network_Tables, RvSt::Network_Table_Entity,
                                                  RvSt::Network_Table_Well, RvSt::Network_Table_IntersectionPoints};
// Folders added by the repairs of the general group, by the stored mark they apply below.
constexpr RvSt::DocumentType kGeneralSinceMark2[] = {RvSt::Common_Table_LayerSummary};
constexpr RvSt::DocumentType kGeneralSinceMark3[] = {RvSt::QuantityTakeoff_Root, RvSt::QuantityTakeoff_Tables,
                                                     RvSt::QuantityTakeoff_Table_Summary,
                                                     RvSt::QuantityTakeoff_Table_Detailed};
constexpr RvSt::DocumentType kGeneralSinceMark5[] = {RvSt::Common_Table_Complex};
constexpr RvSt::DocumentType kNetworkSinceMark2[] = {RvSt::Network_Table_IntersectionPoints};

// Reports a refusal the tree's consistency rules out; the operation then ends as a plain failure.
void internalError(int line, Acad::ErrorStatus es) { rvTraceFault(u"RvStDocumentManager", line, es); }

// The entry of a key (case-insensitive) among the entries of a folder; null when the folder does not open.
AcDbObjectId childOf(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  if (parentId.isNull() || acdbOpenObject(parent, parentId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const int count = parent->count();
  AcDbObjectId found;
  for (int i = 0; i < count && found.isNull(); ++i) {
    CString entryKey;
    AcDbObjectId id;
    parent->at(i, entryKey, id);
    if (entryKey.CompareNoCase(key) == 0) found = id;
  }
  parent->close();
  return found;
}

// Makes a folder under its parent unless the parent has an entry of its key; false when the parent
// does not open for write or the folder cannot be made.
bool ensureFolder(const AcDbObjectId& parentId, const Folder& folder) {
  RvDbTreeNode* parent = nullptr;
  if (parentId.isNull() || acdbOpenObject(parent, parentId, AcDb::kForWrite) != Acad::eOk) return false;
  const AcDbObjectId id = parent->create(folder.key, folder.caption, 0, folder.sorted);
  parent->close();
  return !id.isNull();
}

// Builds the listed folders where missing, each under its parent found from the module root down.
template <size_t N>
bool ensureFolders(const AcDbObjectId& moduleRoot, const RvSt::DocumentType (&types)[N], int moduleType) {
  for (RvSt::DocumentType type : types) {
    const Folder* folder = folderOf(type);
    AcDbObjectId parentId = moduleRoot;
    if (folder->parent != moduleType) {
      // Two levels at most below the module root: the parent's own parent is either the module root or
      // one of its entries.
      const Folder* parent = folderOf(folder->parent);
      const AcDbObjectId grand =
          parent->parent == moduleType ? moduleRoot : childOf(moduleRoot, folderOf(parent->parent)->key);
      parentId = childOf(grand, parent->key);
    }
    if (!ensureFolder(parentId, *folder)) return false;
  }
  return true;
}

bool readMark(const AcDbObjectId& moduleRoot, int& mark) {
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, moduleRoot, AcDb::kForRead) != Acad::eOk) return false;
  mark = node->data();
  node->close();
  return true;
}

// Sets the group's mark; a lower stored mark is raised, a higher one (a newer release's) is kept.
int finishMark(const AcDbObjectId& moduleRoot, int mark, int line) {
  RvDbTreeNode* node = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(node, moduleRoot, AcDb::kForWrite);
  if (es != Acad::eOk) {
    internalError(line, es);
    return 0;
  }
  if (node->data() < mark) node->setData(mark);
  node->close();
  return 1;
}

bool hasEntries(const AcDbObjectId& folderId, AcDbObjectIdArray& ids) {
  RvDbTreeNode* folder = nullptr;
  if (folderId.isNull() || acdbOpenObject(folder, folderId, AcDb::kForRead) != Acad::eOk) return false;
  const int count = folder->count();
  for (int i = 0; i < count; ++i) ids.append(folder->at(i));
  folder->close();
  return count > 0;
}
}  // namespace rvdocfolders

using namespace rvdocfolders;

const ACHAR* const RvStDocumentManager::kNodeKey_Module_General_Root = u"Module_General_Root";
const ACHAR* const RvStDocumentManager::kNodeKey_Common_Root = u"Common_Root";
const ACHAR* const RvStDocumentManager::kNodeKey_Common_Tables = u"Common_Tables";
const ACHAR* const RvStDocumentManager::kNodeKey_Common_Table_LayerSummary = u"Common_Table_LayerSummary";
const ACHAR* const RvStDocumentManager::kNodeKey_Common_Table_Complex = u"Common_Table_Complex";
const ACHAR* const RvStDocumentManager::kNodeKey_QuantityTakeoff_Root = u"QuantityTakeoff_Root";
const ACHAR* const RvStDocumentManager::kNodeKey_QuantityTakeoff_Tables = u"QuantityTakeoff_Tables";
const ACHAR* const RvStDocumentManager::kNodeKey_QuantityTakeoff_Table_Detailed = u"QuantityTakeoff_Table_Detail";
const ACHAR* const RvStDocumentManager::kNodeKey_Network_Tables = u"Network_Tables";
const ACHAR* const RvStDocumentManager::kNodeKey_Network_Table_IntersectionPoints = u"Network_Table_IntersectionPoints";

RvStDocumentManager& RvStDocumentManager::instance() {
  static RvStDocumentManager manager;
  return manager;
}

RvStDocumentManager& rvstDocumentManager() { return RvStDocumentManager::instance(); }

namespace rvdocfolders {
using FixFunction = int (RvStDocumentManager::*)(AcDbDatabase*, const AcDbObjectId&);

template <size_t N>
int createGroup(RvStDocumentManager& manager, AcDbDatabase* database, RvSt::DocumentType moduleType,
                const RvSt::DocumentType (&folders)[N], int mark, FixFunction fix) {
  const AcDbObjectId documentsRoot = rvstGetDocumentsRoot(database);
  RvDbTreeNode* rootNode = nullptr;
  if (documentsRoot.isNull() || acdbOpenObject(rootNode, documentsRoot, AcDb::kForWrite) != Acad::eOk) return 0;
  const Folder* module = folderOf(moduleType);
  AcDbObjectId moduleRoot;
  if (rootNode->at(CString(module->key), moduleRoot)) {
    rootNode->close();
    return (manager.*fix)(database, moduleRoot);
  }
  moduleRoot = rootNode->create(module->key, module->caption, 0, false);
  rootNode->close();
  if (moduleRoot.isNull()) return 0;
  if (!ensureFolders(moduleRoot, folders, moduleType)) return 0;
  return finishMark(moduleRoot, mark, __LINE__);
}
}  // namespace rvdocfolders

int RvStDocumentManager::createDatabase(AcDbDatabase* database) {
  if (!createModuleGeneral(database)) return 0;
  if (!createModuleCivil(database)) return 0;
  if (!createModuleAlignment(database)) return 0;
  return createModuleNetwork(database);
}

int RvStDocumentManager::createModuleGeneral(AcDbDatabase* database) {
  return createGroup(*this, database, RvSt::Module_General_Root, kGeneralFolders, kCurrentStyleVersionGeneral,
                     &RvStDocumentManager::fixDatabaseGeneral);
}

int RvStDocumentManager::createModuleCivil(AcDbDatabase* database) {
  return createGroup(*this, database, RvSt::Module_Civil_Root, kCivilFolders, kCurrentStyleVersionCivil,
                     &RvStDocumentManager::fixDatabaseCivil);
}

int RvStDocumentManager::createModuleAlignment(AcDbDatabase* database) {
  return createGroup(*this, database, RvSt::Module_Alignment_Root, kAlignmentFolders, kCurrentStyleVersionAlignment,
                     &RvStDocumentManager::fixDatabaseAlignment);
}

int RvStDocumentManager::createModuleNetwork(AcDbDatabase* database) {
  return createGroup(*this, database, RvSt::Module_Network_Root, kNetworkFolders, kCurrentStyleVersionNetwork,
                     &RvStDocumentManager::fixDatabaseNetwork);
}

int RvStDocumentManager::fixDatabaseGeneral(AcDbDatabase*, const AcDbObjectId& moduleRoot) {
  int mark = 0;
  if (!readMark(moduleRoot, mark)) return 0;
  if (mark < 2 && !ensureFolders(moduleRoot, kGeneralSinceMark2, RvSt::Module_General_Root)) return 0;
  if (mark < 3 && !ensureFolders(moduleRoot, kGeneralSinceMark3, RvSt::Module_General_Root)) return 0;
  if (mark < 5 && !ensureFolders(moduleRoot, kGeneralSinceMark5, RvSt::Module_General_Root)) return 0;
  return finishMark(moduleRoot, kCurrentStyleVersionGeneral, __LINE__);
}

int RvStDocumentManager::fixDatabaseCivil(AcDbDatabase*, const AcDbObjectId& moduleRoot) {
  int mark = 0;
  if (!readMark(moduleRoot, mark)) return 0;
  return finishMark(moduleRoot, kCurrentStyleVersionCivil, __LINE__);
}

int RvStDocumentManager::fixDatabaseAlignment(AcDbDatabase*, const AcDbObjectId& moduleRoot) {
  int mark = 0;
  if (!readMark(moduleRoot, mark)) return 0;
  return finishMark(moduleRoot, kCurrentStyleVersionAlignment, __LINE__);
}

int RvStDocumentManager::fixDatabaseNetwork(AcDbDatabase*, const AcDbObjectId& moduleRoot) {
  int mark = 0;
  if (!readMark(moduleRoot, mark)) return 0;
  if (mark < 2 && !ensureFolders(moduleRoot, kNetworkSinceMark2, RvSt::Module_Network_Root)) return 0;
  return finishMark(moduleRoot, kCurrentStyleVersionNetwork, __LINE__);
}

AcDbObjectId RvStDocumentManager::rootModuleGeneral(AcDbDatabase* database) const {
  return childOf(rvstGetDocumentsRoot(database), kNodeKey_Module_General_Root);
}
AcDbObjectId RvStDocumentManager::rootModuleCivil(AcDbDatabase* database) const {
  return childOf(rvstGetDocumentsRoot(database), u"Module_Civil_Root");
}
AcDbObjectId RvStDocumentManager::rootModuleAlignment(AcDbDatabase* database) const {
  return childOf(rvstGetDocumentsRoot(database), u"Module_Alignment_Root");
}
AcDbObjectId RvStDocumentManager::rootModuleNetwork(AcDbDatabase* database) const {
  return childOf(rvstGetDocumentsRoot(database), u"Module_Network_Root");
}
AcDbObjectId RvStDocumentManager::rootCommon(AcDbDatabase* database) const {
  return childOf(rootModuleGeneral(database), kNodeKey_Common_Root);
}
AcDbObjectId RvStDocumentManager::rootCurveEntity(AcDbDatabase* database) const {
  return childOf(rootModuleGeneral(database), u"CurveEntity_Root");
}
AcDbObjectId RvStDocumentManager::rootQuantityTakeoff(AcDbDatabase* database) const {
  return childOf(rootModuleGeneral(database), kNodeKey_QuantityTakeoff_Root);
}
AcDbObjectId RvStDocumentManager::rootCivilCommon(AcDbDatabase* database) const {
  return childOf(rootModuleCivil(database), u"Civil_Common_Root");
}
AcDbObjectId RvStDocumentManager::rootAlignment(AcDbDatabase* database) const {
  return childOf(rootModuleAlignment(database), u"Alignment_Root");
}
AcDbObjectId RvStDocumentManager::rootProfile(AcDbDatabase* database) const {
  return childOf(rootModuleAlignment(database), u"Profile_Root");
}
AcDbObjectId RvStDocumentManager::rootNetwork(AcDbDatabase* database) const {
  return childOf(rootModuleNetwork(database), u"Network_Root");
}

AcDbObjectId RvStDocumentManager::root(RvSt::DocumentType type, AcDbDatabase* database) const {
  if (rootCommon(database).isNull()) return AcDbObjectId::kNull;
  switch (type) {
    case RvSt::Module_General_Root: return rootModuleGeneral(database);
    case RvSt::Common_Root: return rootCommon(database);
    case RvSt::CurveEntity_Root: return rootCurveEntity(database);
    case RvSt::QuantityTakeoff_Root: return rootQuantityTakeoff(database);
    case RvSt::Module_Civil_Root: return rootModuleCivil(database);
    case RvSt::Civil_Common_Root: return rootCivilCommon(database);
    case RvSt::Module_Network_Root: return rootModuleNetwork(database);
    case RvSt::Network_Root: return rootNetwork(database);
    case RvSt::Module_Alignment_Root: return rootModuleAlignment(database);
    case RvSt::Alignment_Root: return rootAlignment(database);
    case RvSt::Profile_Root: return rootProfile(database);
    default: break;
  }
  const Folder* folder = folderOf(type);
  if (folder == nullptr || folder->parent == kNoParent) return AcDbObjectId::kNull;
  return childOf(root(static_cast<RvSt::DocumentType>(folder->parent), database), folder->key);
}

bool RvStDocumentManager::getDocumentArray(RvSt::DocumentType type, AcDbObjectIdArray& ids,
                                           AcDbDatabase* database) const {
  return hasEntries(root(type, database), ids);
}

bool RvStDocumentManager::getDocumentArray(AcDbObjectIdArray& ids, AcDbDatabase* database) const {
  const AcDbObjectId roots[] = {rootModuleGeneral(database), rootModuleCivil(database), rootModuleNetwork(database),
                                rootModuleAlignment(database)};
  AcDbObjectIdArray collected;
  for (const AcDbObjectId& moduleRoot : roots) {
    AcDbObjectIdArray entries;
    hasEntries(moduleRoot, entries);
    for (int i = 0; i < entries.length(); ++i) {
      AcDbObject* object = nullptr;
      if (acdbOpenObject(object, entries[i], AcDb::kForRead) != Acad::eOk) continue;
      if (object->isA() == RvDbTreeNode::desc()) {
        static_cast<RvDbTreeNode*>(object)->getAllObjects(collected, false);
      } else {
        collected.append(entries[i]);
      }
      object->close();
    }
  }
  ids.append(collected);
  return !ids.isEmpty();
}

bool RvStDocumentManager::getDocumentArrayBySSGet(RvSt::DocumentType type, AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  if (type != RvSt::Alignment_Table_Entity) return false;
  resbuf* filter = acutBuildList(RTDXF0, kAlignmentEntityDxfName, RTNONE);
  if (filter == nullptr) return false;
  const bool found = rvdbSelectAll(filter, ids);
  acutRelRb(filter);
  return found;
}

void RvStDocumentManager::updateDocuments(RvSt::DocumentType type, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getDocumentArray(type, ids, database);
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name = {0, 0};
    const Acad::ErrorStatus es = acdbGetAdsName(name, ids[i]);
    if (es != Acad::eOk) {
      internalError(__LINE__, es);
      continue;
    }
    acdbEntUpd(name);
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    entity->recordGraphicsModified(true);
    entity->close();
  }
  acedUpdateDisplay();
}

RvSt::DocumentType RvStDocumentManager::documentType(const AcDbObjectId& id) const {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return RvSt::kDocumentNone;
  RvSt::DocumentType type = RvSt::kDocumentNone;
  if (const RvDbTableData* table = RvDbTableData::cast(object)) {
    type = table->documentType();
  } else if (object->isA() == RvDbTreeNode::desc()) {
    const CString key = static_cast<RvDbTreeNode*>(object)->key();
    for (const Folder& folder : kFolders) {
      if (key == folder.key) type = folder.type;
    }
  }
  object->close();
  return type;
}

int RvStDocumentManager::isNameExist(RvSt::DocumentType type, const CString& name, AcDbDatabase* database) const {
  return childOf(root(type, database), name).isNull() ? 0 : 1;
}

CString RvStDocumentManager::nextName(RvSt::DocumentType type, const CString& name, AcDbDatabase* database) const {
  if (!isNameExist(type, name, database)) return name;
  CString candidate;
  for (int number = 1; number <= kMaxNameNumber; ++number) {
    candidate.Format(u"%s (%d)", name, number);
    if (!isNameExist(type, candidate, database)) return candidate;
  }
  return candidate;
}

void RvStDocumentManager::renameTableData(RvSt::DocumentType type, const CString& oldName, const CString& newName,
                                          AcDbDatabase* database) const {
  RvDbTreeNode* folder = nullptr;
  const AcDbObjectId folderId = root(type, database);
  if (folderId.isNull() || acdbOpenObject(folder, folderId, AcDb::kForWrite) != Acad::eOk) return;
  const int count = folder->count();
  for (int i = 0; i < count; ++i) {
    CString key;
    AcDbObjectId id;
    folder->at(i, key, id);
    if (key.CompareNoCase(oldName) != 0) continue;
    folder->setAtKey(i, newName);
    break;
  }
  folder->close();
}
