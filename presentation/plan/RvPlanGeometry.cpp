/*
 * Plane geometry for the plan elements: angles are brought into one full turn, points are offset,
 * turned and intersected, and paths are sampled at distances along them. angleOf and azimuthOf
 * both end in normalizedAngle, so their results share one range. samplePath knows nothing of the
 * path's shape: it picks the distances and asks the caller's function for each point.
 */
#include "RvPlanGeometry.h"

#include "RvFilingChecks.h"
#include "getol.h"

namespace rvplan {

double normalizedAngle(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  double a = std::fmod(angle, kTwoPi);
  if (a < 0) a += kTwoPi;
  // Adding a full turn to a tiny negative remainder can round to 2 pi itself, so values at the top
  // fold to 0: -pi/2 gives 3 pi/2, but -1e-17 gives 0.
  if (std::fabs(a - kTwoPi) <= AcGeContext::gTol.equalVector() || a >= kTwoPi) a = 0.0;
  return a;
}

double angleOf(const AcGeVector2d& v) { return normalizedAngle(std::atan2(v.y, v.x)); }

double azimuthOf(double direction) { return normalizedAngle(kPi / 2 - direction); }

AcGeVector2d unitAt(double angle) { return AcGeVector2d(std::cos(angle), std::sin(angle)); }

AcGePoint2d offsetPoint(const AcGePoint2d& base, const AcGeVector2d& unitDirection, double offset) {
  if (offset == 0.0) return base;
  // The right-hand normal of the direction (turned by -pi/2), scaled by the signed offset.
  const AcGeVector2d right(unitDirection.y, -unitDirection.x);
  return base + right * offset;
}

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

AcGePoint2d rotated(const AcGePoint2d& point, double angle, const AcGePoint2d& centre) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = point.x - centre.x, dy = point.y - centre.y;
  return AcGePoint2d(centre.x + c * dx - s * dy, centre.y + s * dx + c * dy);
}

bool lineMeet(const AcGePoint2d& p1, const AcGeVector2d& d1, const AcGePoint2d& p2, const AcGeVector2d& d2,
              AcGePoint2d& meet) {
  const double den = d1.x * d2.y - d1.y * d2.x;
  const double scale = d1.length() * d2.length();
  // Scaled by both lengths, the test bounds the sine of the angle between the lines, however long
  // the vectors are; meet stays untouched on false.
  if (scale == 0.0 || std::fabs(den) <= 1e-12 * scale) return false;
  const AcGeVector2d w = p2 - p1;
  const double t = (w.x * d2.y - w.y * d2.x) / den;
  meet = p1 + d1 * t;
  return true;
}

void samplePath(double length, RvSt::FixingType kind, double step, int count,
                const std::function<AcGePoint2d(double)>& pointAt, AcGePoint2dArray& points) {
  if (!(length >= 0.0) || !std::isfinite(length)) return;
  auto even = [&](double n) {
    // n counts points, not pieces: length 10 with step 3 gives n = 3 and points at 0, 5 and 10. A
    // NaN or a single point samples nothing.
    if (!(n > 1.0) || n > 1e6) return;
    const int pieces = int(n) - 1;
    for (int i = 0; i <= pieces; ++i) points.append(pointAt(length * i / pieces));
  };
  switch (kind) {
    case RvSt::kFixingStep:
      if (step > 0.0 && std::isfinite(step)) even(std::floor(length / step));
      return;
    case RvSt::kFixingCount: even(double(count)); return;
    case RvSt::kFixingWhole: {
      // Distances are whole length units; a step below 1 would never advance.
      const double advance = (step >= 1.0 && std::isfinite(step)) ? step : 1.0;
      if (length > 1e7) return;
      // Flooring keeps the inner distances whole: length 2.5 with step 1 gives 0, 1 and 2, then
      // the end at 2.5.
      for (double d = 0.0; d < length; d = std::floor(d + advance)) points.append(pointAt(d));
      points.append(pointAt(length));
      return;
    }
    default: return;
  }
}

Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 newest, Adesk::UInt32& version) {
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > newest) return Acad::eMakeMeProxy;
  return Acad::eOk;
}

}  // namespace rvplan
