#pragma once
// What the semantic and the quantity data managers share on their way to a drawing's registry, storage
// and groups: finding them in the styles tree, opening them, using an object they opened and closing it
// again, gathering the objects that hold any of a list of numbers, and running a step for every number
// of a list or a group.
#include "RvDbTreeNode.h"
#include "acarray.h"
#include "dbapserv.h"
#include "dbidar.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace rvnumbered_access {
// The node of the styles tree that holds the numbered data of every kind.
constexpr const ACHAR* kGeneralKey = u"General";

// The entry under the key of a tree node; null when the node cannot be opened or has no such entry.
inline AcDbObjectId treeEntry(const AcDbObjectId& nodeId, const ACHAR* key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(CString(key), id)) return AcDbObjectId::kNull;
  return id;
}

// The root node of one kind of numbered data in the drawing's styles tree; null without a drawing.
inline AcDbObjectId dataRoot(AcDbDatabase* db, const ACHAR* rootKey) {
  if (!db) return AcDbObjectId::kNull;
  const AcDbObjectId general = treeEntry(rvstGetStylesRoot(db), kGeneralKey);
  if (general.isNull()) return general;
  return treeEntry(general, rootKey);
}

inline AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

// The object opened in the mode; the caller closes it. Null when it cannot be opened.
template <class Object>
Object* openObject(const AcDbObjectId& id, AcDb::OpenMode mode) {
  Object* opened = nullptr;
  if (acdbOpenObject(opened, id, mode) != Acad::eOk) return nullptr;
  return opened;
}

// The storage of an open registry, opened in the mode; the registry is closed on the way and the caller
// closes the storage. Null when either is missing.
template <class Storage, class Registry>
Storage* openStorageOf(Registry* registry, AcDb::OpenMode mode) {
  if (!registry) return nullptr;
  const AcDbObjectId id = registry->storageId();
  registry->close();
  return openObject<Storage>(id, mode);
}

// The groups under the group root, in tree order; `groups` is left alone when the root cannot be opened.
inline void groupsUnder(const AcDbObjectId& groupRoot, AcDbObjectIdArray& groups) {
  AcDbObjectPointer<RvDbTreeNode> root(groupRoot, AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return;
  groups.removeAll();
  root->getObjectArray(groups, true);
}

// Runs `use(object)` on an object the caller opened and closes it; false without running it when the
// object could not be opened (null).
template <class Object, class Use>
bool useAndClose(Object* opened, Use&& use) {
  if (!opened) return false;
  const bool result = use(*opened);
  opened->close();
  return result;
}

// Appends the numbers of a registry the caller opened and closes it.
template <class Registry>
void appendNumbersAndClose(Registry* registry, AcArray<int>& numbers) {
  useAndClose(registry, [&numbers](Registry& opened) {
    for (int i = 0; i < opened.count(); ++i) numbers.append(opened.at(i)->number());
    return true;
  });
}

// Appends, once each, the objects `idsOf(number, ids)` gives for each number.
template <class IdsOf>
void appendHolders(const AcArray<int>& numbers, IdsOf&& idsOf, AcDbObjectIdArray& ids) {
  for (int number : numbers) {
    AcDbObjectIdArray holders;
    idsOf(number, holders);
    for (const AcDbObjectId& id : holders) {
      if (!ids.contains(id)) ids.append(id);
    }
  }
}

// Runs `step(number)` for each number in order; false at the first step that fails.
template <class Step>
bool everyNumber(const AcArray<int>& numbers, Step&& step) {
  for (int number : numbers) {
    if (!step(number)) return false;
  }
  return true;
}

// The numbers of a group, read while the group is open; false when it cannot be opened.
template <class Group>
bool groupNumbers(const AcDbObjectId& groupId, AcArray<int>& numbers) {
  AcDbObjectPointer<Group> group(groupId, AcDb::kForRead);
  if (group.openStatus() != Acad::eOk) return false;
  for (int i = 0; i < group->count(); ++i) numbers.append(group->at(i));
  return true;
}
}  // namespace rvnumbered_access
