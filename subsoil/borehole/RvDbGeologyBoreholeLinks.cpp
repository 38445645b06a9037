// What ties the borehole to other objects: its site, the column windows that show it, the geology data
// objects that list it, and its position from a station along an alignment.
#include <climits>

#include "RvDbAlignment.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologySite.h"
#include "RvGoModelLinks.h"
#include "RvGoObjects.h"
#include "dbobjptr.h"
#include "rvutNumbers.h"

int RvDbGeologyBorehole::updatePositionByStation(const AcDbObjectId& alignmentId) {
  assertReadEnabled();
  if (f.picket == INT_MIN || f.plus == kRvGoNoValue || f.offset == kRvGoNoValue) return 0;
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return 0;
  const CString text = rvutIntToStr(f.picket, 0) + u"+" + rvutDoubleToStr(f.plus, 10, true);
  double station = 0.0;
  if (!rvdbStringToStation(text, station, alignment.object())) return 0;
  const AcGePoint2d point = alignment->plan().pointLocation(station, f.offset);
  alignment.close();
  if (point.x == kRvGoNoValue && point.y == kRvGoNoValue) return 0;
  assertWriteEnabled();
  f.position.x = point.x;
  f.position.y = point.y;
  return 1;
}

AcDbObjectIdArray RvDbGeologyBorehole::extendedDataArray() const {
  assertReadEnabled();
  AcDbObjectIdArray listing;
  AcDbObjectIdArray data;
  {
    AcDbObjectPointer<RvDbGeologySite> site(f.siteId, AcDb::kForRead);
    if (site.openStatus() != Acad::eOk) return listing;
    data = site->extendedDataObjectIdArray();
  }
  for (const AcDbObjectId& id : data) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    const RvGoExtendedDataLinks* links = rvgoExtendedDataLinks(object);
    if (links != nullptr && links->boreholeContains(objectId())) listing.append(id);
    object->close();
  }
  return listing;
}

void RvDbGeologyBorehole::updateReferences() {
  assertReadEnabled();
  AcDbObjectPointer<RvDbGeologySite> site(f.siteId, AcDb::kForWrite);
  if (site.openStatus() == Acad::eOk) site->boreholeAppend(objectId());
}

Acad::ErrorStatus RvDbGeologyBorehole::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk || isUndoing()) return es;
  const bool bySite = isParentForEraseSet() && idParenForErase() == f.siteId;
  if (!bySite) {
    AcDbObjectPointer<RvDbGeologySite> site(f.siteId, AcDb::kForWrite);
    if (site.openStatus() == Acad::eOk) {
      if (erasing) {
        site->boreholeRemove(objectId());
      } else {
        site->boreholeAppend(objectId());
      }
    }
  }
  if (!erasing) return Acad::eOk;
  for (const AcDbObjectId& viewId : f.views) rvgoEraseWithParent(viewId, this, true, RvDbGeologyBoreholeView::desc());
  f.views.removeAll();
  for (const AcDbObjectId& dataId : extendedDataArray()) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, dataId, AcDb::kForWrite) != Acad::eOk) continue;
    if (RvGoExtendedDataLinks* links = rvgoExtendedDataLinks(object)) links->boreholeRemove(objectId());
    object->close();
  }
  return Acad::eOk;
}
