#pragma once
// Filling a closed contour with block symbols ("shading" of slopes, vegetation and the like). Each
// placed symbol may carry the extended data "RVUT_SHADE" with the contour's handle, by which the
// symbols of a contour are found again.
#include "afxstr.h"
#include "dbcurve.h"
#include "dbidar.h"
#include "gept3dar.h"

extern "C" {
// Places a symbol of the block at each point that neither touches nor crosses the contour, into the
// current space on the layer, in the colour, turned by rotationDeg (or at random), appending the new
// ids to `ids`. Unless keepScale, the symbol is scaled so that its extents become sizeX by sizeY
// (larger symbols are reduced, smaller ones enlarged). Unless atPoint, each point is the symbol's
// centre rather than its insertion point. Nothing is placed when the symbol's outline has more area
// than the contour or the current space does not open for write.
void rvutShadeContour(const AcDbCurve* contour, const CString& layer, const AcDbObjectId& block,
                      AcGePoint3dArray points, double sizeX, double sizeY, bool keepScale, bool atPoint, bool xdata,
                      double rotationDeg, bool randomRotation, const CString& colour, AcDbObjectIdArray& ids);
}
