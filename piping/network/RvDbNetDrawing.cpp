// The plan view of a pipe network: the pipe line along the plan polyline at the scaled width, then what
// every vertex draws in plan (structures, numbers, node schemes).
#include "RvDbNet.h"
#include "acgi.h"
#include "dbpl.h"
#include "rvobServices.h"

bool RvDbNet::draw2d(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr) return true;
  mIs2dMode = true;
  draw->subEntityTraits().setLayer(layerId());
  if (numVerts() >= 2) {
    AcDbPolyline line;
    for (unsigned i = 0; i < mPolyline.numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0.0;
      mPolyline.getPointAt(i, p);
      mPolyline.getBulgeAt(i, bulge);
      line.addVertexAt(i, p, bulge);
    }
    // While the host drags the network its line is drawn thin.
    const double width = draw->isDragging() ? 0.0 : rvobGetOutputScale(nullptr) * linetypeScale() * mPipeLineWidth;
    line.setConstantWidth(width);
    line.setColorIndex(colorIndex());
    line.setLayer(layerId());
    draw->geometry().pline(line);
  }
  for (const auto& v : mVertices)
    if (!v->isVirtualMode()) v->draw2d(draw);
  return true;
}
