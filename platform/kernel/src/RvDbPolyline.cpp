#include "RvDbPolyline.h"

#include <memory>
#include <vector>

#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kPolylineVersion = 1;

// The width that vertices added without widths take. The host answers it only while every vertex has
// it, so a copy without vertices is asked.
double newVertexWidth(const AcDbPolyline& polyline) {
  std::unique_ptr<AcDbPolyline> probe(AcDbPolyline::cast(polyline.clone()));
  double width = 0;
  if (probe == nullptr) return width;
  probe->reset(Adesk::kFalse, 0);
  probe->getConstantWidth(width);
  return width;
}

struct DxfVertex {
  AcGePoint2d point;
  double bulge = 0, startWidth = 0, endWidth = 0;
  Adesk::Int32 id = 0;
};

bool readDxfInt(AcDbDxfFiler* filer, int code, Adesk::Int32& value) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, code, rb)) return false;
  value = rb.resval.rlong;
  return true;
}

bool readDxfFlag(AcDbDxfFiler* filer, int code, bool& value) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, code, rb)) return false;
  value = rb.resval.rint != 0;
  return true;
}

bool readVertex(AcDbDxfFiler* filer, DxfVertex& v) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, 10, rb)) return false;
  v.point.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
  return rvob::readDxfReal(filer, 42, v.bulge) && rvob::readDxfReal(filer, 40, v.startWidth) &&
         rvob::readDxfReal(filer, 41, v.endWidth) && readDxfInt(filer, 91, v.id);
}
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDbPolyline, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBPOLYLINE,
                        RvKernel)

RvDbPolyline::RvDbPolyline() = default;
RvDbPolyline::~RvDbPolyline() = default;

Acad::ErrorStatus RvDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbPolyline", kPolylineVersion);
  if (es != Acad::eOk) return es;
  filer->writeBool(AcDb::kDxfBool, isClosed());
  filer->writeBool(AcDb::DxfCode(291), hasPlinegen());
  filer->writeDouble(AcDb::kDxfElevation, elevation());
  filer->writeDouble(AcDb::kDxfThickness, thickness());
  filer->writeDouble(AcDb::DxfCode(43), newVertexWidth(*this));
  filer->writeVector3d(AcDb::kDxfNormalX, normal());
  filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(numVerts()));
  for (unsigned int i = 0; i < numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0, startWidth = 0, endWidth = 0;
    Adesk::Int32 id = 0;
    getPointAt(i, point);
    getBulgeAt(i, bulge);
    getWidthsAt(i, startWidth, endWidth);
    getVertexIdentifierAt(i, id);
    filer->writePoint2d(AcDb::kDxfXCoord, point);
    filer->writeDouble(AcDb::DxfCode(42), bulge);
    filer->writeDouble(AcDb::kDxfReal, startWidth);
    filer->writeDouble(AcDb::DxfCode(41), endWidth);
    filer->writeInt32(AcDb::DxfCode(91), id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbPolyline", kPolylineVersion);
  if (es != Acad::eOk) return es;
  bool closed = false, plinegen = false;
  double elevationValue = 0, thicknessValue = 0, width = 0;
  AcGeVector3d normalValue;
  Adesk::Int32 count = 0;
  if (!readDxfFlag(filer, 290, closed) || !readDxfFlag(filer, 291, plinegen) ||
      !rvob::readDxfReal(filer, 38, elevationValue) || !rvob::readDxfReal(filer, 39, thicknessValue) ||
      !rvob::readDxfReal(filer, 43, width) || !rvob::readDxfTriple(filer, 210, normalValue) ||
      !readDxfInt(filer, 90, count))
    return filer->filerStatus();
  if (count < 0 || width < 0 || normalValue.isZeroLength())
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid polyline");
  // Vertices are read one by one, so that a damaged count ends at the end of the data.
  std::vector<DxfVertex> vertices;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    DxfVertex v;
    if (!readVertex(filer, v)) return filer->filerStatus();
    vertices.push_back(v);
  }
  reset(Adesk::kFalse, 0);
  setConstantWidth(width);
  setClosed(closed);
  setPlinegen(plinegen);
  setElevation(elevationValue);
  setThickness(thicknessValue);
  setNormal(normalValue);
  for (const DxfVertex& v : vertices) addVertexAt(numVerts(), v.point, v.bulge, v.startWidth, v.endWidth, v.id);
  return filer->filerStatus();
}
