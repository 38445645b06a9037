#include "RvDbProfileEntityTangent.h"

#include <cmath>

#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "dbents.h"
#include "gemat2d.h"
#include "rvgeGeometry.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileEntityTangent, rvstClass(u"RvDbProfileEntity", u"RVDBPROFILEENTITYTANGENT",
                                                        u"\"RvProfile|Product Desc: Примитив профиля - Прямая\"", 3071))

const Adesk::UInt32 RvDbProfileEntityTangent::kLastPrevVersionNumber = 1;
const Adesk::UInt32 RvDbProfileEntityTangent::kCurrentVersionNumber =
    RvDbProfileEntityTangent::kLastPrevVersionNumber + 1;

namespace {
constexpr double kRvpfTangentPi = 3.14159265358979323846;
constexpr double kRvpfDegreesPerRadian = 180.0 / kRvpfTangentPi;

// v scaled to the length; false when v has no direction.
bool rvpfScaledUnit(const AcGeVector2d& v, double length, AcGeVector2d& result) {
  if (v.length() <= AcGeContext::gTol.equalVector()) return false;
  result = v.normal() * length;
  return true;
}

double rvpfSideSign(double own, double other) { return own < other ? -1.0 : 1.0; }
}  // namespace

RvDbProfileEntityTangent::RvDbProfileEntityTangent() = default;

RvDbProfileEntityTangent::RvDbProfileEntityTangent(const AcGeLineSeg2d& segment)
    : mStart(segment.startPoint()), mEnd(segment.endPoint()) {}

RvDbProfileEntityTangent::RvDbProfileEntityTangent(const AcGePoint2d& start, const AcGePoint2d& end)
    : mStart(start), mEnd(end) {}

RvDbProfileEntityTangent::RvDbProfileEntityTangent(const RvDbProfileEntityTangent& other) : RvDbProfileEntity() {
  *this = other;
}

RvDbProfileEntityTangent::~RvDbProfileEntityTangent() = default;

RvDbProfileEntityTangent& RvDbProfileEntityTangent::operator=(const RvDbProfileEntityTangent& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileEntity::operator=(other);
  mStart = other.mStart;
  mEnd = other.mEnd;
  mBlockType = other.mBlockType;
  mBlockGradeType = other.mBlockGradeType;
  return *this;
}

AcRxObject* RvDbProfileEntityTangent::clone() const { return new RvDbProfileEntityTangent(*this); }

double RvDbProfileEntityTangent::lengthProj() const { return std::fabs(mEnd.x - mStart.x); }
double RvDbProfileEntityTangent::lengthFull() const { return mStart.distanceTo(mEnd); }

AcGePoint2d RvDbProfileEntityTangent::startStationElevation() const {
  assertReadEnabled();
  return mStart;
}

AcGePoint2d RvDbProfileEntityTangent::endStationElevation() const {
  assertReadEnabled();
  return mEnd;
}

int RvDbProfileEntityTangent::setStartStationElevation(const AcGePoint2d& point) {
  assertWriteEnabled();
  mStart = point;
  return 1;
}

int RvDbProfileEntityTangent::setStartStationElevation(double station, double elevation) {
  return setStartStationElevation(AcGePoint2d(station, elevation));
}

int RvDbProfileEntityTangent::setStartStation(double station) {
  return setStartStationElevation(AcGePoint2d(station, mStart.y));
}

int RvDbProfileEntityTangent::setStartElevation(double elevation) {
  return setStartStationElevation(AcGePoint2d(mStart.x, elevation));
}

int RvDbProfileEntityTangent::setEndStationElevation(const AcGePoint2d& point) {
  assertWriteEnabled();
  mEnd = point;
  return 1;
}

int RvDbProfileEntityTangent::setEndStationElevation(double station, double elevation) {
  return setEndStationElevation(AcGePoint2d(station, elevation));
}

int RvDbProfileEntityTangent::setEndStation(double station) {
  return setEndStationElevation(AcGePoint2d(station, mEnd.y));
}

int RvDbProfileEntityTangent::setEndElevation(double elevation) {
  return setEndStationElevation(AcGePoint2d(mEnd.x, elevation));
}

double RvDbProfileEntityTangent::minStation() const { return std::min(mStart.x, mEnd.x); }
double RvDbProfileEntityTangent::minElevation() const { return std::min(mStart.y, mEnd.y); }
double RvDbProfileEntityTangent::maxStation() const { return std::max(mStart.x, mEnd.x); }
double RvDbProfileEntityTangent::maxElevation() const { return std::max(mStart.y, mEnd.y); }

void RvDbProfileEntityTangent::flip() {
  assertWriteEnabled();
  std::swap(mStart, mEnd);
}

int RvDbProfileEntityTangent::isOn(const AcGePoint2d& point, int extend) const {
  const double tolerance = AcGeContext::gTol.equalPoint();
  const AcGeVector2d along = mEnd - mStart;
  const double length = along.length();
  if (length <= tolerance) return point.distanceTo(mStart) <= tolerance ? 1 : 0;
  const AcGeVector2d unit = along / length;
  const AcGeVector2d toPoint = point - mStart;
  const double across = std::fabs(unit.x * toPoint.y - unit.y * toPoint.x);
  if (across > tolerance) return 0;
  if (extend != 0) return 1;
  const double at = unit.dotProduct(toPoint);
  return at >= -tolerance && at <= length + tolerance ? 1 : 0;
}

double RvDbProfileEntityTangent::grade() const { return rvgeElevationToGrade(mEnd.x - mStart.x, mEnd.y, mStart.y); }

int RvDbProfileEntityTangent::setGrade(double grade) {
  const AcGePoint2d middle = center();
  const AcGeVector2d v = AcGeVector2d(1.0, grade).normal() * lengthFull();
  setEndStationElevation(middle + v / 2);
  setStartStationElevation(middle - v / 2);
  return 1;
}

AcGePoint2d RvDbProfileEntityTangent::center() const { return mStart + (mEnd - mStart) * 0.5; }

AcGeLineSeg2d RvDbProfileEntityTangent::tangent() const { return AcGeLineSeg2d(mStart, mEnd); }

Acad::ErrorStatus RvDbProfileEntityTangent::pointByStation(double station, AcGePoint2d& point) const {
  const double tolerance = AcGeContext::gTol.equalPoint();
  const double run = mEnd.x - mStart.x;
  if (std::fabs(run) <= tolerance) return Acad::eInvalidInput;
  if (station < minStation() - tolerance || station > maxStation() + tolerance) return Acad::eInvalidInput;
  point = AcGePoint2d(station, mStart.y + (station - mStart.x) * (mEnd.y - mStart.y) / run);
  return Acad::eOk;
}

double RvDbProfileEntityTangent::areaAt(double station1, double station2, double offset) const {
  if (station1 == station2) return 0.0;
  double a = std::min(station1, station2);
  double b = std::max(station1, station2);
  // The segment's own station range, whichever way it runs.
  const double low = minStation();
  const double high = maxStation();
  if (a >= high || b <= low) return 0.0;
  a = std::max(a, low);
  b = std::min(b, high);
  if (a == b) return 0.0;
  const bool forward = mStart.x <= mEnd.x;
  AcGePoint2d p1 = forward ? mStart : mEnd;
  AcGePoint2d p2 = forward ? mEnd : mStart;
  (void)pointByStation(a, p1);
  (void)pointByStation(b, p2);
  const double h1 = p1.y + offset;
  const double h2 = p2.y + offset;
  // Heights of opposite signs: two triangles on either side of the crossing; else a trapezoid.
  if ((h1 < 0.0 && h2 > 0.0) || (h1 > 0.0 && h2 < 0.0)) {
    const double crossing = p1.x + (p2.x - p1.x) * h1 / (h1 - h2);
    return 0.5 * std::fabs(p2.x - crossing) * std::fabs(h2) + 0.5 * std::fabs(crossing - p1.x) * std::fabs(h1);
  }
  return 0.5 * std::fabs(p2.x - p1.x) * std::fabs(h1 + h2);
}

Adesk::UInt8 RvDbProfileEntityTangent::blockType() const {
  assertReadEnabled();
  return mBlockType;
}

Acad::ErrorStatus RvDbProfileEntityTangent::setBlockType(Adesk::UInt8 type) {
  assertWriteEnabled();
  mBlockType = type;
  return Acad::eOk;
}

Adesk::UInt8 RvDbProfileEntityTangent::blockGradeType() const {
  assertReadEnabled();
  return mBlockGradeType;
}

Acad::ErrorStatus RvDbProfileEntityTangent::setBlockGradeType(Adesk::UInt8 type) {
  assertWriteEnabled();
  mBlockGradeType = type;
  return Acad::eOk;
}

double RvDbProfileEntityTangent::azimuth() const {
  const AcGeVector2d v = mEnd - mStart;
  const double length = v.length();
  if (length <= 0.0) return 0.0;
  double a = std::acos(std::clamp(v.y / length, -1.0, 1.0));
  const double polar = v.angle();
  if (polar > kRvpfTangentPi / 2 && polar < 3 * kRvpfTangentPi / 2) a = 2 * kRvpfTangentPi - a;
  return a * kRvpfDegreesPerRadian;
}

Acad::ErrorStatus RvDbProfileEntityTangent::setAzimuth(double degrees) {
  const double turn = -(degrees - azimuth()) / kRvpfDegreesPerRadian;
  const AcGePoint2d middle = center();
  AcGePoint2d start = mStart;
  AcGePoint2d end = mEnd;
  switch (mBlockType) {
    case kBlockMiddle:
      start.rotateBy(turn, middle);
      end.rotateBy(turn, middle);
      break;
    case kBlockStart: end.rotateBy(turn, mStart); break;
    case kBlockEnd: start.rotateBy(turn, mEnd); break;
    default: return Acad::eOk;
  }
  setStartStationElevation(start);
  setEndStationElevation(end);
  return Acad::eOk;
}

void RvDbProfileEntityTangent::setPointsByVector(const AcGeVector2d& vector) {
  const AcGePoint2d middle = center();
  switch (mBlockType) {
    case kBlockMiddle:
      setEndStationElevation(middle + vector / 2);
      setStartStationElevation(middle - vector / 2);
      break;
    case kBlockStart: setEndStationElevation(mStart + vector); break;
    case kBlockEnd: setStartStationElevation(mEnd - vector); break;
    default: break;
  }
}

bool RvDbProfileEntityTangent::setPointCoordinate(bool atStart, bool station, double value) {
  // The edited point itself locked, or an unknown lock: refused.
  const Adesk::UInt8 ownLock = atStart ? kBlockStart : kBlockEnd;
  if (mBlockType == ownLock || mBlockType > kBlockEnd) return false;
  const AcGePoint2d own = atStart ? mStart : mEnd;
  const AcGePoint2d other = atStart ? mEnd : mStart;
  const AcGePoint2d middle = center();
  const bool aboutMiddle = mBlockType == kBlockMiddle;
  const AcGePoint2d fixed = aboutMiddle ? middle : other;
  const double radius = aboutMiddle ? lengthFull() / 2 : lengthFull();
  AcGePoint2d moved = own;
  const Adesk::UInt8 kept = mBlockGradeType;
  if (kept == (station ? kBlockStation : kBlockElevation) || kept > kBlockGrade) return false;
  if (kept == kBlockStation || kept == kBlockElevation) {
    (station ? moved.x : moved.y) = value;
  } else if (kept == kBlockLength) {
    const double fixedAlong = station ? fixed.x : fixed.y;
    if (!(fixedAlong - radius < value && value < fixedAlong + radius)) return false;
    const double rest = std::sqrt(radius * radius - (fixedAlong - value) * (fixedAlong - value));
    if (station) {
      moved = AcGePoint2d(value, fixed.y + rvpfSideSign(own.y, other.y) * rest);
    } else {
      moved = AcGePoint2d(fixed.x + rvpfSideSign(own.x, other.x) * rest, value);
    }
  } else {
    // The grade kept: the point slides along its line through the fixed point.
    const AcGeVector2d line = own - fixed;
    if (line.length() <= AcGeContext::gTol.equalVector()) return false;
    const AcGeVector2d u = line.normal();
    const double divisor = station ? u.x : u.y;
    if (std::fabs(divisor) <= AcGeContext::gTol.equalVector()) return false;
    moved = station ? AcGePoint2d(value, fixed.y + (value - fixed.x) * u.y / u.x)
                    : AcGePoint2d(fixed.x + (value - fixed.y) * u.x / u.y, value);
  }
  assertWriteEnabled();
  atStart ? setStartStationElevation(moved) : setEndStationElevation(moved);
  if (aboutMiddle) {
    const AcGePoint2d mirrored = middle + (middle - moved);
    (atStart ? mEnd : mStart) = mirrored;
  }
  return true;
}

bool RvDbProfileEntityTangent::setStartStationByBlockType(double station) {
  return setPointCoordinate(true, true, station);
}
bool RvDbProfileEntityTangent::setStartElevationByBlockType(double elevation) {
  return setPointCoordinate(true, false, elevation);
}
bool RvDbProfileEntityTangent::setEndStationByBlockType(double station) {
  return setPointCoordinate(false, true, station);
}
bool RvDbProfileEntityTangent::setEndElevationByBlockType(double elevation) {
  return setPointCoordinate(false, false, elevation);
}

bool RvDbProfileEntityTangent::setLengthProjectionByBlockType(double projection) {
  const double length = lengthFull();
  AcGeVector2d v;
  switch (mBlockGradeType) {
    case kBlockElevation: v = AcGeVector2d(projection, mEnd.y - mStart.y); break;
    case kBlockLength: {
      if (projection > length) return false;
      const double sx = mStart.x > mEnd.x ? -1.0 : 1.0;
      const double sy = mStart.y > mEnd.y ? -1.0 : 1.0;
      if (!rvpfScaledUnit(AcGeVector2d(sx * projection, sy * std::sqrt(length * length - projection * projection)),
                          length, v))
        return false;
      break;
    }
    case kBlockGrade: {
      const double run = lengthProj();
      if (run <= AcGeContext::gTol.equalPoint()) return false;
      if (!rvpfScaledUnit(mEnd - mStart, length * projection / run, v)) return false;
      break;
    }
    default: return false;
  }
  setPointsByVector(v);
  return true;
}

bool RvDbProfileEntityTangent::setLengthWholeByBlockType(double length) {
  const double dx = mEnd.x - mStart.x;
  const double dy = mEnd.y - mStart.y;
  AcGeVector2d v;
  switch (mBlockGradeType) {
    case kBlockStation: {
      if (length < std::fabs(dx)) return false;
      const double sign = mStart.y > mEnd.y ? -1.0 : 1.0;
      if (!rvpfScaledUnit(AcGeVector2d(dx, sign * std::sqrt(length * length - dx * dx)), length, v)) return false;
      break;
    }
    case kBlockElevation: {
      if (length < std::fabs(dy)) return false;
      const double sign = mEnd.x < mStart.x ? -1.0 : 1.0;
      if (!rvpfScaledUnit(AcGeVector2d(sign * std::sqrt(length * length - dy * dy), dy), length, v)) return false;
      break;
    }
    case kBlockGrade:
      if (!rvpfScaledUnit(mEnd - mStart, length, v)) return false;
      break;
    default: return false;
  }
  setPointsByVector(v);
  return true;
}

bool RvDbProfileEntityTangent::setGradeByBlockType(double grade) {
  const AcGePoint2d start = mStart;
  const AcGePoint2d end = mEnd;
  const double dx = mEnd.x - mStart.x;
  const double dy = mEnd.y - mStart.y;
  // The rise the grade gives over the present run; none for a segment without run.
  const double rise = std::fabs(dx) * grade;
  switch (mBlockGradeType) {
    case kBlockStation:
      if (std::fabs(dx) <= AcGeContext::gTol.equalPoint()) return false;
      setPointsByVector(AcGeVector2d(dx, rise));
      break;
    case kBlockElevation:
      if (std::fabs(rise) <= AcGeContext::gTol.equalPoint()) return false;
      setPointsByVector(AcGeVector2d(dy * dx / rise, dy));
      break;
    case kBlockLength: {
      const double turned =
          azimuth() > 180.0 ? std::atan(grade) + 3 * kRvpfTangentPi / 2 : kRvpfTangentPi / 2 - std::atan(grade);
      setAzimuth(turned * kRvpfDegreesPerRadian);
      break;
    }
    default: return false;
  }
  return !(mStart.isEqualTo(start) && mEnd.isEqualTo(end));
}

Acad::ErrorStatus RvDbProfileEntityTangent::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  if ((es = dwgOutFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  filer->writePoint2d(mStart);
  filer->writePoint2d(mEnd);
  filer->writeUInt8(mBlockType);
  filer->writeUInt8(mBlockGradeType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntityTangent::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version > kCurrentVersionNumber || version == 0) return Acad::eMakeMeProxy;
  AcGePoint2d start;
  AcGePoint2d end;
  Adesk::UInt8 pointLock = 0;
  Adesk::UInt8 quantityLock = 0;
  rvpffile::FieldReader read(filer);
  if (version == kLastPrevVersionNumber) {
    // The layout before the base had a block of its own: the arrow after the points, the view last.
    bool arrow = true;
    AcDbObjectId view;
    read.point2d(start);
    read.point2d(end);
    read.flag(arrow);
    read.u8(pointLock);
    read.u8(quantityLock);
    read.hardId(view, RvDbProfileView::desc());
    if (!read.ok()) return rvpffile::readFailure(filer);
    setOwnerView(view);
    setArrowVisible(arrow);
  } else {
    if ((es = dwgInFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
    read.point2d(start);
    read.point2d(end);
    read.u8(pointLock);
    read.u8(quantityLock);
    if (!read.ok()) return rvpffile::readFailure(filer);
  }
  mStart = start;
  mEnd = end;
  mBlockType = pointLock;
  mBlockGradeType = quantityLock;
  return filer->filerStatus();
}

void RvDbProfileEntityTangent::shiftBy(const AcGeVector2d& offset) {
  mStart += offset;
  mEnd += offset;
}
