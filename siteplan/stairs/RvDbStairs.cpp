// The stairs: registration, fields and their limits, the side lines of its flights and landings, the
// rebuild to a new length, the drawing with its substrate and shading, explode, grips, snaps, transform
// and the DWG record.
#include "RvDbStairs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "RvCvRegistration.h"
#include "aced.h"
#include "acedads.h"
#include "acgi.h"
#include "adscodes.h"
#include "dbents.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "gemat3d.h"
#include "rvdbaudit.h"
#include "rvtext.h"
#include "rvutCoordinates.h"

RVST_DEFINE_MEMBERS(RvDbStairs, rvcvClass(u"RvDbStairs"))

namespace {

// {F1E4A29B-5D0B-4EE1-A9E3-0DBBB2A5EFA6}
constexpr CLSID kStairsClassId = {0xF1E4A29B, 0x5D0B, 0x4EE1, {0xA9, 0xE3, 0x0D, 0xBB, 0xB2, 0xA5, 0xEF, 0xA6}};
constexpr double kStairsLeast = 0.01;
constexpr double kStairsMost = 1e8;
constexpr int kStairsMostSteps = 10000;
constexpr int kStairsFullFlight = 11;
constexpr double kStairsDefaultLanding = 1.5;
constexpr double kStairsRiserRun = 0.001;  // the horizontal shift that keeps a riser's two edges apart
constexpr Adesk::UInt16 kStairsNoSubstrateVersion = 1;
constexpr double kStairsPi = 3.14159265358979323846;

AcGeVector3d stairsFlat(const AcGeVector3d& v) { return AcGeVector3d(v.x, v.y, 0.0); }

}  // namespace

RvDbStairs::RvDbStairs() = default;
RvDbStairs::~RvDbStairs() = default;

AcRxObject* RvDbStairs::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDbEntity::clone();
  if (auto* copy = RvDbStairs::cast(made)) {
    copy->mPosition = mPosition;
    copy->mDirection = mDirection;
    copy->mStairsWidth = mStairsWidth;
    copy->mStepLength = mStepLength;
    copy->mStepHeight = mStepHeight;
    copy->mStepsPerFlight = mStepsPerFlight;
    copy->mMiddleLandings = mMiddleLandings;
    copy->mLandingFirst = mLandingFirst;
    copy->mLandingLast = mLandingLast;
    copy->mDescription = mDescription;
    copy->mDownStairs = mDownStairs;
    copy->mSidePointsCache = mSidePointsCache;
    copy->mDrawSubstrate = mDrawSubstrate;
  }
  return made;
}

Acad::ErrorStatus RvDbStairs::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eNullObjectPointer;
  *classId = kStairsClassId;
  return Acad::eOk;
}

double RvDbStairs::CorrectDoubleValue(double value, int zeroAllowed) {
  const double least = zeroAllowed != 0 ? 0.0 : kStairsLeast;
  if (!(value >= least)) return least;  // also a value that is no number
  return std::min(value, kStairsMost);
}

int RvDbStairs::CorrectIntegerValue(int value) { return std::clamp(value, 1, kStairsMostSteps); }

AcGePoint3d RvDbStairs::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvDbStairs::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}
AcGeVector3d RvDbStairs::direction() const {
  assertReadEnabled();
  return mDirection;
}
void RvDbStairs::setDirection(const AcGeVector3d& direction) {
  assertWriteEnabled();
  mDirection = stairsFlat(direction).normal();
}
double RvDbStairs::directionRad() const {
  assertReadEnabled();
  double angle = std::atan2(mDirection.y, mDirection.x);
  if (angle < 0.0) angle += 2.0 * kStairsPi;
  return angle;
}
double RvDbStairs::directionDeg() const { return directionRad() * 180.0 / kStairsPi; }
void RvDbStairs::setDirectionRad(double angle) {
  assertWriteEnabled();
  mDirection = AcGeVector3d(std::cos(angle), std::sin(angle), 0.0).normal();
}
void RvDbStairs::setDirectionDeg(double angle) { setDirectionRad(angle * kStairsPi / 180.0); }

double RvDbStairs::stairsWidth() const {
  assertReadEnabled();
  return mStairsWidth;
}
void RvDbStairs::setStairsWidth(double width) {
  assertWriteEnabled();
  mStairsWidth = CorrectDoubleValue(width, 0);
}
double RvDbStairs::stepLength() const {
  assertReadEnabled();
  return mStepLength;
}
void RvDbStairs::setStepLength(double length) {
  assertWriteEnabled();
  mStepLength = CorrectDoubleValue(length, 0);
}
double RvDbStairs::stepHeight() const {
  assertReadEnabled();
  return mStepHeight;
}
void RvDbStairs::setStepHeight(double height) {
  assertWriteEnabled();
  mStepHeight = CorrectDoubleValue(height, 0);
}
double RvDbStairs::landingFirstLength() const {
  assertReadEnabled();
  return mLandingFirst;
}
void RvDbStairs::setLandingFirstLength(double length) {
  assertWriteEnabled();
  mLandingFirst = CorrectDoubleValue(length, 1);
}
double RvDbStairs::landingLastLength() const {
  assertReadEnabled();
  return mLandingLast;
}
void RvDbStairs::setLandingLastLength(double length) {
  assertWriteEnabled();
  mLandingLast = CorrectDoubleValue(length, 1);
}

int RvDbStairs::setLandingMiddleLength(int index, double length) {
  assertWriteEnabled();
  if (mStepsPerFlight.size() == 1 || index < 0 || index >= static_cast<int>(mMiddleLandings.size())) return 0;
  mMiddleLandings[static_cast<size_t>(index)] = CorrectDoubleValue(length, 1);
  return 1;
}

int RvDbStairs::getLandingMiddleLength(int index, double& length) const {
  assertReadEnabled();
  length = 0.0;
  if (mStepsPerFlight.size() == 1 || index < 0 || index >= static_cast<int>(mMiddleLandings.size())) return 0;
  length = mMiddleLandings[static_cast<size_t>(index)];
  return 1;
}

int RvDbStairs::setStepNumber(int flight, int count) {
  assertWriteEnabled();
  if (flight < 0 || flight >= static_cast<int>(mStepsPerFlight.size())) return 0;
  mStepsPerFlight[static_cast<size_t>(flight)] = CorrectIntegerValue(count);
  return 1;
}

int RvDbStairs::getStepNumber(int flight, int& count) const {
  assertReadEnabled();
  if (flight < 0 || flight >= static_cast<int>(mStepsPerFlight.size())) return 0;
  count = mStepsPerFlight[static_cast<size_t>(flight)];
  return 1;
}

int RvDbStairs::flightNumber() const {
  assertReadEnabled();
  return static_cast<int>(mStepsPerFlight.size());
}
int RvDbStairs::landingMiddleNumber() const { return static_cast<int>(mMiddleLandings.size()); }
std::vector<int> RvDbStairs::stepsNumber() const { return mStepsPerFlight; }
std::vector<double> RvDbStairs::landNumber() const { return mMiddleLandings; }
void RvDbStairs::removeSteps() {
  assertWriteEnabled();
  mStepsPerFlight.clear();
}
void RvDbStairs::removeMiddleLands() {
  assertWriteEnabled();
  mMiddleLandings.clear();
}
void RvDbStairs::setSteps(const std::vector<int>& steps) {
  assertWriteEnabled();
  mStepsPerFlight.insert(mStepsPerFlight.end(), steps.begin(), steps.end());
}
void RvDbStairs::setMiddleLands(const std::vector<double>& lands) {
  assertWriteEnabled();
  mMiddleLandings.insert(mMiddleLandings.end(), lands.begin(), lands.end());
}

void RvDbStairs::set(int flights, int steps, double landing) {
  const int count = CorrectIntegerValue(flights);
  mStepsPerFlight.assign(static_cast<size_t>(count), CorrectIntegerValue(steps));
  mMiddleLandings.assign(static_cast<size_t>(count - 1), CorrectDoubleValue(landing, 1));
}

bool RvDbStairs::isDownStairs() const {
  assertReadEnabled();
  return mDownStairs;
}
void RvDbStairs::setIsDownStairs(bool down) {
  assertWriteEnabled();
  mDownStairs = down;
}
bool RvDbStairs::isDrawSubstrate() const {
  assertReadEnabled();
  return mDrawSubstrate;
}
void RvDbStairs::setDrawSubstrate(bool draw) {
  assertWriteEnabled();
  mDrawSubstrate = draw;
}
CString RvDbStairs::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvDbStairs::setDescription(const CString& text) {
  assertWriteEnabled();
  mDescription = text;
}

// --- geometry ------------------------------------------------------------------------------------------

double RvDbStairs::stairsLength() const {
  double length = mLandingFirst + mLandingLast;
  for (double landing : mMiddleLandings) length += landing;
  for (int steps : mStepsPerFlight) length += mStepLength * steps;
  return length;
}

double RvDbStairs::stairsHeight() const {
  double height = 0.0;
  for (int steps : mStepsPerFlight) height += mStepHeight * steps;
  return height;
}

void RvDbStairs::riser(AcGePoint3d& point) const {
  const AcGeVector3d u = stairsFlat(mDirection);
  if (mDownStairs) {
    point += u * kStairsRiserRun;
    point.z -= mStepHeight;
  } else {
    point -= u * kStairsRiserRun;
    point.z += mStepHeight;
  }
}

void RvDbStairs::CalculateFlight(int flight, AcGePoint3d& point, AcGePoint3dArray& left,
                                 AcGePoint3dArray& right) const {
  const AcGeVector3d u = stairsFlat(mDirection);
  const AcGeVector3d e = AcGeVector3d(-u.y, u.x, 0.0) * (mStairsWidth / 2.0);
  auto pair = [&](const AcGePoint3d& q) {
    left.append(q + e);
    right.append(q - e);
  };
  pair(point);
  point += u * mStepLength;
  const int steps = mStepsPerFlight[static_cast<size_t>(flight)];
  for (int s = 0; s < steps; ++s) {
    pair(point);
    riser(point);
    pair(point);
    if (s + 1 < steps) point += u * mStepLength;
  }
}

AcGePoint3d RvDbStairs::walk(AcGePoint3dArray* left, AcGePoint3dArray* right) const {
  AcGePoint3dArray ownLeft, ownRight;
  AcGePoint3dArray& l = left != nullptr ? *left : ownLeft;
  AcGePoint3dArray& r = right != nullptr ? *right : ownRight;
  const AcGeVector3d u = stairsFlat(mDirection);
  const AcGeVector3d e = AcGeVector3d(-u.y, u.x, 0.0) * (mStairsWidth / 2.0);
  auto pair = [&](const AcGePoint3d& q) {
    l.append(q + e);
    r.append(q - e);
  };
  if (mLandingFirst != 0.0) pair(mPosition - u * mLandingFirst);
  AcGePoint3d q = mPosition;
  const int flights = static_cast<int>(mStepsPerFlight.size());
  for (int j = 0; j < flights; ++j) {
    CalculateFlight(j, q, l, r);
    if (j + 1 == flights) break;
    if (j < static_cast<int>(mMiddleLandings.size()) && mMiddleLandings[static_cast<size_t>(j)] != 0.0)
      q += u * mMiddleLandings[static_cast<size_t>(j)];
    else riser(q);  // a landing of no length is one more riser
    pair(q);
  }
  const AcGePoint3d end = q;
  if (mLandingLast != 0.0) pair(q + u * mLandingLast);
  return end;
}

void RvDbStairs::CalculateSides(AcGePoint3dArray& left, AcGePoint3dArray& right, AcGePoint3d* end) const {
  const AcGePoint3d last = walk(&left, &right);
  if (end != nullptr) *end = last;
}

AcGePoint3d RvDbStairs::GetLastPoint() const { return walk(nullptr, nullptr); }

double RvDbStairs::endElevation() const {
  assertReadEnabled();
  return GetLastPoint().z;
}

double RvDbStairs::landLengthByIndex(const std::vector<double>& lands, int index) {
  if (lands.empty()) return kStairsDefaultLanding;
  if (index >= 0 && index < static_cast<int>(lands.size())) return lands[static_cast<size_t>(index)];
  return lands.back();
}

// Flights of 11 steps with the old landings between them, the last flight what is left of the run. A
// rest too short for a step after a landing drops that landing (no flight of no steps), and a run shorter
// than a step keeps one step.
bool RvDbStairs::reCalculateStair(double length) {
  assertWriteEnabled();
  if (!std::isfinite(length) || std::fabs(stairsLength() - length) < mStepLength) return false;
  const std::vector<double> old = mMiddleLandings;
  mStepsPerFlight.clear();
  mMiddleLandings.clear();
  int steps = 0, landing = 0;
  double rest = length;
  while (mStepLength < rest && static_cast<int>(mStepsPerFlight.size()) < kStairsMostSteps) {
    rest -= mStepLength;
    if (++steps < kStairsFullFlight) continue;
    mStepsPerFlight.push_back(steps);
    steps = 0;
    const double lambda = landLengthByIndex(old, landing);
    if (rest <= lambda) return true;
    rest -= lambda;
    mMiddleLandings.push_back(lambda);
    ++landing;
  }
  if (steps > 0) {
    mStepsPerFlight.push_back(steps);
  } else if (!mMiddleLandings.empty()) {
    mMiddleLandings.pop_back();
  } else if (mStepsPerFlight.empty()) {
    mStepsPerFlight.push_back(1);
  }
  return true;
}

void RvDbStairs::CalculateRail() const {}

// --- drawing -------------------------------------------------------------------------------------------

namespace {

// The background colour the substrate is filled with: the paper's white on a plot, else model space's
// while TILEMODE is 1 and the layout's otherwise.
AcCmEntityColor stairsBackground(AcGiWorldDraw* mode) {
  if (mode->context() != nullptr && mode->context()->isPlotGeneration()) return AcCmEntityColor(255, 255, 255);
  AcColorSettings colours{};
  acedGetCurrentColors(&colours);
  resbuf tilemode{};
  const bool model =
      acedGetVar(u"TILEMODE", &tilemode) == RTNORM && tilemode.restype == RTSHORT && tilemode.resval.rint == 1;
  const Adesk::UInt32 value = model ? colours.dwGfxModelBkColor : colours.dwGfxLayoutBkColor;
  AcCmEntityColor colour;
  colour.setRGB(static_cast<Adesk::UInt8>(value & 0xFF), static_cast<Adesk::UInt8>((value >> 8) & 0xFF),
                static_cast<Adesk::UInt8>((value >> 16) & 0xFF));
  return colour;
}

}  // namespace

void RvDbStairs::DrawStairs(AcGiWorldDraw* mode, const AcGePoint3dArray& left, const AcGePoint3dArray& right) const {
  AcGiWorldGeometry& geometry = mode->geometry();
  if (left.length() > 0) geometry.polyline(static_cast<Adesk::UInt32>(left.length()), left.asArrayPtr());
  if (right.length() > 0) geometry.polyline(static_cast<Adesk::UInt32>(right.length()), right.asArrayPtr());
  for (int i = 0; i < left.length() && i < right.length(); ++i) {
    const AcGePoint3d edge[2] = {left[i], right[i]};
    geometry.polyline(2, edge);
  }
}

void RvDbStairs::ShadeStairs(AcGiWorldDraw* mode, const AcGePoint3dArray& left, const AcGePoint3dArray& right) const {
  static const Adesk::Int32 faces[5] = {4, 0, 1, 2, 3};
  for (int i = 0; i + 1 < left.length() && i + 1 < right.length(); ++i) {
    const AcGePoint3d face[4] = {left[i], right[i], right[i + 1], left[i + 1]};
    mode->geometry().shell(4, face, 5, faces);
  }
}

Adesk::Boolean RvDbStairs::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGePoint3dArray left, right;
  CalculateSides(left, right);
  mSidePointsCache.setLogicalLength(0);
  for (const AcGePoint3d& p : left) mSidePointsCache.append(p);
  for (const AcGePoint3d& p : right) mSidePointsCache.append(p);
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: {
      const double normalZ = rvutGetUcsNormal().z;
      if (mDrawSubstrate && !mode->isDragging() && (normalZ == 1.0 || normalZ == -1.0) && left.length() > 0) {
        AcGiSubEntityTraits& traits = mode->subEntityTraits();
        const AcCmEntityColor saved = traits.trueColor();
        traits.setTrueColor(stairsBackground(mode));
        traits.setFillType(kAcGiFillAlways);
        const AcGePoint3d outline[4] = {left.first(), right.first(), right.last(), left.last()};
        mode->geometry().polygon(4, outline);
        traits.setTrueColor(saved);
        traits.setFillType(kAcGiFillNever);
      }
      DrawStairs(mode, left, right);
      return Adesk::kTrue;
    }
    case kAcGiHideOrShadeCommand:
    case kAcGiRenderCommand: ShadeStairs(mode, left, right); return Adesk::kTrue;
    default: return Adesk::kFalse;
  }
}

void RvDbStairs::appendPolylines(AcArray<void*>& entities) const {
  AcGePoint3dArray left, right;
  CalculateSides(left, right);
  auto add = [&](AcGePoint3dArray points) {
    auto* poly = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
    poly->setColor(color());
    poly->setLayer(layerId());
    entities.append(poly);
  };
  add(left);
  add(right);
  for (int i = 0; i < left.length() && i < right.length(); ++i) {
    AcGePoint3dArray edge;
    edge.append(left[i]);
    edge.append(right[i]);
    add(edge);
  }
}

Acad::ErrorStatus RvDbStairs::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  AcArray<void*> made;
  appendPolylines(made);
  for (void* entity : made) entitySet.append(entity);
  return Acad::eOk;
}

bool RvDbStairs::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  appendPolylines(entities);
  return true;
}

bool RvDbStairs::model3d(AcArray<void*>& entities) const { return model2d(entities); }

void RvDbStairs::getBreaklinesForDrawing(AcArray<void*>& entities) const {
  assertReadEnabled();
  appendPolylines(entities);
}

void RvDbStairs::getBreaklinesForSurface(AcArray<void*>&) const {}

Acad::ErrorStatus RvDbStairs::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mPosition);
  gripPoints.append(GetLastPoint());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStairs::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.length() == 1 && indices[0] != 0) {
    AcGePoint3d end = GetLastPoint();
    end.z = 0.0;
    end += offset;
    const AcGeVector3d run(end.x - mPosition.x, end.y - mPosition.y, 0.0);
    if (!run.isZeroLength()) setDirectionRad(std::atan2(run.y, run.x));
    reCalculateStair(end.distanceTo(mPosition));
    return Acad::eOk;
  }
  mPosition += offset;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStairs::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  AcGeVector3d direction = mDirection;
  direction.transformBy(xform);
  if (!direction.isZeroLength()) mDirection = direction.normal();
  const double scale = xform.scale();
  for (double* value : {&mStairsWidth, &mStepLength, &mStepHeight, &mLandingFirst, &mLandingLast}) *value *= scale;
  for (double& landing : mMiddleLandings) landing *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStairs::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray&) const {
  assertReadEnabled();
  if (osnapMode == AcDb::kOsModeIns) snapPoints.append(mPosition);
  if (osnapMode == AcDb::kOsModeEnd)
    for (const AcGePoint3d& p : mSidePointsCache) snapPoints.append(p);
  return Acad::eOk;
}

// --- DWG -----------------------------------------------------------------------------------------------

Acad::ErrorStatus RvDbStairs::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersion);
  filer->writePoint3d(mPosition);
  filer->writeVector3d(mDirection);
  for (double value : {mStairsWidth, mStepLength, mStepHeight, mLandingFirst, mLandingLast}) filer->writeDouble(value);
  filer->writeBool(mDownStairs);
  filer->writeString(static_cast<const ACHAR*>(mDescription));
  AcGeIntArray steps;
  for (int count : mStepsPerFlight) steps.append(count);
  AcGeDoubleArray landings;
  for (double landing : mMiddleLandings) landings.append(landing);
  AcGeDwgIO::outFields(filer, steps);
  AcGeDwgIO::outFields(filer, landings);
  filer->writeBoolean(mDrawSubstrate);
  return filer->filerStatus();
}

// Read into copies and taken only when whole and of values the stairs can hold (a damaged record leaves
// the stairs as they were).
Acad::ErrorStatus RvDbStairs::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version < kStairsNoSubstrateVersion) return filer->filerStatus();
  AcGePoint3d position;
  AcGeVector3d direction;
  double values[5] = {};
  bool down = true;
  ACHAR* text = nullptr;
  if (filer->readMeasure(&position) != Acad::eOk || filer->readVector3d(&direction) != Acad::eOk)
    return filer->filerStatus();
  for (double& value : values)
    if (filer->readMeasure(&value) != Acad::eOk) return filer->filerStatus();
  if (filer->readBool(&down) != Acad::eOk) return filer->filerStatus();
  if (filer->readString(&text) != Acad::eOk) {
    if (text != nullptr) acutDelBuffer(text);
    return filer->filerStatus();
  }
  const CString description = text != nullptr ? text : u"";
  if (text != nullptr) acutDelBuffer(text);
  AcGeIntArray steps;
  AcGeDoubleArray landings;
  if (AcGeDwgIO::inFields(filer, steps) != Acad::eOk || AcGeDwgIO::inFields(filer, landings) != Acad::eOk)
    return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eDwgObjectImproperlyRead;
  Adesk::Boolean substrate = Adesk::kTrue;
  if (version >= kCurrentVersion && filer->readBoolean(&substrate) != Acad::eOk) return filer->filerStatus();
  // A transform may have scaled the measures beyond the setters' limits: any positive width, tread and
  // riser and any landing not below 0 are kept. Step counts the setters would clamp are clamped.
  bool valid = std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z);
  for (int i = 0; i < 3; ++i) valid = valid && values[i] > 0.0;
  for (int i = 3; i < 5; ++i) valid = valid && values[i] >= 0.0;
  for (double landing : landings) valid = valid && std::isfinite(landing) && landing >= 0.0;
  if (!valid) return Acad::eDwgObjectImproperlyRead;
  // A flight has 1 to kStairsMostSteps steps, as the setters keep it: a count beyond is damage, brought
  // to the nearest and said by the audit (refused where no audit reads it).
  for (int& count : steps) {
    const int kept = CorrectIntegerValue(count);
    if (kept == count) continue;
    if (!rvdbMendValue(filer, u"a flight's step count " + rv::fromUtf8(std::to_string(count)) + u", beyond 1 to " +
                                  rv::fromUtf8(std::to_string(kStairsMostSteps)) + u"; set to " +
                                  rv::fromUtf8(std::to_string(kept))))
      return Acad::eDwgObjectImproperlyRead;
    count = kept;
  }
  mPosition = position;
  mDirection = direction;
  mStairsWidth = values[0];
  mStepLength = values[1];
  mStepHeight = values[2];
  mLandingFirst = values[3];
  mLandingLast = values[4];
  mDownStairs = down;
  mDescription = description;
  mStepsPerFlight.assign(steps.begin(), steps.end());
  mMiddleLandings.assign(landings.begin(), landings.end());
  mDrawSubstrate = substrate != 0;
  return filer->filerStatus();
}
