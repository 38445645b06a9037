#include "RvScChildren.h"

#include "rvutSymbolTables.h"

namespace rvscchildren {

void eraseWithParent(RvDbStyleEntity& child, AcDbObject* parent, bool erasing) {
  child.setParentForErase(parent);
  child.erase(erasing);
  child.resetParentForErase();
}

void eraseAllWithParent(const AcDbObjectIdArray& ids, AcDbObject* parent, bool erasing) {
  forEach(ids, AcDb::kForWrite, true, [&](RvDbStyleEntity& child) { eraseWithParent(child, parent, erasing); });
}

void setAllErasedFromProject(const AcDbObjectIdArray& ids, bool erased, bool propagate) {
  forEach(ids, AcDb::kForWrite, false, [&](RvDbStyleEntity& child) { child.setErasedFromProject(erased, propagate); });
}

bool anyOnLockedLayer(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i)
    if (!ids[i].isNull() && rvdbIsEntityLayerLocked(ids[i])) return true;
  return false;
}

}  // namespace rvscchildren
