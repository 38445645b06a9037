// The 3D fence: registration, construction and copying, the accessors of its parameters and gates, the
// plain host entities that stand for it, and its DWG and DXF records.
#include "RvDb3dFence.h"

#include <cmath>

#include "RvCvRegistration.h"
#include "RvStFrameworkTypes.h"
#include "dbents.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "rvdxfgroups.h"

RVST_DEFINE_MEMBERS(RvDb3dFence, rvcvClass(u"RvDb3dFence"))

namespace {

// {A2CEC947-0EB6-49DE-9CEB-045B1E068F72}
constexpr CLSID kFenceClassId = {0xA2CEC947, 0x0EB6, 0x49DE, {0x9C, 0xEB, 0x04, 0x5B, 0x1E, 0x06, 0x8F, 0x72}};
constexpr const ACHAR* kFenceDxfSubclass = u"RvDb3dFence";
constexpr int kFenceDxfVersion = 70;
constexpr int kFenceDxfHeight = 40;
// The other parameters from the tick length to the line width, in the DWG record's order.
constexpr int kFenceDxfFirstParameter = 41;
constexpr int kFenceDxfGateCount = 90;
constexpr int kFenceDxfGateParam = 140;
constexpr int kFenceDxfGateWidth = 141;
constexpr Adesk::UInt16 kFenceGatesOnlyVersion = 1;

}  // namespace

RvDb3dFence::RvDb3dFence() : RvDb3dPolyline(1.0, 0.0) {}

RvDb3dFence::RvDb3dFence(const RvDb3dFence& other) : RvDb3dPolyline(other) { copyFenceFields(other); }

RvDb3dFence::~RvDb3dFence() { releaseGateGrips(); }

void RvDb3dFence::copyFenceFields(const RvDb3dFence& other) {
  mGateWidths = other.mGateWidths;
  mGateParams = other.mGateParams;
  mLenthLittleLine = other.mLenthLittleLine;
  mDistBetWeenLines = other.mDistBetWeenLines;
  mReserved1 = other.mReserved1;
  mWidthGate2d = other.mWidthGate2d;
  mLenthSquare = other.mLenthSquare;
  mReserved2 = other.mReserved2;
  mHeightFence = other.mHeightFence;
  mWidthLines = other.mWidthLines;
}

void RvDb3dFence::releaseGateGrips() const {
  for (GripAppData* record : mGripRecords) delete record;
  mGripRecords.clear();
}

// The host's copy (through the filing), then the fence's fields again; the copy has no grip records.
AcRxObject* RvDb3dFence::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDb3dPolyline::clone();
  if (auto* copy = RvDb3dFence::cast(made)) copy->copyFenceFields(*this);
  return made;
}

Acad::ErrorStatus RvDb3dFence::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eNullObjectPointer;
  *classId = kFenceClassId;
  return Acad::eOk;
}

CString RvDb3dFence::typeString() const { return u"Ограждение"; }

RvSt::EntityType RvDb3dFence::entityType() const { return RvSt::kEntityFence; }

bool RvDb3dFence::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* plan = AcDbPolyline::cast(polyline()->clone());
  if (plan == nullptr) return false;
  plan->setLayer(layerId());
  entities.append(plan);
  return true;
}

bool RvDb3dFence::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  getSamplePoints(points);
  const bool closed = points.length() > 1 && points.first().isEqualTo(points.last());
  auto* poly = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, closed);
  poly->setLayer(layerId());
  entities.append(poly);
  return true;
}

double RvDb3dFence::lenthLittleLine() const {
  assertReadEnabled();
  return mLenthLittleLine;
}
void RvDb3dFence::setLenthLittleLine(const double& value) {
  assertWriteEnabled();
  mLenthLittleLine = value;
}
double RvDb3dFence::distBetWeenLines() const {
  assertReadEnabled();
  return mDistBetWeenLines;
}
void RvDb3dFence::setDistBetWeenLines(const double& value) {
  assertWriteEnabled();
  mDistBetWeenLines = value;
}
double RvDb3dFence::widthGate2d() const {
  assertReadEnabled();
  return mWidthGate2d;
}
void RvDb3dFence::setWidthGate2d(const double& value) {
  assertWriteEnabled();
  mWidthGate2d = value;
}
double RvDb3dFence::lenthSquare() const {
  assertReadEnabled();
  return mLenthSquare;
}
void RvDb3dFence::setLenthSqure(const double& value) {
  assertWriteEnabled();
  mLenthSquare = value;
}
double RvDb3dFence::heightFence() const {
  assertReadEnabled();
  return mHeightFence;
}
void RvDb3dFence::SetHeightFence(const double& value) {
  assertWriteEnabled();
  mHeightFence = value;
}
double RvDb3dFence::getHeight3d() const { return heightFence(); }
void RvDb3dFence::setHeight3d(double value) { SetHeightFence(value); }
double RvDb3dFence::widthLines() const {
  assertReadEnabled();
  return mWidthLines;
}
void RvDb3dFence::setWidthLines(double value) {
  assertWriteEnabled();
  mWidthLines = value;
}

int RvDb3dFence::countGates() const {
  assertReadEnabled();
  return static_cast<int>(mGateWidths.size());
}

double RvDb3dFence::gateWidthByIndex(int index) const {
  assertReadEnabled();
  return validGate(index) ? mGateWidths[index] : 0.0;
}

void RvDb3dFence::setGateByIndex(int index, double width) {
  assertWriteEnabled();
  if (validGate(index)) mGateWidths[index] = width;
}

AcGePoint3d RvDb3dFence::coordinate(int index) const {
  assertReadEnabled();
  AcGePoint3d point = AcGePoint3d::kOrigin;
  if (validGate(index) && !gatePoint(index, point)) point = AcGePoint3d::kOrigin;
  return point;
}

void RvDb3dFence::setParameters(const double (&values)[8]) {
  mLenthLittleLine = values[0];
  mDistBetWeenLines = values[1];
  mReserved1 = values[2];
  mWidthGate2d = values[3];
  mLenthSquare = values[4];
  mReserved2 = values[5];
  mHeightFence = values[6];
  mWidthLines = values[7];
}

// --- DWG -----------------------------------------------------------------------------------------------

Acad::ErrorStatus RvDb3dFence::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersion);
  filer->writeDouble(mHeightFence);
  AcGeDoubleArray params, widths;
  for (double p : mGateParams) params.append(p);
  for (double w : mGateWidths) widths.append(w);
  AcGeDwgIO::outFields(filer, params);
  AcGeDwgIO::outFields(filer, widths);
  for (double value : {mLenthLittleLine, mDistBetWeenLines, mReserved1, mWidthGate2d, mLenthSquare, mReserved2,
                       mHeightFence, mWidthLines})
    filer->writeDouble(value);
  return filer->filerStatus();
}

// The fields after the version are read into copies and taken only when the record held them whole: a
// damaged record leaves the fence's parameters and gates as they were.
Acad::ErrorStatus RvDb3dFence::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version < kFenceGatesOnlyVersion) return filer->filerStatus();
  double height = 0.0;
  AcGeDoubleArray params, widths;
  if (filer->readFinite(&height) != Acad::eOk) return filer->filerStatus();
  if (AcGeDwgIO::inFields(filer, params) != Acad::eOk || AcGeDwgIO::inFields(filer, widths) != Acad::eOk)
    return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eDwgObjectImproperlyRead;
  for (double value : params)
    if (!std::isfinite(value)) return Acad::eDwgObjectImproperlyRead;
  for (double value : widths)
    if (filer->checkMeasure(value) != Acad::eOk) return filer->filerStatus();
  // Entry i of both lists is gate i: lists of two lengths are damaged.
  if (params.length() != widths.length()) return Acad::eDwgObjectImproperlyRead;
  double rest[8] = {mLenthLittleLine, mDistBetWeenLines, mReserved1, mWidthGate2d,
                    mLenthSquare,     mReserved2,        height,     mWidthLines};
  if (version >= kCurrentVersion) {
    for (double& value : rest)
      if (filer->readFinite(&value) != Acad::eOk) return filer->filerStatus();
  }
  mGateParams.assign(params.begin(), params.end());
  mGateWidths.assign(widths.begin(), widths.end());
  setParameters(rest);
  return filer->filerStatus();
}

// --- DXF -----------------------------------------------------------------------------------------------

Acad::ErrorStatus RvDb3dFence::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kFenceDxfSubclass);
  filer->writeInt16(AcDb::DxfCode(kFenceDxfVersion), static_cast<Adesk::Int16>(kCurrentVersion));
  filer->writeDouble(AcDb::DxfCode(kFenceDxfHeight), mHeightFence);
  int code = kFenceDxfFirstParameter;
  for (double value :
       {mLenthLittleLine, mDistBetWeenLines, mReserved1, mWidthGate2d, mLenthSquare, mReserved2, mWidthLines})
    filer->writeDouble(AcDb::DxfCode(code++), value);
  filer->writeInt32(AcDb::DxfCode(kFenceDxfGateCount), static_cast<Adesk::Int32>(mGateParams.size()));
  for (size_t i = 0; i < mGateParams.size(); ++i) {
    filer->writeDouble(AcDb::DxfCode(kFenceDxfGateParam), mGateParams[i]);
    filer->writeDouble(AcDb::DxfCode(kFenceDxfGateWidth), mGateWidths[i]);
  }
  return Acad::eOk;
}

namespace {

// The next real group of the code, finite; false with the filer's error set otherwise.
bool readFenceDxfReal(AcDbDxfFiler* filer, int code, double& value) {
  double read = 0.0;
  if (!rvdbReadDxfReal(filer, code, read)) return false;
  if (!std::isfinite(read)) {
    rvdbDxfExpected(filer, code);
    return false;
  }
  value = read;
  return true;
}

}  // namespace

Acad::ErrorStatus RvDb3dFence::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfInFields(filer); es != Acad::eOk) return es;
  // A record without the fence's part is a cut one: refused, the fence as it was.
  if (!filer->atSubclassData(kFenceDxfSubclass))
    return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != kFenceDxfVersion) {
    if (read == Acad::eOk) filer->pushBackItem();
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d", kFenceDxfVersion);
  }
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > kCurrentVersion) return Acad::eMakeMeProxy;
  double height = 0.0;
  if (!readFenceDxfReal(filer, kFenceDxfHeight, height)) return filer->filerStatus();
  // Records that held only the height end here and keep the other fields.
  if (filer->atEndOfObject()) {
    mHeightFence = height;
    return filer->filerStatus();
  }
  double rest[7] = {};
  for (int i = 0; i < 7; ++i)
    if (!readFenceDxfReal(filer, kFenceDxfFirstParameter + i, rest[i])) return filer->filerStatus();
  Adesk::Int32 count = 0;
  if (!rvdbReadDxfInt(filer, kFenceDxfGateCount, count)) return filer->filerStatus();
  if (count < 0) return rvdbDxfExpected(filer, kFenceDxfGateCount);
  // Gates are read one by one, so that a damaged count ends at the end of the data.
  std::vector<double> params, widths;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double param = 0.0, width = 0.0;
    if (!readFenceDxfReal(filer, kFenceDxfGateParam, param) || !readFenceDxfReal(filer, kFenceDxfGateWidth, width))
      return filer->filerStatus();
    params.push_back(param);
    widths.push_back(width);
  }
  const double values[8] = {rest[0], rest[1], rest[2], rest[3], rest[4], rest[5], height, rest[6]};
  setParameters(values);
  mGateParams = params;
  mGateWidths = widths;
  return filer->filerStatus();
}
