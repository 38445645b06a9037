#pragma once
// Conversions between a profile view's station-elevation plane and the drawing, done through the view
// opened for read for the one call, and the module-wide switch of the view reactor.
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

// The view's transToAcad(point, true); the origin when the view does not open.
AcGePoint3d rvpfGetAcadPoint(const AcGePoint2d& stationElevation, const AcDbObjectId& viewId);
// The view's transToStEl(point, true); (0, 0) when the view does not open.
AcGePoint2d rvpfGetStElPoint(const AcGePoint3d& drawingPoint, const AcDbObjectId& viewId);
// The drawing image of a station-elevation vector (faults ignored); the zero vector without a view.
AcGeVector3d rvpfGetAcadVector(const AcGeVector2d& vector, const AcDbObjectId& viewId);
// The station-elevation image of a drawing vector (faults ignored); the zero vector without a view.
AcGeVector2d rvpfGetStElVector(const AcGeVector3d& vector, const AcDbObjectId& viewId);
// The number as the prompt text of the drawing's Double value, so that another value reads it back.
CString rvpfDoubleToString(double value);

// While the view reactor is off, the module's database reactor leaves profile views alone; non-zero is on.
void rvpfSetViewRactorActive(int active);
bool rvpfIsViewRactorActive();
