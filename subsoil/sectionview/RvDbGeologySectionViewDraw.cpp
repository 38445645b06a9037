// The geology section view's drawing, extents and erasing.
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbLabel.h"
#include "RvGoOpened.h"
#include "acgi.h"
#include "rvdbEntities.h"
#include "rvutModule.h"

Adesk::Boolean RvDbGeologySectionView::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr) return false;
  mF.snapStarts.setLogicalLength(0);
  mF.snapEnds.setLogicalLength(0);
  if (!rvutIsPlanView(worldDraw)) return true;
  const bool dragging = worldDraw->isDragging();
  // View labels dragged through the view draw themselves; the view only tells them where they stand.
  if (dragging && gsMarkerCount() > 0 && gsMarkerFirst() < 0) {
    labelSet().layout_data.view = this;
    return true;
  }
  int counter = 1;
  {
    rvgo::Opened<RvDbGeologySectionViewStyle> style(styleId());
    if (!style) return false;
    style->drawView(worldDraw, this, counter, mF.snapStarts, mF.snapEnds, nullptr);
  }
  if (dragging) return true;
  for (int i = 0; i < mBandSet->bandTopCount(); ++i)
    mBandSet->bandTopAt(i)->worldDraw(worldDraw, counter, mF.snapStarts, mF.snapEnds);
  for (int i = 0; i < mBandSet->bandBottomCount(); ++i)
    mBandSet->bandBottomAt(i)->worldDraw(worldDraw, counter, mF.snapStarts, mF.snapEnds);
  labelSet().layout_data.view = this;
  return true;
}

Acad::ErrorStatus RvDbGeologySectionView::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (!inCurrentProject()) return Acad::eNotImplementedYet;
  const AcGeLineSeg2d diagonal = acadDiagonal();
  extents.addPoint(AcGePoint3d(diagonal.startPoint().x, diagonal.startPoint().y, 0.0));
  extents.addPoint(AcGePoint3d(diagonal.endPoint().x, diagonal.endPoint().y, 0.0));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (idParenForErase() != mF.sampleLineId) {
    RvDbGeologySampleLine* line = nullptr;
    if (!mF.sampleLineId.isNull() && acdbOpenObject(line, mF.sampleLineId, AcDb::kForWrite) == Acad::eOk) {
      line->viewRemove(objectId());
      line->close();
    }
  }
  for (int i = 0; i < mLabelSet->count(); ++i) {
    RvDbLabel* label = nullptr;
    if (acdbOpenObject(label, mLabelSet->at(i), AcDb::kForWrite, true) != Acad::eOk) continue;
    label->setParentErase(true);
    label->erase(erasing);
    label->setParentErase(false);
    label->close();
  }
  return Acad::eOk;
}
