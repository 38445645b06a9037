#pragma once
// The storages of numbered data (semantic properties, quantities) keep one record per number of their
// registry, each mapping drawing objects to values. This is what they share: filing the numbered
// records, bringing them in line with the registry's numbers, and pruning the numbers that are gone
// from the registry's groups.
#include <map>
#include <memory>
#include <set>

#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "dbidar.h"
#include "dbobjptr.h"

namespace rvnumbered_lists {

template <class List>
using Lists = std::map<Adesk::Int32, std::unique_ptr<List>>;

// The count, then each number followed by its record.
template <class List>
Acad::ErrorStatus writeLists(AcDbDwgFiler* filer, const Lists<List>& lists) {
  filer->writeInt32(static_cast<Adesk::Int32>(lists.size()));
  for (const auto& [number, list] : lists) {
    filer->writeInt32(number);
    if (const Acad::ErrorStatus es = list->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

// Reads what writeLists wrote; `make` gives a new empty record owned by the storage. A damaged record
// leaves no records.
template <class List, class Make>
Acad::ErrorStatus readLists(AcDbDwgFiler* filer, Lists<List>& lists, Make&& make) {
  lists.clear();
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvfile::readCount(filer, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 number = 0;
    if (filer->readInt32(&number) != Acad::eOk) {
      lists.clear();
      return rvfile::readFailure(filer);
    }
    std::unique_ptr<List> list = make();
    if (const Acad::ErrorStatus es = list->dwgInFields(filer); es != Acad::eOk) {
      lists.clear();
      return es;
    }
    lists[number] = std::move(list);
  }
  return filer->filerStatus();
}

// Gives every number a record (`make` for a missing one) and drops the records of other numbers after
// `retire(number, record)` has let the record go of its objects.
template <class List, class Make, class Retire>
void alignLists(Lists<List>& lists, const std::set<Adesk::Int32>& numbers, Make&& make, Retire&& retire) {
  for (Adesk::Int32 number : numbers) {
    if (!lists[number]) lists[number] = make();
  }
  for (auto it = lists.begin(); it != lists.end();) {
    if (numbers.count(it->first) > 0) {
      ++it;
      continue;
    }
    retire(it->first, *it->second);
    it = lists.erase(it);
  }
}

// Removes from every group under the node each number that is not in `numbers`; groups that cannot
// be opened for write are skipped.
template <class Group>
void pruneGroups(const AcDbObjectId& groupRoot, const std::set<Adesk::Int32>& numbers) {
  AcDbObjectPointer<RvDbTreeNode> root(groupRoot, AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return;
  AcDbObjectIdArray groups;
  root->getObjectArray(groups, true);
  for (const AcDbObjectId& id : groups) {
    AcDbObjectPointer<Group> group(id, AcDb::kForWrite);
    if (group.openStatus() != Acad::eOk) continue;
    for (int i = group->count() - 1; i >= 0; --i) {
      if (numbers.count(group->at(i)) == 0) group->removeAt(i);
    }
  }
}
}  // namespace rvnumbered_lists
