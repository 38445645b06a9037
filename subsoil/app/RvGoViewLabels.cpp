#include "RvGoViewLabels.h"

#include "RvDbGeologySectionView.h"
#include "RvDbGeologyViewLabel.h"
#include "RvGoObjectManager.h"
#include "RvGoTypes.h"
#include "RvStPlacement.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvutSelection.h"

namespace {
constexpr double kGoLabelNoValue = -1e20;
}

bool rvgoConvertGeologyPlacement(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  const RvDbGeologySectionView* view = RvDbGeologySectionView::cast(entity);
  if (view == nullptr || placement.placementType() != RvSt::kPlacementGeologySE) return false;
  if (direction != 0) {
    const AcGePoint2d pair(placement.station(), placement.elevation());
    if (!view->containsStEl(pair)) return false;
    const AcGePoint3d at = view->transToAcad(pair, false);
    if (at.x == kGoLabelNoValue && at.y == kGoLabelNoValue) return false;
    point.set(at.x, at.y);
    return true;
  }
  const AcGeBoundBlock2d frame = view->acadBound();
  if (!frame.contains(point)) return false;
  const AcGePoint2d pair = view->transToViewForGeology(AcGePoint3d(point.x, point.y, 0.0));
  if (pair.x == kGoLabelNoValue && pair.y == kGoLabelNoValue) return false;
  placement.setStation(pair.x);
  placement.setElevation(pair.y);
  return true;
}

int rvgoConvertOldViewLabels() {
  AcDbObjectIdArray views;
  if (!RvGoObjectManager().getObjectArrayBySSGet(RvGo::kObjectSectionView, views)) return 0;
  rvdbSetPickFirstObjectIdArray(AcDbObjectIdArray());
  int made = 0;
  for (const AcDbObjectId& viewId : views) {
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk) continue;
    RvRsGeologySectionViewLabelSet& set = view->labelSet();
    // Records are taken out only once their label entity is in the drawing.
    for (int i = 0; i < set.countOld();) {
      const RvRsGeologySectionViewLabel* record = set.atOld(i);
      auto* label = new RvDbGeologyViewLabel(record->styleId(), AcDbObjectId::kNull, record->positionSE(), viewId);
      AcDbObjectId labelId;
      if (rvdbAppendEntityWithID(label, labelId, kRvdbModelSpace) != Acad::eOk) {
        delete label;
        ++i;
        continue;
      }
      label->close();
      set.append(labelId);
      set.removeAtOld(i);
      ++made;
    }
  }
  return made;
}
