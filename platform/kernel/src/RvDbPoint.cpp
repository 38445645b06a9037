#include "RvDbPoint.h"

#include "acgi.h"
#include "rvobFiling.h"
#include "rvobServices.h"

namespace {
constexpr Adesk::UInt16 kPointVersion = 1;
using rvob::readText;
using rvob::writeText;
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDbPoint, RvDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBPOINT, RvKernel)

RvDbPoint::RvDbPoint() = default;
RvDbPoint::RvDbPoint(const AcGePoint3d& position) : mPosition(position), mElevation(position.z) {}
RvDbPoint::~RvDbPoint() = default;

AcGePoint3d RvDbPoint::GetMarkerPosition() const {
  assertReadEnabled();
  return mPosition;
}
void RvDbPoint::SetMarkerPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}
CString RvDbPoint::GetName() const {
  assertReadEnabled();
  return mName;
}
void RvDbPoint::SetName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvDbPoint::GetDescText() const {
  assertReadEnabled();
  return mDescText;
}
void RvDbPoint::SetDescText(const CString& text) {
  assertWriteEnabled();
  mDescText = text;
}
CString RvDbPoint::GetCode1() const {
  assertReadEnabled();
  return mCode1;
}
CString RvDbPoint::GetCode2() const {
  assertReadEnabled();
  return mCode2;
}
CString RvDbPoint::GetCode3() const {
  assertReadEnabled();
  return mCode3;
}
void RvDbPoint::SetCodes(const CString& code1, const CString& code2, const CString& code3) {
  assertWriteEnabled();
  mCode1 = code1;
  mCode2 = code2;
  mCode3 = code3;
}
int RvDbPoint::GetDescNumber() const {
  assertReadEnabled();
  return mNumber;
}
void RvDbPoint::SetDescNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
double RvDbPoint::GetDescElevation() const {
  assertReadEnabled();
  return mElevation;
}
void RvDbPoint::SetDescElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
}

CString RvDbPoint::typeString() const { return CString(u"RvDbPoint"); }
RvSt::EntityType RvDbPoint::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbPoint); }
AcGePoint3d RvDbPoint::tableDataFieldPosition() const { return GetMarkerPosition(); }

bool RvDbPoint::tableDataFieldRedPointData(int& number, CString& name, CString& description, double& x, double& y,
                                           double& z, CString& code) const {
  assertReadEnabled();
  number = mNumber;
  name = mName;
  description = mDescText;
  x = mPosition.x;
  y = mPosition.y;
  z = mElevation;
  code = mCode1;
  return true;
}

Acad::ErrorStatus RvDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kPointVersion)) != Acad::eOk) return es;
  filer->writePoint3d(mPosition);
  writeText(filer, mName);
  writeText(filer, mDescText);
  writeText(filer, mCode1);
  writeText(filer, mCode2);
  writeText(filer, mCode3);
  filer->writeInt32(mNumber);
  filer->writeDouble(mElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kPointVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mPosition);
  readText(filer, mName);
  readText(filer, mDescText);
  readText(filer, mCode1);
  readText(filer, mCode2);
  readText(filer, mCode3);
  filer->readInt32(&mNumber);
  filer->readMeasure(&mElevation);
  return filer->filerStatus();
}

// DXF: 10 position, 1 name, 2 description, 3 to 5 the codes, 90 number, 40 written elevation.
Acad::ErrorStatus RvDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbPoint", kPointVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  int code = 1;
  for (const CString* text : {&mName, &mDescText, &mCode1, &mCode2, &mCode3})
    filer->writeString(AcDb::DxfCode(code++), static_cast<const ACHAR*>(*text));
  filer->writeInt32(AcDb::DxfCode(90), mNumber);
  filer->writeDouble(AcDb::kDxfReal, mElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbPoint", kPointVersion);
  if (es != Acad::eOk) return es;
  resbuf rb;
  if (!rvob::readDxfTriple(filer, 10, mPosition)) return filer->filerStatus();
  int code = 1;
  for (CString* text : {&mName, &mDescText, &mCode1, &mCode2, &mCode3}) {
    if (!rvob::readDxfGroup(filer, code++, rb)) return filer->filerStatus();
    *text = rb.resval.rstring;
  }
  if (!rvob::readDxfGroup(filer, 90, rb)) return filer->filerStatus();
  mNumber = rb.resval.rlong;
  if (!rvob::readDxfReal(filer, 40, mElevation)) return filer->filerStatus();
  return filer->filerStatus();
}

Adesk::Boolean RvDbPoint::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const double h = 0.5 * rvobGetOutputScale(database());
  const AcGePoint3d a[2] = {mPosition + AcGeVector3d(-h, 0, 0), mPosition + AcGeVector3d(h, 0, 0)};
  const AcGePoint3d b[2] = {mPosition + AcGeVector3d(0, -h, 0), mPosition + AcGeVector3d(0, h, 0)};
  mode->geometry().polyline(2, a);
  mode->geometry().polyline(2, b);
  if (!mName.IsEmpty())
    mode->geometry().text(mPosition + AcGeVector3d(h, h, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2 * h, 1.0,
                          0.0, static_cast<const ACHAR*>(mName));
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const double dz = -mPosition.z;
  mPosition.transformBy(xform);
  mElevation += mPosition.z + dz;  // the written elevation follows a vertical move
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents.addPoint(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPoint::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  mPosition += offset;
  return Acad::eOk;
}
