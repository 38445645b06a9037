// Angle measures and degree conversions.
#include "rvutAngles.h"

#include "RvMtRedirect.h"
#include "gegbl.h"
#include "rvbsServices.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr int kMinutesPerDegree = 60;
constexpr double kSecondsPerMinute = 60.0;
constexpr int kFullCircle = 360;
}  // namespace

double rvutAngleOf3d(const AcGeVector3d& a, const AcGeVector3d& b, const AcGeVector3d& ref) { return a.angleTo(b, ref); }

double rvutAngleOf2d(const AcGeVector2d& a, const AcGeVector2d& b) {
  const AcGeVector3d from(b.x, b.y, 0.0);
  const AcGeVector3d to(a.x, a.y, 0.0);
  return from.angleTo(to, AcGeVector3d::kZAxis);
}

double rvutRadToDeg(double radians) { return radians / kPi * 180.0; }

double rvutDegToRad(double degrees) { return degrees * kPi / 180.0; }

double rvutDgrMntSndToDgr2(int degrees, int minutes, double seconds, double& out) {
  out = RvMtRedirect::FM_GRD(&degrees, &minutes, &seconds);
  return out;
}

int rvutDgrToDgrMntSnd2(double decimalDegrees, int& degrees, int& minutes, double& seconds) {
  RvMtRedirect::JM_GRMS(&decimalDegrees, &degrees, &minutes, &seconds);
  if (isEqual(seconds, kSecondsPerMinute, AcGeContext::gTol)) {
    seconds = 0.0;
    ++minutes;
  }
  if (minutes >= kMinutesPerDegree) {
    minutes = 0;
    ++degrees;
  }
  if (degrees >= kFullCircle) degrees -= kFullCircle;
  return degrees;
}

double rvutDgrToRdn(double degrees, double& out) {
  out = RvMtRedirect::FM_GRRD(&degrees);
  return out;
}

double rvutRdnToDgr(double radians, double& out) {
  out = RvMtRedirect::FM_RDGR(&radians);
  return out;
}
