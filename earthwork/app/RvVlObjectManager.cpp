// The object manager: the registry of computation objects, the lists of objects by kind, and the
// creation of computation objects.
#include "RvVlObjectManager.h"

#include "RvDbAlignment.h"
#include "RvDbTreeNode.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvVlSectionReactors.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "rvstNames.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kVlRegistryName = u"Volume";
// Attempts of isObjectExist to find a free name.
constexpr int kVlNameAttempts = 999;

CString vlTrimmedName(const CString& name) {
  CString text = name;
  text.Trim();
  return text;
}

AcDbDatabase* vlManagerDatabase(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

// The registry node is made here too: without it no computation object would be registered and no name
// found taken. The answer is true whatever could be made.
bool RvVlObjectManager::createDatabase(AcDbDatabase* database) {
  rvstMakeProductNode(vlManagerDatabase(database), kVlRegistryName, kVlRegistryName,
                      []() -> std::unique_ptr<AcDbObject> {
                        auto node = std::make_unique<RvDbTreeNode>(u"Объемы", 0);
                        node->setKey(kVlRegistryName);
                        return node;
                      });
  return true;
}

AcDbObjectId RvVlObjectManager::root(AcDbDatabase* database) const {
  return rvstGetProductEntry(vlManagerDatabase(database), kVlRegistryName);
}

AcDbObjectId RvVlObjectManager::root(RvVl::ObjectType type, AcDbDatabase* database) const {
  if (type != RvVl::kObjectComputeMaterials) return AcDbObjectId::kNull;
  return rvstGetDictionaryEntry(root(database), kVlRegistryName);
}

AcDbObjectId RvVlObjectManager::rvdbAppendComputeMaterial(RvDbVolumeComputeMaterials* object,
                                                          const AcDbObjectId& sampleGroupId, AcDbDatabase* database) {
  database = vlManagerDatabase(database);
  if (object == nullptr || database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId registryId = root(database);
  if (registryId.isNull()) return AcDbObjectId::kNull;
  {
    AcDbObjectPointer<AcDbDictionary> registry(registryId, AcDb::kForWrite);
    if (registry.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  }
  // Named once the registry is closed again: the names are read through it.
  CString name = object->name();
  if (!isObjectExist(RvVl::kObjectComputeMaterials, name, true)) object->setName(name);
  // Added to the drawing it was given, free-standing.
  AcDbObjectId id;
  if (database->addAcDbObject(id, object) != Acad::eOk) return AcDbObjectId::kNull;
  if (!sampleGroupId.isNull()) object->create(sampleGroupId);
  const AcDbObjectId alignmentId = object->alignmentId();
  name = object->name();
  object->close();
  {
    // The material data id changes no sample line of the alignment.
    const RvVlAlignmentReactorOff off;
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    if (alignment.openStatus() == Acad::eOk) {
      alignment->setMaterialDataId(id);
      // The alignment now holds the computation: it is its owner from here on, as the file has it.
      AcDbObjectPointer<RvDbVolumeComputeMaterials> held(id, AcDb::kForWrite);
      if (held.openStatus() == Acad::eOk) held->setOwnerId(alignmentId);
    }
  }
  addObject(RvVl::kObjectComputeMaterials, name, id, database);
  return id;
}

bool RvVlObjectManager::addObject(RvVl::ObjectType type, const CString& name, const AcDbObjectId& id,
                                  AcDbDatabase* database) {
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return false;
  const CString key = vlTrimmedName(name);
  if (node->isKeyExist(key)) node->remove(key);
  node->setAtReference(key, id);
  return true;
}

bool RvVlObjectManager::removeObject(RvVl::ObjectType type, const AcDbObjectId& id, AcDbDatabase* database) {
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  if (node.openStatus() != Acad::eOk) return false;
  node->remove(id);
  return true;
}

bool RvVlObjectManager::isObjectExist(RvVl::ObjectType type, CString& name, bool fix) {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, acdbHostApplicationServices()->workingDatabase());
  AcArray<CString> listed;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbStyleObject> object(id, AcDb::kForRead);
    if (object.openStatus() == Acad::eOk) listed.append(vlTrimmedName(object->name()));
  }
  CString candidate = vlTrimmedName(name);
  for (int attempt = 1; attempt <= kVlNameAttempts; ++attempt) {
    bool matched = false;
    for (const CString& other : listed) {
      if (other == candidate) {
        matched = true;
        break;
      }
    }
    if (!matched) {
      if (fix) name = candidate;
      return false;
    }
    if (!fix) return true;
    candidate.Format(u"%s (%d)", static_cast<const ACHAR*>(name), attempt);
  }
  return true;
}

bool RvVlObjectManager::renameObject(RvVl::ObjectType type, const CString& oldName, const CString& newName,
                                     AcDbDatabase* database) {
  if (isStringEqual(oldName, newName, 1)) return true;
  const AcDbObjectId nodeId = root(type, database);
  if (nodeId.isNull()) return false;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
  // A node that does not open renamed nothing.
  if (node.openStatus() != Acad::eOk) return false;
  AcArray<CString> keys;
  node->getKeyArray(keys, false);
  const auto hasKey = [&](const CString& key) {
    for (const CString& k : keys)
      if (isStringEqual(k, key, 1)) return true;
    return false;
  };
  if (!hasKey(oldName) || hasKey(newName)) return false;
  for (const CString& k : keys) {
    if (isStringEqual(k, oldName, 1)) {
      node->renameKey(k, newName);
      break;
    }
  }
  return true;
}

bool RvVlObjectManager::getObjectArray(RvVl::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase* database) {
  ids.setLogicalLength(0);
  if (type == RvVl::kObjectComputeMaterials) {
    AcDbObjectPointer<RvDbTreeNode> node(root(type, database), AcDb::kForRead);
    if (node.openStatus() == Acad::eOk) node->getObjectArray(ids, false);
  } else if (type == RvVl::kObjectMaterialSection) {
    AcDbObjectIdArray objects;
    getObjectArray(RvVl::kObjectComputeMaterials, objects, database);
    for (const AcDbObjectId& id : objects) {
      AcDbObjectPointer<RvDbVolumeComputeMaterials> object(id, AcDb::kForRead);
      if (object.openStatus() == Acad::eOk) object->getVolumeSections(ids);
    }
  }
  return !ids.isEmpty();
}

void RvVlObjectManager::updateObjects(RvVl::ObjectType type, AcDbDatabase* database) {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, database);
  for (const AcDbObjectId& id : ids) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acdbEntUpd(name);
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) {
      if (AcDbEntity* entity = AcDbEntity::cast(object.object())) entity->recordGraphicsModified(true);
    }
  }
  acedUpdateDisplay();
}
