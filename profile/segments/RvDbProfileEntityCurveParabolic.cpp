#include "RvDbProfileEntityCurveParabolic.h"

#include <algorithm>
#include <cmath>

#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileEntityCurveParabolic,
                    rvstClass(u"RvDbProfileEntity", u"RVDBPROFILEENTITYCURVEPARABOLIC",
                              u"\"RvProfile|Product Desc: Примитив профиля - Парабола\"", 3071))

const Adesk::UInt32 RvDbProfileEntityCurveParabolic::kCurrentVersionNumber = 1;

namespace {

// y(t) + shift as c0 + c1·t + c2·t² of the station offset t from the start.
struct RvpfParabolicPolynomial {
  double c0 = 0;
  double c1 = 0;
  double c2 = 0;
  double value(double t) const { return c0 + t * (c1 + t * c2); }
  double primitive(double t) const { return t * (c0 + t * (c1 / 2 + t * c2 / 3)); }
};

}  // namespace

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic() = default;

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic(const AcGePoint2d& start, double startGrade,
                                                                 double endGrade, double lengthProj)
    : mParabola(start, startGrade, endGrade, lengthProj) {}

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                                                 const AcGePoint2d& p3)
    : mParabola(p1.x > p3.x ? RvGeParabola(p3, p2, p1) : RvGeParabola(p1, p2, p3)) {}

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic(const AcGePoint2d& p, const AcGeVector2d& direction,
                                                                 const AcGePoint2d& q) {
  const double e = q.x - p.x;
  // A vertical direction has no grade and equal stations leave no length: the default parabola.
  if (direction.x == 0 || e == 0) return;
  const double b = direction.y / direction.x;
  const double f = 2 * (q.y - p.y) / e - b;
  if (e < 0) {
    mParabola.set(q, f, b, -e);
  } else {
    mParabola.set(p, b, f, e);
  }
}

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic(const RvGeParabola& parabola) : mParabola(parabola) {}

RvDbProfileEntityCurveParabolic::RvDbProfileEntityCurveParabolic(const RvDbProfileEntityCurveParabolic& other)
    : RvDbProfileEntity() {
  *this = other;
}

RvDbProfileEntityCurveParabolic::~RvDbProfileEntityCurveParabolic() = default;

RvDbProfileEntityCurveParabolic& RvDbProfileEntityCurveParabolic::operator=(
    const RvDbProfileEntityCurveParabolic& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileEntity::operator=(other);
  mParabola = other.mParabola;
  mSegmentCount = other.mSegmentCount;
  std::copy(std::begin(other.mBlock), std::end(other.mBlock), std::begin(mBlock));
  return *this;
}

AcRxObject* RvDbProfileEntityCurveParabolic::clone() const { return new RvDbProfileEntityCurveParabolic(*this); }

RvGeParabola RvDbProfileEntityCurveParabolic::parabola() const {
  assertReadEnabled();
  return mParabola;
}

void RvDbProfileEntityCurveParabolic::set(const AcGePoint2d& start, double startGrade, double endGrade,
                                          double lengthProj) {
  assertWriteEnabled();
  mParabola.set(start, startGrade, endGrade, lengthProj);
}

void RvDbProfileEntityCurveParabolic::set(const RvGeParabola& parabola) {
  assertWriteEnabled();
  mParabola = parabola;
}

double RvDbProfileEntityCurveParabolic::elevationAt(double t) const {
  const double l = mParabola.lengthProj();
  const double g0 = mParabola.gradeIn();
  const double g1 = mParabola.gradeOut();
  const double bend = l == 0 ? 0.0 : (g1 - g0) * t * t / (2 * l);
  return mParabola.basePoint().y + g0 * t + bend;
}

AcGePoint2d RvDbProfileEntityCurveParabolic::startStationElevation() const {
  assertReadEnabled();
  return mParabola.basePoint();
}

AcGePoint2d RvDbProfileEntityCurveParabolic::endStationElevation() const {
  assertReadEnabled();
  const AcGePoint2d start = mParabola.basePoint();
  const double l = mParabola.lengthProj();
  return AcGePoint2d(start.x + l, start.y + l * (mParabola.gradeIn() + mParabola.gradeOut()) / 2);
}

double RvDbProfileEntityCurveParabolic::startGrade() const {
  assertReadEnabled();
  return mParabola.gradeIn();
}

double RvDbProfileEntityCurveParabolic::endGrade() const {
  assertReadEnabled();
  return mParabola.gradeOut();
}

int RvDbProfileEntityCurveParabolic::setStartGrade(double grade) {
  assertWriteEnabled();
  mParabola.setGradeIn(grade);
  return 1;
}

int RvDbProfileEntityCurveParabolic::setEndGrade(double grade) {
  assertWriteEnabled();
  mParabola.setGradeOut(grade);
  return 1;
}

double RvDbProfileEntityCurveParabolic::lengthProj() const {
  assertReadEnabled();
  return mParabola.lengthProj();
}

double RvDbProfileEntityCurveParabolic::lengthFull() const {
  assertReadEnabled();
  double s = 0.0;
  mParabola.getDistAtParam(mParabola.lengthProj(), s, false);
  return s;
}

double RvDbProfileEntityCurveParabolic::minStation() const { return startStationElevation().x; }
double RvDbProfileEntityCurveParabolic::maxStation() const { return endStationElevation().x; }

namespace {
// The param where the grade is zero, as the extremum searches take it; not finite for equal grades.
double rvpfParabolicVertexParam(const RvGeParabola& p) {
  return -p.gradeIn() * std::fabs(p.lengthProj()) / (p.gradeOut() - p.gradeIn());
}

bool rvpfParabolicVertexInside(const RvGeParabola& p, double tv) {
  if (!std::isfinite(tv)) return false;
  const double l = p.lengthProj();
  const double sign = l < 0 ? -1.0 : 1.0;
  return !(sign * tv < 0 || std::fabs(tv) > std::fabs(l));
}
}  // namespace

double RvDbProfileEntityCurveParabolic::minElevation() const {
  const double m = std::min(startStationElevation().y, endStationElevation().y);
  const double tv = rvpfParabolicVertexParam(mParabola);
  if (!rvpfParabolicVertexInside(mParabola, tv)) return m;
  return std::min(elevationAt(tv), m);
}

double RvDbProfileEntityCurveParabolic::maxElevation() const {
  const double m = std::max(startStationElevation().y, endStationElevation().y);
  const double tv = rvpfParabolicVertexParam(mParabola);
  if (!rvpfParabolicVertexInside(mParabola, tv)) return m;
  return std::max(elevationAt(tv), m);
}

int RvDbProfileEntityCurveParabolic::isCrest() const {
  assertReadEnabled();
  return mParabola.gradeIn() > mParabola.gradeOut() ? 1 : 0;
}

AcGePoint2d RvDbProfileEntityCurveParabolic::middlePoint() const {
  assertReadEnabled();
  const double half = mParabola.lengthProj() / 2;
  return AcGePoint2d(mParabola.basePoint().x + half, elevationAt(half));
}

AcGePoint2d RvDbProfileEntityCurveParabolic::centerStationElevation() const {
  assertReadEnabled();
  return mParabola.center();
}

int RvDbProfileEntityCurveParabolic::segmentCount() const {
  assertReadEnabled();
  return mSegmentCount;
}

void RvDbProfileEntityCurveParabolic::setSegmentCount(int count) {
  assertWriteEnabled();
  mSegmentCount = count;
}

bool RvDbProfileEntityCurveParabolic::blockByType(int type) const {
  assertReadEnabled();
  return type >= 0 && type < kBlockCount && mBlock[type];
}

void RvDbProfileEntityCurveParabolic::setBlockFlag(int type, bool fixed) {
  if (type < 0 || type >= kBlockCount) return;
  assertWriteEnabled();
  mBlock[type] = fixed;
}

int RvDbProfileEntityCurveParabolic::compareDbl(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a);
  const double y = *static_cast<const double*>(b);
  if (x < y) return -1;
  return x == y ? 0 : 1;
}

int RvDbProfileEntityCurveParabolic::isOn(const AcGePoint2d& point, int) const {
  assertReadEnabled();
  return mParabola.distanceTo(point, false) <= AcGeContext::gTol.equalPoint() ? 1 : 0;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::pointByStation(double station, AcGePoint2d& point) const {
  assertReadEnabled();
  const double t = station - mParabola.basePoint().x;
  point = AcGePoint2d(station, elevationAt(t));
  const double l = mParabola.lengthProj();
  const double sign = l < 0 ? -1.0 : 1.0;
  if (sign * t < 0 || std::fabs(t) > std::fabs(l)) return Acad::eInvalidInput;
  return Acad::eOk;
}

double RvDbProfileEntityCurveParabolic::areaAt(double station1, double station2, double shift) const {
  assertReadEnabled();
  if (station1 == station2) return 0.0;
  const double x0 = mParabola.basePoint().x;
  const double l = mParabola.lengthProj();
  const double low = std::min(x0, x0 + l);
  const double high = std::max(x0, x0 + l);
  double a = std::min(station1, station2);
  double b = std::max(station1, station2);
  if (!(a < high && b > low)) return 0.0;
  a = std::max(a, low) - x0;
  b = std::min(b, high) - x0;
  if (!(a < b)) return 0.0;
  // The raised curve is a polynomial of the offset: integrate it exactly, splitting the range at
  // every crossing of elevation zero so that each part adds its absolute area.
  RvpfParabolicPolynomial y;
  y.c0 = mParabola.basePoint().y + shift;
  y.c1 = mParabola.gradeIn();
  y.c2 = l == 0 ? 0.0 : (mParabola.gradeOut() - mParabola.gradeIn()) / (2 * l);
  AcArray<double> roots;
  RvGeParabola::rvmtSolveSqareEq(y.c2, y.c1, y.c0, roots);
  double cuts[4] = {a, 0.0, 0.0, 0.0};
  int cutCount = 1;
  std::sort(roots.asArrayPtr(), roots.asArrayPtr() + roots.length());
  for (int i = 0; i < roots.length() && cutCount < 3; ++i) {
    if (roots[i] > a && roots[i] < b) cuts[cutCount++] = roots[i];
  }
  cuts[cutCount++] = b;
  double area = 0.0;
  for (int i = 0; i + 1 < cutCount; ++i) area += std::fabs(y.primitive(cuts[i + 1]) - y.primitive(cuts[i]));
  return area;
}

void RvDbProfileEntityCurveParabolic::sampleInView(const std::function<void(AcArray<AcGePoint2d>&)>& sample,
                                                   AcArray<AcGePoint3d>& points) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return;
  AcArray<AcGePoint2d> stationPoints;
  sample(stationPoints);
  points.removeAll();
  for (int i = 0; i < stationPoints.length(); ++i) points.append(view->transToAcad(stationPoints[i], false));
}

void RvDbProfileEntityCurveParabolic::getSampleAcadPointsByProj(int count, AcArray<AcGePoint3d>& points) const {
  sampleInView([&](AcArray<AcGePoint2d>& out) { mParabola.getSamplePointsProj(count, out); }, points);
}

void RvDbProfileEntityCurveParabolic::getSampleAcadPointsByProj(double from, double to, double step,
                                                                AcArray<AcGePoint3d>& points,
                                                                AcArray<double>& params) const {
  sampleInView([&](AcArray<AcGePoint2d>& out) { mParabola.getSamplePointsProj(from, to, step, out, params); }, points);
}

int RvDbProfileEntityCurveParabolic::setStartStationElevation(const AcGePoint2d& point) {
  assertWriteEnabled();
  return setStartStationElevation(point.x, point.y);
}

int RvDbProfileEntityCurveParabolic::setStartStationElevation(double station, double elevation) {
  const double d = station - mParabola.basePoint().x;
  const double l = mParabola.lengthProj();
  // The start may not pass the end; a curve without length has no grade to carry along.
  if (d > l || (l == 0 && d != 0)) return 0;
  assertWriteEnabled();
  const double g0 = mParabola.gradeIn();
  const double g1 = mParabola.gradeOut();
  const double newStartGrade = l == 0 ? g0 : g0 + (g1 - g0) * d / l;
  mParabola.set(AcGePoint2d(station, elevation), newStartGrade, g1, l - d);
  return 1;
}

int RvDbProfileEntityCurveParabolic::setStartStation(double station) {
  return setStartStationElevation(station, startStationElevation().y);
}

int RvDbProfileEntityCurveParabolic::setStartElevation(double elevation) {
  return setStartStationElevation(startStationElevation().x, elevation);
}

int RvDbProfileEntityCurveParabolic::setEndStationElevation(const AcGePoint2d& point) {
  return setEndStationElevation(point.x, point.y);
}

int RvDbProfileEntityCurveParabolic::setEndStationElevation(double station, double elevation) {
  const AcGePoint2d start = startStationElevation();
  const double n = station - start.x;
  if (!(n > 0)) return 0;
  // The new curve keeps the start and passes the old curve's point at half the new length.
  const AcGePoint2d through(start.x + n / 2, elevationAt(n / 2));
  assertWriteEnabled();
  mParabola = RvGeParabola(start, through, AcGePoint2d(station, elevation));
  return 1;
}

int RvDbProfileEntityCurveParabolic::setEndStation(double station) {
  return setEndStationElevation(station, endStationElevation().y);
}

int RvDbProfileEntityCurveParabolic::setEndElevation(double elevation) {
  return setEndStationElevation(endStationElevation().x, elevation);
}

void RvDbProfileEntityCurveParabolic::shiftBy(const AcGeVector2d& offset) {
  mParabola.setBasePoint(mParabola.basePoint() + offset);
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgOutFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writePoint2d(mParabola.basePoint());
  filer->writeDouble(mParabola.gradeIn());
  filer->writeDouble(mParabola.gradeOut());
  filer->writeDouble(mParabola.lengthProj());
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSegmentCount));
  for (const bool fixed : mBlock) filer->writeBool(fixed);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgInFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcGePoint2d start;
  double startGrade = 0;
  double endGrade = 0;
  double length = 0;
  Adesk::UInt32 count = 0;
  bool block[kBlockCount] = {};
  rvpffile::FieldReader read(filer);
  read.point2d(start);
  read.real(startGrade);
  read.real(endGrade);
  read.measure(length);
  if (read.ok() && filer->readUInt32(&count) != Acad::eOk) return rvpffile::readFailure(filer);
  for (bool& fixed : block) read.flag(fixed);
  if (!read.ok()) return rvpffile::readFailure(filer);
  mParabola.set(start, startGrade, endGrade, length);
  mSegmentCount = static_cast<Adesk::Int32>(count);
  std::copy(std::begin(block), std::end(block), std::begin(mBlock));
  return filer->filerStatus();
}
