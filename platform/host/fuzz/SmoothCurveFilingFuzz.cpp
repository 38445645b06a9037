// libFuzzer target of the drawing-file readers of the ellipse and the spline: any bytes, read as an
// entity's filed fields, are refused or give a curve that answers the curve protocol without harm.
#include <cstddef>
#include <cstdint>

#include "dbelipse.h"
#include "dbfiler.h"
#include "dbspline.h"

namespace {

template <class Curve>
void readAndAsk(const std::uint8_t* data, std::size_t size) {
  AcDbBinaryDwgFiler in(data, size);
  Curve curve;
  if (curve.dwgInFields(&in) != Acad::eOk) return;
  double start = 0, end = 0;
  AcGePoint3d p;
  AcGeVector3d d;
  if (curve.getStartParam(start) != Acad::eOk || curve.getEndParam(end) != Acad::eOk) return;
  curve.getPointAtParam(0.5 * (start + end), p);
  curve.getFirstDeriv(end, d);
  AcDbExtents ext;
  curve.getGeomExtents(ext);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndAsk<AcDbSpline>(data, size);
  readAndAsk<AcDbEllipse>(data, size);
  return 0;
}
