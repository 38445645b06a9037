#include "RvDbProfileEntityCurveAsymmetric.h"

#include <algorithm>
#include <cmath>

#include "RvDbProfileEntityCurveParabolic.h"
#include "RvPfAsymmetricHalves.h"
#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileEntityCurveAsymmetric,
                    rvstClass(u"RvDbProfileEntity", u"RVDBPROFILEENTITYCURVEASYMMETRIC",
                              u"\"RvProfile|Product Desc: Примитив профиля - Асимметричная параболя\"", 3071))

const Adesk::UInt32 RvDbProfileEntityCurveAsymmetric::kCurrentVersionNumber = 1;

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& start, double startGrade,
                                                                   double shiftGrade, double endGrade,
                                                                   double lengthProj1, double lengthProj2)
    : mStartGrade(startGrade),
      mShiftGrade(shiftGrade),
      mEndGrade(endGrade),
      mLength1(lengthProj1),
      mLength2(lengthProj2),
      mStart(start) {}

namespace {
void rvpfAsymSortByStation(AcGePoint2d* points, int count) {
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (points[i].x > points[j].x) std::swap(points[i], points[j]);
    }
  }
}
}  // namespace

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                                                   const AcGePoint2d& p3, const AcGePoint2d& p4) {
  AcGePoint2d points[4] = {p1, p2, p3, p4};
  rvpfAsymSortByStation(points, 4);
  // Coinciding stations leave a half without length and its grades undefined: the default curve.
  if (!(points[0].x < points[1].x && points[1].x < points[2].x && points[2].x < points[3].x)) return;
  fitEnd(RvGeParabola(points[0], points[1], points[2]), points[3], false);
  if (!isFinite()) setDefaults();
}

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& start,
                                                                   const AcGeVector2d& direction, const AcGePoint2d& p2,
                                                                   const AcGePoint2d& p3) {
  AcGePoint2d points[3] = {start, p2, p3};
  rvpfAsymSortByStation(points, 3);
  const AcGePoint2d& a = points[0];
  const AcGePoint2d& b = points[1];
  // Coinciding first stations leave the first half without length: the default curve.
  if (!(a.x < b.x)) return;
  RvGeParabola first;
  if (direction.x != 0) {
    const double k = direction.y / direction.x;
    first.set(a, k, 2 * (b.y - a.y) / (b.x - a.x) - k, b.x - a.x);
  }
  if (fitEnd(first, points[2], true) == 0 || !isFinite()) setDefaults();
}

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const RvGeParabola& first, const AcGePoint2d& end) {
  if (fitEnd(first, end, true) == 0 || !isFinite()) setDefaults();
}

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const RvGeParabola& first, double lengthProj2,
                                                                   double endGrade) {
  const AcGePoint2d e = rvpfasym::endOf(first);
  const AcGePoint2d end(e.x + lengthProj2, e.y + lengthProj2 * (first.gradeOut() + endGrade) / 2);
  if (fitEnd(first, end, true) == 0 || !isFinite()) setDefaults();
}

RvDbProfileEntityCurveAsymmetric::RvDbProfileEntityCurveAsymmetric(const RvDbProfileEntityCurveAsymmetric& other)
    : RvDbProfileEntity() {
  *this = other;
}

RvDbProfileEntityCurveAsymmetric::~RvDbProfileEntityCurveAsymmetric() = default;

RvDbProfileEntityCurveAsymmetric& RvDbProfileEntityCurveAsymmetric::operator=(
    const RvDbProfileEntityCurveAsymmetric& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileEntity::operator=(other);
  mStartGrade = other.mStartGrade;
  mShiftGrade = other.mShiftGrade;
  mEndGrade = other.mEndGrade;
  mLength1 = other.mLength1;
  mLength2 = other.mLength2;
  mStart = other.mStart;
  mSegmentCount = other.mSegmentCount;
  return *this;
}

AcRxObject* RvDbProfileEntityCurveAsymmetric::clone() const { return new RvDbProfileEntityCurveAsymmetric(*this); }

void RvDbProfileEntityCurveAsymmetric::setDefaults() {
  mStart = AcGePoint2d::kOrigin;
  mStartGrade = 0;
  mShiftGrade = 0.5;
  mEndGrade = 1;
  mLength1 = 1;
  mLength2 = 1;
}

bool RvDbProfileEntityCurveAsymmetric::isFinite() const {
  const double values[] = {mStart.x, mStart.y, mStartGrade, mShiftGrade, mEndGrade, mLength1, mLength2};
  return std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); });
}

int RvDbProfileEntityCurveAsymmetric::fitEnd(const RvGeParabola& first, const AcGePoint2d& end, bool check) {
  if (check && !(end.x > first.basePoint().x + first.lengthProj())) return 0;
  mStart = first.basePoint();
  mStartGrade = rvpfasym::gradeOn(first, 0);
  mShiftGrade = rvpfasym::gradeOn(first, first.lengthProj());
  mLength1 = first.lengthProj();
  const AcGeVector2d v = AcGeVector2d(1.0, mShiftGrade * rvpfasym::signOf(mLength1)).normal(AcGeContext::gTol);
  if (v.x == 0 || !std::isfinite(mShiftGrade)) {
    // An infinite shift grade has no second half to fit.
    mLength2 = 1;
    mEndGrade = 1;
    return 1;
  }
  const double shiftElevation = mStart.y + mLength1 * (mStartGrade + mShiftGrade) / 2;
  mLength2 = end.x - (mStart.x + mLength1);
  mEndGrade = 2 * (end.y - shiftElevation) / mLength2 - v.y / v.x;
  return 1;
}

void RvDbProfileEntityCurveAsymmetric::set(const RvGeParabola& first, double lengthProj2, double endGrade) {
  mStart = first.basePoint();
  mStartGrade = rvpfasym::gradeOn(first, 0);
  mShiftGrade = rvpfasym::gradeOn(first, first.lengthProj());
  mLength1 = first.lengthProj();
  mLength2 = lengthProj2;
  mEndGrade = endGrade;
}

int RvDbProfileEntityCurveAsymmetric::set(const RvGeParabola& first, const AcGePoint2d& end) {
  return fitEnd(first, end, true);
}

RvGeParabola RvDbProfileEntityCurveAsymmetric::parabola1() const {
  return RvGeParabola(mStart, mStartGrade, mShiftGrade, mLength1);
}

RvGeParabola RvDbProfileEntityCurveAsymmetric::parabola2() const {
  return RvGeParabola(shiftPoint(), mShiftGrade, mEndGrade, mLength2);
}

AcGePoint2d RvDbProfileEntityCurveAsymmetric::shiftPoint() const {
  return AcGePoint2d(mStart.x + mLength1, mStart.y + mLength1 * (mStartGrade + mShiftGrade) / 2);
}

AcGePoint2d RvDbProfileEntityCurveAsymmetric::startStationElevation() const {
  assertReadEnabled();
  return mStart;
}

AcGePoint2d RvDbProfileEntityCurveAsymmetric::endStationElevation() const {
  assertReadEnabled();
  const AcGePoint2d s = shiftPoint();
  return AcGePoint2d(s.x + mLength2, s.y + mLength2 * (mShiftGrade + mEndGrade) / 2);
}

double RvDbProfileEntityCurveAsymmetric::startGrade() const {
  assertReadEnabled();
  return mStartGrade;
}

double RvDbProfileEntityCurveAsymmetric::shiftGrade() const {
  assertReadEnabled();
  return mShiftGrade;
}

double RvDbProfileEntityCurveAsymmetric::endGrade() const {
  assertReadEnabled();
  return mEndGrade;
}

int RvDbProfileEntityCurveAsymmetric::setStartGrade(double grade) {
  assertWriteEnabled();
  mStartGrade = grade;
  return 1;
}

int RvDbProfileEntityCurveAsymmetric::setEndGrade(double grade) {
  assertWriteEnabled();
  mEndGrade = grade;
  return 1;
}

double RvDbProfileEntityCurveAsymmetric::lengthProj() const {
  assertReadEnabled();
  return mLength1 + mLength2;
}

double RvDbProfileEntityCurveAsymmetric::lengthProj1() const {
  assertReadEnabled();
  return mLength1;
}

double RvDbProfileEntityCurveAsymmetric::lengthProj2() const {
  assertReadEnabled();
  return mLength2;
}

double RvDbProfileEntityCurveAsymmetric::lengthFull() const {
  assertReadEnabled();
  double s1 = 0.0;
  double s2 = 0.0;
  parabola1().getDistAtParam(mLength1, s1, false);
  parabola2().getDistAtParam(mLength2, s2, false);
  return s1 + s2;
}

double RvDbProfileEntityCurveAsymmetric::minStation() const { return mStart.x; }
double RvDbProfileEntityCurveAsymmetric::maxStation() const { return mStart.x + mLength1 + mLength2; }

namespace {
// The start, shift and end elevations and each half's vertex that lies within it.
int rvpfAsymElevationCandidates(const RvGeParabola& first, const RvGeParabola& second, double out[5]) {
  int n = 0;
  out[n++] = first.basePoint().y;
  out[n++] = second.basePoint().y;
  out[n++] = rvpfasym::endOf(second).y;
  for (const RvGeParabola* half : {&first, &second}) {
    const double t = rvpfasym::vertexOffset(half->gradeIn(), half->gradeOut(), half->lengthProj());
    if (std::isfinite(t) && rvpfasym::inHalf(t, half->lengthProj())) out[n++] = rvpfasym::elevationOn(*half, t);
  }
  return n;
}
}  // namespace

double RvDbProfileEntityCurveAsymmetric::minElevation() const {
  assertReadEnabled();
  double values[5];
  const int n = rvpfAsymElevationCandidates(parabola1(), parabola2(), values);
  return *std::min_element(values, values + n);
}

double RvDbProfileEntityCurveAsymmetric::maxElevation() const {
  assertReadEnabled();
  double values[5];
  const int n = rvpfAsymElevationCandidates(parabola1(), parabola2(), values);
  return *std::max_element(values, values + n);
}

int RvDbProfileEntityCurveAsymmetric::isOn(const AcGePoint2d& point, int) const {
  assertReadEnabled();
  const double tol = AcGeContext::gTol.equalPoint();
  if (parabola1().distanceTo(point, false) <= tol) return 1;
  return parabola2().distanceTo(point, false) <= tol ? 1 : 0;
}

bool RvDbProfileEntityCurveAsymmetric::firstIsNearer(const AcGePoint2d& point) const {
  return parabola1().distanceTo(point, false) < parabola2().distanceTo(point, false);
}

int RvDbProfileEntityCurveAsymmetric::segmentCount() const {
  assertReadEnabled();
  return mSegmentCount;
}

void RvDbProfileEntityCurveAsymmetric::setSegmentCount(int count) {
  assertWriteEnabled();
  mSegmentCount = count;
}

double RvDbProfileEntityCurveAsymmetric::areaAt(double station1, double station2, double shift) const {
  assertReadEnabled();
  if (station1 == station2) return 0.0;
  const double a = std::min(station1, station2);
  const double b = std::max(station1, station2);
  if (a >= endStation() || b <= startStation()) return 0.0;
  const double lo = std::max(a, startStation());
  const double hi = std::min(b, endStation());
  const double s = std::min(std::max(shiftPoint().x, lo), hi);
  if (lo == hi) return 0.0;
  // Each half measures as the parabolic segment measures its own curve.
  double area = 0.0;
  if (lo < s) area += RvDbProfileEntityCurveParabolic(parabola1()).areaAt(lo, s, shift);
  if (hi > s) area += RvDbProfileEntityCurveParabolic(parabola2()).areaAt(s, hi, shift);
  return area;
}

void RvDbProfileEntityCurveAsymmetric::sampleHalfInView(const RvGeParabola& half, int count,
                                                        AcArray<AcGePoint3d>& points) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return;
  AcArray<AcGePoint2d> stationPoints;
  half.getSamplePointsProj(count, stationPoints);
  points.removeAll();
  for (int i = 0; i < stationPoints.length(); ++i) points.append(view->transToAcad(stationPoints[i], false));
}

void RvDbProfileEntityCurveAsymmetric::getSampleAcadPointsFormParabola1ByProj(int count,
                                                                              AcArray<AcGePoint3d>& points) const {
  sampleHalfInView(parabola1(), count, points);
}

void RvDbProfileEntityCurveAsymmetric::getSampleAcadPointsFormParabola2ByProj(int count,
                                                                              AcArray<AcGePoint3d>& points) const {
  sampleHalfInView(parabola2(), count, points);
}

int RvDbProfileEntityCurveAsymmetric::setStartStationElevation(const AcGePoint2d& point) {
  return setStartStationElevation(point.x, point.y);
}

int RvDbProfileEntityCurveAsymmetric::setStartStationElevation(double station, double elevation) {
  const double c = station - mStart.x;
  if (!(c < mLength1 + mLength2)) return 0;
  const AcGePoint2d end = endStationElevation();
  const AcGePoint2d start(station, elevation);
  if (c < mLength1) {
    // The first half starts at the new station with the old grade there; the shift station stays.
    assertWriteEnabled();
    return fitEnd(RvGeParabola(start, rvpfasym::gradeOn(parabola1(), c), mShiftGrade, mLength1 - c), end, false);
  }
  // The new start lies on the second half: the new first half is the part of the old second parabola
  // up to the station halfway to the end, the new second half runs from there to the old end.
  const RvGeParabola second = parabola2();
  const double m = (c - mLength1 + mLength2) / 2;
  if (!rvpfasym::inHalf(m, mLength2)) return 0;
  const double d = c - mLength1;
  assertWriteEnabled();
  return fitEnd(RvGeParabola(start, rvpfasym::gradeOn(second, d), rvpfasym::gradeOn(second, m), m - d), end, false);
}

int RvDbProfileEntityCurveAsymmetric::setStartStation(double station) {
  return setStartStationElevation(station, startStationElevation().y);
}

int RvDbProfileEntityCurveAsymmetric::setStartElevation(double elevation) {
  return setStartStationElevation(startStationElevation().x, elevation);
}

int RvDbProfileEntityCurveAsymmetric::setEndStationElevation(const AcGePoint2d& point) {
  return setEndStationElevation(point.x, point.y);
}

int RvDbProfileEntityCurveAsymmetric::setEndStationElevation(double station, double elevation) {
  const double d = station - mStart.x;
  if (!(d > 0)) return 0;
  assertWriteEnabled();
  const AcGePoint2d end(station, elevation);
  if (d > mLength1) return fitEnd(parabola1(), end, false);
  // The new shift point lies halfway between the start and the new end, on the old first half.
  const double half = d / 2;
  return fitEnd(RvGeParabola(mStart, mStartGrade, rvpfasym::gradeOn(parabola1(), half), half), end, false);
}

int RvDbProfileEntityCurveAsymmetric::setEndStation(double station) {
  return setEndStationElevation(station, endStationElevation().y);
}

int RvDbProfileEntityCurveAsymmetric::setEndElevation(double elevation) {
  return setEndStationElevation(endStationElevation().x, elevation);
}

int RvDbProfileEntityCurveAsymmetric::setShiftPoint(const AcGePoint2d& point) {
  const RvGeParabola first = parabola1();
  const AcGePoint2d a0 = mStart;
  const AcGePoint2d a1 = rvpfasym::pointOn(first, mLength1 / 2);
  AcGePoint2d a2 = rvpfasym::pointOn(first, mLength1);
  const AcGePoint2d b2 = endStationElevation();
  if (b2.x > point.x && point.x > a0.x) a2 = point;
  assertWriteEnabled();
  return fitEnd(rvpfasym::throughThree(a0, a1, a2, true, mStartGrade), b2, true);
}

void RvDbProfileEntityCurveAsymmetric::shiftBy(const AcGeVector2d& offset) { mStart += offset; }

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgOutFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writePoint2d(mStart);
  filer->writeDouble(mStartGrade);
  filer->writeDouble(mShiftGrade);
  filer->writeDouble(mEndGrade);
  filer->writeDouble(mLength1);
  filer->writeDouble(mLength2);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSegmentCount));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgInFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcGePoint2d start;
  double grades[3] = {0, 0, 0};
  double lengths[2] = {0, 0};
  Adesk::UInt32 count = 0;
  rvpffile::FieldReader read(filer);
  read.point2d(start);
  for (double& g : grades) read.real(g);
  for (double& l : lengths) read.measure(l);
  if (!read.ok() || filer->readUInt32(&count) != Acad::eOk) return rvpffile::readFailure(filer);
  mStart = start;
  mStartGrade = grades[0];
  mShiftGrade = grades[1];
  mEndGrade = grades[2];
  mLength1 = lengths[0];
  mLength2 = lengths[1];
  mSegmentCount = static_cast<Adesk::Int32>(count);
  return filer->filerStatus();
}
