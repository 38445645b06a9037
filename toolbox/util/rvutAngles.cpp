// Angle measures and degree conversions.
#include "rvutAngles.h"

#include <cmath>

#include "RvMtRedirect.h"
#include "acedads.h"
#include "gegbl.h"
#include "rvbsServices.h"
#include "rvutNumbers.h"
#include "tchar.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr int kMinutesPerDegree = 60;
constexpr double kSecondsPerMinute = 60.0;
constexpr int kFullCircle = 360;
// The host's angle units and the precision of the texts exchanged with it.
constexpr int kUnitDecimalDegrees = 0;
constexpr int kUnitDegreesMinutesSeconds = 1;
constexpr int kTextPrecision = 10;
constexpr size_t kAngleTextSize = 256;
}  // namespace

double rvutAngleOf3d(const AcGeVector3d& a, const AcGeVector3d& b, const AcGeVector3d& ref) {
  return a.angleTo(b, ref);
}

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

void rvutDgrMntSndToDgr(int degrees, int minutes, double seconds, double& out) {
  CString text;
  text.Format(u"%sd%s'%s\"", rvutIntToStr(std::abs(degrees), 0).GetString(), rvutIntToStr(minutes, 0).GetString(),
              rvutDoubleToStr(seconds, kTextPrecision, true).GetString());
  double radians = 0.0;
  if (acdbAngToF(text, kUnitDegreesMinutesSeconds, &radians) != RTNORM) return;
  ACHAR decimal[kAngleTextSize] = {};
  if (acdbAngToS(radians, kUnitDecimalDegrees, kTextPrecision, decimal, kAngleTextSize) != RTNORM) return;
  const double value = _wtof(decimal);
  out = degrees < 0 ? -value : value;
}

void rvutDgrToDgrMntSnd(double decimalDegrees, int& degrees, int& minutes, double& seconds) {
  ACHAR buffer[kAngleTextSize] = {};
  if (acdbAngToS(std::fabs(decimalDegrees * kPi / 180.0), kUnitDegreesMinutesSeconds, kTextPrecision, buffer,
                 kAngleTextSize) != RTNORM) {
    return;
  }
  const CString text = buffer;
  const int d = text.Find(u'd');
  const int apostrophe = text.Find(u'\'', d + 1);
  if (d < 0 || apostrophe < 0) return;
  degrees = _wtoi(text.Left(d));
  minutes = _wtoi(text.Mid(d + 1, apostrophe - d - 1));
  const CString rest = text.Mid(apostrophe + 1);
  seconds = _wtof(rest.Left(rest.GetLength() - 1));
  if (decimalDegrees >= 0) return;
  // A negative angle keeps its sign on the first part that is not zero.
  if (degrees != 0) degrees = -degrees;
  else if (minutes != 0) minutes = -minutes;
  else seconds = -seconds;
}
