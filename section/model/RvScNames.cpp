#include "RvScNames.h"

#include "RvDbStyleEntity.h"
#include "dbobjptr.h"

namespace rvscnames {

std::optional<CString> styledName(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return std::nullopt;
  return entity->name();
}

void sortIdsByName(AcDbObjectIdArray& ids) { sortIds<CString>(ids, styledName, collatesAfter); }

void removeFirst(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  const int at = ids.find(id);
  if (at >= 0) ids.removeAt(at);
}

}  // namespace rvscnames
