#include "RvCvSelection.h"

#include "acedads.h"
#include "acutads.h"
#include "dbmain.h"
#include "rvutSelection.h"

bool rvcvSelect(const resbuf* filter, AcDbObjectIdArray& ids) { return rvdbSelectAll(filter, ids); }

bool rvcvSelectByDxfName(const ACHAR* dxfName, AcDbObjectIdArray& ids) {
  resbuf* filter = acutBuildList(RTDXF0, dxfName, 0);
  const bool found = rvcvSelect(filter, ids);
  acutRelRb(filter);
  return found;
}

void rvcvMarkForRedraw(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->recordGraphicsModified(true);
    entity->close();
  }
}
