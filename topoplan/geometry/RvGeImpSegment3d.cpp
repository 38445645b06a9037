#include "RvGeImpSegment3d.h"

#include <cmath>
#include <numbers>

#include "gearc3d.h"
#include "geintrvl.h"
#include "geline3d.h"
#include "gelnsg3d.h"

namespace {

constexpr double kSegmentTwoPi = 2.0 * std::numbers::pi;

bool isSegmentCurve(const AcGeCurve3d& curve) {
  return curve.type() == AcGe::kLineSeg3d || curve.type() == AcGe::kCircArc3d;
}

std::unique_ptr<AcGeCurve3d> copyOfCurve(const AcGeCurve3d* curve) {
  return curve != nullptr ? std::unique_ptr<AcGeCurve3d>(static_cast<AcGeCurve3d*>(curve->copy())) : nullptr;
}

double segmentTolerance() { return AcGeContext::gTol.equalPoint(); }

}  // namespace

RvGeImpSegment3d::RvGeImpSegment3d(const AcGeCurve3d& curve) {
  if (!isSegmentCurve(curve)) return;
  mWorking = copyOfCurve(&curve);
  mFull = copyOfCurve(&curve);
}

RvGeImpSegment3d::RvGeImpSegment3d(const AcGeCurve3d& curve, const AcGeInterval& interval) : RvGeImpSegment3d(curve) {
  if (mWorking) mWorking->setInterval(interval);
}

RvGeImpSegment3d::RvGeImpSegment3d(const RvGeImpSegment3d& other)
    : mWorking(copyOfCurve(other.mWorking.get())), mFull(copyOfCurve(other.mFull.get())) {}

RvGeImpSegment3d& RvGeImpSegment3d::operator=(const RvGeImpSegment3d& other) {
  if (this == &other) return *this;
  mWorking = copyOfCurve(other.mWorking.get());
  mFull = copyOfCurve(other.mFull.get());
  return *this;
}

RvGeImpSegment3d::~RvGeImpSegment3d() = default;

int RvGeImpSegment3d::kind() const {
  if (!mWorking) return kEmpty;
  return mWorking->type() == AcGe::kLineSeg3d ? kLine : kArc;
}

void RvGeImpSegment3d::clear() {
  mWorking.reset();
  mFull.reset();
}

AcGePoint3d RvGeImpSegment3d::startPoint() const {
  if (!mWorking) return AcGePoint3d::kOrigin;
  AcGeInterval range;
  mWorking->getInterval(range);
  return mWorking->evalPoint(range.lowerBound());
}

int RvGeImpSegment3d::curve(AcGeCurve3d& out) const {
  if (!mWorking || out.type() != mWorking->type()) return 0;
  if (kind() == kLine) {
    static_cast<AcGeLineSeg3d&>(out) = static_cast<const AcGeLineSeg3d&>(*mWorking);
  } else {
    static_cast<AcGeCircArc3d&>(out) = static_cast<const AcGeCircArc3d&>(*mWorking);
  }
  return 1;
}

bool RvGeImpSegment3d::parameterOf(const AcGePoint3d& point, double near, double& param) const {
  const double tol = segmentTolerance();
  if (kind() == kLine) {
    const auto& line = static_cast<const AcGeLineSeg3d&>(*mWorking);
    AcGeLine3d carrier;
    line.getLine(carrier);
    if (carrier.distanceTo(point) > tol) return false;
    const AcGeVector3d v = line.evalDerivative(0.0);
    param = (point - line.pointOnLine()).dotProduct(v) / v.lengthSqrd();
    return true;
  }
  if (kind() != kArc) return false;
  const auto& arc = static_cast<const AcGeCircArc3d&>(*mWorking);
  const AcGeVector3d v = point - arc.center();
  if (std::fabs(v.dotProduct(arc.normal())) > tol || std::fabs(v.length() - arc.radius()) > tol) return false;
  const double angle = std::atan2(v.dotProduct(arc.normal().crossProduct(arc.refVec())), v.dotProduct(arc.refVec()));
  param = angle + kSegmentTwoPi * std::round((near - angle) / kSegmentTwoPi);
  if (std::fabs(param) < 1e-10) param = 0.0;
  return true;
}

int RvGeImpSegment3d::trimStart(const AcGePoint3d& point) {
  if (!mWorking) return 0;
  AcGeInterval range;
  mWorking->getInterval(range);
  double param = 0.0;
  if (!parameterOf(point, range.lowerBound(), param)) return 0;
  mWorking->setInterval(AcGeInterval(param, range.upperBound()));
  return 1;
}

int RvGeImpSegment3d::trimEnd(const AcGePoint3d& point) {
  if (!mWorking) return 0;
  AcGeInterval range;
  mWorking->getInterval(range);
  double param = 0.0;
  if (!parameterOf(point, range.upperBound(), param)) return 0;
  mWorking->setInterval(AcGeInterval(range.lowerBound(), param));
  return 1;
}

AcGeCurve3d* RvGeImpSegment3d::subCurve(double lower, double upper) const {
  if (!mWorking) return nullptr;
  const double tol = segmentTolerance();
  AcGeInterval working, full;
  mWorking->getInterval(working);
  mFull->getInterval(full);
  // Ends at the source curve's own ends follow the junctions found there.
  if (std::fabs(lower - full.lowerBound()) <= tol) lower = working.lowerBound();
  if (std::fabs(upper - full.upperBound()) <= tol) upper = working.upperBound();
  const double from = std::max(lower, working.lowerBound());
  const double to = std::min(upper, working.upperBound());
  if (!(to > from)) return nullptr;
  AcGeCurve3d* piece = static_cast<AcGeCurve3d*>(mFull->copy());
  piece->setInterval(AcGeInterval(from, to));
  return piece;
}

bool RvGeImpSegment3d::pointAt(double param, AcGePoint3d& point) const {
  if (!mWorking) return false;
  AcGeInterval working;
  mWorking->getInterval(working);
  const double tol = segmentTolerance();
  if (param < working.lowerBound() - tol || param > working.upperBound() + tol) return false;
  point = mWorking->evalPoint(param);
  return true;
}
