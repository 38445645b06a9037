#pragma once
// The grip callbacks of the section module's entities that have nothing to do: hot, hover and
// right-click answer ok, the status and viewport draw do nothing, the tooltip gives no text; and a
// grip made with them around a record.
#include "dbgrip.h"

namespace rvscgrip {

inline AcDbGripOperations::ReturnValue hot(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
inline AcDbGripOperations::ReturnValue hover(AcDbGripData*, const AcDbObjectId&, int) {
  return AcDbGripOperations::eOk;
}
inline AcDbGripOperations::ReturnValue rightClick(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*&,
                                                  ContextMenuItemIndexPtr&) {
  return AcDbGripOperations::eOk;
}
inline void opStatus(AcDbGripData*, const AcDbObjectId&, AcDbGripOperations::GripStatus) {}
inline void viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&, AcDbGripOperations::DrawType,
                         AcGePoint3d*, int) {}
inline const ACHAR* toolTip(AcDbGripData*) { return nullptr; }

// A grip at the point with the record as its data, drawn by the function given.
inline AcDbGripData* make(const AcGePoint3d& point, void* record, GripWorldDrawPtr worldDraw,
                          GripDimensionPtr dimension = nullptr) {
  auto* grip = new AcDbGripData(point, record, &hot, &hover, worldDraw, &viewportDraw, &opStatus, &toolTip, dimension,
                                dimension);
  grip->setRtClk(&rightClick);
  return grip;
}

}  // namespace rvscgrip
