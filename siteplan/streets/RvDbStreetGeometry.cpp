// The offset-line geometry of both streets: the step along an offset line, the axis and offset polylines,
// the pieces that close an offset's ends, the join searches and the drawing.
//
// Not built yet: every step succeeds without giving a piece or moving its point, no polyline or closing
// piece is built, no join is searched and a street draws nothing. So a vertex chain is never refused,
// areas answer -1.0 (plan) or 0 (3D), stations answer that there is no axis, and explode gives nothing.
#include "RvDb3dPolyline.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"

namespace {

// What a step that meets no join hands back: no vertex and no side on another street.
void streetStepWithoutJoin(int& vertexIndex, int& side) {
  vertexIndex = -1;
  side = 0;
}

}  // namespace

int RvDbStreet::localCalcStreet(int& vertexIndex, AcGePoint3d&, int, int& side, AcGiWorldDraw*, AcGeLineSeg2d*,
                                AcGeCircArc2d*) const {
  streetStepWithoutJoin(vertexIndex, side);
  return 1;
}

int RvDbStreet::CreateAxesPoly(AcDbPolyline*&) const { return 0; }
int RvDbStreet::CreateOffsetPoly(AcDbPolyline*&, int, int) const { return 0; }
int RvDbStreet::CreateOffsetPolyStart(AcDbPolyline*&, int) const { return 0; }
int RvDbStreet::CreateOffsetPolyEnd(AcDbPolyline*&, int) const { return 0; }
int RvDbStreet::joinPoly(AcDbPolyline*&, const AcDbPolyline*) const { return 0; }
int RvDbStreet::findIntersectionStart(const AcDbObjectId&, int) { return 0; }
int RvDbStreet::findIntersectionEnd(const AcDbObjectId&, int) { return 0; }
Adesk::Boolean RvDbStreet::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

int RvDbStreet3D::localCalcStreet(int& vertexIndex, AcGePoint3d&, int, int& side, AcGiWorldDraw*, AcGeLineSeg3d*,
                                  AcGeCircArc3d*) const {
  streetStepWithoutJoin(vertexIndex, side);
  return 1;
}

int RvDbStreet3D::CreateAxesPoly(AcDbPolyline*&) const { return 0; }
int RvDbStreet3D::CreateOffsetPoly(AcDbPolyline*&, int, int) const { return 0; }
int RvDbStreet3D::CreateAxes3DPoly(RvDb3dPolyline*&) const { return 0; }
int RvDbStreet3D::CreateOffset3DPoly(RvDb3dPolyline*&, int, int) const { return 0; }
int RvDbStreet3D::findIntersectionStart(const AcDbObjectId&, int) { return 0; }
int RvDbStreet3D::findIntersectionEnd(const AcDbObjectId&, int) { return 0; }
Adesk::Boolean RvDbStreet3D::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }
