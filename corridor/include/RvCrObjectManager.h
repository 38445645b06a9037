#pragma once
// RvCrObjectManager: finds the corridor module's objects in a drawing. It keeps the registry of
// assemblies by name (the tree node "CorridorAssembly" in the dictionary "VESTREL" -> "Corridor"),
// lists the objects of a corridor object type, keeps names unique within their scope, finds the older
// corridor surface descriptions that alignments still hold, redraws the objects of a type and reads the
// per-type layer and tooltip settings. It keeps no state: every operation opens and closes what it
// touches.
#include "RvCrTypes.h"
#include "afxstr.h"
#include "dbidar.h"

class AcDbDatabase;
class RvDbCorridorSurfaceDesc;
class RvDbTreeNode;
class RvRsCorridorSurfaceDescription;

class RvCrObjectManager {
public:
  // Creates the dictionary "Corridor" under "VESTREL" and the registry node where they are missing;
  // false when one of them is missing afterwards.
  bool createDatabase(AcDbDatabase* database);
  // The dictionary "Corridor"; null when it or "VESTREL" is missing.
  AcDbObjectId root(AcDbDatabase* database) const;
  // Type 1: the registry node (null when missing); null for any other type.
  AcDbObjectId root(RvCr::ObjectType type, AcDbDatabase* database) const;

  // The objects of the type: 0 the subassemblies of the registered assemblies, 1 the registered
  // assemblies in entry order, 2 the design sections and 4 the volume material sections of the sample
  // lines; any other type leaves the list as it was. True when the list is not empty.
  bool getObjectArray(RvCr::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase* database);
  // The design sections of every sample line of the drawing.
  bool getRedSectionArray(AcDbObjectIdArray& ids, AcDbDatabase* database);
  // The first registered assembly whose name equals the name regardless of letter case; null when none.
  AcDbObjectId getAssembly(const CString& name, AcDbDatabase* database);
  // Redraws every object of the type, then the display.
  void updateObjects(RvCr::ObjectType type, AcDbDatabase* database);

  // Whether an object of the type in the working drawing bears the trimmed name (letter case
  // significant). With `makeUnique` not 0 a free name is given back: the trimmed name, else the name as
  // passed followed by " (n)" for the first free n; true (the name unchanged) when none of 998 is free.
  bool isObjectExist(RvCr::ObjectType type, CString& name, int makeUnique);
  // The same among the subassemblies of the assembly; true when the assembly does not open.
  bool isSubassemblyExist(const AcDbObjectId& assemblyId, CString& name, int makeUnique);

  // Puts the id under the trimmed name into the type's registry node (replacing an entry of that key);
  // false when the type has none or it does not open for write.
  bool addObject(RvCr::ObjectType type, const CString& name, const AcDbObjectId& id, AcDbDatabase* database);
  bool removeObject(RvCr::ObjectType type, const AcDbObjectId& id, AcDbDatabase* database);
  // Renames the registry key; true when it was renamed or the names differ only in letter case; false
  // when there is no registry node, it does not open for write, the old name is no key or the new one is.
  bool renameObject(RvCr::ObjectType type, const CString& oldName, const CString& newName, AcDbDatabase* database);

  // Adds an older surface description object to the drawing of the dictionary "Corridor" (an id, no
  // dictionary entry) and closes it; null, the object neither added nor closed and still the caller's,
  // when that dictionary is missing or does not open for write.
  AcDbObjectId rvdbAppendSurfaceDescription(RvDbCorridorSurfaceDesc* description, AcDbDatabase* database);
  // The older corridor surface descriptions in the description trees of the working drawing's
  // alignments: folders are tree nodes, every other entry a description.
  AcDbObjectId getSurfaceDescription(const CString& name);
  // The entry of the name (letter case ignored) of the node or, depth first, of its folders; null when none.
  AcDbObjectId getSurfaceDescription(RvDbTreeNode* node, const CString& name);
  void getSurfaceDescriptionArray(AcDbObjectIdArray& ids);
  // True when a description of the name was found and erased.
  bool removeSurfaceDescription(const CString& name);

  // The layer of the type in the working drawing's corridor settings; empty for other types or when
  // they do not open.
  CString objectLayer(RvCr::ObjectType type, AcDbDatabase* database) const;
  // Types 0 and 2: the tooltip switch and line count of the settings; else, or when they do not open,
  // false and 2.
  bool objectShowTooltip(RvCr::ObjectType type, AcDbDatabase* database) const;
  int objectMaxTooltipStrings(RvCr::ObjectType type, AcDbDatabase* database) const;
  // The name of the surface made from the description: surface prefix, separator, the name of the
  // corridor data's alignment, separator, the description's name; the description's name alone when
  // the working drawing's settings or the alignment do not open. The description's corridor data must
  // be open.
  CString formatSurfaceName(const RvRsCorridorSurfaceDescription* description) const;

protected:
  bool getSubassemblyArray(AcDbObjectIdArray& ids, AcDbDatabase* database);
  bool getVolumeMaterialSectionArray(AcDbObjectIdArray& ids, AcDbDatabase* database);
  void getSurfaceDescription(RvDbTreeNode* node, AcDbObjectIdArray& ids);
};
