// The corridor object manager: the assembly name registry, the lists of objects by type, unique names,
// redraw, the older surface descriptions and the settings each type reads.
#include "RvCrObjectManager.h"

#include <memory>

#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbSampleLine.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbStyleEntity.h"
#include "RvDbTreeNode.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvstNames.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kCrModuleDictionary = u"Corridor";
constexpr const ACHAR* kCrAssemblyRegistry = u"CorridorAssembly";
// Passes of the unique-name search: the trimmed name, then the numbers 1 to 998.
constexpr int kCrNamePasses = 999;
// The sample lines of the alignment module's object lists.
constexpr int kCrSampleLineKind = 3;
constexpr int kCrAlignmentKind = 0;
// The tooltip line count when the settings do not say.
constexpr int kCrDefaultTooltipStrings = 2;

AcDbDatabase* crManagerDatabase(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

CString crTrimmed(const CString& name) {
  CString text = name;
  text.Trim();
  return text;
}

// Every sample line of the drawing that opens for read, in the alignments' order.
template <class Visit>
void crForEachSampleLine(AcDbDatabase* database, Visit&& visit) {
  AcDbObjectIdArray lines;
  rvagObjectManager()->getObjectArray(kCrSampleLineKind, lines, database);
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() == Acad::eOk) visit(*line.object());
  }
}

// The tree of older surface descriptions of every alignment of the working drawing that has one, in the
// alignments' order, while the visit answers true.
template <class Visit>
void crForEachDescriptionTree(Visit&& visit) {
  AcDbObjectIdArray alignments;
  rvagObjectManager()->getObjectArray(kCrAlignmentKind, alignments, acdbHostApplicationServices()->workingDatabase());
  for (const AcDbObjectId& id : alignments) {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) continue;
    AcDbObjectPointer<RvDbTreeNode> tree(alignment->idCorridorSurfaceDescTree(), AcDb::kForRead);
    if (tree.openStatus() == Acad::eOk && !visit(tree.object())) return;
  }
}

// The first of the candidates not in the names: the search of isObjectExist over names already read.
bool crNameTaken(const AcArray<CString>& names, CString& name, int makeUnique) {
  CString candidate = crTrimmed(name);
  for (int pass = 1; pass <= kCrNamePasses; ++pass) {
    bool taken = false;
    for (const CString& other : names) {
      if (other == candidate) {
        taken = true;
        break;
      }
    }
    if (!taken) {
      if (makeUnique != 0) name = candidate;
      return false;
    }
    if (makeUnique == 0) return true;
    candidate.Format(u"%s (%d)", static_cast<const ACHAR*>(name), pass);
  }
  return true;
}

// The trimmed names of the objects that open as styled entities.
AcArray<CString> crNamesOf(const AcDbObjectIdArray& ids) {
  AcArray<CString> names;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() == Acad::eOk) names.append(crTrimmed(entity->name()));
  }
  return names;
}

}  // namespace

bool RvCrObjectManager::createDatabase(AcDbDatabase* database) {
  return rvstMakeProductNode(
      crManagerDatabase(database), kCrModuleDictionary, kCrAssemblyRegistry,
      []() -> std::unique_ptr<AcDbObject> { return std::make_unique<RvDbTreeNode>(kCrAssemblyRegistry, 0); });
}

AcDbObjectId RvCrObjectManager::root(AcDbDatabase* database) const {
  return rvstGetProductEntry(crManagerDatabase(database), kCrModuleDictionary);
}

AcDbObjectId RvCrObjectManager::root(RvCr::ObjectType type, AcDbDatabase* database) const {
  if (type != RvCr::kObjectAssembly) return AcDbObjectId::kNull;
  return rvstGetDictionaryEntry(root(database), kCrAssemblyRegistry);
}

bool RvCrObjectManager::getObjectArray(RvCr::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase* database) {
  switch (type) {
    case RvCr::kObjectSubassembly: return getSubassemblyArray(ids, database);
    case RvCr::kObjectAssembly: {
      ids.setLogicalLength(0);
      AcDbObjectPointer<RvDbTreeNode> node(root(type, database), AcDb::kForRead);
      if (node.openStatus() == Acad::eOk) node->getObjectArray(ids, false);
      return !ids.isEmpty();
    }
    case RvCr::kObjectRedSection: return getRedSectionArray(ids, database);
    case RvCr::kObjectVolumeMaterialSection: return getVolumeMaterialSectionArray(ids, database);
  }
  return !ids.isEmpty();
}

bool RvCrObjectManager::getSubassemblyArray(AcDbObjectIdArray& ids, AcDbDatabase* database) {
  ids.setLogicalLength(0);
  AcDbObjectIdArray assemblies;
  getObjectArray(RvCr::kObjectAssembly, assemblies, database);
  for (const AcDbObjectId& id : assemblies) {
    AcDbObjectPointer<RvDbAssembly> assembly(id, AcDb::kForRead);
    if (assembly.openStatus() != Acad::eOk) continue;
    AcDbObjectIdArray subassemblies;
    assembly->getAllSubassemblies(subassemblies);
    ids.append(subassemblies);
  }
  return !ids.isEmpty();
}

bool RvCrObjectManager::getRedSectionArray(AcDbObjectIdArray& ids, AcDbDatabase* database) {
  ids.setLogicalLength(0);
  crForEachSampleLine(crManagerDatabase(database), [&](const RvDbSampleLine& line) {
    const AcDbObjectId section = line.redSectionId();
    if (!section.isNull()) ids.append(section);
  });
  return !ids.isEmpty();
}

bool RvCrObjectManager::getVolumeMaterialSectionArray(AcDbObjectIdArray& ids, AcDbDatabase* database) {
  ids.setLogicalLength(0);
  crForEachSampleLine(crManagerDatabase(database), [&](const RvDbSampleLine& line) {
    for (int i = 0; i < line.volumeSectionCount(); ++i) ids.append(line.volumeSectionAt(i));
  });
  return !ids.isEmpty();
}

AcDbObjectId RvCrObjectManager::getAssembly(const CString& name, AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> node(root(RvCr::kObjectAssembly, database), AcDb::kForRead);
  if (node.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  for (int i = 0; i < node->count(); ++i) {
    CString key;
    AcDbObjectId id;
    node->at(i, key, id);
    if (isStringEqual(key, name, 1)) return id;
  }
  return AcDbObjectId::kNull;
}

void RvCrObjectManager::updateObjects(RvCr::ObjectType type, AcDbDatabase* database) {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, database);
  for (const AcDbObjectId& id : ids) {
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) continue;
    acdbEntUpd(name);
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

bool RvCrObjectManager::isObjectExist(RvCr::ObjectType type, CString& name, int makeUnique) {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, acdbHostApplicationServices()->workingDatabase());
  return crNameTaken(crNamesOf(ids), name, makeUnique);
}

bool RvCrObjectManager::isSubassemblyExist(const AcDbObjectId& assemblyId, CString& name, int makeUnique) {
  AcDbObjectIdArray ids;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    if (assembly.openStatus() != Acad::eOk) return true;
    assembly->getAllSubassemblies(ids);
  }
  return crNameTaken(crNamesOf(ids), name, makeUnique);
}

bool RvCrObjectManager::addObject(RvCr::ObjectType type, const CString& name, const AcDbObjectId& id,
                                  AcDbDatabase* database) {
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return false;
  node->setAtReference(crTrimmed(name), id);
  return true;
}

bool RvCrObjectManager::removeObject(RvCr::ObjectType type, const AcDbObjectId& id, AcDbDatabase* database) {
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return false;
  node->remove(id);
  return true;
}

bool RvCrObjectManager::renameObject(RvCr::ObjectType type, const CString& oldName, const CString& newName,
                                     AcDbDatabase* database) {
  if (isStringEqual(oldName, newName, 1)) return true;
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  // A node that does not open renamed nothing, and says so.
  if (node.openStatus() != Acad::eOk) return false;
  if (!node->isKeyExist(oldName) || node->isKeyExist(newName)) return false;
  node->renameKey(oldName, newName);
  return true;
}

AcDbObjectId RvCrObjectManager::rvdbAppendSurfaceDescription(RvDbCorridorSurfaceDesc* description,
                                                             AcDbDatabase* database) {
  if (description == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId moduleId = root(database);
  if (moduleId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<AcDbDictionary> module(moduleId, AcDb::kForWrite);
  if (module.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // An object the drawing refuses is not the drawing's: it stays the caller's, unclosed.
  if (module->database()->addAcDbObject(id, description) != Acad::eOk) return AcDbObjectId::kNull;
  description->close();
  return id;
}

AcDbObjectId RvCrObjectManager::getSurfaceDescription(RvDbTreeNode* node, const CString& name) {
  if (node == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId found;
  if (node->at(name, found) && !found.isNull()) {
    AcDbObjectPointer<RvDbTreeNode> folder(found, AcDb::kForRead);
    if (folder.openStatus() != Acad::eOk) return found;
  }
  for (int i = 0; i < node->count(); ++i) {
    AcDbObjectPointer<RvDbTreeNode> folder(node->at(i), AcDb::kForRead);
    if (folder.openStatus() != Acad::eOk) continue;
    const AcDbObjectId inner = getSurfaceDescription(folder.object(), name);
    if (!inner.isNull()) return inner;
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId RvCrObjectManager::getSurfaceDescription(const CString& name) {
  AcDbObjectId found;
  crForEachDescriptionTree([&](RvDbTreeNode* tree) {
    found = getSurfaceDescription(tree, name);
    return found.isNull();
  });
  return found;
}

void RvCrObjectManager::getSurfaceDescription(RvDbTreeNode* node, AcDbObjectIdArray& ids) {
  if (node == nullptr) return;
  for (int i = 0; i < node->count(); ++i) {
    const AcDbObjectId id = node->at(i);
    if (id.isNull()) continue;
    AcDbObjectPointer<RvDbTreeNode> folder(id, AcDb::kForRead);
    if (folder.openStatus() == Acad::eOk) {
      getSurfaceDescription(folder.object(), ids);
    } else {
      ids.append(id);
    }
  }
}

void RvCrObjectManager::getSurfaceDescriptionArray(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  crForEachDescriptionTree([&](RvDbTreeNode* tree) {
    getSurfaceDescription(tree, ids);
    return true;
  });
}

bool RvCrObjectManager::removeSurfaceDescription(const CString& name) {
  const AcDbObjectId id = getSurfaceDescription(name);
  return !id.isNull() && rvdbEraseObject(id);
}

CString RvCrObjectManager::objectLayer(RvCr::ObjectType type, AcDbDatabase*) const {
  if (type != RvCr::kObjectSubassembly && type != RvCr::kObjectAssembly && type != RvCr::kObjectRedSection)
    return CString();
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return CString();
  const CString layer = settings->layerName(type);
  settings->close();
  return layer;
}

bool RvCrObjectManager::objectShowTooltip(RvCr::ObjectType type, AcDbDatabase*) const {
  if (type != RvCr::kObjectSubassembly && type != RvCr::kObjectRedSection) return false;
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return false;
  const int show =
      type == RvCr::kObjectSubassembly ? settings->showSubassemblyTooltip() : settings->showRedSectionTooltip();
  settings->close();
  return show != 0;
}

int RvCrObjectManager::objectMaxTooltipStrings(RvCr::ObjectType type, AcDbDatabase*) const {
  if (type != RvCr::kObjectSubassembly && type != RvCr::kObjectRedSection) return kCrDefaultTooltipStrings;
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return kCrDefaultTooltipStrings;
  const int count =
      type == RvCr::kObjectSubassembly ? settings->numMaxSubassemblyStrings() : settings->numMaxRedSectionStrings();
  settings->close();
  return count;
}

CString RvCrObjectManager::formatSurfaceName(const RvRsCorridorSurfaceDescription* description) const {
  if (description == nullptr) return CString();
  const CString name = description->name();
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return name;
  const CString prefix = settings->surfaceNamePrefix();
  const CString separator = settings->surfaceNameSeparator();
  settings->close();
  const RvDbCorridorData* data = description->corridorData();
  if (data == nullptr) return name;
  AcDbObjectPointer<RvDbAlignment> alignment(data->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return name;
  return prefix + separator + alignment->name() + separator + name;
}
