#pragma once
// RvVlObjectManager: the earthwork module's registry of computation objects (the dictionary
// "VESTREL" -> "Volume" and its registry node "Volume"), the lists of objects by kind and the creation of
// computation objects. It keeps no state.
#include "RvVlTypes.h"
#include "afxstr.h"
#include "dbidar.h"

class AcDbDatabase;
class RvDbVolumeComputeMaterials;

class RvVlObjectManager {
public:
  // Creates the registry dictionary and its registry node when missing; true.
  bool createDatabase(AcDbDatabase* database);
  // The registry dictionary; null when it or "VESTREL" is missing.
  AcDbObjectId root(AcDbDatabase* database) const;
  // Type 0: the registry node; null for other types or when missing.
  AcDbObjectId root(RvVl::ObjectType type, AcDbDatabase* database) const;

  // Adds the computation object to the given drawing, computes its sections for the group (when not
  // null), records it on its alignment and in the registry node; the new id, or null when it was not
  // added (no registry dictionary or it does not open: the object stays with the caller).
  AcDbObjectId rvdbAppendComputeMaterial(RvDbVolumeComputeMaterials* object, const AcDbObjectId& sampleGroupId,
                                         AcDbDatabase* database);

  bool addObject(RvVl::ObjectType type, const CString& name, const AcDbObjectId& id, AcDbDatabase* database);
  bool removeObject(RvVl::ObjectType type, const AcDbObjectId& id, AcDbDatabase* database);
  // Whether an object of the type in the working drawing has the trimmed name (letter case
  // significant); with `fix` the name is replaced by the first free "name (k)".
  bool isObjectExist(RvVl::ObjectType type, CString& name, bool fix);
  // False when the registry node is missing or does not open, or the key is not free to rename.
  bool renameObject(RvVl::ObjectType type, const CString& oldName, const CString& newName, AcDbDatabase* database);
  // Emptied first; type 0 the entries of the registry node, type 1 the sections of every computation
  // object. True when not empty.
  bool getObjectArray(RvVl::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase* database);
  // Every object of the type redrawn, then the display.
  void updateObjects(RvVl::ObjectType type, AcDbDatabase* database);
};
