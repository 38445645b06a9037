// The surface breakline: registration, its fields and kinds, a fault's upper elevations kept in step with
// the vertices, copying, filing, and its offsets and pieces.
#include "RvDbBreakline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "RvSfObjectsApp.h"
#include "RvSfRegistration.h"
#include "RvStFrameworkTypes.h"
#include "gedwgio.h"
#include "gedxfio.h"
#include "rvsfSurfaceLine.h"

namespace {
// {F752B7B3-331B-4937-8176-A3A0EF1CD270}
constexpr CLSID kBreaklineClassId = {0xF752B7B3, 0x331B, 0x4937, {0x81, 0x76, 0xA3, 0xA0, 0xEF, 0x1C, 0xD2, 0x70}};
constexpr const ACHAR* kBreaklineDxfSubclass = u"RvDbBreakline";
// The kinds with rules of their own.
constexpr Adesk::UInt8 kBreaklinePlain = 0;
constexpr Adesk::UInt8 kBreaklineFiledAsPlain = 2;
constexpr Adesk::UInt8 kBreaklineLastFlat = 6;
// The height above each vertex that a new fault's upper elevations start at.
constexpr double kBreaklineNewFaultHeight = 0.5;
// The upper elevations' count group in DXF, as the host files a list of reals.
constexpr int kBreaklineDxfUpperCount = 90;
// Parameters this close beyond a line's ends are its ends.
constexpr double kBreaklineParamTolerance = 1e-9;

bool faultKind(Adesk::UInt8 kind) {
  return kind == RvDbBreakline::kFaultNegative || kind == RvDbBreakline::kFaultPositive;
}

// Kinds 1, 5 and 6 lie flat.
bool flatKind(Adesk::UInt8 kind) {
  return kind != kBreaklinePlain && kind != kBreaklineFiledAsPlain && !faultKind(kind) && kind <= kBreaklineLastFlat;
}

rvsfline::LineFields breaklineFields(Adesk::UInt8 kind, Adesk::Int32 number, const CString& description,
                                     const CString& surface) {
  return {number, kind, description, surface};
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbBreakline,
                    rvsfClass(u"RvDb3dPolyline", u"RVDBBREAKLINE",
                              rvsfQuotedRegistrationText(u"Object of RvDbBreakline", RvSf::kFieldEndTabsBlank),
                              RvSf::kClassProxyFlags)
                        .madeBy(+[]() -> AcRxObject* { return new RvDbBreakline(0); }))

RvDbBreakline::RvDbBreakline(Adesk::UInt8 kind) : RvDb3dPolyline(1.0, 0.0), mKind(kind) {}

RvDbBreakline::RvDbBreakline(const RvDbBreakline& other)
    : RvDb3dPolyline(other), mKind(other.mKind), mUpper(other.mUpper), mDescription(other.mDescription) {}

RvDbBreakline::~RvDbBreakline() = default;

Acad::ErrorStatus RvDbBreakline::loadData(const RvDbBreakline* other) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  const Acad::ErrorStatus es = RvDb3dPolyline::loadData(other);
  if (es != Acad::eOk) return es;
  mKind = other->mKind;
  mUpper = other->mUpper;
  mNumber = other->mNumber;
  mDescription = other->mDescription;
  mSurfaceName = other->mSurfaceName;
  return Acad::eOk;
}

Adesk::Int32 RvDbBreakline::number() const {
  assertReadEnabled();
  return mNumber;
}

Acad::ErrorStatus RvDbBreakline::setNumber(Adesk::Int32 number) {
  assertWriteEnabled();
  mNumber = number;
  return Acad::eOk;
}

CString RvDbBreakline::description() const {
  assertReadEnabled();
  return mDescription;
}

Acad::ErrorStatus RvDbBreakline::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
  return Acad::eOk;
}

CString RvDbBreakline::surfaceName() const {
  assertReadEnabled();
  return mSurfaceName;
}

Acad::ErrorStatus RvDbBreakline::setSurfaceName(const CString& name) {
  assertWriteEnabled();
  mSurfaceName = name;
  return Acad::eOk;
}

Adesk::UInt8 RvDbBreakline::breaklineType() const {
  assertReadEnabled();
  return mKind;
}

bool RvDbBreakline::isFault() const {
  assertReadEnabled();
  return faultKind(mKind);
}

Acad::ErrorStatus RvDbBreakline::setBreaklineType(Adesk::UInt8 kind) {
  assertWriteEnabled();
  if (kind == kBreaklinePlain || kind == kBreaklineFiledAsPlain) {
    mUpper.setLogicalLength(0);
  } else if (flatKind(kind)) {
    for (int i = 0; i < numVerts(); ++i) setElevationAt(i, 0.0);
    mUpper.setLogicalLength(0);
  } else if (faultKind(kind) && !faultKind(mKind)) {
    mUpper.setLogicalLength(0);
    for (int i = 0; i < numVerts(); ++i) mUpper.append(elevationAt(i) + kBreaklineNewFaultHeight);
  }
  mKind = kind;
  return Acad::eOk;
}

// ---- upper elevations ----

Acad::ErrorStatus RvDbBreakline::addVertexAt(int index, const AcGePoint3d& point, double bulge, double upperElevation) {
  const Acad::ErrorStatus es = RvDb3dPolyline::addVertexAt(index, point, bulge);
  if (es == Acad::eOk && faultKind(mKind) && index >= 0 && index <= mUpper.length()) {
    if (index == mUpper.length()) mUpper.append(upperElevation);
    else mUpper.insertAt(index, upperElevation);
  }
  return es;
}

Acad::ErrorStatus RvDbBreakline::removeVertexAt(int index) {
  const Acad::ErrorStatus es = RvDb3dPolyline::removeVertexAt(index);
  if (es == Acad::eOk && faultKind(mKind) && index >= 0 && index < mUpper.length()) mUpper.removeAt(index);
  return es;
}

void RvDbBreakline::reset(int count) {
  RvDb3dPolyline::reset(count);
  if (!faultKind(mKind)) {
    mUpper.setLogicalLength(0);
    return;
  }
  const int kept = std::max(count, 0);
  if (mUpper.length() > kept) mUpper.setLogicalLength(kept);
  mUpper.setPhysicalLength(std::max(kept, mUpper.length()));
}

Acad::ErrorStatus RvDbBreakline::setPolyline(const AcDbPolyline* plan) {
  const Acad::ErrorStatus es = RvDb3dPolyline::setPolyline(plan);
  if (es != Acad::eOk || !faultKind(mKind) || mUpper.length() == numVerts()) return es;
  mUpper.setLogicalLength(0);
  for (int i = 0; i < numVerts(); ++i) mUpper.append(plan->elevation());
  return es;
}

double RvDbBreakline::elevationUpAt(int index) const {
  assertReadEnabled();
  if (!faultKind(mKind) || index < 0 || index >= mUpper.length()) return kNoValue;
  return mUpper[index];
}

void RvDbBreakline::setElevationUpAt(int index, double elevation) {
  assertWriteEnabled();
  if (!faultKind(mKind) || index < 0 || index >= mUpper.length()) return;
  mUpper[index] = elevation;
}

double RvDbBreakline::elevationDeltaAt(int index) const {
  const double upper = elevationUpAt(index);
  if (upper == kNoValue || index >= numVerts()) return kNoValue;
  return upper - elevationAt(index);
}

// The last vertex runs to the first (the closing segment of a closed line); a parameter outside the
// line, or one whose vertices have no upper elevation, has no value.
double RvDbBreakline::elevationUpAtParam(double param) const {
  assertReadEnabled();
  const int count = numVerts();
  if (mUpper.isEmpty() || count == 0 || !std::isfinite(param)) return kNoValue;
  const double end = isClosed() ? count : count - 1;
  if (param < -kBreaklineParamTolerance || param > end + kBreaklineParamTolerance) return kNoValue;
  param = std::clamp(param, 0.0, end);
  int i = static_cast<int>(std::floor(param));
  if (i == count) param = i = 0;  // the end of a closed line is its start
  if (i == count - 1 && !isClosed()) return i < mUpper.length() ? mUpper[i] : kNoValue;  // its end
  const int next = i + 1 == count ? 0 : i + 1;
  if (i >= mUpper.length() || next >= mUpper.length()) return kNoValue;
  const double a = mUpper[i], b = mUpper[next];
  return a + (param - i) * (b - a);
}

double RvDbBreakline::elevationUpAtPoint(const AcGePoint3d& point) const {
  assertReadEnabled();
  if (mUpper.isEmpty()) return kNoValue;
  double param = 0.0;
  if (getParamAtPoint(point, param) != Acad::eOk) return kNoValue;
  return elevationUpAtParam(param);
}

// The sample points of a copy whose elevations are the upper ones.
void RvDbBreakline::getSapmleElevationsUp(AcGeDoubleArray& elevations) const {
  assertReadEnabled();
  if (!faultKind(mKind)) return;
  RvDb3dPolyline upper(*this);
  for (int i = 0; i < std::min(numVerts(), mUpper.length()); ++i) upper.setElevationAt(i, mUpper[i]);
  AcGePoint3dArray points;
  upper.getSamplePoints(points);
  for (const AcGePoint3d& p : points) elevations.append(p.z);
}

bool RvDbBreakline::isValidFaultElevation() const {
  assertReadEnabled();
  for (int i = 0; i < std::min(numVerts(), mUpper.length()); ++i)
    if (elevationAt(i) > mUpper[i]) return false;
  return true;
}

void RvDbBreakline::fitUpperElevations() {
  if (!faultKind(mKind)) {
    mUpper.setLogicalLength(0);
    return;
  }
  if (mUpper.length() > numVerts()) mUpper.setLogicalLength(numVerts());
  while (mUpper.length() < numVerts()) mUpper.append(0.0);
}

// ---- copying and identity ----

AcRxObject* RvDbBreakline::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDb3dPolyline::clone();
  if (RvDbBreakline* copy = RvDbBreakline::cast(made)) {
    copy->mKind = mKind;
    copy->mUpper = mUpper;
    copy->mNumber = mNumber;
    copy->mDescription = mDescription;
    copy->mSurfaceName = mSurfaceName;
  }
  return made;
}

Acad::ErrorStatus RvDbBreakline::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kBreaklineClassId;
  return Acad::eOk;
}

CString RvDbBreakline::typeString() const { return CString(u"Структурная линия"); }

RvSt::EntityType RvDbBreakline::entityType() const { return RvSt::kEntityBreakline; }

Acad::ErrorStatus RvDbBreakline::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::deepClone(owner, clone, idMap, isPrimary);
  return rvsfline::forgetSurface<RvDbBreakline>(es, clone);
}

Acad::ErrorStatus RvDbBreakline::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::wblockClone(owner, clone, idMap, isPrimary);
  return rvsfline::forgetSurface<RvDbBreakline>(es, clone);
}

// ---- filing ----

Acad::ErrorStatus RvDbBreakline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dwgOutFields(filer); es != Acad::eOk) return es;
  rvsfline::writeDwg(filer, breaklineFields(mKind, mNumber, mDescription, mSurfaceName));
  if (faultKind(mKind)) AcGeDwgIO::outFields(filer, mUpper);
  return filer->filerStatus();
}

// A refused record gives the breakline back as it was.
Acad::ErrorStatus RvDbBreakline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const RvDb3dPolyline before(*this);
  rvsfline::LineFields fields = breaklineFields(mKind, mNumber, mDescription, mSurfaceName);
  AcGeDoubleArray upper(0, 8);
  Adesk::UInt16 version = 0;
  Acad::ErrorStatus es = RvDb3dPolyline::dwgInFields(filer);
  if (es == Acad::eOk) es = rvsfline::readDwg(filer, fields, version);
  if (es == Acad::eOk && version == rvsfline::kLineVersion) {
    if (fields.kind == kBreaklineFiledAsPlain) fields.kind = kBreaklinePlain;
    if (faultKind(fields.kind)) {
      AcGeDwgIO::inFields(filer, upper);
      for (double value : upper)
        if (filer->checkMeasure(value) != Acad::eOk) break;
      es = filer->filerStatus();
    }
  }
  if (es != Acad::eOk) {
    RvDb3dPolyline::loadData(&before);
    return es;
  }
  if (version == rvsfline::kLineVersion) {
    mKind = fields.kind;
    mNumber = fields.number;
    mDescription = fields.description;
    mSurfaceName = fields.surfaceName;
    mUpper = upper;
  }
  fitUpperElevations();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBreakline::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfOutFields(filer); es != Acad::eOk) return es;
  rvsfline::writeDxf(filer, kBreaklineDxfSubclass, breaklineFields(mKind, mNumber, mDescription, mSurfaceName));
  if (faultKind(mKind)) AcGeDxfIO::outFields(filer, mUpper);
  return filer->filerStatus();
}

// The upper elevations follow the stated groups when the writer put them there; records of earlier
// writers end with the surface name.
Acad::ErrorStatus RvDbBreakline::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfInFields(filer); es != Acad::eOk) return es;
  rvsfline::LineFields fields = breaklineFields(mKind, mNumber, mDescription, mSurfaceName);
  Acad::ErrorStatus es = rvsfline::readDxf(filer, kBreaklineDxfSubclass, fields);
  mKind = fields.kind == kBreaklineFiledAsPlain ? kBreaklinePlain : fields.kind;
  mNumber = fields.number;
  mDescription = fields.description;
  mSurfaceName = fields.surfaceName;
  if (es == Acad::eOk && faultKind(mKind)) es = readDxfUpper(filer);
  fitUpperElevations();
  return es;
}

Acad::ErrorStatus RvDbBreakline::readDxfUpper(AcDbDxfFiler* filer) {
  mUpper.setLogicalLength(0);
  if (filer->atEndOfObject()) return filer->filerStatus();
  resbuf rb;
  if (filer->readResBuf(&rb) != Acad::eOk) return Acad::eInvalidResBuf;
  filer->pushBackItem();
  if (rb.restype != kBreaklineDxfUpperCount) return filer->filerStatus();
  AcGeDoubleArray upper(0, 8);
  if (const Acad::ErrorStatus es = AcGeDxfIO::inFields(filer, upper); es != Acad::eOk) return es;
  for (double value : upper)
    if (!rvdbIsMeasure(value)) return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid upper elevation");
  mUpper = upper;
  return filer->filerStatus();
}

// ---- offsets and pieces ----

void RvDbBreakline::takeElevationsAt(RvDbBreakline& target) const {
  for (int v = 0; v < target.numVerts(); ++v) {
    AcGePoint3d vertex, closest;
    target.getPointAt(v, vertex);
    if (!rvsfline::closestOnPlan(*this, vertex, closest)) continue;
    target.setElevationAt(v, elevationAtPoint(closest));
    if (faultKind(mKind)) target.setElevationUpAt(v, elevationUpAtPoint(closest));
  }
}

Acad::ErrorStatus RvDbBreakline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  rvsfline::PlanCurves curves;
  if (!rvsfline::planOffsets(*this, offsetDist, curves)) return rvsfline::kPlanRefused;
  const bool sameVertices = curves.size() == 1 && static_cast<int>(curves[0]->numVerts()) == numVerts();
  const bool recomputed = mKind == kBreaklinePlain || mKind == kBreaklineFiledAsPlain || faultKind(mKind);
  for (const std::unique_ptr<AcDbPolyline>& curve : curves) {
    auto made = std::make_unique<RvDbBreakline>(*this);
    made->setPolyline(curve.get());
    // One curve with as many vertices keeps the elevations copied.
    if (sameVertices) {
      for (int i = 0; i < numVerts(); ++i) made->setElevationAt(i, elevationAt(i));
      made->mUpper = mUpper;
    } else if (recomputed) {
      takeElevationsAt(*made);
    }
    made->setPropertiesFrom(this);
    offsetCurves.append(made.release());
  }
  return Acad::eOk;
}

void RvDbBreakline::makePieces(std::vector<std::unique_ptr<AcDbPolyline>>& pieces,
                               AcDbVoidPtrArray& curveSegments) const {
  if (mNumber > 0 && !pieces.empty()) {
    if (RvSfObjectsApp* app = rvsfGetApplication()) {
      app->lastSplitBreaklineNumber = mNumber;
      app->lastSplitClosed = isClosed() ? 1 : 0;
    }
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto made = std::make_unique<RvDbBreakline>(*this);
    made->setNumber(i == 0 ? mNumber : kSplitPieceNumber);
    made->setSurfaceName(mSurfaceName);
    made->setPolyline(pieces[i].get());
    takeElevationsAt(*made);
    made->setLayer(layerId());
    curveSegments.append(made.release());
  }
}

Acad::ErrorStatus RvDbBreakline::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  rvsfline::PlanCurves pieces;
  if (!rvsfline::planPieces(*this, points, pieces)) return rvsfline::kPlanRefused;
  makePieces(pieces, curveSegments);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBreakline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  rvsfline::PlanCurves pieces;
  if (!rvsfline::planPieces(*this, params, pieces)) return rvsfline::kPlanRefused;
  makePieces(pieces, curveSegments);
  return Acad::eOk;
}
