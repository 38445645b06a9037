// The view's marked line pieces, by which a selection marker names a piece of the frame.
#include "RvDbProfileView.h"
#include "gelnsg2d.h"

int RvDbProfileView::markedLineCount() const {
  assertReadEnabled();
  return std::min(mF.segmentStartPoints.length(), mF.segmentEndPoints.length());
}

bool RvDbProfileView::markedLineAt(int index, AcGePoint2d& start, AcGePoint2d& end) const {
  if (index < 0 || index >= markedLineCount()) return false;
  start = mF.segmentStartPoints[index];
  end = mF.segmentEndPoints[index];
  return true;
}

void RvDbProfileView::markedLineAppend(const AcGePoint2d& start, const AcGePoint2d& end) {
  assertWriteEnabled();
  mF.segmentStartPoints.append(start);
  mF.segmentEndPoints.append(end);
}

void RvDbProfileView::markedLinesClear() {
  assertWriteEnabled();
  mF.segmentStartPoints.removeAll();
  mF.segmentEndPoints.removeAll();
}

